// A program's start from the default installation: a copy of data/ in a temporary folder,
// found through the registry as a program finds it, the user's registry in a fresh file.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "platform/win32/WinFile.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/registry/NCRegistre.h"
#include "services/users/ListeUsers.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace fs = std::filesystem;

namespace {

// The start follows the order a program needs: environment first, then the message catalogues, the
// users, and the current user, from whom the folder functions take their paths.
TEST(DemarrageDonnees, LeDemoDeDataAUnDossierParFente)
{
    const DossierTemporaire dossier;
    const fs::path racine = dossier.Racine();
    fs::copy(fs::path(ORVANIX_SOURCE_DIR) / "data", racine / "data", fs::copy_options::recursive);
    {
        // The installation's folders in the Windows form of the paths they start.
        ReglageEnvironnement home("ORVANIX_HOME", CheminWindows(racine.c_str()));
        ReglageEnvironnement bin("ORVANIX_BIN", CheminWindows((racine / "bin").c_str()));
        ReglageEnvironnement hklm("ORVANIX_HKLM", (racine / "data/registry/HKLM.reg").c_str());
        ReglageEnvironnement hkcu("ORVANIX_HKCU", (racine / "HKCU.reg").c_str());
        NCRegistre::OublieValeursForcees();

        ASSERT_TRUE(InitialiseCatalogues());
        ASSERT_EQ(ChargeUtilisateurs(), 0);
        ASSERT_NE(ListeUsersGlobal, nullptr);
        CUser* demo = ListeUsersGlobal->ChercheUtilisateur("demo");
        ASSERT_NE(demo, nullptr);
        EXPECT_FALSE(demo->HasMotDePasse());
        EXPECT_TRUE(demo->VerifieMotDePasse(""));
        // Must come before the folder queries: without a current user they answer with the
        // temporary folder, as the next test shows.
        UtilisateurCourant = demo;

        NCFileSystem f(true);
        CString principal = GetRepertoireUtilisateur(REPERTOIRE_PRINCIPAL);
        EXPECT_TRUE(f.IsRepertoire(principal)) << principal.c_str();
        EXPECT_TRUE(fs::equivalent(CheminHote(principal).str(), racine / "data/users/demo"));
        // Slot 0 is checked just above and slot 16 has no folder; every other slot must be an
        // existing folder.
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18}) {
            CString dossier = GetRepertoireUtilisateur(n);
            EXPECT_TRUE(f.IsRepertoire(dossier)) << n << " " << dossier.c_str();
            // The start of the slot's path, cut to the main folder's length, must be the main
            // folder itself, so no slot leads outside it.
            EXPECT_EQ(dossier.Left(principal.GetLength()), principal) << n;
        }
        EXPECT_EQ(GetCheminAptPrincipal(1, 2), GetRepertoireUtilisateur(REPERTOIRE_TRAVAIL) + "main_1_2.apt");
        // The slot without a folder gives the name back bare.
        EXPECT_EQ(GetCheminUtilisateur(REPERTOIRE_AUCUN, "t.lib"), "t.lib");
        EXPECT_EQ(GetCheminTravex(), CheminWindows((racine / "bin").c_str()) + "\\Travex.exe");
        // Completing a tool's name and making it relative again must give the same name.
        EXPECT_EQ(GetCheminRelatifOutil(GetCheminOutil("mill.lib")), "mill.lib");

        // The pointer is global to the process, and the next test requires it to be null.
        UtilisateurCourant = nullptr; // the directory stays with the program objects
        NCRegistre::OublieValeursForcees();
    }
}

TEST(DemarrageDonnees, SansUtilisateurLeDossierTemporaire)
{
    ASSERT_EQ(UtilisateurCourant, nullptr);
    ReglageEnvironnement tmp("TMPDIR", "/tmp/orvanix-sans-utilisateur");
    CString r = GetRepertoireUtilisateur(REPERTOIRE_TRAVAIL);
    // The host path "/tmp/..." comes back in its Windows form on drive C, closed by a backslash so
    // that a file name can be appended directly.
    EXPECT_EQ(r, "C:\\tmp\\orvanix-sans-utilisateur\\");
    EXPECT_EQ(GetCheminUtilisateur(REPERTOIRE_OUTILS, "t.lib"), r + "t.lib");
    // A path outside the folder cannot be made relative and comes back whole.
    EXPECT_EQ(GetCheminRelatifUtilisateur(REPERTOIRE_OUTILS, "C:\\x\\t.lib"), "C:\\x\\t.lib");
}

} // namespace
