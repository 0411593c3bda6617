#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/tests/FaitiereTest.h"
#include "geometry/polyhedra/tests/SoupeTest.h"

using namespace NCPolyTool;
using Triangles = std::vector<std::array<NCVecteur3D, 3>>;

namespace {

// A sphere of radius 100, n meridian steps and b latitude bands (fans at the poles), with
// 24 square holes of one to three quads on a side spread over it, as a soup.
Triangles SphereTrouee(int n, int b)
{
    struct Trou {
        int bande, pas, cote;
    };
    std::vector<Trou> trous;
    for (int k = 0; k < 24; ++k) trous.push_back({4 + (k % 4) * (b / 5), (k / 4) * (n / 6) + 2, 1 + k % 3});
    const double pi = 3.14159265358979323846;
    auto point = [&](int i, int j) {
        const double phi = pi * double(i) / double(b);
        const double theta = 2.0 * pi * double(j % n) / double(n);
        return NCVecteur3D(float(100.0 * std::sin(phi) * std::cos(theta)),
                           float(100.0 * std::sin(phi) * std::sin(theta)), float(100.0 * std::cos(phi)));
    };
    Triangles s;
    for (int i = 0; i < b; ++i)
        for (int j = 0; j < n; ++j) {
            bool troue = false;
            for (const Trou& t : trous)
                troue = troue || (i >= t.bande && i < t.bande + t.cote && j >= t.pas && j < t.pas + t.cote);
            if (troue) continue;
            const NCVecteur3D a = point(i, j), c = point(i + 1, j), d = point(i + 1, j + 1), e = point(i, j + 1);
            if (i > 0) s.push_back({a, c, e});
            if (i < b - 1) s.push_back({e, c, d});
        }
    return s;
}

uint64_t Hache(const std::string& texte)
{
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : texte) h = (h ^ c) * 1099511628211ull;
    return h;
}

// The edge table as text: per edge its place, whether it is active, its type and the
// numbers of its ends and facets.
std::string EmpreinteAretes(const NCPolyedre& poly)
{
    std::string t;
    char ligne[128];
    const NCArete* a = poly.tabAretes->GetElements();
    const NCSommet* s0 = poly.tabSommets->GetElements();
    const NCFacette* f0 = poly.tabFacettes->GetElements();
    for (UINT i = 0; i < poly.tabAretes->GetNombre(); ++i) {
        auto s = [&](int k) { return a[i].sommets[k] ? long(a[i].sommets[k] - s0) : -1L; };
        auto f = [&](int k) { return a[i].facettes[k] ? long(a[i].facettes[k] - f0) : -1L; };
        std::snprintf(ligne, sizeof ligne, "%u %d %d %ld %ld %ld %ld\n", i, int(a[i].actif), a[i].type, s(0), s(1),
                      f(0), f(1));
        t += ligne;
    }
    return t;
}

struct Issue {
    int ok, bordsApresSimple, bordsFinal, facettesFinal, aretesFinal, sommetsFinal, facettesCreees;
    uint64_t facettes, aretes, rapport;
};

void RepareDans(NCPolyedre& poly, const Triangles& soupe)
{
    Essai::RemplitSoupe(poly, soupe);
    for (int appels = 0; appels < 50 && poly.EtapeReparation(0.02f, 0.2f, 20.0f, true, 1000) == 1;) ++appels;
}

Issue Repare(const Triangles& soupe)
{
    NCPolyedre poly;
    RepareDans(poly, soupe);
    CString rapport;
    poly.stat.Texte(rapport);
    const NCPolyStat& s = poly.stat;
    return {s.ok,
            s.nbAretesFrontiereApresSimple,
            s.nbAretesFrontiereFinal,
            s.nbFacettesFinal,
            s.nbAretesFinal,
            s.nbSommetsFinal,
            s.nbFacettesCreees,
            Hache(Essai::EmpreinteFacettes(poly)),
            Hache(EmpreinteAretes(poly)),
            Hache(std::string(static_cast<const char*>(rapport)))};
}

} // namespace

// The repair of a sphere soup with two dozen holes is pinned whole: the facet and edge
// tables and the report, in the sphere's order and shuffled.
TEST(NCBoucheTrousSphere, RepairOfManyHolesGivesThePinnedTablesAndReport)
{
    const Triangles sphere = SphereTrouee(60, 30);
    struct Cas {
        const char* nom;
        Triangles soupe;
        Issue attendue;
    };
    const Cas cas[] = {
        {"ordered",
         sphere,
         {1, 0, 0, 3400, 5100, 1702, 0, 0xd64f712a183c96d5ull, 0x6b3882ce1bec5833ull, 0x398a340c295ed04eull}},
        {"shuffled",
         Essai::Melange(sphere, 20261218u),
         {1, 0, 0, 3400, 5100, 1702, 0, 0x7717c0eb0e747cdcull, 0xd079ee75a5384fd2ull, 0x398a340c295ed04eull}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Issue r = Repare(c.soupe);
        EXPECT_EQ(r.ok, c.attendue.ok);
        EXPECT_EQ(r.bordsApresSimple, c.attendue.bordsApresSimple);
        EXPECT_EQ(r.bordsFinal, c.attendue.bordsFinal);
        EXPECT_EQ(r.facettesFinal, c.attendue.facettesFinal);
        EXPECT_EQ(r.aretesFinal, c.attendue.aretesFinal);
        EXPECT_EQ(r.sommetsFinal, c.attendue.sommetsFinal);
        EXPECT_EQ(r.facettesCreees, c.attendue.facettesCreees);
        EXPECT_EQ(r.facettes, c.attendue.facettes);
        EXPECT_EQ(r.aretes, c.attendue.aretes);
        EXPECT_EQ(r.rapport, c.attendue.rapport);
    }
}

// Every border count the hole filling brings up to date from the edges a fill changed
// equals a full recount, edge types included.
TEST(NCBoucheTrousSphere, BorderCountAfterEachFillMatchesAFullRecount)
{
    const Triangles sphere = SphereTrouee(60, 30);
    struct Cas {
        const char* nom;
        Triangles soupe;
    };
    const Cas cas[] = {
        {"ordered", sphere},
        {"shuffled", Essai::Melange(sphere, 20261218u)},
        {"coarse shuffled", Essai::Melange(SphereTrouee(36, 26), 7u)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        NCPolyedre poly;
        poly.controleBords = true;
        RepareDans(poly, c.soupe);
        EXPECT_GT(poly.controlesBords, 10);
        EXPECT_EQ(poly.ecartsBords, 0);
        EXPECT_EQ(poly.stat.nbAretesFrontiereFinal, 0);
    }
}

// The vertex cuts that follow a weld pass without candidates start from the entities that pass
// left marked or recorded, instead of walking both tables: every entity the walks would find
// is among them, on the ordered and the shuffled soups.
TEST(NCBoucheTrousSphere, VertexCutsAfterAnIdleWeldPassMissNoMarkedEntity)
{
    const Triangles sphere = SphereTrouee(60, 30);
    for (const Triangles& soupe : {sphere, Essai::Melange(sphere, 20261218u)}) {
        NCPolyedre poly;
        poly.controleProjection = true;
        RepareDans(poly, soupe);
        EXPECT_GT(poly.controlesProjection, 5);
        EXPECT_EQ(poly.ecartsProjection, 0);
        EXPECT_EQ(poly.stat.nbAretesFrontiereFinal, 0);
    }
}
