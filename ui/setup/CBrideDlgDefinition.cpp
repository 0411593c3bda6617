/*
 * Fills the table that the base definition page works from, pairing each button with an element
 * type, a caption key and the sub-dialog that edits that type. The page is refreshed once its
 * window exists.
 */
#include "ui/setup/CBrideDlgDefinition.h"

#include "scene/sets/NCObjetElement.h"
#include "ui/ressources/NumerosFenetres.h"
#include "ui/setup/CElementBrideCubeDlg.h"
#include "ui/setup/CElementBrideCylindreDlg.h"
#include "ui/setup/CElementBrideKalvexDlg.h"
#include "ui/setup/CElementBrideModeleDlg.h"

CBrideDlgDefinition::CBrideDlgDefinition(CObjetDlg* pDialogue) : CDefinitionObjetDlg(429, pDialogue, 1488)
{
    // The 1491 entry has type -1 and a null sub-dialog, so code that walks the table must accept a
    // button without an editor.
    m_boutons = {
        {1134,
         NCObjetElement::TYPE_BOITE,
         {2, MsgDefinitionBride::GROUPE, MsgDefinitionBride::BOITE, 0},
         new CElementBrideCubeDlg(this)},
        {1489,
         NCObjetElement::TYPE_CYLINDRE,
         {2, MsgDefinitionBride::GROUPE, MsgDefinitionBride::CYLINDRE, 0},
         new CElementBrideCylindreDlg(this)},
        {1490,
         NCObjetElement::TYPE_PIECE,
         {2, MsgDefinitionBride::GROUPE, MsgDefinitionBride::MODELE, 0},
         new CElementBrideModeleDlg(this)},
        {1491, -1, {2, MsgDefinitionBride::GROUPE, MsgDefinitionBride::CAO_2D, 0}, nullptr},
        {1493,
         NCObjetElement::TYPE_PROFIL,
         {2, MsgDefinitionBride::GROUPE, MsgDefinitionBride::PROFIL, 0},
         new CElementBrideKalvexDlg(this)},
    };
    m_bRafraichitOffset = true;
}

BOOL CBrideDlgDefinition::OnInitDialog()
{
    CDefinitionObjetDlg::OnInitDialog();
    // Must follow the base call, since the page's controls are not ready before it.
    Rafraichit();
    return TRUE;
}
