#include "services/registry/NCRegistre.h"

#include "platform/win32/tests/ReglageEnvironnement.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "services/application/CrochetsApplication.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace fs = std::filesystem;

namespace {

struct Boite {
    std::string texte;
    UINT type;
};
std::vector<Boite> g_boites;
std::vector<int> g_fins;

int EnregistreBoite(const char* texte, const char*, UINT type)
{
    g_boites.push_back({texte, type});
    return IDOK;
}

void EnregistreFin(int code) { g_fins.push_back(code); }

const char* const CLE = "SOFTWARE\\Halvorn\\Orvanix8\\";

class NCRegistreTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_hklm = (m_dossier / "HKLM.reg").string();
        m_hkcu = (m_dossier / "HKCU.reg").string();
        m_machine = std::make_unique<ReglageEnvironnement>("ORVANIX_HKLM", m_hklm.c_str());
        m_utilisateur = std::make_unique<ReglageEnvironnement>("ORVANIX_HKCU", m_hkcu.c_str());
        g_boites.clear();
        g_fins.clear();
        CrochetBoiteMessage = EnregistreBoite;
        CrochetFinProgramme = EnregistreFin;
    }
    void TearDown() override
    {
        CrochetBoiteMessage = nullptr;
        CrochetFinProgramme = nullptr;
        NCRegistre::OublieValeursForcees();
        m_machine.reset();
        m_utilisateur.reset();
    }

    void Machine(const std::string& valeurs)
    {
        std::ofstream(m_hklm) << "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Halvorn\\Orvanix8]\n" << valeurs;
    }
    void Utilisateur(const std::string& valeurs)
    {
        std::ofstream(m_hkcu) << "REGEDIT4\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Halvorn\\Orvanix8]\n" << valeurs;
    }
    DossierTemporaire m_temporaire;
    fs::path m_dossier{m_temporaire.Racine()};
    std::string m_hklm, m_hkcu;
    std::unique_ptr<ReglageEnvironnement> m_machine, m_utilisateur;
};

TEST_F(NCRegistreTest, UserValueFallsBackToTheMachineValue)
{
    Machine("\"LANGUAGE\"=\"English\"\n\"FONT\"=\"Monospace\"\n\"SIZE\"=\"10\"\n");
    Utilisateur("\"LANGUAGE\"=\"\"\n\"SIZE\"=\"12\"\n");
    NCRegistre r;
    EXPECT_EQ(r.LitValeur("LANGUAGE", CLE, HKEY_CURRENT_USER), "English") << "empty user value";
    EXPECT_EQ(r.LitValeur("FONT", CLE, HKEY_CURRENT_USER), "Monospace") << "missing user value";
    EXPECT_EQ(r.LitValeur("SIZE", CLE, HKEY_CURRENT_USER), "12");
    EXPECT_EQ(r.LitValeur("NONE", CLE, HKEY_CURRENT_USER), "");
    EXPECT_EQ(r.GetCle(), nullptr) << "no key is held between reads";

    fs::remove(m_hkcu);
    EXPECT_EQ(r.LitValeur("LANGUAGE", CLE, HKEY_CURRENT_USER), "English") << "no user store at all";
    EXPECT_EQ(LitLangue(), "English");
    EXPECT_TRUE(g_boites.empty());
    EXPECT_TRUE(g_fins.empty());
}

TEST_F(NCRegistreTest, KeyReadsTheSameWithOrWithoutItsFinalSeparator)
{
    Machine("\"REPMAIN\"=\"C:\\\\Orvanix\\\\\"\n");
    NCRegistre r;
    for (const char* cle :
         {"SOFTWARE\\Halvorn\\Orvanix8\\", "SOFTWARE\\Halvorn\\Orvanix8", "SOFTWARE\\Halvorn\\Orvanix8/"})
        EXPECT_EQ(r.LitValeur("REPMAIN", cle, HKEY_LOCAL_MACHINE), "C:\\Orvanix\\") << cle;
}

TEST_F(NCRegistreTest, MissingMachineKeyShowsTheKeyAndEndsTheProgram)
{
    Machine("\"REPMAIN\"=\"x\"\n");
    NCRegistre r;
    EXPECT_EQ(r.LitValeur("REPMAIN", "SOFTWARE\\Nobody\\", HKEY_LOCAL_MACHINE), "");
    ASSERT_EQ(g_boites.size(), 1u);
    EXPECT_EQ(g_boites[0].texte, "Impossible d'ouvrir la cl\xe9 SOFTWARE\\Nobody\\");
    EXPECT_EQ(g_boites[0].type & 0xF0u, unsigned(MB_ICONWARNING));
    ASSERT_EQ(g_fins.size(), 1u);
    EXPECT_NE(g_fins[0], 0) << "a broken installation ends with a failure code";

    fs::remove(m_hklm);
    EXPECT_EQ(r.LitValeur("REPMAIN", CLE, HKEY_LOCAL_MACHINE), "");
    EXPECT_EQ(g_fins.size(), 2u) << "no machine store at all";
}

TEST_F(NCRegistreTest, RecentWorkspacesWithoutAnyKeyAreEmpty)
{
    Machine("");
    NCRegistre r;
    const std::string cle = std::string(CLE) + "demo\\__MRUFileList\\";
    EXPECT_EQ(r.LitValeur("Workspace2", cle.c_str(), HKEY_CURRENT_USER), "");
    EXPECT_TRUE(g_fins.empty());
    EXPECT_EQ(r.LitValeur("FONT", cle.c_str(), HKEY_CURRENT_USER), "");
    EXPECT_EQ(g_fins.size(), 1u) << "any other name is a broken installation";
}

TEST_F(NCRegistreTest, ForcedValuesReplaceTheRegistry)
{
    Machine("\"REPMAIN\"=\"from registry\"\n\"FILEUSERS\"=\"users\"\n");
    NCRegistre r;
    NCRegistre::SetValeurForcee("REPMAIN", "first");
    NCRegistre::SetValeurForcee("REPMAIN", "forced");
    EXPECT_EQ(r.LitValeur("REPMAIN", CLE, HKEY_LOCAL_MACHINE), "forced");
    EXPECT_EQ(r.LitValeur("repmain", CLE, HKEY_LOCAL_MACHINE), "") << "names match byte for byte";
    EXPECT_EQ(r.LitValeur("FILEUSERS", CLE, HKEY_LOCAL_MACHINE), "") << "only forced values answer";
    EXPECT_EQ(r.LitValeur("REPMAIN", "SOFTWARE\\Nobody", HKEY_LOCAL_MACHINE), "forced");
    EXPECT_TRUE(g_fins.empty());
    NCRegistre::OublieValeursForcees();
    EXPECT_EQ(r.LitValeur("FILEUSERS", CLE, HKEY_LOCAL_MACHINE), "users");
}

TEST_F(NCRegistreTest, EnvironmentReferencesAreExpanded)
{
    ReglageEnvironnement racine("ORVTEST_ROOT", "/srv/orvanix");
    Machine("\"FILEUSERS\"=\"%ORVTEST_ROOT%\\\\data\\\\users\\\\users.lst\"\n\"LONG\"=\"" + std::string(600, 'L') +
            "\"\n");
    NCRegistre r;
    EXPECT_EQ(r.LitValeur("FILEUSERS", CLE, HKEY_LOCAL_MACHINE), "/srv/orvanix\\data\\users\\users.lst");
    EXPECT_EQ(r.LitValeur("LONG", CLE, HKEY_LOCAL_MACHINE).GetLength(), 600) << "a long value is read whole";
}

TEST_F(NCRegistreTest, DefaultsAreWrittenInOrderAndTheKeyIsHeld)
{
    NCRegistre r;
    EXPECT_EQ(r.EcritDefauts(), 1);
    EXPECT_NE(r.GetCle(), nullptr);
    std::string texte = m_temporaire.Lit("HKLM.reg");
    const char* attendus[] = {
        "\"REPMAIN\"=\"C:\\\\Program Files\\\\Halvorn\\\\Orvanix8\\\\\"",
        "\"FILEUSERS\"=\"C:\\\\Program Files\\\\Halvorn\\\\Orvanix8\\\\Users\\\\users.lst\"",
        "\"FILEMSGU_ORVANIX\"=\"C:\\\\Program Files\\\\Halvorn\\\\Orvanix8\\\\Messages\\\\messages8.txt\"",
        "\"FILEMSGSYS\"=\"C:\\\\Program Files\\\\Halvorn\\\\Orvanix8\\\\Messages\\\\systeme.txt\"",
        "\"REPUSERS\"=\"C:\\\\Program Files\\\\Halvorn\\\\Orvanix8\\\\Users\\\\\"",
        "\"REPINTERFACES\"=\"C:\\\\Program Files\\\\Halvorn\\\\Orvanix8\\\\Software\\\\\"",
    };
    size_t avant = 0;
    for (const char* a : attendus) {
        size_t p = texte.find(a);
        ASSERT_NE(p, std::string::npos) << a;
        EXPECT_GT(p, avant) << a;
        avant = p;
    }
    r.FermeCle();
    EXPECT_EQ(r.GetCle(), nullptr);
    EXPECT_EQ(r.LitValeur("REPUSERS", CLE, HKEY_LOCAL_MACHINE), "C:\\Program Files\\Halvorn\\Orvanix8\\Users\\");
    EXPECT_TRUE(g_boites.empty());
}

TEST_F(NCRegistreTest, DefaultsThatCannotBeCreatedEndTheProgram)
{
    std::ofstream((m_dossier / "file").string()) << "x";
    ReglageEnvironnement machine("ORVANIX_HKLM", (m_dossier / "file" / "HKLM.reg").string().c_str());
    NCRegistre r;
    EXPECT_EQ(r.EcritDefauts(), 1);
    EXPECT_EQ(g_boites.size(), 1u);
    ASSERT_EQ(g_fins.size(), 1u);
    EXPECT_NE(g_fins[0], 0);
}

TEST_F(NCRegistreTest, DefaultsStopAtTheFirstFailedWrite)
{
    Machine("\"OTHER\"=\"" + std::string(200, 'o') + "\"\n");
    std::string avantEcriture = m_temporaire.Lit("HKLM.reg");
    struct rlimit avant;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &avant), 0);
    auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = avant;
    limite.rlim_cur = avantEcriture.size() + 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    NCRegistre r;
    int resultat = r.EcritDefauts();
    setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, ancienSignal);

    EXPECT_EQ(resultat, 1);
    EXPECT_EQ(g_boites.size(), 1u) << "one warning, no further value written";
    EXPECT_TRUE(g_fins.empty());
    EXPECT_EQ(m_temporaire.Lit("HKLM.reg"), avantEcriture) << "the store is never left half written";
}

} // namespace
