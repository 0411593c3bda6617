// The kernel's machine axis chain: turns about an axis, the chain transform, and positions
// turned into model points and back.
#include "engines/zbuffer/kernel/ZBChaineMachine.h"

#include <gtest/gtest.h>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/tests/NoyauZB.h"

namespace {

void ExpectVecteur(const float* v, float x, float y, float z, float tol = 1e-4f)
{
    EXPECT_NEAR(v[0], x, tol);
    EXPECT_NEAR(v[1], y, tol);
    EXPECT_NEAR(v[2], z, tol);
}

ZBAxeMachine Rotatif(int numero, float dx, float dy, float dz, int signe = 1)
{
    ZBAxeMachine a;
    a.present = 1;
    a.numero = numero;
    a.signe = signe;
    a.direction[0] = dx;
    a.direction[1] = dy;
    a.direction[2] = dz;
    return a;
}

TEST(ZBChaineMachine, TurnAboutAnAxisFollowsTheValueSignAndDirection)
{
    struct Cas {
        int present, signe, d;
        float v[3];
        float valeur;
        float attendu[3];
    } cas[] = {
        {1, 1, 1, {1, 0, 0}, 90, {0, 1, 0}},
        {1, -1, 1, {1, 0, 0}, 90, {0, -1, 0}},
        {1, 1, -1, {1, 0, 0}, 90, {0, -1, 0}},
        {1, 1, 1, {2, 0, 3}, 180, {-2, 0, 3}}, // the component along the axis stays
        {1, 1, 1, {0, 0, 5}, 90, {0, 0, 5}},   // along the axis: unchanged
        {0, 1, 1, {1, 0, 0}, 90, {1, 0, 0}},   // no axis: unchanged
    };
    for (const Cas& c : cas) {
        ZBAxeMachine a = Rotatif(4, 0, 0, 1, c.signe);
        a.present = c.present;
        float valeurs[ZB_NB_VALEURS_AXES] = {};
        valeurs[3] = c.valeur;
        float out[3];
        ZBTourneAutourAxe(a, c.v, valeurs, c.d, out);
        ExpectVecteur(out, c.attendu[0], c.attendu[1], c.attendu[2]);
    }
}

TEST(ZBChaineMachine, AnEmptyChainIsTheIdentityForAnyPosition)
{
    zbtest::RunNoyau run;
    float valeurs[ZB_NB_VALEURS_AXES];
    for (int i = 0; i < ZB_NB_VALEURS_AXES; ++i) valeurs[i] = 10.0f * float(i + 1);
    float M[9], T[3];
    ZBTransformeChaine(run.k, valeurs, M, T);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(M[i], (i % 4 == 0) ? 1.0f : 0.0f);
    ExpectVecteur(T, 0, 0, 0, 0.0f);
    float p[3] = {1.5f, -2.0f, 7.0f};
    ZBVersMachine(run.k, p, valeurs);
    ExpectVecteur(p, 1.5f, -2.0f, 7.0f, 0.0f);
    EXPECT_EQ(ZBDepuisMachine(run.k, p, valeurs), 0);
    ExpectVecteur(p, 1.5f, -2.0f, 7.0f, 0.0f);
    // The axes' own values are the point: no offsets, no couplings.
    float point[3];
    ZBAxesVersPoint(run.k, nullptr, 0, nullptr, valeurs, valeurs, point);
    ExpectVecteur(point, 10, 20, 30);
}

// A head that turns about Z (axis 4) on a pivot, under a table-side X slide (axis 1), a
// compensation axis, a coupled linear axis, a turned working frame and a carrier with an offset.
struct ChaineRemplie : ::testing::Test {
    zbtest::RunNoyau run;
    ZBChaineMachine& c = run.k.ZBChaine;
    void SetUp() override
    {
        c.premierTete = c.dernierTete = 1;
        c.axesTete[1] = Rotatif(4, 0, 0, 1);
        c.axesTete[1].pivot[0] = 5.0f;
        c.depart = 1;
        c.dernierTable = 2;
        c.axesTable[1].present = 1;
        c.axesTable[1].numero = 1;
        c.axesTable[1].genreLien = 0;
        c.axesTable[1].indexLien = 2;
        c.axesTable[2].present = 1;
        c.axesTable[2].numero = 1;
        c.axesTable[2].translation[0] = 1.0f;
        c.axesTable[2].genreLien = -1;
    }
};

TEST_F(ChaineRemplie, TheChainTurnsAndShiftsAPoint)
{
    float valeurs[ZB_NB_VALEURS_AXES] = {};
    valeurs[0] = 3.0f;  // X slide
    valeurs[3] = 90.0f; // head about Z
    float M[9], T[3];
    ZBTransformeChaine(run.k, valeurs, M, T);
    // M turns by +90 degrees about Z; T takes off the pivot and the slide, each as a row
    // through M: -(5, 0, 0) M - (3, 0, 0) M.
    float x[3] = {1, 0, 0}, mx[3];
    Mat33Vecteur(M, x, mx);
    ExpectVecteur(mx, 0, 1, 0);
    ExpectVecteur(T, 0, 8, 0);
    float p[3] = {1, 0, 0};
    ZBVersMachine(run.k, p, valeurs);
    ExpectVecteur(p, -8, 1, 0);
    EXPECT_EQ(ZBDepuisMachine(run.k, p, valeurs), 0);
    ExpectVecteur(p, 1, 0, 0);
}

TEST_F(ChaineRemplie, AModelPointAndItsAxisValuesAreInverse)
{
    c.axeCompensation[0] = 2;
    c.axeCompensation[1] = 2;
    c.axeCompensation[2] = -1;
    c.echellesLineaires[1] = -1;
    c.couplageLineaire[0 * 3 + 1] = 2; // x moves with the second rotary value
    c.axesTable[0].pivot[2] = 4.0f;
    Mat33Rotation(1, 30.0f, c.W1);
    Mat33Rotation(1, -30.0f, c.W0);
    c.O[0] = 1.0f;
    c.O[1] = 2.0f;
    c.portes[3].decalage[2] = 12.0f;
    c.elementsTete[0] = Rotatif(5, 1, 0, 0);
    c.elementsTete[0].pivot[1] = 2.0f;

    float valeurs[ZB_NB_VALEURS_AXES] = {};
    valeurs[0] = 3.0f;
    valeurs[1] = 6.0f;
    valeurs[3] = 90.0f;
    valeurs[4] = 45.0f;
    const float axes[3] = {12.0f, -7.0f, 25.0f};
    const float u[3] = {0.0f, 0.0f, 1.0f};
    float point[3], retour[3];
    ZBAxesVersPoint(run.k, nullptr, 3, u, axes, valeurs, point);
    ZBPointVersAxes(run.k, nullptr, 3, u, point, valeurs, retour);
    ExpectVecteur(retour, axes[0], axes[1], axes[2], 1e-3f);
    // The point moved: the chain is not the identity here.
    EXPECT_GT(Vect3Distance(point, axes), 1.0f);
}

TEST_F(ChaineRemplie, ACarrierOffsetSumsItsFramesAndTakesTheToolTipOff)
{
    float valeurs[ZB_NB_VALEURS_AXES] = {};
    valeurs[4] = 90.0f;
    c.elementsTete[0] = Rotatif(5, 1, 0, 0); // about X
    c.elementsTete[0].pivot[1] = 2.0f;
    c.portes[0].decalage[0] = 1.0f;
    c.portes[2].decalage[2] = 10.0f;
    c.portes[2].axe[0] = 3; // the carrier's own slide: axis 3 along z
    c.portes[2].axe[1] = 2;
    valeurs[2] = 4.0f;
    float out[3];
    // The offset of carrier 0, the pivot (0, 2, 0) and the slide and offset (0, 0, 4 + 10),
    // each carried through element 0's rows turned by 90 degrees about X.
    ZBDecalagePorte(run.k, 0, nullptr, 2, valeurs, out);
    ExpectVecteur(out, 1, 14, -2);
    ZBDecalagePorte(run.k, 1, nullptr, 2, valeurs, out);
    ExpectVecteur(out, 0, 0, 0, 0.0f);
    ZBDecalagePorte(run.k, 0, nullptr, -1, valeurs, out);
    ExpectVecteur(out, 0, 0, 0, 0.0f);

    // A mill of total length 50 on carrier 2: its tip offset (0, 0, 50) turned by the carrier.
    ASSERT_EQ(ZBDefinitFraise(run.k, 7, 20.0f, 5.0f, 0.0f), 1);
    run.k.ZBOutils->lignes[7].longueurTotale = 50.0f;
    int lignes[ZB_NB_PORTES_OUTIL];
    for (int& l : lignes) l = -1;
    lignes[2] = 7;
    float pointe[3];
    ZBDecalagePointe(run.k, 7, pointe);
    ZBDecalagePorte(run.k, 0, lignes, 2, valeurs, out);
    ASSERT_GT(pointe[2], 0.0f);
    ExpectVecteur(out, 1, 14 - pointe[2], -2);
    // With a vector the mill adds it turned by the carrier instead.
    const float u[3] = {0.0f, 1.0f, 0.0f};
    ZBDecalagePorteVecteur(run.k, 0, lignes, 2, u, valeurs, out);
    ExpectVecteur(out, 1, 14, -3);
}

} // namespace
