// Planar outlines turned into profiles of revolution and revolved into display objects.
#include "engines/zbuffer/kernel/ZBBrut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBMessages.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/tests/NoyauZB.h"

namespace {

constexpr double PI = 3.141592653589793;

// The volume the faces of an object enclose (divergence theorem over fan triangles).
double Volume(const ZBObjetAffichage& o)
{
    double v = 0.0;
    for (const ZBGroupeFaces& g : o.groupes)
        for (const ZBFace& f : g.faces) {
            const auto& p0 = g.sommets[size_t(f.sommets[0])];
            for (int j = 1; j + 1 < f.n; ++j) {
                const auto& p1 = g.sommets[size_t(f.sommets[j])];
                const auto& p2 = g.sommets[size_t(f.sommets[j + 1])];
                v += (double(p0[0]) * (double(p1[1]) * p2[2] - double(p1[2]) * p2[1]) -
                      double(p0[1]) * (double(p1[0]) * p2[2] - double(p1[2]) * p2[0]) +
                      double(p0[2]) * (double(p1[0]) * p2[1] - double(p1[1]) * p2[0])) /
                     6.0;
            }
        }
    return std::fabs(v);
}

// An outline in the XZ plane: a move, then edges, x the radius and z the height.
std::vector<ZBElementContour> Contour(std::initializer_list<std::array<float, 2>> points)
{
    std::vector<ZBElementContour> c;
    for (const auto& p : points) c.push_back({int16_t(c.empty() ? 1 : 2), {p[0], 0.0f, p[1]}});
    return c;
}

void ExpectProfil(const ZBBrut& b, std::initializer_list<std::array<float, 2>> attendu)
{
    ASSERT_EQ(b.points.size(), 2 * attendu.size());
    size_t i = 0;
    for (const auto& p : attendu) {
        EXPECT_NEAR(b.points[2 * i], p[0], 1e-4f) << "axial " << i;
        EXPECT_NEAR(b.points[2 * i + 1], p[1], 1e-4f) << "radial " << i;
        ++i;
    }
}

class Revolution : public testing::Test {
protected:
    zbtest::RunNoyau noyau;
    ZBEtatNoyau& k = noyau.k;
    ZBBrut& brut = k.ZBBrutNoyau;
};

TEST_F(Revolution, TheKernelRunStartsTheRecord)
{
    EXPECT_EQ(brut.genre, 0);
    EXPECT_EQ(brut.fichiers[0], "rough.rgh");
    EXPECT_EQ(brut.objet.min[0], -100.0f);
    EXPECT_EQ(brut.objet.max[2], 50.0f);
    EXPECT_TRUE(brut.points.empty());
}

TEST_F(Revolution, ARectangleOnTheAxisRevolvesIntoACylinder)
{
    k.ZBToleranceRevolution = 0.01f;
    k.ZBCouleurObjets = 7;
    const auto c = Contour({{0, 0}, {8, 0}, {8, 20}, {0, 20}, {0, 0}});
    EXPECT_EQ(ZBProfilDepuisContour(k, c.data(), int(c.size()), 2, 2, &brut, 1), 0);
    EXPECT_EQ(brut.genre, 6);
    EXPECT_EQ(brut.axe, 3);
    // From the top on the axis, round the rectangle and back.
    ExpectProfil(brut, {{20, 0}, {20, 8}, {0, 8}, {0, 0}, {20, 0}});
    EXPECT_NEAR(Volume(brut.objet), PI * 64.0 * 20.0, PI * 64.0 * 20.0 * 1e-3);
    EXPECT_NEAR(brut.objet.max[2], 20.0f, 1e-4f);
    EXPECT_NEAR(brut.objet.max[0], 8.0f, 1e-3f);
    EXPECT_NEAR(brut.objet.min[2], 0.0f, 1e-4f);
    // A fine circle leaves one band of the profile a group: top, side and bottom (the run
    // along the axis has no faces).
    ASSERT_EQ(brut.objet.groupes.size(), 3u);
    for (const ZBGroupeFaces& g : brut.objet.groupes) {
        EXPECT_EQ(g.couleur, 7);
        EXPECT_FALSE(g.faces.empty());
    }
    EXPECT_FALSE(brut.objet.commandes.empty());
}

TEST_F(Revolution, AnOpenOutlineIsClosedToTheAxisAtBothEnds)
{
    k.ZBToleranceRevolution = 0.01f;
    // A shank of radius 5 and 10 long under a cone narrowing to radius 3 at 20.
    const auto c = Contour({{5, 0}, {5, 10}, {3, 20}});
    ZBProfilDepuisContour(k, c.data(), int(c.size()), 2, 2, &brut, 1);
    ExpectProfil(brut, {{20, 0}, {20, 3}, {10, 5}, {0, 5}, {0, 0}});
    const double attendu = PI * (25.0 * 10.0 + 10.0 * (25.0 + 15.0 + 9.0) / 3.0);
    EXPECT_NEAR(Volume(brut.objet), attendu, attendu * 1e-3);

    // A reversed code turns the solid end over end; about X it lies along X.
    ZBProfilDepuisContour(k, c.data(), int(c.size()), 2, -1, &brut, 1);
    EXPECT_NEAR(brut.objet.min[2], -20.0f, 1e-4f);
    EXPECT_NEAR(brut.objet.max[2], 0.0f, 1e-4f);
    ZBProfilDepuisContour(k, c.data(), int(c.size()), 2, 0, &brut, 1);
    EXPECT_NEAR(brut.objet.max[0], 20.0f, 1e-4f);
    EXPECT_NEAR(brut.objet.max[2], 5.0f, 1e-3f);
}

TEST_F(Revolution, AnEdgePassingTheAxisIsSplitWhereItComesNearest)
{
    // From (4, -3, 0) to (4, 3, 10): 5 from the Z axis at both ends, 4 halfway.
    const std::vector<ZBElementContour> c = {{1, {4, -3, 0}}, {2, {4, 3, 10}}};
    ZBProfilDepuisContour(k, c.data(), int(c.size()), 2, 2, &brut, 0);
    ExpectProfil(brut, {{0, 5}, {5, 4}, {10, 5}});
}

TEST_F(Revolution, TheChainStartsAtTheEndTheOptionAsksFor)
{
    const ZBSegmentProfil s[] = {
        {{0, 6}, {10, 4}},
        {{10.0005, 2}, {3, 9}},
        {{5, 1}, {5, 7}},
    };
    const struct {
        std::vector<char> disponibles;
        int fermeture, index, extremite;
    } cas[] = {
        {{1, 1, 1}, 1, 1, 0},                       // within 0.001 of the largest axial, nearer the axis
        {{1, 0, 1}, 1, 0, 1}, {{1, 1, 1}, 0, 1, 1}, // largest radius
        {{1, 0, 1}, 0, 2, 1}, {{0, 0, 0}, 1, -1, 0},
    };
    for (const auto& c : cas) {
        int e = 0;
        EXPECT_EQ(ZBSegmentDepart(s, c.disponibles, 3, &e, c.fermeture), c.index);
        if (c.index < 0) continue;
        EXPECT_EQ(e, c.extremite);
    }
}

TEST_F(Revolution, AProfileTooThinForTheToleranceBuildsNothing)
{
    const float profil[] = {0, 0, 0, 1.5f, 10, 1.5f, 10, 0};
    ZBObjetAffichage o;
    ZBRevolution(k, &o, 3, 4, profil, true);
    EXPECT_TRUE(o.groupes.empty());
    EXPECT_TRUE(o.commandes.empty());
}

TEST_F(Revolution, AToleranceTooFineForTheProfilesSizeIsRefusedBeforeAnythingIsBuilt)
{
    // A side of 2,000 points at radius 50,000: a circle of some 3,600 steps at 0.001.
    std::vector<float> profil;
    for (int i = 0; i < 2000; ++i) profil.insert(profil.end(), {float(i), 50000.0f});
    static std::string vu;
    ZBCrochetAffichage = [](const char* texte, const char* origine) { vu = std::string(origine) + ": " + texte; };
    const struct {
        float revolution, arc;
        int points;
        bool admis;
        const char* raison;
    } cas[] = {
        {0.001f, 50.0f, 2000, false, "revolution tolerance 0.001 would make"},
        {50.0f, 0.001f, 2000, false, "arc tolerance 0.001 would make"},
        {500.0f, 500.0f, 2000, true, ""}, // some 20 steps a circle
        {0.001f, 0.001f, 20, true, ""},   // few points: the finest circle is still admitted
    };
    for (const auto& c : cas) {
        k.ZBToleranceRevolution = c.revolution;
        k.ZBToleranceArc = c.arc;
        vu.clear();
        ZBObjetAffichage o;
        EXPECT_EQ(ZBRefusRevolution(k, c.points, profil.data(), true).empty(), c.admis) << c.revolution;
        EXPECT_EQ(ZBRevolution(k, &o, 3, c.points, profil.data(), true), c.admis) << c.revolution;
        if (c.admis) {
            EXPECT_FALSE(o.groupes.empty());
            EXPECT_TRUE(vu.empty());
            continue;
        }
        EXPECT_TRUE(o.groupes.empty());
        EXPECT_TRUE(o.commandes.empty());
        EXPECT_NE(vu.find("ZBRevolution: "), std::string::npos) << vu;
        EXPECT_NE(vu.find(c.raison), std::string::npos) << vu;
    }
    ZBCrochetAffichage = nullptr;
}

TEST_F(Revolution, OutlinesChainFromAnOpenEndOrRoundAClosedLoop)
{
    // Edges given out of order: (3, 0)-(3, 10) then (0, 0)-(3, 0).
    const std::vector<ZBElementContour> ouvert = {{1, {3, 0, 0}}, {2, {3, 0, 10}}, {1, {0, 0, 0}}, {2, {3, 0, 0}}};
    int n = 0, ferme = -1;
    std::vector<float> p = ZBChaineContour(ouvert.data(), int(ouvert.size()), &n, 2, &ferme);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(ferme, 0);
    const float attendu[] = {3, 10, 3, 0, 0, 0}; // (radial, axial) from the open end at the top
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(p[size_t(i)], attendu[i], 1e-5f) << i;

    const auto carre = Contour({{1, 0}, {4, 0}, {4, 5}, {1, 5}, {1, 0}});
    p = ZBChaineContour(carre.data(), int(carre.size()), &n, 2, &ferme);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(ferme, 1);
    EXPECT_NEAR(p[0], p[8], 1e-5f);
    EXPECT_NEAR(p[1], p[9], 1e-5f);

    p = ZBChaineContour(nullptr, 0, &n, 2, &ferme);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(p.empty());
}

} // namespace
