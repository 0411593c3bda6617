// The installer on a temporary distribution folder, installation folder and registry: its
// dialog runs its steps as the user answers the boxes and the folder picker, and the module's
// services are checked on their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <thread>
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "apps/Roviruzavu/CFolderDialog.h"
#include "apps/Roviruzavu/CRoviruzavuDlg.h"
#include "apps/Roviruzavu/ModuleInstallation.h"
#include "apps/Roviruzavu/RoviruzavuApp.h"
#include "platform/registry/RegistreFichier.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/VerrouExclusif.h"
#include "platform/win32/WinFile.h"
#include "platform/zip/tests/EcritZip.h"

namespace fs = std::filesystem;

namespace {

const char* const Clsid = "{6A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}";

class Installation : public testing::Test {
protected:
    void SetUp() override
    {
        NCSystemeFenetres::Instance().SetRessources(&RessourcesRoviruzavu());
        char modele[] = "/tmp/orvanix_installation_XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        racine = modele;
        fs::create_directories(racine / "dist/Module");
        fs::create_directories(racine / "Programmes");
        ancienHklm = std::getenv("ORVANIX_HKLM") ? std::getenv("ORVANIX_HKLM") : "";
        ancienHkcu = std::getenv("ORVANIX_HKCU") ? std::getenv("ORVANIX_HKCU") : "";
        setenv("ORVANIX_HKLM", (racine / "HKLM.reg").c_str(), 1);
        setenv("ORVANIX_HKCU", (racine / "HKCU.reg").c_str(), 1);
        setenv("TMPDIR", (racine / "tmp").c_str(), 1);
        fs::create_directories(racine / "tmp");
        std::ofstream(racine / "dist/Module/Module.txt")
            << "NOM_MODULE=Wendrel\nDLLNAME=bin\\Wendrel.dll\nCLSID=" << Clsid << "\nINFO=Transfert Orvanix\n"
            << "PATH=CLSID\\" << Clsid << "\\InProcServer32\\\nENDDESCRIPTIF\nNOM_MODULE=autre\n";
        Archive({{"Setup/Files/bin/Wendrel.dll", "bibliotheque"}, {"Setup/Files/data/InternalInfo.inf", "etat"}});
        CAD(true);
    }
    void TearDown() override
    {
        setenv("ORVANIX_HKLM", ancienHklm.c_str(), 1);
        setenv("ORVANIX_HKCU", ancienHkcu.c_str(), 1);
        unsetenv("TMPDIR");
        fs::remove_all(racine);
    }
    void Archive(const std::vector<EntreeEssai>& entrees)
    {
        fs::remove(racine / "dist/Module/Module.zip");
        ASSERT_TRUE(EcritZip((racine / "dist/Module/Module.zip").string(), entrees));
    }
    // The CAD host's own installation value.
    void CAD(bool installe)
    {
        HKEY k = nullptr;
        if (installe) {
            ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\SolidWorks\\Setup", 0, nullptr, 0, KEY_ALL_ACCESS,
                                     nullptr, &k, nullptr),
                      ERROR_SUCCESS);
            const char v[] = "C:\\CAO";
            RegSetValueEx(k, "SolidWorks Folder", 0, REG_SZ, reinterpret_cast<const BYTE*>(v), sizeof v);
            RegCloseKey(k);
        } else
            RegDeleteKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\SolidWorks\\Setup");
    }
    CString Win(const fs::path& p) const { return CheminWindows(p.string().c_str()); }
    CString Dist() const { return Win(racine / "dist") + "\\"; }
    static CString Valeur(HKEY racine, const char* chemin)
    {
        return CModuleInstallation::ReadRootValue(racine, chemin);
    }
    static std::string Lit(const fs::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }

    // Runs the installer's dialog; each time the folder picker opens, the next folder of the
    // list is typed in it and OK pressed (an empty one cancels it); once the steps have ended
    // (or a step failed), "Quitter" is pressed.
    INT_PTR Lance(CRoviruzavuDlg& d, std::vector<CString> dossiers, const std::function<void()>& avantQuitter = {})
    {
        // The picker as the installer prepares it, each time it takes a folder.
        struct Choix : CFolderDialog {
            int ValidateSelection(const CString& chemin, CString& status) override
            {
                initiales.push_back(m_selectionInitiale);
                legendes.push_back(m_legende);
                return CFolderDialog::ValidateSelection(chemin, status);
            }
            std::vector<CString> initiales, legendes;
        } choix;
        d.SetFolderDialog(&choix);
        QTimer pilote;
        QObject::connect(&pilote, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible() || w->windowTitle() != "Localisation Installation" || dossiers.empty()) continue;
                auto* nom = w->findChild<QLineEdit*>();
                if (!nom) continue;
                const CString dossier = dossiers.front();
                dossiers.erase(dossiers.begin());
                nom->clear();
                QTest::keyClicks(nom, QtDeTexte(dossier));
                for (QPushButton* b : w->findChildren<QPushButton*>())
                    if (b->text() == (dossier.IsEmpty() ? "Annuler" : "OK")) QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
            if (d.m_hWnd && (d.GetStep() >= CRoviruzavuDlg::ETAPE_FIN || d.HasFailed())) {
                if (avantQuitter) avantQuitter();
                QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
            }
        });
        pilote.start(20);
        const INT_PTR r = d.DoModal();
        pilote.stop();
        dossiersInitiaux = choix.initiales;
        legendes = choix.legendes;
        return r;
    }

    // True when the dialog's status line shows a text holding that part (its paths in the
    // system's form), whole within the line's room.
    static bool StatutEntier(CRoviruzavuDlg& d, const char* partie)
    {
        auto* l = qobject_cast<QLabel*>(d.GetDlgItem(CRoviruzavuDlg::IDC_STATUS)->GetWidget());
        if (!l || !l->text().contains(QString::fromLatin1(partie))) return false;
        const QRect place = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 10000),
                                                          l->wordWrap() ? Qt::TextWordWrap : 0, l->text());
        return place.width() <= l->width() && place.height() <= l->height();
    }

    fs::path racine;
    std::string ancienHklm, ancienHkcu;
    std::vector<CString> dossiersInitiaux, legendes;
};

TEST_F(Installation, TheStepsExtractAndRegisterTheModuleInTheChosenFolder)
{
    NCScriptBoites boites;
    boites.AjouteReponse(IDNO);  // not in the first folder chosen: the picker opens again
    boites.AjouteReponse(IDYES); // in the second one
    CRoviruzavuDlg d(Dist());
    const CString programmes = Win(racine / "Programmes");
    EXPECT_EQ(Lance(d, {Win(racine), programmes}), IDOK);
    ASSERT_FALSE(d.HasFailed()) << d.GetStatusText();
    EXPECT_EQ(d.GetStep(), int(CRoviruzavuDlg::ETAPE_FIN));
    EXPECT_EQ(d.GetStatusText(), CString("Installation Termin\xe9"
                                         "e."));
    EXPECT_EQ(d.GetModuleName(), CString("Wendrel"));
    // Each time the picker starts again from its default folder.
    EXPECT_EQ(dossiersInitiaux, (std::vector<CString>{"C:\\Program Files", "C:\\Program Files"}));
    EXPECT_EQ(legendes, (std::vector<CString>{"Localisation Installation", "Localisation Installation"}));
    ASSERT_EQ(boites.GetBoites().size(), 2u);
    EXPECT_EQ(boites.GetBoites()[1].texte,
              "Voulez vous installater le module dans le dossier:\r\n" + programmes + "\\");
    EXPECT_EQ(Lit(racine / "Programmes/Wendrel/bin/Wendrel.dll"), "bibliotheque");
    EXPECT_EQ(Lit(racine / "Programmes/Wendrel/data/InternalInfo.inf"), "etat");
    EXPECT_FALSE(fs::exists(racine / "Wendrel"));

    const CString cle = CString("CLSID\\") + Clsid;
    EXPECT_EQ(Valeur(HKEY_CLASSES_ROOT, cle + "\\"), CString("Transfert Orvanix"));
    EXPECT_EQ(Valeur(HKEY_CLASSES_ROOT, cle + "\\InProcServer32\\"), programmes + "\\Wendrel\\bin\\Wendrel.dll");
    EXPECT_EQ(Valeur(HKEY_LOCAL_MACHINE, "SOFTWARE\\SolidWorks\\Applications\\Wendrel\\CLSID"), CString(Clsid));
    EXPECT_EQ(Valeur(HKEY_CURRENT_USER, "SOFTWARE\\SolidWorks\\Startup\\Applications\\Wendrel\\"), CString(Clsid));
    // The private copy of the archive is gone.
    EXPECT_TRUE(fs::is_empty(racine / "tmp"));
}

// The shared picker speaks the installer's French: a folder typed that does not exist is
// refused in French (the typed text, '%' included, put in as it is), and its buttons too.
TEST_F(Installation, ThePickerRefusesAMissingFolderInFrench)
{
    NCScriptBoites boites;
    boites.AjouteReponse(IDOK);  // the folder does not exist
    boites.AjouteReponse(IDYES); // the picker cancelled: quit the installation
    CRoviruzavuDlg d(Dist());
    const CString absent = Win(racine / "absent 100%d");
    EXPECT_EQ(Lance(d, {absent, ""}), IDCANCEL);
    ASSERT_EQ(boites.GetBoites().size(), 2u);
    EXPECT_EQ(boites.GetBoites()[0].texte, "Le dossier " + absent + " n'existe pas.");
    EXPECT_EQ(boites.GetBoites()[1].texte, CString("Voulez vous quitter l'installation?..."));
}

TEST_F(Installation, AnInstalledCopyIsUninstalledFromItsOwnFolderOnly)
{
    {
        NCScriptBoites boites;
        boites.AjouteReponse(IDYES);
        CRoviruzavuDlg d(Dist());
        Lance(d, {Win(racine / "Programmes")});
        ASSERT_EQ(d.GetStep(), int(CRoviruzavuDlg::ETAPE_FIN));
    }
    // A file the user left in the module's folder goes with it; a link to a folder outside is
    // removed, never followed.
    std::ofstream(racine / "Programmes/Wendrel/data/notes.txt") << "x";
    fs::create_directories(racine / "ailleurs");
    std::ofstream(racine / "ailleurs/garde.txt") << "x";
    fs::create_directory_symlink(racine / "ailleurs", racine / "Programmes/Wendrel/lien");
    std::ofstream(racine / "Programmes/voisin.txt") << "x";

    NCScriptBoites boites;
    boites.AjouteReponse(IDYES); // uninstall
    boites.AjouteReponse(IDNO);  // and stop there
    CRoviruzavuDlg d(Dist());
    EXPECT_EQ(Lance(d, {}), IDCANCEL);
    ASSERT_EQ(boites.GetBoites().size(), 2u);
    EXPECT_EQ(boites.GetBoites()[0].texte,
              CString("Le module est d\xe9j\xe0 install\xe9.\r\nVoulez vous le d\xe9sinstaller?..."));
    EXPECT_FALSE(fs::exists(racine / "Programmes/Wendrel"));
    EXPECT_TRUE(fs::exists(racine / "Programmes/voisin.txt"));
    EXPECT_TRUE(fs::exists(racine / "ailleurs/garde.txt"));
    EXPECT_TRUE(Valeur(HKEY_CLASSES_ROOT, CString("CLSID\\") + Clsid + "\\InProcServer32\\").IsEmpty());
    EXPECT_TRUE(Valeur(HKEY_LOCAL_MACHINE, "SOFTWARE\\SolidWorks\\Applications\\Wendrel\\CLSID").IsEmpty());
    EXPECT_TRUE(Valeur(HKEY_CURRENT_USER, "SOFTWARE\\SolidWorks\\Startup\\Applications\\Wendrel\\").IsEmpty());
}

TEST_F(Installation, AHostileArchiveEntryStopsTheStepsBeforeAnythingIsWritten)
{
    struct Cas {
        std::vector<EntreeEssai> entrees;
    };
    for (const Cas& c :
         {Cas{{{"Wendrel.dll", "x"}, {"../../evil.txt", "x"}}},
          Cas{{{"Mod/Wendrel.dll", "x"}, {"Mod/a/../../../evil.txt", "x"}}}, Cas{{{"/tmp/evil.txt", "x"}}},
          Cas{{{"Mod/Wendrel.dll", "x"}, {"Mod/un dossier au nom assez long/../../../../../evil.txt", "x"}}},
          // Backslashes, and a drive letter with or without its root.
          Cas{{{"Mod\\Wendrel.dll", "x"}, {"Mod\\..\\..\\..\\evil.txt", "x"}}},
          Cas{{{"Mod/Wendrel.dll", "x"}, {"C:\\evil.txt", "x"}}}, Cas{{{"Mod/Wendrel.dll", "x"}, {"C:evil.txt", "x"}}},
          // A link to a folder outside, then an entry through it.
          Cas{{{"Mod/Wendrel.dll", "x"}, {"Mod/lien", "../../..", true}, {"Mod/lien/evil.txt", "x"}}},
          // Two entries of one name, by case: the reason names both.
          Cas{{{"Mod/Wendrel.dll", "x"}, {"Mod/WENDREL.dll", "y"}}}}) {
        Archive(c.entrees);
        NCScriptBoites boites;
        boites.AjouteReponse(IDYES);
        CRoviruzavuDlg d(Dist());
        // The reason stays on the dialog's status line, whole.
        bool lisible = false;
        Lance(d, {Win(racine / "Programmes")}, [&] { lisible = StatutEntier(d, "refus"); });
        EXPECT_TRUE(lisible) << d.GetStatusText();
        EXPECT_TRUE(d.HasFailed()) << c.entrees.back().nom;
        EXPECT_EQ(d.GetStep(), 3);
        EXPECT_NE(d.GetStatusText().Find("refus"), -1) << d.GetStatusText();
        EXPECT_EQ(boites.GetBoites().size(), 2u);
        EXPECT_FALSE(fs::exists(racine / "Programmes/Wendrel"));
        EXPECT_FALSE(fs::exists(racine / "evil.txt"));
        EXPECT_TRUE(Valeur(HKEY_LOCAL_MACHINE, "SOFTWARE\\SolidWorks\\Applications\\Wendrel\\CLSID").IsEmpty());
    }
}

TEST_F(Installation, WithoutTheCadHostTheEntryListIsBuiltThenTheProgramStops)
{
    CAD(false);
    NCScriptBoites boites;
    CRoviruzavuDlg d(Dist());
    EXPECT_EQ(Lance(d, {}), IDCANCEL);
    EXPECT_EQ(d.GetStep(), 1);
    EXPECT_EQ(d.GetModule().GetEntryNames(), (std::vector<CString>{"bin\\Wendrel.dll", "data\\InternalInfo.inf"}));
    ASSERT_EQ(boites.GetBoites().size(), 1u);
    EXPECT_EQ(boites.GetBoites()[0].texte.Left(28), CString("SolidWorks n'est pas install"));
}

TEST_F(Installation, AMissingDescriptorOrArchiveIsReported)
{
    fs::remove(racine / "dist/Module/Module.zip");
    {
        NCScriptBoites boites;
        CRoviruzavuDlg d(Dist());
        Lance(d, {});
        EXPECT_TRUE(d.HasFailed());
        EXPECT_EQ(d.GetStep(), 0);
        ASSERT_EQ(boites.GetBoites().size(), 1u);
        EXPECT_NE(boites.GetBoites()[0].texte.Find("Module.zip"), -1);
    }
    fs::remove(racine / "dist/Module/Module.txt");
    NCScriptBoites boites;
    CRoviruzavuDlg d(Dist());
    Lance(d, {});
    EXPECT_TRUE(d.HasFailed());
    EXPECT_NE(d.GetStatusText().Find("Module.txt"), -1);
}

// A second installer of the module started while the first is running is refused at once,
// before it has written or registered anything; once the first has ended, it may run.
TEST_F(Installation, ASecondInstallerOfTheModuleWaitsForTheFirstToEnd)
{
    CString raison;
    {
        CModuleInstallation premier(Dist());
        ASSERT_TRUE(premier.ReadDescriptor());
        ASSERT_TRUE(premier.ReserveModule(raison)) << raison;
        NCScriptBoites boites;
        CRoviruzavuDlg d(Dist());
        Lance(d, {Win(racine / "Programmes")});
        EXPECT_TRUE(d.HasFailed());
        EXPECT_EQ(d.GetStep(), 0);
        ASSERT_EQ(boites.GetBoites().size(), 1u);
        EXPECT_NE(boites.GetBoites()[0].texte.Find("Une autre installation du module Wendrel est en cours"), -1)
            << boites.GetBoites()[0].texte;
        EXPECT_FALSE(fs::exists(racine / "Programmes/Wendrel"));
        EXPECT_TRUE(fs::is_empty(racine / "tmp")) << "the refused installer copied the archive";
    }
    NCScriptBoites boites;
    boites.AjouteReponse(IDYES);
    CRoviruzavuDlg d(Dist());
    Lance(d, {Win(racine / "Programmes")});
    EXPECT_FALSE(d.HasFailed()) << d.GetStatusText();
    EXPECT_EQ(Lit(racine / "Programmes/Wendrel/bin/Wendrel.dll"), "bibliotheque");
}

TEST_F(Installation, DescriptorValuesRegistryPathsAndPurgedNames)
{
    CModuleInstallation m(Dist());
    ASSERT_TRUE(m.ReadDescriptor());
    EXPECT_EQ(m.GetDescriptorLines().size(), 6u) << "up to ENDDESCRIPTIF, which is kept";
    EXPECT_EQ(m.GetDescriptorValue("NOM_MODULE"), CString("Wendrel")) << "the first line wins";
    EXPECT_EQ(m.GetDescriptorValue("OM_MODULE"), CString("Wendrel")) << "the key may stand anywhere";
    EXPECT_TRUE(m.GetDescriptorValue("nom_module").IsEmpty());

    struct Cas {
        std::vector<EntreeEssai> entrees;
        std::vector<CString> noms;
    };
    for (const Cas& c : {Cas{{{"Mod/a.dll", ""}, {"Mod/sub/b.txt", ""}}, {"a.dll", "sub\\b.txt"}},
                         Cas{{{"Mod/a.dll", ""}, {"Other/b.txt", ""}}, {"Mod\\a.dll", "Other\\b.txt"}},
                         Cas{{{"a/b/c.txt", ""}}, {"c.txt"}}}) {
        Archive(c.entrees);
        CString erreur;
        ASSERT_TRUE(m.PrepareArchive(erreur)) << erreur;
        m.PurgePath();
        EXPECT_EQ(m.GetEntryNames(), c.noms);
        m.CloseArchive();
    }

    CString erreur;
    EXPECT_FALSE(m.RegisterModule(Win(racine / "Programmes") + "\\", erreur)) << "no server installed";
    EXPECT_NE(erreur.Find("bin\\Wendrel.dll est absent"), -1) << erreur;
    EXPECT_TRUE(m.GetInstalledServer().IsEmpty());
    // A folder by the server's name (an archive's folder entry) is no server either.
    fs::create_directories(racine / "Programmes/Wendrel/bin/Wendrel.dll");
    EXPECT_FALSE(m.RegisterModule(Win(racine / "Programmes") + "\\", erreur)) << "a folder as the server";
    EXPECT_NE(erreur.Find("bin\\Wendrel.dll est absent"), -1) << erreur;
    fs::remove(racine / "Programmes/Wendrel/bin/Wendrel.dll");
    std::ofstream(racine / "Programmes/Wendrel/bin/Wendrel.dll") << "x";
    ASSERT_TRUE(m.RegisterModule(Win(racine / "Programmes") + "\\", erreur)) << erreur;
    const CString cle = CString("CLSID\\") + Clsid;
    // Without its final backslash the path names a value of the key before it.
    EXPECT_TRUE(Valeur(HKEY_CLASSES_ROOT, cle + "\\InProcServer32").IsEmpty());
    EXPECT_FALSE(Valeur(HKEY_CLASSES_ROOT, cle + "\\InProcServer32\\").IsEmpty());
    EXPECT_FALSE(m.GetInstalledServer().IsEmpty());
    // A server path outside a folder of the module's name is refused; nothing is deleted.
    fs::create_directories(racine / "Programmes/Autre/bin");
    std::ofstream(racine / "Programmes/Autre/bin/Wendrel.dll") << "x";
    EXPECT_FALSE(m.UninstallModule(Win(racine / "Programmes/Autre/bin/Wendrel.dll"), erreur));
    EXPECT_TRUE(fs::exists(racine / "Programmes/Autre/bin/Wendrel.dll"));
    EXPECT_FALSE(m.GetInstalledServer().IsEmpty()) << "still registered";

    // A module installed in a folder whose path passes a Windows path's 260 characters is
    // still found as installed.
    const fs::path loin = racine / std::string(120, 'a') / std::string(120, 'b');
    fs::create_directories(loin / "Wendrel/bin");
    std::ofstream(loin / "Wendrel/bin/Wendrel.dll") << "x";
    ASSERT_TRUE(m.RegisterModule(Win(loin) + "\\", erreur)) << erreur;
    EXPECT_GT(m.GetInstalledServer().GetLength(), 260);
    EXPECT_EQ(m.GetInstalledServer(), Win(loin) + "\\Wendrel\\bin\\Wendrel.dll");
}

TEST_F(Installation, AnArchiveDeclaringMoreThanItMayOrThanTheRoomLeftWritesNothing)
{
    CModuleInstallation m(Dist());
    ASSERT_TRUE(m.ReadDescriptor());
    const CString programmes = Win(racine / "Programmes") + "\\";
    struct Cas {
        const char* nom;
        std::string contenu;
        uint64_t place;
        CString raison;        // empty: extracted
        uint32_t declaree = 0; // the size the entry declares instead of its own, when not 0
    };
    const Cas cas[] = {
        {"a zip bomb", std::string(size_t(20) << 20, '\0'), 0, "plus de 100 fois sa taille"},
        {"an entry yielding more than it declares", std::string(size_t(20) << 20, '\0'), 0,
         "Impossible d'extraire Wendrel.dll", 100},
        {"more than the room left", std::string(5000, 'x'), 4999, "plus que la place libre dans " + programmes},
        {"as much as the room left", std::string(5000, 'x'), 5000, ""},
    };
    for (const Cas& c : cas) {
        Archive({{"Setup/bin/Wendrel.dll", c.contenu}});
        if (c.declaree) {
            // The uncompressed size of the entry's local header and of its directory record.
            std::string octets = Lit(racine / "dist/Module/Module.zip");
            for (const auto& [signature, decalage] : {std::pair{std::string("PK\3\4"), 22}, {"PK\1\2", 24}}) {
                const size_t p = octets.find(signature);
                ASSERT_NE(p, std::string::npos);
                for (int i = 0; i < 4; ++i) octets[p + decalage + i] = char((c.declaree >> (8 * i)) & 0xFF);
            }
            std::ofstream(racine / "dist/Module/Module.zip", std::ios::binary) << octets;
        }
        CString erreur;
        ASSERT_TRUE(m.PrepareArchive(erreur)) << erreur;
        m.PurgePath();
        const bool ok = m.ExtractModule(programmes, erreur, {}, c.place);
        m.CloseArchive();
        if (c.raison.IsEmpty()) {
            EXPECT_TRUE(ok) << c.nom << ": " << erreur;
            EXPECT_EQ(fs::file_size(racine / "Programmes/Wendrel/Wendrel.dll"), c.contenu.size()) << c.nom;
            continue;
        }
        EXPECT_FALSE(ok) << c.nom;
        EXPECT_NE(erreur.Find(c.raison), -1) << c.nom << ": " << erreur;
        EXPECT_FALSE(fs::exists(racine / "Programmes/Wendrel")) << c.nom;
    }
}

// Two entries landing on one file (the same name, by case, by spelling or by accented
// capitals) or a file where another entry needs a folder: the archive is refused before
// anything is written, and the module installed before stays as it was.
TEST_F(Installation, EntriesLandingOnOneNameRefuseTheArchiveAndKeepTheInstalledModule)
{
    CModuleInstallation m(Dist());
    ASSERT_TRUE(m.ReadDescriptor());
    const CString programmes = Win(racine / "Programmes") + "\\";
    const auto Utf8 = [](const char* nom, const char* contenu) {
        EntreeEssai e(nom, contenu);
        e.utf8 = true;
        return e;
    };
    struct Cas {
        const char* nom;
        std::vector<EntreeEssai> entrees;
        bool accepte;
    };
    const Cas cas[] = {
        {"the same name twice", {{"Setup/bin/Wendrel.dll", "neuf"}, {"Setup/bin/Wendrel.dll", "autre"}}, false},
        {"names differing by case", {{"Setup/bin/Wendrel.dll", "neuf"}, {"Setup/BIN/wendrel.DLL", "autre"}}, false},
        {"names differing by spelling", {{"Setup/bin/Wendrel.dll", "neuf"}, {"Setup/bin//./Wendrel.dll", "x"}}, false},
        {"accented capitals",
         {{"Setup/bin/Wendrel.dll", "neuf"},
          Utf8("Setup/donn\xC3\xA9"
               "es/a.txt",
               "1"),
          Utf8("Setup/DONN\xC3\x89"
               "ES/a.txt",
               "2")},
         false},
        {"a file then a folder of its name",
         {{"Setup/bin/Wendrel.dll", "neuf"}, {"Setup/bin/Wendrel.dll/", ""}},
         false},
        {"a file where a folder is needed", {{"Setup/bin", "x"}, {"Setup/bin/Wendrel.dll", "neuf"}}, false},
        {"a folder needed where a file comes", {{"Setup/bin/Wendrel.dll", "neuf"}, {"Setup/Bin", "x"}}, false},
        {"a folder listed twice", {{"Setup/bin/", ""}, {"Setup/BIN/", ""}, {"Setup/bin/Wendrel.dll", "neuf"}}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        fs::remove_all(racine / "Programmes/Wendrel");
        fs::create_directories(racine / "Programmes/Wendrel/bin");
        std::ofstream(racine / "Programmes/Wendrel/bin/Wendrel.dll") << "ancien";
        Archive(c.entrees);
        CString erreur;
        ASSERT_TRUE(m.PrepareArchive(erreur)) << erreur;
        m.PurgePath();
        const bool ok = m.ExtractModule(programmes, erreur, {}, uint64_t(1) << 20);
        m.CloseArchive();
        if (c.accepte) {
            EXPECT_TRUE(ok) << erreur;
            EXPECT_EQ(Lit(racine / "Programmes/Wendrel/bin/Wendrel.dll"), "neuf");
            continue;
        }
        EXPECT_FALSE(ok);
        EXPECT_NE(erreur.Find("refus"), -1) << erreur;
        EXPECT_EQ(Lit(racine / "Programmes/Wendrel/bin/Wendrel.dll"), "ancien");
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(racine / "Programmes/Wendrel"), {}), 2);
    }
}

// An archive made with its folders' own entries (as zip tools make them) installs as one made
// without: the entry of the purged top folder is the module folder itself.
TEST_F(Installation, AnArchiveWithFolderEntriesInstallsLikeOneWithout)
{
    CModuleInstallation m(Dist());
    ASSERT_TRUE(m.ReadDescriptor());
    const CString programmes = Win(racine / "Programmes") + "\\";
    Archive({{"Setup/", ""}, {"Setup/bin/", ""}, {"Setup/bin/Wendrel.dll", "bibliotheque"}, {"Setup/data/", ""}});
    CString erreur;
    ASSERT_TRUE(m.PrepareArchive(erreur)) << erreur;
    m.PurgePath();
    EXPECT_TRUE(m.ExtractModule(programmes, erreur, {}, uint64_t(1) << 20)) << erreur;
    m.CloseArchive();
    EXPECT_EQ(Lit(racine / "Programmes/Wendrel/bin/Wendrel.dll"), "bibliotheque");
    EXPECT_TRUE(fs::is_directory(racine / "Programmes/Wendrel/data"));
}

// An entry that cannot be extracted (its data damaged in the archive) stops the extraction:
// what it wrote goes, the module folder too when it made it, and what was in the folder
// before stays.
TEST_F(Installation, AnExtractionFailingMidwayRemovesWhatItWroteOnly)
{
    CModuleInstallation m(Dist());
    ASSERT_TRUE(m.ReadDescriptor());
    const CString programmes = Win(racine / "Programmes") + "\\";
    Archive({{"Setup/bin/Wendrel.dll", "x"}, {"Setup/data/a.txt", "a"}, {"Setup/data/b.txt", std::string(200, 'b')}});
    {
        // The last entry's compressed bytes inverted: its inflation or its CRC fails.
        std::string zip = Lit(racine / "dist/Module/Module.zip");
        const size_t nom = zip.find("Setup/data/b.txt");
        ASSERT_NE(nom, std::string::npos);
        const auto Lit16 = [&](size_t p) { return size_t(uint8_t(zip[p])) | size_t(uint8_t(zip[p + 1])) << 8; };
        const size_t entete = nom - 30, donnees = nom + Lit16(entete + 26) + Lit16(entete + 28);
        const size_t taille = Lit16(entete + 18) | Lit16(entete + 20) << 16;
        ASSERT_GT(taille, 0u);
        for (size_t i = donnees; i < donnees + taille; ++i) zip[i] = char(~zip[i]);
        std::ofstream(racine / "dist/Module/Module.zip", std::ios::binary) << zip;
    }
    for (const bool avant : {false, true}) {
        fs::remove_all(racine / "Programmes/Wendrel");
        if (avant) {
            fs::create_directories(racine / "Programmes/Wendrel/data");
            std::ofstream(racine / "Programmes/Wendrel/notes.txt") << "n";
            std::ofstream(racine / "Programmes/Wendrel/data/garde.txt") << "g";
        }
        CString erreur;
        ASSERT_TRUE(m.PrepareArchive(erreur)) << erreur;
        m.PurgePath();
        EXPECT_FALSE(m.ExtractModule(programmes, erreur));
        m.CloseArchive();
        EXPECT_EQ(erreur, "Impossible d'extraire data\\b.txt dans " + programmes +
                              "Wendrel: les fichiers d\xe9j\xe0 extraits sont retir\xe9s.");
        if (!avant) {
            EXPECT_FALSE(fs::exists(racine / "Programmes/Wendrel"));
            continue;
        }
        std::vector<std::string> restants;
        for (const auto& e : fs::recursive_directory_iterator(racine / "Programmes/Wendrel"))
            restants.push_back(fs::relative(e.path(), racine / "Programmes/Wendrel").string());
        std::sort(restants.begin(), restants.end());
        EXPECT_EQ(restants, (std::vector<std::string>{"data", "data/garde.txt", "notes.txt"}));
    }
    // Files of the same names as the entries extracted before the failure get their own bytes
    // back, and nothing kept aside is left; the damaged entry's own file is untouched.
    const auto AnciensFichiers = [&] {
        fs::remove_all(racine / "Programmes/Wendrel");
        fs::create_directories(racine / "Programmes/Wendrel/bin");
        fs::create_directories(racine / "Programmes/Wendrel/data");
        std::ofstream(racine / "Programmes/Wendrel/bin/Wendrel.dll") << "ancienne bibliotheque";
        std::ofstream(racine / "Programmes/Wendrel/data/a.txt") << "ancien a";
        std::ofstream(racine / "Programmes/Wendrel/data/b.txt") << "ancien b";
    };
    AnciensFichiers();
    {
        CString erreur;
        ASSERT_TRUE(m.PrepareArchive(erreur)) << erreur;
        m.PurgePath();
        EXPECT_FALSE(m.ExtractModule(programmes, erreur));
        m.CloseArchive();
        EXPECT_NE(erreur.Find("sont retir\xe9s."), -1) << erreur;
        EXPECT_EQ(Lit(racine / "Programmes/Wendrel/bin/Wendrel.dll"), "ancienne bibliotheque");
        EXPECT_EQ(Lit(racine / "Programmes/Wendrel/data/a.txt"), "ancien a");
        EXPECT_EQ(Lit(racine / "Programmes/Wendrel/data/b.txt"), "ancien b");
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(racine / "Programmes/Wendrel"), {}), 5);
    }
    // The dialog says it on its status line, whole (its paths shown in the system's form),
    // and registers nothing.
    fs::remove_all(racine / "Programmes/Wendrel");
    NCScriptBoites boites;
    boites.AjouteReponse(IDYES);
    CRoviruzavuDlg d(Dist());
    bool lisible = false;
    Lance(d, {Win(racine / "Programmes")}, [&] { lisible = StatutEntier(d, "extraits sont retir"); });
    EXPECT_TRUE(d.HasFailed());
    EXPECT_NE(d.GetStatusText().Find("extraits sont retir"), -1) << d.GetStatusText();
    EXPECT_TRUE(lisible) << d.GetStatusText();
    EXPECT_FALSE(fs::exists(racine / "Programmes/Wendrel"));
    EXPECT_TRUE(Valeur(HKEY_LOCAL_MACHINE, "SOFTWARE\\SolidWorks\\Applications\\Wendrel\\CLSID").IsEmpty());
    // A sound archive replaces them, and what was kept aside goes with the installation's end.
    AnciensFichiers();
    Archive({{"Setup/bin/Wendrel.dll", "x"}, {"Setup/data/a.txt", "a"}});
    {
        CString erreur;
        ASSERT_TRUE(m.PrepareArchive(erreur)) << erreur;
        m.PurgePath();
        ASSERT_TRUE(m.ExtractModule(programmes, erreur)) << erreur;
        m.CloseArchive();
        EXPECT_EQ(Lit(racine / "Programmes/Wendrel/bin/Wendrel.dll"), "x");
        EXPECT_EQ(Lit(racine / "Programmes/Wendrel/data/a.txt"), "a");
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(racine / "Programmes/Wendrel"), {}), 5);
    }
}

// An archive without the module's server library registers nothing: the files it extracted
// go, and the reason says so, whole on the status line.
TEST_F(Installation, AModuleLeftUnregisteredTakesItsFilesAway)
{
    Archive({{"Setup/Files/data/InternalInfo.inf", "etat"}, {"Setup/Files/lisez moi.txt", "x"}});
    NCScriptBoites boites;
    boites.AjouteReponse(IDYES);
    CRoviruzavuDlg d(Dist());
    bool lisible = false;
    Lance(d, {Win(racine / "Programmes")}, [&] { lisible = StatutEntier(d, "retir"); });
    EXPECT_TRUE(d.HasFailed());
    EXPECT_NE(d.GetStatusText().Find("est absent"), -1) << d.GetStatusText();
    EXPECT_NE(d.GetStatusText().Find("Les fichiers extraits sont retir\xe9s."), -1) << d.GetStatusText();
    EXPECT_TRUE(lisible) << d.GetStatusText();
    EXPECT_FALSE(fs::exists(racine / "Programmes/Wendrel"));
    EXPECT_TRUE(fs::exists(racine / "Programmes"));
    EXPECT_TRUE(Valeur(HKEY_LOCAL_MACHINE, "SOFTWARE\\SolidWorks\\Applications\\Wendrel\\CLSID").IsEmpty());
}

// Accented names, marked as UTF-8 as most archivers store them, land under their letters; a
// link planted at such a name in an earlier copy of the module is seen as the folder it is.
TEST_F(Installation, AccentedEntryNamesLandUnderTheirLettersAndNeverThroughALink)
{
    CModuleInstallation m(Dist());
    ASSERT_TRUE(m.ReadDescriptor());
    const CString programmes = Win(racine / "Programmes") + "\\";
    EntreeEssai accentuee("Setup/Donn\xC3\xA9"
                          "es/\xC3\xA9t\xC3\xA9.txt",
                          "ete");
    accentuee.utf8 = true;
    fs::remove(racine / "dist/Module/Module.zip");
    ASSERT_TRUE(EcritZip((racine / "dist/Module/Module.zip").string(),
                         std::vector<EntreeEssai>{{"Setup/Wendrel.dll", "x"}, accentuee}));
    for (const bool lien : {true, false}) {
        fs::remove_all(racine / "Programmes/Wendrel");
        fs::create_directories(racine / "ailleurs");
        if (lien) {
            fs::create_directories(racine / "Programmes/Wendrel");
            fs::create_directory_symlink(racine / "ailleurs", racine / "Programmes/Wendrel/Donn\xC3\xA9"
                                                                       "es");
        }
        CString erreur;
        ASSERT_TRUE(m.PrepareArchive(erreur)) << erreur;
        m.PurgePath();
        EXPECT_EQ(m.GetEntryNames()[1], CString("Donn\xE9"
                                                "es\\\xE9t\xE9.txt"));
        const bool ok = m.ExtractModule(programmes, erreur);
        m.CloseArchive();
        EXPECT_TRUE(fs::is_empty(racine / "ailleurs")) << lien;
        if (lien) {
            EXPECT_FALSE(ok);
            EXPECT_NE(erreur.Find("refus"), -1) << erreur;
        } else {
            ASSERT_TRUE(ok) << erreur;
            EXPECT_EQ(Lit(racine / "Programmes/Wendrel/Donn\xC3\xA9"
                                   "es/\xC3\xA9t\xC3\xA9.txt"),
                      "ete");
        }
    }
}

// A file of the module's folder named by bytes that are not UTF-8 (Latin-1 letters, which no
// Windows-form path names) goes with the folder.
TEST_F(Installation, AnUninstallRemovesNamesThatAreNotUtf8)
{
    CModuleInstallation m(Dist());
    ASSERT_TRUE(m.ReadDescriptor());
    fs::create_directories(racine / "Programmes/Wendrel/bin/\xE9t\xE9");
    std::ofstream(racine / "Programmes/Wendrel/bin/Wendrel.dll") << "x";
    std::ofstream(racine / "Programmes/Wendrel/\xE9t\xE9.txt") << "x";
    std::ofstream(racine / "Programmes/Wendrel/bin/\xE9t\xE9/\xE9t\xE9.txt") << "x";
    CString erreur;
    EXPECT_TRUE(m.UninstallModule(Win(racine / "Programmes/Wendrel/bin/Wendrel.dll"), erreur)) << erreur;
    EXPECT_FALSE(fs::exists(racine / "Programmes/Wendrel"));
    EXPECT_TRUE(fs::is_empty(racine / "Programmes")) << "nothing left beside it either";
}

// Runs the uninstall, in a child process with that effective user when one is given (its real
// user staying the superuser's); its result, with the error in erreur.
bool DesinstalleEnTantQue(CModuleInstallation& m, const CString& serveur, CString& erreur, uid_t effectif)
{
    if (effectif == ::geteuid()) return m.UninstallModule(serveur, erreur);
    int tube[2];
    if (pipe(tube) != 0) return false;
    const pid_t enfant = fork();
    if (enfant == 0) {
        close(tube[0]);
        if (::setresuid(0, effectif, 0) != 0) _exit(3);
        const bool fait = m.UninstallModule(serveur, erreur);
        if (write(tube[1], erreur.c_str(), size_t(erreur.GetLength())) < 0) _exit(4);
        _exit(fait ? 0 : 1);
    }
    close(tube[1]);
    std::string lu;
    char tampon[512];
    for (ssize_t n; (n = read(tube[0], tampon, sizeof tampon)) > 0;) lu.append(tampon, size_t(n));
    close(tube[0]);
    int statut = 0;
    waitpid(enfant, &statut, 0);
    erreur = lu.c_str();
    return WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}

TEST_F(Installation, AnUninstallThatCannotEmptyAFolderChangesNothing)
{
    // A folder the uninstall could not empty refuses it before anything changes: every file
    // stays and the module stays registered; the reason is in Windows-1252. The cases are the
    // ways a file's removal would fail once the module was unregistered and its folder moved: a
    // folder without the right to write for the process's effective user (which the
    // superuser's real identity does not lend it), and a file the system keeps from deletion
    // whoever asks.
    const uid_t personne = 65534;
    struct Cas {
        const char* nom;
        bool superutilisateur; // the case needs the superuser
        const char* raison;
    } cas[] = {
        {"read-only folder", false, "Permission denied"},
        {"immutable file", true, "Operation not permitted"},
    };
    const bool racineSysteme = ::geteuid() == 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.superutilisateur && !racineSysteme) continue;
        fs::remove_all(racine / "Programmes/Wendrel");
        CModuleInstallation m(Dist());
        ASSERT_TRUE(m.ReadDescriptor());
        fs::create_directories(racine / "Programmes/Wendrel/bin");
        fs::create_directories(racine / "Programmes/Wendrel/garde");
        std::ofstream(racine / "Programmes/Wendrel/bin/Wendrel.dll") << "x";
        std::ofstream(racine / "Programmes/Wendrel/garde/a.txt") << "x";
        CString erreur;
        ASSERT_TRUE(m.RegisterModule(Win(racine / "Programmes") + "\\", erreur)) << erreur;
        uid_t effectif = ::geteuid();
        int immuable = -1;
        if (c.superutilisateur) {
            immuable = ::open((racine / "Programmes/Wendrel/garde/a.txt").c_str(), O_RDONLY | O_CLOEXEC);
            int drapeaux = 0;
            if (::ioctl(immuable, FS_IOC_GETFLAGS, &drapeaux) != 0 ||
                (drapeaux |= FS_IMMUTABLE_FL, ::ioctl(immuable, FS_IOC_SETFLAGS, &drapeaux)) != 0) {
                ::close(immuable);
                GTEST_SKIP() << "the temporary folder's file system keeps no immutable flag";
            }
        } else if (racineSysteme) {
            // The module's folders belong to another user, who runs the uninstall as its
            // effective user.
            effectif = personne;
            fs::permissions(racine, fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
            for (const char* p : {"Programmes", "Programmes/Wendrel", "Programmes/Wendrel/bin",
                                  "Programmes/Wendrel/garde", "Programmes/Wendrel/garde/a.txt"})
                ASSERT_EQ(::chown((racine / p).c_str(), personne, personne), 0);
        }
        if (!c.superutilisateur)
            fs::permissions(racine / "Programmes/Wendrel/garde", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(DesinstalleEnTantQue(m, Win(racine / "Programmes/Wendrel/bin/Wendrel.dll"), erreur, effectif));
        std::error_code ec; // the folder is missing when the uninstall moved it
        fs::permissions(racine / "Programmes/Wendrel/garde", fs::perms::owner_all, ec);
        if (immuable >= 0) {
            int drapeaux = 0;
            ::ioctl(immuable, FS_IOC_GETFLAGS, &drapeaux);
            drapeaux &= ~FS_IMMUTABLE_FL;
            ::ioctl(immuable, FS_IOC_SETFLAGS, &drapeaux);
            ::close(immuable);
        }
        EXPECT_EQ(erreur, "Le dossier " + Win(racine / "Programmes") +
                              "\\Wendrel\\garde ne peut pas \xEAtre vid\xE9 (" + c.raison +
                              "): le module n'est pas d\xE9sinstall\xE9 et rien n'est supprim\xE9.");
        EXPECT_EQ(Lit(racine / "Programmes/Wendrel/bin/Wendrel.dll"), "x");
        EXPECT_EQ(Lit(racine / "Programmes/Wendrel/garde/a.txt"), "x");
        EXPECT_EQ(std::distance(fs::directory_iterator(racine / "Programmes"), {}), 1);
        // Every entry tried is back under its name.
        EXPECT_EQ(std::distance(fs::directory_iterator(racine / "Programmes/Wendrel"), {}), 2);
        EXPECT_EQ(std::distance(fs::directory_iterator(racine / "Programmes/Wendrel/garde"), {}), 1);
        EXPECT_FALSE(m.GetInstalledServer().IsEmpty());
    }
}

} // namespace

namespace {

// Starts the installer's work in a child process with its signal handlers installed; the work
// calls pret with a text once it is ready to be ended, then waits there. The child and that
// text (empty when the work failed first).
std::pair<pid_t, std::string>
LanceInstallateur(const std::function<void(const std::function<void(const std::string&)>&)>& travail)
{
    int tube[2];
    if (pipe(tube) != 0) return {-1, std::string()};
    const pid_t enfant = fork();
    if (enfant == 0) {
        close(tube[0]);
        CModuleInstallation::InstallSignalCleanup();
        travail([&](const std::string& texte) {
            if (write(tube[1], texte.c_str(), texte.size()) != ssize_t(texte.size())) _exit(4);
            close(tube[1]);
            for (;;) pause();
        });
        _exit(3);
    }
    close(tube[1]);
    char lu[4096] = {};
    const ssize_t n = enfant > 0 ? read(tube[0], lu, sizeof lu - 1) : 0;
    close(tube[0]);
    return {enfant, std::string(lu, size_t(std::max<ssize_t>(n, 0)))};
}

// Ends the child by the signal: true when the signal ended it, as it would have.
bool TermineParSignal(pid_t enfant, int signal)
{
    kill(enfant, signal);
    int statut = 0;
    return waitpid(enfant, &statut, 0) == enfant && WIFSIGNALED(statut) && WTERMSIG(statut) == signal;
}

} // namespace

TEST_F(Installation, AnInstallerEndedByASignalRemovesItsArchiveCopy)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signal);
        // The installer's process: its copy made, it waits to be ended.
        const auto [enfant, copie] = LanceInstallateur([&](const auto& pret) {
            CModuleInstallation m(Dist());
            CString erreur;
            if (m.PrepareArchive(erreur)) pret(CheminHote(m.GetArchiveCopy()).c_str());
        });
        ASSERT_GT(enfant, 0);
        ASSERT_TRUE(!copie.empty() && fs::exists(copie)) << copie;
        EXPECT_TRUE(TermineParSignal(enfant, signal)) << "ended as the signal ends it";
        EXPECT_FALSE(fs::exists(copie)) << copie;
        EXPECT_TRUE(fs::is_empty(racine / "tmp"));
    }
}

TEST_F(Installation, AnInstallerEndedByASignalMidwayTakesBackWhatItExtracted)
{
    // The signal comes while the second entry is about to be extracted, or once the module is
    // registered; what was in the folder before stays as it was, and a registered module stays
    // whole.
    Archive({{"Setup/bin/Wendrel.dll", "x"}, {"Setup/data/a.txt", "a"}, {"Setup/data/b.txt", "b"}});
    const CString programmes = Win(racine / "Programmes") + "\\";
    const fs::path module = racine / "Programmes/Wendrel";
    struct Cas {
        bool avant, enregistre;
    };
    for (const Cas c : {Cas{false, false}, Cas{true, false}, Cas{false, true}}) {
        SCOPED_TRACE(testing::Message() << c.avant << c.enregistre);
        fs::remove_all(module);
        if (c.avant) {
            // Two of the files the entries replace: the first already replaced, the second
            // about to be, when the signal comes.
            fs::create_directories(module / "data");
            fs::create_directories(module / "bin");
            std::ofstream(module / "notes.txt") << "n";
            std::ofstream(module / "bin/Wendrel.dll") << "ancien";
            std::ofstream(module / "data/a.txt") << "ancien a";
        }
        const auto [enfant, pret] = LanceInstallateur([&](const auto& signale) {
            CModuleInstallation m(Dist());
            CString erreur;
            if (!m.ReadDescriptor() || !m.PrepareArchive(erreur)) return;
            m.PurgePath();
            const bool extrait = m.ExtractModule(programmes, erreur, [&](const CString& entree) {
                if (!c.enregistre && entree == "data\\a.txt") signale("x");
            });
            if (extrait && m.RegisterModule(programmes, erreur)) signale("x");
        });
        ASSERT_GT(enfant, 0);
        ASSERT_EQ(pret, "x");
        ASSERT_TRUE(fs::exists(module / "bin/Wendrel.dll"));
        EXPECT_TRUE(TermineParSignal(enfant, SIGTERM));
        EXPECT_TRUE(fs::is_empty(racine / "tmp"));
        if (c.enregistre) {
            EXPECT_EQ(Lit(module / "data/b.txt"), "b");
            EXPECT_EQ(Lit(module / "bin/Wendrel.dll"), "x");
            CModuleInstallation(Dist()).UnregisterModule();
        } else if (c.avant) {
            std::vector<std::string> restants;
            for (const auto& e : fs::recursive_directory_iterator(module))
                restants.push_back(fs::relative(e.path(), module).string());
            std::sort(restants.begin(), restants.end());
            EXPECT_EQ(restants,
                      (std::vector<std::string>{"bin", "bin/Wendrel.dll", "data", "data/a.txt", "notes.txt"}));
            EXPECT_EQ(Lit(module / "bin/Wendrel.dll"), "ancien");
            EXPECT_EQ(Lit(module / "data/a.txt"), "ancien a");
        } else {
            EXPECT_FALSE(fs::exists(module));
        }
    }
}

namespace {

// The four values of the registration, as the host reads them.
std::vector<CString> ValeursEnregistrees()
{
    const CString cle = CString("CLSID\\") + Clsid;
    return {
        CModuleInstallation::ReadRootValue(HKEY_CLASSES_ROOT, cle + "\\"),
        CModuleInstallation::ReadRootValue(HKEY_CLASSES_ROOT, cle + "\\InProcServer32\\"),
        CModuleInstallation::ReadRootValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\SolidWorks\\Applications\\Wendrel\\CLSID"),
        CModuleInstallation::ReadRootValue(HKEY_CURRENT_USER,
                                           "SOFTWARE\\SolidWorks\\Startup\\Applications\\Wendrel\\")};
}

} // namespace

TEST_F(Installation, ASignalDuringTheRegistrationWaitsForItsFourValues)
{
    // The user's store is held by another program while the first three values are written:
    // the signal comes then, and ends the installer only once the module is registered whole.
    const CString programmes = Win(racine / "Programmes") + "\\";
    const fs::path module = racine / "Programmes/Wendrel";
    int dit[2], aller[2];
    ASSERT_EQ(pipe(dit), 0);
    ASSERT_EQ(pipe(aller), 0);
    const pid_t enfant = fork();
    if (enfant == 0) {
        close(dit[0]);
        close(aller[1]);
        CModuleInstallation::InstallSignalCleanup();
        // A second thread, as a window program has, may be the one the signal comes to.
        std::thread([] {
            for (;;) pause();
        }).detach();
        CModuleInstallation m(Dist());
        CString erreur;
        if (!m.ReadDescriptor() || !m.PrepareArchive(erreur)) _exit(3);
        m.PurgePath();
        if (!m.ExtractModule(programmes, erreur)) _exit(3);
        // Extracted, it waits for the store to be held before it registers.
        char c = 0;
        if (write(dit[1], "x", 1) != 1 || read(aller[0], &c, 1) != 1) _exit(4);
        _exit(m.RegisterModule(programmes, erreur) ? 0 : 5);
    }
    ASSERT_GT(enfant, 0);
    close(dit[1]);
    close(aller[0]);
    const auto Fin = [&] {
        int statut = 0;
        return waitpid(enfant, &statut, 0) == enfant ? statut : -1;
    };
    char c = 0;
    VerrouExclusif magasin;
    if (read(dit[0], &c, 1) != 1 || !magasin.Prend((racine / "HKCU.reg.lock").c_str(), false) ||
        write(aller[1], "x", 1) != 1) {
        kill(enfant, SIGKILL);
        Fin();
        FAIL() << "the installer did not extract the module";
    }
    close(dit[0]);
    close(aller[1]);
    const auto debut = std::chrono::steady_clock::now();
    while (ValeursEnregistrees()[2].IsEmpty() && std::chrono::steady_clock::now() - debut < std::chrono::seconds(30))
        usleep(10000);
    EXPECT_FALSE(ValeursEnregistrees()[2].IsEmpty()) << "the machine's values are written";
    EXPECT_TRUE(ValeursEnregistrees()[3].IsEmpty()) << "the user's store is held";
    usleep(100000);
    kill(enfant, SIGTERM);
    usleep(100000);
    magasin.Libere();
    const int statut = Fin();
    EXPECT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGTERM) << statut;
    for (const CString& v : ValeursEnregistrees()) EXPECT_FALSE(v.IsEmpty());
    EXPECT_EQ(Lit(module / "bin/Wendrel.dll"), "bibliotheque") << "a registered module stays whole";
    EXPECT_TRUE(fs::is_empty(racine / "tmp"));
    CModuleInstallation(Dist()).UnregisterModule();
}

TEST_F(Installation, ARegistrationThatCannotWriteAValueTakesBackTheOthers)
{
    // The user's store cannot be written (its folder's place holds a file): the machine's
    // values written before it go too.
    fs::create_directories(racine / "Programmes/Wendrel/bin");
    std::ofstream(racine / "Programmes/Wendrel/bin/Wendrel.dll") << "x";
    CModuleInstallation m(Dist());
    ASSERT_TRUE(m.ReadDescriptor());
    std::ofstream(racine / "fichier") << "x";
    setenv("ORVANIX_HKCU", (racine / "fichier/HKCU.reg").c_str(), 1);
    CString erreur;
    EXPECT_FALSE(m.RegisterModule(Win(racine / "Programmes") + "\\", erreur));
    setenv("ORVANIX_HKCU", (racine / "HKCU.reg").c_str(), 1);
    EXPECT_NE(erreur.Find("base de registre"), -1) << erreur;
    for (const CString& v : ValeursEnregistrees()) EXPECT_TRUE(v.IsEmpty()) << v;
    EXPECT_TRUE(m.GetInstalledServer().IsEmpty());
}

TEST_F(Installation, CopiesThatKilledInstallersLeftAreRemovedOnlyWhenNoOneHoldsThem)
{
    // An installer killed outright leaves its copy; the next one removes it, but not a copy in
    // use, one just made, a link or a file of another name.
    const fs::path tmp = racine / "tmp";
    const auto Fichier = [&](const char* nom, bool ancien) {
        std::ofstream(tmp / nom) << "zip";
        if (ancien) fs::last_write_time(tmp / nom, fs::file_time_type::clock::now() - std::chrono::minutes(5));
    };
    Fichier("Module-a1b2c3.zip", true);
    Fichier("Module-d4e5f6.zip", true);
    Fichier("Module-g7h8i9.zip", false);
    Fichier("Module-j1.zip", true);
    Fichier("Autre-a1b2c3.zip", true);
    std::ofstream(racine / "cible.zip") << "garder";
    fs::create_symlink(racine / "cible.zip", tmp / "Module-k2l3m4.zip");
    VerrouExclusif enCours;
    ASSERT_TRUE(enCours.Prend((tmp / "Module-d4e5f6.zip").c_str(), false));

    EXPECT_EQ(CModuleInstallation::RemoveAbandonedCopies(), 1);
    EXPECT_FALSE(fs::exists(tmp / "Module-a1b2c3.zip"));
    for (const char* garde : {"Module-d4e5f6.zip", "Module-g7h8i9.zip", "Module-j1.zip", "Autre-a1b2c3.zip"})
        EXPECT_TRUE(fs::exists(tmp / garde)) << garde;
    EXPECT_TRUE(fs::is_symlink(tmp / "Module-k2l3m4.zip"));
    EXPECT_EQ(Lit(racine / "cible.zip"), "garder");

    // Once its installer is gone, the copy it held goes with the next preparation.
    enCours.Libere();
    CModuleInstallation m(Dist());
    CString erreur;
    ASSERT_TRUE(m.PrepareArchive(erreur)) << erreur;
    EXPECT_FALSE(fs::exists(tmp / "Module-d4e5f6.zip"));
    // The copy in use is locked: another installer leaves it alone however old it is.
    const std::string copie(CheminHote(m.GetArchiveCopy()).c_str());
    fs::last_write_time(copie, fs::file_time_type::clock::now() - std::chrono::minutes(5));
    EXPECT_EQ(CModuleInstallation::RemoveAbandonedCopies(), 0);
    EXPECT_TRUE(fs::exists(copie));
    m.CloseArchive();
    EXPECT_FALSE(fs::exists(copie));
}
