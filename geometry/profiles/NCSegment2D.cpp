/*
 * Finds where plane segments meet and how far a point lies from one. The segment crossings solve
 * for one parameter along each segment and then test its range, while the crossing of whole lines
 * works from unit directions. IntersecteSegments2D settles very short segments and segments on one
 * line first, and leaves the ordinary case to IntersectionSegments2D. Coordinates are held as
 * float, but the cross products are formed in double.
 */
#include "geometry/profiles/NCSegment2D.h"

#include "geometry/profiles/NCVecteur2DEvolue.h"

#include <cmath>

namespace {

double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Parameters of the crossing of [A, B] and [C, D]; false when the determinant is exactly 0.
bool Parametres(const NCSegment2D& s1, const NCSegment2D& s2, double& t, double& u)
{
    const double d1x = double(s1.m_p1.x) - s1.m_p0.x, d1y = double(s1.m_p1.y) - s1.m_p0.y;
    const double d2x = double(s2.m_p1.x) - s2.m_p0.x, d2y = double(s2.m_p1.y) - s2.m_p0.y;
    const double wx = double(s2.m_p0.x) - s1.m_p0.x, wy = double(s2.m_p0.y) - s1.m_p0.y;
    // Solves A + t d1 = C + u d2: a cross product with d2 removes u, one with d1 removes t. For
    // (0,0)-(2,0) and (1,-1)-(1,1), den is -4 and both t and u come to -2 / -4 = 0.5.
    const double den = Cross(d2x, d2y, d1x, d1y);
    if (den == 0.0) return false;
    t = Cross(d2x, d2y, wx, wy) / den;
    u = Cross(d1x, d1y, wx, wy) / den;
    return true;
}

NCVecteur2D PointSur(const NCSegment2D& s, double t)
{
    return NCVecteur2D(float(s.m_p0.x + t * (double(s.m_p1.x) - s.m_p0.x)),
                       float(s.m_p0.y + t * (double(s.m_p1.y) - s.m_p0.y)));
}

} // namespace

void NCSegment2D::Oriente()
{
    // A segment whose ends have equal second coordinates keeps its order.
    if (m_p0.y > m_p1.y) Permute(m_p0, m_p1);
}

bool NCSegment2D::operator==(const NCSegment2D& autre) const
{
    const double tol = double(1e-5f);
    // The ends are compared in order, so a segment differs from its own reverse.
    if (m_flag != autre.m_flag) return false;
    return std::fabs(double(m_p0.x) - autre.m_p0.x) < tol && std::fabs(double(m_p0.y) - autre.m_p0.y) < tol &&
           std::fabs(double(m_p1.x) - autre.m_p1.x) < tol && std::fabs(double(m_p1.y) - autre.m_p1.y) < tol;
}

bool NCSegment2D::IntersectionDroites(const NCSegment2D& autre, NCVecteur2D& out) const
{
    NCVecteur2D u = m_p1 - m_p0;
    NCVecteur2D v = autre.m_p1 - autre.m_p0;
    u.Normalise();
    v.Normalise();
    const double den = Cross(u.x, u.y, v.x, v.y);
    // Both directions have unit length, so den is the sine of the angle between the lines; below
    // 1e-4 they count as parallel and out is left untouched.
    if (std::fabs(den) < 1e-4) return false;
    const NCVecteur2D db = autre.m_p1 - m_p1;
    const double t = Cross(db.x, db.y, v.x, v.y) / den;
    out.Set(float(m_p1.x + t * u.x), float(m_p1.y + t * u.y));
    return true;
}

float NCSegment2D::DistancePoint(const NCVecteur2D& p) const
{
    NCVecteur2D u = m_p1 - m_p0;
    u.Normalise();
    const NCVecteur2D a = m_p0 - p;
    const NCVecteur2D b = m_p1 - p;
    const bool sa = a.ProduitScalaire(u) > 0.0f;
    const bool sb = b.ProduitScalaire(u) > 0.0f;
    // The projections of the two ends have different signs when the foot lies between them. For
    // (0,0)-(2,0), P = (1,1) gives +1, whereas P = (5,4) lies past the second end and gives 5, a
    // plain distance that no longer tells the side.
    if (sa != sb) return float(Cross(a.x, a.y, u.x, u.y));
    const float la = a.Norme();
    const float lb = b.Norme();
    return la < lb ? la : lb;
}

int NCSegment2D::IntersectionArc(const NCVecteur2DEvolue& arc, NCVecteur2D& q1, NCVecteur2D& q2, int& nombre) const
{
    return arc.IntersecteSegment(m_p0, m_p1, q1, q2, nombre);
}

bool IntersectionSegments2D(const NCSegment2D& s1, const NCSegment2D& s2, NCVecteur2D& out)
{
    double t = 0.0, u = 0.0;
    if (!Parametres(s1, s2, t, u)) return false;
    // Written before the range test, so out holds the crossing of the two lines even when the
    // result is false, unless they are parallel.
    out = PointSur(s1, t);
    return t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0;
}

bool IntersectionSegments2DTol(const NCSegment2D& s1, const NCSegment2D& s2, NCVecteur2D& out, float tol)
{
    double t = 0.0, u = 0.0;
    if (!Parametres(s1, s2, t, u)) return false;
    out = PointSur(s1, t);
    const double lo = -double(tol);
    const double hi = 1.0 + double(tol);
    return t >= lo && t <= hi && u >= lo && u <= hi;
}

namespace {

// The point P lies on [C, D] or touches one of its ends (e = 0.001).
bool PointSurSegment(const NCVecteur2D& p, const NCVecteur2D& c, const NCVecteur2D& d, float e)
{
    const NCVecteur2D a = c - p;
    const NCVecteur2D b = d - p;
    if (a.Norme() < e || b.Norme() < e) return true;
    return a.IsColineaire(e, b) && a.ProduitScalaire(b) <= 0.0f;
}

} // namespace

int IntersecteSegments2D(const NCSegment2D& s1, const NCSegment2D& s2, NCVecteur2D& p1, NCVecteur2D& p2)
{
    const float e = 0.001f;
    const NCVecteur2D& A = s1.m_p0;
    const NCVecteur2D& B = s1.m_p1;
    const NCVecteur2D& C = s2.m_p0;
    const NCVecteur2D& D = s2.m_p1;
    const NCVecteur2D d1 = B - A;
    const NCVecteur2D d2 = D - C;
    const bool s1Point = d1.Norme() < e;
    const bool s2Point = d2.Norme() < e;
    if (s1Point) {
        if (s2Point) {
            p1 = A;
            p2 = C;
            return 2;
        }
        if (!PointSurSegment(A, C, D, e)) return 0;
        p1 = A;
        return 1;
    }
    if (s2Point) {
        if (!PointSurSegment(C, A, B, e)) return 0;
        p1 = C;
        return 1;
    }
    const float det = float(double(d1.y) * d2.x - double(d1.x) * d2.y);
    if (det == 0.0f) {
        const NCVecteur2D a = C - A;
        const NCVecteur2D b = D - A;
        // When A and C nearly coincide the vector between them is too short to give a direction,
        // so the test is skipped.
        if (a.Norme() >= e && !a.IsColineaire(e, d1)) return 0;
        int n = 0;
        auto ajoute = [&](const NCVecteur2D& q) {
            if (n == 0)
                p1 = q;
            else
                p2 = q;
            ++n;
        };
        if (a.ProduitScalaire(b) <= 0.0f) ajoute(A);
        if ((C - B).ProduitScalaire(D - B) <= 0.0f) ajoute(B);
        // C and D must lie inside [A, B] by a margin, or a shared end would count twice. Along one
        // axis, 0-2 and 1-3 give B = 2 then C = 1; 0-1 and 1-2 give the single point 1.
        if (n < 2 && (A - C).ProduitScalaire(B - C) < -e) ajoute(C);
        if (n < 2 && (A - D).ProduitScalaire(B - D) < -e) ajoute(D);
        return n;
    }
    return IntersectionSegments2D(s1, s2, p1) ? 1 : 0;
}
