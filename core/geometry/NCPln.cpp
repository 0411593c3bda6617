/*
 * Represents a plane by a point, a unit normal and the constant m_D, and intersects it with lines,
 * planes and circles. The intersections build on each other: a circle is cut by first intersecting
 * its plane, and two planes by sending a line of one into the other. Set keeps m_D in step with
 * the point and normal, so writing those fields directly leaves it out of date.
 */
#include "core/geometry/NCPln.h"

#include <cmath>

#include "core/geometry/TestsGeometriques.h"

NCPln::NCPln(const NCVecteur3D& point, const NCVecteur3D& normale) { Set(point, normale); }

// When two points are closer than 0.001, the plane keeps its default null point and normal.
NCPln::NCPln(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c) { Set(a, b, c); }

int NCPln::Set(const NCVecteur3D& point, const NCVecteur3D& normale)
{
    m_Point = point;
    m_Normale = normale;
    const int r = m_Normale.Normalise();
    // Must follow the normalisation, since m_D is a distance only for a unit normal.
    m_D = -m_Normale.ProduitScalaire(m_Point);
    return r;
}

bool NCPln::Set(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c)
{
    if (a.Distance(b) < 0.001f || b.Distance(c) < 0.001f || a.Distance(c) < 0.001f) return false;
    NCVecteur3D n;
    CalculeNormale(a, b, c, n);
    Set(a, n);
    return true;
}

NCVecteur3D NCPln::Projete(const NCVecteur3D& p) const
{
    return p - m_Normale * (p - m_Point).ProduitScalaire(m_Normale);
}

bool NCPln::ContientPoint(const NCVecteur3D& p, float tol) const
{
    if (m_Point.Distance(p) < tol) return true;
    return std::fabs((p - m_Point).ProduitScalaire(m_Normale)) < tol;
}

bool NCPln::IsMemePlan(const NCPln& autre) const
{
    // Planes facing opposite ways count as different, even if they hold the same points.
    if (!m_Normale.EgalAvecTolerance(autre.m_Normale, 1e-5f)) return false;
    return ContientPoint(autre.m_Point, 1e-4f);
}

NCRepere3D NCPln::GetRepere() const { return NCRepere3D(m_Point, m_Normale); }

int NCPln::Intersection(const NCLin& ligne, NCVecteur3D& p) const
{
    // Cosine between line and normal. Near 0 the line is parallel to the plane, and the division
    // below would blow up.
    const float g = ligne.m_Direction.ProduitScalaire(m_Normale);
    if (std::fabs(g) < 1e-5f) {
        if (!ContientPoint(ligne.m_Point, 1e-4f)) return 0;
        p = m_Point;
        return 2;
    }
    // Solves normal . (point + t direction) + d = 0. For the plane z = 2 and a line going down
    // from (0, 0, 5), t = -(5 - 2) / -1 = 3.
    const float t = -(m_Normale.ProduitScalaire(ligne.m_Point) + m_D) / g;
    p = ligne.m_Point + ligne.m_Direction * t;
    return 1;
}

int NCPln::Intersection(const NCPln& autre, NCLin& ligne) const
{
    if (!m_Normale.IsColineaire(1e-5f, autre.m_Normale)) {
        // u runs along the common line. w lies in this plane at right angles to u, so following it
        // from m_Point reaches the other plane at a point of both.
        const NCVecteur3D u = m_Normale.ProduitVectoriel(autre.m_Normale);
        const NCVecteur3D w = m_Normale.ProduitVectoriel(u);
        NCVecteur3D p;
        if (autre.Intersection(NCLin(m_Point, w), p) != 1) return 0;
        ligne.Set(p, u);
        return 1;
    }
    if (!ContientPoint(autre.m_Point, 1e-4f)) return 0;
    ligne.Set(autre.m_Point, GetRepere().GetAxeX());
    return 2;
}

int NCPln::Intersection(const NCCercle& cercle, NCVecteur3D& p1, NCVecteur3D& p2) const
{
    NCLin ligne;
    const int r = Intersection(cercle.GetPlan(), ligne);
    if (r == 0) return 0;
    const NCRepere3D repere = cercle.GetRepere();
    const NCVecteur3D x = repere.GetAxeX();
    const NCVecteur3D y = repere.GetAxeY();
    const NCVecteur3D& c = cercle.m_Centre;
    const float rayon = cercle.m_Rayon;
    if (r == 2) {
        // The circle lies in the plane, so the ends of one diameter stand for the whole circle.
        p1 = c + x * rayon;
        p2 = c - x * rayon;
        return 2;
    }
    // Moves the line into the circle's own axes, centred on the origin, where the problem is a 2-D
    // one. The solutions are carried back with the same x and y.
    const NCVecteur3D w = ligne.m_Point - c;
    const NCVecteur2D point(x.ProduitScalaire(w), y.ProduitScalaire(w));
    const NCVecteur2D direction(x.ProduitScalaire(ligne.m_Direction), y.ProduitScalaire(ligne.m_Direction));
    NCVecteur2D q[2];
    if (!IntersecteDroiteCercle2D(point, direction, NCVecteur2D(0.0f, 0.0f), rayon, q)) return 0;
    p1 = c + x * q[0].x + y * q[0].y;
    p2 = q[0].IsEgal(q[1], 1e-5f) ? p1 : c + x * q[1].x + y * q[1].y;
    return 1;
}
