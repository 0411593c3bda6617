#include "core/geometry/NCVecteur2D.h"

#include <cmath>

int NCVecteur2D::Normalise()
{
    const float l = std::sqrt(x * x + y * y);
    if (!(l >= 0.001f)) return 1;
    x /= l;
    y /= l;
    return 0;
}

int NCVecteur2D::NormaliseNonNul()
{
    const float l = std::sqrt(x * x + y * y);
    if (l == 0.0f || std::isnan(l)) return 1;
    x /= l;
    y /= l;
    return 0;
}

bool NCVecteur2D::IsColineaire(float tol, const NCVecteur2D& b) const
{
    NCVecteur2D u(*this);
    NCVecteur2D w(b);
    u.Normalise();
    w.Normalise();
    return tol > std::fabs(u.x * w.y - u.y * w.x);
}

bool NCVecteur2D::IsPerpendiculaire(float tol, const NCVecteur2D& b) const
{
    NCVecteur2D u(*this);
    NCVecteur2D w(b);
    u.Normalise();
    w.Normalise();
    return tol > std::fabs(u.x * w.x + u.y * w.y);
}

NCVecteur2D NCVecteur2D::ProjeteSurDroite(const NCVecteur2D& a, const NCVecteur2D& b) const
{
    NCVecteur2D u = b - a;
    u.Normalise();
    const float t = (*this - a).ProduitScalaire(u);
    return a + u * t;
}

float NCVecteur2D::Angle(const NCVecteur2D& b) const { return std::atan2(b.y, b.x) - std::atan2(y, x); }
