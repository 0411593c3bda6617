#include "geometry/profiles/NCIterateurArc2D.h"

#include <cmath>

void NCIterateurArc2D::Init(const NCVecteur2DEvolue::Arc& arc, float tolerance)
{
    m_arc = &arc;
    m_tolerance = tolerance;
    const float a0 = AngleDebutArc2D(arc);
    const float a1 = AngleFinArc2D(arc, a0);
    const float s = a1 - a0;
    m_angleDebut = a0;
    m_angleFin = a1;
    m_rayon = (arc.start - arc.center).Norme();
    NCAngle pas;
    pas.PasDiscretisation(m_rayon, tolerance, 20, 1000);
    unsigned n = 1 + unsigned(std::fabs(s) / float(pas));
    if (n > 1000)
        n = 1000;
    m_n = n;
    m_increment = NCAngle(s / float(n));
    m_j = 0;
    m_angle = m_angleDebut;
}

NCVecteur2D PointSurArc2D(const NCIterateurArc2D& it)
{
    const NCVecteur2D& c = it.GetArc().center;
    const float a = it.GetAngle();
    const float r = it.GetRayon();
    return NCVecteur2D(c.x + r * std::cos(a), c.y + r * std::sin(a));
}
