// A section swept along an arc (arc markers, cut-plane displays): each side of the section
// becomes a band or a fan through successive step frames.
#include <cmath>

#include "core/geometry/NCAngle.h"
#include "core/geometry/NCMatrice33.h"
#include "core/geometry/TestsGeometriques.h"
#include "scene/objects/NCObjetCol.h"
#include "geometry/mesh/TourAxeZ.h"

using tour_axe_z::RotationZ;

// The edge is stepped by S in the local frame and placed by T only when stored, so S must be a
// rotation about the local axis, not a world one. With fewer than one position no record is
// created.
void NCObjetCol::BalayerSegment(const NCRepere3D& T, const NCRepere3D& S, const NCVecteur3D& a, const NCVecteur3D& na,
                                const NCVecteur3D& b, const NCVecteur3D& nb, int p, int forme, int couleur, bool ferme)
{
    if (p < 1) return;
    NCCollisionConstruct* r = AjouterCollisionConstruct();
    r->m_nCouleur = couleur;
    auto triangle = [&](unsigned p0, unsigned p1, unsigned p2, unsigned n0, unsigned n1, unsigned n2) {
        *r->m_nbSommetsFaces.AjouteElement() = 3;
        for (unsigned v : {p0, p1, p2}) *r->m_indicesSommets.AjouteElement() = v;
        for (unsigned v : {n0, n1, n2}) *r->m_indicesNormales.AjouteElement() = v;
    };
    if (forme == 0) {
        NCVecteur3D pa = a, pb = b, qa = na, qb = nb;
        // Position j stores a at index 2j and b at 2j + 1, for points and normals alike, so one
        // index serves both.
        for (int j = 0; j < p; ++j) {
            *r->m_points.AjouteElement() = T.TransformePoint(pa);
            *r->m_points.AjouteElement() = T.TransformePoint(pb);
            *r->m_normales.AjouteElement() = T.TourneVecteur(qa);
            *r->m_normales.AjouteElement() = T.TourneVecteur(qb);
            pa = S.TransformePoint(pa);
            pb = S.TransformePoint(pb);
            qa = S.TourneVecteur(qa);
            qb = S.TourneVecteur(qb);
        }
        auto quad = [&](unsigned s0, unsigned s1, unsigned s2, unsigned s3) {
            *r->m_nbSommetsFaces.AjouteElement() = 4;
            for (unsigned v : {s0, s1, s2, s3}) {
                *r->m_indicesSommets.AjouteElement() = v;
                *r->m_indicesNormales.AjouteElement() = v;
            }
        };
        // An open band of p positions has p - 1 quads, the first being 0, 2, 3, 1. Closing adds
        // one more from the last position to the first: for p = 4, it is 6, 0, 1, 7.
        for (int f = 0; f + 1 < p; ++f)
            quad(unsigned(2 * f), unsigned(2 * f + 2), unsigned(2 * f + 3), unsigned(2 * f + 1));
        if (ferme) quad(unsigned(2 * (p - 1)), 0, 1, unsigned(2 * (p - 1) + 1));
        return;
    }
    // A fan: the centre is a (form 1) or b (form 2), the rim the other end.
    const bool centreA = forme == 1;
    // The centre is stored once, as point 0, and is not stepped, so it must lie on the axis of S.
    // The rim takes points 1 to p.
    const NCVecteur3D& centre = centreA ? a : b;
    NCVecteur3D bord = centreA ? b : a;
    NCVecteur3D qa = na, qb = nb;
    *r->m_points.AjouteElement() = T.TransformePoint(centre);
    for (int j = 0; j < p; ++j) {
        *r->m_points.AjouteElement() = T.TransformePoint(bord);
        *r->m_normales.AjouteElement() = T.TourneVecteur(qa);
        *r->m_normales.AjouteElement() = T.TourneVecteur(qb);
        bord = S.TransformePoint(bord);
        qa = S.TourneVecteur(qa);
        qb = S.TourneVecteur(qb);
    }
    const unsigned up = unsigned(p);
    // Both fans keep the orientation of the band: each triangle is the band's quad with the two
    // copies of the collapsed end merged. This is why the rim is read backwards around a and
    // forwards around b.
    if (centreA) {
        for (unsigned i = 0; i + 2 <= up; ++i) triangle(0, i + 2, i + 1, 2 * i, 2 * i + 2, 2 * i + 1);
        if (ferme) triangle(0, 1, up, 2 * (up - 1), 0, 2 * (up - 1) + 1);
    } else {
        for (unsigned i = 1; i + 1 <= up; ++i) triangle(0, i, i + 1, 2 * i - 2, 2 * i - 1, 2 * i);
        if (ferme) triangle(0, up, 1, 2 * (up - 1), 2 * (up - 1) + 1, 0);
    }
}

void NCObjetCol::ConstruireArc(const NCVecteur3D& centre, const NCVecteur3D& axe, float z1, float z2, float a, float R,
                               const NCVecteur3D& depart, float angle, float tolerance, int type)
{
    // An angle under a hundredth of a degree builds nothing. A negative angle is accepted and
    // sweeps the other way.
    if (std::fabs(angle) < 0.01f) return;
    NCAngle discretisation;
    const unsigned int n = discretisation.PasDiscretisation(R, tolerance, 12, 100);
    if (n == 0) return;
    // Step in radians. The step count does not depend on the angle: 90 degrees in 18 steps gives 5
    // degrees, or about 0.0873.
    const float pas = angle / float(n) * 0.017453292f;
    NCMatrice33 rotation;
    rotation.SetDirection(axe);
    const NCRepere3D T(centre, rotation);
    const NCRepere3D S = RotationZ(pas);
    NCRepere3D inverse;
    try {
        // A singular frame gives up here, before the construction list is created, so the object's
        // mesh is left as it was.
        inverse = T.Inverse();
    } catch (int) {
        return;
    }
    // Only x and y of the local direction are used. The start point must therefore differ from the
    // centre and lie in the plane through it perpendicular to the axis; a direction tilted by 45
    // degrees would shrink a radius of 10 to about 7.07.
    NCVecteur3D direction = inverse.TourneVecteur(depart - centre);
    direction.Normalise();
    const float u = direction.x, v = direction.y;
    // Corners of the section in the local frame: inner radius at z2 and z1, then outer radius at
    // z1 and z2. The triangle uses the first three.
    const NCVecteur3D L(a * u, a * v, z2), M(a * u, a * v, z1), N(R * u, R * v, z1), O(R * u, R * v, z2);
    CreerListeConstruct();
    // One position more than the steps, since the sweep is left open: 18 steps need 19 positions.
    // A full turn is not a special case; its last position falls on the first.
    const int positions = int(n) + 1;
    struct Cote {
        NCVecteur3D debut, fin, normale;
        int forme;
    };
    Cote cotes[4];
    int nombre = 0;
    const NCVecteur3D x(1, 0, 0), moinsX(-1, 0, 0), bas(0, 0, -1), haut(0, 0, 1), diagonale(0.7071068f, 0, 0.7071068f);
    if (a != 0.0f) {
        cotes[nombre++] = {L, M, x, 0};
        if (type == 2) {
            // The same edge is swept again in the opposite direction, so the thin band has a face
            // on each side.
            cotes[nombre++] = {M, L, moinsX, 0};
        } else if (type == 3) {
            cotes[nombre++] = {M, N, bas, 0};
            cotes[nombre++] = {N, L, diagonale, 0};
        } else {
            cotes[nombre++] = {M, N, bas, 0};
            cotes[nombre++] = {N, O, moinsX, 0};
            cotes[nombre++] = {O, L, haut, 0};
        }
    } else {
        cotes[nombre++] = {L, M, x, 1};
        cotes[nombre++] = {M, N, type == 2 ? moinsX : bas, 0};
        cotes[nombre++] = {N, O, type == 2 ? NCVecteur3D() : (type == 3 ? diagonale : moinsX), 2};
    }
    for (int i = 0; i < nombre; ++i)
        BalayerSegment(T, S, cotes[i].debut, cotes[i].normale, cotes[i].fin, cotes[i].normale, positions,
                       cotes[i].forme, 0, false);
    const NCRepere3D quart = RotationZ(NCAngle::PiSur2);
    for (int i = 0; i < nombre; ++i)
        AjouterMeridiens(T, S, quart, cotes[i].debut, cotes[i].fin, positions, 4, (a == 0.0f && i == 0) ? 0 : 1, 0);
    // End faces for types 3 and above. A type 2 band has no section area to close, and lower types
    // get the rectangle's sides without ends.
    if (type >= 3) {
        NCCollisionConstruct* r = AjouterCollisionConstruct();
        // The end section is turned by the whole angle at once, and matches the last swept
        // position up to the rounding of the accumulated steps. Its normal is reversed, because
        // the two ends face opposite ways.
        const NCRepere3D fin = RotationZ(angle * 0.017453292f);
        const int nb = type == 3 ? 3 : 4;
        const NCVecteur3D section[4] = {L, M, N, O};
        NCVecteur3D normale;
        CalculeNormale(L, M, N, normale);
        NCVecteur3D placees[4];
        for (int i = 0; i < nb; ++i) placees[i] = T.TransformePoint(section[i]);
        r->AjouteFacette(nb, placees, T.TourneVecteur(normale));
        for (int i = 0; i < nb; ++i) placees[i] = T.TransformePoint(fin.TransformePoint(section[i]));
        r->AjouteFacette(nb, placees, T.TourneVecteur(fin.TourneVecteur(-normale)));
    }
    FinirConstruction();
    // The object is marked built only here, so the early returns above leave its state unchanged.
    SetConstruit(1);
}
