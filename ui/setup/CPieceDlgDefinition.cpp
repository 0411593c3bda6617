/*
 * Sets up the part's definition page and applies a chosen kind to the current element, then
 * updates the page and refits the preview.
 */
#include "ui/setup/CPieceDlgDefinition.h"

#include "scene/sets/NCObjetElement.h"
#include "ui/ressources/NumerosFenetres.h"
#include "ui/setup/CElementPieceModeleDlg.h"
#include "ui/setup/CObjetDlg.h"

CPieceDlgDefinition::CPieceDlgDefinition(CObjetDlg* pDialogue) : CDefinitionObjetDlg(621, pDialogue, 2558)
{
    // The second entry has no element type (-1) and no dialog of its own.
    m_boutons = {
        {2556,
         NCObjetElement::TYPE_PIECE,
         {2, MsgPiece::GROUPE, MsgPiece::DEFINITION, MsgPiece::MODELE_CAO},
         new CElementPieceModeleDlg(this)},
        {2557, -1, {2, MsgPiece::GROUPE, MsgPiece::DEFINITION, MsgPiece::CAO_2D}, nullptr},
    };
    m_bRafraichitOffset = true;
}

void CPieceDlgDefinition::ChangeType(int type)
{
    NCObjetElement* e = GetElementCourant();
    if (!e) return;
    e->SetType(unsigned(type));
    AfficheType();
    m_pDialogue->RafraichitVue(true);
}
