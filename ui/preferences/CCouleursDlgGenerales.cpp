/*
 * Lists the palette entries of the general page and adds one check box, the gradient background,
 * to the wells of CCouleursDlg. The state of the box lives in m_bFondDegrade: OnInitDialog loads
 * it from the preferences, OnCommand follows the clicks, and the sheet reads it through
 * IsFondDegrade on OK. The preferences themselves are only read here.
 */
#include "ui/preferences/CCouleursDlgGenerales.h"

#include "core/preferences/NCPreferenceLib.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

// Entries 13 and 35 share label 1973 and its text but have wells of their own, 1220 and 1219.
// Entry 34, the background, has neither a material popup nor textures.
CCouleursDlgGenerales::CCouleursDlgGenerales(NCPreferenceLib* preferences)
    : CCouleursDlg(
          IDD, preferences,
          {{1743, 1213, 34, {2, MsgCouleursGenerales::GROUPE, MsgCouleursGenerales::FOND, 0}, false, false},
           {1973, 1220, 13, {2, MsgCouleursGenerales::GROUPE, MsgCouleursGenerales::SOL, 0}, true, true},
           {1973, 1219, 35, {2, MsgCouleursGenerales::GROUPE, MsgCouleursGenerales::SOL, 0}, true, true},
           {1744, 1214, 8, {2, MsgCouleursGenerales::GROUPE, MsgCouleursGenerales::PIECE, 0}, true, true},
           {1745, 1216, 6, {2, MsgCouleursGenerales::GROUPE, MsgCouleursGenerales::BRUT, 0}, true, true},
           {1746, 1215, 7, {2, MsgCouleursGenerales::GROUPE, MsgCouleursGenerales::BRIDE, 0}, true, true},
           {1747,
            1218,
            9,
            {2, MsgCouleursGenerales::GROUPE, MsgCouleursGenerales::DEPLACEMENTS_RAPIDES, 0},
            true,
            false},
           {1748,
            1217,
            10,
            {2, MsgCouleursGenerales::GROUPE, MsgCouleursGenerales::DEPLACEMENTS_TRAVAIL, 0},
            true,
            false},
           {1749, 1221, 48, {2, MsgCouleursGenerales::GROUPE, MsgCouleursGenerales::PLANS_COUPE, 0}, true, false}}),
      m_pPreferences(preferences)
{
}

BOOL CCouleursDlgGenerales::OnInitDialog()
{
    CCouleursDlg::OnInitDialog();
    // Until this runs the member is false whatever the preferences say, so a caller must check
    // that the page has a window before using it.
    m_bFondDegrade = m_pPreferences && m_pPreferences->m_bCouleurFondDegrade;
    EcritTextes(*this, {{IDC_FOND_DEGRADE, 2, MsgCouleursGenerales::GROUPE, MsgCouleursGenerales::FOND_DEGRADE, 0}});
    CocheControle(*this, IDC_FOND_DEGRADE, m_bFondDegrade);
    return TRUE;
}

BOOL CCouleursDlgGenerales::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_FOND_DEGRADE && HIWORD(wParam) == BN_CLICKED) {
        m_bFondDegrade = IsCoche(*this, IDC_FOND_DEGRADE);
        return TRUE;
    }
    return CCouleursDlg::OnCommand(wParam, lParam);
}
