#include "ui/frames/NCCadreAncrableProgramme.h"

IMPLEMENT_DYNAMIC(NCCadreAncrableProgramme, NCCadreAncrableBarre)
BEGIN_MESSAGE_MAP(NCCadreAncrableProgramme, NCCadreAncrableBarre)
END_MESSAGE_MAP()

namespace {

// The extended buttons, positions 10 to 17 of the program toolbar.
const UINT BOUTONS_ETENDUS[] = {33057, 57636, 57641, 33183, 33123, 33124, 33125, 33151};

} // namespace

NCCadreAncrableProgramme::~NCCadreAncrableProgramme() = default;

void NCCadreAncrableProgramme::AfficheBoutonsEtendus(bool affiche)
{
    m_bBoutonsEtendus = affiche;
    for (UINT id : BOUTONS_ETENDUS) {
        const int i = m_barre.CommandToIndex(id);
        if (i < 0) continue;
        const UINT style = m_barre.GetButtonStyle(i);
        m_barre.SetButtonStyle(i, affiche ? style & ~UINT(TBBS_HIDDEN) : style | TBBS_HIDDEN);
    }
    if (m_hWnd) RecalcLayout();
}
