/*
 * Checks the queries on a placed object: ray hits, the nearest point, found directly or through
 * the tree, and the nearest edge. Geometry is given in the object's own frame, while rays, query
 * points and results are in the frame that SetPosition places it in. The tree belongs to the
 * object: ConstruitArbre or the first tree query builds it, and new geometry drops it. Direct and
 * tree queries share the same facets, so their answers are compared with each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "geometry/mesh/NCArbreElement.h"
#include "scene/objects/NCObjetCol.h"

namespace {

TEST(NCObjetColRequetesTest, RayHitsBoxOnNearestFaceAndCountsBoth)
{
    NCObjetCol boite;
    boite.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 2, 2));
    // Once placed, the box covers x from 10 to 12: the ray at x = 11 meets it, the one at x = 15
    // passes beside it.
    boite.SetPosition(NCRepere3D(NCVecteur3D(10, 0, 0)));
    NCVecteur3D point, normale;
    int nombre = 0;
    ASSERT_TRUE(boite.Intersecte(NCVecteur3D(11, 1, 10), NCVecteur3D(0, 0, -1), &point, &normale, nullptr, 0, &nombre));
    EXPECT_NEAR(point.z, 2.0f, 1e-5f);
    EXPECT_NEAR(point.x, 11.0f, 1e-5f);
    EXPECT_NEAR(normale.z, 1.0f, 1e-5f);
    // With the front flag at 0 the count takes in both faces on the line, z = 2 and z = 0, while
    // the point is that of the nearer one.
    EXPECT_EQ(nombre, 2);
    EXPECT_FALSE(boite.Intersecte(NCVecteur3D(15, 1, 10), NCVecteur3D(0, 0, -1), &point, nullptr, nullptr, 0, nullptr));
}

TEST(NCObjetColRequetesTest, StoredSpheresFollowTheGeometry)
{
    NCObjetCol boite;
    boite.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 2, 2));
    boite.CalculeVoisinages();
    NCVecteur3D point;
    // The spheres were computed before this move. Left at x from 0 to 2, they would hide the box
    // from the ray at x = 101.
    boite.Translater(NCVecteur3D(100, 0, 0));
    ASSERT_TRUE(boite.Intersecte(NCVecteur3D(101, 1, 10), NCVecteur3D(0, 0, -1), &point, nullptr, nullptr, 1, nullptr));
    EXPECT_NEAR(point.z, 2.0f, 1e-5f);
    // This is the object's own piece, not a copy, so it already carries the shift of 100 along X.
    NCCollisionFixe& piece = *boite.GetListeCollisionFixe()->Element(0);
    piece.CalculeVoisinages();
    piece.Translater(NCVecteur3D(0, 50, 0));
    int nombre = 0;
    ASSERT_TRUE(
        piece.Intersecte(NCVecteur3D(101, 51, 10), NCVecteur3D(0, 0, -1), &point, nullptr, nullptr, true, &nombre));
    EXPECT_EQ(nombre, 2);
    // The place the piece had before its own shift, y from 0 to 2, must no longer answer.
    EXPECT_FALSE(
        piece.Intersecte(NCVecteur3D(101, 1, 10), NCVecteur3D(0, 0, -1), &point, nullptr, nullptr, true, &nombre));
}

TEST(NCObjetColRequetesTest, FrontOnlyIgnoresHitsBehindOrTooClose)
{
    NCObjetCol boite;
    boite.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 2, 2));
    NCVecteur3D point;
    int nombre = 0;
    // From inside: the lower face is behind the origin, the upper one ahead.
    ASSERT_TRUE(boite.Intersecte(NCVecteur3D(1, 1, 1), NCVecteur3D(0, 0, 1), &point, nullptr, nullptr, 1, &nombre));
    EXPECT_NEAR(point.z, 2.0f, 1e-5f);
    // The count leaves out the face behind the origin too; a ray from outside would give 2.
    EXPECT_EQ(nombre, 1);
    // 0.05 ahead of the top face: ignored with the flag, taken without it.
    EXPECT_FALSE(
        boite.Intersecte(NCVecteur3D(1, 1, 1.95f), NCVecteur3D(0, 0, 1), &point, nullptr, nullptr, 1, nullptr));
    EXPECT_TRUE(boite.Intersecte(NCVecteur3D(1, 1, 1.95f), NCVecteur3D(0, 0, 1), &point, nullptr, nullptr, 0, nullptr));
}

TEST(NCObjetColRequetesTest, RayHitsCylinderWall)
{
    NCObjetCol cylindre;
    cylindre.ConstruireCylindre(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), 0.0f, 10.0f, 0.0f, 5.0f, 0.001f);
    NCVecteur3D point, normale;
    ASSERT_TRUE(
        cylindre.Intersecte(NCVecteur3D(-20, 0.3f, 4), NCVecteur3D(1, 0, 0), &point, &normale, nullptr, 1, nullptr));
    // At y = 0.3 the wall of radius 5 stands at x = -sqrt(25 - 0.09) = -4.991. The margin of 0.01
    // leaves room for the facets, which are chords lying up to 0.001 inside the circle.
    EXPECT_NEAR(point.x, -std::sqrt(25.0f - 0.09f), 0.01f);
    EXPECT_NEAR(point.z, 4.0f, 1e-4f);
    // The normal points out of the wall, against the ray.
    EXPECT_LT(normale.x, -0.99f);
    // Along the axis the ray meets the bottom disc.
    ASSERT_TRUE(
        cylindre.Intersecte(NCVecteur3D(0.1f, 0.1f, -5), NCVecteur3D(0, 0, 1), &point, &normale, nullptr, 1, nullptr));
    EXPECT_NEAR(point.z, 0.0f, 1e-5f);
    EXPECT_FALSE(
        cylindre.Intersecte(NCVecteur3D(-20, 6, 4), NCVecteur3D(1, 0, 0), &point, nullptr, nullptr, 1, nullptr));
}

TEST(NCObjetColRequetesTest, SingularPlacementFindsNothing)
{
    NCObjetCol boite;
    boite.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 2, 2));
    NCRepere3D plat;
    // With a zero on the diagonal the frame has no inverse, so a ray or point cannot be brought
    // into the object's own frame.
    plat.m[2][2] = 0.0f;
    boite.SetPosition(plat);
    // The values 7 and 5 tell written results from untouched ones: on a singular frame the count
    // is reset to 0 but the point is left as it was.
    NCVecteur3D point(7, 7, 7), normale;
    int nombre = 5;
    EXPECT_FALSE(boite.Intersecte(NCVecteur3D(1, 1, 10), NCVecteur3D(0, 0, -1), &point, nullptr, nullptr, 0, &nombre));
    EXPECT_EQ(nombre, 0);
    EXPECT_FALSE(boite.PointLePlusProche(NCVecteur3D(1, 1, 3), point, normale, 10.0f));
    EXPECT_EQ(point.x, 7.0f);
    EXPECT_FALSE(boite.PointLePlusProcheArbre(NCVecteur3D(1, 1, 3), point, normale, 10.0f));
    EXPECT_EQ(point.x, 7.0f);
}

TEST(NCObjetColRequetesTest, NearestPointThroughTreeAgreesWithDirectQuery)
{
    NCProfil<NCVecteur2D> profil;
    for (const NCVecteur2D& v : {NCVecteur2D(0, 0), NCVecteur2D(10, 0), NCVecteur2D(6, 12), NCVecteur2D(0, 12)})
        *profil.AjouteElement() = v;
    NCObjetCol corps;
    corps.ConstruireRevolution(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), profil, true, 0.05f);
    NCRepere3D position(NCVecteur3D(5, -3, 2));
    position.SetRotationAxe(0, 0.7f);
    corps.SetPosition(position);
    // The seed is fixed, so runs with one standard library repeat the same 100 points.
    std::mt19937 aleas(7);
    std::uniform_real_distribution<float> u(-20.0f, 25.0f);
    int trouves = 0;
    for (int i = 0; i < 100; ++i) {
        const NCVecteur3D p(u(aleas), u(aleas), u(aleas));
        NCVecteur3D direct, parArbre, n1, n2;
        const bool a = corps.PointLePlusProche(p, direct, n1, 8.0f);
        const bool b = corps.PointLePlusProcheArbre(p, parArbre, n2, 8.0f);
        ASSERT_EQ(a, b) << "query " << i;
        if (!a) continue;
        ++trouves;
        // Distances are compared and not points, because a query can be equally near to two places
        // and each method may choose its own.
        EXPECT_NEAR(p.Distance(direct), p.Distance(parArbre), 1e-3f) << "query " << i;
    }
    // Without this, a run where hardly any point came within 8 of the body would pass with almost
    // nothing compared.
    EXPECT_GT(trouves, 20);
    // ConstruitArbre was not called: the tree query built the tree itself and the object kept it.
    ASSERT_NE(corps.GetArbre(), nullptr);

    // Nothing within the radius: the point is the image of the local origin.
    NCVecteur3D point, normale;
    EXPECT_FALSE(corps.PointLePlusProcheArbre(NCVecteur3D(500, 0, 0), point, normale, 1.0f));
    EXPECT_NEAR(point.Distance(NCVecteur3D(5, -3, 2)), 0.0f, 1e-5f);
}

TEST(NCObjetColRequetesTest, TreeFollowsGeometryChangesAndCancellation)
{
    NCObjetCol boite;
    // An object without facets has nothing to put in a tree, so the build reports failure.
    EXPECT_FALSE(boite.ConstruitArbre());
    boite.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 2, 2));
    ASSERT_TRUE(boite.ConstruitArbre());
    NCVecteur3D point, normale;
    ASSERT_TRUE(boite.PointLePlusProcheArbre(NCVecteur3D(1, 1, 3), point, normale, 5.0f));
    EXPECT_NEAR(point.z, 2.0f, 1e-5f);
    // The direct query is not blinded by the marks of the tree query, twice over.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(boite.PointLePlusProche(NCVecteur3D(1, 1, 3), point, normale, 5.0f));
        EXPECT_NEAR(point.z, 2.0f, 1e-5f);
    }
    // New geometry drops the tree; the next query builds one over the new box.
    boite.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 2, 10));
    EXPECT_EQ(boite.GetArbre(), nullptr);
    ASSERT_TRUE(boite.PointLePlusProcheArbre(NCVecteur3D(1, 1, 11), point, normale, 5.0f));
    EXPECT_NEAR(point.z, 10.0f, 1e-5f);
    boite.Translater(NCVecteur3D(0, 0, 1));
    // The top has moved from 10 to 11. A tree still describing the box before the shift would
    // answer 10.
    ASSERT_TRUE(boite.PointLePlusProcheArbre(NCVecteur3D(1, 1, 11.5f), point, normale, 5.0f));
    EXPECT_NEAR(point.z, 11.0f, 1e-5f);

    NCParametresArbre annule;
    // The callback asks to stop at its first call.
    annule.interruption = [] { return true; };
    EXPECT_FALSE(boite.ConstruitArbre(&annule));
    // A cancelled build leaves no tree at all, not even the one that served the query above.
    EXPECT_EQ(boite.GetArbre(), nullptr);
}

TEST(NCObjetColRequetesTest, NearestPointOnFaceEdgeOrCorner)
{
    NCObjetCol carre;
    // The piece is filled by hand: each array is allocated before it is written, and the facet's
    // count of 4 has to match its four indices. No normals are given.
    NCCollisionFixe* p = carre.AjouterCollisionFixe();
    p->AllouerFaces(1);
    p->m_pNbSommetsFaces[0] = 4;
    p->AllouerIndicesSommets(4);
    p->AllouerSommets(4);
    const NCVecteur3D c[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    for (int i = 0; i < 4; ++i) {
        p->m_pIndicesSommets[i] = i;
        p->m_pPoints[i] = c[i];
    }
    // Writing straight into the arrays does not tell the object that its extent has changed, so
    // the box is computed before the queries.
    carre.CalculerBoite();
    const struct {
        NCVecteur3D q;
        NCVecteur3D attendu;
    } cas[] = {
        {{5, 5, 3}, {5, 5, 0}},     // above the middle: its projection
        {{12, 5, 1}, {10, 5, 0}},   // beside an edge: the foot on it
        {{13, 14, 0}, {10, 10, 0}}, // beside a corner: the corner
    };
    for (const auto& k : cas) {
        NCVecteur3D point, normale;
        ASSERT_TRUE(carre.PointLePlusProche(k.q, point, normale, 100.0f));
        EXPECT_TRUE(point.EgalAvecTolerance(k.attendu, 1e-4f)) << point.x << " " << point.y << " " << point.z;
    }
    NCVecteur3D point(1, 2, 3), normale;
    EXPECT_FALSE(carre.PointLePlusProche(NCVecteur3D(5, 5, 3), point, normale, 2.0f));
    // The facet is 3 away and the radius 2. The direct query then leaves the point alone, unlike
    // the tree query, which gives the image of the local origin.
    EXPECT_EQ(point.y, 2.0f);
}

TEST(NCObjetColRequetesTest, NearestEdgeSnapsToNearerEnd)
{
    NCObjetCol boite;
    boite.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 10, 10));
    NCVecteur3D point, normale, a, b;
    int nombre = 0;
    float distance = 0.0f;
    // The ray meets the top face near the edge y = 0 at x = 3.
    ASSERT_TRUE(boite.AreteLaPlusProche(NCVecteur3D(3, 0.5f, 20), NCVecteur3D(0, 0, -1), 1, point, normale, &nombre,
                                        &distance, false, &a, &b));
    EXPECT_NEAR(point.x, 3.0f, 1e-4f);
    EXPECT_NEAR(point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(distance, 0.5f, 1e-4f);
    // The same ray with the snapping flag set: the foot (3, 0, 10) gives way to an end of its
    // edge.
    ASSERT_TRUE(boite.AreteLaPlusProche(NCVecteur3D(3, 0.5f, 20), NCVecteur3D(0, 0, -1), 1, point, normale, &nombre,
                                        &distance, true, &a, &b));
    EXPECT_TRUE(point.EgalAvecTolerance(NCVecteur3D(0, 0, 10), 1e-4f) ||
                point.EgalAvecTolerance(NCVecteur3D(10, 0, 10), 1e-4f));
    // The check above accepts both ends; this one requires x = 0, which is 3 from the foot against
    // 7 for x = 10.
    EXPECT_NEAR(point.x, 0.0f, 1e-4f);
}

} // namespace
