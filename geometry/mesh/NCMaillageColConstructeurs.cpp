// Geometry builders of a collision object: boxes and cylinders or tubes turned about an
// axis, with their contour lines (circles and meridians).
#include <cmath>

#include "core/geometry/NCAngle.h"
#include "geometry/mesh/NCMaillageCol.h"
#include "geometry/mesh/TourAxeZ.h"

using tour_axe_z::DEUX_PI;
using tour_axe_z::RotationZ;
using tour_axe_z::Tourne;

// Replaces the pieces with a single one made of six separate faces. Texture coordinates are in
// model lengths, not 0 to 1: on a box of 2 by 3 by 1, the top corner opposite the origin gets (2,
// 3).
void NCMaillageCol::ConstruireBoite(const NCVecteur3D& a, const NCVecteur3D& b)
{
    CreerListeConstruct();
    NCCollisionConstruct* r = AjouterCollisionConstruct();
    r->m_nCouleur = 0;
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    // Corners 0 to 3 go round the bottom and 4 to 7 lie above them in the same order; the index
    // table below depends on this numbering.
    const NCVecteur3D c[8] = {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, b.y, a.z}, {a.x, b.y, a.z},
                              {a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}};
    // Each face lists its corners counter-clockwise seen from outside, in agreement with its
    // normal, provided a is the lower corner and b the upper. Face 2, for instance, runs along x
    // then z, whose cross product is -y.
    const int faces[6][4] = {{3, 2, 1, 0}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {0, 4, 7, 3}};
    const NCVecteur3D normales[6] = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
    const NCVecteur2D textures[6][4] = {{{0, dy}, {dx, dy}, {dx, 0}, {0, 0}}, {{0, 0}, {dx, 0}, {dx, dy}, {0, dy}},
                                        {{0, 0}, {dx, 0}, {dx, dz}, {0, dz}}, {{0, 0}, {dy, 0}, {dy, dz}, {0, dz}},
                                        {{0, 0}, {dx, 0}, {dx, dz}, {0, dz}}, {{0, 0}, {0, dz}, {dy, dz}, {dy, 0}}};
    for (int f = 0; f < 6; ++f) {
        const NCVecteur3D points[4] = {c[faces[f][0]], c[faces[f][1]], c[faces[f][2]], c[faces[f][3]]};
        r->AjouteFacette(4, points, normales[f]);
        // One coordinate for each corner, in the order in which the points were just passed.
        for (int i = 0; i < 4; ++i) *r->m_coordTexture.AjouteElement() = textures[f][i];
    }
    FinirConstruction();
    SetConstruit(1);
}

// Only adds a record, so several boxes can be gathered before the caller runs ConstruirePieces or
// FinirConstruction. Unlike ConstruireBoite it stores the 8 corners once, shared by the faces
// through indices, and gives no texture coordinates.
void NCMaillageCol::AjouterBoite(const NCVecteur3D& a, const NCVecteur3D& b)
{
    NCCollisionConstruct* r = AjouterCollisionConstruct();
    r->m_nCouleur = 0;
    const NCVecteur3D c[8] = {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, b.y, a.z}, {a.x, b.y, a.z},
                              {a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}};
    const int faces[6][4] = {{3, 2, 1, 0}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {0, 4, 7, 3}};
    const NCVecteur3D normales[6] = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
    for (const NCVecteur3D& p : c) *r->m_points.AjouteElement() = p;
    for (int f = 0; f < 6; ++f) {
        *r->m_normales.AjouteElement() = normales[f];
        *r->m_nbSommetsFaces.AjouteElement() = 4;
        // Both index lists grow together, 24 entries each: a corner has its own point index, while
        // the four corners of a face share normal f.
        for (int i = 0; i < 4; ++i) {
            *r->m_indicesSommets.AjouteElement() = unsigned(faces[f][i]);
            *r->m_indicesNormales.AjouteElement() = unsigned(f);
        }
    }
}

// Turns the segment from A to B about the z axis in n steps and adds the surface as one record,
// placed by T. A and B hold radius and height, and a and b are the same ends as 3D points. The
// order of the ends decides which way the facets face: exchanging them reverses the winding.
void NCMaillageCol::TournerSegment(const NCRepere3D& T, const NCRepere3D& S, const NCVecteur2D& A, const NCVecteur2D& B,
                                   const NCVecteur3D& a, const NCVecteur3D& na, const NCVecteur3D& b,
                                   const NCVecteur3D& nb, int n, int couleur)
{
    // Below one step there is no surface; the code further on divides by n and computes n - 1
    // unsigned.
    if (n < 1) return;
    NCCollisionConstruct* r = AjouterCollisionConstruct();
    r->m_nCouleur = couleur;
    // A flat segment with exactly one end on the axis gives a disc, made of triangles round a
    // single centre point; quads would collapse to a point there. The comparisons are exact, so
    // callers must pass the very same height for both ends.
    const bool discA = A.x == 0.0f && B.x != 0.0f && A.y == B.y;
    const bool discB = B.x == 0.0f && A.x != 0.0f && A.y == B.y;
    if (discA || discB) {
        const NCVecteur3D& centre = discA ? a : b;
        const NCVecteur3D& bord = discA ? b : a;
        // Diameter of the disc, which scales the texture to model lengths. With radius 2 the
        // centre gets (2, 2) and the first rim point (4, 2).
        const float d = 2.0f * std::fabs(discA ? B.x : A.x);
        *r->m_points.AjouteElement() = T.TransformePoint(centre);
        *r->m_coordTexture.AjouteElement() = NCVecteur2D(d / 2.0f, d / 2.0f);
        // Point 0 is the centre, so rim point i lies at step i - 1, and the normals of that step
        // are numbers 2(i - 1) and 2(i - 1) + 1.
        for (int i = 1; i <= n; ++i) {
            *r->m_points.AjouteElement() = T.TransformePoint(Tourne(S, bord, i - 1));
            const NCVecteur3D c = Tourne(S, NCVecteur3D(0.5f, 0, 0), i - 1);
            *r->m_coordTexture.AjouteElement() = NCVecteur2D(d * (0.5f + c.x), d * (0.5f + c.y));
            *r->m_normales.AjouteElement() = T.TourneVecteur(Tourne(S, na, i - 1));
            *r->m_normales.AjouteElement() = T.TourneVecteur(Tourne(S, nb, i - 1));
        }
        auto triangle = [&](unsigned p0, unsigned p1, unsigned p2, unsigned n0, unsigned n1, unsigned n2) {
            *r->m_nbSommetsFaces.AjouteElement() = 3;
            *r->m_indicesSommets.AjouteElement() = p0;
            *r->m_indicesSommets.AjouteElement() = p1;
            *r->m_indicesSommets.AjouteElement() = p2;
            *r->m_indicesNormales.AjouteElement() = n0;
            *r->m_indicesNormales.AjouteElement() = n1;
            *r->m_indicesNormales.AjouteElement() = n2;
        };
        const unsigned un = unsigned(n);
        // The two cases wind in opposite directions. For n = 4, a centre at A gives (0,2,1),
        // (0,3,2), (0,4,3) and the closing (0,1,4), while a centre at B gives (0,1,2), (0,2,3),
        // (0,3,4) and (0,4,1).
        if (discA) {
            // Written as i + 2 <= un because un - 2 would wrap round for a single step.
            for (unsigned i = 0; i + 2 <= un; ++i) triangle(0, i + 2, i + 1, 2 * i, 2 * i + 2, 2 * i + 1);
            triangle(0, 1, un, 2 * (un - 1), 0, 2 * (un - 1) + 1);
        } else {
            for (unsigned i = 1; i + 1 <= un; ++i) triangle(0, i, i + 1, 2 * i - 2, 2 * i - 1, 2 * i);
            triangle(0, un, 1, 2 * (un - 1), 2 * (un - 1) + 1, 0);
        }
        return;
    }
    // A closed band: position n repeats position 0.
    const bool anneau = A.y == B.y;
    const bool cylindre = A.x == B.x;
    // The texture width is the circumference at the larger radius, so a cone uses the same width
    // at both ends.
    const float C = std::fmax(DEUX_PI * A.x, DEUX_PI * B.x);
    // On a cylinder the lower end gets 0 whichever way the segment runs: from height 0 to 5 the
    // ends get 0 and 5, from 5 to 0 they get 5 and 0.
    const float hauteurA = A.y <= B.y ? 0.0f : std::fabs(A.y - B.y);
    const float hauteurB = A.y <= B.y ? std::fabs(A.y - B.y) : 0.0f;
    const float longueur = std::sqrt((B.x - A.x) * (B.x - A.x) + (B.y - A.y) * (B.y - A.y));
    // n + 1 positions, since the seam needs two sets of texture coordinates, u = 0 at the start
    // and u = C at the end. Sharing the first points would squeeze the whole texture back into the
    // last quad.
    for (int j = 0; j <= n; ++j) {
        *r->m_points.AjouteElement() = T.TransformePoint(Tourne(S, a, j));
        *r->m_points.AjouteElement() = T.TransformePoint(Tourne(S, b, j));
        *r->m_normales.AjouteElement() = T.TourneVecteur(Tourne(S, na, j));
        *r->m_normales.AjouteElement() = T.TourneVecteur(Tourne(S, nb, j));
        // A flat ring is textured by its own plane coordinates, without the seam's jump in u.
        if (anneau) {
            const NCVecteur3D ta = Tourne(S, NCVecteur3D(A.x, 0, 0), j);
            const NCVecteur3D tb = Tourne(S, NCVecteur3D(B.x, 0, 0), j);
            *r->m_coordTexture.AjouteElement() = NCVecteur2D(ta.x, ta.y);
            *r->m_coordTexture.AjouteElement() = NCVecteur2D(tb.x, tb.y);
        } else {
            // With radius 2 and n = 4, C is about 12.57 and u grows by about 3.14 a step.
            const float u = C * float(j) / float(n);
            *r->m_coordTexture.AjouteElement() = NCVecteur2D(u, cylindre ? hauteurA : 0.0f);
            *r->m_coordTexture.AjouteElement() = NCVecteur2D(u, cylindre ? hauteurB : longueur);
        }
    }
    for (int f = 0; f < n; ++f) {
        // Two points a position, A's even and B's odd, so quad f joins positions f and f + 1. For
        // n = 4 the last quad is 6, 8, 9, 7, out of 10 points.
        const unsigned s[4] = {unsigned(2 * f), unsigned(2 * f + 2), unsigned(2 * f + 3), unsigned(2 * f + 1)};
        *r->m_nbSommetsFaces.AjouteElement() = 4;
        // Normals were added in the same order as the points, so one number serves both.
        for (unsigned v : s) {
            *r->m_indicesSommets.AjouteElement() = v;
            *r->m_indicesNormales.AjouteElement() = v;
        }
    }
}

// Adds the contour lines of one turned segment: the circle through a, if wanted, and m straight
// lines from a to b. The circle through b is not drawn; the caller gets it from the segment that
// starts there.
void NCMaillageCol::AjouterMeridiens(const NCRepere3D& T, const NCRepere3D& S, const NCRepere3D& M,
                                     const NCVecteur3D& a, const NCVecteur3D& b, int n, int m, int cercle, int couleur)
{
    // The colour change comes first, as it applies to the points that follow.
    m_pContour->AjouteElement()->SetReference(couleur);
    if (cercle == 1 && m_bCercles) {
        m_pContour->AjouteElement()->Set(T.TransformePoint(a), 3);
        NCVecteur3D p = a;
        // Each point is the previous one turned by a step, so after n steps p is back at a, up to
        // rounding, and the circle closes. For n = 4 the circle takes 6 entries, the last
        // repeating the end point.
        for (int k = 1; k <= n; ++k) {
            p = S.TourneVecteur(p);
            m_pContour->AjouteElement()->Set(T.TransformePoint(p), 4);
        }
        m_pContour->AjouteElement()->Set(T.TransformePoint(p), 5);
    }
    NCVecteur3D pa = a;
    NCVecteur3D pb = b;
    // Each meridian is an opening and a closing entry, and both ends then turn by M. The caller
    // has to make M the m-th part of a full turn for even spacing.
    for (int i = 0; i < m; ++i) {
        m_pContour->AjouteElement()->Set(T.TransformePoint(pa), 3);
        m_pContour->AjouteElement()->Set(T.TransformePoint(pb), 5);
        pa = M.TourneVecteur(pa);
        pb = M.TourneVecteur(pb);
    }
}

// Builds the shape about the local z axis between lmin and lmax and lets T carry it to base and
// axe. Each turned segment becomes a piece of its own: four for a tube, three for a solid
// cylinder.
void NCMaillageCol::ConstruireCylindre(const NCVecteur3D& base, const NCVecteur3D& axe, float lmin, float lmax,
                                       float rmin, float rmax, float tolerance)
{
    CreerListeConstruct();
    // A setting outside 1 to 10, including the default 0, gives 4 meridians.
    const int m = (m_nNbMeridiens <= 0 || m_nNbMeridiens > 10) ? 4 : m_nNbMeridiens;
    NCAngle pas;
    // The step is taken from the outer radius and shared by all segments, so neighbouring rims
    // have their points at the same angles.
    pas.PasDiscretisation(rmax, tolerance, 12, 120);
    // Rounded rather than truncated, since a quotient such as 23.9999 has to give 24 steps for the
    // turn to close.
    int n = Arrondi(DEUX_PI / float(pas));
    if (n < 1) n = 1;
    const NCRepere3D T(base, axe);
    const NCRepere3D S = RotationZ(float(pas));
    const NCRepere3D M = RotationZ(DEUX_PI / float(m));
    const NCVecteur2D p1(rmin, lmin), p2(rmax, lmin), p3(rmax, lmax), p4(rmin, lmax);
    const NCVecteur3D q1(rmin, 0, lmin), q2(rmax, 0, lmin), q3(rmax, 0, lmax), q4(rmin, 0, lmax);
    const NCVecteur3D bas(0, 0, -1), cote(1, 0, 0), haut(0, 0, 1), interieur(-1, 0, 0);
    // A tube follows its profile all the way round, p1 to p4 and back to p1, so each wall starts
    // where the previous one ends and each of the four circles is drawn once.
    if (rmin != 0.0f) {
        TournerSegment(T, S, p1, p2, q1, bas, q2, bas, n, 0);
        TournerSegment(T, S, p2, p3, q2, cote, q3, cote, n, 0);
        TournerSegment(T, S, p3, p4, q3, haut, q4, haut, n, 0);
        TournerSegment(T, S, p4, p1, q4, interieur, q1, interieur, n, 0);
        AjouterMeridiens(T, S, M, q1, q2, n, m, 1, 0);
        AjouterMeridiens(T, S, M, q2, q3, n, m, 1, 0);
        AjouterMeridiens(T, S, M, q3, q4, n, m, 1, 0);
        AjouterMeridiens(T, S, M, q4, q1, n, m, 1, 0);
    } else {
        // With rmin at 0, p1 and p4 lie on the axis: the bottom and top become discs and there is
        // no inner wall to turn.
        TournerSegment(T, S, p1, p2, q1, bas, q2, bas, n, 0);
        TournerSegment(T, S, p2, p3, q2, cote, q3, cote, n, 0);
        TournerSegment(T, S, p3, p4, q3, haut, q4, haut, n, 0);
        // No circle here, because q1 is on the axis and its circle would be a point.
        AjouterMeridiens(T, S, M, q1, q2, n, m, 0, 0);
        AjouterMeridiens(T, S, M, q2, q3, n, m, 1, 0);
        AjouterMeridiens(T, S, M, q3, q4, n, m, 1, 0);
    }
    FinirConstruction();
    SetConstruit(1);
}
