#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "core/geometry/NCVecteur3D.h"
#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/NCFacette.h"
#include "geometry/polyhedra/NCSommet.h"

namespace NCPolyTool::Double {

// Early answers of the tests between two facets, worked in double precision from the corner
// positions: a vertex or an edge farther from a facet than any of its single-precision tests
// accepts cannot meet it, so those tests need not run. The margin covers what the tests
// accept (a point within the tolerance of an edge and within the tolerance of the plane and
// a corner: (1 + sqrt 2) tol), their rounding at these coordinates, and a stored normal up to
// 1e-4 away from the corners' own.
struct PointD {
    double x, y, z;
};

inline PointD EnDouble(const NCVecteur3D& v) { return {double(v.x), double(v.y), double(v.z)}; }
inline PointD Moins(const PointD& a, const PointD& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline double Scalaire(const PointD& a, const PointD& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline PointD Vectoriel(const PointD& a, const PointD& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Grandeur(const PointD& a) { return std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)}); }

// A facet whose corners span a plane and whose stored normal is that plane's (the tests use
// the stored one): its corners, the axes along which it is measured (its unit normal and the
// in-plane normals of its sides, whose lengths are kept to scale the margin) and the span of
// its corners along each axis.
struct FacetteD {
    PointD coins[3];
    PointD axes[4];
    double longueurs[4] = {1.0, 1.0, 1.0, 1.0};
    double minima[4] = {};
    double maxima[4] = {};
    double taille = 0.0;
    double grandeur = 0.0;

    // The form of the facet's corners and stored normal; false when they span no plane or
    // the normal is not theirs.
    bool Prepare(const NCFacette& f)
    {
        for (int i = 0; i < 3; ++i) coins[i] = EnDouble(*f.sommets[i]);
        const PointD c[3] = {Moins(coins[1], coins[0]), Moins(coins[2], coins[1]), Moins(coins[0], coins[2])};
        const PointD n = Vectoriel(c[0], c[1]);
        const double l2 = Scalaire(n, n);
        double t2 = 0.0;
        for (const PointD& d : c) t2 = std::max(t2, Scalaire(d, d));
        if (!(l2 > 1e-18 * t2 * t2) || !(l2 > 0.0)) return false;
        const double l = std::sqrt(l2);
        const PointD m = EnDouble(f.normale);
        const double e = 1e-4 * l;
        if (!(std::fabs(m.x * l - n.x) <= e && std::fabs(m.y * l - n.y) <= e && std::fabs(m.z * l - n.z) <= e))
            return false;
        taille = std::sqrt(t2);
        axes[0] = n;
        longueurs[0] = l;
        // The in-plane normal of side i, c_i x n, is as long as the side times |n|.
        for (int i = 0; i < 3; ++i) {
            axes[i + 1] = Vectoriel(c[i], n);
            longueurs[i + 1] = std::sqrt(Scalaire(c[i], c[i])) * l;
        }
        grandeur = std::max({Grandeur(coins[0]), Grandeur(coins[1]), Grandeur(coins[2])});
        for (int k = 0; k < 4; ++k) {
            const PointD& w = axes[k];
            const double f0 = Scalaire(coins[0], w), f1 = Scalaire(coins[1], w), f2 = Scalaire(coins[2], w);
            minima[k] = std::min({f0, f1, f2});
            maxima[k] = std::max({f0, f1, f2});
        }
        return true;
    }

    // True when the segment p q lies farther than the margin from the facet along one axis,
    // the axes tried in the order given (any order gives the same answer).
    bool SegmentLoin(const PointD& p, const PointD& q, float tol, const int (&ordre)[4]) const
    {
        const PointD d = Moins(q, p);
        const double marge = 2.5 * double(tol) + 1e-3 + 2e-4 * std::max(taille, std::sqrt(Scalaire(d, d))) +
                             1e-5 * std::max({grandeur, Grandeur(p), Grandeur(q)});
        for (const int k : ordre) {
            const PointD& w = axes[k];
            const double a = Scalaire(p, w), b = Scalaire(q, w);
            const double m = marge * longueurs[k];
            if (std::min(a, b) > maxima[k] + m || std::max(a, b) < minima[k] - m) return true;
        }
        return false;
    }
};

// The axes of a facet's form in the order a neighbour is most often found beyond them: for
// one across edge i, the side that edge lies on, then the normal; for one at corner i only,
// the two sides through that corner, then the normal (axis 1 + s is side s, from corner s to
// corner s + 1).
constexpr int OrdreArete[3][4] = {{2, 0, 1, 3}, {3, 0, 1, 2}, {1, 0, 2, 3}};
constexpr int OrdreCoin[3][4] = {{1, 3, 0, 2}, {2, 1, 0, 3}, {3, 2, 0, 1}};
// For one that shares nothing: the normal, then the sides.
constexpr int OrdreLibre[4] = {0, 1, 2, 3};

// The point tests also measure against the facet's edges: they must be its sides.
inline bool CotesCoherents(const NCFacette& f)
{
    for (int i = 0; i < 3; ++i)
        if (const NCArete* a = f.aretes[i];
            a && !(a->APourSommet(f.sommets[(i + 1) % 3]) && a->APourSommet(f.sommets[(i + 2) % 3])))
            return false;
    return true;
}

// The forms of the facets met lately, by facet address, each valid while the facet keeps the
// corner positions and the normal it was made from: a facet is the neighbour of a dozen
// others and is measured once for all of them. Owned by a pass and used by one thread at a
// time; an entry is used only when it matches the facet exactly, so results never depend on
// what it holds.
class FormesRecentes {
public:
    // f's form, or null when it has none (edges that are not its sides, corners that span no
    // plane, a normal that is not theirs).
    const FacetteD* Forme(const NCFacette& f)
    {
        if (!CotesCoherents(f)) return nullptr;
        Entree& e = m_entrees[(reinterpret_cast<uintptr_t>(&f) >> 4) % Taille];
        float cle[12];
        for (int i = 0; i < 3; ++i) {
            cle[3 * i] = f.sommets[i]->x;
            cle[3 * i + 1] = f.sommets[i]->y;
            cle[3 * i + 2] = f.sommets[i]->z;
        }
        cle[9] = f.normale.x;
        cle[10] = f.normale.y;
        cle[11] = f.normale.z;
        if (e.facette != &f || std::memcmp(e.cle, cle, sizeof cle) != 0) {
            e.facette = &f;
            std::memcpy(e.cle, cle, sizeof cle);
            e.valide = e.forme.Prepare(f);
        }
        return e.valide ? &e.forme : nullptr;
    }

private:
    // Some 350 KiB a cache (an entry 344 bytes): a pass on several threads holds one a thread,
    // and the neighbours a facet's walk asks for again lie close to it in the table.
    static constexpr size_t Taille = 1021;
    struct Entree {
        const NCFacette* facette = nullptr;
        float cle[12] = {};
        bool valide = false;
        FacetteD forme;
    };
    std::vector<Entree> m_entrees = std::vector<Entree>(Taille);
};

// The caches of a pass run on several threads, each lent to one thread at a time and kept
// for the pass's next run.
class ReserveFormes {
public:
    std::unique_ptr<FormesRecentes> Prend()
    {
        const std::lock_guard<std::mutex> verrou(m_garde);
        if (m_libres.empty()) return std::make_unique<FormesRecentes>();
        std::unique_ptr<FormesRecentes> c = std::move(m_libres.back());
        m_libres.pop_back();
        return c;
    }
    void Rend(std::unique_ptr<FormesRecentes> c)
    {
        const std::lock_guard<std::mutex> verrou(m_garde);
        m_libres.push_back(std::move(c));
    }

private:
    std::mutex m_garde;
    std::vector<std::unique_ptr<FormesRecentes>> m_libres;
};

} // namespace NCPolyTool::Double
