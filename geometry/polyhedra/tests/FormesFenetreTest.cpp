#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "geometry/polyhedra/ChevauchementsTriangles.h"
#include "geometry/polyhedra/FormeFacette.h"
#include "geometry/polyhedra/FormesFenetre.h"
#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/tests/MaillageTest.h"
#include "geometry/polyhedra/tests/NappeTest.h"

namespace NCPolyTool {
namespace {

using Essai::Maillage;

constexpr float Tol = 0.02f;

FormesFenetre FormesDe(const Maillage& m)
{
    FormesFenetre formes;
    formes.Prepare(m.poly.tabFacettes->GetElements(), 0, m.poly.tabFacettes->GetNombre(), Tol);
    return formes;
}

bool Separees(const FormesFenetre& formes, const NCFacette& a, const NCFacette& b)
{
    const FormesFenetre::Forme* fa = formes.De(a);
    return fa && formes.Separees(a, *fa, b);
}

bool Rencontre(const NCFacette& a, const NCFacette& b)
{
    int k1 = 0, k2 = 0;
    return NCFacette::Intersection(a, b, Tol, k1, k2) != nullptr;
}

// The double-precision early answer for the point p against f, on any of its axes.
bool PointLoinDouble(const NCFacette& f, const NCVecteur3D& p)
{
    Double::FacetteD d;
    if (!d.Prepare(f)) return false;
    const Double::PointD q = Double::EnDouble(p);
    return d.SegmentLoin(q, q, Tol, {0, 1, 2, 3});
}

struct Repere {
    double taille;
    double x, y, z;
    NCVecteur3D Point(double u, double v, double w, double dx = 0, double dy = 0, double dz = 0) const
    {
        return NCVecteur3D(float(x + taille * u + dx), float(y + taille * v + dy), float(z + taille * w + dz));
    }
};

// Unit facets of the size and at the coordinates of the repaired meshes, and larger ones far out.
const Repere Reperes[] = {{1.0, 0.0, 0.0, 0.0}, {5.0, 1000.0, -700.0, 300.0}, {40.0, 1.0e4, 3.0e3, -2.0e4}};

// Facet 0 and its neighbour 1 across the edge 1-2, whose far corner lies at distance d from
// facet 0: beyond that edge in the plane, or over the inside of facet 0. That corner's test
// against facet 0 decides the pair; the other tests are far from their margins. From d = 0 (a
// fold) the far corner is swept across the double-precision test's margin: the forms may find
// the pair apart only where that test finds the corner beyond facet 0, and they do within a
// hundredth of the margin past it.
TEST(FormesFenetre, AFarCornerIsApartOnlyBeyondTheDoubleMargin)
{
    for (const Repere& r : Reperes)
        for (const bool dessus : {false, true}) {
            const double marge = 2.5 * Tol + 1e-3 + 2e-4 * 1.5 * r.taille +
                                 1e-5 * (std::max({std::fabs(r.x), std::fabs(r.y), std::fabs(r.z)}) + r.taille);
            double premierDouble = -1.0, premierFloat = -1.0;
            int rencontres = 0;
            for (int pas = 0; pas <= 3000; ++pas) {
                const double d = marge * 1.5 * pas / 3000.0;
                const NCVecteur3D loin = dessus ? r.Point(0.3, 0.3, 0.0, 0.0, 0.0, d)
                                                : r.Point(0.5, 0.5, 0.0, d * std::sqrt(0.5), d * std::sqrt(0.5));
                Maillage m;
                m.Construit({r.Point(0, 0, 0), r.Point(1, 0, 0), r.Point(0, 1, 0), loin}, {{{0, 1, 2}}, {{2, 1, 3}}},
                            Tol, 1);
                const NCFacette& a = *m.Facette(0);
                const NCFacette& b = *m.Facette(1);
                const FormesFenetre formes = FormesDe(m);
                const bool loinDouble = PointLoinDouble(a, *m.Sommet(3));
                const bool ab = Separees(formes, a, b), ba = Separees(formes, b, a);
                if (ab || ba) {
                    EXPECT_TRUE(loinDouble) << r.taille << " " << dessus << " " << d;
                    EXPECT_FALSE(Rencontre(a, b) || Rencontre(b, a)) << r.taille << " " << dessus << " " << d;
                }
                if (Rencontre(a, b)) ++rencontres;
                if (loinDouble && premierDouble < 0) premierDouble = d;
                if (ab && ba && premierFloat < 0) premierFloat = d;
            }
            EXPECT_GT(rencontres, 0) << r.taille << " " << dessus;
            ASSERT_GT(premierDouble, 0.0) << r.taille << " " << dessus;
            ASSERT_GT(premierFloat, 0.0) << r.taille << " " << dessus;
            EXPECT_LE(premierFloat, premierDouble + 0.01 * marge) << r.taille << " " << dessus;
        }
}

// Two facets with nothing in common, one over the other at height d. The triangle test takes
// distances within 1e-6 of the unscaled normal's length as on the plane, and then finds the
// facets overlapping: the forms must not find them apart there.
TEST(FormesFenetre, FacetsOverEachOtherAreApartOnlyPastTheTriangleTestsBand)
{
    for (const double taille : {1.0, 0.25}) {
        const double bande = 1e-6 / (taille * taille);
        double premier = -1.0;
        int chevauchees = 0;
        for (int pas = 0; pas <= 2000; ++pas) {
            const double d = bande * pas / 200.0;
            const Repere r{taille, 0.0, 0.0, 0.0};
            Maillage m;
            m.Construit({r.Point(0, 0, 0), r.Point(1, 0, 0), r.Point(0, 1, 0), r.Point(0.2, 0.2, 0, 0, 0, d),
                         r.Point(0.6, 0.2, 0, 0, 0, d), r.Point(0.2, 0.6, 0, 0, 0, d)},
                        {{{0, 1, 2}}, {{3, 4, 5}}}, Tol, 1);
            const NCFacette& a = *m.Facette(0);
            const NCFacette& b = *m.Facette(1);
            double pa[3][3], pb[3][3], i1[2], i2[2];
            for (int c = 0; c < 3; ++c) {
                const NCSommet& p = *m.Sommet(c);
                const NCSommet& q = *m.Sommet(3 + c);
                pa[c][0] = p.x, pa[c][1] = p.y, pa[c][2] = p.z;
                pb[c][0] = q.x, pb[c][1] = q.y, pb[c][2] = q.z;
            }
            const bool chevauche = IntersectionTriangles(pb[0], pb[1], pb[2], pa[0], pa[1], pa[2], i1, i2) != 0;
            if (chevauche) ++chevauchees;
            const FormesFenetre formes = FormesDe(m);
            const bool ab = Separees(formes, a, b), ba = Separees(formes, b, a);
            if (ab || ba) {
                EXPECT_FALSE(chevauche) << taille << " " << d;
                EXPECT_FALSE(Rencontre(a, b) || Rencontre(b, a)) << taille << " " << d;
            }
            if (ab && ba && premier < 0) premier = d;
        }
        EXPECT_GT(chevauchees, 100) << taille;
        ASSERT_GT(premier, 0.0) << taille;
        // The float error bound, a few millionths of the facets' size, comes on top of the band.
        EXPECT_LT(premier, bande + 5e-6 * taille) << taille;
    }
}

// Rough sheets whose facets fold over, touch and cross their neighbours, at several scales: no pair of facets of the same cells that the forms find apart meets.
TEST(FormesFenetre, NoPairFoundApartMeets)
{
    std::mt19937 hasard(81);
    std::uniform_real_distribution<float> bruit(-1.0f, 1.0f);
    for (const Repere& r : Reperes) {
        Maillage m;
        // Corners moved by up to 0.6 of the spacing in the plane and out of it: facets fold over
        // and cross their neighbours.
        const float ecart = 0.6f / 24.0f;
        Essai::Nappe(
            m, 24, 3, Tol,
            [&](float x, float y) {
                return NCVecteur3D(x + ecart * bruit(hasard), y + ecart * bruit(hasard), ecart * bruit(hasard));
            },
            float(r.taille), NCVecteur3D(float(r.x), float(r.y), float(r.z)));
        const FormesFenetre formes = FormesDe(m);
        int paires = 0, separees = 0, rencontres = 0;
        for (UINT i = 0; i < m.poly.tabFacettes->GetNombre(); ++i) {
            const NCFacette& a = *m.Facette(int(i));
            for (CelluleEntite n = a.boites.GetPremier(); n; n = n->Suivant())
                ParcourtListeTab(n->valeur->facettes, [&](NCFacette* g) {
                    if (g == &a || !NCFacette::SpheresProches(a, *g, Tol)) return false;
                    ++paires;
                    const bool rencontre = Rencontre(a, *g);
                    if (rencontre) ++rencontres;
                    if (Separees(formes, a, *g)) {
                        ++separees;
                        EXPECT_FALSE(rencontre) << r.taille << " " << i << " " << g->numero;
                    }
                    return false;
                });
        }
        EXPECT_GT(rencontres, 0) << r.taille;
        EXPECT_GT(separees, paires / 4) << r.taille;
    }
}

// A facet has a form only inside the run prepared, while active and measurable.
TEST(FormesFenetre, FormsOnlyForTheRunsActiveMeasurableFacets)
{
    Maillage m;
    Essai::Nappe(m, 4, 1, Tol);
    NCFacette* facettes = m.poly.tabFacettes->GetElements();
    facettes[3].actif = 0;
    facettes[5].normale = -facettes[5].normale; // not the corners' own
    FormesFenetre formes;
    formes.Prepare(facettes, 2, 20, Tol);
    for (int k = 0; k < int(m.poly.tabFacettes->GetNombre()); ++k)
        EXPECT_EQ(formes.De(facettes[k]) != nullptr, k >= 2 && k < 20 && k != 3 && k != 5) << k;
    const FormesFenetre::Forme* f = formes.De(facettes[6]);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(formes.Separees(facettes[6], *f, facettes[1])); // no form for the other facet
}

} // namespace
} // namespace NCPolyTool
