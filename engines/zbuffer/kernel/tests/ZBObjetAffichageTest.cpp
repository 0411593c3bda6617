// Display objects: line commands and their colours, faces of revolution (a triangle at the
// axis), vertices merged within their tolerance and edges counted once, large groups split
// into small ones, and a move there and back that restores everything.
#include "engines/zbuffer/kernel/ZBObjetAffichage.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"
#include "engines/zbuffer/tests/NoyauZB.h"

using zbtest::RunNoyau;

// Commands are appended to a growing list, so the profile's commands start at index 3, after the
// three of the polyline. A polyline opens with code 1, and its last point carries code 2.
TEST(ZBObjetAffichage, LinesTakeTheirCodesAndProfilesTheColourOfTheirCuttingFlag)
{
    RunNoyau noyau;
    noyau.k.ZBCouleurCoupante = 7;
    noyau.k.ZBCouleurNonCoupante = 9;
    ZBObjetAffichage o;
    EXPECT_EQ(o.capacite, 0) << "not built";
    // Points are x, y pairs; the height 5 and the colour 3 are given once for the whole line.
    const float points[6] = {0, 0, 1, 0, 1, 1};
    ZBTracePolyligne(&o, 3, points, 5.0f, 3);
    ASSERT_EQ(o.commandes.size(), 3u);
    EXPECT_EQ(o.commandes[0].code, 1);
    EXPECT_EQ(o.commandes[2].code, 2);
    EXPECT_EQ(o.commandes[2].z, 5.0f);
    EXPECT_GE(o.capacite, 100) << "room for a hundred commands at once";

    // Each profile point starts with radius and height and ends with its cutting flag: 1 takes
    // colour 7 and 0 takes colour 9. At a quarter turn, radius 4 lands at x = 0, y = 4.
    const ZBPointProfil profil[2] = {{4, 0, 0, -1, 1}, {4, 10, 1, 0, 0}};
    ZBTraceMeridien(noyau.k, &o, 2, profil, 1.5707963f);
    EXPECT_NEAR(o.commandes[3].y, 4.0f, 1e-5f) << "turned a quarter about Z";
    EXPECT_EQ(o.commandes[3].couleur, 7);
    EXPECT_EQ(o.commandes[4].couleur, 9);
}

TEST(ZBObjetAffichage, FacesOfRevolutionCloseOnTheAxisWithTriangles)
{
    RunNoyau noyau;
    noyau.k.ZBCouleurCoupante = 7;
    ZBObjetAffichage o;
    // From the axis out to radius 5, then up: a triangle, then a quadrilateral.
    const ZBPointProfil profil[3] = {{0, 0, 0, -1, 1}, {5, 0, 0, -1, 1}, {5, 8, 1, 0, 1}};
    ZBFacesRevolution(noyau.k, &o, 3, profil, 0.0f, 0.5f);
    ASSERT_EQ(o.groupes.size(), 1u);
    // Three profile points make two strips between the angles 0 and 0.5. On the axis both angles
    // give the same point, so the first strip has three corners, not four. The flags are equal, so
    // one group holds both.
    const ZBGroupeFaces& g = o.groupes[0];
    ASSERT_EQ(g.faces.size(), 2u);
    EXPECT_EQ(g.faces[0].n, 3);
    EXPECT_EQ(g.faces[1].n, 4);
    EXPECT_EQ(g.couleur, 7);
    // A face with no area has no normal and is not added.
    ZBGroupeFaces vide;
    const float p[3] = {1, 1, 1};
    // Three equal corners span no area: the result is false, and callers can tell that nothing was
    // added.
    EXPECT_FALSE(ZBAjouteFace(&vide, 3, p, p, p, nullptr));
    // A strip needs two points, so the count of faces stays at two.
    ZBFacesRevolution(noyau.k, &o, 1, profil, 0.0f, 0.5f);
    EXPECT_EQ(o.groupes[0].faces.size(), 2u) << "nothing for one point";
}

TEST(ZBObjetAffichage, VerticesMergeWithinTheirToleranceAndEdgesCountOnce)
{
    std::vector<std::array<float, 3>> sommets;
    // The index works on the caller's vertex list and appends to it, so the list must outlive the
    // index.
    ZBIndexSommets index(sommets);
    // The limit is a squared distance of 0.000005, about 0.00224: 0.001 joins the first vertex,
    // 0.003 becomes a new one.
    const float a[3] = {0, 0, 0}, pres[3] = {0.001f, 0, 0}, loin[3] = {0.003f, 0, 0};
    EXPECT_EQ(ZBSommetUnique(index, a), 0);
    EXPECT_EQ(ZBSommetUnique(index, pres), 0);
    EXPECT_EQ(ZBSommetUnique(index, loin), 1);

    // Two triangles sharing a side: six vertices become four, five edges.
    ZBGroupeFaces g;
    // A unit square cut along the diagonal p0 to p2.
    const float p0[3] = {0, 0, 0}, p1[3] = {1, 0, 0}, p2[3] = {1, 1, 0}, p3[3] = {0, 1, 0};
    ASSERT_TRUE(ZBAjouteFace(&g, 3, p0, p1, p2, nullptr));
    ASSERT_TRUE(ZBAjouteFace(&g, 3, p0, p2, p3, nullptr));
    EXPECT_EQ(g.sommets.size(), 6u);
    // Until this call each face has its own corners, 3 + 3. Merging the two ends of the shared
    // diagonal leaves 4 vertices, and counting the diagonal once leaves 6 - 1 = 5 edges.
    ZBFinaliseGroupe(&g);
    EXPECT_EQ(g.sommets.size(), 4u);
    EXPECT_EQ(g.aretesDebut.size(), 5u);
    EXPECT_FLOAT_EQ(g.max[1], 1.0f);
    EXPECT_NEAR(g.faces[0].normale[2], 1.0f, 1e-5f);
}

TEST(ZBObjetAffichage, TheVertexIndexMergesAsAWalkOverEveryVertexWould)
{
    // Points about the grid's cell edges, two merge distances apart or just within one, far
    // from the origin, and not finite: each takes the vertex the first one within the
    // distance would give.
    std::vector<std::array<float, 3>> points;
    // The values lie on both sides of zero, at small steps near the merge distance and at
    // magnitudes where floats are coarse: from 65536 on, neighbours are about 0.0078 apart, so a
    // small offset is lost or becomes a whole step.
    const float bords[] = {0.0f, 0.00225f, -0.00225f, 0.0045f, 1000.0f, 65535.99f, 65536.0f, -1e30f};
    const float ecarts[] = {0.0f, 0.0011f, -0.0011f, 0.00223f, 0.0023f, -0.003f};
    for (float b : bords)
        for (float e : ecarts) {
            points.push_back({b + e, b, 0.0f});
            points.push_back({b, b - e, e});
        }
    // A comparison with a NaN distance is false, so the second of these points does not merge with
    // the first although they look alike: each becomes a new vertex.
    points.push_back({std::nanf(""), 0.0f, 0.0f});
    points.push_back({std::nanf(""), 0.0f, 0.0f});
    points.push_back({HUGE_VALF, 0.0f, 0.0f});
    std::vector<std::array<float, 3>> attendus, sommets;
    ZBIndexSommets index(sommets);
    for (const auto& p : points) {
        int attendu = -1;
        // The first match in order of insertion counts, because merging is not transitive. With
        // points at 0, 0.002 and 0.004, the second joins the first, and the third is compared with
        // 0, not with 0.002, so it becomes a new vertex.
        for (size_t i = 0; i < attendus.size() && attendu < 0; ++i) {
            const float dx = attendus[i][0] - p[0], dy = attendus[i][1] - p[1], dz = attendus[i][2] - p[2];
            if (dx * dx + dy * dy + dz * dz < 0.000005f) attendu = int(i);
        }
        if (attendu < 0) {
            attendus.push_back(p);
            attendu = int(attendus.size()) - 1;
        }
        EXPECT_EQ(ZBSommetUnique(index, p.data()), attendu) << p[0] << " " << p[1] << " " << p[2];
    }
    EXPECT_EQ(sommets.size(), attendus.size());
}

TEST(ZBObjetAffichage, GroupsOverTheMaximumAreSplitIntoSmallOnes)
{
    // One count just under the limit of 60 faces, one just over it and one far above.
    for (int nombre : {59, 61, 500}) {
        ZBObjetAffichage o;
        ZBGroupeFaces* g = ZBGroupeCouleur(&o, 4);
        for (int i = 0; i < nombre; ++i) {
            // Unit squares laid out 25 to a row: face 26 is at x = 1, y = 1, and 500 faces fill 20
            // rows. The squares do not overlap, and neighbours share their sides.
            const float x = float(i % 25), y = float(i / 25);
            const float p0[3] = {x, y, 0}, p1[3] = {x + 1, y, 0}, p2[3] = {x + 1, y + 1, 0}, p3[3] = {x, y + 1, 0};
            ASSERT_TRUE(ZBAjouteFace(g, 4, p0, p1, p2, p3));
        }
        ZBRegroupeFaces(&o, 0);
        size_t faces = 0;
        // g points into the object's group list, which the regrouping may rebuild, so the groups
        // are read afresh from the object.
        for (const ZBGroupeFaces& r : o.groupes) {
            EXPECT_LE(r.faces.size(), 60u) << nombre;
            EXPECT_EQ(r.couleur, 4);
            // The sum guards against faces lost or doubled in a split, which the size limit alone
            // would not reveal.
            faces += r.faces.size();
        }
        EXPECT_EQ(faces, size_t(nombre)) << "no face lost";
        if (nombre < 60)
            EXPECT_EQ(o.groupes.size(), 1u);
        else
            EXPECT_GE(o.groupes.size(), 2u);
    }
}

TEST(ZBObjetAffichage, AMoveThereAndBackRestoresEveryPointCentreAndBound)
{
    RunNoyau noyau;
    ZBObjetAffichage o;
    const float points[4] = {0, 0, 3, 4};
    ZBTracePolyligne(&o, 2, points, 1.0f, 1);
    const float sommet[3] = {1, 1, 5};
    ZBFacesEventail(&o, 2, points, 1.0f, sommet, 2);
    // The bounds are computed before the copy is taken, so that avant holds valid ones to compare
    // with.
    ZBBoiteObjet(&o);
    const ZBObjetAffichage avant = o;
    // These offsets are exact binary fractions, so moving the small whole coordinates there and
    // back adds no rounding of its own.
    const float v[3] = {10.5f, -3.25f, 7.0f}, moins[3] = {-10.5f, 3.25f, -7.0f};
    ZBTranslateObjet(&o, v);
    // The move subtracts the vector: 3 - 10.5 = -7.5. Passing v brings the point v to the origin.
    EXPECT_FLOAT_EQ(o.commandes[1].x, 3.0f - 10.5f);
    ZBTranslateObjet(&o, moins);
    for (size_t i = 0; i < o.commandes.size(); ++i) EXPECT_FLOAT_EQ(o.commandes[i].y, avant.commandes[i].y);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(o.min[i], avant.min[i]);
        EXPECT_FLOAT_EQ(o.groupes[0].max[i], avant.groupes[0].max[i]);
        // Face centres and group bounds are stored, not derived on demand, so a move must shift
        // them along with the points.
        EXPECT_FLOAT_EQ(o.groupes[0].faces[0].centre[i], avant.groupes[0].faces[0].centre[i]);
    }
    // Another object's commands and groups join this one; its bounds take them in.
    ZBObjetAffichage autre;
    const float loin[4] = {100, 100, 101, 100};
    ZBTracePolyligne(&autre, 2, loin, 0.0f, 1);
    // The source object is emptied by the join: its two commands follow the two already here, and
    // the upper x bound grows from 3 to 101.
    ZBAjouteObjet(&o, &autre);
    EXPECT_TRUE(autre.commandes.empty());
    EXPECT_EQ(o.commandes.size(), 4u);
    EXPECT_FLOAT_EQ(o.max[0], 101.0f);
}
