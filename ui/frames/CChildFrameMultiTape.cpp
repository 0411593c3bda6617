/*
 * Gives several-channel program views the program toolbar, then hides one button in it.
 */
#include "ui/frames/CChildFrameMultiTape.h"

#include "ui/ressources/IdentifiantsDocument.h"

IMPLEMENT_DYNCREATE(CChildFrameMultiTape, NCCadreEnfantBarre)
BEGIN_MESSAGE_MAP(CChildFrameMultiTape, NCCadreEnfantBarre)
END_MESSAGE_MAP()

CChildFrameMultiTape::CChildFrameMultiTape() : NCCadreEnfantBarre(ID_BARRE_PROGRAMME) {}

CChildFrameMultiTape::~CChildFrameMultiTape() = default;

void CChildFrameMultiTape::ApresBarre()
{
    // A negative index means the loaded toolbar has no such button; the other style bits are kept.
    if (const int i = m_barre.CommandToIndex(ID_PROGRAMME_CADRE_FIXE); i >= 0)
        m_barre.SetButtonStyle(i, m_barre.GetButtonStyle(i) | TBBS_HIDDEN);
}
