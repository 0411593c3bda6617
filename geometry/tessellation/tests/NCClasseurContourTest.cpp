#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "geometry/tessellation/ListesTriangulation.h"
#include "geometry/tessellation/NCClasseurContour.h"

namespace {

using Contour = NCListeTabFixe<NCFacetSommetBord>;

// The float angle-sum test as it stood before the classifier, kept here as the reference
// every answer must match.
bool ReferenceDansContour(float u, float v, Contour& boucle)
{
    const NCVecteur2D p(u, v);
    const UINT n = boucle.GetNombre();
    float somme = 0.0f;
    for (UINT i = 0; i + 1 < n; ++i) {
        const NCVecteur2D x = boucle.Element(i)->m_UV - p;
        const NCVecteur2D y = boucle.Element(i + 1)->m_UV - p;
        const float produit = x.ProduitScalaire(x) * y.ProduitScalaire(y);
        if (produit == 0.0f) return true;
        const float k = x.ProduitScalaire(y) / std::sqrt(produit);
        const float signe = x.x * y.y - x.y * y.x >= 0.0f ? 1.0f : -1.0f;
        if (k < -1.0f)
            somme += signe * 3.1415927f;
        else if (k <= 1.0f)
            somme += signe * std::acos(k);
    }
    return std::fabs(double(somme)) >= 3.141592653589793;
}

void Ferme(Contour& c, const std::vector<NCVecteur2D>& pts, bool fermer = true)
{
    int id = 0;
    for (const NCVecteur2D& p : pts) {
        NCFacetSommetBord s;
        s.m_ID = NCSommetID(id++, -1);
        s.m_UV = p;
        AjouteCopie(c, s);
    }
    if (fermer) AjouteCopie(c, *c.Element(0));
}

// Each side of the polygon cut into `parCote` pieces.
std::vector<NCVecteur2D> Decoupe(const std::vector<NCVecteur2D>& coins, int parCote)
{
    std::vector<NCVecteur2D> r;
    for (size_t k = 0; k < coins.size(); ++k) {
        const NCVecteur2D a = coins[k], b = coins[(k + 1) % coins.size()];
        for (int i = 0; i < parCote; ++i) {
            const float t = float(i) / float(parCote);
            r.emplace_back(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
        }
    }
    return r;
}

std::vector<NCVecteur2D> Onde(int n, float rayon, float amplitude, int lobes, int tours = 1)
{
    std::vector<NCVecteur2D> r;
    for (int k = 0; k < n; ++k) {
        const float a = 6.2831853f * float(tours) * float(k) / float(n);
        const float rr = rayon + amplitude * std::sin(float(lobes) * a);
        r.emplace_back(0.5f + rr * std::cos(a), 0.5f + rr * std::sin(a));
    }
    return r;
}

// Grid nodes over the loop's box (lines through every vertex, so nodes fall on vertices and
// sides), the probes around them, points a float step off each vertex and random points.
std::vector<NCVecteur2D> Requetes(Contour& c, std::mt19937& alea, int aleatoires)
{
    float u0 = 1e30f, u1 = -1e30f, v0 = 1e30f, v1 = -1e30f;
    std::vector<float> lu, lv;
    for (UINT i = 0; i < c.GetNombre(); ++i) {
        const NCVecteur2D p = c.Element(i)->m_UV;
        u0 = std::min(u0, p.x), u1 = std::max(u1, p.x), v0 = std::min(v0, p.y), v1 = std::max(v1, p.y);
        if (i < 12) lu.push_back(p.x), lv.push_back(p.y);
    }
    const float mu = 0.1f * (u1 - u0), mv = 0.1f * (v1 - v0);
    for (int k = 0; k <= 24; ++k) {
        lu.push_back(u0 - mu + (u1 - u0 + 2 * mu) * float(k) / 24.0f);
        lv.push_back(v0 - mv + (v1 - v0 + 2 * mv) * float(k) / 24.0f);
    }
    std::vector<NCVecteur2D> r;
    for (float u : lu)
        for (float v : lv) {
            r.emplace_back(u, v);
            r.emplace_back(u + 0.001f * mu, v);
            r.emplace_back(u, v - 0.001f * mv);
        }
    for (UINT i = 0; i < c.GetNombre() && i < 300; ++i) {
        const NCVecteur2D p = c.Element(i)->m_UV;
        r.emplace_back(std::nextafter(p.x, 1e30f), p.y);
        r.emplace_back(p.x, std::nextafter(p.y, -1e30f));
        if (i + 1 < c.GetNombre()) {
            const NCVecteur2D q = c.Element(i + 1)->m_UV;
            r.emplace_back(0.5f * (p.x + q.x), 0.5f * (p.y + q.y));
        }
    }
    std::uniform_real_distribution<float> du(u0 - mu, u1 + mu), dv(v0 - mv, v1 + mv);
    for (int k = 0; k < aleatoires; ++k) r.emplace_back(du(alea), dv(alea));
    return r;
}

// Every query, one by one and by batch, answers as the reference.
void AttendCommeReference(Contour& c, const std::vector<NCVecteur2D>& requetes)
{
    const NCClasseurContour classeur(c);
    std::vector<char> lot;
    classeur.Classe(requetes, lot);
    ASSERT_EQ(lot.size(), requetes.size());
    int ecarts = 0;
    for (size_t k = 0; k < requetes.size() && ecarts < 5; ++k) {
        const NCVecteur2D p = requetes[k];
        const bool attendu = ReferenceDansContour(p.x, p.y, c);
        if (classeur.Dedans(p.x, p.y) != attendu || bool(lot[k]) != attendu) {
            ++ecarts;
            ADD_FAILURE() << "point " << p.x << ", " << p.y << " expected " << attendu;
        }
    }
}

} // namespace

TEST(NCClasseurContour, AnswersAsTheAngleSumOnDomainsOfEveryShape)
{
    struct Cas {
        const char* nom;
        std::vector<NCVecteur2D> points;
        bool rapide;
    };
    const std::vector<NCVecteur2D> carre = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<NCVecteur2D> lettreL = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    std::vector<NCVecteur2D> indirect = carre;
    std::reverse(indirect.begin(), indirect.end());
    const Cas cas[] = {
        {"square cut into sides", Decoupe(carre, 25), true},
        {"clockwise square", Decoupe(indirect, 7), true},
        {"L shape", Decoupe(lettreL, 3), true},
        // Two squares meeting at the corner (1, 1), the loop passing it twice.
        {"self-touching at a vertex", {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, true},
        // A slit: the loop goes in along a side and back out along it.
        {"self-touching along a side", {{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {1, 2}, {0, 2}}, true},
        {"repeated points", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}}, true},
        {"pentagram", {{0.5f, 1}, {0.79f, 0.1f}, {0.02f, 0.65f}, {0.98f, 0.65f}, {0.21f, 0.1f}}, true},
        {"wound twice", Onde(300, 0.4f, 0.05f, 7, 2), true},
        {"wavy circle", Onde(1500, 0.4f, 0.02f, 37), true},
        // Too many sides for the rounding bound: the angle sum decides every point.
        {"dense wavy circle", Onde(4000, 0.4f, 0.01f, 37), false},
    };
    std::mt19937 alea(7);
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Contour c(1000);
        Ferme(c, k.points);
        EXPECT_EQ(NCClasseurContour(c).Rapide(), k.rapide);
        AttendCommeReference(c, Requetes(c, alea, 500));
    }
}

TEST(NCClasseurContour, RandomLoopsAnswerAsTheAngleSum)
{
    std::mt19937 alea(20261218);
    std::uniform_int_distribution<int> taille(3, 200);
    std::uniform_real_distribution<float> coord(-50.0f, 50.0f);
    int rapides = 0;
    for (int essai = 0; essai < 150; ++essai) {
        SCOPED_TRACE(essai);
        std::vector<NCVecteur2D> pts;
        const int n = taille(alea);
        const bool etoile = essai % 2 == 0;
        for (int k = 0; k < n; ++k) {
            if (etoile) {
                // Star-shaped around the origin, radius and angle jittered.
                const float a = 6.2831853f * (float(k) + 0.4f * coord(alea) / 50.0f) / float(n);
                const float r = 30.0f + 0.4f * coord(alea);
                pts.emplace_back(r * std::cos(a), r * std::sin(a));
            } else {
                // Any points: crossings, overlaps and windings of every count.
                pts.emplace_back(std::round(coord(alea) * 4.0f) / 4.0f, std::round(coord(alea) * 4.0f) / 4.0f);
            }
        }
        Contour c(1000);
        Ferme(c, pts);
        rapides += NCClasseurContour(c).Rapide();
        AttendCommeReference(c, Requetes(c, alea, 200));
        if (HasFailure()) return;
    }
    EXPECT_EQ(rapides, 150);
}

TEST(NCClasseurContour, LoopsOutsideTheBoundTakeTheAngleSum)
{
    struct Cas {
        const char* nom;
        std::vector<NCVecteur2D> points;
        bool fermer;
    };
    const Cas cas[] = {
        {"open polyline", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, false},
        {"huge coordinates", {{0, 0}, {3e7f, 0}, {3e7f, 3e7f}, {0, 3e7f}}, true},
        {"not a number", {{0, 0}, {1, 0}, {NAN, 1}, {0, 1}}, true},
        {"two points", {{0, 0}, {1, 0}}, true},
    };
    std::mt19937 alea(3);
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Contour c(100);
        Ferme(c, k.points, k.fermer);
        EXPECT_FALSE(NCClasseurContour(c).Rapide());
        if (std::isfinite(c.Element(2)->m_UV.x)) AttendCommeReference(c, Requetes(c, alea, 500));
    }
    Contour vide(100);
    const NCClasseurContour classeur(vide);
    EXPECT_FALSE(classeur.Dedans(0.0f, 0.0f));
}

TEST(NCClasseurContour, LargeBatchesOfADenseLoopTakeTheAngleSumNearItsSidesOnly)
{
    // A loop too dense for the rounding bound answers by the angle sum, a term a side: a
    // batch whose sums would pass TERMES_ANGLES_MAX terms keeps it for the points near a
    // side and takes the winding number for the others, a small batch keeps it everywhere.
    struct Cas {
        const char* nom;
        std::vector<NCVecteur2D> points;
        int grille;   // grid points a side over the loop's box
        bool partout; // every point answered by the angle sum
    };
    const std::vector<NCVecteur2D> carre = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Cas cas[] = {
        {"dense loop, large batch", Onde(4000, 0.4f, 0.01f, 37), 40, false},
        {"dense loop, small batch", Onde(4000, 0.4f, 0.01f, 37), 20, true},
        {"loop within the bound, large batch", Decoupe(carre, 25), 40, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Contour c(1000);
        Ferme(c, k.points);
        const NCClasseurContour classeur(c);
        std::vector<NCVecteur2D> requetes;
        for (int i = 0; i < k.grille; ++i)
            for (int j = 0; j < k.grille; ++j)
                requetes.emplace_back(-0.013f + 1.1f * float(i) / float(k.grille),
                                      -0.017f + 1.1f * float(j) / float(k.grille));
        std::vector<char> dedans;
        classeur.Classe(requetes, dedans);
        if (k.partout)
            EXPECT_EQ(classeur.SommesAngles(), requetes.size());
        else
            EXPECT_LE(classeur.SommesAngles(), requetes.size() / 100);
        AttendCommeReference(c, requetes);
    }
}

TEST(NCClasseurContour, ABatchMeasuresOnlyTheSidesNearEachPoint)
{
    // A square whose lower side is a dense zigzag: its 2,000 steep sides fill the lowest
    // bands, which a point would otherwise measure one by one. By rows, a point measures the
    // sides whose span around the row holds it, about one, and answers as the angle sum.
    std::vector<NCVecteur2D> points;
    const int dents = 1000;
    for (int k = 0; k < 2 * dents; ++k) points.emplace_back(float(k) / float(2 * dents), k % 2 ? 0.01f : 0.0f);
    points.emplace_back(1.0f, 0.0f);
    points.emplace_back(1.0f, 1.0f);
    points.emplace_back(0.0f, 1.0f);
    Contour c(1000);
    Ferme(c, points);
    const NCClasseurContour classeur(c);
    std::vector<NCVecteur2D> requetes;
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 100; ++j) requetes.emplace_back(0.0013f + 0.01f * float(i), -0.0005f + 0.0002f * float(j));
    std::vector<char> dedans;
    classeur.Classe(requetes, dedans);
    EXPECT_LE(classeur.Distances(), 2 * requetes.size());
    AttendCommeReference(c, requetes);
}
