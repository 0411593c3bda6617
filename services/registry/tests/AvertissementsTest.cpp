#include "services/registry/Avertissements.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/registry/VersionLogiciel.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace fs = std::filesystem;

namespace {

struct Boite {
    std::string texte, titre;
    UINT type;
};
std::vector<Boite> g_boites;
int g_reponse = IDOK;
bool g_batch = false;

int EnregistreBoite(const char* texte, const char* titre, UINT type)
{
    g_boites.push_back({texte, titre, type});
    return g_reponse;
}

bool ModeBatch() { return g_batch; }

class AvertissementsTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::ofstream((m_dossier / "langues.txt").string()) << "English=english.txt\n";
        std::ofstream((m_dossier / "english.txt").string())
            << "[2,1,1,0] Caption\n[3,12,5,1] Plan not saved\n[3,12,5,2] \"Disk %s full%n\"\n";
        ASSERT_TRUE(CatalogueMessages.InitLangues((m_dossier / "langues.txt").string().c_str()));
        ASSERT_TRUE(CatalogueMessages.ChoisitLangue("English"));
        g_boites.clear();
        g_reponse = IDOK;
        g_batch = false;
        CrochetBoiteMessage = EnregistreBoite;
        CrochetModeBatch = ModeBatch;
    }
    void TearDown() override
    {
        CrochetBoiteMessage = nullptr;
        CrochetModeBatch = nullptr;
    }
    DossierTemporaire m_temporaire;
    fs::path m_dossier{m_temporaire.Racine()};
};

TEST_F(AvertissementsTest, WithoutHookNoBatchRuns)
{
    CrochetModeBatch = nullptr;
    EXPECT_FALSE(IsModeBatch());
    g_batch = true;
    CrochetModeBatch = ModeBatch;
    EXPECT_TRUE(IsModeBatch());
}

TEST_F(AvertissementsTest, WarningsShowCatalogueTextsWithTheWarningCaption)
{
    EXPECT_FALSE(AfficheAvertissement(5, 1));
    AfficheAvertissementTexte(5, 1, "");
    AfficheAvertissementTexte(5, 2, "plan.ovn");
    AfficheTexteAvertissement("50% done %s");
    ASSERT_EQ(g_boites.size(), 4u);
    EXPECT_EQ(g_boites[0].texte, "Plan not saved");
    EXPECT_EQ(g_boites[1].texte, "Plan not saved ") << "an empty extra text still adds the blank";
    EXPECT_EQ(g_boites[2].texte, "Disk %s full%n plan.ovn") << "texts are shown, never used as formats";
    EXPECT_EQ(g_boites[3].texte, "50% done %s");
    for (const Boite& b : g_boites) {
        EXPECT_EQ(b.titre, "Caption");
        EXPECT_EQ(b.type, MB_OK | MB_ICONWARNING);
    }
}

TEST_F(AvertissementsTest, ConfirmationIsTheUsersChoice)
{
    g_reponse = IDOK;
    EXPECT_TRUE(DemandeConfirmation(5, 1));
    g_reponse = IDCANCEL;
    EXPECT_FALSE(DemandeConfirmation(5, 1));
    ASSERT_EQ(g_boites.size(), 2u);
    EXPECT_EQ(g_boites[0].type, MB_OKCANCEL | MB_ICONWARNING);

    // With nobody to ask, the box answers its default button, OK.
    CrochetBoiteMessage = nullptr;
    EXPECT_TRUE(DemandeConfirmation(5, 1));
}

TEST_F(AvertissementsTest, BatchRunShowsNothingAndNeverWaits)
{
    g_batch = true;
    g_reponse = IDCANCEL;
    EXPECT_TRUE(AfficheAvertissement(5, 1));
    AfficheAvertissementTexte(5, 1, "x");
    AfficheTexteAvertissement("x");
    EXPECT_TRUE(DemandeConfirmation(5, 1));
    EXPECT_TRUE(g_boites.empty());
}

TEST(ReponseParDefaut, IsTheDefaultButtonOfEachSet)
{
    struct {
        UINT type;
        int attendu;
    } cas[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL | MB_ICONWARNING, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_RETRYCANCEL, IDRETRY},
    };
    for (const auto& c : cas) EXPECT_EQ(ReponseParDefaut(c.type), c.attendu) << c.type;
}

TEST(VersionLogiciel, TextsOfTheBuild)
{
    std::string version(GetVersionLogiciel());
#ifdef NDEBUG
    EXPECT_EQ(version, "ORVANIX 8.1.0 Release ");
#else
    EXPECT_EQ(version.rfind("ORVANIX 8.1.0 Debug le ", 0), 0u);
    EXPECT_NE(version.find(" a "), std::string::npos);
#endif
    EXPECT_EQ(GetVersionCourte(), "8.1");
    EXPECT_EQ(GetNumeroVersion(), "1");
    EXPECT_EQ(GetDateVersion(), "11/2004");
    EXPECT_EQ(GetVersionFormatCorps(), "1.0");
}

} // namespace
