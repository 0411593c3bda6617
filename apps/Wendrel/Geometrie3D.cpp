/*
 * Does the arithmetic behind vectors, axis frames and placements. A frame is a 3 x 3 matrix with
 * its axes as rows, and a turn multiplies each row by a rotation matrix on the right, so turns are
 * about the fixed axes and not the frame's own. Whatever changes the matrix ends with
 * Orthonormalise and then UpdateIdentity, which keeps the cached identity flag in step.
 * FrameToAngles tests that flag first, then undoes a copy of the frame one axis at a time.
 */
#include "apps/Wendrel/Geometrie3D.h"

#include <cmath>

namespace {

const double Pi = 3.141592653589793;

void RotationMatrix(int axis, double radians, double r[9])
{
    // Snapping makes quarter turns exact: the cosine of 90 degrees comes out near 6e-17 and
    // becomes 0, so a turn about Z takes (1, 0, 0) exactly to (0, 1, 0).
    const double c = SnapUnit(std::cos(radians)), s = SnapUnit(std::sin(radians));
    const double x[9] = {1, 0, 0, 0, c, s, 0, -s, c};
    const double y[9] = {c, 0, -s, 0, 1, 0, s, 0, c};
    const double z[9] = {c, s, 0, -s, c, 0, 0, 0, 1};
    const double* src = axis == 0 ? x : axis == 1 ? y : z;
    for (int i = 0; i < 9; ++i) r[i] = src[i];
}

} // namespace

CVector3& CVector3::operator+=(const CVector3& o)
{
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
}

CVector3& CVector3::operator*=(double s)
{
    x *= s;
    y *= s;
    z *= s;
    return *this;
}

CVector3 CVector3::operator/(double s) const
{
    return std::fabs(s) >= 1e-8 ? CVector3(x / s, y / s, z / s) : CVector3();
}

bool CVector3::IsZero() const { return std::fabs(x) < 1e-8 && std::fabs(y) < 1e-8 && std::fabs(z) < 1e-8; }

double CVector3::Length() const { return std::sqrt(SquaredLength()); }

double Dot(const CVector3& a, const CVector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

CVector3 Cross(const CVector3& a, const CVector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Meant for matrix elements and unit components only: a length such as 25.4 would come back as 1.
double SnapUnit(double x)
{
    if (std::fabs(x) < 1e-8) return 0.0;
    if (std::fabs(x) > 0.99999999) return x > 0 ? 1.0 : -1.0;
    return x;
}

double DegreesToRadians(double x) { return x * Pi / 180.0; }

double RadiansToDegrees(double x) { return x * 180.0 / Pi; }

CDirection3::CDirection3(double a, double b, double c) : CVector3(a, b, c)
{
    const double l2 = a * a + b * b + c * c;
    if (l2 >= 1e-16) {
        const double l = std::sqrt(l2);
        x = a / l;
        y = b / l;
        z = c / l;
    } else {
        x = y = z = 0.0;
    }
}

CDirection3 CDirection3::Snapped(const CVector3& v) { return CDirection3(SnapUnit(v.x), SnapUnit(v.y), SnapUnit(v.z)); }

// Built at run time, in no fixed order relative to the statics of other source files, so
// initialisers of statics elsewhere must not rely on them.
const CDirection3 CDirection3::PlusX(1, 0, 0), CDirection3::PlusY(0, 1, 0), CDirection3::PlusZ(0, 0, 1),
    CDirection3::MinusX(-1, 0, 0), CDirection3::MinusY(0, -1, 0), CDirection3::MinusZ(0, 0, -1);

const CDirection3& CDirection3::Axis(int index) { return index == 0 ? PlusX : index == 1 ? PlusY : PlusZ; }

CVector3 ApplyMatrix(const double m[9], const CVector3& v)
{
    return {v.x * m[0] + v.y * m[3] + v.z * m[6], v.x * m[1] + v.y * m[4] + v.z * m[7],
            v.x * m[2] + v.y * m[5] + v.z * m[8]};
}

CFrame3::CFrame3(const CVector3& x, const CVector3& y, const CVector3& z)
{
    const CVector3* axes[3] = {&x, &y, &z};
    for (int r = 0; r < 3; ++r) {
        m[3 * r] = axes[r]->x;
        m[3 * r + 1] = axes[r]->y;
        m[3 * r + 2] = axes[r]->z;
    }
    Orthonormalise();
    UpdateIdentity();
}

CFrame3 CFrame3::FromTransform(const double t[16])
{
    CFrame3 f;
    for (int i = 0; i < 9; ++i) f.m[i] = t[i];
    f.Orthonormalise();
    f.UpdateIdentity();
    return f;
}

void CFrame3::SetIdentity() { *this = CFrame3(); }

void CFrame3::Compose(const CFrame3& b)
{
    // The product goes to a separate array because every old element is needed for three results;
    // this also lets a frame be composed with itself.
    double p[9];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p[3 * r + c] = SnapUnit(m[3 * r] * b.m[c] + m[3 * r + 1] * b.m[3 + c] + m[3 * r + 2] * b.m[6 + c]);
    for (int i = 0; i < 9; ++i) m[i] = p[i];
    Orthonormalise();
    UpdateIdentity();
}

void CFrame3::Apply(const double r[9])
{
    for (int a = 0; a < 3; ++a) {
        const CDirection3 d(ApplyMatrix(r, CVector3(m + 3 * a)));
        m[3 * a] = d.x;
        m[3 * a + 1] = d.y;
        m[3 * a + 2] = d.z;
    }
    Orthonormalise();
    UpdateIdentity();
}

void CFrame3::RotateX(double radians)
{
    double r[9];
    RotationMatrix(0, radians, r);
    Apply(r);
}

void CFrame3::RotateY(double radians)
{
    double r[9];
    RotationMatrix(1, radians, r);
    Apply(r);
}

void CFrame3::RotateZ(double radians)
{
    double r[9];
    RotationMatrix(2, radians, r);
    Apply(r);
}

void CFrame3::Rotate(const CDirection3& d, double degrees)
{
    const double t = DegreesToRadians(degrees), c = std::cos(t), s = std::sin(t);
    const double dd[3] = {d.x, d.y, d.z};
    // Cross-product part of the axis-angle formula, signed for row vectors. With d = +Z and 90
    // degrees the first row of r is (c, s, 0), as in RotationMatrix. The direction must be a unit
    // one: with (0, 0, 0) only c times the identity would remain.
    const double k[9] = {0, d.z, -d.y, -d.z, 0, d.x, d.y, -d.x, 0};
    double r[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double ddt = dd[i] * dd[j];
            r[3 * i + j] = ddt + c * ((i == j ? 1.0 : 0.0) - ddt) + s * k[3 * i + j];
        }
    Apply(r);
}

// One correction step towards an orthonormal frame that keeps the handedness of the old Z.
void CFrame3::Orthonormalise()
{
    const CVector3 u(m), v(m + 3), w(m + 6);
    const double uu = Dot(u, u), vv = Dot(v, v), ww = Dot(w, w), uv = Dot(u, v), uw = Dot(u, w), vw = Dot(v, w);
    const double e =
        std::fabs(1 - uu) + std::fabs(1 - vv) + std::fabs(1 - ww) + std::fabs(uv) + std::fabs(uw) + std::fabs(vw);
    // A frame already this close is left bit for bit as it is, so repeated calls do not make it
    // drift.
    if (e < 1e-15) return;
    // Approximates division by the length without a square root, and is valid only near length 1:
    // a length of 1.01 gives the factor 0.98995 and a new length of 0.99985. Axes must therefore
    // arrive almost normalised.
    const CVector3 u2 = u * ((1 - uu) / 2 + 1);
    CVector3 v2 = v * ((1 - vv) / 2 + 1);
    v2 = v2 - u2 * uv;
    CVector3 w2 = Cross(u2, v2);
    // The cross product is always right-handed; turning it round when it opposes the old Z lets a
    // mirrored frame stay mirrored.
    if (Dot(w2, w) < 0) w2 = -w2;
    const CVector3* axes[3] = {&u2, &v2, &w2};
    for (int r = 0; r < 3; ++r) {
        m[3 * r] = axes[r]->x;
        m[3 * r + 1] = axes[r]->y;
        m[3 * r + 2] = axes[r]->z;
    }
}

void CFrame3::UpdateIdentity()
{
    m_identity = 1;
    for (int a = 0; a < 3; ++a) {
        const CDirection3 d(CVector3(m + 3 * a));
        const CDirection3& ref = CDirection3::Axis(a);
        if (std::fabs(d.x - ref.x) >= 1e-12 || std::fabs(d.y - ref.y) >= 1e-12 || std::fabs(d.z - ref.z) >= 1e-12)
            m_identity = 0;
    }
}

// Each angle is measured, then turned back by the angle itself, so that each measured axis
// returns onto its reference before the next one is read.
void FrameToAngles(const CFrame3& frame, double angles[3])
{
    if (frame.IsIdentity()) return;
    CFrame3 r = frame;
    CVector3 u = r.AxisX();
    double gamma = 0.0;
    if (u.x * u.x + u.y * u.y >= 1e-8) {
        // Rounding can push the ratio just past 1, where acos would return NaN, hence the clamp.
        gamma = std::acos(std::fmax(-1.0, std::fmin(1.0, u.x / std::sqrt(u.x * u.x + u.y * u.y))));
        // The sign is the one that brings X back: a frame turned by +30 degrees about Z has u =
        // (0.866, 0.5, 0), so gamma is -30, and -30 is what the caller receives.
        if (gamma > 0 && u.y > 0) gamma = -gamma;
    }
    r.RotateZ(gamma);
    u = r.AxisX();
    double beta = 0.0;
    // An X axis along +Z had no usable projection for gamma, which stayed 0; here it gives beta =
    // 90, and RotateY carries it onto +X.
    if (u.x * u.x + u.z * u.z >= 1e-8) {
        beta = std::acos(std::fmax(-1.0, std::fmin(1.0, u.x / std::sqrt(u.x * u.x + u.z * u.z))));
        if (beta > 0 && u.z < 0) beta = -beta;
    }
    r.RotateY(beta);
    const CVector3 v = r.AxisY();
    double alpha = 0.0;
    if (v.y * v.y + v.z * v.z >= 1e-8) {
        alpha = std::acos(std::fmax(-1.0, std::fmin(1.0, v.y / std::sqrt(v.y * v.y + v.z * v.z))));
        if (alpha > 0 && v.z > 0) alpha = -alpha;
    }
    angles[0] = RadiansToDegrees(alpha);
    angles[1] = RadiansToDegrees(beta);
    angles[2] = RadiansToDegrees(gamma);
}

CPlacement CPlacement::FromTransform(const double t[16])
{
    CPlacement p;
    p.frame = CFrame3::FromTransform(t);
    // The unit is not read from the transform and stays 0 until the caller sets it.
    p.origin = CVector3(t[9], t[10], t[11]);
    p.scale = t[12];
    return p;
}

CVector3 CPlacement::OriginInUnit(int exportUnit) const
{
    // The scale is not applied. An origin of 0.0254 gives 25.4 for unit 0 and 1 for unit 1.
    if (exportUnit == 0) return origin * 1000.0;
    if (exportUnit == 1) return origin * 39.37007874;
    return origin;
}
