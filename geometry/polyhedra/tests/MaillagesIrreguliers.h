#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/geometry/NCVecteur3D.h"

// Closed meshes made the way CAD meshers make them, for the tests and benchmarks of the
// repair: the surface is cut into rows (parallels, sections) discretised one by one, each
// with its own count, start and step, and consecutive rows are joined by a strip that takes
// the shorter diagonal at each step. So the facets are irregular and, as in meshes written
// by other programs, short edges and slivers come where meshers leave them: at the poles of
// a sphere meshed with a constant count per parallel, at the remainder of a side discretised
// with a fixed step, at points a mesher puts right beside another (where a trimming curve
// crosses a row). Everything is drawn from a fixed seed: the same arguments give the same
// triangles.
namespace NCPolyTool::Essai {

using TrianglesIrreguliers = std::vector<std::array<NCVecteur3D, 3>>;

namespace irregulier {

struct Point {
    double x, y, z;
};

inline Point Moins(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline double Carre(const Point& a) { return a.x * a.x + a.y * a.y + a.z * a.z; }
inline Point Vectoriel(const Point& a, const Point& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// splitmix64: the same numbers with every compiler and library.
class Alea {
public:
    explicit Alea(uint64_t graine) : m_etat(graine) {}
    // Uniform in [0, 1).
    double Uniforme()
    {
        uint64_t z = (m_etat += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return double(z >> 11) * (1.0 / 9007199254740992.0);
    }

private:
    uint64_t m_etat;
};

class Maillage {
public:
    TrianglesIrreguliers triangles;

    void Triangle(const Point& a, const Point& b, const Point& c)
    {
        if (Carre(Vectoriel(Moins(b, a), Moins(c, a))) <= 0.0) return;
        auto v = [](const Point& p) { return NCVecteur3D(float(p.x), float(p.y), float(p.z)); };
        triangles.push_back({v(a), v(b), v(c)});
    }

    // The strip between two closed rows turning the same way, b lying after a along the
    // surface: b starts at its point nearest a's first, then the shorter diagonal wins.
    void Bande(const std::vector<Point>& a, const std::vector<Point>& b)
    {
        const size_t m = a.size(), n = b.size();
        size_t depart = 0;
        for (size_t j = 1; j < n; ++j)
            if (Carre(Moins(b[j], a[0])) < Carre(Moins(b[depart], a[0]))) depart = j;
        auto A = [&](size_t i) { return a[i % m]; };
        auto B = [&](size_t j) { return b[(depart + j) % n]; };
        size_t i = 0, j = 0;
        while (i < m || j < n) {
            const bool avanceA = j == n || (i < m && Carre(Moins(A(i + 1), B(j))) < Carre(Moins(A(i), B(j + 1))));
            if (avanceA) {
                Triangle(A(i), A(i + 1), B(j));
                ++i;
            } else {
                Triangle(A(i), B(j + 1), B(j));
                ++j;
            }
        }
    }

    // A pole closing a row: the fan of its sides; avant tells whether the pole comes
    // before the row along the surface.
    void Pole(const Point& pole, const std::vector<Point>& rangee, bool avant)
    {
        for (size_t i = 0; i < rangee.size(); ++i) {
            const Point& p = rangee[i];
            const Point& q = rangee[(i + 1) % rangee.size()];
            if (avant)
                Triangle(pole, q, p);
            else
                Triangle(p, q, pole);
        }
    }

    // A flat convex row turning about +z, closed as a mesher closes a planar face: the ear
    // of the shortest diagonal first, facets turned to the given side of z.
    void Capot(std::vector<Point> p, double sensZ)
    {
        auto aire = [](const Point& a, const Point& b, const Point& c) {
            return Vectoriel(Moins(b, a), Moins(c, a)).z;
        };
        auto ajoute = [&](const Point& a, const Point& b, const Point& c) {
            if (sensZ > 0)
                Triangle(a, b, c);
            else
                Triangle(a, c, b);
        };
        while (p.size() > 3) {
            const size_t n = p.size();
            size_t oreille = n;
            double meilleure = 0.0;
            for (size_t i = 0; i < n; ++i) {
                const Point& a = p[(i + n - 1) % n];
                const Point& c = p[(i + 1) % n];
                if (!(aire(a, p[i], c) > 1e-12)) continue;
                const double d = Carre(Moins(c, a));
                if (oreille == n || d < meilleure) oreille = i, meilleure = d;
            }
            if (oreille == n) return;
            ajoute(p[(oreille + n - 1) % n], p[oreille], p[(oreille + 1) % n]);
            p.erase(p.begin() + std::ptrdiff_t(oreille));
        }
        if (p.size() == 3) ajoute(p[0], p[1], p[2]);
    }
};

// Points a mesher puts right beside another, one chance in `sur` for each point of a row:
// a point at 0.002 to 0.04 from it, towards the next.
inline void PointsVoisins(std::vector<Point>& rangee, Alea& alea, double sur)
{
    std::vector<Point> r;
    r.reserve(rangee.size() + rangee.size() / 16);
    for (size_t i = 0; i < rangee.size(); ++i) {
        r.push_back(rangee[i]);
        if (alea.Uniforme() * sur >= 1.0) continue;
        const Point& p = rangee[i];
        const Point& q = rangee[(i + 1) % rangee.size()];
        const double l = std::sqrt(Carre(Moins(q, p)));
        const double d = 0.002 + 0.038 * alea.Uniforme();
        if (l < 4.0 * d) continue;
        const double t = d / l;
        r.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z)});
    }
    rangee.swap(r);
}

constexpr double Pi = 3.14159265358979323846;

} // namespace irregulier

// A sphere of radius r meshed as a CAD mesher meshes a sphere face: the same count of points
// on every parallel (so the parallels near the poles have very short sides), each parallel
// turned by a random part of a step, the points and the parallels jittered.
inline TrianglesIrreguliers SphereIrreguliere(int meridiens, int paralleles, double rayon, uint64_t graine)
{
    using namespace irregulier;
    Alea alea(graine);
    Maillage m;
    std::vector<Point> precedente, rangee;
    for (int i = 1; i < paralleles; ++i) {
        const double phi =
            Pi * (double(i) + (i > 1 && i < paralleles - 1 ? 0.3 * (alea.Uniforme() - 0.5) : 0.0)) / double(paralleles);
        const double decalage = alea.Uniforme();
        rangee.clear();
        for (int j = 0; j < meridiens; ++j) {
            const double theta = 2.0 * Pi * (double(j) + decalage + 0.4 * (alea.Uniforme() - 0.5)) / double(meridiens);
            rangee.push_back({rayon * std::sin(phi) * std::cos(theta), rayon * std::sin(phi) * std::sin(theta),
                              -rayon * std::cos(phi)});
        }
        if (i == 1)
            m.Pole({0, 0, -rayon}, rangee, true);
        else
            m.Bande(precedente, rangee);
        precedente.swap(rangee);
    }
    m.Pole({0, 0, rayon}, precedente, false);
    return m.triangles;
}

// A torus (radii R and r about the z axis) meshed by parallels: each parallel gets the count
// its length asks at the given step, its own start, and now and then a point beside another.
inline TrianglesIrreguliers ToreIrregulier(double grand, double petit, double pas, uint64_t graine)
{
    using namespace irregulier;
    Alea alea(graine);
    Maillage m;
    const int nv = std::max(3, int(std::ceil(2.0 * Pi * petit / pas)));
    std::vector<std::vector<Point>> rangees(static_cast<size_t>(nv));
    for (int k = 0; k < nv; ++k) {
        const double v = 2.0 * Pi * (double(k) + 0.3 * (alea.Uniforme() - 0.5)) / double(nv);
        const double rho = grand + petit * std::cos(v), z = petit * std::sin(v);
        const int n = std::max(3, int(std::ceil(2.0 * Pi * rho / pas)));
        const double decalage = alea.Uniforme();
        for (int j = 0; j < n; ++j) {
            const double theta = 2.0 * Pi * (double(j) + decalage + 0.4 * (alea.Uniforme() - 0.5)) / double(n);
            rangees[size_t(k)].push_back({rho * std::cos(theta), rho * std::sin(theta), z});
        }
        PointsVoisins(rangees[size_t(k)], alea, 60.0);
    }
    for (int k = 0; k < nv; ++k) m.Bande(rangees[size_t(k)], rangees[size_t((k + 1) % nv)]);
    return m.triangles;
}

// A box of half sides a, b, c (without the fillets) rounded by fillets of radius r, meshed by
// sections from the bottom face up to the top one: the flat faces by shrinking rectangles
// closed by their shortest ears, the fillets and sides by rounded rectangles. Every straight piece of a
// section is discretised with the section's step from its start, leaving a remainder (often
// short) at its end; every corner arc gets at least six sides, however small its radius.
inline TrianglesIrreguliers BoiteCongeeIrreguliere(double a, double b, double c, double r, double pas, uint64_t graine)
{
    using namespace irregulier;
    Alea alea(graine);
    Maillage m;
    // The section of half sides (A, B) with corners of radius rho at height z, from (A, 0)
    // turning about +z.
    auto section = [&](double A, double B, double rho, double z) {
        if (rho < 1e-9 * r) rho = 0.0;
        std::vector<Point> s;
        const double h = pas * (0.9 + 0.2 * alea.Uniforme());
        auto droite = [&](Point p, Point q) {
            const double l = std::sqrt(Carre(Moins(q, p)));
            s.push_back(p);
            for (double d = h; d < l - 1e-4; d += h) {
                const double t = d / l;
                s.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), z});
            }
        };
        auto arc = [&](double cx, double cy, double debut) {
            if (rho <= 0.0) return;
            const int n = std::max(6, int(std::ceil(rho * Pi / 2.0 / h)));
            for (int k = 0; k < n; ++k) {
                const double t = debut + Pi / 2.0 * double(k) / double(n);
                s.push_back({cx + rho * std::cos(t), cy + rho * std::sin(t), z});
            }
        };
        const double ax = A - rho, by = B - rho;
        droite({A, 0, z}, {A, by, z});
        arc(ax, by, 0.0);
        droite({ax, B, z}, {-ax, B, z});
        arc(-ax, by, Pi / 2.0);
        droite({-A, by, z}, {-A, -by, z});
        arc(-ax, -by, Pi);
        droite({-ax, -B, z}, {ax, -B, z});
        arc(ax, -by, 1.5 * Pi);
        droite({A, -by, z}, {A, 0, z});
        PointsVoisins(s, alea, 60.0);
        return s;
    };
    std::vector<std::vector<Point>> rangees;
    const double mini = std::min(a, b);
    // The flat faces' rectangles, from the middle out.
    std::vector<double> retraits;
    for (double t = mini - 0.6 * pas; t > 0.5 * pas; t -= pas) retraits.push_back(t);
    for (double t : retraits) rangees.push_back(section(a - t, b - t, 0.0, -c - r));
    const int nf = std::max(2, int(std::ceil(r * Pi / 2.0 / pas)));
    for (int k = 0; k <= nf; ++k) {
        const double psi = -Pi / 2.0 + Pi / 2.0 * double(k) / double(nf);
        rangees.push_back(
            section(a + r * std::cos(psi), b + r * std::cos(psi), r * std::cos(psi), -c + r * std::sin(psi)));
    }
    const int nz = std::max(1, int(std::ceil(2.0 * c / pas)));
    for (int k = 1; k < nz; ++k) rangees.push_back(section(a + r, b + r, r, -c + 2.0 * c * double(k) / double(nz)));
    for (int k = 0; k <= nf; ++k) {
        const double psi = Pi / 2.0 * double(k) / double(nf);
        rangees.push_back(
            section(a + r * std::cos(psi), b + r * std::cos(psi), r * std::cos(psi), c + r * std::sin(psi)));
    }
    for (auto t = retraits.rbegin(); t != retraits.rend(); ++t) rangees.push_back(section(a - *t, b - *t, 0.0, c + r));
    m.Capot(rangees.front(), -1.0);
    for (size_t k = 0; k + 1 < rangees.size(); ++k) m.Bande(rangees[k], rangees[k + 1]);
    m.Capot(rangees.back(), 1.0);
    return m.triangles;
}

// The benchmark meshes: 0 sphere, 1 torus, 2 filleted box, at about 10,000, 100,000 and
// 1,000,000 facets (taille 0, 1, 2). The step of the meshes stays 0.5 mm and the bodies grow
// with the count, so that the share of short edges and slivers stays the same.
inline TrianglesIrreguliers MaillageIrregulier(int forme, int taille)
{
    constexpr double pas = 0.5;
    switch (forme) {
    case 0: {
        constexpr int tailles[3][2] = {{65, 77}, {206, 243}, {663, 754}};
        const int n = tailles[taille][0];
        return SphereIrreguliere(n, tailles[taille][1], double(n) * pas / (2.0 * irregulier::Pi),
                                 0x5EB1u + uint64_t(taille));
    }
    case 1: {
        constexpr double echelles[3] = {0.97, 3.06, 9.71};
        const double e = echelles[taille];
        return ToreIrregulier(10.0 * e, 3.3 * e, pas, 0x70E1u + uint64_t(taille));
    }
    default: {
        constexpr double echelles[3] = {1.16, 3.77, 12.06};
        const double e = echelles[taille];
        return BoiteCongeeIrreguliere(7.5 * e, 4.7 * e, 2.8 * e, 1.4 * e, pas, 0xB0C5u + uint64_t(taille));
    }
    }
}

} // namespace NCPolyTool::Essai
