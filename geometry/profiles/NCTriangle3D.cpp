/*
 * Sets a triangle's corners together with its normal, and decides whether a point belongs to it,
 * border included, by adding up the angles under which the point sees the edges.
 */
#include "geometry/profiles/NCTriangle3D.h"

#include "core/geometry/TestsGeometriques.h"
#include "geometry/profiles/NCQuadrangle3D.h"

#include <cmath>

NCTriangle3D& NCTriangle3D::operator=(const NCTriangle3D& autre)
{
    if (this == &autre) return *this;
    for (int i = 0; i < 3; ++i) m_c[i] = autre.m_c[i];
    m_normale = autre.m_normale;
    return *this;
}

void NCTriangle3D::Set(const NCVecteur3D& c0, const NCVecteur3D& c1, const NCVecteur3D& c2)
{
    m_c[0] = c0;
    m_c[1] = c1;
    m_c[2] = c2;
    CalculeNormale(c0, c1, c2, m_normale);
}

NCRepere3D NCTriangle3D::GetRepere() const { return NCRepere3D(m_c[0], m_normale); }

bool NCTriangle3D::IsSurBord(const NCVecteur3D& p, float t) const
{
    return SurArete3D(m_c[0], m_c[1], p, t, m_c[0]) || SurArete3D(m_c[1], m_c[2], p, t, m_c[2]) ||
           SurArete3D(m_c[2], m_c[0], p, t, m_c[2]);
}

bool NCTriangle3D::Contient(const NCVecteur3D& p, float t) const
{
    // The border is settled first because a point on an edge sees that edge under 180 degrees,
    // where the sign of the angle is ambiguous and the sum cannot be relied on.
    if (IsSurBord(p, t)) return true;
    // The edges must turn counter-clockwise about the normal as seen from P.
    return std::fabs(SommeAngles3D(m_c, 3, m_normale, p, t) - 360.0f) < 1.0f;
}
