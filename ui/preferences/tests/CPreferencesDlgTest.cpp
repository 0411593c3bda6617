// The preferences sheet on the window layer's test display: opened by the main frame's
// command on the demo user, OK storing the pages shown, applying them and writing the
// user's preference file, Cancel writing nothing; and the sheet alone on a preference object,
// for the registry's font and language and the pages' own reactions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/registry/WinRegistry.h"
#include "platform/win32/WinFile.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/WinIdentifiants.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/registry/NCRegistre.h"
#include "services/users/CUser.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/preferences/CPreferencesDlg.h"
#include "ui/preferences/CPreferencesDlgAffichage.h"
#include "ui/preferences/CPreferencesDlgGenerales.h"
#include "ui/preferences/NCPreferenceLibOVN.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/simulation/ControlesSimulation.h"

namespace {

using G = CPreferencesDlgGenerales;
using A = CPreferencesDlgAffichage;

std::string LitFichier(const CString& chemin)
{
    std::ifstream f(CheminHote(chemin).c_str(), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void Clique(CWnd& fenetre, int id)
{
    CWnd* c = fenetre.GetDlgItem(id);
    ASSERT_NE(c, nullptr) << id;
    c->SendMessage(BM_CLICK);
}

void Choisit(CWnd& page, int id, int index)
{
    CComboBox* liste = ListeControle(page, id);
    ASSERT_NE(liste, nullptr) << id;
    liste->SetCurSel(index);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(liste->m_hWnd));
}

CPropertyPage& Montre(CPreferencesDlg& feuille, CPropertyPage& page)
{
    feuille.SetActivePage(&page);
    EXPECT_NE(page.m_hWnd, nullptr);
    return page;
}

// Runs the steps on the sheet once it is shown, then presses the button.
void RepondPreferences(std::function<void(CPreferencesDlg&)> etapes, int bouton)
{
    auto* minuterie = new QTimer;
    QObject::connect(minuterie, &QTimer::timeout, [=] {
        auto* feuille = dynamic_cast<CPreferencesDlg*>(NCPont::FenetreExacte(QApplication::activeModalWidget()));
        if (!feuille || !feuille->IsWindowVisible()) return;
        minuterie->stop();
        minuterie->deleteLater();
        etapes(*feuille);
        Clique(*feuille, bouton);
    });
    minuterie->start(5);
}

class PreferencesApplication : public Simulateur {
protected:
    // The sheet through the main frame's command.
    void Ouvre(std::function<void(CPreferencesDlg&)> etapes, int bouton)
    {
        bool vue = false;
        RepondPreferences(
            [&](CPreferencesDlg& feuille) {
                vue = true;
                etapes(feuille);
            },
            bouton);
        m_cadre->SendMessage(WM_COMMAND, 32882, 0);
        EXPECT_TRUE(vue);
    }
    CString Chemin() const { return UtilisateurCourant->GetCheminPreferences(); }
};

TEST_F(PreferencesApplication, OkStoresThePagesShownWritesTheUsersFileAndAppliesIt)
{
    OuvrePlan(1000, 700);
    NCPreferenceLibOVN& preferences = m_app->GetPreferences();
    ASSERT_EQ(PreferencesCourantes, &preferences);
    ASSERT_TRUE(preferences.m_bWorkspace);
    ASSERT_TRUE(preferences.m_bVuesIso);
    preferences.SetGrandesIconesToolbars(true);
    m_cadre->AppliqueGrandesIcones();
    ASSERT_TRUE(m_cadre->IsGrandesIcones());

    Ouvre(
        [](CPreferencesDlg& feuille) {
            CString titre;
            feuille.GetWindowText(titre);
            EXPECT_EQ(titre, GetMessage(5, 1, 0, 0));
            EXPECT_FALSE(feuille.GetDlgItem(ID_APPLY_NOW)->IsWindowVisible());
            CPropertyPage& generales = Montre(feuille, feuille.GetPageGenerales());
            EXPECT_TRUE(IsCoche(generales, G::IDC_WORKSPACE));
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
    NCPreferenceLibOVN lu;
    ASSERT_EQ(lu.Charge(Chemin()), 0);
    EXPECT_FALSE(lu.m_bWorkspace);
    EXPECT_FALSE(lu.m_bVuesIso);
    EXPECT_TRUE(lu.IsParcoursTexteFennic());
    EXPECT_FALSE(lu.IsGrandesIconesToolbars());
    EXPECT_TRUE(lu.m_bOmbre);
    EXPECT_EQ(lu.m_sFiltreProgramme, CString("*.iso"));
}

TEST_F(PreferencesApplication, CancelWritesNothingAndKeepsOnlyTheDialogDisplayMode)
{
    OuvrePlan(1000, 700);
    NCPreferenceLibOVN& preferences = m_app->GetPreferences();
    // The file as OK with no change writes it.
    Ouvre([](CPreferencesDlg&) {}, IDOK);
    const std::string avant = LitFichier(Chemin());
    ASSERT_FALSE(avant.empty());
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
    void SetUp() override
    {
        InstallationApplication::SetUp();
        NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8());
    }
    void TearDown() override
    {
        NCSystemeFenetres::Instance().SetRessources(nullptr);
        InstallationApplication::TearDown();
    }
    INT_PTR Execute(const std::function<void(CPreferencesDlg&)>& etapes, int bouton = IDOK)
    {
        CPreferencesDlg feuille(&m_preferences);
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
        RegSetValueEx(cle, nom, 0, REG_SZ, reinterpret_cast<const BYTE*>(valeur), DWORD(std::strlen(valeur) + 1));
        RegCloseKey(cle);
    }
    // The value of the user's hive itself (no fall-back to the machine's).
    static CString Utilisateur(const char* nom)
    {
        HKEY cle = nullptr;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, GetCleRegistre(), 0, KEY_READ, &cle) != ERROR_SUCCESS) return "?";
        char texte[256] = {};
        DWORD taille = sizeof(texte);
        const LONG r = RegQueryValueEx(cle, nom, nullptr, nullptr, reinterpret_cast<BYTE*>(texte), &taille);
        RegCloseKey(cle);
        return r == ERROR_SUCCESS ? CString(texte) : CString("?");
    }

    NCPreferenceLibOVN m_preferences;
};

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
    EXPECT_NE(RegQueryValueEx(cle, "LANGUAGE", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    RegCloseKey(cle);
}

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
    EXPECT_EQ(boites.GetBoites()[0].texte, GetMessage(3, 11, 30, 0));
    EXPECT_TRUE(m_preferences.m_bDisplayList);
    EXPECT_TRUE(m_preferences.m_bRepereRGB);

    // A page never shown leaves its preferences alone.
    m_preferences.m_bDisplayList = false;
    Execute([](CPreferencesDlg&) {});
    EXPECT_FALSE(m_preferences.m_bDisplayList);
}

} // namespace
