/*
 * Computes angles from vectors, derives the step for dividing a circle, and brings angles into a
 * wanted range by whole turns. The setters store the result in the object and return it, so calls
 * can be chained. The range methods share PasseTour, except Rapproche, which compares distances in
 * degrees.
 */
#include "core/geometry/NCAngle.h"

#include <cmath>

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kDeuxPi = 6.2831855f;

// One turn added (or removed) per pass; stops when the sum no longer changes, so an
// infinite or huge value cannot loop for ever.
bool PasseTour(float& angle, float tour)
{
    // Near 1e9 floats lie 64 apart, so adding 6.28 gives the same number back and the caller's
    // loop ends.
    const float suivant = angle + tour;
    if (suivant == angle) return false;
    angle = suivant;
    return true;
}

} // namespace

NCAngle& NCAngle::SetAtan2(float y, float x)
{
    m_Angle = std::atan2(y, x);
    return *this;
}

NCAngle& NCAngle::SetTangente(float t)
{
    m_Angle = std::atan2(t, 1.0f);
    return *this;
}

NCAngle& NCAngle::SetCosinus(float c)
{
    // Rounding can push a normalised dot product just past 1, where acos gives NaN.
    if (c - 1.0f > 0.0f) c = 1.0f;
    if (c + 1.0f < 0.0f) c = -1.0f;
    m_Angle = std::acos(c);
    return *this;
}

NCAngle& NCAngle::AngleEntre(NCVecteur3D u, NCVecteur3D v)
{
    const float p = u.Norme() * v.Norme();
    // Guards the division below. The limit applies to the product of the lengths: 0.01 and 0.05
    // give 0.0005, hence angle 0.
    if (-0.001f < p && p < 0.001f) {
        m_Angle = 0.0f;
        return *this;
    }
    const float sinus = u.ProduitVectoriel(v).Norme() / p;
    const float cosinus = u.ProduitScalaire(v) / p;
    // atan2 stays precise near 0 and pi, where acos loses digits; the sine is a length, so the
    // result is not negative.
    m_Angle = std::atan2(sinus, cosinus);
    return *this;
}

NCAngle& NCAngle::AngleOriente(NCVecteur3D u, NCVecteur3D v, const NCVecteur3D& ref)
{
    const float lu = u.Norme();
    const float lv = v.Norme();
    const float p = lu * lv;
    if (-0.001f < p && p < 0.001f) {
        m_Angle = 0.0f;
        return *this;
    }
    const NCVecteur3D uu = u * (1.0f / lu);
    const NCVecteur3D vv = v * (1.0f / lv);
    float c = uu.ProduitScalaire(vv);
    if (c > 1.0f) c = 1.0f;
    if (c < -1.0f) c = -1.0f;
    const NCVecteur3D w = uu.ProduitVectoriel(vv);
    m_Angle = std::atan2(w.Norme(), c);
    // Only the sign of the product counts, so ref need not be of unit length. When w is
    // perpendicular to ref the angle stays positive.
    if (w.ProduitScalaire(ref) < 0.0f) m_Angle = -m_Angle;
    return *this;
}

// Measures the change of direction and not the inner angle: three points in a straight line give
// 0.
NCAngle& NCAngle::AngleEntreSegments(NCVecteur3D a, NCVecteur3D b, NCVecteur3D c) { return AngleEntre(b - a, c - b); }

NCAngle& NCAngle::AngleOriente2D(float ax, float ay, float bx, float by)
{
    const float l = std::sqrt(ax * ax + ay * ay) * std::sqrt(bx * bx + by * by);
    if (-0.001f < l && l < 0.001f) {
        m_Angle = 0.0f;
        return *this;
    }
    SetCosinus((ax * bx + ay * by) / l);
    // acos covers half a turn; a negative cross product selects the other half. From (1, 0) to (0,
    // -1), pi/2 becomes 3 pi/2.
    if (ax * by - ay * bx < 0.0f) m_Angle = kDeuxPi - m_Angle;
    return *this;
}

NCAngle& NCAngle::AngleEntreSegments2D(NCVecteur2D a, NCVecteur2D b, NCVecteur2D c)
{
    const NCVecteur2D u = b - a;
    const NCVecteur2D v = c - b;
    return AngleOriente2D(u.x, u.y, v.x, v.y);
}

unsigned int NCAngle::PasDiscretisation(float r, float tol, unsigned int minimum, unsigned int maximum)
{
    float pas;
    // A zero radius is treated as radius 1, which makes tol a relative tolerance.
    if (r == 0.0f)
        pas = 2.0f * std::acos(1.0f - tol);
    else if (r > tol)
        pas = 2.0f * std::acos((r - tol) / r);
    else
        pas = kDeuxPi;
    // A tolerance beyond the circle's reach (acos out of range) allows one chord a turn.
    if (std::isnan(pas)) pas = kDeuxPi;
    // Limits the count to 629 segments unless minimum asks for more.
    if (pas < 0.01f) pas = 0.01f;

    // Rounding up keeps the chords within tol: r = 10 and tol = 0.1 give a step of 0.283, 22.2
    // steps a turn, so n = 23. The step is then recomputed from n to close the circle exactly.
    unsigned int n = 1u + static_cast<unsigned int>(kDeuxPi / pas);
    if (maximum != 0 && n > maximum) n = maximum;
    // Applied last, so minimum wins over a smaller maximum.
    if (minimum != 0 && n < minimum) n = minimum;
    m_Angle = (2.0f / static_cast<float>(n)) * kPi;
    return n;
}

bool NCAngle::IsEgal(float autre, float tol) const { return std::fabs(m_Angle - autre) < tol; }

NCVecteur2D NCAngle::GetPoint(float r) const { return NCVecteur2D(r * std::cos(m_Angle), r * std::sin(m_Angle)); }

void NCAngle::AjusteMin(float lo)
{
    while (m_Angle < lo && PasseTour(m_Angle, kDeuxPi)) {}
}

void NCAngle::AjusteMax(float hi)
{
    while (m_Angle > hi && PasseTour(m_Angle, -kDeuxPi)) {}
}

void NCAngle::RamenerPi()
{
    // The <= sends -pi to +pi, which the second loop leaves there.
    while (m_Angle <= -kPi && PasseTour(m_Angle, kDeuxPi)) {}
    while (m_Angle > kPi && PasseTour(m_Angle, -kDeuxPi)) {}
}

void NCAngle::Rapproche(float reference)
{
    const float k = NCRadiansVersDegres;
    bool change = true;
    while (change) {
        change = false;
        float a = m_Angle * k;
        float r = reference * k;
        // The comparison is strict, so an angle exactly half a turn away stays put instead of
        // swinging from side to side. For 350 degrees and reference 10, the second test gives -10.
        if (std::fabs(a - r) > std::fabs(a + 360.0f - r)) {
            m_Angle += kDeuxPi;
            change = true;
        }
        a = m_Angle * k;
        r = reference * k;
        if (std::fabs(a - r) > std::fabs(a - 360.0f - r)) {
            m_Angle -= kDeuxPi;
            change = true;
        }
    }
}

void NCAngle::RamenerDans(float reference, float lo, float hi)
{
    Rapproche(reference);
    // The 1e-4 margin keeps an angle just outside a bound from jumping a whole turn; the lines
    // below then snap it onto the bound. The interval takes precedence over closeness to the
    // reference.
    while (lo - 1e-4f > m_Angle && PasseTour(m_Angle, kDeuxPi)) {}
    while (hi + 1e-4f < m_Angle && PasseTour(m_Angle, -kDeuxPi)) {}
    if (m_Angle > hi && hi + 0.01f > m_Angle) m_Angle = hi;
    if (m_Angle < lo && lo - 0.01f < m_Angle) m_Angle = lo;
}
