// The contour probe: the contour element a ray passes nearest to (or, with the depth flag,
// the first one it meets), with the contour's plane normal; and the measuring probe that
// combines it with the mesh-edge search.
#include <cmath>

#include "core/geometry/TestsGeometriques.h"
#include "scene/objects/NCObjetCol.h"

namespace {

// Slack in model units, used in two ways: a candidate up to this much worse than the best still
// replaces it, and a gap below it counts as a contact.
const float TIE = 1e-4f;

// Foot of the perpendicular from x on the line through p along d. d must be of unit length, or the
// offset is scaled wrongly: x = (3, 4, 5), p at the origin and d = (0, 0, 1) give (0, 0, 5).
NCVecteur3D Pied(const NCVecteur3D& x, const NCVecteur3D& p, const NCVecteur3D& d)
{
    return p + d * (x - p).ProduitScalaire(d);
}

// True when u points along the unit vector d within a cosine of 0.001, about 2.6 degrees; a point
// behind the ray gives a cosine near -1 and fails. Callers test the length of u first, since a
// null vector has no direction.
bool Devant(const NCVecteur3D& u, const NCVecteur3D& d)
{
    NCVecteur3D v = u;
    v.Normalise();
    return std::fabs(v.ProduitScalaire(d) - 1.0f) <= 0.001f;
}

} // namespace

// The search runs in the object's own frame: the ray is brought in by the inverse position and the
// results are turned back at the end, while distance stays as measured inside. Without a contour
// or an inverse, the output arguments are left untouched.
bool NCObjetCol::ProjetteContour(NCVecteur3D origine, NCVecteur3D direction, unsigned char profondeur,
                                 NCVecteur3D& point, NCVecteur3D& vecteur, NCVecteur3D& normalePlan, int& contacts,
                                 float& distance, unsigned char accroche, NCVecteur3D* e1, NCVecteur3D* e2)
{
    // A probe that finds no contour point must not leave the previous probe's index.
    m_nDernierPointContour = -1;
    if (!m_pContour) return false;
    NCRepere3D inverse;
    if (!InversePosition(inverse)) return false;
    const NCVecteur3D P = inverse.TransformePoint(origine);
    NCVecteur3D D = inverse.TourneVecteur(direction);
    D.Normalise();
    const NCVecteur3D F = P + D * 100.0f;
    distance = 1e8f;
    contacts = 0;
    const UINT n = m_pContour->GetNombre();

    // Plane normal from the first three successive distinct points that are not in line; (1, 0, 0)
    // stands if there are none. Points (0,0,0), (10,0,0), (10,5,0) give a product of (0,0,50),
    // hence (0,0,1).
    NCVecteur3D normale(1, 0, 0);
    for (UINT i = 0; i + 2 < n; ++i) {
        const NCVecteur3D* A = m_pContour->Element(i)->GetPointPropre();
        if (!A) continue;
        const NCVecteur3D* B = nullptr;
        UINT j = i + 1;
        for (; j < n && !B; ++j) {
            const NCVecteur3D* c = m_pContour->Element(j)->GetPointPropre();
            if (c && (c->x != A->x || c->y != A->y || c->z != A->z)) B = c;
        }
        const NCVecteur3D* C = nullptr;
        for (; j < n && B && !C; ++j) {
            const NCVecteur3D* c = m_pContour->Element(j)->GetPointPropre();
            if (c && (c->x != B->x || c->y != B->y || c->z != B->z)) C = c;
        }
        if (!B || !C) continue;
        // C is compared with B alone, so it may coincide with A; the product is then null and the
        // length test moves on to the next start.
        const NCVecteur3D v = (*B - *A).ProduitVectoriel(*C - *B);
        if (v.Norme() > 0.001f) {
            normale = v;
            break;
        }
    }
    normale.Normalise();
    normalePlan = normale;

    // Best measure so far: the gap to the ray without the depth flag, the distance from the ray's
    // origin with it.
    float b = 1e8f;
    bool trouve = false;
    NCVecteur3D sortie, vect, y1, y2;
    const NCVecteur3D* Y = nullptr;
    for (UINT i = 0; i < n; ++i) {
        const NCFilPoint* fp = m_pContour->Element(i);
        const int type = fp->GetType();
        const NCVecteur3D* X = fp->GetPointPropre();
        if (!X) continue;
        const NCVecteur3D* precedent = Y;
        // Advanced before the type tests, so a type 3 element draws nothing yet still becomes the
        // start of the next segment.
        Y = X;
        if (type == 3) continue;
        if (type == 6) {
            const NCVecteur3D H = Pied(*X, P, D);
            const float g = X->Distance(H);
            // Ties go to the later element: with b = 0.5, a gap of 0.50005 is accepted. The
            // negated form also rejects a NaN gap.
            if (!(g < b + TIE)) continue;
            if (!profondeur) {
                b = g;
                if (g < TIE) ++contacts;
            } else {
                const NCVecteur3D u = H - P;
                const float dd = u.Norme();
                if (!(dd > 0.001f && Devant(u, D) && dd < b + TIE)) continue;
                b = dd;
            }
            distance = b;
            sortie = *X;
            vect = normale;
            y1 = precedent ? *precedent : *X;
            y2 = *X;
            trouve = true;
            m_nDernierPointContour = int(i);
            continue;
        }
        if (!precedent || (type != 4 && type != 5)) continue;
        NCVecteur3D q[2];
        // The ray is tested as a finite segment of 100 units from P to F.
        if (IntersecteSegments(F, P, *precedent, *X, q, 1, 1, 0.001f) == 0) continue;
        const float g = q[0].Distance(q[1]);
        if (!(g < b + TIE)) continue;
        const NCVecteur3D plusProche = q[0].Distance(*precedent) < q[0].Distance(*X) ? *precedent : *X;
        if (!profondeur) {
            b = g;
            if (g < TIE) ++contacts;
            sortie = accroche ? plusProche : q[0];
        } else {
            const NCVecteur3D u = q[0] - P;
            const float dd = u.Norme();
            if (!(dd > 0.001f && Devant(u, D) && dd < b + TIE)) continue;
            b = dd;
            if (accroche) {
                if (dd < TIE) ++contacts;
                sortie = plusProche;
            } else {
                sortie = q[0];
            }
        }
        distance = b;
        // In-plane perpendicular of the segment, on the right of its travel when seen against the
        // normal: normal (0, 0, 1) and edge (1, 0, 0) give (0, -1, 0). An isolated type 6 point
        // has no edge and takes the plane normal instead.
        vect = -(normale.ProduitVectoriel(*X - *precedent));
        vect.Normalise();
        y1 = *precedent;
        y2 = *X;
        trouve = true;
        m_nDernierPointContour = int(i);
    }
    if (!trouve) return false;
    point = m_position.TransformePoint(sortie);
    vecteur = m_position.TourneVecteur(vect);
    normalePlan = m_position.TourneVecteur(normale);
    if (e1) *e1 = m_position.TransformePoint(y1);
    if (e2) *e2 = m_position.TransformePoint(y2);
    return true;
}

// Offers up to two candidates, the contour's and then the mesh edge's, to AccepteCandidatMesure
// with the same output arguments. The result tells that a probe found something, not which
// candidate was retained.
bool NCObjetCol::Projette(int vue, NCVecteur3D origine, NCVecteur3D direction, NCVecteur3D& point, NCVecteur3D& normale,
                          NCObjet** objet, NCVecteur3D* e1, NCVecteur3D* e2, float* distance)
{
    // Set far away before either candidate is offered, so that a value left by the caller cannot
    // compete with them.
    if (distance) *distance = 1e8f;
    bool trouve = false;
    NCObjet* moi = this;
    if (m_pContour && m_pContour->GetNombre() > 0) {
        NCVecteur3D p, v, n, a, b;
        int contacts = 0;
        float d = 1e8f;
        if (ProjetteContour(origine, direction, 0, p, v, n, contacts, d, 0, &a, &b)) {
            trouve = true;
            AccepteCandidatMesure(this, vue, origine, point, normale, objet, e1, e2, p, n, &moi, &a, &b, distance, &d);
        }
    }
    NCVecteur3D p, n, a, b;
    int nombre = 0;
    float d = 1e8f;
    if (AreteLaPlusProche(origine, direction, 0, p, n, &nombre, &d, false, &a, &b)) {
        trouve = true;
        AccepteCandidatMesure(this, vue, origine, point, normale, objet, e1, e2, p, n, &moi, &a, &b, distance, &d);
    }
    return trouve;
}
