/*
 * Feeds an arc's start angle, end angle and radius to the shared stepper, and turns its current
 * angle into a point about the arc's centre.
 */
#include "geometry/profiles/NCIterateurArc2D.h"

#include <cmath>

void NCIterateurArc2D::Init(const NCVecteur2DEvolue::Arc& arc, float tolerance)
{
    const float a0 = AngleDebutArc2D(arc);
    Demarre(arc, tolerance, a0, AngleFinArc2D(arc, a0), (arc.start - arc.center).Norme());
}

NCVecteur2D PointSurArc2D(const NCIterateurArc2D& it)
{
    const NCVecteur2D& c = it.GetArc().center;
    const float a = it.GetAngle();
    const float r = it.GetRayon();
    return NCVecteur2D(c.x + r * std::cos(a), c.y + r * std::sin(a));
}
