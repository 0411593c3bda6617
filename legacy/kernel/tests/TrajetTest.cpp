// The path record table: curve records, cursors, lookups, and the toolpath overlay.
#include <gtest/gtest.h>

#include <cmath>

#include "engines/zbuffer/kernel/ZBImage.h"
#include "legacy/decoder/MarquesRaster.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/Trajet.h"
#include "legacy/kernel/VueRaster.h"
#include "legacy/kernel/tests/NoyauEssai.h"

namespace {

// Adds one record and fills it in. The block is never written to the record here: it goes through
// blocCourant, which must therefore be set before NouvelEnregistrement creates the record.
EnregistrementTrajet& Ajoute(NoyauAncien& k, int genre, int bloc, float x = 0, float y = 0, float z = 0, int code = 0)
{
    EnregistrementTrajet* e = nullptr;
    k.etatTrajet.blocCourant = bloc;
    NouvelEnregistrement(k, &e);
    e->genre = uint8_t(genre);
    e->code = int16_t(code);
    e->valeurs[0] = x, e->valeurs[1] = y, e->valeurs[2] = z;
    return *e;
}

// A curve record of n points in XY at height z, points (i, 10 i).
EnregistrementTrajet& Courbe(NoyauAncien& k, int genre, int bloc, int n, float c)
{
    // valeurs[1] carries the sub-step count and valeurs[2] the constant coordinate, so the points
    // list holds only the two varying coordinates, or all three for ENR_COURBE_XYZ.
    EnregistrementTrajet& e = Ajoute(k, genre, bloc, 0, float(n), c);
    for (int i = 0; i < n; ++i) {
        e.points.push_back(float(i));
        e.points.push_back(float(10 * i));
        if (genre == ENR_COURBE_XYZ) e.points.push_back(float(100 * i));
    }
    return e;
}

struct Trajet : testing::Test {
    NoyauAncien k;
    void SetUp() override
    {
        TailleTableEnregistrements(k, 1000, 1000);
        k.etatTrajet.numerosCanaux = {1};
        k.etatTrajet.canalCourant = 0;
    }
};

} // namespace

TEST_F(Trajet, PointsDesEnregistrementsCourbes)
{
    const struct {
        // The constant 7 fills the axis the plane leaves out: y for XZ, x for YZ. ENR_COURBE_XYZ
        // takes its third coordinate from the points instead, so 200 and not 7.
        int genre;
        float p[3];
    } cas[] = {{ENR_COURBE_XY, {2, 20, 7}},
               {ENR_COURBE_XZ, {2, 7, 20}},
               {ENR_COURBE_YZ, {7, 2, 20}},
               {ENR_COURBE_XYZ, {2, 20, 200}}};
    for (const auto& c : cas) {
        EnregistrementTrajet e;
        e.genre = uint8_t(c.genre);
        // The fraction is dropped: a count rounded to 4 would look past the three points stored,
        // whereas 3 ends on point 2, (2, 20).
        e.valeurs[1] = 3.9f; // three sub-steps
        e.valeurs[2] = 7.0f;
        for (int i = 0; i < 3; ++i) {
            e.points.push_back(float(i));
            e.points.push_back(float(10 * i));
            if (c.genre == ENR_COURBE_XYZ) e.points.push_back(float(100 * i));
        }
        float p[3] = {-1, -1, -1};
        PointFinEnregistrement(e, p);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(p[i], c.p[i]) << c.genre;
    }
    // With no points the box keeps inverted bounds, its minimum above its maximum.
    EnregistrementTrajet vide;
    vide.genre = ENR_COURBE_XY;
    float mn[3], mx[3];
    BoiteCourbe(vide, mn, mx);
    EXPECT_EQ(mn[0], 100000.0f);
    EXPECT_EQ(mx[2], -100000.0f);
    // A function record has no position, so the caller's point must come back untouched.
    EnregistrementTrajet f;
    f.genre = ENR_FONCTION;
    float p[3] = {5, 5, 5};
    PointFinEnregistrement(f, p);
    EXPECT_EQ(p[0], 5.0f);
}

TEST_F(Trajet, CurseursEtNumerosDePoints)
{
    // Each sub-step takes a block of its own: the five points cover 120 to 124, which is why the
    // next motion is at 125 and cursor {0, 3} reads 123.
    Courbe(k, ENR_COURBE_XY, 120, 5, 0);
    Ajoute(k, ENR_MOUVEMENT, 125, 1, 2, 3);
    Ajoute(k, ENR_MOUVEMENT, 126, 4, 5, 6);
    CurseurTrajet c{0, 3};
    EXPECT_EQ(BlocCurseur(k, c), 123);
    EXPECT_EQ(NumeroPoint(k, 2, 3), 2);
    // Without grouping the number is the plain record index. With it, record 2 and sub-step 3 give
    // 2 * 100 + 3 = 203, and CurseurDeNumero splits that back.
    k.etatTrajet.regroupementPoints = 1;
    EXPECT_EQ(NumeroPoint(k, 2, 3), 203);
    int i = -1, s = -1;
    CurseurDeNumero(k, 203, &i, &s);
    EXPECT_EQ(i, 2);
    EXPECT_EQ(s, 3);
    // This number counts the points passed: five of the curve and one motion come before record 2,
    // hence 6.
    EXPECT_EQ(NumeroPointCurseur(k, CurseurTrajet{2, 0}), 6);
    EXPECT_EQ(NumeroPointCurseur(k, CurseurTrajet{1, -1}), 5);

    // Stepping off the last record returns 0 but still moves the index to 3, one past the end.
    CurseurTrajet d{2, 0};
    EXPECT_EQ(CurseurSuivant(k, &d), 0);
    EXPECT_EQ(d.indice, 3);
    CurseurTrajet p{0, 0};
    EXPECT_EQ(CurseurPrecedent(k, &p), 0);
    // Going back into a curve lands on its last sub-step, 4 of 0 to 4, not on its start.
    CurseurTrajet q{1, 0};
    EXPECT_EQ(CurseurPrecedent(k, &q), 1);
    EXPECT_EQ(q.indice, 0);
    EXPECT_EQ(q.sousEtape, 4);
    EXPECT_EQ(CurseurSuivant(k, &q), 1);
    EXPECT_EQ(q.indice, 1);
    EXPECT_TRUE(CurseurAvant(CurseurTrajet{0, 4}, CurseurTrajet{1, 0}));
    EXPECT_TRUE(CurseurApresOuEgal(CurseurTrajet{1, 0}, CurseurTrajet{1, 0}));
    EXPECT_TRUE(CurseurEgal(CurseurTrajet{1, 2}, CurseurTrajet{1, 2}));
    // Sub-step 1 is block 121, so three blocks further is 124, still inside the curve.
    CurseurTrajet b{0, 1};
    AvanceBlocs(k, &b, 3);
    EXPECT_EQ(BlocCurseur(k, b), 124);
}

TEST_F(Trajet, LeNumeroCompteLesSousEtapesPourUneGrandeTable)
{
    TailleTableEnregistrements(k, 200000, 200000);
    Courbe(k, ENR_COURBE_XY, 1, 5, 0);
    Ajoute(k, ENR_MOUVEMENT, 2);
    Ajoute(k, ENR_MOUVEMENT, 3);
    for (int n = k.trajet.Nombre(); n < 167772; ++n) Ajoute(k, ENR_FONCTION, 4);
    k.etatTrajet.regroupementPoints = 1;
    // In this large table the number is a running count, 5 + 1 = 6, where the small table's rule
    // would give 200.
    EXPECT_EQ(NumeroPoint(k, 2, 0), 6);
    EXPECT_EQ(NumeroPoint(k, 1, -1), 5);
    int i = 0, s = 0;
    CurseurDeNumero(k, 6, &i, &s);
    EXPECT_EQ(i, 2);
    CurseurDeNumero(k, 3, &i, &s);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(s, 3);
    // A number past the end is held to the last record.
    CurseurDeNumero(k, 10000000, &i, &s);
    EXPECT_EQ(i, k.trajet.Nombre() - 1);
}

TEST_F(Trajet, RecherchesParBloc)
{
    // Block 4 is left out on purpose of the lookups below, and block 2 holds a function rather
    // than a motion.
    Ajoute(k, ENR_MOUVEMENT, 1, 1, 0, 0);
    Ajoute(k, ENR_FONCTION, 2, 2.7f, 0, 0, 13);
    Ajoute(k, ENR_MOUVEMENT, 3, 3, 0, 0);
    Ajoute(k, ENR_MOUVEMENT, 5, 5, 0, 0);
    IndexeTrajet(k);
    EXPECT_EQ(IndiceBloc(k, 3), 2);
    // Blocks outside the table are held to its ends: the last record, 3, or the first, 0.
    EXPECT_EQ(IndiceBloc(k, 1000), 3);
    EXPECT_EQ(IndiceBloc(k, -1), 0);
    EXPECT_EQ(LigneAffichageBloc(k, 3), 2 + 3);
    // Positions count from 1, so record 3 is position 4 and 0 means that no motion follows.
    EXPECT_EQ(PositionMouvementApresBloc(k, 3), 4);
    EXPECT_EQ(PositionMouvementApresBloc(k, 5), 0);
    EXPECT_EQ(BlocMouvementAvant(k, 5), 3);
    const float* p = PositionAvantBloc(k, 3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[0], 3.0f);
    // Block 4 has no record, so the search goes on to the motion of block 5.
    ASSERT_NE(PositionPremierMouvement(k, 4), nullptr);
    EXPECT_EQ(PositionPremierMouvement(k, 4)[0], 5.0f);
    EXPECT_EQ(PositionFinBlocPrecedent(k, 3), 2);
    EXPECT_EQ(BlocDeEnregistrement(k, 99), 5);
    int p1, p2, p3;
    BornesBloc(k, 3, &p1, &p2, &p3);
    EXPECT_EQ(p1, 1);
    EXPECT_EQ(p2, 3);
    EXPECT_EQ(p3, 4); // the block of the next motion (5) ends with record 4
    // Without a current channel the lookup gives 0 instead of the 2 found above.
    k.etatTrajet.canalCourant = -1;
    EXPECT_EQ(IndiceBloc(k, 3), 0);
}

TEST_F(Trajet, FlechesEspaceesLeLongDuTrajet)
{
    // The drawing goes to this kernel's raster view, so the fixture's k is not used and the
    // channel and table are set up again for v.
    essai::Noyau n;
    NoyauAncien& v = n.k;
    ASSERT_EQ(OuvreVueRaster(v, 200, 100), 0);
    v.etatTrajet.numerosCanaux = {1};
    v.etatTrajet.canalCourant = 0;
    TailleTableEnregistrements(v, 1000, 1000);
    // The segments are 6 and 8 long. With a spacing of 10 the head falls 4 into the second, at
    // -30, so the distance has to carry over the joint; 20 would lie past the end.
    Ajoute(v, ENR_MOUVEMENT, 1, -40, 0, 0);
    Ajoute(v, ENR_MOUVEMENT, 2, -34, 0, 0);
    Ajoute(v, ENR_MOUVEMENT, 3, -26, 0, 0);
    IndexeTrajet(v);
    v.etatTrajet.debut = {0, 0};
    v.etatTrajet.fin = {2, 0};
    v.etatTrajet.espacementFleches = 10.0f;
    v.etatTrajet.couleurDessin = COULEUR_ROUGE;
    DessineTrajet(v, 0, 1);
    // One head 12 pixels long pointing along +x, at 10 mm from the start: pixel 100 - 30.
    const ZBImage* image = ImageCourante(v);
    ASSERT_NE(image, nullptr);
    const int fond = OctetCouleur(v, COULEUR_FOND);
    // The bounds start outside the 200-pixel image, so an empty drawing leaves x1 at -1 and fails.
    int x0 = 1000, x1 = -1;
    for (int y = 0; y < image->hauteur; ++y)
        for (int x = 0; x < image->largeur; ++x)
            if (image->pixels[size_t(y) * size_t(image->octetsLigne) + size_t(x)] != fond)
                x0 = std::min(x0, x), x1 = std::max(x1, x);
    EXPECT_EQ(x1, 70);
    EXPECT_EQ(x0, 70 - 11); // the strokes leave out their end pixel
}

TEST_F(Trajet, BoiteProjeteeSansLesFonctions)
{
    Ajoute(k, ENR_MOUVEMENT, 1, 1, 2, 3);
    // These two records lie far outside the motions: counting either would stretch the box to 100
    // or -100.
    Ajoute(k, ENR_FONCTION, 2, 100, 100, 100);
    Ajoute(k, ENR_DECALAGE, 3, -100, -100, -100);
    Ajoute(k, ENR_MOUVEMENT, 4, -1, 5, 0);
    // The coefficients go in pairs, one pair an axis: x to (1, 0), y to (0, 1) and z to (0, 0), so
    // the box is that of x and y.
    const float projection[6] = {1, 0, 0, 1, 0, 0};
    float a = 1e9, b = 1e9, c = -1e9, d = -1e9;
    BoiteProjetee(k, projection, &a, &b, &c, &d);
    EXPECT_EQ(a, -1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(d, 5.0f);
}
