#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/tests/MaillageTest.h"
#include "geometry/polyhedra/tests/SoupeTest.h"

namespace NCPolyTool {
namespace {

using Soupe = std::vector<std::array<NCVecteur3D, 3>>;
constexpr float Pi = 3.1415927f;

Soupe Cube(const NCVecteur3D& origine, bool inverse = false)
{
    std::vector<NCVecteur3D> p = Essai::PointsCube();
    for (NCVecteur3D& q : p) q = q + origine;
    std::vector<std::array<int, 3>> t = Essai::TrianglesCube();
    if (inverse)
        for (auto& tri : t) std::swap(tri[1], tri[2]);
    return Essai::Soupe(p, t);
}

void Prepare(NCPolyedre& poly, const Soupe& s)
{
    Essai::RemplitSoupe(poly, s);
    Essai::NettoieEtRelie(poly);
}

int NormalesSortantes(NCPolyedre& poly, const NCVecteur3D& centre)
{
    int n = 0;
    for (UINT i = 0; i < poly.tabFacettes->GetNombre(); ++i) {
        NCFacette f = poly.tabFacettes->GetElements()[i];
        f.CalculeNormale();
        if (f.normale.ProduitScalaire(f.Barycentre() - centre) > 0.0f) ++n;
    }
    return n;
}

TEST(NCOrientation, ConsistentCubeIsLeftAsItIs)
{
    NCPolyedre poly;
    Prepare(poly, Cube(NCVecteur3D(0, 0, 0)));
    std::vector<std::array<NCSommet*, 3>> avant;
    for (UINT i = 0; i < 12; ++i) {
        const NCFacette& f = poly.tabFacettes->GetElements()[i];
        avant.push_back({f.sommets[0], f.sommets[1], f.sommets[2]});
    }
    EXPECT_FALSE(poly.Oriente());
    for (UINT i = 0; i < 12; ++i) {
        const NCFacette& f = poly.tabFacettes->GetElements()[i];
        for (int k = 0; k < 3; ++k) EXPECT_EQ(f.sommets[k], avant[i][size_t(k)]);
    }
}

TEST(NCOrientation, FlippedAndInwardFacetsAreTurnedOutward)
{
    {
        NCPolyedre poly;
        Prepare(poly, Cube(NCVecteur3D(0, 0, 0)));
        poly.tabFacettes->GetElements()[7].Inverse();
        EXPECT_FALSE(poly.Oriente());
        EXPECT_EQ(NormalesSortantes(poly, NCVecteur3D(1, 1, 1)), 12);
        EXPECT_TRUE(Essai::LiensCoherents(poly));
    }
    {
        NCPolyedre poly;
        Prepare(poly, Cube(NCVecteur3D(0, 0, 0), true));
        ASSERT_EQ(NormalesSortantes(poly, NCVecteur3D(1, 1, 1)), 0);
        EXPECT_FALSE(poly.Oriente());
        EXPECT_EQ(NormalesSortantes(poly, NCVecteur3D(1, 1, 1)), 12);
    }
}

TEST(NCOrientation, DisjointOrEmptyMeshIsReported)
{
    NCPolyedre deux;
    Soupe s = Cube(NCVecteur3D(0, 0, 0));
    const Soupe autre = Cube(NCVecteur3D(5, 0, 0));
    s.insert(s.end(), autre.begin(), autre.end());
    Prepare(deux, s);
    EXPECT_TRUE(deux.Oriente());

    NCPolyedre vide;
    EXPECT_TRUE(vide.Oriente());
}

// What the orientation did: its answer, then for each facet whether it turned (1) and its mark.
std::string Trace(NCPolyedre& poly)
{
    std::vector<std::array<NCSommet*, 3>> avant;
    for (UINT i = 0; i < poly.tabFacettes->GetNombre(); ++i) {
        const NCFacette& f = poly.tabFacettes->GetElements()[i];
        avant.push_back({f.sommets[0], f.sommets[1], f.sommets[2]});
    }
    std::string t = poly.Oriente() ? "disjoint " : "joint ";
    for (UINT i = 0; i < poly.tabFacettes->GetNombre(); ++i) {
        const NCFacette& f = poly.tabFacettes->GetElements()[i];
        t += f.sommets[1] == avant[i][1] ? '0' : '1';
    }
    t += ' ';
    for (UINT i = 0; i < poly.tabFacettes->GetNombre(); ++i) t += char('0' + poly.tabFacettes->GetElements()[i].marque);
    return t;
}

// Over 65,536 facets in scattered order (the facets are linked in pieces of the table and across
// them), some turned inward: all come out outward and marked, their links coherent.
TEST(NCOrientation, LargeScatteredMeshIsTurnedOutwardWhole)
{
    // A sphere of 200 meridians and 200 parallels, each facet turning out.
    constexpr int M = 200, P = 200;
    auto point = [](int i, int j) {
        const float phi = Pi * float(i) / float(P), theta = 2.0f * Pi * float(j % M) / float(M);
        return NCVecteur3D(10.0f * std::sin(phi) * std::cos(theta), 10.0f * std::sin(phi) * std::sin(theta),
                           -10.0f * std::cos(phi));
    };
    Soupe s;
    for (int i = 0; i < P; ++i)
        for (int j = 0; j < M; ++j) {
            if (i > 0) s.push_back({point(i, j), point(i, j + 1), point(i + 1, j + 1)});
            if (i + 1 < P) s.push_back({point(i, j), point(i + 1, j + 1), point(i + 1, j)});
        }
    ASSERT_GT(s.size(), 65536u);
    // A fixed scattering of the order, and every seventh facet turned.
    for (size_t i = s.size() - 1; i > 0; --i) std::swap(s[i], s[(i * 7919u + 13u) % (i + 1)]);
    for (size_t i = 0; i < s.size(); i += 7) std::swap(s[i][1], s[i][2]);
    NCPolyedre poly;
    Prepare(poly, s);
    const UINT n = poly.tabFacettes->GetNombre();
    ASSERT_LT(NormalesSortantes(poly, NCVecteur3D(0, 0, 0)), int(n));
    EXPECT_FALSE(poly.Oriente());
    EXPECT_EQ(NormalesSortantes(poly, NCVecteur3D(0, 0, 0)), int(n));
    EXPECT_TRUE(Essai::LiensCoherents(poly));
    int marquees = 0;
    for (UINT i = 0; i < n; ++i) marquees += poly.tabFacettes->GetElements()[i].marque == 1;
    EXPECT_EQ(marquees, int(n));
}

// Where the walk's order decides which facet turns (a band with a half twist, which no
// orientation fits; an edge of three facets), the orientation turns and marks what the walk does.
TEST(NCOrientation, MeshesTheWalkOrderDecidesKeepTheWalksOutcome)
{
    // Eight quads around a circle, the band's width turning half a turn on the way.
    Soupe mobius;
    constexpr int Pas = 8;
    auto point = [](int k, float v) {
        const float u = 2.0f * Pi * float(k) / float(Pas);
        const float r = 4.0f + v * std::cos(u / 2.0f);
        return NCVecteur3D(r * std::cos(u), r * std::sin(u), v * std::sin(u / 2.0f));
    };
    for (int k = 0; k < Pas; ++k) {
        // The band comes back on itself turned over: the last quad joins the first one's far side.
        const NCVecteur3D a = point(k, -1), b = point(k, 1);
        const NCVecteur3D c = k + 1 < Pas ? point(k + 1, -1) : point(0, 1);
        const NCVecteur3D d = k + 1 < Pas ? point(k + 1, 1) : point(0, -1);
        mobius.push_back({a, c, b});
        mobius.push_back({b, c, d});
    }
    // A cube with a fin on one of its edges, the fin and a facet of the cube turned.
    Soupe aileron = Cube(NCVecteur3D(0, 0, 0));
    std::swap(aileron[5][1], aileron[5][2]);
    aileron.push_back({NCVecteur3D(2, 0, 0), NCVecteur3D(0, 0, 0), NCVecteur3D(1, -3, -3)});
    aileron.push_back({NCVecteur3D(2, 0, 0), NCVecteur3D(1, -3, -3), NCVecteur3D(3, -3, -3)});
    const struct {
        const char* nom;
        Soupe soupe;
        const char* attendue;
    } cas[] = {
        {"band", mobius, "joint 0000000001111111 1111111111111111"},
        {"fin", aileron, "joint 00000100000011 11111111111111"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        NCPolyedre poly;
        Prepare(poly, c.soupe);
        EXPECT_EQ(Trace(poly), c.attendue);
    }
}

TEST(NCAffichage, CubeKeepsItsTwelveEdgesSharpAndFaceNormals)
{
    NCPolyedre poly;
    Prepare(poly, Cube(NCVecteur3D(0, 0, 0)));
    const float angle = 20.0f * Pi / 180.0f;
    poly.CalculeAretesVives(angle);
    int vives = 0;
    for (UINT i = 0; i < poly.tabAretes->GetNombre(); ++i) vives += poly.tabAretes->GetElements()[i].vive;
    EXPECT_EQ(vives, 12);
    EXPECT_EQ(poly.NombreAretes(), 18);

    poly.LisseNormales(angle, 0.02f);
    ASSERT_EQ(poly.normales.GetNombre(), 36u);
    for (UINT i = 0; i < 12; ++i) {
        const NCFacette& f = poly.tabFacettes->GetElements()[i];
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(f.indicesNormales[k], int(3 * i) + k);
            const NCVecteur3D& n = poly.normales.GetElements()[f.indicesNormales[k]];
            EXPECT_NEAR(n.ProduitScalaire(f.normale), 1.0f, 1e-5f);
        }
    }
}

// Enough cubes for the edges and facets to be shared out to several threads: each cube keeps its
// twelve sharp edges; with every seventh facet inactive, the normals are placed as one pass in
// facet and corner order places them, three for each active facet, none for an inactive one.
TEST(NCAffichage, ManyFacetsTakeTheirNormalsInFacetOrder)
{
    Soupe s;
    for (int k = 0; k < 2000; ++k) {
        const Soupe c = Cube(NCVecteur3D(float(3 * (k % 50)), float(3 * (k / 50)), 0));
        s.insert(s.end(), c.begin(), c.end());
    }
    NCPolyedre poly;
    Prepare(poly, s);
    const UINT n = poly.tabFacettes->GetNombre();
    ASSERT_EQ(n, 24000u);
    poly.CalculeAretesVives(20.0f * Pi / 180.0f);
    int vives = 0;
    for (UINT i = 0; i < poly.tabAretes->GetNombre(); ++i) vives += poly.tabAretes->GetElements()[i].vive;
    EXPECT_EQ(vives, 12 * 2000);
    for (UINT i = 0; i < n; i += 7) poly.tabFacettes->GetElements()[i].actif = 0;
    poly.LisseNormales(20.0f * Pi / 180.0f, 0.02f);
    int suivant = 0;
    for (UINT i = 0; i < n; ++i) {
        const NCFacette& f = poly.tabFacettes->GetElements()[i];
        for (int k = 0; k < 3; ++k) {
            if (!f.actif) {
                EXPECT_EQ(f.indicesNormales[k], -1) << i;
                continue;
            }
            ASSERT_EQ(f.indicesNormales[k], suivant++) << i;
            EXPECT_NEAR(poly.normales.GetElements()[f.indicesNormales[k]].ProduitScalaire(f.normale), 1.0f, 1e-5f) << i;
        }
    }
    EXPECT_EQ(poly.normales.GetNombre(), UINT(suivant));
}

// A roof whose two sides are 10 degrees apart: the ridge is smooth at 20 degrees, and
// the walk around a ridge corner crosses it (the other way is a border), so the corner
// normal leans towards the facet across, which has the larger corner angle there.
TEST(NCAffichage, ShallowRidgeIsSmoothAndItsCornerNormalsAveraged)
{
    const float h = std::tan(5.0f * Pi / 180.0f);
    Essai::Maillage m;
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(0, 2, 0), NCVecteur3D(2, 0, 2 * h), NCVecteur3D(2, 2, 2 * h),
                 NCVecteur3D(4, 0, 0), NCVecteur3D(4, 2, 0)},
                {{{0, 2, 3}}, {{0, 3, 1}}, {{2, 4, 5}}, {{2, 5, 3}}});
    const float angle = 20.0f * Pi / 180.0f;
    m.poly.CalculeAretesVives(angle);
    for (UINT i = 0; i < m.poly.tabAretes->GetNombre(); ++i) {
        const NCArete& a = m.poly.tabAretes->GetElements()[i];
        EXPECT_EQ(a.vive, a.facettes[1] ? 0 : 1) << i;
    }
    m.poly.LisseNormales(angle, 0.02f);
    const NCFacette& f = *m.Facette(0);
    ASSERT_LT(f.normale.x, 0.0f);
    const NCVecteur3D crete = m.poly.normales.GetElements()[f.indicesNormales[2]];
    EXPECT_GT(crete.x, 0.0f);
    EXPECT_GT(crete.z, std::cos(5.0f * Pi / 180.0f));
    EXPECT_NEAR(crete.Norme(), 1.0f, 1e-5f);
    const NCVecteur3D bord = m.poly.normales.GetElements()[f.indicesNormales[1]];
    EXPECT_NEAR(bord.ProduitScalaire(f.normale), 1.0f, 1e-5f);
    m.poly.LisseNormales(5.0f * Pi / 180.0f, 0.02f);
    const NCVecteur3D& seule = m.poly.normales.GetElements()[f.indicesNormales[2]];
    EXPECT_NEAR(seule.ProduitScalaire(f.normale), 1.0f, 1e-5f);
}

TEST(NCMesures, CubeCornerAndFlatFan)
{
    NCPolyedre poly;
    Prepare(poly, Cube(NCVecteur3D(0, 0, 0)));
    NCSommet* coin = &poly.tabSommets->GetElements()[0];
    EXPECT_NEAR(coin->CourbureMoyenne(), 1.5f * Pi, 1e-3f);
    float angle = -1;
    coin->AngleMaxNormales(angle);
    EXPECT_NEAR(angle, 0.5f * Pi, 1e-4f);
    NCVecteur3D n;
    ASSERT_TRUE(coin->NormaleMoyenne(2.0f * Pi, n));
    EXPECT_NEAR(n.Norme(), 1.0f, 1e-5f);

    Essai::Maillage eventail;
    eventail.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(0, 2, 0), NCVecteur3D(-2, 0, 0),
                        NCVecteur3D(0, -2, 0)},
                       {{{0, 1, 2}}, {{0, 2, 3}}, {{0, 3, 4}}, {{0, 4, 1}}});
    NCSommet* centre = eventail.Sommet(0);
    EXPECT_NEAR(centre->CourbureMoyenne(), 0.0f, 1e-6f);
    ASSERT_TRUE(centre->NormaleMoyenne(0.1f, n));
    EXPECT_NEAR(n.z, 1.0f, 1e-5f);
}

TEST(NCMesures, VertexWithoutStarMeasuresNothing)
{
    Essai::Maillage m;
    m.Construit({NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(0, 2, 0), NCVecteur3D(5, 5, 5)},
                {{{0, 1, 2}}});
    NCSommet* seul = m.Sommet(3);
    EXPECT_EQ(seul->CourbureMoyenne(), 0.0f);
    float angle = -1;
    seul->AngleMaxNormales(angle);
    EXPECT_EQ(angle, 0.0f);
    NCVecteur3D n(7, 8, 9);
    EXPECT_FALSE(seul->NormaleMoyenne(1.0f, n));
    EXPECT_EQ(n.x, 7.0f);
}

} // namespace
} // namespace NCPolyTool
