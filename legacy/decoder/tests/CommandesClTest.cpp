// The command handlers of CL statements, their argument matching, the machining time of moves
// and the ISO block writers, each driven through the command record as a CL file fills it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/CommandesCl.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/MouvementsCirculaires.h"
#include "legacy/decoder/RunDecodeur.h"
#include "legacy/decoder/TempsUsinage.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/Trajet.h"

namespace {

struct Commandes : testing::Test {
    NoyauAncien k;
    void SetUp() override
    {
        ASSERT_EQ(OuvreNoyau(k, ORVANIX_SOURCE_DIR "/data/legacy"), 0);
        ASSERT_EQ(ChargeConfigurationDecodeur(k, ORVANIX_SOURCE_DIR "/data/legacy/decodeur/fanuc.cfg"), 0);
        InitEtatMouvement(k);
        InitInterpreteur(k);
    }
    void TearDown() override { FermeNoyau(k); }
    Interpreteur& In() { return Dec(k).in; }
    // A command of words: keyword numbers (non-zero first) and plain values (0 first).
    void Execute(int code, std::vector<std::pair<int, float>> mots = {})
    {
        CommandeCl& c = Dec(k).commande;
        c.code = code;
        c.nbMots = int(mots.size());
        for (size_t i = 0; i < mots.size(); ++i) c.mots[i] = mots[i].first, c.valeurs[i] = mots[i].second;
        ExecuteCommande(k);
    }
    void Point(float x, float y, float z) { Execute(9002, {{0, x}, {0, y}, {0, z}}); }
    std::string Rapport() const
    {
        std::string t;
        for (const std::string& l : Dec(const_cast<NoyauAncien&>(k)).rapport) t += l + "\n";
        return t;
    }
};

} // namespace

TEST_F(Commandes, AvanceParModesEtUnites)
{
    Execute(1009, {{0, 250}});
    EXPECT_EQ(In().modeAvance, 0);
    EXPECT_FLOAT_EQ(In().avanceMinute, 250.0f);
    // IPM and MMPR: per revolution, inch feed unit; the value after 316 is the feed.
    Execute(1009, {{73, 0}, {316, 0}, {0, 0.2f}});
    EXPECT_EQ(In().modeAvance, 1);
    EXPECT_EQ(In().uniteAvance, 2);
    EXPECT_FLOAT_EQ(In().avanceTour, 0.2f);
    EXPECT_FLOAT_EQ(In().avanceMinute, 250.0f);
    EXPECT_FLOAT_EQ(In().avanceMin, 0.2f);
    EXPECT_FLOAT_EQ(In().avanceMax, 250.0f);
}

TEST_F(Commandes, AppariementDesArguments)
{
    // Values after an unknown keyword are skipped and the next declared keyword reads again;
    // values beyond a slot's room are dropped; a command without words leaves all absent.
    Execute(1031, {{78, 0}, {0, 800}, {999, 0}, {0, 5}, {0, 6}, {59, 0}, {79, 0}, {0, 3000}, {0, 2500}});
    EXPECT_EQ(In().brocheFraise.tourne, 1);
    EXPECT_FLOAT_EQ(In().brocheFraise.vitesse, 800.0f);
    EXPECT_EQ(In().brocheFraise.sens, 1);
    EXPECT_FLOAT_EQ(In().brocheFraise.maximum, 3000.0f);
    EXPECT_NE(Rapport().find("unexpected keyword"), std::string::npos) << Rapport();
    EXPECT_NE(Rapport().find("too many values"), std::string::npos) << Rapport();
    In().enregistrementAxes = 0;
    Execute(9000);
    EXPECT_EQ(In().enregistrementAxes, 1);
    Execute(9000, {{72, 0}});
    EXPECT_EQ(In().enregistrementAxes, 0);
    Execute(1030, {{90, 0}});
    EXPECT_EQ(In().arrosage, 1);
    EXPECT_EQ(In().genreArrosage, 2);
    Execute(1030, {{72, 0}});
    EXPECT_EQ(In().arrosage, 0);
}

TEST_F(Commandes, TemporisationsEtAxesRotatifs)
{
    Execute(1010, {{0, 2.5f}});
    EXPECT_FLOAT_EQ(Dec(k).tempsUsinage, 2.5f);
    // 20 revolutions at 600 rpm: 2 s; with no turning spindle running on a lathe: none.
    Execute(1031, {{0, 600}});
    Execute(1010, {{0, 20}, {97, 0}});
    EXPECT_FLOAT_EQ(Dec(k).tempsUsinage, 4.5f);
    Dec(k).cfg.canaux[0].typeMachine = 1;
    In().brocheTour.vitesse = 500.0f;
    In().brocheTour.tourne = 0;
    Execute(1010, {{0, 20}, {97, 0}});
    EXPECT_FLOAT_EQ(Dec(k).tempsUsinage, 4.5f);
    Dec(k).cfg.canaux[0].typeMachine = 3;
    // ROTHED is incremental without ATANGL, ROTABL absolute without INCR.
    In().axesPrecedents[4] = 10.0f;
    Execute(1035, {{0, 5}});
    EXPECT_FLOAT_EQ(In().axes[4], 15.0f);
    Execute(1026, {{0, 30}});
    EXPECT_FLOAT_EQ(In().axes[5], 30.0f);
    Execute(1035, {{1, 0}, {0, 40}});
    EXPECT_FLOAT_EQ(In().axes[4], 40.0f);
}

TEST_F(Commandes, TempsDesMouvements)
{
    // No feed: a feed move takes the time of its slowest axis at rapid (60 mm at 10000).
    Execute(9001, {{0, 0}, {0, 0}, {0, 0}});
    Point(60, 0, 0);
    EXPECT_NEAR(Dec(k).tempsUsinage, 0.36f, 1e-5f);
    // Slower than rapid: the feed time; feed mode 3 adds the programmed value itself and
    // returns to feed per minute.
    Execute(1009, {{0, 120}});
    Point(60, 60, 0);
    EXPECT_NEAR(Dec(k).tempsUsinage, 0.36f + 30.0f, 1e-4f);
    Execute(1009, {{0, 4}, {28, 0}});
    EXPECT_EQ(In().modeAvance, 3);
    Point(0, 60, 0);
    EXPECT_NEAR(Dec(k).tempsUsinage, 34.36f, 1e-4f);
    EXPECT_EQ(In().modeAvance, 0);
    // A full circle: 2 pi r, times one plus the extra turns.
    DefinitionArc& a = In().arc;
    a = DefinitionArc{};
    a.centre[0] = 10.0f;
    a.rayon = 10.0f;
    a.fin[0] = a.debut[0] = 0.0f;
    EXPECT_NEAR(LongueurArc(k), 62.83185f, 1e-3f);
    a.tours = 2;
    EXPECT_NEAR(LongueurArc(k), 3 * 62.83185f, 1e-2f);
}

TEST_F(Commandes, BlocsIsoDroitsEtCirculaires)
{
    Dec(k).sortieIsoCl = 1;
    SortieIso& s = k.decodeur.sortie;
    Execute(9001, {{0, 40}, {0, 20}, {0, 0}});
    Execute(1009, {{0, 300}});
    Point(40, 0, 0);
    // The same point again in the same mode writes nothing.
    Point(40, 0, 0);
    // A full circle about (40, 10): both in-plane words although they did not change.
    Execute(9003, {{2, 0},
                   {0, 40},
                   {0, 10},
                   {0, 0},
                   {0, 10},
                   {3003, 0},
                   {0, 0},
                   {0, 0},
                   {0, -1},
                   {57, 0},
                   {0, 40},
                   {0, 0},
                   {0, 0},
                   {58, 0},
                   {0, 40},
                   {0, 0},
                   {0, 0}});
    // A numbering statement: from 100 by 10.
    Execute(1019, {{0, 100}, {66, 10}});
    Point(50, 0, 0);
    FinBlocIso(k);
    EXPECT_EQ(s.lignes, (std::vector<std::string>{"N1G1X40Y0Z0F300", "N2G3X40Y0I40J10", "N100G1X50"}));
}

TEST_F(Commandes, TransformsDOrigine)
{
    const float p[3] = {1.5f, -2.0f, 3.0f};
    float q[3], r[3];
    PointOrigine(k, p, q, 6);
    PointInverseOrigine(k, q, r, 6);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(q[i], p[i]);
        EXPECT_FLOAT_EQ(r[i], p[i]);
    }
    // TRANS moves the origin; a quarter turn about Z composed into the orientation.
    Execute(1037, {{0, 10}, {0, 0}, {0, 5}});
    float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, inverse[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const float quart[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1}; // column by column: x to y
    ComposeOrientation(k, m, quart, inverse);
    std::copy(m, m + 9, In().origineM);
    std::copy(inverse, inverse + 9, In().origineN);
    PointOrigine(k, p, q, 6);
    EXPECT_NEAR(q[0], 12.0f, 1e-5f);
    EXPECT_NEAR(q[1], 1.5f, 1e-5f);
    EXPECT_NEAR(q[2], 8.0f, 1e-5f);
    PointInverseOrigine(k, q, r, 6);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(r[i], p[i], 1e-5f);
    // A singular orientation keeps the inverse it had and is reported.
    const float plat[9] = {1, 0, 0, 0, 1, 0, 0, 0, 0};
    float avant[9];
    std::copy(inverse, inverse + 9, avant);
    ComposeOrientation(k, m, plat, inverse);
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(inverse[i], avant[i]);
    EXPECT_NE(Rapport().find("cannot be inverted"), std::string::npos);
}

TEST_F(Commandes, RapidesParStrategie)
{
    auto Points = [&]() {
        std::vector<std::vector<float>> p;
        for (const EnregistrementTrajet& e : k.trajet.enregistrements)
            if (e.genre == 2) p.push_back({e.valeurs[0], e.valeurs[1], e.valeurs[2]});
        VideTableEnregistrements(k);
        return p;
    };
    using P = std::vector<std::vector<float>>;
    auto Egaux = [](const P& a, const P& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            for (int j = 0; j < 3; ++j)
                if (std::fabs(a[i][size_t(j)] - b[i][size_t(j)]) > 1e-3f) return false;
        return true;
    };
    // Axis by axis at 10000 mm/min each: X arrives first, then Y, then Z.
    In().strategieRapide = 1;
    Execute(9001, {{0, 0}, {0, 0}, {0, 0}});
    Execute(5);
    Point(30, 60, 90);
    EXPECT_TRUE(Egaux(Points(), P{{30, 30, 30}, {30, 60, 60}, {30, 60, 90}}));
    EXPECT_NEAR(Dec(k).tempsUsinage, 0.54f, 1e-5f);
    // Z first on the way up, last on the way down (the rotary stage moves nothing).
    In().strategieRapide = 2;
    Execute(5);
    Point(0, 0, 100);
    Execute(5);
    Point(20, 10, 0);
    EXPECT_TRUE(Egaux(Points(), P{{30, 60, 100}, {0, 0, 100}, {0, 0, 100}, {0, 0, 100}, {20, 10, 100}, {20, 10, 0}}));
}
