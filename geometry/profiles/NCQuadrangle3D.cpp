/*
 * Tests points, lines and other quadrangles against a flat four-cornered face in space. The
 * setters store the corners in order and derive the normal from three of them, and the later tests
 * depend on both. Containment first tries the edges and then the sum of the angles seen from the
 * point. The intersection of two faces builds on it: it moves both into a frame lying on the first
 * face, gathers crossings and contained corners in x and y, and moves their bounding box back into
 * space.
 */
#include "geometry/profiles/NCQuadrangle3D.h"

#include "core/geometry/NCAngle.h"
#include "core/geometry/NCPln.h"
#include "core/geometry/TestsGeometriques.h"

#include <cmath>
#include <vector>

// The point must be in line with the edge and ahead of each end when looking towards the other.
// For an edge from x = 0 to 10, a point at x = 12 passes from e1 but gives -20 from e2 and fails.
// The products are not divided by the length, so the overrun allowed is t divided by the edge
// length.
bool SurArete3D(const NCVecteur3D& e1, const NCVecteur3D& e2, const NCVecteur3D& p, float t,
                const NCVecteur3D& extremiteDegeneree)
{
    const NCVecteur3D d = e2 - e1;
    if (!(d.Norme() > t)) return Distance(p, extremiteDegeneree) < t;
    const NCVecteur3D w = p - e1;
    if (w.IsNul()) return true;
    if (!d.IsColineaire(t, w) || !(d.ProduitScalaire(w) > -t)) return false;
    const NCVecteur3D d2 = e1 - e2;
    const NCVecteur3D w2 = p - e2;
    return w2.IsNul() || d2.ProduitScalaire(w2) > -t;
}

// Inside a convex face the angles add up to a full turn: the centre of a square sees four times 90
// degrees. From outside in the same plane, edges seen in the opposite sense count negative and
// cancel the others.
float SommeAngles3D(const NCVecteur3D* coins, int nombre, const NCVecteur3D& normale, const NCVecteur3D& p, float t)
{
    float somme = 0.0f;
    for (int i = 0; i < nombre; ++i) {
        const NCVecteur3D a = coins[i] - p;
        const NCVecteur3D b = coins[(i + 1) % nombre] - p;
        NCAngle angle;
        angle.AngleEntre(a, b);
        const float alpha = float(angle) * 57.295776f;
        const float cn = a.ProduitVectoriel(b).ProduitScalaire(normale);
        somme += (std::fabs(cn) < t || cn >= 0.0f) ? alpha : -alpha;
    }
    return somme;
}

NCQuadrangle3D::NCQuadrangle3D(const NCVecteur3D& c0, const NCVecteur3D& c1, const NCVecteur3D& c2,
                               const NCVecteur3D& c3)
{
    Set(c0, c1, c2, c3);
}

NCQuadrangle3D::NCQuadrangle3D(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c)
{
    SetParallelogramme(a, b, c);
}

void NCQuadrangle3D::Set(const NCVecteur3D& c0, const NCVecteur3D& c1, const NCVecteur3D& c2, const NCVecteur3D& c3)
{
    m_c[0] = c0;
    m_c[1] = c1;
    m_c[2] = c2;
    m_c[3] = c3;
    CalculeNormale(c0, c1, c2, m_normale);
}

// a is the corner shared by the edges to b and c, and the corner opposite it is b + c - a:
// (0,0,0), (4,0,0), (0,3,0) give (4,3,0).
void NCQuadrangle3D::SetParallelogramme(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c)
{
    m_c[0] = a;
    m_c[1] = b;
    m_c[2] = b + c - a;
    m_c[3] = c;
    CalculeNormale(a, b, c, m_normale);
}

void NCQuadrangle3D::SetBoite(const NCBoite3D& boite)
{
    NCVecteur3D s[8];
    boite.GetSommets(s);
    Set(s[0], s[1], s[6], s[7]);
}

void NCQuadrangle3D::Copie(const NCQuadrangle3D& autre)
{
    for (int i = 0; i < 4; ++i) m_c[i] = autre.m_c[i];
    m_normale = autre.m_normale;
}

NCQuadrangle3D NCQuadrangle3D::operator*(float k) const
{
    return NCQuadrangle3D(m_c[0] * k, m_c[1] * k, m_c[2] * k, m_c[3] * k);
}

// The normal needs no update: scaling multiplies the cross product of two edges by k squared,
// which keeps its direction for any k but zero.
NCQuadrangle3D& NCQuadrangle3D::operator*=(float k)
{
    for (NCVecteur3D& c : m_c) c = c * k;
    return *this;
}

NCRepere3D NCQuadrangle3D::GetRepere() const { return NCRepere3D(m_c[0], m_normale); }

// Multiplies the first edge by the distance of corner 3 from its line, which is the area of the
// parallelogram on those two sides. Corners (0,0), (4,0), (5,3), (1,3) give 4 times 3, or 12.
float NCQuadrangle3D::GetAire() const
{
    const NCVecteur3D a = m_c[1] - m_c[0];
    const float l = a.Norme();
    NCVecteur3D u = a;
    u.Normalise();
    const NCVecteur3D pied = m_c[0] + u * (m_c[3] - m_c[0]).ProduitScalaire(u);
    return l * (m_c[3] - pied).Norme();
}

bool NCQuadrangle3D::IsSurBord(const NCVecteur3D& p, float t) const
{
    return SurArete3D(m_c[0], m_c[1], p, t, m_c[0]) || SurArete3D(m_c[1], m_c[2], p, t, m_c[2]) ||
           SurArete3D(m_c[2], m_c[3], p, t, m_c[2]) || SurArete3D(m_c[3], m_c[0], p, t, m_c[3]);
}

bool NCQuadrangle3D::Contient(const NCVecteur3D& p, float t) const
{
    // The edges are tested first because the angle sum is no guide there: a point on an edge sees
    // it under 180 degrees and a corner has no direction to itself.
    if (IsSurBord(p, t)) return true;
    return std::fabs(std::fabs(SommeAngles3D(m_c, 4, m_normale, p, t)) - 360.0f) < 1.0f;
}

bool NCQuadrangle3D::ContientQuadrangle(const NCQuadrangle3D& autre) const
{
    for (const NCVecteur3D& c : autre.m_c)
        if (!Contient(c, 0.001f)) return false;
    return true;
}

// Ignores z, so the face must already lie in its own plane frame. A segment through a corner meets
// two edges at one place; places within 0.001 of the first count once. q2 is set only when 2 is
// returned.
int NCQuadrangle3D::IntersecteSegment2D(const NCSegment2D& s, NCVecteur2D& q1, NCVecteur2D& q2) const
{
    std::vector<NCVecteur2D> points;
    for (int i = 0; i < 4; ++i) {
        const NCVecteur3D& a = m_c[i];
        const NCVecteur3D& b = m_c[(i + 1) % 4];
        NCVecteur2D p1, p2;
        const int n = IntersecteSegments2D(s, NCSegment2D(NCVecteur2D(a.x, a.y), NCVecteur2D(b.x, b.y)), p1, p2);
        if (n >= 1) points.push_back(p1);
        if (n >= 2) points.push_back(p2);
    }
    if (points.empty()) return 0;
    q1 = points.front();
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i].Distance(q1) > 0.001f) {
            q2 = points[i];
            return 2;
        }
    }
    return 1;
}

bool NCQuadrangle3D::IntersecteDroite(const NCLin& ligne, NCVecteur3D& p) const
{
    const NCPln plan(m_c[0], m_normale);
    const int r = plan.Intersection(ligne, p);
    if (r != 1 && r != 2) return false;
    return Contient(p, 0.001f);
}

// Returns the box around the common area along the axes of this face's frame, so it is exact only
// when that area is a rectangle along them. Squares from 0 to 4 and from 2 to 6 in both directions
// give (2,2) to (4,4). Faces in different planes return false and leave r alone.
bool NCQuadrangle3D::Intersection(const NCQuadrangle3D& q, NCQuadrangle3D& r) const
{
    if (ContientQuadrangle(q)) {
        r.Copie(q);
        return true;
    }
    if (q.ContientQuadrangle(*this)) {
        r.Copie(*this);
        return true;
    }
    const NCPln plan(m_c[0], m_normale);
    for (const NCVecteur3D& c : q.m_c)
        if (!plan.ContientPoint(c, 1e-4f)) return false;
    const NCRepere3D f = GetRepere();
    const NCRepere3D l = f.Inverse();
    const NCQuadrangle3D a(l.TransformePoint(m_c[0]), l.TransformePoint(m_c[1]), l.TransformePoint(m_c[2]),
                           l.TransformePoint(m_c[3]));
    const NCQuadrangle3D b(l.TransformePoint(q.m_c[0]), l.TransformePoint(q.m_c[1]), l.TransformePoint(q.m_c[2]),
                           l.TransformePoint(q.m_c[3]));
    std::vector<NCVecteur3D> points;
    for (int i = 0; i < 4; ++i) {
        const NCVecteur3D& e1 = a.m_c[i];
        const NCVecteur3D& e2 = a.m_c[(i + 1) % 4];
        NCVecteur2D q1, q2;
        const int n = b.IntersecteSegment2D(NCSegment2D(NCVecteur2D(e1.x, e1.y), NCVecteur2D(e2.x, e2.y)), q1, q2);
        if (n >= 1) points.emplace_back(q1.x, q1.y, 0.0f);
        if (n >= 2) points.emplace_back(q2.x, q2.y, 0.0f);
    }
    for (const NCVecteur3D& c : a.m_c)
        if (b.Contient(c, 0.001f)) points.push_back(c);
    for (const NCVecteur3D& c : b.m_c)
        if (a.Contient(c, 0.001f)) points.push_back(c);
    if (points.size() < 4) return false;
    NCVecteur3D mn(1e8f, 1e8f, 1e8f), mx(-1e8f, -1e8f, -1e8f);
    for (const NCVecteur3D& p : points) {
        const NCVecteur3D p0(p.x, p.y, 0.0f);
        mn.Minimise(p0);
        mx.Maximise(p0);
    }
    r.Set(f.TransformePoint(NCVecteur3D(mn.x, mn.y, 0.0f)), f.TransformePoint(NCVecteur3D(mn.x, mx.y, 0.0f)),
          f.TransformePoint(NCVecteur3D(mx.x, mx.y, 0.0f)), f.TransformePoint(NCVecteur3D(mx.x, mn.y, 0.0f)));
    return true;
}
