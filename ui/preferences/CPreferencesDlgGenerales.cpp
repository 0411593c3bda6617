#include "ui/preferences/CPreferencesDlgGenerales.h"

#include <QFontDatabase>
#include <cstdlib>

#include "core/preferences/NCPreferenceLib.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/TexteQt.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/registry/NCRegistre.h"
#include "ui/controls/ControlesSimulation.h"

namespace {

// The check box of each switch, by rank.
const int kCases[CPreferencesDlgGenerales::NB_INTERRUPTEURS] = {
    CPreferencesDlgGenerales::IDC_WORKSPACE,         CPreferencesDlgGenerales::IDC_BARRES_VUES,
    CPreferencesDlgGenerales::IDC_TOUS_UTILISATEURS, CPreferencesDlgGenerales::IDC_MODE_BATCH,
    CPreferencesDlgGenerales::IDC_SANS_VUES_ISO,     CPreferencesDlgGenerales::IDC_SANS_FILAIRE,
    CPreferencesDlgGenerales::IDC_PARCOURS_ARBEL,    CPreferencesDlgGenerales::IDC_PARCOURS_FENNIC,
    CPreferencesDlgGenerales::IDC_PARCOURS_DELLOW,   CPreferencesDlgGenerales::IDC_PARCOURS_CORVIN};

const char* const kTailles[] = {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48"};

} // namespace

CPreferencesDlgGenerales::CPreferencesDlgGenerales(NCPreferenceLib* preferences)
    : NCPreTranslatePropertyPage(IDD), m_pPreferences(preferences)
{
    m_psp.dwFlags &= ~PSP_HASHELP;
    m_sPolice = RegistreProgramme.LitValeur("FONT", GetCleRegistre(), HKEY_CURRENT_USER);
    m_nTaille = std::atoi(RegistreProgramme.LitValeur("SIZE", GetCleRegistre(), HKEY_CURRENT_USER));
}

BOOL CPreferencesDlgGenerales::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    EcritTextes(*this, {{IDC_LIBELLE_LANGUE, 2, 2, 1, 0},
                        {IDC_LIBELLE_POLICE, 2, 2, 2, 0},
                        {IDC_LIBELLE_TAILLE, 2, 2, 3, 0},
                        {IDC_WORKSPACE, 2, 2, 4, 0},
                        {IDC_BARRES_VUES, 2, 2, 5, 0},
                        {IDC_TOUS_UTILISATEURS, 2, 2, 6, 0},
                        {IDC_MODE_BATCH, 2, 2, 7, 0},
                        {IDC_GROUPE_GROS_PROGRAMMES, 2, 100, 1, 4},
                        {IDC_SANS_VUES_ISO, 2, 100, 1, 2},
                        {IDC_SANS_FILAIRE, 2, 100, 1, 3},
                        {IDC_GROUPE_PARCOURS, 2, 100, 2, 0},
                        {IDC_PARCOURS_ARBEL, 2, 100, 2, 1},
                        {IDC_PARCOURS_FENNIC, 2, 100, 2, 2},
                        {IDC_PARCOURS_DELLOW, 2, 100, 2, 3},
                        {IDC_PARCOURS_CORVIN, 2, 100, 2, 4}});

    if (const NCPreferenceLib* p = m_pPreferences) {
        const bool valeurs[NB_INTERRUPTEURS] = {p->m_bWorkspace,
                                                p->m_bToolbarsChild,
                                                p->m_bAllUsers,
                                                p->m_bModeBatch,
                                                !p->m_bVuesIso,
                                                !p->m_bTrajFilaire,
                                                p->m_bParcoursTexteArbel,
                                                p->m_bParcoursTexteFennic,
                                                p->m_bParcoursTexteDellow,
                                                p->m_bParcoursTexteCorvin};
        for (int i = 0; i < NB_INTERRUPTEURS; ++i) {
            m_interrupteurs[i] = valeurs[i] ? 1 : 0;
            CocheControle(*this, kCases[i], valeurs[i]);
        }
    }

    if (CComboBox* langues = ListeControle(*this, IDC_LANGUE)) {
        langues->ResetContent();
        for (int i = 0; i < CatalogueMessages.GetNombreLangues(); ++i)
            langues->InsertString(i, CatalogueMessages.GetNomLangue(i));
        langues->SelectString(-1, CatalogueMessages.GetNomLangue(CatalogueMessages.GetLangueCourante()));
    }
    if (CComboBox* polices = ListeControle(*this, IDC_POLICE)) {
        for (const QString& famille : QFontDatabase::families()) {
            const CString nom = TexteDeQt(famille);
            if (polices->FindStringExact(-1, nom) < 0) polices->AddString(nom);
        }
        // A name the system does not have leaves the box without a selection.
        polices->SetCurSel(polices->FindStringExact(-1, m_sPolice));
    }
    if (CComboBox* tailles = ListeControle(*this, IDC_TAILLE)) {
        for (const char* t : kTailles) tailles->AddString(t);
        CString taille;
        taille.Format("%d", m_nTaille);
        tailles->SetCurSel(tailles->FindStringExact(-1, taille));
    }
    return TRUE;
}

CString CPreferencesDlgGenerales::GetLangue() const { return TexteControle(*this, IDC_LANGUE); }

BOOL CPreferencesDlgGenerales::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == CBN_SELCHANGE && id == IDC_POLICE) {
        m_sPolice = TexteControle(*this, IDC_POLICE);
        return TRUE;
    }
    if (code == CBN_SELCHANGE && id == IDC_TAILLE) {
        m_nTaille = std::atoi(TexteControle(*this, IDC_TAILLE));
        return TRUE;
    }
    if (code == BN_CLICKED) {
        for (int i = 0; i < NB_INTERRUPTEURS; ++i) {
            if (kCases[i] != id) continue;
            m_interrupteurs[i] = IsCoche(*this, id) ? 1 : 0;
            return TRUE;
        }
    }
    return NCPreTranslatePropertyPage::OnCommand(wParam, lParam);
}
