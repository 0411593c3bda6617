/*
 * Edits the display options: a set of check boxes, the OpenGL window mode and two filters. The
 * boxes are mirrored in m_interrupteurs, which the constructor and OnInitDialog fill and OnCommand
 * keeps up to date, and the sheet collects them on OK. The filters have no such copy and are read
 * from their controls when asked for.
 */
#include "ui/preferences/CPreferencesDlgAffichage.h"

#include "core/preferences/NCPreferenceLib.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/NCBoitesMessage.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// Box i belongs to m_interrupteurs[i], so this order must match the constants that index that
// array; a swapped pair would show and store one option under the other's name.
const int kCases[CPreferencesDlgAffichage::NB_INTERRUPTEURS] = {
    CPreferencesDlgAffichage::IDC_AFFICHAGE_SIMPLE, CPreferencesDlgAffichage::IDC_OMBRE,
    CPreferencesDlgAffichage::IDC_DISPLAY_LIST,     CPreferencesDlgAffichage::IDC_EXTENSIONS,
    CPreferencesDlgAffichage::IDC_CARTE_OPENGL,     CPreferencesDlgAffichage::IDC_REPERE_RGB,
    CPreferencesDlgAffichage::IDC_ICONES_BARRES,    CPreferencesDlgAffichage::IDC_ICONES_ARBRES};

} // namespace

CPreferencesDlgAffichage::CPreferencesDlgAffichage(NCPreferenceLib* preferences)
    : NCPreTranslatePropertyPage(IDD), m_pPreferences(preferences)
{
    m_psp.dwFlags &= ~PSP_HASHELP;
    // These two are loaded before the page has a window because the sheet applies the icon sizes
    // on OK even if the page was not shown. The other switches wait for OnInitDialog.
    if (preferences) {
        m_interrupteurs[ICONES_BARRES] = preferences->IsGrandesIconesToolbars() ? 1 : 0;
        m_interrupteurs[ICONES_ARBRES] = preferences->IsGrandesIconesArbres() ? 1 : 0;
    }
}

BOOL CPreferencesDlgAffichage::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    EcritTextes(
        *this, {{IDC_LIBELLE_MODE, 2, MsgAffichage::GROUPE, MsgAffichage::MODE_AFFICHAGE_FENETRES_OPENGL, 0},
                {IDC_GROUPE_REALISTE, 2, MsgAffichage::GROUPE, MsgAffichage::RENDU_REALISTE, 0},
                {IDC_AFFICHAGE_SIMPLE, 2, MsgAffichage::GROUPE, MsgAffichage::AFFICHAGES_SIMPLIFIES_LORS_MOUVEMENTS, 0},
                {IDC_OMBRE, 2, MsgAffichage::GROUPE, MsgAffichage::OMBRE, 0},
                {IDC_DISPLAY_LIST, 2, MsgAffichage::GROUPE, MsgAffichage::DISPLAY_LIST, 0},
                {IDC_EXTENSIONS, 2, MsgAffichage::GROUPE, MsgAffichage::EXTENSIONS_OPENGL, 0},
                {IDC_GROUPE_EXACTE, 2, MsgAffichage::GROUPE, MsgAffichage::SIMULATION_EXACTE, 0},
                {IDC_CARTE_OPENGL, 2, MsgAffichage::GROUPE, MsgAffichage::UTILISATION_CARTE_OPENGL, 0},
                {IDC_REPERE_RGB, 2, MsgAffichage::GROUPE, MsgAffichage::AFFICHAGE_REPERE_RGB, 0},
                {IDC_GROUPE_FILTRES, 2, MsgAffichage::GROUPE, MsgAffichage::FILTRES, 0},
                {IDC_LIBELLE_PROGRAMME, 2, MsgAffichage::GROUPE, MsgAffichage::PROGRAMME, 0},
                {IDC_LIBELLE_MODELE, 2, MsgAffichage::GROUPE, MsgAffichage::PIECE_BRUT_BRIDE, 0},
                {IDC_GROUPE_ICONES, 2, MsgAffichage::GROUPE, MsgAffichage::AFFICHAGE_GRANDES_ICONES, 0},
                {IDC_ICONES_BARRES, 2, MsgAffichage::GROUPE, MsgAffichage::BARRES_OUTILS, 0},
                {IDC_ICONES_ARBRES, 2, MsgAffichage::GROUPE, MsgAffichage::ARBRES, 0}});
    // The exact simulation's controls are never shown: the OpenGL card switch is kept as read.
    for (const int id : {IDC_GROUPE_EXACTE, IDC_CARTE_OPENGL})
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_HIDE);
    const NCPreferenceLib* p = m_pPreferences;
    // Without preferences the page has its texts, but the mode list stays empty and the boxes and
    // filters are not set.
    if (!p) return TRUE;
    // The order of the two strings matters: item 0 is OpenGL and item 1 the image mode, and both
    // SetCurSel here and OnCommand rely on 1 meaning image.
    if (CComboBox* mode = ListeControle(*this, IDC_MODE)) {
        mode->AddString(
            GetMessage(2, MsgAffichage::GROUPE, MsgAffichage::MODE_AFFICHAGE_FENETRES_OPENGL, MsgAffichage::OPENGL));
        mode->AddString(
            GetMessage(2, MsgAffichage::GROUPE, MsgAffichage::MODE_AFFICHAGE_FENETRES_OPENGL, MsgAffichage::IMAGE));
        mode->SetCurSel(p->m_bFenetreOpenGLImage ? 1 : 0);
    }
    m_interrupteurs[AFFICHAGE_SIMPLE] = p->m_bAffichageSimple;
    m_interrupteurs[OMBRE] = p->m_bOmbre;
    m_interrupteurs[DISPLAY_LIST] = p->m_bDisplayList;
    m_interrupteurs[EXTENSIONS] = p->m_bExtensionsOpenGL;
    m_interrupteurs[CARTE_OPENGL] = p->m_bCarteOpenGL;
    m_interrupteurs[REPERE_RGB] = p->m_bRepereRGB;
    // Runs after the six assignments above, so that the boxes show the preferences; the two icon
    // switches still hold what the constructor read.
    for (int i = 0; i < NB_INTERRUPTEURS; ++i) CocheControle(*this, kCases[i], m_interrupteurs[i] != 0);
    SetDlgItemText(IDC_FILTRE_PROGRAMME, p->m_sFiltreProgramme);
    SetDlgItemText(IDC_FILTRE_MODELE, p->m_sFiltreModele);
    return TRUE;
}

// Reads the control itself, so it is meant for a page that has its window; the sheet checks this
// before asking. The same goes for GetFiltreModele.
CString CPreferencesDlgAffichage::GetFiltreProgramme() const { return TexteControle(*this, IDC_FILTRE_PROGRAMME); }

CString CPreferencesDlgAffichage::GetFiltreModele() const { return TexteControle(*this, IDC_FILTRE_MODELE); }

BOOL CPreferencesDlgAffichage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == CBN_SELCHANGE && id == IDC_MODE) {
        // Stored at once: Cancel keeps it.
        CComboBox* mode = ListeControle(*this, IDC_MODE);
        if (m_pPreferences && mode) m_pPreferences->m_bFenetreOpenGLImage = mode->GetCurSel() == 1;
        return TRUE;
    }
    if (code == BN_CLICKED) {
        for (int i = 0; i < NB_INTERRUPTEURS; ++i) {
            if (kCases[i] != id) continue;
            // Only the page's copy changes here, so Cancel drops it; the sheet stores the value on
            // OK.
            m_interrupteurs[i] = IsCoche(*this, id) ? 1 : 0;
            // The notice appears at each click on this box, whether it is being ticked or cleared.
            if (id == IDC_DISPLAY_LIST)
                AfxMessageBox(
                    GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::DISPLAY_LISTS_SERVENT_FENETRES, 0),
                    MB_ICONINFORMATION);
            return TRUE;
        }
    }
    // Clicks on controls outside kCases and other notifications end up here, for the base class.
    return NCPreTranslatePropertyPage::OnCommand(wParam, lParam);
}
