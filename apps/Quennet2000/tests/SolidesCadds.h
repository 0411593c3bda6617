#pragma once
// Test helper: solids written as CADDS part files of faces (entity 92) on plane, tabulated,
// revolution and NURBS surfaces, each face bounded by NURBS edges in its surface's
// parameters, for the decoder's round trip through the part's tessellation.
#include <cmath>
#include <vector>

#include "apps/Quennet2000/tests/PartCadds.h"

namespace solides_cadds {

constexpr double kPi = 3.14159265358979323846;

// An edge: a NURBS curve in the surface's parameters (degree, knots without the first and
// last, poles of u, v and, when rational, a weight), and the number of the edge entity that
// the faces on both sides of it share (0: one of its own).
struct Arete {
    int degre = 1;
    std::vector<double> noeuds;
    std::vector<double> poles;
    bool rationnel = false;
    int id = 0;
};

inline Arete Segment(double u0, double v0, double u1, double v1, int id = 0)
{
    return Arete{1, {0, 1}, {u0, v0, u1, v1}, false, id};
}

// The full circle of centre (cu, cv) and radius r, counter-clockwise from the angle debut,
// as a rational quadratic NURBS of nine poles.
inline Arete Cercle(double cu, double cv, double r, double debut, int id)
{
    const double w = std::sqrt(0.5);
    const double p[9][3] = {{1, 0, 1},   {1, 1, w},  {0, 1, 1},  {-1, 1, w}, {-1, 0, 1},
                            {-1, -1, w}, {0, -1, 1}, {1, -1, w}, {1, 0, 1}};
    const double c = std::cos(debut), s = std::sin(debut);
    Arete a{2, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4}, {}, true, id};
    for (const auto& q : p)
        a.poles.insert(a.poles.end(), {cu + r * (c * q[0] - s * q[1]), cv + r * (s * q[0] + c * q[1]), q[2]});
    return a;
}

// The rectangle [u0, u1] x [v0, v1] counter-clockwise, its edges bottom, right, top, left.
inline std::vector<Arete> Rectangle(double u0, double v0, double u1, double v1, std::vector<int> ids = {0, 0, 0, 0})
{
    return {Segment(u0, v0, u1, v0, ids[0]), Segment(u1, v0, u1, v1, ids[1]), Segment(u1, v1, u0, v1, ids[2]),
            Segment(u0, v1, u0, v0, ids[3])};
}

class Solide {
public:
    explicit Solide(PartCadds::Variante variante = PartCadds::Cadds5) : part(variante)
    {
        // Entity 1 is never decoded.
        part.Ajoute(2, part.Nouveau().Reels(0x420, {0, 0, 0}));
    }

    // A face of the type on the surface entity, with its loops.
    int Face(int type, int surface, const std::vector<std::vector<Arete>>& boucles, int couche = 1)
    {
        const int p = part.Precision();
        auto e = part.Nouveau();
        e.Mots(0x500, {0, type, 0, int(boucles.size()) - 1, 0, 0, 0});
        e.Mots(0x900, {0});
        if (p == 1)
            e.Mots(0x900, {0xA017, 0, surface, 0});
        else
            e.Mots(0x900, {0xA017, 0, surface >> 16, surface & 0xFFFF});
        for (const std::vector<Arete>& boucle : boucles) {
            std::vector<uint16_t> mots{0xA015, 0};
            for (const Arete& a : boucle) e.AjouteEntier(mots, a.id ? a.id : m_arete++);
            e.Propriete(0x900, mots);
            for (const Arete& a : boucle) {
                const int n = int(a.poles.size() / (a.rationnel ? 3 : 2));
                e.Mots(0x540, {a.degre, n, 0, 0, 0, 1, 0, 0});
                e.Reels(0xBE0, {a.noeuds.front(), a.noeuds.back()});
                e.Reels(0xC20, a.noeuds);
                e.Reels(0x580, a.poles);
            }
        }
        PartCadds::Entite f;
        f.type = 92;
        f.couche = couche;
        f.solides = 1;
        f.mots = e.GetMots();
        return part.Ajoute(f);
    }

    // Surfaces of faces, marked as parts of a solid so that the entity pass leaves them.
    int Surface(int type, const PartCadds::Enregistrement& e, int couche = 2)
    {
        PartCadds::Entite s;
        s.type = type;
        s.couche = couche;
        s.solides = 1;
        s.mots = e.GetMots();
        return part.Ajoute(s);
    }
    int Plan(const double o[3], const double u[3], const double v[3])
    {
        return Surface(31, part.Nouveau().Reels(0x5C0, {o[0], o[1], o[2], u[0], u[1], u[2], v[0], v[1], v[2]}));
    }
    // The rectangle of side lengths a and b of the plane through o along the unit vectors u, v,
    // its edges numbered as given.
    void FacePlane(const double o[3], const double u[3], const double v[3], double a, double b, std::vector<int> ids)
    {
        Face(1, Plan(o, u, v), {Rectangle(0, 0, a, b, ids)});
    }

    PartCadds part;

private:
    int m_arete = 2000;
};

// A block of a x b x c from the origin.
inline PartCadds Bloc(double a, double b, double c, PartCadds::Variante variante = PartCadds::Cadds5)
{
    Solide s(variante);
    const double O[3] = {0, 0, 0}, X[3] = {1, 0, 0}, Y[3] = {0, 1, 0}, Z[3] = {0, 0, 1};
    const double H[3] = {0, 0, c}, D[3] = {a, 0, 0}, F[3] = {0, b, 0};
    // The edges: 1-4 bottom (y = 0, x = a, y = b, x = 0), 5-8 top alike, 9-12 upright at
    // (0, 0), (a, 0), (a, b), (0, b).
    s.FacePlane(O, Y, X, b, a, {4, 3, 2, 1});   // bottom, normal -Z
    s.FacePlane(H, X, Y, a, b, {5, 6, 7, 8});   // top
    s.FacePlane(O, X, Z, a, c, {1, 10, 5, 9});  // front, normal -Y
    s.FacePlane(F, Z, X, c, a, {12, 7, 11, 3}); // back
    s.FacePlane(O, Z, Y, c, b, {9, 8, 12, 4});  // left, normal -X
    s.FacePlane(D, Y, Z, b, c, {2, 11, 6, 10}); // right
    return s.part;
}

// The two disks of a cylinder of radius r and height h on the Z axis, bounded by the edges
// 1 (bottom) and 2 (top), both starting at angle 0.
inline void Disques(Solide& s, double r, double h)
{
    const double O[3] = {0, 0, 0}, H[3] = {0, 0, h}, X[3] = {1, 0, 0}, Y[3] = {0, 1, 0};
    // The bottom's parameters run along Y and X: its circle starts at (r, 0, 0) too.
    s.Face(1, s.Plan(O, Y, X), {{Cercle(0, 0, r, kPi / 2, 1)}});
    s.Face(1, s.Plan(H, X, Y), {{Cercle(0, 0, r, 0, 2)}});
}

// The side of a cylinder: its bottom edge 1, top edge 2 and seam 3 on both sides.
inline std::vector<Arete> Cote(double u1) { return Rectangle(0, 0, u1, 1, {1, 3, 2, 3}); }

// A circle of radius r centred on c, from angle a0 to a1, with the transform t, as the
// properties of a base curve.
inline void BaseCercle(PartCadds::Enregistrement& e, int transformation, const double c[3], double r, double a0,
                       double a1)
{
    e.Mots(0x1260, {5, transformation});
    e.Reels(0x420, {c[0], c[1], c[2]}).Reels(0x960, {r}).Reels(0x980, {a0, a1}).Fin();
}

// A cylinder of radius r and height h whose side is the tabulated surface of a circle.
inline PartCadds CylindreTabule(double r, double h, PartCadds::Variante variante = PartCadds::Cadds5)
{
    Solide s(variante);
    Disques(s, r, h);
    auto e = s.part.Nouveau();
    e.Reels(0x5E0, {0, 1}).Fin().Reels(0x420, {0, 0, 0, 0, 0, h}).Fin();
    const double c[3] = {0, 0, 0};
    BaseCercle(e, 0, c, r, 0, 2 * kPi);
    s.Face(2, s.Surface(16, e), {Cote(2 * kPi)});
    return s.part;
}

// A torus of radii R and r about the Z axis: the revolution of a circle of the XZ plane.
inline PartCadds Tore(double R, double r, PartCadds::Variante variante = PartCadds::Cadds5)
{
    Solide s(variante);
    // Its local X stays X, its local Y goes down Z: the circle turns so that the surface's
    // normal points out of the tube.
    const double xz[9] = {1, 0, 0, 0, 0, -1, 0, 1, 0};
    const int t = s.part.Transformation(xz);
    auto e = s.part.Nouveau();
    e.Reels(0x980, {0, 2 * kPi}).Fin().Reels(0x420, {0, 0, 0, 0, 0, 1}).Fin();
    const double c[3] = {R, 0, 0};
    BaseCercle(e, t, c, r, 0, 2 * kPi);
    // One surface closed both ways: each seam is one edge met twice.
    s.Face(3, s.Surface(17, e), {Rectangle(0, 0, 2 * kPi, 2 * kPi, {1, 2, 1, 2})});
    return s.part;
}

// A block of a x b x c whose top is a cylindrical vault over X: a rational quadratic NURBS
// surface on the arc of radius R (at least a / 2) from (0, y, c) to (a, y, c), y from 0 to b.
inline PartCadds BlocVoute(PartCadds::Variante variante = PartCadds::Cadds5, double a = 40, double b = 30,
                           double c = 20, double R = 40)
{
    Solide s(variante);
    const double alpha = std::asin(a / 2 / R), w = std::cos(alpha), zm = c + a / 2 * std::tan(alpha);
    const double O[3] = {0, 0, 0}, X[3] = {1, 0, 0}, Y[3] = {0, 1, 0}, Z[3] = {0, 0, 1};
    const double D[3] = {a, 0, 0}, F[3] = {0, b, 0};
    auto arc = [&](double u0, double v0, double um, double vm, double u1, double v1, int id) {
        return Arete{2, {0, 0, 1, 1}, {u0, v0, 1, um, vm, w, u1, v1, 1}, true, id};
    };
    // The edges: 1-4 bottom (y = 0, x = a, y = b, x = 0), 5-8 upright at (0, 0), (a, 0),
    // (a, b), (0, b), 9 and 11 the arcs at y = 0 and b, 10 and 12 the top lines at x = a and
    // x = 0.
    s.FacePlane(O, Y, X, b, a, {4, 3, 2, 1});
    s.FacePlane(O, Z, Y, c, b, {5, 12, 8, 4});
    s.FacePlane(D, Y, Z, b, c, {2, 7, 10, 6});
    s.Face(1, s.Plan(O, X, Z),
           {{Segment(0, 0, a, 0, 1), Segment(a, 0, a, c, 6), arc(a, c, a / 2, zm, 0, c, 9), Segment(0, c, 0, 0, 5)}});
    s.Face(1, s.Plan(F, Z, X),
           {{Segment(0, 0, c, 0, 8), arc(c, 0, zm, a / 2, c, a, 11), Segment(c, a, 0, a, 7), Segment(0, a, 0, 0, 3)}});
    auto e = s.part.Nouveau();
    e.Mots(0xB00, {2, 1, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const double p[3][4] = {{0, 0, c, 1}, {a / 2, 0, zm, w}, {a, 0, c, 1}};
    for (double y : {0.0, b}) {
        std::vector<double> rangee;
        // Homogeneous poles: the coordinates times the weight.
        for (const auto& q : p) rangee.insert(rangee.end(), {q[0] * q[3], y * q[3], q[2] * q[3], q[3]});
        e.Reels(0x460, rangee);
    }
    e.Reels(0xC20, {0, 0, 1, 1}).Reels(0xC20, {0, 1});
    s.Face(9, s.Surface(14, e), {Rectangle(0, 0, 1, 1, {9, 10, 11, 12})});
    return s.part;
}

} // namespace solides_cadds
