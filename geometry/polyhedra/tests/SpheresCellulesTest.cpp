#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/SpheresCellules.h"
#include "geometry/polyhedra/tests/MaillageTest.h"
#include "geometry/polyhedra/tests/NappeTest.h"

namespace NCPolyTool {
namespace {

using Essai::Maillage;

constexpr float Tol = 0.02f;

void Nappe(Maillage& m, int n, int cellules) { Essai::Nappe(m, n, cellules, Tol); }

// The same sheet facing x or y: its cells' centres spread over the two other axes only.
void NappeTournee(Maillage& m, int n, int cellules, int face)
{
    Essai::Nappe(m, n, cellules, Tol, [face](float x, float y) {
        const float h = 0.05f * std::sin(7.0f * x) * std::cos(5.0f * y);
        return face == 0 ? NCVecteur3D(h, x, y) : NCVecteur3D(x, h, y);
    });
}

// What a walk of f's cells finds: the other active facets whose spheres meet f's.
std::set<const NCFacette*> Attendues(const NCFacette& f)
{
    std::set<const NCFacette*> r;
    for (CelluleEntite n = f.boites.GetPremier(); n; n = n->Suivant())
        ParcourtListeTab(n->valeur->facettes, [&](NCFacette* g) {
            if (g != &f && g->actif && NCFacette::SpheresProches(f, *g, Tol)) r.insert(g);
            return false;
        });
    return r;
}

TEST(SpheresCellules, TheFacetsFoundAreThoseAWalkOfTheCellsFinds)
{
    // The large sheet has enough spheres for their cells to be filled on several threads; one
    // facet in eleven of it is checked.
    // The sheets facing x and y have their cells sorted along another axis than x.
    struct Cas {
        int cotes, cellules, face; // face: -1 the sheet over x and y, else the axis it faces
    };
    for (const auto& [cotes, cellules, face] :
         std::vector<Cas>{{12, 1, -1}, {12, 3, -1}, {12, 5, -1}, {110, 4, -1}, {12, 3, 0}, {40, 4, 0}, {40, 4, 1}}) {
        Maillage m;
        if (face < 0)
            Nappe(m, cotes, cellules);
        else
            NappeTournee(m, cotes, cellules, face);
        NCFacette* facettes = m.poly.tabFacettes->GetElements();
        const UINT n = m.poly.tabFacettes->GetNombre();
        facettes[40].actif = 0; // a deleted facet is never found
        SpheresCellules spheres(m.poly.grille);
        // The window is the first half: facets whose cells it does not reach are refused.
        spheres.Prepare(facettes, 0, n / 2);
        std::vector<NCFacette*> trouvees;
        int refusees = 0;
        for (UINT k = 0; k<n; k += cotes> 12 ? 11 : 1) {
            const NCFacette& f = facettes[k];
            if (!spheres.Proches(f, Tol, trouvees)) {
                EXPECT_GE(k, n / 2) << cellules << " " << k;
                ++refusees;
                continue;
            }
            const std::set<const NCFacette*> obtenues(trouvees.begin(), trouvees.end());
            EXPECT_EQ(obtenues, Attendues(f)) << cellules << " " << k;
            EXPECT_EQ(obtenues.count(&facettes[40]), 0u);
        }
        if (cellules > 1) {
            EXPECT_GT(refusees, 0) << cellules;
        }
    }
}

TEST(SpheresCellules, WithoutTheEarlierFacetsEachPairIsFoundOnceUnlessTheEarlierOneWalks)
{
    // A facet with a sphere that is not finite sends the facets of its cells to the walk: a
    // later facet of another cell that shares one of theirs still finds them.
    Maillage m;
    Nappe(m, 12, 3);
    NCFacette* facettes = m.poly.tabFacettes->GetElements();
    const UINT n = m.poly.tabFacettes->GetNombre();
    facettes[n / 3].rayon = std::numeric_limits<float>::infinity();
    SpheresCellules spheres(m.poly.grille);
    spheres.Prepare(facettes, 0, n);
    std::vector<NCFacette*> trouvees;
    std::vector<char> scanne(n);
    for (UINT k = 0; k < n; ++k) scanne[k] = spheres.Proches(facettes[k], Tol, trouvees);
    int marcheuses = 0, trouveesUneFois = 0;
    for (UINT k = 0; k < n; ++k) {
        const NCFacette& f = facettes[k];
        if (!spheres.Proches(f, Tol, trouvees, true)) {
            EXPECT_FALSE(scanne[k]) << k;
            ++marcheuses;
            continue;
        }
        std::set<const NCFacette*> attendues;
        for (const NCFacette* g : Attendues(f))
            if (!(g < &f && scanne[size_t(g - facettes)])) attendues.insert(g);
        EXPECT_EQ(std::set<const NCFacette*>(trouvees.begin(), trouvees.end()), attendues) << k;
        for (const NCFacette* g : attendues) trouveesUneFois += g > &f;
    }
    EXPECT_GT(marcheuses, 0);
    EXPECT_LT(marcheuses, int(n) / 2);
    EXPECT_GT(trouveesUneFois, 0);
}

TEST(SpheresCellules, SpheresThatJustMeetOnceTheSumIsRoundedAreFound)
{
    Maillage m;
    Nappe(m, 4, 1);
    NCFacette* facettes = m.poly.tabFacettes->GetElements();
    NCFacette& f = facettes[0];
    NCFacette& g = facettes[9];
    // Equal radii, the largest of the cell, whose float sum with the tolerance rounds up: g's
    // centre at that sum along x, y or z meets f's sphere, though it lies beyond the exact sum.
    float r = 0.3f;
    float somme = 0.0f;
    for (;; r = std::nextafter(r, 1.0f)) {
        somme = r + r + Tol;
        if (double(somme) > 2.0 * double(r) + double(Tol)) break;
    }
    for (UINT k = 0; k < m.poly.tabFacettes->GetNombre(); ++k) facettes[k].rayon = std::min(facettes[k].rayon, r);
    f.centre = NCVecteur3D(0.0f, 0.0f, 0.0f);
    f.rayon = r;
    g.rayon = r;
    for (const NCVecteur3D& centre :
         {NCVecteur3D(somme, 0.0f, 0.0f), NCVecteur3D(0.0f, somme, 0.0f), NCVecteur3D(0.0f, 0.0f, -somme)}) {
        g.centre = centre;
        ASSERT_TRUE(NCFacette::SpheresProches(f, g, Tol));
        SpheresCellules spheres(m.poly.grille);
        spheres.Prepare(facettes, 0, m.poly.tabFacettes->GetNombre());
        std::vector<NCFacette*> trouvees;
        ASSERT_TRUE(spheres.Proches(f, Tol, trouvees));
        EXPECT_NE(std::find(trouvees.begin(), trouvees.end(), &g), trouvees.end()) << centre.y << " " << centre.z;
        // The next floats out, up to the first where the test fails: every other facet of the
        // cell there (so that the scan measures them four at a time) is found while it passes.
        NCVecteur3D loin = centre;
        const UINT n = m.poly.tabFacettes->GetNombre();
        for (int pas = 0; pas < 64; ++pas) {
            float& c = loin.x != 0.0f ? loin.x : loin.y != 0.0f ? loin.y : loin.z;
            c = std::nextafter(c, 2.0f * c);
            for (UINT k = 1; k < n; ++k) {
                facettes[k].centre = loin;
                facettes[k].rayon = r;
            }
            spheres.Prepare(facettes, 0, n);
            ASSERT_TRUE(spheres.Proches(f, Tol, trouvees));
            const bool proche = NCFacette::SpheresProches(f, g, Tol);
            EXPECT_EQ(trouvees.size(), proche ? size_t(n - 1) : 0u) << pas;
            if (!proche) break;
        }
    }
}

TEST(SpheresCellules, ASphereThatIsNotFiniteSendsItsCellsToTheWalk)
{
    Maillage m;
    Nappe(m, 4, 1);
    NCFacette* facettes = m.poly.tabFacettes->GetElements();
    const UINT n = m.poly.tabFacettes->GetNombre();
    std::vector<NCFacette*> trouvees;
    {
        facettes[5].centre.x = std::numeric_limits<float>::quiet_NaN();
        SpheresCellules spheres(m.poly.grille);
        spheres.Prepare(facettes, 0, n);
        EXPECT_FALSE(spheres.Proches(facettes[0], Tol, trouvees));
        EXPECT_FALSE(spheres.Proches(facettes[5], Tol, trouvees));
    }
    facettes[5].centre.x = 0.5f;
    facettes[7].rayon = std::numeric_limits<float>::infinity();
    SpheresCellules spheres(m.poly.grille);
    spheres.Prepare(facettes, 0, n);
    EXPECT_FALSE(spheres.Proches(facettes[0], Tol, trouvees));
}

} // namespace
} // namespace NCPolyTool
