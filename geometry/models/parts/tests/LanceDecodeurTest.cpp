#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "geometry/models/entities/NCPoint.h"
#include "geometry/models/parts/NCModel.h"
#include "core/files/NombresTexte.h"
#include "geometry/models/parts/tests/EnvironnementProgrammes.h"

namespace {

// The decoder folder holds a copy of the fake decoder as "Faux"; the work folder is the
// temporary folder (no user is logged in).
class LanceDecodeurTest : public EnvironnementProgrammes {
protected:
    void SetUp() override
    {
        EnvironnementProgrammes::SetUp();
        InstalleDecodeur("Faux");
    }

    void Prepare(NCModel& modele, const std::string& contenu)
    {
        modele.SetNomFichier(m_Dossier.Win("piece a.dxf").c_str());
        m_Dossier.Ecrit("piece a.dxf", contenu);
        modele.SetTolerance(0.1f);
    }
};

TEST_F(LanceDecodeurTest, DecoderResultIsReadBack)
{
    NCModel modele;
    Prepare(modele, "0");
    EXPECT_EQ(std::string(modele.GetArgumentTolerance().c_str()), "0.02000000141561031341552734375");
    ASSERT_TRUE(modele.LanceDecodeur("Faux"));
    EXPECT_EQ(s_avertissements, 0);
    ASSERT_EQ(modele.LitFichierInterface(m_Dossier.Win("travail/interfac.bin").c_str()), 0);
    ASSERT_EQ(modele.GetNombreEntites(), 1u);
    auto* point = static_cast<NCPoint*>(modele.GetEntite(0));
    EXPECT_EQ(point->GetCouche(), 2);
    EXPECT_FLOAT_EQ(point->m_Point.x, 0.02f);
}

// The decoders get the float fifth of the part's tolerance written with 30 significant digits
// of its double, in the shorter of fixed and exponential notation.
TEST(ArgumentToleranceTest, IsTheFloatFifthWithThirtySignificantDigits)
{
    const struct {
        float tolerance;
        const char* texte;
    } cas[] = {
        {0.2f, "0.0400000028312206268310546875"},         {0.5f, "0.100000001490116119384765625"},       {10.0f, "2"},
        {0.0005f, "0.000100000004749745130538940429688"}, {1e-5f, "1.9999999949504854157567024231e-06"},
    };
    for (const auto& c : cas) {
        NCModel modele;
        modele.SetTolerance(c.tolerance);
        const std::string texte = modele.GetArgumentTolerance().c_str();
        EXPECT_EQ(texte, c.texte) << c.tolerance;
        float relu = 0.0f;
        ASSERT_EQ(LitNombres(texte.c_str(), ' ', relu), 1) << texte;
        EXPECT_EQ(relu, c.tolerance * 0.2f) << texte;
    }
}

TEST_F(LanceDecodeurTest, FailingDecoderRemovesTheEarlierResult)
{
    m_Dossier.Ecrit("travail/interfac.bin", "ancien");
    NCModel modele;
    Prepare(modele, "3");
    EXPECT_FALSE(modele.LanceDecodeur("Faux"));
    EXPECT_FALSE(m_Dossier.Existe("travail/interfac.bin"));
    EXPECT_EQ(s_avertissements, 0);
}

TEST_F(LanceDecodeurTest, MissingDecoderShowsTheStartFailureWithItsCommandLine)
{
    NCModel modele;
    Prepare(modele, "0");
    EXPECT_FALSE(modele.LanceDecodeur("Absent"));
    ASSERT_EQ(s_avertissements, 1);
    const std::string ligne = modele.GetLigneCommandeDecodeur("Absent").c_str();
    EXPECT_NE(s_texte.find(ligne), std::string::npos);
    EXPECT_EQ(ligne.find("\"" + std::string(m_Dossier.Win("decodeurs/Absent").c_str()) + "\" \""), 0u);
    EXPECT_NE(ligne.find("piece a.dxf\" 0.02000000141561031341552734375 -out \""), std::string::npos);
    EXPECT_NE(ligne.find("interfac.bin\""), std::string::npos);
}

// Two simulators of one user decode at once, each in its own process: the second starts
// while the first one's decoder, its result written, is still running. Each reads the result
// of its own decoder (its point's x is its own tolerance argument), never the other's.
TEST_F(LanceDecodeurTest, TwoProcessesDecodingAtOnceEachReadTheirOwnResult)
{
    InstalleDecodeur("Dexmar");
    m_Dossier.Ecrit("premier.dxf", "14");
    m_Dossier.Ecrit("second.dxf", "0");
    const pid_t fils = ::fork();
    ASSERT_GE(fils, 0);
    if (fils == 0) {
        // The second simulator: starts once the first decoder has written its result.
        for (int i = 0; i < 500 && !m_Dossier.Existe("premier.dxf.ecrit"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        NCModel second;
        second.SetTolerance(0.5f);
        const int code = second.ChangeFichier(m_Dossier.Win("second.dxf").c_str(), NCModel::FORMAT_Dxf);
        m_Dossier.Ecrit("premier.dxf.suite", "");
        const auto* point = second.GetNombreEntites() == 1 ? static_cast<NCPoint*>(second.GetEntite(0)) : nullptr;
        ::_exit(code == 0 && point && point->m_Point.x == 0.5f * 0.2f ? 0 : 1);
    }
    NCModel premier;
    premier.SetTolerance(0.1f);
    const int code = premier.ChangeFichier(m_Dossier.Win("premier.dxf").c_str(), NCModel::FORMAT_Dxf);
    int etat = 0;
    ASSERT_EQ(::waitpid(fils, &etat, 0), fils);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(premier.GetNombreEntites(), 1u);
    EXPECT_FLOAT_EQ(static_cast<NCPoint*>(premier.GetEntite(0))->m_Point.x, 0.1f * 0.2f);
    EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << "the second process read another result";
}

} // namespace
