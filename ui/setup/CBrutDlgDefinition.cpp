/*
 * Fills the base definition page's table for stocks: each entry ties a button to an element type,
 * a caption key and the sub-dialog that edits the type. The base class drives the page from this
 * table.
 */
#include "ui/setup/CBrutDlgDefinition.h"

#include "scene/sets/NCObjetElement.h"
#include "ui/ressources/NumerosFenetres.h"
#include "ui/setup/CElementBrutCubeDlg.h"
#include "ui/setup/CElementBrutKalvexDlg.h"
#include "ui/setup/CElementBrutCylindreDlg.h"
#include "ui/setup/CElementBrutModeleDlg.h"
#include "ui/setup/CElementBrutSimuDlg.h"

CBrutDlgDefinition::CBrutDlgDefinition(CObjetDlg* pDialogue) : CDefinitionObjetDlg(315, pDialogue, 1488)
{
    // The button numbers are not tied to the same kind on both pages: here 1491 is the saved
    // simulation and 1492 the 2D CAD entry, which has type -1 and no sub-dialog.
    m_boutons = {
        {1134,
         NCObjetElement::TYPE_BOITE,
         {2, MsgDefinitionBrut::GROUPE, MsgDefinitionBrut::BOITE, 0},
         new CElementBrutCubeDlg(this)},
        {1489,
         NCObjetElement::TYPE_CYLINDRE,
         {2, MsgDefinitionBrut::GROUPE, MsgDefinitionBrut::CYLINDRE, 0},
         new CElementBrutCylindreDlg(this)},
        {1490,
         NCObjetElement::TYPE_PIECE,
         {2, MsgDefinitionBrut::GROUPE, MsgDefinitionBrut::MODELE, 0},
         new CElementBrutModeleDlg(this)},
        {1491,
         NCObjetElement::TYPE_RESULTAT,
         {2, MsgDefinitionBrut::GROUPE, MsgDefinitionBrut::SIMULATION, 0},
         new CElementBrutSimuDlg(this)},
        {1492, -1, {2, MsgDefinitionBrut::GROUPE, MsgDefinitionBrut::CAO_2D, 0}, nullptr},
        {1493,
         NCObjetElement::TYPE_PROFIL,
         {2, MsgDefinitionBrut::GROUPE, MsgDefinitionBrut::PROFIL, 0},
         new CElementBrutKalvexDlg(this)},
    };
}
