#pragma once
// Test helper: solids as Parasolid transmit files of our own: a block, a cylinder, a cone
// frustum, a sphere and a torus, a block whose top is a B-surface, a block with one edge
// rounded by a rolling-ball blend. Every face's loops keep the face on their left seen
// from outside the solid, whose faces all have the sense '+'.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "apps/Brask/tests/TransmisBrask.h"

namespace solides_brask {

using V3 = TransmisBrask::V3;
constexpr double kPi = 3.14159265358979323846;

class Construction {
public:
    TransmisBrask t;

    int Sommet(const V3& p)
    {
        for (const auto& [q, s] : m_sommets)
            if (std::fabs(q.x - p.x) + std::fabs(q.y - p.y) + std::fabs(q.z - p.z) < 1e-9) return s;
        const int s = t.Sommet(p);
        m_sommets.emplace_back(p, s);
        m_points[s] = p;
        return s;
    }
    // The line edge between two vertices (one per pair).
    int Ligne(int a, int b)
    {
        const auto cle = std::make_pair(std::min(a, b), std::max(a, b));
        const auto it = m_lignes.find(cle);
        if (it != m_lignes.end()) return it->second;
        const V3 p = m_points[a], q = m_points[b];
        V3 d{q.x - p.x, q.y - p.y, q.z - p.z};
        const double l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        d = {d.x / l, d.y / l, d.z / l};
        return m_lignes[cle] = t.Arete(t.Ligne(p, d));
    }
    // A loop through the points (counter-clockwise seen from outside), straight edges
    // except where an arc edge (and whether the step runs along its curve) is given for the
    // step from a point to the next.
    std::vector<TransmisBrask::Demi> Boucle(const std::vector<V3>& points,
                                            const std::map<int, std::pair<int, bool>>& arcs = {})
    {
        std::vector<int> s;
        for (const V3& p : points) s.push_back(Sommet(p));
        std::vector<TransmisBrask::Demi> b;
        const int n = int(s.size());
        for (int i = 0; i < n; ++i) {
            const int debut = s[size_t(i)], fin = s[size_t((i + 1) % n)];
            const auto arc = arcs.find(i);
            if (arc != arcs.end())
                b.push_back({arc->second.first, fin, arc->second.second});
            else
                b.push_back({Ligne(debut, fin), fin, true});
        }
        return b;
    }

private:
    std::vector<std::pair<V3, int>> m_sommets;
    std::map<int, V3> m_points;
    std::map<std::pair<int, int>, int> m_lignes;
};

inline std::string Bloc(double a, double b, double c)
{
    Construction k;
    auto plan = [&](V3 o, V3 n, V3 x) { return k.t.Plan(o, n, x); };
    const V3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1}, mX{-1, 0, 0}, mY{0, -1, 0}, mZ{0, 0, -1};
    k.t.Face(plan({0, 0, 0}, mZ, X), {k.Boucle({{0, 0, 0}, {0, b, 0}, {a, b, 0}, {a, 0, 0}})});
    k.t.Face(plan({0, 0, c}, Z, X), {k.Boucle({{0, 0, c}, {a, 0, c}, {a, b, c}, {0, b, c}})});
    k.t.Face(plan({0, 0, 0}, mY, X), {k.Boucle({{0, 0, 0}, {a, 0, 0}, {a, 0, c}, {0, 0, c}})});
    k.t.Face(plan({0, b, 0}, Y, X), {k.Boucle({{0, b, 0}, {0, b, c}, {a, b, c}, {a, b, 0}})});
    k.t.Face(plan({0, 0, 0}, mX, Y), {k.Boucle({{0, 0, 0}, {0, 0, c}, {0, b, c}, {0, b, 0}})});
    k.t.Face(plan({a, 0, 0}, X, Y), {k.Boucle({{a, 0, 0}, {a, b, 0}, {a, b, c}, {a, 0, c}})});
    return k.t.Texte();
}

// A solid of revolution about Z between two circles of radii r0 at z = 0 and r1 at z = h:
// a cylinder when they are equal, else a cone frustum.
inline std::string Revolution(double r0, double r1, double h)
{
    TransmisBrask t;
    const V3 X{1, 0, 0}, Z{0, 0, 1}, mZ{0, 0, -1};
    const int bas = t.Arete(t.Cercle({0, 0, 0}, Z, X, r0));
    const int haut = t.Arete(t.Cercle({0, 0, h}, Z, X, r1));
    // Counter-clockwise seen from outside: the bottom runs against its circle, the top along
    // it, and the side the other way on each.
    t.Face(t.Plan({0, 0, 0}, mZ, X), {{{bas, 0, false}}});
    t.Face(t.Plan({0, 0, h}, Z, X), {{{haut, 0, true}}});
    int cote = 0;
    if (r0 == r1) {
        cote = t.Cylindre({0, 0, 0}, Z, r0, X);
    } else {
        const double l = std::hypot(r1 - r0, h);
        cote = t.Cone({0, 0, 0}, Z, r0, (r1 - r0) / l, h / l, X);
    }
    t.Face(cote, {{{bas, 0, true}}, {{haut, 0, false}}});
    return t.Texte();
}

// A block of 40 x 30 x 20 with a vertical hole of radius r through it at (20, 15): the
// hole's wall is a cylinder face whose sense is '-'.
inline std::string BlocPerce(double r)
{
    Construction k;
    const V3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1}, mX{-1, 0, 0}, mY{0, -1, 0}, mZ{0, 0, -1};
    const int bas = k.t.Arete(k.t.Cercle({20, 15, 0}, Z, X, r));
    const int haut = k.t.Arete(k.t.Cercle({20, 15, 20}, Z, X, r));
    // Holes run clockwise seen from outside: along the bottom circle seen from below, against
    // the top one.
    k.t.Face(k.t.Plan({0, 0, 0}, mZ, X),
             {k.Boucle({{0, 0, 0}, {0, 30, 0}, {40, 30, 0}, {40, 0, 0}}), {{bas, 0, true}}});
    k.t.Face(k.t.Plan({0, 0, 20}, Z, X),
             {k.Boucle({{0, 0, 20}, {40, 0, 20}, {40, 30, 20}, {0, 30, 20}}), {{haut, 0, false}}});
    k.t.Face(k.t.Plan({0, 0, 0}, mY, X), {k.Boucle({{0, 0, 0}, {40, 0, 0}, {40, 0, 20}, {0, 0, 20}})});
    k.t.Face(k.t.Plan({0, 30, 0}, Y, X), {k.Boucle({{0, 30, 0}, {0, 30, 20}, {40, 30, 20}, {40, 30, 0}})});
    k.t.Face(k.t.Plan({0, 0, 0}, mX, Y), {k.Boucle({{0, 0, 0}, {0, 0, 20}, {0, 30, 20}, {0, 30, 0}})});
    k.t.Face(k.t.Plan({40, 0, 0}, X, Y), {k.Boucle({{40, 0, 0}, {40, 30, 0}, {40, 30, 20}, {40, 0, 20}})});
    k.t.Face(k.t.Cylindre({20, 15, 0}, Z, r, X), {{{bas, 0, false}}, {{haut, 0, true}}}, '-');
    return k.t.Texte();
}

inline std::string Sphere(double r)
{
    TransmisBrask t;
    t.Face(t.Sphere({0, 0, 0}, r, {0, 0, 1}, {1, 0, 0}), {});
    return t.Texte();
}

inline std::string Tore(double R, double r)
{
    TransmisBrask t;
    t.Face(t.Tore({0, 0, 0}, {0, 0, 1}, R, r, {1, 0, 0}), {});
    return t.Texte();
}

// A block of 40 x 30 x 20 whose top is a cylindrical vault over X: a rational quadratic
// B-surface on the arc of radius 40 from (0, y, 20) to (40, y, 20).
inline std::string BlocVoute()
{
    Construction k;
    const double R = 40, zc = 20 - R * std::cos(kPi / 6), w = std::cos(kPi / 6);
    const V3 X{1, 0, 0}, Y{0, 1, 0}, mX{-1, 0, 0}, mY{0, -1, 0}, mZ{0, 0, -1};
    // Arcs at y = 0 and y = 30, from x = 40 (angle 60 degrees) to x = 0 (120 degrees).
    const int avant = k.t.Arete(k.t.Cercle({20, 0, zc}, mY, X, R));
    const int arriere = k.t.Arete(k.t.Cercle({20, 30, zc}, mY, X, R));
    k.t.Face(k.t.Plan({0, 0, 0}, mZ, X), {k.Boucle({{0, 0, 0}, {0, 30, 0}, {40, 30, 0}, {40, 0, 0}})});
    k.t.Face(k.t.Plan({0, 0, 0}, mX, Y), {k.Boucle({{0, 0, 0}, {0, 0, 20}, {0, 30, 20}, {0, 30, 0}})});
    k.t.Face(k.t.Plan({40, 0, 0}, X, Y), {k.Boucle({{40, 0, 0}, {40, 30, 0}, {40, 30, 20}, {40, 0, 20}})});
    k.t.Face(k.t.Plan({0, 0, 0}, mY, X),
             {k.Boucle({{0, 0, 0}, {40, 0, 0}, {40, 0, 20}, {0, 0, 20}}, {{2, {avant, true}}})});
    k.t.Face(k.t.Plan({0, 30, 0}, Y, X),
             {k.Boucle({{0, 30, 0}, {0, 30, 20}, {40, 30, 20}, {40, 30, 0}}, {{1, {arriere, false}}})});
    std::vector<double> sommets;
    const double zm = 20 + 20 * std::tan(kPi / 6);
    const double poles[3][4] = {{0, 0, 20, 1}, {20 * w, 0, zm * w, w}, {40, 0, 20, 1}};
    for (const auto& p : poles)
        for (double y : {0.0, 30.0}) sommets.insert(sommets.end(), {p[0], y * p[3], p[2], p[3]});
    const int voute = k.t.BSurface(2, 1, {0, 1}, {3, 3}, {0, 1}, {2, 2}, 3, 2, 4, sommets, 0, 1, 0, 1);
    k.t.Face(voute, {k.Boucle({{0, 0, 20}, {40, 0, 20}, {40, 30, 20}, {0, 30, 20}},
                              {{0, {avant, false}}, {2, {arriere, true}}})});
    return k.t.Texte();
}

// A block of a x b x c whose edge at x = a, z = c is rounded with the radius r by a
// rolling-ball blend between the top and the right face.
inline std::string BlocArrondi(double r, double a = 40, double b = 30, double c = 20)
{
    Construction k;
    const V3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1}, mX{-1, 0, 0}, mY{0, -1, 0}, mZ{0, 0, -1};
    const int avant = k.t.Arete(k.t.Cercle({a - r, 0, c - r}, mY, X, r));
    const int arriere = k.t.Arete(k.t.Cercle({a - r, b, c - r}, mY, X, r));
    const int dessus = k.t.Plan({0, 0, c}, Z, X);
    const int droite = k.t.Plan({a, 0, 0}, X, Y);
    k.t.Face(k.t.Plan({0, 0, 0}, mZ, X), {k.Boucle({{0, 0, 0}, {0, b, 0}, {a, b, 0}, {a, 0, 0}})});
    k.t.Face(k.t.Plan({0, 0, 0}, mX, Y), {k.Boucle({{0, 0, 0}, {0, 0, c}, {0, b, c}, {0, b, 0}})});
    k.t.Face(droite, {k.Boucle({{a, 0, 0}, {a, b, 0}, {a, b, c - r}, {a, 0, c - r}})});
    k.t.Face(dessus, {k.Boucle({{0, 0, c}, {a - r, 0, c}, {a - r, b, c}, {0, b, c}})});
    k.t.Face(k.t.Plan({0, 0, 0}, mY, X),
             {k.Boucle({{0, 0, 0}, {a, 0, 0}, {a, 0, c - r}, {a - r, 0, c}, {0, 0, c}}, {{2, {avant, true}}})});
    k.t.Face(k.t.Plan({0, b, 0}, Y, X),
             {k.Boucle({{0, b, 0}, {0, b, c}, {a - r, b, c}, {a, b, c - r}, {a, b, 0}}, {{2, {arriere, false}}})});
    const int epine = k.t.Ligne({a - r, 0, c - r}, Y);
    const int conge = k.t.Conge(dessus, droite, epine, r, r);
    k.t.Face(conge, {k.Boucle({{a - r, b, c}, {a - r, 0, c}, {a, 0, c - r}, {a, b, c - r}},
                              {{1, {avant, false}}, {3, {arriere, true}}})});
    return k.t.Texte();
}

} // namespace solides_brask
