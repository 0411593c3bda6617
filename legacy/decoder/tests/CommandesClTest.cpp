// The command handlers of CL statements, their argument matching, the machining time of moves
// and the ISO block writers, each driven through the command record as a CL file fills it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "legacy/decoder/tests/NoyauDonnees.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/CommandesCl.h"
#include "legacy/decoder/Cycles.h"
#include "legacy/decoder/EbauchageTour.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/MouvementsCirculaires.h"
#include "legacy/decoder/RunDecodeur.h"
#include "legacy/decoder/TempsUsinage.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/Trajet.h"

namespace {

struct Commandes : testing::Test {
    NoyauDonnees donnees;
    NoyauAncien k;
    void SetUp() override
    {
        ASSERT_EQ(donnees.Ouvre(k), 0);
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
    // An arc command in the XY plane: centre, radius, the axis's Z, start and end.
    void Arc(const float* c, float r, float axeZ, const float* debut, const float* fin)
    {
        Execute(9003, {{2, 0},
                       {0, c[0]},
                       {0, c[1]},
                       {0, 0},
                       {0, r},
                       {3003, 0},
                       {0, 0},
                       {0, 0},
                       {0, axeZ},
                       {57, 0},
                       {0, debut[0]},
                       {0, debut[1]},
                       {0, 0},
                       {58, 0},
                       {0, fin[0]},
                       {0, fin[1]},
                       {0, 0}});
    }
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

TEST_F(Commandes, UnNombreQuAucunEntierNeTientEstRefuse)
{
    // A tool, a corrector, an origin, a register, a numbering or a surface speed that no int
    // holds (too large or not a number): an error of the run with its value, the state as it was.
    const float immense = 1.0e30f, rien = std::nanf("");
    const struct {
        int code;
        std::vector<std::pair<int, float>> mots;
    } cas[] = {{CL_TOOLNO, {{0, immense}}},      {CL_TOOLNO, {{0, 3}, {0, rien}}},
               {CL_TOOLNO, {{0, -immense}}},     {CL_ORIGIN, {{0, rien}}},
               {CL_SELORG, {{0, immense}}},      {CL_SELCTL, {{0, immense}}},
               {CL_TLAXIS, {{0, immense}}},      {CL_SEQNO, {{0, immense}}},
               {CL_SEQNO, {{66, 0}, {0, rien}}}, {CL_SPINDL, {{0, immense}, {246, 0}}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        const Interpreteur avant = In();
        const int erreurs = Dec(k).nbErreurs;
        Dec(k).rapport.clear();
        Execute(c.code, c.mots);
        EXPECT_EQ(Dec(k).nbErreurs, erreurs + 1) << Rapport();
        EXPECT_NE(Rapport().find("Index out of range"), std::string::npos) << Rapport();
        EXPECT_EQ(In().outilCourant, avant.outilCourant);
        EXPECT_EQ(In().correcteurs[3], avant.correcteurs[3]);
        EXPECT_EQ(In().numeroOrigine, avant.numeroOrigine);
        EXPECT_EQ(In().registreOutil, avant.registreOutil);
        EXPECT_EQ(In().codeAxeOutil, avant.codeAxeOutil);
        EXPECT_EQ(In().increment, avant.increment);
        EXPECT_EQ(In().numeros[0], avant.numeros[0]);
        EXPECT_EQ(In().brocheFraise.vitesseSurface, avant.brocheFraise.vitesseSurface);
    }
}

TEST_F(Commandes, UnArcAuxValeursQuiNeSontPasDesNombresNEstPasDecoupe)
{
    // An arc whose centre or radius is not a number has no count of steps: it is an error,
    // and no move is written for it.
    const auto mouvements = [&] {
        return std::count_if(k.trajet.enregistrements.begin(), k.trajet.enregistrements.end(),
                             [](const EnregistrementTrajet& e) { return e.genre == ENR_MOUVEMENT; });
    };
    Point(10, 0, 0);
    const auto avant = mouvements();
    const float centre[3] = {std::nanf(""), 0, 0}, debut[3] = {10, 0, 0}, fin[3] = {-10, 0, 0};
    const int erreurs = Dec(k).nbErreurs;
    Arc(centre, 10, 1, debut, fin);
    EXPECT_EQ(Dec(k).nbErreurs, erreurs + 1) << Rapport();
    EXPECT_NE(Rapport().find("Impossible arc"), std::string::npos) << Rapport();
    EXPECT_EQ(mouvements(), avant);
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
    {
        const float c[2] = {40, 10}, debut[2] = {40, 0}, fin[2] = {40, 0};
        Arc(c, 10, -1, debut, fin);
    }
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
            if (e.genre == ENR_MOUVEMENT) p.push_back({e.valeurs[0], e.valeurs[1], e.valeurs[2]});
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

// Cutter radius compensation on a closed contour: a square of 40 walked counter-clockwise
// with the tool (radius 5) on the right, outside the square, from an approach move to an
// exit move. The compensated path is each tool record moved by the last offset before it.
struct Compensation : Commandes {
    std::vector<std::vector<float>> Compense()
    {
        std::vector<std::vector<float>> p;
        float decalage[3] = {};
        for (const EnregistrementTrajet& e : k.trajet.enregistrements) {
            if (e.genre == ENR_DECALAGE) std::copy(e.valeurs, e.valeurs + 3, decalage);
            if (e.genre == ENR_MOUVEMENT && e.code >= MODE_LINEAIRE)
                p.push_back({e.valeurs[0] + decalage[0], e.valeurs[1] + decalage[1], e.valeurs[2] + decalage[2]});
        }
        return p;
    }
    std::vector<std::vector<float>> Carre(float angleArrondi)
    {
        Dec(k).cfg.limitesCompensation[0] = angleArrondi;
        Execute(1009, {{0, 600}});
        Execute(9001, {{0, -10}, {0, -10}, {0, 0}});
        EtatCompensation& c = In().comp;
        c.etat = 1;
        c.cote = 2;
        c.rayon = 5.0f;
        for (auto [x, y] : {std::pair{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}}) Point(float(x), float(y), 0);
        c.etat = 2;
        Point(-10, -10, 0);
        return Compense();
    }
};

TEST_F(Compensation, CarreAvecCoinsEnIntersection)
{
    const std::vector<std::vector<float>> p = Carre(120.0f);
    const std::vector<std::vector<float>> attendu = {{0, -5, 0},  {45, -5, 0}, {45, 45, 0},
                                                     {-5, 45, 0}, {-5, 0, 0},  {-10, -10, 0}};
    ASSERT_EQ(p.size(), attendu.size()) << Rapport();
    for (size_t i = 0; i < p.size(); ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(p[i][size_t(j)], attendu[i][size_t(j)], 1e-3f) << i << " " << j;
    EXPECT_EQ(In().comp.etat, 0);
}

// Turning roughing between a finished profile (a shoulder) and its stock, passes along X
// stepping 2 in Z, as the cycle's walk gives them by hand.
struct Ebauchage : Commandes {
    void Profils(float profondeur)
    {
        Dec(k).lec.genreCanal = 2; // a lathe: the motion mode is modal
        CycleTournage& t = In().tour;
        t = CycleTournage{};
        t.orientation = 1;
        t.profondeur2 = 1.0f; // the depth given: the value after profile 1 is taken
        const float points[6][2] = {{10, 0}, {10, -6}, {30, -6}, {10, 0}, {30, 0}, {30, -6}};
        for (int i = 0; i < 6; ++i) t.points[i][0] = points[i][0], t.points[i][1] = points[i][1];
        t.nb1 = 3;
        t.nb2 = 3;
        t.valeurs[3] = profondeur;
    }
    // The feed moves of the path as (x, z).
    std::vector<std::vector<float>> Passes()
    {
        std::vector<std::vector<float>> p;
        for (const EnregistrementTrajet& e : k.trajet.enregistrements)
            if (e.genre == ENR_MOUVEMENT && e.code == MODE_LINEAIRE) p.push_back({e.valeurs[0], e.valeurs[2]});
        return p;
    }
};

TEST_F(Ebauchage, PassesEntreUnEpaulementEtSonBrut)
{
    Execute(1009, {{0, 100}});
    Profils(2.0f);
    CycleEbauchageTour(k);
    const std::vector<std::vector<float>> attendu = {{30, 0},  {10, 0},  {10, -2}, {30, -2}, {30, 0},  {10, 0},
                                                     {10, -4}, {30, -4}, {30, -2}, {10, -2}, {10, -6}, {30, -6},
                                                     {30, -4}, {10, -4}, {10, -6}, {30, -6}, {30, -6}};
    const auto p = Passes();
    ASSERT_EQ(p.size(), attendu.size());
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_NEAR(p[i][0], attendu[i][0], 1e-3f) << i;
        EXPECT_NEAR(p[i][1], attendu[i][1], 1e-3f) << i;
    }
    EXPECT_EQ(In().modeMouvement, 1);
}

TEST_F(Ebauchage, ProfondeurNulleEtSurepaisseurs)
{
    // No depth: the pass line never moves and the cycle ends after the first approach.
    Profils(0.0f);
    CycleEbauchageTour(k);
    const std::vector<std::vector<float>> attendu = {{30, 0}, {10, 0}, {30, 0}, {10, 0}, {30, 0}};
    const auto p = Passes();
    ASSERT_EQ(p.size(), attendu.size());
    for (size_t i = 0; i < p.size(); ++i) EXPECT_NEAR(p[i][0], attendu[i][0], 1e-3f) << i;
    // Allowances: the last point of profile 1 keeps its x, the first its z.
    Profils(2.0f);
    In().tour.surepaisseur1 = 1.0f;
    In().tour.surepaisseur2 = 0.5f;
    CycleEbauchageTour(k);
    const CycleTournage& t = In().tour;
    EXPECT_FLOAT_EQ(t.points[0][0], 11.0f);
    EXPECT_FLOAT_EQ(t.points[0][1], 0.0f);
    EXPECT_FLOAT_EQ(t.points[1][0], 11.0f);
    EXPECT_FLOAT_EQ(t.points[1][1], -5.5f);
    EXPECT_FLOAT_EQ(t.points[2][0], 30.0f);
    EXPECT_FLOAT_EQ(t.points[2][1], -5.5f);
}

TEST(CentreArcProfil, LeSensChoisitLeCentre)
{
    const float p[2] = {0, 0}, q[2] = {10, 0};
    float c[2] = {99, 99};
    ASSERT_EQ(CentreArcProfil(p, q, 2, 5.0f, c), 0);
    EXPECT_NEAR(c[0], 5.0f, 1e-4f);
    EXPECT_NEAR(c[1], 0.0f, 1e-3f);
    ASSERT_EQ(CentreArcProfil(p, q, 2, 10.0f, c), 0);
    const float c2 = c[1];
    ASSERT_EQ(CentreArcProfil(p, q, 3, 10.0f, c), 0);
    EXPECT_NEAR(c[1], -c2, 1e-4f);
    EXPECT_NEAR(std::fabs(c2), std::sqrt(75.0f), 1e-3f);
    // Counter-clockwise from p to q in (x, z): the centre on the side that makes it so.
    EXPECT_GT(c2, 0.0f);
    float inchange[2] = {1, 2};
    EXPECT_EQ(CentreArcProfil(p, q, 2, 4.0f, inchange), 1);
    EXPECT_EQ(inchange[0], 1.0f);
}

TEST_F(Compensation, CoinsArrondisEtDemarrageSurArc)
{
    // With a rounding angle of 80 each outside corner of 90 degrees is a rounding arc: the
    // side ends on its own offset and the arc of at least 10 steps turns around the corner.
    const std::vector<std::vector<float>> p = Carre(80.0f);
    int arrondis = 0;
    for (const EnregistrementTrajet& e : k.trajet.enregistrements)
        arrondis += e.genre == ENR_DECALAGE && e.sousGenre == 4;
    EXPECT_GE(arrondis, 3 * 10); // the three corners between the sides
    const std::vector<std::vector<float>> coins = {{40, -5, 0}, {45, 0, 0}, {45, 40, 0},
                                                   {40, 45, 0}, {0, 45, 0}, {-5, 40, 0}};
    for (const std::vector<float>& c : coins) {
        bool trouve = false;
        for (const std::vector<float>& q : p)
            trouve = trouve || (std::fabs(q[0] - c[0]) < 1e-3f && std::fabs(q[1] - c[1]) < 1e-3f);
        EXPECT_TRUE(trouve) << c[0] << " " << c[1];
    }
    // Every point of the path keeps the radius from the square's outline.
    for (const std::vector<float>& q : p) {
        if (q[0] < -5.001f || q[0] > 45.001f || q[1] < -5.001f || q[1] > 45.001f) continue;
        const float dx = std::max({0.0f - q[0], q[0] - 40.0f, 0.0f}), dy = std::max({0.0f - q[1], q[1] - 40.0f, 0.0f});
        if (q[0] >= 0 && q[0] <= 40 && q[1] >= 0 && q[1] <= 40) continue; // the approach and the exit
        EXPECT_NEAR(std::hypot(dx, dy), 5.0f, 1e-2f) << q[0] << " " << q[1];
    }
    // Compensation cannot start on an arc: reported, no offset.
    VideTableEnregistrements(k);
    EtatCompensation& c = In().comp;
    c = EtatCompensation{};
    c.etat = 1;
    c.cote = 2;
    c.rayon = 5.0f;
    {
        const float c[2] = {0, 10}, debut[2] = {0, 0}, fin[2] = {10, 10};
        Arc(c, 10, -1, debut, fin);
    }
    EXPECT_NE(Rapport().find("cannot start or end on an arc"), std::string::npos) << Rapport();
    for (float v : c.decalageApplique) EXPECT_EQ(v, 0.0f);
}

// Canned cycles at points of the XY plane on the FANUC mill (controller type 4), from a start
// 20 above the part: R 2 above the point, depth 10 below it, return to R.
struct Cycles : Commandes {
    void Cycle(int entree, int etat = 1)
    {
        Execute(1009, {{0, 100}});
        Execute(9001, {{0, 0}, {0, 0}, {0, 20}});
        EtatCycle& c = In().cycle;
        c = EtatCycle{};
        c.etat = etat;
        c.fin = 0;
        c.entree = entree;
        c.valeurR = 2.0f;
        c.profondeur = -10.0f;
        c.profondeurDonnee = 1;
        for (int i = 0; i < 9; ++i) c.axesDepart[i] = In().axes[1 + i];
    }
    // The tool records of the path as (mode, z) at each x.
    std::vector<std::vector<float>> Trajet()
    {
        std::vector<std::vector<float>> p;
        for (const EnregistrementTrajet& e : k.trajet.enregistrements)
            if (e.genre == ENR_MOUVEMENT) p.push_back({float(e.code), e.valeurs[0], e.valeurs[1], e.valeurs[2]});
        return p;
    }
    void Compare(const std::vector<std::vector<float>>& p, const std::vector<std::vector<float>>& attendu)
    {
        ASSERT_EQ(p.size(), attendu.size()) << Rapport();
        for (size_t i = 0; i < p.size(); ++i)
            for (size_t j = 0; j < attendu[i].size(); ++j) EXPECT_NEAR(p[i][j], attendu[i][j], 1e-3f) << i << " " << j;
    }
    void Verifie(const std::vector<std::vector<float>>& attendu) { Compare(Trajet(), attendu); }
};

TEST_F(Cycles, PerçageSimpleEtTemporisation)
{
    Cycle(1);
    Point(10, 10, 0);
    Point(20, 10, 0);
    // Rapid over the point at the start height, down to R, feed to the depth, rapid back to
    // R; the next point from R.
    Verifie({{1, 10, 10, 20},
             {1, 10, 10, 2},
             {0, 10, 10, -10},
             {1, 10, 10, 2},
             {1, 20, 10, 2},
             {1, 20, 10, 2},
             {0, 20, 10, -10},
             {1, 20, 10, 2}});
    // Entry 2 dwells at the bottom; a one-shot cycle ends after its point.
    VideTableEnregistrements(k);
    Cycle(2, 2);
    In().cycle.tempo = 1.5f;
    const float avant = Dec(k).tempsUsinage;
    Point(10, 10, 0);
    // Times: 10 over, 18 down and 12 back at rapid (0.06, 0.108, 0.072 s), 12 at 100 mm/min
    // (7.2 s), the dwell 1.5 s.
    EXPECT_NEAR(Dec(k).tempsUsinage - avant, 0.06f + 0.108f + 7.2f + 1.5f + 0.072f, 1e-3f);
    EXPECT_EQ(In().cycle.etat, 0);
    Point(20, 10, 0);
    EXPECT_NEAR(Trajet().back()[3], 0.0f, 1e-3f); // a plain move now
}

TEST_F(Cycles, DebourrageEtPocheCirculaire)
{
    // Entry 7 with pecks of 5 from R: 12 / 5 gives 3 equal pecks of 4, each retracted to R,
    // and one unit back down above the level reached before the next.
    Cycle(7);
    In().cycle.pecks = 1;
    In().cycle.increment1 = 5.0f;
    Point(10, 10, 0);
    Verifie({{1, 10, 10, 20},
             {1, 10, 10, 2},
             {0, 10, 10, -2},
             {4, 10, 10, 2},
             {1, 10, 10, -1},
             {0, 10, 10, -6},
             {4, 10, 10, 2},
             {1, 10, 10, -5},
             {0, 10, 10, -10},
             {4, 10, 10, 2},
             {4, 10, 10, 2}});
    // Entry 11 mills circles of the pocket at the bottom: step 0.9 x the tool radius (4.5 for
    // a cutter of 10), radii 4.5 and 9 below half of a 20 diameter.
    VideTableEnregistrements(k);
    Execute(6000, {{0, 10}});
    Cycle(11);
    In().cycle.diametre = 20.0f;
    In().modeArc = 3;
    Point(10, 10, 0);
    std::vector<float> rayons;
    for (const EnregistrementTrajet& e : k.trajet.enregistrements)
        if (e.genre == ENR_MOUVEMENT && e.code == MODE_ARC_ANTIHORAIRE && std::fabs(e.valeurs[2] + 10) < 1e-3f)
            rayons.push_back(std::hypot(e.valeurs[0] - 10, e.valeurs[1] - 10));
    ASSERT_FALSE(rayons.empty());
    EXPECT_NEAR(*std::min_element(rayons.begin(), rayons.end()), 4.5f, 1e-3f);
    EXPECT_NEAR(*std::max_element(rayons.begin(), rayons.end()), 9.0f, 1e-3f);
}

TEST_F(Cycles, CycleNonModeleSansParametres)
{
    // A cycle the decoder does not model on this controller, whose parameters are all zero,
    // makes no move at all.
    Dec(k).cfg.canaux[0].typeControleur = 1;
    Cycle(40);
    const size_t avant = k.trajet.enregistrements.size();
    Point(10, 10, 0);
    EXPECT_EQ(k.trajet.enregistrements.size(), avant);
}

// The MAHO pocket and slot cycles at the bottom of a hole (tool of diameter 10): the straight
// feed moves between their circles, worked out by hand, and every arc point at its pass radius.
struct PochesMaho : Cycles {
    std::vector<std::vector<float>> Droites()
    {
        std::vector<std::vector<float>> p;
        for (const auto& e : Trajet())
            if (e[0] == 0.0f) p.push_back({e[1], e[2]});
        return p;
    }
    void Verifie2D(const std::vector<std::vector<float>>& attendu) { Compare(Droites(), attendu); }
    void Depart()
    {
        Cycle(79);
        Execute(9001, {{0, 0}, {0, 0}, {0, -10}});
        In().geometrieOutil[0] = 10.0f;
        VideTableEnregistrements(k);
    }
};

TEST_F(PochesMaho, PocheCirculaireEnPourcentDuDiametre)
{
    Depart();
    EtatCycle& c = In().cycle;
    c.diametre = 40.0f;
    c.pourcentage = 70.0f;
    const float centre[3] = {0, 0, -10};
    CyclePocheCirculairePourcent(k, 3, centre);
    // Step 7 (70 % of 10), final radius 20 - 5: circles at 7, 14 and exactly 15.
    Verifie2D({{7, 0}, {0, 0}, {14, 0}, {0, 0}, {15, 0}, {0, 0}});
    for (const auto& e : Trajet())
        if (e[0] == 3.0f) {
            const float r = std::hypot(e[1], e[2]);
            EXPECT_TRUE(std::fabs(r - 7) < 1e-2f || std::fabs(r - 14) < 1e-2f || std::fabs(r - 15) < 1e-2f) << r;
        }
    // A tool wider than the pocket: reported, no move; a straight mode: nothing.
    VideTableEnregistrements(k);
    c.diametre = 8.0f;
    CyclePocheCirculairePourcent(k, 3, centre);
    CyclePocheCirculairePourcent(k, 1, centre);
    EXPECT_TRUE(Trajet().empty());
    EXPECT_NE(Rapport().find(TextePp(k, 97)), std::string::npos) << Rapport();
}

TEST_F(PochesMaho, RainureEnOblongsFermes)
{
    Depart();
    EtatCycle& c = In().cycle;
    c.longueurRainure = 60.0f;
    c.largeurRainure = 30.0f;
    const float centre[3] = {0, 0, -10};
    CycleRainure(k, 3, centre);
    // Final radius 15 - 5 = 10, straight sides 60 - 2 x 15 = 30 along Y: passes at 7 and 10,
    // each to T (0, 30), out to T + r, a half turn to T - r, down to the centre - r, a half
    // turn to the centre + r, up to T + r.
    Verifie2D({{0, 30}, {7, 30}, {-7, 0}, {7, 30}, {0, 30}, {10, 30}, {-10, 0}, {10, 30}});
    EXPECT_FLOAT_EQ(c.diametre, 30.0f);
    // A slot too short for the tool: reported.
    c.longueurRainure = 8.0f;
    c.largeurRainure = 30.0f;
    CycleRainure(k, 3, centre);
    EXPECT_NE(Rapport().find(TextePp(k, 95)), std::string::npos) << Rapport();
}
