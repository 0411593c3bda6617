/*
 * Keeps an axis-aligned box as two corners and grows it by folding points into them with Minimise
 * and Maximise. Transforming a box moves its eight corners and boxes them again, so the result
 * holds the moved box but may be larger than it. The tests work axis by axis, with a tolerance
 * that widens the box.
 */
#include "core/geometry/NCBoite3D.h"

#include <cmath>

#include "core/geometry/NCRepere3D.h"

NCBoite3D::NCBoite3D() { RAZ(); }

void NCBoite3D::RAZ()
{
    // The corners start inverted, so the first point added replaces both of them.
    m_Min.SetInfini();
    m_Max.SetMoinsInfini();
}

float NCBoite3D::GetPlusGrandeDimension() const
{
    // Starting from 0 hides the negative extents of an empty box.
    float d = 0.0f;
    const float e[3] = {m_Max.x - m_Min.x, m_Max.y - m_Min.y, m_Max.z - m_Min.z};
    for (float v : e) {
        if (v > d) d = v;
    }
    return d;
}

void NCBoite3D::GetSommets(NCVecteur3D sommets[8]) const
{
    const float x0 = m_Min.x, y0 = m_Min.y, z0 = m_Min.z;
    const float x1 = m_Max.x, y1 = m_Max.y, z1 = m_Max.z;
    // Corners 0 to 3 go round the face at minimum y, and corner i + 4 faces corner i at maximum y.
    sommets[0].Set(x0, y0, z0);
    sommets[1].Set(x1, y0, z0);
    sommets[2].Set(x1, y0, z1);
    sommets[3].Set(x0, y0, z1);
    sommets[4].Set(x0, y1, z0);
    sommets[5].Set(x1, y1, z0);
    sommets[6].Set(x1, y1, z1);
    sommets[7].Set(x0, y1, z1);
}

NCBoite3D NCBoite3D::Transforme(const NCRepere3D& repere) const
{
    NCVecteur3D sommets[8];
    GetSommets(sommets);
    NCBoite3D r;
    for (const NCVecteur3D& s : sommets) {
        const NCVecteur3D p = repere.TransformePoint(s);
        r.m_Min.Minimise(p);
        r.m_Max.Maximise(p);
    }
    return r;
}

NCBoite3D NCBoite3D::TransformeDeux(const NCRepere3D& repere1, const NCRepere3D& repere2) const
{
    NCBoite3D r;
    TransformeDeux(repere1, repere2, r);
    return r;
}

void NCBoite3D::TransformeDeux(const NCRepere3D& repere1, const NCRepere3D& repere2, NCBoite3D& resultat) const
{
    // Both boxes are computed before resultat is written, so resultat may be this very box.
    const NCBoite3D b1 = Transforme(repere1);
    const NCBoite3D b2 = Transforme(repere2);
    NCBoite3D r;
    r.m_Min.Minimise(b1.m_Min);
    r.m_Min.Minimise(b2.m_Min);
    r.m_Max.Maximise(b1.m_Max);
    r.m_Max.Maximise(b2.m_Max);
    resultat.m_Min = r.m_Min;
    resultat.m_Max = r.m_Max;
}

bool NCBoite3D::Intersecte(const NCBoite3D& autre, float tol) const
{
    // Touching counts as meeting. On one axis, [0, 1] and [1.05, 2] with tol 0.1 meet because 1.05
    // - 0.1 = 0.95 <= 1.
    return autre.m_Max.x + tol >= m_Min.x && autre.m_Min.x - tol <= m_Max.x && autre.m_Max.y + tol >= m_Min.y &&
           autre.m_Min.y - tol <= m_Max.y && autre.m_Max.z + tol >= m_Min.z && autre.m_Min.z - tol <= m_Max.z;
}

bool NCBoite3D::Contient(const NCVecteur3D& p, float tol) const { return ContientTol(p, std::fabs(tol)); }

bool NCBoite3D::ContientTol(const NCVecteur3D& p, float tol) const
{
    return p.x + tol >= m_Min.x && p.x - tol <= m_Max.x && p.y + tol >= m_Min.y && p.y - tol <= m_Max.y &&
           p.z + tol >= m_Min.z && p.z - tol <= m_Max.z;
}

bool NCBoite3D::IsValide() const
{
    // A distance has no sign, so swapped corners could pass the diagonal test alone. A box flat on
    // one axis is still valid.
    if (m_Min.x > m_Max.x || m_Min.y > m_Max.y || m_Min.z > m_Max.z) return false;
    const float diagonale = m_Min.Distance(m_Max);
    return diagonale >= 1e-4f && diagonale < 1e8f;
}

bool NCBoite3D::IsEgal(const NCBoite3D& autre, float tol) const
{
    return m_Min.EgalAvecTolerance(autre.m_Min, tol) && m_Max.EgalAvecTolerance(autre.m_Max, tol);
}
