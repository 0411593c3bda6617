// The Tricept built-ins and GetRotationMatrix.
#include "controller/builtins/FonctionsTricept.h"

#include <cmath>

#include "core/geometry/NCAngle.h"

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kDegres = 57.2957763671875f;
constexpr float kRadians = 0.017453292f;
} // namespace

bool CalculeMatriceRotation(NCVecteur3D u, NCVecteur3D v, NCVecteur3D w, int n, float& angle, NCRepere3D& repere)
{
    if (u.Normalise() || v.Normalise() || w.Normalise()) return false;
    const NCVecteur3D c = u.ProduitVectoriel(v);
    const float d = u.ProduitScalaire(v);
    const float s = c.Norme();
    NCVecteur3D axe(0, 0, 1);
    if (s < 1e-4f) {
        if (std::fabs(d - 1.0f) < 0.01f) {
            angle = 0.0f;
        } else {
            angle = kPi;
            axe = w;
        }
    } else {
        angle = std::asin(std::fmin(s, 1.0f));
        if (d < 0.0f) angle = kPi - angle;
        if (c.ProduitScalaire(w) < 0.0f) angle = (360.0f - angle * kDegres) * kRadians;
        axe = c;
        axe.Normalise();
    }
    repere = NCRepere3D();
    repere.SetRotationAutour(axe, angle * kDegres / float(n) * kRadians);
    return true;
}
