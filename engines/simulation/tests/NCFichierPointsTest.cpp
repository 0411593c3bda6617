// Point files: the line parser, the aligned line of a measured point, and a file measured
// against a state's stock and fixture and rewritten in place.
#include "engines/simulation/NCFichierPoints.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtat.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"

namespace {

TEST(LignePoint, ThreeNumbersFollowedByASeparatorMakeAPoint)
{
    struct Cas {
        const char* ligne;
        bool point;
        float x, y, z;
    } cas[] = {
        {"10 20 30\n", true, 10, 20, 30},
        {"1 20 30\n", true, 1, 20, 30},
        {"\t-1.5\t2e1  3 4 rest\r\n", true, -1.5f, 20, 3},
        {"10 20 30 ", true, 10, 20, 30},
        {"10 20 30", false, 0, 0, 0}, // the third number ends the line
        {"10 20 * 30\n", false, 0, 0, 0},
        {"* 10 20 30\n", false, 0, 0, 0},
        {"10 20\n", false, 0, 0, 0},
        {"\n", false, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        NCVecteur3D p(-7, -7, -7);
        EXPECT_EQ(LitPointFichier(c.ligne, p), c.point) << c.ligne;
        if (!c.point) continue;
        EXPECT_FLOAT_EQ(p.x, c.x) << c.ligne;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.ligne;
        EXPECT_FLOAT_EQ(p.z, c.z) << c.ligne;
    }
    std::vector<NCVecteur3D> points;
    EXPECT_FALSE(LitPointsFichier({"* header\n", "\n"}, points));
    EXPECT_TRUE(LitPointsFichier({"* header\n", "1 2 3\n", "4 5 6\n"}, points));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_FLOAT_EQ(points[1].y, 5.0f);
}

// A field: its blanks, the sign and the digits, then blanks up to 19 characters.
std::string Champ(int blancs, const std::string& chiffres)
{
    std::string c = std::string(size_t(blancs), ' ') + chiffres;
    return c + std::string(c.size() < 19 ? 19 - c.size() : 0, ' ');
}

TEST(LignePoint, FieldsAreNineteenWideWithTheirIntegerPartsAligned)
{
    EXPECT_EQ(FormateLignePoint(3.5f, 12345.5f, -0.5f, 1.05f, true),
              Champ(7, "+3.5") + Champ(3, "+12345.5") + Champ(7, "-0.5") + Champ(7, "+1.05"));
    EXPECT_EQ(FormateLignePoint(2.0f, 100.0f, 0.12345f, 0, false),
              Champ(7, "+2.0") + Champ(5, "+100.0") + Champ(7, "+0.1234") + "Invalid Calculation");
    EXPECT_EQ(FormateLignePoint(9.99999f, -1234.00005f, 0, 0, true),
              Champ(7, "+9.9999") + Champ(4, "-1234.0") + Champ(7, "+0.0") + Champ(7, "+0.0"));
    // A field longer than the width is not padded.
    EXPECT_EQ(FormateLignePoint(1125899906842624.0f, 1, 1, 1, true),
              "  +1125899906842624.0" + Champ(7, "+1.0") + Champ(7, "+1.0") + Champ(7, "+1.0"));
}

class FichierPoints : public testing::Test {
protected:
    void SetUp() override
    {
        // A 10 mm cube of stock at x 100, and a fixture block from x 109 on.
        brut.AjouteBoite({0, 0, 0}, {10, 10, 10});
        attributBrut.SetObjet(&brut);
        attributBrut.SetRepereGlobal(NCRepere3D(NCVecteur3D(100, 0, 0)));
        bride.AjouteBoite({0, 0, 0}, {40, 40, 5});
        attributBride.SetObjet(&bride);
        attributBride.SetRepereGlobal(NCRepere3D(NCVecteur3D(109, -15, 0)));
        etat.GetAttributs().Dimensionne(2);
        *etat.GetAttributs().AjouteElement() = &attributBrut;
        *etat.GetAttributs().AjouteElement() = &attributBride;
        chemin = dossier.Win("mesure.pnt").c_str();
    }

    DossierTemporaire dossier;
    NCBrut brut;
    NCBride bride;
    NCAttributBrut attributBrut;
    NCAttributBride attributBride;
    NCEtat etat;
    std::string chemin;
};

TEST_F(FichierPoints, PointLinesAreRewrittenWithTheirNearestDistanceAndCommentsStay)
{
    dossier.Ecrit("mesure.pnt", "* points of the top face\r\n"
                                "105 5 12\r\n"
                                "\r\n"
                                "105 5 9.5 first inside\n"
                                "* end\n"
                                "105 5 8.5");
    std::string texte;
    ASSERT_EQ(MesureFichierPoints(&etat, chemin.c_str(), &texte), POINTS_MESURES);
    // 2 above the stock's top; 0.5 inside it, below its top; the last
    // line has no separator after its third number and stays a comment.
    const std::string attendu = "* points of the top face\n" + FormateLignePoint(105, 5, 12, 2.0f, true) + "\n\n" +
                                FormateLignePoint(105, 5, 9.5f, -0.5f, true) + "\n* end\n105 5 8.5\n";
    EXPECT_EQ(texte, attendu);
    EXPECT_EQ(dossier.Lit("mesure.pnt"), attendu);
    size_t fichiers = 0;
    for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(dossier.Racine())) ++fichiers;
    EXPECT_EQ(fichiers, 1u) << "no temporary file is left";
}

TEST_F(FichierPoints, TheNearestObjectIsChosenByMagnitudeAndKeepsItsSign)
{
    // 2 inside the stock (met first) but 1 outside the fixture; and 1 inside the stock, 4 from
    // the fixture.
    std::vector<float> distances;
    std::vector<bool> trouves;
    ASSERT_TRUE(CalculeDistancesPoints(&etat, {NCVecteur3D(108, 5, 3), NCVecteur3D(105, 5, 1)}, distances, trouves));
    ASSERT_EQ(distances.size(), 2u);
    EXPECT_NEAR(distances[0], 1.0f, 1e-4f);
    EXPECT_NEAR(distances[1], -1.0f, 1e-4f);
    EXPECT_TRUE(trouves[0] && trouves[1]);
    // Without objects nothing answers.
    NCEtat vide;
    distances.clear();
    trouves.clear();
    ASSERT_TRUE(CalculeDistancesPoints(&vide, {NCVecteur3D(1, 2, 3)}, distances, trouves));
    EXPECT_FALSE(trouves[0]);
    EXPECT_FALSE(CalculeDistancesPoints(nullptr, {NCVecteur3D(1, 2, 3)}, distances, trouves));
}

TEST_F(FichierPoints, NothingIsWrittenWithoutPointsStateOrFile)
{
    const std::string commentaires = "* nothing\n1 2\n";
    dossier.Ecrit("mesure.pnt", commentaires);
    EXPECT_EQ(MesureFichierPoints(&etat, chemin.c_str()), POINTS_AUCUN);
    dossier.Ecrit("mesure.pnt", "1 2 3\n");
    EXPECT_EQ(MesureFichierPoints(nullptr, chemin.c_str()), POINTS_SANS_ETAT);
    EXPECT_EQ(dossier.Lit("mesure.pnt"), "1 2 3\n");
    EXPECT_EQ(MesureFichierPoints(&etat, dossier.Win("absent.pnt").c_str()), POINTS_FICHIER_ILLISIBLE);
}

} // namespace
