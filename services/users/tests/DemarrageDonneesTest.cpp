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

namespace fs = std::filesystem;

namespace {

class Reglage {
public:
    Reglage(const char* nom, const char* valeur) : m_nom(nom)
    {
        const char* ancien = std::getenv(nom);
        m_avait = ancien != nullptr;
        if (ancien)
            m_ancien = ancien;
        if (valeur)
            ::setenv(nom, valeur, 1);
        else
            ::unsetenv(nom);
    }
    ~Reglage()
    {
        if (m_avait)
            ::setenv(m_nom.c_str(), m_ancien.c_str(), 1);
        else
            ::unsetenv(m_nom.c_str());
    }

private:
    std::string m_nom, m_ancien;
    bool m_avait = false;
};

TEST(DemarrageDonnees, LeDemoDeDataAUnDossierParFente)
{
    fs::path racine = fs::path(testing::TempDir()) / ("orvanix_data_" + std::to_string(::getpid()));
    fs::remove_all(racine);
    fs::create_directories(racine);
    fs::copy(fs::path(ORVANIX_SOURCE_DIR) / "data", racine / "data", fs::copy_options::recursive);
    {
        // The installation's folders in the Windows form of the paths they start.
        Reglage home("ORVANIX_HOME", CheminWindows(racine.c_str()));
        Reglage bin("ORVANIX_BIN", CheminWindows((racine / "bin").c_str()));
        Reglage hklm("ORVANIX_HKLM", (racine / "data/registry/HKLM.reg").c_str());
        Reglage hkcu("ORVANIX_HKCU", (racine / "HKCU.reg").c_str());
        NCRegistre::OublieValeursForcees();

        ASSERT_TRUE(InitialiseCatalogues());
        ASSERT_EQ(ChargeUtilisateurs(), 0);
        ASSERT_NE(ListeUsersGlobal, nullptr);
        CUser* demo = ListeUsersGlobal->ChercheUtilisateur("demo");
        ASSERT_NE(demo, nullptr);
        EXPECT_FALSE(demo->HasMotDePasse());
        EXPECT_TRUE(demo->VerifieMotDePasse(""));
        UtilisateurCourant = demo;

        NCFileSystem f(true);
        CString principal = GetRepertoireUtilisateur(0);
        EXPECT_TRUE(f.IsRepertoire(principal)) << principal.c_str();
        EXPECT_TRUE(fs::equivalent(CheminHote(principal).str(), racine / "data/users/demo"));
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18}) {
            CString dossier = GetRepertoireUtilisateur(n);
            EXPECT_TRUE(f.IsRepertoire(dossier)) << n << " " << dossier.c_str();
            EXPECT_EQ(dossier.Left(principal.GetLength()), principal) << n;
        }
        EXPECT_EQ(GetCheminAptPrincipal(1, 2), GetRepertoireUtilisateur(14) + "main_1_2.apt");
        EXPECT_EQ(GetCheminUtilisateur(16, "t.lib"), "t.lib");
        EXPECT_EQ(GetCheminTravex(), CheminWindows((racine / "bin").c_str()) + "\\Travex.exe");
        EXPECT_EQ(GetCheminRelatifOutil(GetCheminOutil("mill.lib")), "mill.lib");

        UtilisateurCourant = nullptr; // the directory stays with the program objects
        NCRegistre::OublieValeursForcees();
    }
    fs::remove_all(racine);
}

TEST(DemarrageDonnees, SansUtilisateurLeDossierTemporaire)
{
    ASSERT_EQ(UtilisateurCourant, nullptr);
    Reglage tmp("TMPDIR", "/tmp/orvanix-sans-utilisateur");
    CString r = GetRepertoireUtilisateur(14);
    EXPECT_EQ(r, "C:\\tmp\\orvanix-sans-utilisateur\\");
    EXPECT_EQ(GetCheminUtilisateur(9, "t.lib"), r + "t.lib");
    EXPECT_EQ(GetCheminRelatifUtilisateur(9, "C:\\x\\t.lib"), "C:\\x\\t.lib");
}

} // namespace
