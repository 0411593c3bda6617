/*
 * Shows or hides one group of program toolbar buttons together. The group is hidden from the
 * ApresBarre hook, and each later call records the state that the toggle inverts.
 */
#include "ui/frames/NCCadreAncrableProgramme.h"
#include "ui/ressources/IdentifiantsCommandes.h"

IMPLEMENT_DYNAMIC(NCCadreAncrableProgramme, NCCadreAncrableBarre)
BEGIN_MESSAGE_MAP(NCCadreAncrableProgramme, NCCadreAncrableBarre)
END_MESSAGE_MAP()

namespace {

// The extended buttons, positions 10 to 17 of the program toolbar.
const UINT BOUTONS_ETENDUS[] = {ID_PROGRAMME_EDITION,
                                ID_EDIT_FIND,
                                ID_EDIT_REPLACE,
                                ID_PROGRAMME_NUMEROTATION,
                                ID_PROGRAMME_ENREGISTRE,
                                ID_PROGRAMME_ENREGISTRE_SOUS,
                                ID_PROGRAMME_ENREGISTRE_TOUT,
                                ID_PROGRAMME_ANNULE_COPIE};

} // namespace

NCCadreAncrableProgramme::~NCCadreAncrableProgramme() = default;

void NCCadreAncrableProgramme::AfficheBoutonsEtendus(bool affiche)
{
    m_bBoutonsEtendus = affiche;
    for (UINT id : BOUTONS_ETENDUS) {
        // Buttons are found by command, not by position; one missing from the toolbar is skipped.
        const int i = m_barre.CommandToIndex(id);
        if (i < 0) continue;
        const UINT style = m_barre.GetButtonStyle(i);
        // Only the hidden bit changes, so a button's other style bits survive.
        m_barre.SetButtonStyle(i, affiche ? style & ~UINT(TBBS_HIDDEN) : style | TBBS_HIDDEN);
    }
    // Hidden buttons change the bar's width, hence the new layout, which needs an existing window.
    if (m_hWnd) RecalcLayout();
}
