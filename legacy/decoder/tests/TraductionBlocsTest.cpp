// Tapes whose G words start cutter compensation, canned cycles and the turning roughing,
// decoded through the block actions and the motion commands; the path worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "legacy/decoder/tests/BandesEssai.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/FonctionsG.h"
#include "legacy/decoder/FonctionsParametres.h"
#include "legacy/decoder/RunDecodeur.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/Trajet.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

using Points = std::vector<std::vector<float>>;

struct TapesTraduites : BandesEssai {
    // A configuration of the installation (FANUC by default), then the test's own lines.
    void Configure(const std::string& suite = "", const std::string& echantillon = "fanuc.cfg")
    {
        BandesEssai::Configure(echantillon, suite);
    }
    void Decode(const std::string& bande) { BandesEssai::Decode(bande); }
    // Every tool-position record, with the offset record in force added (compensated paths).
    Points Trajet(bool avecDecalage, int seulementCode = -1)
    {
        Points p;
        float decalage[3] = {};
        for (const EnregistrementTrajet& e : k.trajet.enregistrements) {
            if (e.genre == ENR_DECALAGE && avecDecalage) std::copy(e.valeurs, e.valeurs + 3, decalage);
            if (e.genre != ENR_MOUVEMENT || e.code < MODE_LINEAIRE || (seulementCode >= 0 && e.code != seulementCode))
                continue;
            p.push_back({e.valeurs[0] + decalage[0], e.valeurs[1] + decalage[1], e.valeurs[2] + decalage[2]});
        }
        return p;
    }
    // The moves without the arcs' steps (an arc leaves its end point, code 13).
    Points SansPasArcs() const
    {
        Points p;
        for (const EnregistrementTrajet& e : k.trajet.enregistrements)
            if (e.genre == ENR_MOUVEMENT &&
                (e.code == MODE_LINEAIRE || e.code == MODE_RAPIDE || e.code == MODE_ARC_ANTIHORAIRE + MODE_DERNIER_PAS))
                p.push_back({e.valeurs[0], e.valeurs[1], e.valeurs[2]});
        return p;
    }
    // The G numbers of the cycle records.
    std::vector<int> CyclesEnregistres() const
    {
        std::vector<int> c;
        for (const EnregistrementTrajet& e : k.trajet.enregistrements)
            if (e.genre == ENR_CYCLE) c.push_back(e.code);
        return c;
    }
    void Outil1Rayon5()
    {
        k.outils.nombre = 1;
        OutilAncien& o = k.outils.outils[0];
        o.numero = 1, o.genre = 1, o.rayon = 5.0f;
    }
    void Verifie(const Points& obtenu, const Points& attendu)
    {
        ASSERT_EQ(obtenu.size(), attendu.size()) << Rapport();
        for (size_t i = 0; i < attendu.size(); ++i)
            for (size_t j = 0; j < attendu[i].size(); ++j)
                EXPECT_NEAR(obtenu[i][j], attendu[i][j], 1e-3f) << "point " << i << " axis " << j << "\n" << Rapport();
    }
};

} // namespace

TEST_F(TapesTraduites, CompensationG42SurUnContourFerme)
{
    Configure();
    // Tool 1, of radius 5, walks a 40 mm square counter-clockwise with the tool on its right
    // (outside); corners by extended intersection.
    Outil1Rayon5();
    Dec(k).cfg.limitesCompensation[0] = 120.0f;
    Decode("%\nO10\nN1 G90 G17 G0 X-10. Y-10. Z0\nN2 T1\nN3 G42 G1 X0 Y0 F600.\nN4 X40.\nN5 Y40.\nN6 X0\nN7 Y0\n"
           "N8 G40 X-10. Y-10.\nN9 M30\n");
    EXPECT_EQ(r.erreurs, 0) << Rapport();
    // The approach ends at the first side's offset point, each corner at the intersection of
    // the offset sides, the exit on its programmed point.
    Verifie(Trajet(true),
            {{-10, -10, 0}, {0, -5, 0}, {45, -5, 0}, {45, 45, 0}, {-5, 45, 0}, {-5, 0, 0}, {-10, -10, 0}});
    EXPECT_EQ(Dec(k).in.comp.etat, 0);
}

TEST_F(TapesTraduites, CyclesDePercageFanuc)
{
    Configure();
    Decode("%\nO20\nN1 G90 G17 G0 X0 Y0 Z10.\nN2 G99 G81 X10. Y10. Z-5. R2. F100.\nN3 X20.\n"
           "N4 G98 G83 X30. Y10. Z-6. R2. Q3.\nN5 G80 G0 Z50.\nN6 M30\n");
    EXPECT_EQ(r.erreurs, 0) << Rapport();
    // G81 (G99): over the hole at the current level, rapid to R, feed to the bottom, back to
    // R; the next hole is reached at the R level. G83 (G98) from Z10: three equal pecks of
    // 8/3 between R (Z2) and the bottom (Z-6), each retracting to R and coming back one unit
    // above the depth reached, then the return to the start level; G80 then Z50.
    const float u = 8.0f / 3.0f;
    Verifie(Trajet(false),
            {{0, 0, 10},  {10, 10, 10},    {10, 10, 2},         {10, 10, -5}, {10, 10, 2},         {20, 10, 2},
             {20, 10, 2}, {20, 10, -5},    {20, 10, 2},         {30, 10, 10}, {30, 10, 2},         {30, 10, 2 - u},
             {30, 10, 2}, {30, 10, 3 - u}, {30, 10, 2 - 2 * u}, {30, 10, 2},  {30, 10, 3 - 2 * u}, {30, 10, -6},
             {30, 10, 2}, {30, 10, 10},    {30, 10, 50}});
    // Each hole leaves its cycle record with the G number and the bottom point.
    const std::vector<int> cycles = CyclesEnregistres();
    EXPECT_EQ(cycles, (std::vector<int>{81, 81, 83}));
}

TEST_F(TapesTraduites, EbauchageTourEntreDeuxProfils)
{
    // A lathe: G160 opens the finished profile (pass depth 2 along Z), a second G160 the
    // stock, G80 roughs between them.
    Configure("fonction_g=160,160,1\ncode=CTURN_R,DZ,1,150\n");
    Dec(k).lec.genreCanal = 2;
    Decode("%\nO30\nN1 G0 X40. Z5.\nN2 G160 DZ2.\nN3 G1 X10. Z0 F100.\nN4 Z-6.\nN5 X30.\nN6 G160\nN7 X10. Z0\n"
           "N8 X30.\nN9 Z-6.\nN10 G80\nN11 M30\n");
    EXPECT_EQ(r.erreurs, 0) << Rapport();
    // The shoulder's passes, as the roughing walks them (x, z): in along X at Z0, along the
    // finished profile to the next pass line, out to the stock and along it, ...
    Points passes;
    for (const auto& p : Trajet(false, 0)) passes.push_back({p[0], p[2]});
    Verifie(passes, {{30, 0},
                     {10, 0},
                     {10, -2},
                     {30, -2},
                     {30, 0},
                     {10, 0},
                     {10, -4},
                     {30, -4},
                     {30, -2},
                     {10, -2},
                     {10, -6},
                     {30, -6},
                     {30, -4},
                     {10, -4},
                     {10, -6},
                     {30, -6},
                     {30, -6}});
}

TEST_F(TapesTraduites, FonctionsFnSurLesParametresQ)
{
    Configure("", "heiden.cfg");
    Decode("%P G71 *\nN10 D00 Q1 P01 +9 *\nN20 D05 Q2 P01 +Q1 *\nN30 D13 Q3 P01 +1 P02 +1 *\n"
           "N40 D04 Q4 P01 +Q1 P02 -Q2 *\nN50 D02 Q5 P01 +1 *\nN60 M30 *\n");
    EXPECT_FLOAT_EQ(ValeurVariableParNumero(k, 4, 1), 9.0f);
    EXPECT_FLOAT_EQ(ValeurVariableParNumero(k, 4, 2), 3.0f);          // the square root
    EXPECT_NEAR(ValeurVariableParNumero(k, 4, 3), 0.7853982f, 1e-6f); // atan2 in radians
    EXPECT_FLOAT_EQ(ValeurVariableParNumero(k, 4, 4), -3.0f);         // 9 / -Q2
    EXPECT_EQ(TrouveVariable(k, 1, 4, 5), nullptr) << "FN2 with one operand writes nothing";
}

TEST_F(TapesTraduites, FonctionsArobaseSurLesParametresR)
{
    Configure("", "sinumerik.cfg");
    Decode("%MPF4\nN10 @201 R1 K-2.5\nN20 @610 R2 R1\nN30 @630 R3 K30\nN40 @622 R1\nN50 @201 R5\nN60 @999 R1\n"
           "N70 M30\n");
    EXPECT_FLOAT_EQ(ValeurVariableParNumero(k, 3, 2), 2.5f); // |R1|
    EXPECT_NEAR(ValeurVariableParNumero(k, 3, 3), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(ValeurVariableParNumero(k, 3, 1), -3.0f); // floor(-2.5)
    // Too few operands: applied with the missing one 0, and reported; an unassigned number
    // runs its macro, reported when it is missing.
    EXPECT_NE(TrouveVariable(k, 1, 3, 5), nullptr);
    EXPECT_FLOAT_EQ(ValeurVariableParNumero(k, 3, 5), 0.0f);
    EXPECT_NE(Rapport().find("@201"), std::string::npos) << Rapport();
    EXPECT_NE(Rapport().find("_@999"), std::string::npos) << Rapport();
}

TEST_F(TapesTraduites, FonctionsArobaseAuxPlacesQuAucunEntierNeTient)
{
    // The parameter a function reads or writes is a base of the configuration plus the
    // operands: past an int, the function is an error of the run that says it and writes
    // nothing; a move or a copy of R1 and R2 stops at R2, whose place is past an int (the
    // place of R1 is the last an int holds, its value moved there).
    const struct {
        const char* reglages;
        const char* bloc;
        float r1; // R1 after the block
    } cas[] = {
        {"reglage=10,2147483000\n", "@361 R1 K1000", 5},
        {"reglage=41,2147483647\n", "@330 R1 K1 K1 K1", 5},
        {"reglage=41,2147483647\nreglage=0,1\n", "@430 K1 K1 K0 K9", 5},
        {"reglage=47,2147483647\n", "@41 R1 R2", 0},
        {"reglage=47,2147483647\n", "@43 R1 R2", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.bloc);
        Configure(c.reglages, "sinumerik.cfg");
        Decode(std::string("%MPF4\nN10 @201 R1 K5\nN20 @201 R2 K6\nN30 ") + c.bloc + "\nN40 M30\n");
        EXPECT_NE(Rapport().find("Index out of range"), std::string::npos) << Rapport();
        EXPECT_EQ(r.erreurs, 1) << Rapport();
        EXPECT_FLOAT_EQ(ValeurVariableParNumero(k, 3, 1), c.r1);
        EXPECT_FLOAT_EQ(ValeurVariableParNumero(k, 3, 2), 6.0f);
    }
}

TEST(CompareValeurs, SixGenresAuMillimePres)
{
    const struct {
        int genre;
        float a, b;
        int attendu;
    } cas[] = {{1, 1.0f, 1.0005f, 0}, {1, 1.0f, 1.01f, 1}, {2, 1.0f, 1.0005f, 1}, {2, 1.0f, 1.01f, 0},
               {3, 1.0005f, 1.0f, 1}, {3, 1.01f, 1.0f, 0}, {4, 0.9f, 1.0f, 1},    {4, 1.0f, 1.0f, 0},
               {5, 0.9995f, 1.0f, 1}, {5, 0.9f, 1.0f, 0},  {6, 1.1f, 1.0f, 1},    {6, 1.0f, 1.0f, 0},
               {7, 0.0f, 5.0f, 1}};
    for (const auto& c : cas) EXPECT_EQ(CompareValeurs(c.genre, c.a, c.b), c.attendu) << c.genre << " " << c.a;
}

TEST_F(TapesTraduites, OriginesDeTravailEtCoordonneesMachine)
{
    Configure();
    // Origin 1 at (100, 50, 0); origin 2 at (-20, 0, 5) with an axis offset of 1 on X.
    k.decodeur.origines[1][0] = 100, k.decodeur.origines[1][1] = 50;
    k.decodeur.origines[2][0] = -20, k.decodeur.origines[2][2] = 5;
    Dec(k).tr.originesB[2][0] = 1;
    Decode("%\nO40\nN1 G90 G54 G0 X10. Y0 Z0\nN2 G55 X10. Y0 Z0\nN3 G53 X10.\nN4 X0\nN5 G54 Z2.\nN6 M30\n");
    EXPECT_EQ(r.erreurs, 0) << Rapport();
    // G55 adds its values and its offset; G53 is machine coordinates for its block only (Y
    // and Z keep their machine values there); G55 is back at N4.
    Verifie(Trajet(false), {{110, 50, 0}, {-9, 0, 5}, {10, 0, 5}, {-19, 0, 5}, {-19, 0, 2}});
    EXPECT_EQ(Dec(k).tr.origineCourante, 1);

    // An origin defined by number from the current one (ORG), then selected by G56.
    k.trajet.enregistrements.clear();
    Configure("code=ORG2,ORG,1,47\n");
    k.decodeur.origines[1][0] = 100, k.decodeur.origines[1][1] = 50;
    Decode("%\nO41\nN1 G90 G54\nN2 ORG3 X5. Y-5.\nN3 G56 G0 X1. Y0 Z0\nN4 M30\n");
    EXPECT_EQ(r.erreurs, 0) << Rapport();
    Verifie(Trajet(false), {{106, 45, 0}});
    EXPECT_EQ(RangOrigine(k, 3.0f), 3);
}

TEST_F(TapesTraduites, RainureEtPocheMahoLuesSurLaBande)
{
    Configure("", "maho.cfg");
    // Tool 1, of diameter 10. G88 defines a slot 60 long and 30 wide, 10 deep, returning 2
    // above the point; G89 a pocket of radius 20 (R), stepover 70 % (I), counter-clockwise
    // (J-1). G79 calls the cycle at its point.
    Outil1Rayon5();
    Decode("%\nN1 G17 G90 G0 X0 Y0 Z10 T1\nN2 G88 X60 Y30 Z-10 B2\nN3 G79 X50 Y20 Z0\n"
           "N4 G89 Z-5 B2 R20 I70 J-1\nN5 G79 X0 Y0 Z0\nN6 M30\n");
    EXPECT_EQ(r.erreurs, 0) << Rapport();
    const Points p = SansPasArcs();
    // The slot at (50, 20): from the start level (Z10) to R (the point's level), down to
    // Z-10; oblongs at radii 7 and 10 (final 15 - 5) whose straight sides run 30 along Y
    // (60 - 2 x 15); back to 2 above the point. The pocket at (0, 0) starts where the slot
    // left the tool (Z2): circles at 7, 14 and exactly 15 (20 - 5), then 2 above.
    Verifie(p, {{0, 0, 10},    {50, 20, 10},  {50, 20, 0},   {50, 20, -10}, {50, 50, -10}, {57, 50, -10},
                {43, 50, -10}, {43, 20, -10}, {57, 20, -10}, {57, 50, -10}, {50, 50, -10}, {60, 50, -10},
                {40, 50, -10}, {40, 20, -10}, {60, 20, -10}, {60, 50, -10}, {50, 20, 2},   {0, 0, 2},
                {0, 0, 0},     {0, 0, -5},    {7, 0, -5},    {7, 0, -5},    {0, 0, -5},    {14, 0, -5},
                {14, 0, -5},   {0, 0, -5},    {15, 0, -5},   {15, 0, -5},   {0, 0, -5},    {0, 0, 2}});
    const std::vector<int> cycles = CyclesEnregistres();
    EXPECT_EQ(cycles, (std::vector<int>{88, 89}));
    // J-1 turns the pocket counter-clockwise.
    EXPECT_EQ(Dec(k).in.cycle.modeArcPoche, 3);
}

TEST_F(TapesTraduites, SplineCollecteeExecuteeParG1)
{
    Configure("fonction_g=142,142,1\n");
    Decode("%\nO50\nN1 G90 G0 X0 Y0 Z0\nN2 G142\n");
    // A clamped cubic of four points (0,0) (10,20) (30,20) (40,0), then, its knots
    // decreasing, a second one back to (0,0); G1 ends the spline mode and runs them. Each
    // knot brought a point: a run of eight knots uses the first four of its points.
    SplineCollectee& s = Dec(k).tr.spline;
    ASSERT_EQ(Dec(k).tr.modeSpline, 1);
    s.noeuds = {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1};
    const float p[16][2] = {{0, 0},  {10, 20},  {30, 20},  {40, 0}, {40, 0}, {40, 0}, {40, 0}, {40, 0},
                            {40, 0}, {30, -20}, {10, -20}, {0, 0},  {0, 0},  {0, 0},  {0, 0},  {0, 0}};
    for (const auto& q : p) s.points.insert(s.points.end(), {q[0], q[1], 0.0f, 1.0f});
    const float avant = Dec(k).tempsUsinage;
    Dec(k).in.avanceMinute = 600.0f;
    ASSERT_EQ(TraiteCodeG(k, 1.0f), 0);
    EXPECT_EQ(Dec(k).tr.modeSpline, 0);
    int splines = 0;
    bool milieu = false;
    for (const EnregistrementTrajet& e : k.trajet.enregistrements) {
        splines += e.genre == ENR_GROUPE_AXES;
        // The curve at u = 0.5: (P0 + 3 P1 + 3 P2 + P3) / 8 = (20, 15).
        if (e.genre == ENR_MOUVEMENT && e.code == MODE_SPLINE && std::fabs(e.valeurs[0] - 20) < 1e-3f &&
            std::fabs(e.valeurs[1] - 15) < 1e-3f)
            milieu = true;
    }
    EXPECT_EQ(splines, 2);
    EXPECT_TRUE(milieu);
    EXPECT_NEAR(Dec(k).in.positionOutil[0], 0.0f, 1e-4f);
    EXPECT_GT(Dec(k).tempsUsinage, avant);
    EXPECT_TRUE(s.noeuds.empty());
}

TEST_F(TapesTraduites, PerçageMahoParPasDegressifs)
{
    Configure("", "maho.cfg");
    // G83: R 2 above the point (Y), 10 deep (Z), pecks of 4 (K) shrinking by 1 (I) down to
    // the last one; each peck retracts to R.
    Decode("%\nN1 G17 G90 G0 X0 Y0 Z10\nN2 G83 Y2 Z-10 K4 I1\nN3 G79 X10 Y10 Z0\nN4 M30\n");
    EXPECT_EQ(r.erreurs, 0) << Rapport();
    // Pecks to -4, -7 (step 3), -9 (step 2), then the depth (the step would be 1 and reach
    // -10 exactly).
    Verifie(Trajet(false), {{0, 0, 10},
                            {10, 10, 10},
                            {10, 10, 2},
                            {10, 10, -4},
                            {10, 10, 2},
                            {10, 10, -7},
                            {10, 10, 2},
                            {10, 10, -9},
                            {10, 10, 2},
                            {10, 10, -10},
                            {10, 10, 2}});
}

TEST_F(TapesTraduites, BouclesWhileFanuc)
{
    Configure();
    // Three turns of the outer loop, each running the inner one twice; a loop whose test is
    // false at once is passed over.
    Decode("%\nO60\nN1 #1=0\nN2 WHILE [#1 LT 3] DO1\nN3 #2=0\nN4 WHILE [#2 LT 2] DO2\nN5 G1 X#1 Y#2 F100\n"
           "N6 #2=#2+1\nN7 END2\nN8 #1=#1+1\nN9 END1\nN10 WHILE [#1 LT 0] DO1\nN11 G1 Z-1\nN12 END1\n"
           "N13 G0 Z50\nN14 M30\n");
    EXPECT_EQ(r.erreurs, 0) << Rapport();
    Verifie(Trajet(false), {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 1, 0}, {2, 1, 50}});
    EXPECT_TRUE(Dec(k).lec.boucles.empty());
}

TEST_F(TapesTraduites, PocheRectangulaireMahoLueSurLaBande)
{
    Configure("", "maho.cfg");
    // Tool 1, of radius 5. G87: a rectangle 40 long (X word, along Y) and 30 wide (Y word,
    // along X), corner radius 8 (R), 5 deep, stepover 70 % (I), back 2 above the point.
    Outil1Rayon5();
    Decode("%\nN1 G17 G90 G0 X0 Y0 Z10 T1\nN2 G87 X40 Y30 Z-5 B2 R8 I70 J-1\nN3 G79 X0 Y0 Z0\nN4 M30\n");
    EXPECT_EQ(r.erreurs, 0) << Rapport();
    const Points p = SansPasArcs();
    // Step 10 x 0.7 = 7; corner radius 8 - 5 = 3 about corners at half-extents 15 - 5 - 3 = 7
    // (X) and 20 - 5 - 3 = 12 (Y); two laps (12 / 7 + 1), the first at (3.5, 6), the second
    // at full size. Each lap: out to the corner's side, a quarter arc, along the side, ...
    // back to the first corner's side.
    Verifie(p, {{0, 0, 10},    {0, 0, 10},    {0, 0, 0},      {0, 0, -5},     {6.5, 6, -5},  {3.5, 9, -5},
                {-3.5, 9, -5}, {-6.5, 6, -5}, {-6.5, -6, -5}, {-3.5, -9, -5}, {3.5, -9, -5}, {6.5, -6, -5},
                {6.5, 6, -5},  {10, 12, -5},  {7, 15, -5},    {-7, 15, -5},   {-10, 12, -5}, {-10, -12, -5},
                {-7, -15, -5}, {7, -15, -5},  {10, -12, -5},  {10, 12, -5},   {0, 0, 2}});
    const std::vector<int> cycles = CyclesEnregistres();
    EXPECT_EQ(cycles, (std::vector<int>{87}));
    EXPECT_EQ(k.poche.tours, 2);
    // The corners turn about +Z, the way the laps go: every step of the first arc stays in
    // its corner's outer quadrant.
    size_t i = 0;
    while (i < k.trajet.enregistrements.size() && k.trajet.enregistrements[i].code != 3) ++i;
    int pas = 0;
    for (; i < k.trajet.enregistrements.size() && k.trajet.enregistrements[i].code == 3; ++i) {
        const float* v = k.trajet.enregistrements[i].valeurs;
        if (k.trajet.enregistrements[i].genre != ENR_MOUVEMENT) continue;
        ++pas;
        EXPECT_GE(v[0], 3.5f - 1e-3f) << pas;
        EXPECT_GE(v[1], 6.0f - 1e-3f) << pas;
    }
    EXPECT_GT(pas, 2);
}

TEST_F(TapesTraduites, CycleSurUnAxeDuTroisiemeGroupe)
{
    Configure("code=WW,W,1,151\n");
    // A W axis word; G81 names W: the cycle works on the third group, its levels measured on W (R plane W2,
    // bottom W-5, from the hole's W0) and W following them; the next block gives X only and
    // the cycle keeps W's value at the point. G80 ends it, and the next cycle takes its axes
    // from its own first block.
    Decode("%\nO70\nN1 G90 G17 G0 X0 Y0 Z10.\nN2 G99 G81 X10. Y10. W0 Z-5. R2. F100.\nN3 X20.\nN4 G80\n"
           "N5 G81 X30. Y10. Z-5. R2.\nN6 G80 M30\n");
    EXPECT_EQ(r.erreurs, 0) << Rapport();
    std::vector<float> w;
    for (const EnregistrementTrajet& e : k.trajet.enregistrements)
        if (e.genre == ENR_AXES_UVW) w.push_back(e.valeurs[2]);
    // Over the hole (R above the start level), R, the bottom, back to R: W 2, 2, -5, 2, at
    // both holes.
    ASSERT_GE(w.size(), 8u);
    const std::vector<float> attendu = {2, 2, -5, 2, 2, 2, -5, 2};
    EXPECT_EQ(std::vector<float>(w.begin(), w.begin() + 8), attendu);
    // The tool point follows the same levels from the point's level (Z10).
    Points p = Trajet(false);
    ASSERT_GE(p.size(), 9u) << Rapport();
    Verifie(Points(p.begin(), p.begin() + 9), {{0, 0, 10},
                                               {10, 10, 12},
                                               {10, 10, 12},
                                               {10, 10, 5},
                                               {10, 10, 12},
                                               {20, 10, 12},
                                               {20, 10, 12},
                                               {20, 10, 5},
                                               {20, 10, 12}});
    // N5 has no third-group word: the plain cycle, its bottom on Z.
    bool fondZ = false;
    for (const auto& q : p) fondZ = fondZ || (std::fabs(q[0] - 30) < 1e-3f && std::fabs(q[2] + 5) < 1e-3f);
    EXPECT_TRUE(fondZ);
    EXPECT_EQ(Dec(k).in.cycle.drapeauxAxes[0], -1) << "G80 then G81 of N5 without W: the flags were taken again";
}
