/*
 * Collects the interface language, the font and a set of switches without writing any of them
 * back. The constructor reads the font from the registry, OnInitDialog fills the controls from
 * that, from the preferences and from the message catalogue, and OnCommand then keeps the members
 * in step with each change. The language is the exception: it has no member and is read from its
 * box on request. A switch is known by its rank, which links the check box table, the values
 * loaded and the array behind GetInterrupteur.
 */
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
#include "ui/ressources/NumerosFenetres.h"

namespace {

// The check box of each switch, by rank.
const int kCases[CPreferencesDlgGenerales::NB_INTERRUPTEURS] = {
    CPreferencesDlgGenerales::IDC_WORKSPACE,         CPreferencesDlgGenerales::IDC_BARRES_VUES,
    CPreferencesDlgGenerales::IDC_TOUS_UTILISATEURS, CPreferencesDlgGenerales::IDC_MODE_BATCH,
    CPreferencesDlgGenerales::IDC_SANS_VUES_ISO,     CPreferencesDlgGenerales::IDC_SANS_FILAIRE,
    CPreferencesDlgGenerales::IDC_PARCOURS_ARBEL,    CPreferencesDlgGenerales::IDC_PARCOURS_FENNIC,
    CPreferencesDlgGenerales::IDC_PARCOURS_DELLOW,   CPreferencesDlgGenerales::IDC_PARCOURS_CORVIN};

// Kept as text because the box is filled and searched by text; OnCommand turns the choice back
// into a number.
const char* const kTailles[] = {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48"};

} // namespace

CPreferencesDlgGenerales::CPreferencesDlgGenerales(NCPreferenceLib* preferences)
    : NCPreTranslatePropertyPage(IDD), m_pPreferences(preferences)
{
    m_psp.dwFlags &= ~PSP_HASHELP;
    // The font comes from the current user's registry key, not from the preferences object, so it
    // is loaded even when that pointer is null.
    m_sPolice = RegistreProgramme.LitValeur("FONT", GetCleRegistre(), HKEY_CURRENT_USER);
    // A text that does not start with a number gives size 0, which matches no entry of the size
    // box.
    m_nTaille = std::atoi(RegistreProgramme.LitValeur("SIZE", GetCleRegistre(), HKEY_CURRENT_USER));
}

BOOL CPreferencesDlgGenerales::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    // Each entry pairs a control with the numbers of its message, so labels and check boxes take
    // their text from the message catalogue in the current language.
    EcritTextes(*this, {{IDC_LIBELLE_LANGUE, 2, MsgPreferencesGenerales::GROUPE, MsgPreferencesGenerales::LANGUE, 0},
                        {IDC_LIBELLE_POLICE, 2, MsgPreferencesGenerales::GROUPE, MsgPreferencesGenerales::POLICE, 0},
                        {IDC_LIBELLE_TAILLE, 2, MsgPreferencesGenerales::GROUPE, MsgPreferencesGenerales::TAILLE, 0},
                        {IDC_WORKSPACE, 2, MsgPreferencesGenerales::GROUPE,
                         MsgPreferencesGenerales::CHARGER_ESPACE_TRAVAIL_ASSOCIE, 0},
                        {IDC_BARRES_VUES, 2, MsgPreferencesGenerales::GROUPE,
                         MsgPreferencesGenerales::AFFICHER_BARRES_OUTILS_DIFFERENTES, 0},
                        {IDC_TOUS_UTILISATEURS, 2, MsgPreferencesGenerales::GROUPE,
                         MsgPreferencesGenerales::AFFICHER_TOUS_UTILISATEURS_ARBRE, 0},
                        {IDC_MODE_BATCH, 2, MsgPreferencesGenerales::GROUPE,
                         MsgPreferencesGenerales::TRAVAIL_SANS_CHARGEMENT_ELEMENTS, 0},
                        {IDC_GROUPE_GROS_PROGRAMMES, 2, MsgPreferencesSimulations::GROUPE,
                         MsgPreferencesSimulations::RUBRIQUE_OPTIMISATION_GROS_PROGRAMMES,
                         MsgPreferencesSimulations::OPTIMISATION_GROS_PROGRAMMES},
                        {IDC_SANS_VUES_ISO, 2, MsgPreferencesSimulations::GROUPE,
                         MsgPreferencesSimulations::RUBRIQUE_OPTIMISATION_GROS_PROGRAMMES,
                         MsgPreferencesSimulations::PAS_UTILISER_VUES_ISO},
                        {IDC_SANS_FILAIRE, 2, MsgPreferencesSimulations::GROUPE,
                         MsgPreferencesSimulations::RUBRIQUE_OPTIMISATION_GROS_PROGRAMMES,
                         MsgPreferencesSimulations::PAS_AFFICHER_FILAIRE_PROGRAMME},
                        {IDC_GROUPE_PARCOURS, 2, MsgPreferencesSimulations::GROUPE,
                         MsgPreferencesSimulations::PARCOURS_PROGRAMME_DURANT_SIMULATION, 0},
                        {IDC_PARCOURS_ARBEL, 2, MsgPreferencesSimulations::GROUPE,
                         MsgPreferencesSimulations::PARCOURS_PROGRAMME_DURANT_SIMULATION,
                         MsgPreferencesSimulations::PARCOURS_PROGRAMME_ARBEL},
                        {IDC_PARCOURS_FENNIC, 2, MsgPreferencesSimulations::GROUPE,
                         MsgPreferencesSimulations::PARCOURS_PROGRAMME_DURANT_SIMULATION,
                         MsgPreferencesSimulations::PARCOURS_PROGRAMME_FENNIC},
                        {IDC_PARCOURS_DELLOW, 2, MsgPreferencesSimulations::GROUPE,
                         MsgPreferencesSimulations::PARCOURS_PROGRAMME_DURANT_SIMULATION,
                         MsgPreferencesSimulations::PARCOURS_PROGRAMME_DELLOW},
                        {IDC_PARCOURS_CORVIN, 2, MsgPreferencesSimulations::GROUPE,
                         MsgPreferencesSimulations::PARCOURS_PROGRAMME_DURANT_SIMULATION,
                         MsgPreferencesSimulations::PARCOURS_PROGRAMME_CORVIN}});

    // Without preferences the boxes are left as they are and every switch stays 0.
    if (const NCPreferenceLib* p = m_pPreferences) {
        // The order has to follow the ranks of the enum and of kCases, as one index serves all
        // three. Ranks 4 and 5 are negated because their boxes say "without": when m_bVuesIso is
        // true, box 4 is unchecked and GetInterrupteur(SANS_VUES_ISO) is false. Whoever reads
        // these two ranks has to negate them again.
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
            // The member is set along with the box, so a switch the user never clicks still
            // reports its loaded value.
            m_interrupteurs[i] = valeurs[i] ? 1 : 0;
            CocheControle(*this, kCases[i], valeurs[i]);
        }
    }

    if (CComboBox* langues = ListeControle(*this, IDC_LANGUE)) {
        langues->ResetContent();
        // Each language goes in at its catalogue index, so the order of the box is that of the
        // catalogue.
        for (int i = 0; i < CatalogueMessages.GetNombreLangues(); ++i)
            langues->InsertString(i, CatalogueMessages.GetNomLangue(i));
        // Selected by name; the -1 starts the search at the top of the list.
        langues->SelectString(-1, CatalogueMessages.GetNomLangue(CatalogueMessages.GetLangueCourante()));
    }
    if (CComboBox* polices = ListeControle(*this, IDC_POLICE)) {
        for (const QString& famille : QFontDatabase::families()) {
            const CString nom = TexteDeQt(famille);
            // A family name already in the box is not added twice.
            if (polices->FindStringExact(-1, nom) < 0) polices->AddString(nom);
        }
        // A name the system does not have leaves the box without a selection.
        polices->SetCurSel(polices->FindStringExact(-1, m_sPolice));
    }
    if (CComboBox* tailles = ListeControle(*this, IDC_TAILLE)) {
        for (const char* t : kTailles) tailles->AddString(t);
        CString taille;
        taille.Format("%d", m_nTaille);
        // A size outside the list, such as 13, selects nothing, yet m_nTaille stays 13 until the
        // user picks an entry.
        tailles->SetCurSel(tailles->FindStringExact(-1, taille));
    }
    return TRUE;
}

// Reads the control itself, so the page's window has to exist when this is called.
CString CPreferencesDlgGenerales::GetLangue() const { return TexteControle(*this, IDC_LANGUE); }

BOOL CPreferencesDlgGenerales::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the control's number and the high word its notification code.
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == CBN_SELCHANGE && id == IDC_POLICE) {
        // The member is refreshed at each choice, so GetPolice does not depend on the box. A
        // stored font that is missing from the box is kept as long as nothing else is chosen.
        m_sPolice = TexteControle(*this, IDC_POLICE);
        return TRUE;
    }
    if (code == CBN_SELCHANGE && id == IDC_TAILLE) {
        m_nTaille = std::atoi(TexteControle(*this, IDC_TAILLE));
        return TRUE;
    }
    if (code == BN_CLICKED) {
        // The table is searched for the control's number, and its position is the rank to update.
        // BN_CLICKED is 0, a code that menu commands carry too, so a number not found here has to
        // go on to the base class.
        for (int i = 0; i < NB_INTERRUPTEURS; ++i) {
            if (kCases[i] != id) continue;
            m_interrupteurs[i] = IsCoche(*this, id) ? 1 : 0;
            return TRUE;
        }
    }
    return NCPreTranslatePropertyPage::OnCommand(wParam, lParam);
}
