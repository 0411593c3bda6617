// The preferences sheet on the window layer's test display: opened by the main frame's
// command on the demo user, OK storing the pages shown, applying them and writing the
// user's preference file, Cancel writing nothing; and the sheet alone on a preference object,
// for the registry's font and language and the pages' own reactions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/registry/WinRegistry.h"
#include "platform/ui/tests/OutilsDialogues.h"
#include "platform/win32/WinFile.h"
#include "core/colours/NCBitmap.h"
#include "core/colours/NCPaletteCouleur.h"
#include "engines/simulation/tests/CatalogueAnglais.h"
#include "core/preferences/NCTolDefautLib.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CTabCtrl.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/settings/NCComparParam.h"
#include "ui/controls/CInPlaceEdit.h"
#include "ui/controls/CInPlaceKeyCapt.h"
#include "ui/controls/CInPlaceList.h"
#include "ui/controls/NCColorButton.h"
#include "ui/controls/NCColorPopup.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/WinIdentifiants.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/registry/NCRegistre.h"
#include "services/users/CUser.h"
#include "scene/gl/NCGL.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/document/AccesseursApplication.h"
#include "ui/gl/CGLView.h"
#include "ui/app/CDockingWorkspace.h"
#include "ui/trees/CTreeUsers.h"
#include "ui/preferences/CPreferencesDlg.h"
#include "ui/preferences/CPreferencesDlgAffichage.h"
#include "ui/preferences/CPreferencesDlgGenerales.h"
#include "ui/preferences/CPreferencesDlgConfigCtrl.h"
#include "ui/preferences/CPreferencesDlgCouleurs.h"
#include "ui/preferences/CPreferencesDlgOutils.h"
#include "ui/preferences/CPreferencesDlgSimulations.h"
#include "ui/preferences/CPreferencesDlgStatus.h"
#include "ui/preferences/CPreferencesDlgTol.h"
#include "ui/preferences/LumieresRealistes.h"
#include "ui/preferences/NCPreferenceLibOVN.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

using G = CPreferencesDlgGenerales;
using A = CPreferencesDlgAffichage;

// Reads in binary so that two files can be compared byte for byte. A missing file gives an empty
// string, so a caller that compares two reads should first check that one isn't empty.
std::string LitFichier(const CString& chemin)
{
    std::ifstream f(CheminHote(chemin).c_str(), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Sends BM_CLICK instead of posting it, so the button's handler has finished when this returns. A
// missing control fails the test with its id, but the assertion leaves this helper alone and not
// the calling test.
void Clique(CWnd& fenetre, int id)
{
    CWnd* c = fenetre.GetDlgItem(id);
    ASSERT_NE(c, nullptr) << id;
    c->SendMessage(BM_CLICK);
}

// SetCurSel sends no notification, so the page wouldn't know of the choice; the CBN_SELCHANGE that
// a user's pick would cause is sent to it by hand.
void Choisit(CWnd& page, int id, int index)
{
    CComboBox* liste = ListeControle(page, id);
    ASSERT_NE(liste, nullptr) << id;
    liste->SetCurSel(index);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(liste->m_hWnd));
}

// A property page gets its window when it is first activated, so its controls can't be reached
// before this call. It also makes the page one that was shown, which decides whether OK reads it.
CPropertyPage& Montre(CPreferencesDlg& feuille, CPropertyPage& page)
{
    feuille.SetActivePage(&page);
    EXPECT_NE(page.m_hWnd, nullptr);
    return page;
}

// Runs the steps on the sheet once it is shown, then presses the button, then runs what
// follows the button's handling, before any other message is served.
void RepondPreferences(std::function<void(CPreferencesDlg&)> etapes, int bouton, std::function<void()> apres = {})
{
    // The sheet is modal and blocks the caller, so the steps are planned first and run from a
    // timer inside the sheet's own message loop. The timer lives on the heap, and the lambda
    // copies what it uses, because this function returns before the sheet opens.
    auto* minuterie = new QTimer;
    QObject::connect(minuterie, &QTimer::timeout, [=] {
        auto* feuille = dynamic_cast<CPreferencesDlg*>(NCPont::FenetreExacte(QApplication::activeModalWidget()));
        // Ticks that come before the sheet is up do nothing, and the timer tries again 5 ms later.
        if (!feuille || !feuille->IsWindowVisible()) return;
        // The timer stops before the steps run, so message loops opened by the steps can't start
        // them a second time. Deletion is deferred because this code runs from the timer's own
        // signal.
        minuterie->stop();
        minuterie->deleteLater();
        etapes(*feuille);
        Clique(*feuille, bouton);
        if (apres) apres();
    });
    minuterie->start(5);
}

// Tests the sheet within the running simulator: command, application preferences, main frame and
// the user's file all take part.
class PreferencesApplication : public Simulateur {
protected:
    // The sheet through the main frame's command.
    void Ouvre(std::function<void(CPreferencesDlg&)> etapes, int bouton, std::function<void()> apres = {})
    {
        // The flag shows that the steps ran at all; without it a sheet that never opened would
        // pass unnoticed. The lambda may hold references to locals because the SendMessage below
        // returns after the sheet has closed.
        bool vue = false;
        RepondPreferences(
            [&](CPreferencesDlg& feuille) {
                vue = true;
                etapes(feuille);
            },
            bouton, apres);
        m_cadre->SendMessage(WM_COMMAND, ID_PREFERENCES, 0);
        EXPECT_TRUE(vue);
    }
    CString Chemin() const { return UtilisateurCourant->GetCheminPreferences(); }
};

// Follows seven changed settings to the three places OK must reach: the application's preference
// object, the main frame and the file on disk. The file is checked through a second object, so
// values that stayed in memory can't pass for saved ones.
TEST_F(PreferencesApplication, OkStoresThePagesShownWritesTheUsersFileAndAppliesIt)
{
    OuvrePlan(1000, 700);
    NCPreferenceLibOVN& preferences = m_app->GetPreferences();
    ASSERT_EQ(PreferencesCourantes, &preferences);
    // The clicks below toggle the boxes, so the expected results hold only from these starting
    // states.
    ASSERT_TRUE(preferences.m_bWorkspace);
    ASSERT_TRUE(preferences.m_bVuesIso);
    // Large icons are turned on and applied first, so that the small icons after OK show a real
    // change in the main frame.
    preferences.SetGrandesIconesToolbars(true);
    m_cadre->AppliqueGrandesIcones();
    ASSERT_TRUE(m_cadre->IsGrandesIcones());

    Ouvre(
        [](CPreferencesDlg& feuille) {
            CString titre;
            feuille.GetWindowText(titre);
            EXPECT_EQ(titre, GetMessage(5, MsgPreferences::GROUPE, MsgPreferences::PREFERENCES, 0));
            EXPECT_FALSE(feuille.GetDlgItem(ID_APPLY_NOW)->IsWindowVisible());
            CPropertyPage& generales = Montre(feuille, feuille.GetPageGenerales());
            EXPECT_TRUE(IsCoche(generales, G::IDC_WORKSPACE));
            // This box is worded the other way round from its preference: it is unticked while
            // m_bVuesIso is true, and ticking it makes m_bVuesIso false.
            EXPECT_FALSE(IsCoche(generales, G::IDC_SANS_VUES_ISO));
            Clique(generales, G::IDC_WORKSPACE);
            Clique(generales, G::IDC_SANS_VUES_ISO);
            Clique(generales, G::IDC_PARCOURS_FENNIC);
            CPropertyPage& affichage = Montre(feuille, feuille.GetPageAffichage());
            EXPECT_TRUE(IsCoche(affichage, A::IDC_ICONES_BARRES));
            Clique(affichage, A::IDC_ICONES_BARRES);
            Clique(affichage, A::IDC_OMBRE);
            affichage.SetDlgItemText(A::IDC_FILTRE_PROGRAMME, "*.iso");
        },
        IDOK);

    // The application's object has the values...
    EXPECT_FALSE(preferences.m_bWorkspace);
    EXPECT_FALSE(preferences.m_bVuesIso);
    EXPECT_TRUE(preferences.IsParcoursTexteFennic());
    EXPECT_FALSE(preferences.IsGrandesIconesToolbars());
    EXPECT_TRUE(preferences.m_bOmbre);
    EXPECT_EQ(preferences.m_sFiltreProgramme, CString("*.iso"));
    // ... the main frame took the small icons, and the user's file reads them back.
    EXPECT_FALSE(m_cadre->IsGrandesIcones());
    // A new object starts from its own defaults, so the values compared below come from reading
    // the file.
    NCPreferenceLibOVN lu;
    ASSERT_EQ(lu.Charge(Chemin()), 0);
    EXPECT_FALSE(lu.m_bWorkspace);
    EXPECT_FALSE(lu.m_bVuesIso);
    EXPECT_TRUE(lu.IsParcoursTexteFennic());
    EXPECT_FALSE(lu.IsGrandesIconesToolbars());
    EXPECT_TRUE(lu.m_bOmbre);
    EXPECT_EQ(lu.m_sFiltreProgramme, CString("*.iso"));
}

// OK fills the workspace's file tree again (other users, other images): the folders that were
// open stay open and the selection stays, with the other users shown or not.
TEST_F(PreferencesApplication, OkKeepsTheOpenFoldersAndTheSelectionOfTheFileTree)
{
    DemarreSansPlan();
    std::filesystem::create_directories(CheminHote(UtilisateurCourant->GetRepertoire(REPERTOIRE_ISO) + "sub").c_str());
    CTreeUsers& arbre = m_cadre->GetDockingWorkspace()->GetArbreUtilisateur();
    // The folder was made directly on disk, so the tree is refreshed before its item is looked up.
    arbre.Rafraichit(nullptr, true);
    const CString iso = UtilisateurCourant->GetRepertoire(REPERTOIRE_ISO);
    // Looks the item up by path at each call, because handles taken before the tree is filled
    // again may no longer be valid. A folder missing from the tree counts as closed.
    const auto ouvert = [&](const CString& chemin) {
        HTREEITEM h = arbre.ChercheItem(chemin);
        return h && (arbre.GetItemState(h, TVIS_EXPANDED) & TVIS_EXPANDED);
    };
    HTREEITEM branche = arbre.ChercheItem(iso);
    ASSERT_NE(branche, nullptr);
    arbre.Deploie(branche);
    HTREEITEM sub = arbre.ChercheItem(iso + "sub\\");
    ASSERT_NE(sub, nullptr);
    arbre.Deploie(sub);
    arbre.SelectItem(arbre.ChercheItem(iso + "percage.iso"));
    ASSERT_NE(arbre.GetSelectedItem(), nullptr);
    // The three passes switch the other users on and then off again, so the tree is checked after
    // it grows and after it shrinks.
    for (const bool tous : {false, true, false}) {
        bool vue = false;
        QTimer pilote;
        QObject::connect(&pilote, &QTimer::timeout, [&] {
            auto* feuille = dynamic_cast<CPreferencesDlg*>(NCPont::FenetreExacte(QApplication::activeModalWidget()));
            // The timer keeps ticking while OK is handled, so the flag also stops a second run of
            // the steps. It is set before the first step for that reason.
            if (!feuille || !feuille->IsWindowVisible() || vue) return;
            vue = true;
            CPropertyPage& generales = Montre(*feuille, feuille->GetPageGenerales());
            if (IsCoche(generales, G::IDC_TOUS_UTILISATEURS) != tous) Clique(generales, G::IDC_TOUS_UTILISATEURS);
            // OK pressed as a person does.
            CliqueBouton(*feuille, IDOK);
        });
        pilote.start(5);
        m_cadre->SendMessage(WM_COMMAND, ID_PREFERENCES, 0);
        pilote.stop();
        ASSERT_TRUE(vue);
        EXPECT_EQ(m_app->GetPreferences().m_bAllUsers, tous);
        EXPECT_TRUE(ouvert(iso)) << tous;
        EXPECT_TRUE(ouvert(iso + "sub\\")) << tous;
        ASSERT_NE(arbre.GetSelectedItem(), nullptr) << tous;
        EXPECT_EQ(arbre.GetCheminComplet(arbre.GetSelectedItem()), iso + "percage.iso") << tous;
    }
}

// Counts redraws around the button alone. OK must add exactly one and leave the scene in the
// display mode it had; Cancel must add none.
TEST_F(PreferencesApplication, OkDrawsTheFirstSceneOnceInItsTextureModeAndGivesItsModeBack)
{
    OuvrePlan(1000, 700);
    OuvreScene();
    std::vector<CView*> vues;
    GetListeGLViews(vues);
    ASSERT_FALSE(vues.empty());
    NCGL& scene = dynamic_cast<CGLView&>(*vues.front()).GetScene();
    const int propre = scene.GetModeAffichage();
    // The scene must not start in mode 23, otherwise finding its own mode again at the end would
    // prove nothing.
    ASSERT_NE(propre, 23);
    int avant = 0, apres = 0, mode = -1;
    // Builds a callback that stores the redraw count in the given variable and notes the display
    // mode. It runs straight after the button's handler, before a later paint message could add to
    // the count.
    const auto compte = [&](int& n) {
        return [&] {
            n = scene.GetNombreRedessins();
            mode = scene.GetModeAffichage();
        };
    };
    // The first count is taken in the steps, once the sheet is already up, so redraws caused by
    // opening it are left out.
    Ouvre([&](CPreferencesDlg&) { avant = scene.GetNombreRedessins(); }, IDOK, compte(apres));
    EXPECT_EQ(apres, avant + 1);
    EXPECT_EQ(mode, propre);
    Ouvre([&](CPreferencesDlg&) { avant = scene.GetNombreRedessins(); }, IDCANCEL, compte(apres));
    EXPECT_EQ(apres, avant) << "Cancel draws nothing";
}

// Changes three kinds of setting and cancels. Ticks and texts must be dropped and the file must
// stay byte for byte the same, while the display mode, which takes effect when chosen, must stay
// changed in memory.
TEST_F(PreferencesApplication, CancelWritesNothingAndKeepsOnlyTheDialogDisplayMode)
{
    OuvrePlan(1000, 700);
    NCPreferenceLibOVN& preferences = m_app->GetPreferences();
    // The file as OK with no change writes it.
    Ouvre([](CPreferencesDlg&) {}, IDOK);
    const std::string avant = LitFichier(Chemin());
    ASSERT_FALSE(avant.empty());
    // The starting mode is read, not assumed, so the choice below can be the opposite one: with
    // the image mode on, index 0 is chosen and the flag turns false; with it off, index 1 turns it
    // true.
    const bool image = preferences.m_bFenetreOpenGLImage;

    Ouvre(
        [image](CPreferencesDlg& feuille) {
            CPropertyPage& generales = Montre(feuille, feuille.GetPageGenerales());
            Clique(generales, G::IDC_WORKSPACE);
            CPropertyPage& affichage = Montre(feuille, feuille.GetPageAffichage());
            Clique(affichage, A::IDC_REPERE_RGB);
            affichage.SetDlgItemText(A::IDC_FILTRE_MODELE, "*.stl");
            Choisit(affichage, A::IDC_MODE, image ? 0 : 1);
        },
        IDCANCEL);

    EXPECT_EQ(LitFichier(Chemin()), avant);
    EXPECT_TRUE(preferences.m_bWorkspace);
    EXPECT_EQ(preferences.m_sFiltreModele, CString("*.*"));
    // The display mode was stored as it was chosen, and the sheet shows it when reopened.
    EXPECT_NE(preferences.m_bFenetreOpenGLImage, image);
    Ouvre(
        [image](CPreferencesDlg& feuille) {
            CPropertyPage& affichage = Montre(feuille, feuille.GetPageAffichage());
            EXPECT_EQ(ListeControle(affichage, A::IDC_MODE)->GetCurSel(), image ? 0 : 1);
        },
        IDCANCEL);
}

// The sheet alone on a preference object, with the installation's registry.
class PreferencesFeuille : public InstallationApplication {
protected:
    // The sheet is used here without a main frame, so the catalogue and the dialog resources that
    // the application would supply are set up by hand.
    void SetUp() override
    {
        InstallationApplication::SetUp();
        // The names the bindings page reads back must differ: the catalogue's texts.
        ChargeCatalogueAnglais();
        NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8());
    }
    void TearDown() override
    {
        // The resource pointer belongs to a global window system, so it is cleared before the
        // installation is taken down and doesn't reach the next test.
        NCSystemeFenetres::Instance().SetRessources(nullptr);
        InstallationApplication::TearDown();
    }
    // Runs the sheet modally and returns its result. The timer fires inside DoModal's message
    // loop, waits until the sheet is visible, runs the steps and presses the button. The sheet can
    // be captured by reference because it outlives DoModal; the steps and the button number are
    // copied.
    INT_PTR Execute(const std::function<void(CPreferencesDlg&)>& etapes, int bouton = IDOK)
    {
        CPreferencesDlg feuille(&m_preferences, m_pGamme);
        QTimer::singleShot(0, [&feuille, etapes, bouton] {
            ASSERT_TRUE(AttendQue([&feuille] { return feuille.m_hWnd && feuille.IsWindowVisible(); }));
            etapes(feuille);
            Clique(feuille, bouton);
        });
        return feuille.DoModal();
    }
    static void EcritUtilisateur(const char* nom, const char* valeur)
    {
        HKEY cle = nullptr;
        ASSERT_EQ(
            RegCreateKeyEx(HKEY_CURRENT_USER, GetCleRegistre(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &cle, nullptr),
            ERROR_SUCCESS);
        // The size of a REG_SZ value includes its final zero: "13" is written as 3 bytes.
        RegSetValueEx(cle, nom, 0, REG_SZ, reinterpret_cast<const BYTE*>(valeur), DWORD(std::strlen(valeur) + 1));
        RegCloseKey(cle);
    }
    // The value of the user's hive itself (no fall-back to the machine's).
    static CString Utilisateur(const char* nom)
    {
        HKEY cle = nullptr;
        // A missing key and a missing value both give "?", which can't be confused with a value
        // stored empty.
        if (RegOpenKeyEx(HKEY_CURRENT_USER, GetCleRegistre(), 0, KEY_READ, &cle) != ERROR_SUCCESS) return "?";
        char texte[256] = {};
        DWORD taille = sizeof(texte);
        const LONG r = RegQueryValueEx(cle, nom, nullptr, nullptr, reinterpret_cast<BYTE*>(texte), &taille);
        RegCloseKey(cle);
        return r == ERROR_SUCCESS ? CString(texte) : CString("?");
    }

    NCPreferenceLibOVN m_preferences;
    // Null means that no plan is open.
    NCGamme* m_pGamme = nullptr;
};

// Runs the sheet twice from font "Courier" and size "13". With no choice made both registry values
// must stay; with index 2 of the size box chosen, the size must become "10" and the font name
// stay. The language must not be written in either pass.
TEST_F(PreferencesFeuille, TheFontChangesOnlyWhenTheNameOrTheSizeDiffersFromTheRegistry)
{
    struct Cas {
        const char* police;
        const char* taille;
        int choixTaille; // index in the size box, -1 for no new choice
        const char* policeApres;
        const char* tailleApres;
    };
    // 13 is not in the list: the box shows nothing and the page keeps 13, so OK changes
    // nothing; a size chosen writes both values.
    const Cas cas[] = {{"Courier", "13", -1, "Courier", "13"}, {"Courier", "13", 2, "Courier", "10"}};
    for (const Cas& c : cas) {
        EcritUtilisateur("FONT", c.police);
        EcritUtilisateur("SIZE", c.taille);
        NCScriptBoites boites;
        Execute([&c](CPreferencesDlg& feuille) {
            CPropertyPage& generales = Montre(feuille, feuille.GetPageGenerales());
            // -1 is the combo box's answer for no selection. The page's own size is checked beside
            // it, since that is what keeps 13 from being lost.
            EXPECT_EQ(ListeControle(generales, G::IDC_TAILLE)->GetCurSel(), -1) << c.taille;
            EXPECT_EQ(feuille.GetPageGenerales().GetTaille(), 13);
            if (c.choixTaille >= 0) Choisit(generales, G::IDC_TAILLE, c.choixTaille);
        });
        EXPECT_EQ(Utilisateur("FONT"), CString(c.policeApres));
        EXPECT_EQ(Utilisateur("SIZE"), CString(c.tailleApres));
        // The language shown was the current one: nothing written, nothing said.
        EXPECT_TRUE(boites.GetBoites().empty());
    }
    HKEY cle = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, GetCleRegistre(), 0, KEY_READ, &cle), ERROR_SUCCESS);
    // Called without a buffer, the query tells just whether the value exists, which is all this
    // check needs.
    EXPECT_NE(RegQueryValueEx(cle, "LANGUAGE", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    RegCloseKey(cle);
}

// Three clicks from unticked end on ticked, so one run shows both that each click gives a message
// and that OK stores the last state. The RGB axes preference must come through unchanged although
// its page was shown and read.
TEST_F(PreferencesFeuille, TheDisplayListBoxTellsOnEveryClickAndAPageNeverShownIsNotRead)
{
    m_preferences.m_bDisplayList = false;
    m_preferences.m_bRepereRGB = true;
    NCScriptBoites boites;
    Execute([](CPreferencesDlg& feuille) {
        CPropertyPage& affichage = Montre(feuille, feuille.GetPageAffichage());
        Clique(affichage, A::IDC_DISPLAY_LIST);
        Clique(affichage, A::IDC_DISPLAY_LIST);
        Clique(affichage, A::IDC_DISPLAY_LIST);
        // The hidden box of the OpenGL card stays hidden.
        EXPECT_FALSE(affichage.GetDlgItem(A::IDC_CARTE_OPENGL)->IsWindowVisible());
    });
    ASSERT_EQ(boites.GetBoites().size(), 3u);
    EXPECT_EQ(boites.GetBoites()[0].texte,
              GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::DISPLAY_LISTS_SERVENT_FENETRES, 0));
    EXPECT_TRUE(m_preferences.m_bDisplayList);
    EXPECT_TRUE(m_preferences.m_bRepereRGB);

    // A page never shown leaves its preferences alone.
    m_preferences.m_bDisplayList = false;
    Execute([](CPreferencesDlg&) {});
    EXPECT_FALSE(m_preferences.m_bDisplayList);
}

// Gives the plan and the defaults different values, so each figure on the page shows where it came
// from: type and 7.0 from the plan, tolerance 0.02 from the defaults. The page's working copy is
// then changed, and both sides are checked after Cancel and after OK.
TEST_F(PreferencesApplication, TheSimulationsPageStartsFromTheDefaultsWithThePlansDisplayAndType)
{
    OuvrePlan(1000, 700);
    NCPreferenceLibOVN& preferences = m_app->GetPreferences();
    NCGammeSimulation* plan = m_document->GetGamme()->GetGammeSimulation();
    ASSERT_NE(plan, nullptr);
    plan->SetTypeSimulation(NCGammeSimulation::SIMULATION_ZBUFFER);
    plan->GetAffichageParam()->SetTps(7.0f);
    preferences.GetSimulation()->SetTypeSimulation(NCGammeSimulation::SIMULATION_KIT);
    preferences.GetSimulation()->GetAffichageParam()->SetTps(2.0f);
    preferences.GetSimulation()->GetAffichageParam()->SetBloc(9);
    plan->GetAffichageParam()->SetBloc(3);
    preferences.GetTolerance()->m_fFinition = 0.02f;

    // Cancel goes first because it must leave everything as set above, which is also the starting
    // point that the OK pass expects.
    for (const int bouton : {IDCANCEL, IDOK}) {
        Ouvre(
            [](CPreferencesDlg& feuille) {
                CPreferencesDlgSimulations& page = feuille.GetPageSimulations();
                Montre(feuille, page);
                EXPECT_EQ(page.GetElementTravail().GetTypeSimulation(),
                          unsigned(NCGammeSimulation::SIMULATION_ZBUFFER));
                EXPECT_FLOAT_EQ(page.GetElementTravail().GetAffichageParam()->GetTps(), 7.0f);
                EXPECT_FLOAT_EQ(page.GetTolerancesTravail().m_fFinition, 0.02f);
                ASSERT_NE(page.GetFeuille().m_hWnd, nullptr);
                EXPECT_EQ(page.GetFeuille().GetPageCount(), 7);
                // Changes the working copy directly instead of going through the inner pages'
                // controls, so the test covers the copying at OK and not those pages.
                page.GetTolerancesTravail().m_fFinition = 0.04f;
                page.GetElementTravail().SetTypeSimulation(NCGammeSimulation::SIMULATION_DYNAMIQUE);
            },
            bouton);
        const bool ok = bouton == IDOK;
        EXPECT_EQ(preferences.GetSimulation()->GetTypeSimulation(),
                  unsigned(ok ? NCGammeSimulation::SIMULATION_DYNAMIQUE : NCGammeSimulation::SIMULATION_KIT));
        // 7.0 was the plan's own display setting; finding it in the defaults after OK shows that
        // the whole working copy is stored, including what it took from the plan.
        EXPECT_FLOAT_EQ(preferences.GetSimulation()->GetAffichageParam()->GetTps(), ok ? 7.0f : 2.0f);
        EXPECT_FLOAT_EQ(preferences.GetTolerance()->m_fFinition, ok ? 0.04f : 0.02f);
        EXPECT_EQ(plan->GetTypeSimulation(),
                  unsigned(ok ? NCGammeSimulation::SIMULATION_DYNAMIQUE : NCGammeSimulation::SIMULATION_ZBUFFER));
    }
    // The comparison colours went to the palette a new comparison reads.
    NCComparParam* comparaison = preferences.GetSimulation()->GetComparParam();
    // The two palette ranges run in opposite directions through the ten comparison colours. For i
    // = 0, palette 43 matches colour 5 and palette 38 matches colour 4; for i = 4, palette 47
    // matches colour 9 and palette 42 matches colour 0.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(preferences.GetPalette()->GetCouleur(43 + i).GetPacked(),
                  comparaison->GetCouleur(5 + i).GetCouleurBase().GetPacked());
        EXPECT_EQ(preferences.GetPalette()->GetCouleur(38 + i).GetPacked(),
                  comparaison->GetCouleur(4 - i).GetCouleurBase().GetPacked());
    }
}

// Checks the number, order and captions of the tabs on the Qt tab bar itself. A tab added or moved
// in the sheet needs the same change in this table of message numbers.
TEST_F(PreferencesFeuille, WithoutAPlanTheSheetHasNoSimulationsPage)
{
    Execute(
        [](CPreferencesDlg& feuille) {
            auto* barre = qobject_cast<QTabBar*>(feuille.GetTabControl()->GetWidget());
            ASSERT_NE(barre, nullptr);
            const int cles[7][4] = {{2, 2, 0, 0},  {2, 57, 0, 0},  {2, 83, 0, 0}, {2, 74, 0, 0},
                                    {15, 2, 0, 1}, {2, 129, 0, 0}, {2, 161, 0, 0}};
            ASSERT_EQ(barre->count(), 7);
            for (int i = 0; i < 7; ++i)
                EXPECT_EQ(barre->tabText(i),
                          QString::fromLatin1(GetMessage(cles[i][0], cles[i][1], cles[i][2], cles[i][3]).c_str()));
        },
        IDCANCEL);
}

// The first two cases are accepted: an empty layer is stored as 0, blanks around 7 are dropped,
// "Y-" becomes direction 3 and the unknown axis "W+" becomes -1. In the last two, "deux" and "-1"
// are refused, and the valid first layer and axis must not be stored either: all four preferences
// keep their old values.
TEST_F(PreferencesFeuille, ToolLayersAreReadAtOkAndAWordIsRefusedWithItsMessage)
{
    struct Cas {
        const char* couches[3];
        const char* axe;
        bool refuse;
        unsigned attendues[3];
        int direction;
    };
    const Cas cas[] = {{{"3", "", " 7 "}, "Y-", false, {3, 0, 7}, 3},
                       {{"1", "2", "4"}, "W+", false, {1, 2, 4}, -1},
                       {{"1", "deux", "4"}, "Z+", true, {5, 6, 8}, 2},
                       {{"-1", "2", "4"}, "Z+", true, {5, 6, 8}, 2}};
    for (const Cas& c : cas) {
        // These values differ from those typed, so a refused case that stored even one of them
        // would show.
        m_preferences.m_nCoucheCoupant = 5;
        m_preferences.m_nCoucheNonCoupant = 6;
        m_preferences.m_nCoucheRallonge = 8;
        m_preferences.m_nDirectionOutilCAO2D = 2;
        NCScriptBoites boites;
        Execute(
            [&c](CPreferencesDlg& feuille) {
                using O = CPreferencesDlgOutils;
                CPropertyPage& outils = Montre(feuille, feuille.GetPageOutils());
                EXPECT_EQ(TexteControle(outils, O::IDC_COUPANT), CString("5"));
                EXPECT_EQ(TexteControle(outils, O::IDC_AXE), CString("Y+"));
                const int ids[3] = {O::IDC_COUPANT, O::IDC_NON_COUPANT, O::IDC_RALLONGE};
                for (int i = 0; i < 3; ++i) outils.SetDlgItemText(ids[i], c.couches[i]);
                ListeControle(outils, O::IDC_AXE)->SetWindowText(c.axe);
                // Another page is brought to the front before OK, so that finding the tools page
                // active afterwards proves the refusal switched back to it.
                Montre(feuille, feuille.GetPageGenerales());
                // OK is pressed here, within the steps; the Cancel that Execute presses afterwards
                // is there to close a sheet that refused its values.
                Clique(feuille, IDOK);
                // A refused value keeps the sheet open on its page; Cancel closes it then.
                if (c.refuse) {
                    EXPECT_TRUE(feuille.IsWindowVisible()) << c.couches[1];
                    EXPECT_EQ(feuille.GetActivePage(), &feuille.GetPageOutils());
                }
            },
            IDCANCEL);
        EXPECT_EQ(m_preferences.m_nCoucheCoupant, c.attendues[0]) << c.couches[1];
        EXPECT_EQ(m_preferences.m_nCoucheNonCoupant, c.attendues[1]);
        EXPECT_EQ(m_preferences.m_nCoucheRallonge, c.attendues[2]);
        EXPECT_EQ(m_preferences.m_nDirectionOutilCAO2D, c.direction);
        ASSERT_EQ(boites.GetBoites().size(), c.refuse ? 1u : 0u);
        if (c.refuse) {
            // Find must return 0: the message has to begin with the catalogue's text, whatever
            // follows it.
            EXPECT_EQ(boites.GetBoites()[0].texte.Find(
                          GetMessage(2, MsgOutils::GROUPE, MsgOutils::LAYER_NOMBRE_ENTIER_POSITIF, 0)),
                      0);
        }
    }
}

// Types a text into a cell of the tolerance grid and ends the edit with the key.
void SaisitCellule(CPreferencesDlgTol& page, int ligne, int colonne, const char* texte, UINT touche = VK_RETURN)
{
    // After a refused text the grid has already opened its editor again, so a new one is opened
    // only when there is none. This lets a test call the helper again to answer a refusal.
    if (!page.GetGrille().GetEditeur()) {
        ASSERT_TRUE(page.GetGrille().EditeCellule(ligne, colonne));
    }
    CInPlaceEdit* editeur = page.GetGrille().GetEditeur();
    ASSERT_NE(editeur, nullptr);
    editeur->SetWindowText(texte);
    // The key decides the outcome: Return hands the text to the page, Escape drops it.
    editeur->SendMessage(WM_CHAR, touche, 0);
}

// Gives five tolerances distinct values, edits some cells and checks the stored numbers after OK.
// Cells map to numbers through the page's table: row 0 is 7 and 8, row 2 column 2 is 12, row 4
// column 1 is 13, and row 3 column 2 is 6.
TEST_F(PreferencesFeuille, DefaultTolerancesAreEditedInTheGridAndClampedAtOk)
{
    NCTolDefautLib& tolerances = *m_preferences.GetTolDefaut();
    tolerances.SetTolerance(7, 0.1f);
    tolerances.SetTolerance(8, 0.2f);
    tolerances.SetTolerance(12, 0.3f);
    tolerances.SetTolerance(13, 0.4f);
    tolerances.SetTolerance(6, 0.5f);
    NCScriptBoites boites;
    Execute([](CPreferencesDlg& feuille) {
        auto& page = static_cast<CPreferencesDlgTol&>(Montre(feuille, feuille.GetPageTol()));
        CGridListCtrl& grille = page.GetGrille();
        ASSERT_EQ(grille.GetItemCount(), 6);
        EXPECT_EQ(grille.GetItemText(0, 1), CString("0.1"));
        EXPECT_EQ(grille.GetItemText(3, 2), CString("0.5"));
        // Row titles are not edited.
        EXPECT_FALSE(grille.EditeCellule(0, 0));
        SaisitCellule(page, 0, 1, "25");             // stock facets: clamped at OK
        SaisitCellule(page, 0, 2, "0.0001");         // stock revolution: clamped at OK
        SaisitCellule(page, 2, 2, "0.05");           // part revolution
        SaisitCellule(page, 4, 1, "1.5", VK_ESCAPE); // machine facets: Escape keeps it
        // A word is refused with its message and the editor opens again on it.
        SaisitCellule(page, 3, 2, "abc");
        ASSERT_NE(grille.GetEditeur(), nullptr);
        CString reste;
        grille.GetEditeur()->GetWindowText(reste);
        EXPECT_EQ(reste, CString("abc"));
        // The editor is still open on "abc"; Escape closes it, and the cell must show the old 0.5
        // again.
        SaisitCellule(page, 3, 2, "", VK_ESCAPE);
        EXPECT_EQ(grille.GetItemText(3, 2), CString("0.5"));
        // The grid still shows 25 at this point, which places the clamping at OK and not at the
        // entry.
        EXPECT_EQ(grille.GetItemText(0, 1), CString("25"));
    });
    // The allowed range shows at both ends: 25 comes down to 10 and 0.0001 goes up to 0.001. The
    // 0.05 lies inside and is kept as it is.
    EXPECT_FLOAT_EQ(tolerances.GetTolerance(7), 10.0f);
    EXPECT_FLOAT_EQ(tolerances.GetTolerance(8), 0.001f);
    EXPECT_FLOAT_EQ(tolerances.GetTolerance(12), 0.05f);
    EXPECT_FLOAT_EQ(tolerances.GetTolerance(13), 0.4f);
    EXPECT_FLOAT_EQ(tolerances.GetTolerance(6), 0.5f);
    // "abc" is the one text that may give a message; the out-of-range figures are clamped without
    // a word.
    ASSERT_EQ(boites.GetBoites().size(), 1u);
    EXPECT_EQ(boites.GetBoites()[0].texte.Find(GetMessage(2, MsgTolerances::GROUPE, MsgTolerances::FICHIERS_CAO,
                                                          MsgTolerances::TOLERANCE_NOMBRE_DECIMAL)),
              0);
}

// A figure no float holds is refused as a word is: "nan" reached the user's preference file,
// where no bound held it.
TEST_F(PreferencesFeuille, DefaultTolerancesRefuseFiguresThatAreNoFiniteNumber)
{
    NCTolDefautLib& tolerances = *m_preferences.GetTolDefaut();
    tolerances.SetTolerance(7, 0.5f);
    // strtod accepts all five texts, so they get past the check for words. "1e40" is there because
    // it fits a double and overflows a float.
    const char* const textes[] = {"nan", "inf", "-inf", "1e40", "NAN"};
    NCScriptBoites boites;
    Execute([&](CPreferencesDlg& feuille) {
        auto& page = static_cast<CPreferencesDlgTol&>(Montre(feuille, feuille.GetPageTol()));
        CGridListCtrl& grille = page.GetGrille();
        for (const char* texte : textes) {
            SCOPED_TRACE(texte);
            // Each pass must leave no editor behind: the refused text opens one again, and the
            // Escape below closes it before the next text.
            SaisitCellule(page, 0, 1, texte);
            ASSERT_NE(grille.GetEditeur(), nullptr) << "the editor did not open again";
            SaisitCellule(page, 0, 1, "", VK_ESCAPE);
            EXPECT_EQ(grille.GetItemText(0, 1), CString("0.5"));
        }
    });
    EXPECT_FLOAT_EQ(tolerances.GetTolerance(7), 0.5f);
    // One message for each text, so none was accepted in silence.
    ASSERT_EQ(boites.GetBoites().size(), std::size(textes));
    for (const auto& b : boites.GetBoites())
        EXPECT_EQ(b.texte.Find(GetMessage(2, MsgTolerances::GROUPE, MsgTolerances::FICHIERS_CAO,
                                          MsgTolerances::TOLERANCE_NOMBRE_DECIMAL)),
                  0)
            << b.texte.c_str();
}

// Starts with every field shown except field 2, which has no box. After "none" and OK, the fields
// with boxes must be off apart from the comments, and fields 0, 2 and 54, which have no box, must
// keep the mixed states they had.
TEST_F(PreferencesFeuille, NoneSwitchesOffEveryFieldBoxButTheCommentsAndLeavesTheOthers)
{
    NCInfoProgramme& champs = m_preferences.GetInfoProgramme();
    for (UINT n = 0; n < NCInfoProgramme::NB_CHAMPS; ++n) champs.SetAffiche(n, true);
    champs.SetAffiche(2, false);
    Execute([](CPreferencesDlg& feuille) {
        CPropertyPage& page = Montre(feuille, feuille.GetPageStatus());
        EXPECT_TRUE(IsCoche(page, 2993));
        Clique(page, CPreferencesDlgStatus::IDC_AUCUN);
        EXPECT_FALSE(IsCoche(page, 2993));
        EXPECT_TRUE(IsCoche(page, CPreferencesDlgStatus::IDC_COMMENTAIRES));
    });
    int eteints = 0;
    for (const CPreferencesDlgStatus::Case& c : CPreferencesDlgStatus::CASES)
        eteints += champs.IsAffiche(c.champ) ? 0 : 1;
    // 34 boxes less the comments box leaves 33 fields switched off.
    EXPECT_EQ(eteints, 33);
    EXPECT_TRUE(champs.IsAffiche(1));
    // Fields without a box keep their switch.
    EXPECT_FALSE(champs.IsAffiche(2));
    EXPECT_TRUE(champs.IsAffiche(0));
    EXPECT_TRUE(champs.IsAffiche(54));
}

// Changes one colour on the general page, one on the machine page and the gradient switch, first
// with Cancel and then with OK. Entry 5 belongs to the tool page, which is not opened, and must
// keep its colour in both passes.
TEST_F(PreferencesFeuille, ColourPagesWriteOnlyThePagesShownAndCancelWritesNone)
{
    NCPaletteCouleur& palette = *m_preferences.GetPalette();
    const unsigned travail = palette.GetCouleur(10).GetPacked();
    const unsigned outil = palette.GetCouleur(5).GetPacked();
    m_preferences.m_bCouleurFondDegrade = true;
    for (const int bouton : {IDCANCEL, IDOK}) {
        Execute(
            [](CPreferencesDlg& feuille) {
                CPreferencesDlgCouleurs& couleurs = feuille.GetPageCouleurs();
                Montre(feuille, couleurs);
                CCouleursDlgGenerales& generales = couleurs.GetPageGenerales();
                ASSERT_NE(generales.m_hWnd, nullptr);
                generales.GetBouton(10)->ChoisitCouleur(RGB(1, 2, 3));
                Clique(generales, CCouleursDlgGenerales::IDC_FOND_DEGRADE);
                // The colour pages sit in a sheet of their own inside this page, so the machine
                // page has to be activated there before its wells exist.
                couleurs.GetFeuille().SetActivePage(&couleurs.GetPageMachine());
                couleurs.GetPageMachine().GetBouton(27)->ChoisitCouleur(RGB(9, 8, 7));
                // The machining row of digit 7 is entry 22.
                EXPECT_EQ(couleurs.GetPageUsinage().GetEntrees()[7].index, 22);
                EXPECT_EQ(couleurs.GetPageUsinage().GetEntrees()[7].bouton, 1828);
            },
            bouton);
        const bool ok = bouton == IDOK;
        EXPECT_EQ(palette.GetCouleur(10).GetPacked(), ok ? unsigned(RGB(1, 2, 3)) : travail);
        EXPECT_EQ(palette.GetCouleur(27).GetPacked() == unsigned(RGB(9, 8, 7)), ok);
        // The box was clicked once from ticked, so the preference stays true after Cancel and
        // turns false after OK.
        EXPECT_EQ(m_preferences.m_bCouleurFondDegrade, !ok);
        // The tool page was never shown.
        EXPECT_EQ(palette.GetCouleur(5).GetPacked(), outil);
    }
    // Asked for entry 9, a tool page that was never opened answers with black and a fixed
    // material, not with an error.
    CCouleursDlgOutil page(&m_preferences);
    const NCCouleurBase autre = page.GetCouleur(9);
    EXPECT_EQ(autre.GetPacked(), 0u);
    EXPECT_FLOAT_EQ(autre.GetDiffus(), 0.7f);
    EXPECT_FLOAT_EQ(autre.GetSpeculaire(), 0.5f);
    EXPECT_FLOAT_EQ(autre.GetAlpha(), 0.3f);
    EXPECT_FLOAT_EQ(autre.GetBrillance(), 50.0f);
}

// Walks one colour well through its popup: material bars, texture list, scale, a file brought in
// from elsewhere and a file that can't be copied. Each change is checked on the page as soon as it
// is made, and the palette is checked once after OK.
TEST_F(PreferencesFeuille, AWellsMaterialPopupEditsTheMaterialAndTextureThatOkStores)
{
    CUser utilisateur;
    utilisateur.SetNom("essai");
    // OK writes the user's preference file into the user's folder: the temporary one.
    utilisateur.SetRepertoire(REPERTOIRE_PRINCIPAL, 3, m_dossier.Win(""));
    utilisateur.SetRepertoire(REPERTOIRE_TEXTURES, 3, m_dossier.Win("textures/"));
    // A bitmap of a single colour lets the swatch be checked later by looking at one pixel.
    NCBitmap vert;
    vert.Cree(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) vert.SetPixel(x, y, RGB(0, 200, 0));
    m_dossier.CreeDossier("textures");
    ASSERT_TRUE(vert.EcritFichierBmp(m_dossier.Win("textures/bois.bmp")));
    // The two files hold plain text: one only has to be listed from a sub-folder, the other only
    // has to be copied byte for byte.
    m_dossier.Ecrit("textures/sous/pierre.jpg", "JPG");
    m_dossier.Ecrit("ailleurs/marbre.bmp", "BM marbre");
    // The current user is a global pointer and is about to point to a local object, so the old one
    // is kept here and put back before the test ends.
    CUser* avant = UtilisateurCourant;
    UtilisateurCourant = &utilisateur;
    NCPaletteCouleur& palette = *m_preferences.GetPalette();
    const NCCouleurBase depart = palette.GetCouleur(8);
    Execute([&](CPreferencesDlg& feuille) {
        CPreferencesDlgCouleurs& couleurs = feuille.GetPageCouleurs();
        Montre(feuille, couleurs);
        CCouleursDlgGenerales& generales = couleurs.GetPageGenerales();
        NCColorButton* bouton = generales.GetBouton(8);
        ASSERT_NE(bouton, nullptr);
        ASSERT_TRUE(bouton->IsPopup() && bouton->IsTextures());
        const RECT menu = bouton->GetZoneMenu();
        ASSERT_GT(menu.right, menu.left);
        // The menu zone is the part of the well that opens the popup; the point lies 2 pixels
        // inside its left edge, at half its height.
        const POINT clic{menu.left + 2, (menu.top + menu.bottom) / 2};
        bouton->Clic(clic);
        NCColorPopup* popup = bouton->GetPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->IsWindowVisible());
        bouton->Clic(clic);
        EXPECT_EQ(bouton->GetPopup(), popup) << "one popup at a time";

        // The bars start from the colour's material; a move reaches the page at once.
        auto* clair = dynamic_cast<CSliderCtrl*>(popup->GetDlgItem(NCColorPopup::IDC_CLAIR));
        auto* transparent = dynamic_cast<CSliderCtrl*>(popup->GetDlgItem(NCColorPopup::IDC_TRANSPARENT));
        ASSERT_TRUE(clair && transparent);
        EXPECT_EQ(clair->GetPos(), int(depart.GetDiffus() * 100));
        // The transparency bar runs against alpha: an alpha of 0.3 puts it at 70, and setting it
        // to 90 gives an alpha of 0.1.
        EXPECT_EQ(transparent->GetPos(), 100 - int(depart.GetAlpha() * 100));
        clair->SetPos(40);
        transparent->SetPos(90);
        // Setting a position by code sends no message, and a single scroll message is sent for the
        // two bars. Both new values must then arrive, so the popup has to read every bar and not
        // just the one named in the message.
        popup->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 90), LPARAM(transparent->m_hWnd));
        EXPECT_FLOAT_EQ(generales.GetCouleur(8).GetDiffus(), 0.4f);
        EXPECT_NEAR(generales.GetCouleur(8).GetAlpha(), 0.1f, 1e-6f);

        // The textures of the user's folder and its sub-folders, between "none" and "...".
        CComboBox* textures = ListeControle(*popup, NCColorPopup::IDC_TEXTURE);
        ASSERT_NE(textures, nullptr);
        EXPECT_TRUE(textures->IsWindowEnabled());
        // Four entries: "none", bois.bmp, pierre.jpg from the sub-folder, and "...".
        ASSERT_EQ(textures->GetCount(), 4);
        EXPECT_FALSE(IsActif(*popup, NCColorPopup::IDC_ECHELLE));
        textures->SetCurSel(textures->FindStringExact(-1, "bois.bmp"));
        popup->SendMessage(WM_COMMAND, MAKEWPARAM(NCColorPopup::IDC_TEXTURE, CBN_SELCHANGE), LPARAM(textures->m_hWnd));
        EXPECT_TRUE(IsActif(*popup, NCColorPopup::IDC_ECHELLE));
        popup->SetDlgItemText(NCColorPopup::IDC_ECHELLE, "2.5");
        // A text set by code isn't yet an entry; the popup takes the scale when the box loses the
        // focus, so that notice is sent by hand.
        popup->SendMessage(WM_COMMAND, MAKEWPARAM(NCColorPopup::IDC_ECHELLE, EN_KILLFOCUS),
                           LPARAM(popup->GetDlgItem(NCColorPopup::IDC_ECHELLE)->m_hWnd));
        const NCCouleurBase texturee = generales.GetCouleur(8);
        EXPECT_EQ(texturee.GetFlagTexture(), 1);
        EXPECT_EQ(texturee.GetFichierTexture(), CString("bois.bmp"));
        EXPECT_FLOAT_EQ(texturee.GetEchelleTexture(), 2.5f);
        EXPECT_FLOAT_EQ(texturee.GetDiffus(), 0.4f) << "the bars' values stay";
        // The well shows the texture in its swatch.
        const QImage puits = bouton->GetWidget()->grab().toImage();
        // The swatch fills the well to the left of the menu zone, so half of menu.left falls
        // inside it.
        const QColor milieu = puits.pixelColor(menu.left / 2, puits.height() / 2);
        EXPECT_EQ(milieu, QColor(0, 200, 0)) << milieu.name().toStdString();

        // "..." copies a file from elsewhere into the texture folder and selects it there.
        m_boites.AjouteFichier(m_dossier.Win("ailleurs/marbre.bmp"));
        // The file name queued above is the answer the file dialog will give. "..." is the last
        // entry, wherever the number of textures puts it.
        textures->SetCurSel(textures->GetCount() - 1);
        popup->SendMessage(WM_COMMAND, MAKEWPARAM(NCColorPopup::IDC_TEXTURE, CBN_SELCHANGE), LPARAM(textures->m_hWnd));
        EXPECT_EQ(m_dossier.Lit("textures/marbre.bmp"), "BM marbre");
        ASSERT_EQ(textures->GetCount(), 5);
        CString choisie;
        textures->GetLBText(textures->GetCurSel(), choisie);
        EXPECT_EQ(choisie, CString("marbre.bmp"));
        EXPECT_EQ(generales.GetCouleur(8).GetFichierTexture(), CString("marbre.bmp"));
        EXPECT_EQ(bouton->GetPopup(), popup) << "the file dialog leaves the popup open";
        // A file that cannot be copied is told and chooses nothing.
        m_boites.AjouteFichier(m_dossier.Win("ailleurs/absent.bmp"));
        // The count is taken just before the attempt, so the check below sees the one message this
        // file causes and no earlier one.
        const size_t boitesAvant = m_boites.GetBoites().size();
        textures->SetCurSel(textures->GetCount() - 1);
        popup->SendMessage(WM_COMMAND, MAKEWPARAM(NCColorPopup::IDC_TEXTURE, CBN_SELCHANGE), LPARAM(textures->m_hWnd));
        ASSERT_EQ(m_boites.GetBoites().size(), boitesAvant + 1);
        EXPECT_EQ(
            m_boites.GetBoites().back().texte.Find(GetMessage(3, MsgOutil::GROUPE, MsgOutil::FICHIER_PAS_PU_ETRE, 0)),
            0);
        // A failed copy falls back to "none": the texture chosen before is dropped as well, so the
        // flag returns to 0.
        EXPECT_EQ(textures->GetCurSel(), 0);
        EXPECT_EQ(generales.GetCouleur(8).GetFlagTexture(), 0);
        EXPECT_EQ(textures->FindStringExact(-1, "absent.bmp"), CB_ERR);
        // Chooses bois.bmp again, because the failed copy left no texture and OK has to store one.
        textures->SetCurSel(textures->FindStringExact(-1, "bois.bmp"));
        popup->SendMessage(WM_COMMAND, MAKEWPARAM(NCColorPopup::IDC_TEXTURE, CBN_SELCHANGE), LPARAM(textures->m_hWnd));

        // Deactivated, the popup goes; the next click opens a new one.
        popup->SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
        EXPECT_EQ(bouton->GetPopup(), nullptr);

        // A well without textures shows its list disabled.
        NCColorButton* sans = generales.GetBouton(9);
        ASSERT_TRUE(sans && sans->IsPopup() && !sans->IsTextures());
        const RECT zone = sans->GetZoneMenu();
        sans->Clic({zone.left + 2, (zone.top + zone.bottom) / 2});
        ASSERT_NE(sans->GetPopup(), nullptr);
        EXPECT_FALSE(IsActif(*sans->GetPopup(), NCColorPopup::IDC_TEXTURE));
    });
    // Put back straight after the sheet closes, before the checks, so that the global doesn't keep
    // the address of a local object.
    UtilisateurCourant = avant;
    const NCCouleurBase lue = palette.GetCouleur(8);
    // The popup changed the material and the texture only, so the colour itself must be the one
    // the palette started with.
    EXPECT_EQ(lue.GetPacked(), depart.GetPacked());
    EXPECT_FLOAT_EQ(lue.GetDiffus(), 0.4f);
    EXPECT_EQ(lue.GetFlagTexture(), 1);
    EXPECT_EQ(lue.GetFichierTexture(), CString("bois.bmp"));
}

// The key editor of a row: the key captured as if released, the edit ended.
void CaptureTouche(CPreferencesDlgConfigCtrl& page, int ligne, UINT touche, UINT modificateur)
{
    page.GetGrille().EditeCellule(ligne, 1);
    CInPlaceKeyCapt* editeur = page.GetGrille().GetToucheOuverte();
    ASSERT_NE(editeur, nullptr);
    editeur->EnvoieTouche(touche, modificateur);
}

// The drop-down of a cell: its entries, then the entry of that text chosen with Enter.
std::vector<CString> ChoixCellule(CPreferencesDlgConfigCtrl& page, int ligne, int colonne, const CString& choisi = {})
{
    std::vector<CString> entrees;
    page.GetGrille().EditeCellule(ligne, colonne);
    CInPlaceList* liste = page.GetGrille().GetListeOuverte();
    EXPECT_NE(liste, nullptr);
    if (!liste) return entrees;
    for (int i = 0; i < liste->GetCount(); ++i) {
        CString t;
        liste->GetLBText(i, t);
        entrees.push_back(t);
    }
    if (choisi.IsEmpty()) {
        liste->Termine(true);
        return entrees;
    }
    liste->SetCurSel(liste->FindStringExact(-1, choisi));
    liste->FermeListe();
    liste->Termine(false);
    return entrees;
}

// Key X belongs to binding 24 in profile 1. Giving it to binding 16 must empty binding 24
// altogether, key and both controls, since one gesture can't start two actions. The same state is
// then checked in the preferences after OK.
TEST_F(PreferencesFeuille, AKeyCapturedSetsTheBindingAndTakesTheGestureFromTheOneHoldingIt)
{
    using C = CPreferencesDlgConfigCtrl;
    m_preferences.GetEvenements()->InitProfil(1);
    Execute([](CPreferencesDlg& feuille) {
        auto& page = static_cast<C&>(Montre(feuille, feuille.GetPageConfigCtrl()));
        NCListCtrl& grille = page.GetGrille();
        ASSERT_EQ(grille.GetItemCount(), 16);
        // Row 6 shows binding 24: X with the left button.
        EXPECT_EQ(grille.GetItemText(6, 1), NCListCtrl::GetNomTouche('X'));
        EXPECT_EQ(grille.GetItemText(6, 2), C::NomControle(1));
        EXPECT_EQ(TexteControle(page, C::IDC_PROFIL), C::NomProfil(1));
        // Binding 16 (row 4) takes X too: binding 24 loses it, and its row shows it empty.
        CaptureTouche(page, 4, 'X', 0);
        EXPECT_EQ(grille.GetItemText(4, 1), CString("X"));
        EXPECT_EQ(page.GetEvenements().GetKeyValue(16), 'X');
        EXPECT_EQ(page.GetEvenements().GetKeyValue(24), 0);
        EXPECT_EQ(grille.GetItemText(6, 1), CString(""));
        EXPECT_EQ(grille.GetItemText(6, 2), C::NomControle(0));
        EXPECT_EQ(grille.GetItemText(6, 3), C::NomControle(0));
        // A single change by hand turns profile 1 into profile 0, and the profile box must follow.
        EXPECT_EQ(page.GetEvenements().profil, 0);
        EXPECT_EQ(TexteControle(page, C::IDC_PROFIL), C::NomProfil(0));
        // A control chosen keeps the key the row shows.
        ChoixCellule(page, 4, 3, C::NomControle(7));
        EXPECT_EQ(page.GetEvenements().GetSecondControl(16), 7);
        EXPECT_EQ(page.GetEvenements().GetKeyValue(16), 'X');
    });
    // From here on the checks read the preferences' own table, not the page's, so they cover what
    // OK stored.
    NCListeTabFixe<NCEvenement>& lu = *m_preferences.GetEvenements();
    EXPECT_EQ(lu.profil, 0);
    EXPECT_EQ(lu.GetKeyValue(16), 'X');
    EXPECT_EQ(lu.GetSecondControl(16), 7);
    EXPECT_EQ(lu.GetKeyValue(24), 0);
}

// Checks the number of choices offered by row: 8 controls for row 3, all 11 for row 6 and 10 for
// row 0. Row 5 then switches to its alternative action 21, whose key cell must show that action's
// own, empty, binding and not the one shown before.
TEST_F(PreferencesFeuille, TheAlternativeAndControlListsFollowTheRowsAction)
{
    using C = CPreferencesDlgConfigCtrl;
    Execute(
        [](CPreferencesDlg& feuille) {
            auto& page = static_cast<C&>(Montre(feuille, feuille.GetPageConfigCtrl()));
            // Zoom (row 3) cannot take the double clicks nor the middle double click; the
            // rotations about an axis (row 6) take every control; the others all but the wheel.
            EXPECT_EQ(ChoixCellule(page, 3, 2).size(), 8u);
            EXPECT_EQ(ChoixCellule(page, 6, 2).size(), 11u);
            EXPECT_EQ(ChoixCellule(page, 0, 3).size(), 10u);
            const std::vector<CString> alternatives = ChoixCellule(page, 5, 0, C::NomAction(21));
            ASSERT_EQ(alternatives.size(), 4u);
            EXPECT_EQ(page.GetActionLigne(5), 21);
            EXPECT_EQ(page.GetGrille().GetItemText(5, 0), C::NomAction(21));
            EXPECT_EQ(page.GetGrille().GetItemText(5, 1), CString(""));
        },
        IDCANCEL);
}

// Starts from a table changed by hand, with key Q on binding 0, so that any trace of it left after
// choosing profile 5 would show. The page must change at once and the preferences at OK.
TEST_F(PreferencesFeuille, AProfileChosenReplacesEveryBindingAndOkLoadsItAfresh)
{
    using C = CPreferencesDlgConfigCtrl;
    m_preferences.GetEvenements()->InitProfil(1);
    m_preferences.GetEvenements()->SetEvenement(0, true, 'Q', 0, 0, 0, 1);
    // Zero marks the table as belonging to no ready-made profile, which keeps it consistent with
    // the binding changed above.
    m_preferences.GetEvenements()->profil = 0;
    Execute([](CPreferencesDlg& feuille) {
        auto& page = static_cast<C&>(Montre(feuille, feuille.GetPageConfigCtrl()));
        EXPECT_EQ(page.GetGrille().GetItemText(0, 1), CString("Q"));
        CComboBox* profils = ListeControle(page, C::IDC_PROFIL);
        profils->SetCurSel(profils->FindStringExact(-1, C::NomProfil(5)));
        page.SendMessage(WM_COMMAND, MAKEWPARAM(C::IDC_PROFIL, CBN_SELCHANGE), LPARAM(profils->m_hWnd));
        EXPECT_EQ(page.GetEvenements().profil, 5);
        // Profile 5 pans with the middle button, without key.
        EXPECT_EQ(page.GetGrille().GetItemText(0, 1), CString(""));
        EXPECT_EQ(page.GetGrille().GetItemText(0, 2), C::NomControle(3));
    });
    EXPECT_EQ(m_preferences.GetEvenements()->profil, 5);
    EXPECT_EQ(m_preferences.GetEvenements()->GetFirstControl(0), 3);
    EXPECT_EQ(m_preferences.GetEvenements()->GetKeyValue(0), 0);
}

// Checks the text at both ends of the range, and the first number past it. A stored 12 selects
// entry 0 in a list, yet the file must give 12 back: the fallback is for display and doesn't alter
// the preference.
TEST(LumieresRealistes, TenPresetsListedByValueAndAnUnknownValueKeptInTheFile)
{
    EXPECT_EQ(TexteLumiereRealiste(0), CString("0 LIGHT_STUDIO_EYE"));
    EXPECT_EQ(TexteLumiereRealiste(9), CString("9 LIGHT_STUDIO_BACK"));
    EXPECT_EQ(GetNomLumiereRealiste(10), nullptr);
    EXPECT_EQ(ChoixLumiereRealiste(4), 4);
    EXPECT_EQ(ChoixLumiereRealiste(12), 0);
    DossierTemporaire dossier;
    {
        // The writing object has its own scope and is gone before the file is read, so the value
        // can come only from the file.
        NCPreferenceLibOVN p;
        p.m_nIndexLumiereRealiste = 12;
        ASSERT_EQ(p.SauveSous(dossier.Win("a.prf")), 0);
    }
    NCPreferenceLibOVN lu;
    ASSERT_EQ(lu.Charge(dossier.Win("a.prf")), 0);
    EXPECT_EQ(lu.m_nIndexLumiereRealiste, 12u);
}

} // namespace

// Every page of the sheet shows its captions whole and its controls inside it, none over
// another, in French and in English.
TEST_F(PreferencesFeuille, EveryPageShowsItsCaptionsWholeInBothLanguages)
{
    for (const char* catalogue : {"francais.txt", "english.txt"}) {
        const std::string chemin = std::string(ORVANIX_SOURCE_DIR) + "/data/messages/" + catalogue;
        // Replaces the catalogue loaded by SetUp. It has to happen before Execute, because the
        // sheet and its pages take their captions while they are being built.
        ASSERT_TRUE(CatalogueMessages.InitFichierUnique(CheminWindows(chemin.c_str()))) << catalogue;
        Execute(
            [catalogue](CPreferencesDlg& feuille) {
                for (int i = 0; i < feuille.GetPageCount(); ++i) {
                    CPropertyPage* page = feuille.GetPage(i);
                    // A page has no controls to measure until it has been activated.
                    feuille.SetActivePage(page);
                    // Each badly fitting caption is reported as a failure of its own without
                    // stopping, so one run lists them for all pages in both languages.
                    for (const std::string& faute : TextesCoupes(*page))
                        ADD_FAILURE() << catalogue << ", page " << i << ": " << faute;
                    for (const std::string& faute : ControlesMalPlaces(*page))
                        ADD_FAILURE() << catalogue << ", page " << i << ": " << faute;
                }
            },
            IDCANCEL);
    }
}
