#include "core/geometry/NCVecteur3D.h"

#include <cmath>

#include "core/geometry/NCRepere3D.h"

namespace {

float Longueur(const NCVecteur3D& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Divides v by its length l; when trop says l cannot serve, v becomes the X axis and 1 is
// returned, else 0.
int DiviseParLongueur(NCVecteur3D& v, float l, bool trop)
{
    if (trop) {
        v.x = 1.0f;
        v.y = 0.0f;
        v.z = 0.0f;
        return 1;
    }
    v.x /= l;
    v.y /= l;
    v.z /= l;
    return 0;
}

} // namespace

void NCVecteur3D::SetAxe(int axe, float valeur)
{
    switch (axe) {
    case 0: Set(valeur, 0.0f, 0.0f); return;
    case 1: Set(0.0f, valeur, 0.0f); return;
    case 2: Set(0.0f, 0.0f, valeur); return;
    default: return;
    }
}

void NCVecteur3D::SetDirectionAxe(int direction)
{
    if (direction < 0 || direction > 5) return;
    const float signe = (direction % 2 == 0) ? 1.0f : -1.0f;
    SetAxe(direction / 2, signe);
}

int NCVecteur3D::Normalise()
{
    const float l = Longueur(*this);
    return DiviseParLongueur(*this, l, !(l >= 0.001f));
}

int NCVecteur3D::NormaliseNonNul()
{
    const float l = Longueur(*this);
    return DiviseParLongueur(*this, l, l == 0.0f || std::isnan(l));
}

int NCVecteur3D::NormaliseRelatif()
{
    const double l = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z);
    const double mInf = NormeInfinie();
    if (!(mInf * 1e-6 < l)) return 1;
    x = static_cast<float>(x / l);
    y = static_cast<float>(y / l);
    z = static_cast<float>(z / l);
    return 0;
}

bool NCVecteur3D::IsDirectionAxe(int direction, float tol) const
{
    if (direction < 0 || direction > 5) return false;
    NCVecteur3D axe;
    axe.SetDirectionAxe(direction);
    return EgalAvecTolerance(axe, tol);
}

bool NCVecteur3D::IsColineaire(float tol, const NCVecteur3D& v, float* ratio) const
{
    if (IsNul() || v.IsNul()) return false;
    NCVecteur3D u(*this);
    NCVecteur3D w(v);
    u.Normalise();
    w.Normalise();
    const NCVecteur3D c = u.ProduitVectoriel(w);
    if (!(c.ProduitScalaire(c) < tol * tol)) return false;
    if (ratio == nullptr) return true;
    *ratio = 1e8f;
    const float a[3] = {x, y, z};
    const float b[3] = {v.x, v.y, v.z};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(a[i]) > tol && std::fabs(b[i]) > tol) {
            *ratio = b[i] / a[i];
            break;
        }
    }
    return true;
}

bool NCVecteur3D::Decompose(const NCVecteur3D& a, const NCVecteur3D& b, float& s, float& t, float tol) const
{
    // The ratio of a colinearity test is (argument / object): asked of A, it gives V = s.A.
    if (a.IsColineaire(tol, *this, &s)) {
        t = 0.0f;
        return true;
    }
    if (b.IsColineaire(tol, *this, &t)) {
        s = 0.0f;
        return true;
    }
    if ((b - a).Norme() < 1e-5f) return false;

    // Component pairs tried in turn: (x, y), (y, z), (x, z).
    const float va[3] = {a.x, a.y, a.z};
    const float vb[3] = {b.x, b.y, b.z};
    const float vv[3] = {x, y, z};
    const int paires[3][2] = {{0, 1}, {1, 2}, {0, 2}};
    for (const auto& p : paires) {
        const int i = p[0];
        const int j = p[1];
        if (!ResoutSysteme2x2(va[i], vb[i], vv[i], va[j], vb[j], vv[j], s, t)) continue;
        const NCVecteur3D w = a * s + b * t;
        if (IsColineaire(tol, w)) return true;
    }
    return false;
}

bool ResoutSysteme2x2(float a1, float b1, float c1, float a2, float b2, float c2, float& s, float& t)
{
    const float det = a1 * b2 - b1 * a2;
    if (!(std::fabs(det) >= 1e-5f)) return false;
    s = (c1 * b2 - b1 * c2) / det;
    t = (a1 * c2 - c1 * a2) / det;
    return true;
}

void NCVecteur3D::GetValeursDouble(double out[3], float seuil, bool normalise) const
{
    const float c[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) out[i] = (std::fabs(c[i]) < seuil) ? 0.0 : static_cast<double>(c[i]);
    if (!normalise) return;
    const double l = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
    if (l > 0.0 && l != 1.0) {
        for (int i = 0; i < 3; ++i) out[i] /= l;
    }
}

NCVecteur2D NCVecteur3D::GetRayonHauteur(int axe) const
{
    switch (axe) {
    case 0: return NCVecteur2D(std::sqrt(y * y + z * z), x);
    case 1: return NCVecteur2D(std::sqrt(x * x + z * z), y);
    case 2: return NCVecteur2D(std::sqrt(x * x + y * y), z);
    default: return NCVecteur2D(0.0f, 0.0f);
    }
}

NCVecteur2D NCVecteur3D::GetRayonHauteurOriente(int direction) const
{
    if (direction < 0 || direction > 5) return NCVecteur2D(0.0f, 0.0f);
    NCVecteur2D rh = GetRayonHauteur(direction / 2);
    if (direction % 2 == 1) rh.y = -rh.y;
    return rh;
}

NCVecteur2D NCVecteur3D::GetProjection2D(int axe) const
{
    switch (axe) {
    case 0: return NCVecteur2D(y, z);
    case 1: return NCVecteur2D(z, x);
    case 2: return NCVecteur2D(x, y);
    default: return NCVecteur2D(0.0f, 0.0f);
    }
}

void NCVecteur3D::Transforme(const NCRepere3D& repere)
{
    const NCVecteur3D p = repere.TransformePoint(*this);
    x = p.x;
    y = p.y;
    z = p.z;
}
