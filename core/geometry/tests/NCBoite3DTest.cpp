/*
 * Checks how a box grows from points, when it counts as valid, and how it is transformed, compared
 * and tested for contact. Boite builds most of the boxes by adding two opposite corners, and a
 * tolerance of 0 in ExpectVecteur asks for exact coordinates.
 */
#include <gtest/gtest.h>

#include "core/geometry/NCBoite3D.h"
#include "core/geometry/NCRepere3D.h"

namespace {

constexpr float kPi = 3.1415927f;

// Counts the calls of the virtual change hook, so a test can tell a corner written through it from
// one whose fields were simply assigned.
class VecteurCompteur : public NCVecteur3D {
public:
    int appels = 0;
    void Modifie() override { ++appels; }
};

NCBoite3D Boite(const NCVecteur3D& a, const NCVecteur3D& b)
{
    NCBoite3D boite;
    boite.Ajoute(a);
    boite.Ajoute(b);
    return boite;
}

void ExpectVecteur(const NCVecteur3D& v, float x, float y, float z, float tol = 1e-5f)
{
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

TEST(NCBoite3D, NewBoxIsEmptyAndGrowsToValid)
{
    // The empty box is inverted, with its minimum at 1e8 and its maximum at -1e8, so the first
    // point added replaces both. One point gives a box without size, which is still not valid; an
    // extent along a single axis is enough.
    NCBoite3D b;
    ExpectVecteur(b.GetMin(), 1e8f, 1e8f, 1e8f, 0);
    ExpectVecteur(b.GetMax(), -1e8f, -1e8f, -1e8f, 0);
    EXPECT_EQ(b.GetPlusGrandeDimension(), 0.0f);
    EXPECT_FALSE(b.IsValide());
    b.Ajoute(NCVecteur3D(1, 2, 3));
    EXPECT_FALSE(b.IsValide());
    EXPECT_EQ(b.GetPlusGrandeDimension(), 0.0f);
    b.Ajoute(NCVecteur3D(1, 3, 3));
    EXPECT_TRUE(b.IsValide());
    b.Ajoute(NCVecteur3D(-1, 2.5f, 3));
    ExpectVecteur(b.GetMin(), -1, 2, 3, 0);
    ExpectVecteur(b.GetMax(), 1, 3, 3, 0);
    EXPECT_FLOAT_EQ(b.GetPlusGrandeDimension(), 2.0f);
    b.RAZ();
    EXPECT_FALSE(b.IsValide());
}

TEST(NCBoite3D, IsValideRejectsInvertedAndHugeBoxes)
{
    NCBoite3D b;
    b.m_Min = NCVecteur3D(0, 0, 0);
    // One inverted axis is enough to refuse the box, and so is a coordinate of 1e8. A box of
    // 0.0001 along x, flat on the other two axes, is accepted.
    b.m_Max = NCVecteur3D(1, -1, 1);
    EXPECT_FALSE(b.IsValide());
    b.m_Max = NCVecteur3D(1e8f, 1, 1);
    EXPECT_FALSE(b.IsValide());
    b.m_Max = NCVecteur3D(0.0001f, 0, 0);
    EXPECT_TRUE(b.IsValide());
}

TEST(NCBoite3D, GetSommetsOrderAndHooks)
{
    const NCBoite3D b = Boite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 2, 3));
    VecteurCompteur s[8];
    b.GetSommets(s);
    // The corners run round the face y = 0 and then round y = 2 in the same order, so corner i + 4
    // lies straight across from corner i.
    const float attendu[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 3}, {0, 0, 3},
                                 {0, 2, 0}, {1, 2, 0}, {1, 2, 3}, {0, 2, 3}};
    for (int i = 0; i < 8; ++i) {
        ExpectVecteur(s[i], attendu[i][0], attendu[i][1], attendu[i][2], 0);
        EXPECT_EQ(s[i].appels, 1);
    }
}

TEST(NCBoite3D, TransformeAndTransformeDeux)
{
    const NCBoite3D b = Boite(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 1, 1));
    NCRepere3D r(NCVecteur3D(10, 0, 0));
    // The quarter turn about Z sends (x, y) to (-y, x): the 2 by 1 base then covers x from -1 to 0
    // and y from 0 to 2, and the origin adds 10 to x.
    r.SetRotationAxe(2, kPi / 2);
    const NCBoite3D t = b.Transforme(r);
    ExpectVecteur(t.GetMin(), 9, 0, 0);
    ExpectVecteur(t.GetMax(), 10, 2, 1);

    const NCRepere3D decale(NCVecteur3D(0, 0, 5));
    const NCBoite3D deux = b.TransformeDeux(NCRepere3D(), decale);
    ExpectVecteur(deux.GetMin(), 0, 0, 0);
    ExpectVecteur(deux.GetMax(), 2, 1, 6);
    // The output box starts far larger than the result, which shows that it is replaced and not
    // extended. The result encloses the box as placed by both frames, z from 0 to 1 and from 5 to
    // 6.
    NCBoite3D sortie = Boite(NCVecteur3D(-50, -50, -50), NCVecteur3D(50, 50, 50));
    b.TransformeDeux(NCRepere3D(), decale, sortie);
    EXPECT_TRUE(sortie.IsEgal(deux, 1e-6f));
}

TEST(NCBoite3D, IntersecteAndContient)
{
    const NCBoite3D a = Boite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    const NCBoite3D voisine = Boite(NCVecteur3D(1, 0, 0), NCVecteur3D(2, 1, 1));
    const NCBoite3D loin = Boite(NCVecteur3D(1.5f, 0, 0), NCVecteur3D(2, 1, 1));
    // Boxes sharing only a face do intersect, and a gap equal to the tolerance still counts.
    EXPECT_TRUE(a.Intersecte(voisine, 0.0f));
    EXPECT_FALSE(a.Intersecte(loin, 0.0f));
    EXPECT_TRUE(a.Intersecte(loin, 0.5f));

    const NCVecteur3D dehors(1.3f, 0.5f, 0.5f);
    EXPECT_FALSE(a.Contient(dehors, 0.0f));
    EXPECT_TRUE(a.Contient(dehors, 0.5f));
    // Contient ignores the sign of its tolerance, so -0.5 widens the box as 0.5 does. ContientTol
    // honours it: -0.5 shrinks the box, and a point only 0.4 inside the face is then refused.
    EXPECT_TRUE(a.Contient(dehors, -0.5f));
    EXPECT_FALSE(a.ContientTol(dehors, -0.5f));

    const NCVecteur3D presDuBord(0.6f, 0.5f, 0.5f); // 0.4 inside the face x = 1
    EXPECT_TRUE(a.ContientTol(presDuBord, 0.0f));
    EXPECT_FALSE(a.ContientTol(presDuBord, -0.5f));
    EXPECT_TRUE(a.Contient(presDuBord, -0.5f));
}

TEST(NCBoite3D, IsEgalIsStrict)
{
    const NCBoite3D a = Boite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    // The comparison is strict, so with a tolerance of 0 a box does not even equal itself.
    EXPECT_FALSE(a.IsEgal(a, 0.0f));
    EXPECT_TRUE(a.IsEgal(a, 1e-6f));
    const NCBoite3D b = Boite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1.5f));
    EXPECT_FALSE(a.IsEgal(b, 0.5f));
    EXPECT_TRUE(a.IsEgal(b, 0.51f));
}

} // namespace
