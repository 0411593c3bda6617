/*
 * Measures and projects on an infinite line whose direction is kept at unit length by Set.
 * Distance goes through Projete, which goes through GetParametre.
 */
#include "core/geometry/NCLin.h"

#include "core/geometry/TestsGeometriques.h"

NCLin::NCLin(const NCVecteur3D& point, const NCVecteur3D& direction) { Set(point, direction); }

void NCLin::Set(const NCVecteur3D& point, const NCVecteur3D& direction)
{
    m_Point = point;
    m_Direction = direction;
    m_Direction.Normalise();
}

// A signed distance along the line, which holds only while the direction has length 1.
float NCLin::GetParametre(const NCVecteur3D& p) const { return (p - m_Point).ProduitScalaire(m_Direction); }

bool NCLin::Projete(const NCVecteur3D& p, NCVecteur3D& out) const
{
    out = m_Point + m_Direction * GetParametre(p);
    return true;
}

float NCLin::Distance(const NCVecteur3D& p) const
{
    NCVecteur3D pied;
    Projete(p, pied);
    return (p - pied).Norme();
}

int NCLin::Intersecte(const NCLin& autre, NCVecteur3D& p1, NCVecteur3D& p2) const
{
    NCVecteur3D out[2];
    // Each line is handed over as two of its points, one unit apart.
    const int code = IntersecteSegments(m_Point, m_Point + m_Direction, autre.m_Point,
                                        autre.m_Point + autre.m_Direction, out, 0, 0, 0.001f);
    p1 = out[0];
    p2 = out[1];
    return code;
}
