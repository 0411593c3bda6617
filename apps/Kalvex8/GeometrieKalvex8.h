#pragma once
// The plane geometry that the profile editor's edits and drawings share: directions and
// points by angle, angles brought into (-pi, pi], and drawing in a frame turned about z.
#include <GL/glew.h>
#include <cmath>

#include "core/geometry/NCVecteur2D.h"

namespace kalvex {

inline constexpr float kPi = 3.1415927f;
inline constexpr float kDegre = kPi / 180.0f;

// The direction of a vector, in (-pi, pi].
inline float Direction(const NCVecteur2D& v) { return std::atan2(v.y, v.x); }

// The point at that distance and direction from the centre.
inline NCVecteur2D Polaire(const NCVecteur2D& centre, float rayon, float angle)
{
    return NCVecteur2D(centre.x + rayon * std::cos(angle), centre.y + rayon * std::sin(angle));
}

// The angle brought into (-pi, pi].
inline float Normalise(float a)
{
    while (a > kPi) a -= 2.0f * kPi;
    while (a <= -kPi) a += 2.0f * kPi;
    return a;
}

// Draws in a frame placed at a point and turned about z by an angle (radians).
template <class F>
void DansRepere(const NCVecteur2D& origine, float angle, F&& dessin)
{
    glPushMatrix();
    glTranslatef(origine.x, origine.y, 0.0f);
    glRotatef(angle / kDegre, 0.0f, 0.0f, 1.0f);
    dessin();
    glPopMatrix();
}

} // namespace kalvex
