/*
 * Handles a frame stored as four rows, the X, Y and Z axes and then the origin, applied to row
 * vectors as v.M + origin. Setters fill the rows from axes, directions, angles or GL matrices, and
 * the angle getters undo the matching setters after checking that the axes are orthonormal. In a *
 * b the frame b acts first, the reverse of the NCMatrice33 product. Inverse works for any
 * invertible axes, whereas InverseOrthonorme relies on orthonormal ones.
 */
#include "core/geometry/NCRepere3D.h"

#include <cmath>

#include "core/geometry/ElementsMatrice.h"
#include "core/geometry/NCMatrice33.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kPiSur2 = 1.5707964f;

void SetLigne(float ligne[4], const NCVecteur3D& v)
{
    // Only three values are written, whatever the row length.
    ligne[0] = v.x;
    ligne[1] = v.y;
    ligne[2] = v.z;
}

// Rotation part of a frame for a rotation about a coordinate axis.
void RotationAxe(int axe, float angle, float r[3][3])
{
    // Row i is the image of axis i, turned by the right-hand rule. An axe other than 0 or 1 means
    // Z.
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    if (axe == 0) {
        const float v[3][3] = {{1.0f, 0.0f, 0.0f}, {0.0f, c, s}, {0.0f, -s, c}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r[i][j] = v[i][j];
        return;
    }
    if (axe == 1) {
        const float v[3][3] = {{c, 0.0f, -s}, {0.0f, 1.0f, 0.0f}, {s, 0.0f, c}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r[i][j] = v[i][j];
        return;
    }
    const float v[3][3] = {{c, s, 0.0f}, {-s, c, 0.0f}, {0.0f, 0.0f, 1.0f}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i][j] = v[i][j];
}

// p = a.b for 3 x 3 blocks (a applied first to a row vector).
void Produit(const float a[3][3], const float b[3][3], float p[3][3])
{
    // p is filled while a and b are still being read, so it must be a separate array.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) p[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
}

// Unit axes within 0.001 and right-handed cross products within 1e-5.
bool LignesOrthonormees(const NCVecteur3D& x, const NCVecteur3D& y, const NCVecteur3D& z)
{
    const NCVecteur3D* lignes[3] = {&x, &y, &z};
    for (const NCVecteur3D* l : lignes) {
        // The negated form also rejects a NaN length.
        if (!(std::fabs(l->Norme() - 1.0f) <= 0.001f)) return false;
    }
    // The cross products check right angles and handedness together: X, Y and -Z fail because X x
    // Y gives +Z.
    if (!x.ProduitVectoriel(y).EgalAvecTolerance(z, 1e-5f)) return false;
    if (!y.ProduitVectoriel(z).EgalAvecTolerance(x, 1e-5f)) return false;
    return z.ProduitVectoriel(x).EgalAvecTolerance(y, 1e-5f);
}

} // namespace

NCRepere3D::NCRepere3D(const NCVecteur3D& o) : NCRepere3D() { SetOrigine(o); }

NCRepere3D::NCRepere3D(const NCVecteur3D& o, const NCVecteur3D& z) : NCRepere3D()
{
    NCVecteur3D zn(z);
    // With a null z the default frame is kept whole, so o is not used either.
    if (zn.Normalise() != 0) return;
    // SetAxeZ resets the entire frame, origin included, so the origin has to be set after it.
    SetAxeZ(z);
    SetOrigine(o);
}

NCRepere3D::NCRepere3D(const NCVecteur3D& o, const NCVecteur3D& x, const NCVecteur3D& y, const NCVecteur3D& z)
    : NCRepere3D()
{
    Set(o, x, y, z);
}

NCRepere3D::NCRepere3D(const NCVecteur3D& o, const NCMatrice33& rotation) : NCRepere3D()
{
    SetRotation(rotation);
    SetOrigine(o);
}

float& NCRepere3D::operator()(int i, int j) { return ElementMatrice(m, i, j); }

float NCRepere3D::GetValeur(int i, int j) const { return ElementMatrice(m, i, j); }

bool NCRepere3D::IsEgal(const NCRepere3D& autre, float tol) const
{
    // The origin row is held to the same tolerance as the axes.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) {
            if (!(std::fabs(m[i][j] - autre.m[i][j]) <= tol)) return false;
        }
    return true;
}

void NCRepere3D::Set(const NCVecteur3D& o, const NCVecteur3D& x, const NCVecteur3D& y, const NCVecteur3D& z)
{
    SetAxes(x, y, z);
    SetOrigine(o);
}

void NCRepere3D::SetAxes(const NCVecteur3D& x, const NCVecteur3D& y, const NCVecteur3D& z)
{
    SetLigne(m[0], x);
    SetLigne(m[1], y);
    SetLigne(m[2], z);
}

void NCRepere3D::SetOrigine(const NCVecteur3D& o) { SetLigne(m[3], o); }

void NCRepere3D::SetRotation(const NCMatrice33& rotation) { SetRotationBrute(rotation.m); }

void NCRepere3D::SetRotation(const float valeurs[9])
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = valeurs[3 * i + j];
}

void NCRepere3D::SetRotationBrute(const float r[3][3])
{
    // The origin is left as it was. Callers that take an origin set it separately, and
    // SetAnglesEuler and SetRotationAxe keep the old one.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = r[i][j];
}

void NCRepere3D::SetAxeZ(const NCVecteur3D& axe)
{
    *this = NCRepere3D();
    NCVecteur3D z(axe);
    // A null axis leaves the default frame set just before.
    if (z.Normalise() != 0) return;
    // Y is made perpendicular to the global X, or to the global Y when the axis lies along X. For
    // the axis (0, 1, 0) this gives Y = (0, 0, -1) and X = (1, 0, 0).
    NCVecteur3D y = z.ProduitVectoriel(NCVecteur3D::UnitaireX);
    if (y.Normalise() != 0) y = z.ProduitVectoriel(NCVecteur3D::UnitaireY);
    // Y and Z are perpendicular unit vectors, so X needs no normalising.
    const NCVecteur3D x = y.ProduitVectoriel(z);
    SetAxes(x, y, z);
}

void NCRepere3D::SetRotationAxe(int axe, NCAngle angle)
{
    float r[3][3];
    RotationAxe(axe, angle, r);
    SetRotationBrute(r);
}

void NCRepere3D::SetRotationAutour(const NCVecteur3D& axe, NCAngle angle)
{
    // The six directions go in pairs per axis, the odd one being the opposite sense: a turn about
    // -Y by an angle is a turn about +Y by minus that angle. This path avoids the rounding of the
    // general product below.
    static const int axes[6] = {0, 0, 1, 1, 2, 2};
    for (int d = 0; d < 6; ++d) {
        if (!axe.IsDirectionAxe(d, 1e-5f)) continue;
        SetRotationAxe(axes[d], (d % 2 == 0) ? static_cast<float>(angle) : -static_cast<float>(angle));
        return;
    }
    NCRepere3D f;
    f.SetAxeZ(axe);
    NCRepere3D g;
    g.SetRotationAxe(2, angle);
    // Read from the right: the inverse of f brings the axis onto Z, g turns about Z, and f puts
    // the axis back. f has orthonormal axes, so the transposed inverse is enough. Only the three
    // axis rows are copied, which keeps this frame's origin.
    const NCRepere3D t = (f * g) * f.InverseOrthonorme();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = t.m[i][j];
}

void NCRepere3D::SetAxesGlobaux(int i, int j)
{
    NCVecteur3D x;
    NCVecteur3D y;
    x.SetAxe(i, 1.0f);
    y.SetAxe(j, 1.0f);
    // Taking Z as the cross product makes the frame right-handed. i and j must differ, since equal
    // axes give a null Z.
    Set(NCVecteur3D::Nul, x, y, x.ProduitVectoriel(y));
}

void NCRepere3D::SetVueIsometrique()
{
    // The three axes come out equally long once flattened on XY: sqrt(0.5 + 0.1667) = 0.8165 for X
    // and Y, and 0.8165 for Z. The direction (1, -1, 1) lands on the Z axis.
    Set(NCVecteur3D::Nul, NCVecteur3D(0.70710671f, -0.40824819f, 0.57735002f),
        NCVecteur3D(0.70710671f, 0.40824819f, -0.57735002f), NCVecteur3D(0.0f, 0.81649649f, 0.57735002f));
}

void NCRepere3D::SetVueAxe(int axe)
{
    // Done before the switch, so an axe outside 0..2 still clears the origin but keeps the axes.
    SetOrigine(NCVecteur3D::Nul);
    switch (axe) {
    // Each case is a cyclic permutation, which keeps the frame right-handed, with Z sent to the
    // axis asked for.
    case 0: SetAxes(NCVecteur3D::UnitaireY, NCVecteur3D::UnitaireZ, NCVecteur3D::UnitaireX); return;
    case 1: SetAxes(NCVecteur3D::UnitaireZ, NCVecteur3D::UnitaireX, NCVecteur3D::UnitaireY); return;
    case 2: SetAxes(NCVecteur3D::UnitaireX, NCVecteur3D::UnitaireY, NCVecteur3D::UnitaireZ); return;
    default: return;
    }
}

void NCRepere3D::SetAnglesEuler(NCAngle psi, NCAngle theta, NCAngle phi)
{
    const float cps = std::cos(static_cast<float>(psi)), sps = std::sin(static_cast<float>(psi));
    const float cth = std::cos(static_cast<float>(theta)), sth = std::sin(static_cast<float>(theta));
    const float cph = std::cos(static_cast<float>(phi)), sph = std::sin(static_cast<float>(phi));
    // The expanded product of a turn by phi about Z, then theta about X, then psi about Z, all
    // about fixed axes. GetAnglesEuler reads its last row and last column.
    const float r[3][3] = {
        {cps * cph - sps * cth * sph, cps * cth * sph + sps * cph, sth * sph},
        {-cps * sph - sps * cth * cph, cps * cth * cph - sps * sph, sth * cph},
        {sps * sth, -cps * sth, cth},
    };
    SetRotationBrute(r);
}

void NCRepere3D::SetAnglesXYZ(const NCVecteur3D& o, NCAngle ax, NCAngle ay, NCAngle az)
{
    float rx[3][3], ry[3][3], rz[3][3], t[3][3], r[3][3];
    RotationAxe(0, ax, rx);
    RotationAxe(1, ay, ry);
    RotationAxe(2, az, rz);
    // Rows multiply from the left, so the turn about X acts first, then Y, then Z.
    Produit(rx, ry, t);
    Produit(t, rz, r);
    SetRotationBrute(r);
    SetOrigine(o);
}

void NCRepere3D::SetAnglesZYX(const NCVecteur3D& o, NCAngle ax, NCAngle ay, NCAngle az)
{
    float rx[3][3], ry[3][3], rz[3][3], t[3][3], r[3][3];
    RotationAxe(0, ax, rx);
    RotationAxe(1, ay, ry);
    RotationAxe(2, az, rz);
    // The reverse order of SetAnglesXYZ: Z acts first and X last, so the same three angles
    // generally give another rotation.
    Produit(rz, ry, t);
    Produit(t, rx, r);
    SetRotationBrute(r);
    SetOrigine(o);
}

void NCRepere3D::SetMatriceGL(const float g[16])
{
    // GL's column-major layout for column vectors matches these rows, with the translation in
    // g[12] to g[14]. The fourth value of each group is dropped, so a perspective part is lost.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) m[r][c] = g[4 * r + c];
}

void NCRepere3D::SetMatriceGLd(const double g[16])
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) m[r][c] = static_cast<float>(g[4 * r + c]);
}

float NCRepere3D::Determinant() const
{
    // +1 for right-handed orthonormal axes, negative for a mirrored frame, and multiplied by k
    // cubed after Echelle(k).
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) + m[1][0] * (m[2][1] * m[0][2] - m[2][2] * m[0][1]) +
           m[2][0] * (m[1][2] * m[0][1] - m[1][1] * m[0][2]);
}

bool NCRepere3D::IsIdentite() const { return *this == Identite; }

bool NCRepere3D::operator==(const NCRepere3D& r) const
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) {
            // An exact comparison. Frames that went through a computation are better compared with
            // IsEgal.
            if (m[i][j] != r.m[i][j]) return false;
        }
    return true;
}

bool NCRepere3D::IsOrthonorme() const { return LignesOrthonormees(GetAxeX(), GetAxeY(), GetAxeZ()); }

void NCRepere3D::GetAnglesEuler(float& psi, float& theta, float& phi) const
{
    if (!IsOrthonorme()) throw ERREUR_REPERE_INDICE;
    // At theta 0 the matrix holds only psi + phi: 30 and 20 degrees come back as psi 50 and phi 0.
    // At theta pi it holds psi - phi instead.
    if (std::fabs(m[2][2] - 1.0f) < 1e-5f) {
        theta = 0.0f;
        phi = 0.0f;
        psi = std::atan2(m[0][1], m[0][0]);
        return;
    }
    if (std::fabs(m[2][2] + 1.0f) < 1e-5f) {
        theta = kPi;
        phi = 0.0f;
        psi = std::atan2(m[0][1], m[0][0]);
        return;
    }
    theta = std::acos(m[2][2]);
    const float s = std::sin(theta);
    phi = std::atan2(m[0][2] / s, m[1][2] / s);
    psi = std::atan2(m[2][0] / s, -m[2][1] / s);
}

void NCRepere3D::GetAnglesEuler(NCAngle& psi, NCAngle& theta, NCAngle& phi) const
{
    // The results go through locals, so the caller's angles stay untouched if the float version
    // throws.
    float a = psi, b = theta, c = phi;
    GetAnglesEuler(a, b, c);
    psi = a;
    theta = b;
    phi = c;
}

void NCRepere3D::GetAnglesXYZ(float& ax, float& ay, float& az) const
{
    if (!IsOrthonorme()) throw ERREUR_REPERE_INDICE;
    // At ay = -pi/2 the X and Z turns share one axis and only ax + az can be known. az is
    // therefore an input here: it is read, left as it is, and ax takes the rest. With a sum of 50
    // degrees and az = 20, ax is 30, up to a full turn.
    if (std::fabs(m[0][2] - 1.0f) < 1e-5f) {
        ay = -kPiSur2;
        ax = std::atan2(m[2][1], m[2][0]) - az + kPi;
        return;
    }
    // At ay = +pi/2 the matrix holds az - ax, so ax again follows from the caller's az.
    if (std::fabs(m[0][2] + 1.0f) < 1e-5f) {
        ay = kPiSur2;
        ax = az - std::atan2(m[2][1], m[2][0]);
        return;
    }
    // asin gives ay between -pi/2 and pi/2, where the cosine is positive, so the divisions keep
    // the quadrants.
    ay = std::asin(-m[0][2]);
    const float c = std::cos(ay);
    ax = std::atan2(m[1][2] / c, m[2][2] / c);
    az = std::atan2(m[0][1] / c, m[0][0] / c);
}

void NCRepere3D::GetAnglesXYZ(NCAngle& ax, NCAngle& ay, NCAngle& az) const
{
    // The incoming values matter: the float version reads az when ay is a quarter turn either way,
    // so callers must initialise it.
    float a = ax, b = ay, c = az;
    GetAnglesXYZ(a, b, c);
    ax = a;
    ay = b;
    az = c;
}

void NCRepere3D::GetAnglesZYX(float& ax, float& ay, float& az) const
{
    if (!IsOrthonorme()) throw ERREUR_REPERE_INDICE;
    // The roles are swapped compared with GetAnglesXYZ: here ax is the input that is read and
    // kept, and az is deduced from the sum ax + az, or from az - ax in the branch below.
    if (std::fabs(m[2][0] - 1.0f) < 1e-5f) {
        ay = kPiSur2;
        az = std::atan2(m[1][2], m[1][1]) - ax;
        return;
    }
    if (std::fabs(m[2][0] + 1.0f) < 1e-5f) {
        ay = -kPiSur2;
        az = std::atan2(-m[1][2], m[1][1]) + ax;
        return;
    }
    ay = std::asin(m[2][0]);
    const float c = std::cos(ay);
    ax = std::atan2(-m[2][1] / c, m[2][2] / c);
    az = std::atan2(-m[1][0] / c, m[0][0] / c);
}

void NCRepere3D::GetAnglesZYX(NCAngle& ax, NCAngle& ay, NCAngle& az) const
{
    // ax must hold a meaningful value on entry, for the two quarter-turn cases of ay.
    float a = ax, b = ay, c = az;
    GetAnglesZYX(a, b, c);
    ax = a;
    ay = b;
    az = c;
}

NCVecteur3D VecteurRotation(const NCRepere3D& r)
{
    // For orthonormal axes this is the unit rotation axis times the sine of the angle.
    return NCVecteur3D((r.m[1][2] - r.m[2][1]) / 2.0f, (r.m[2][0] - r.m[0][2]) / 2.0f, (r.m[0][1] - r.m[1][0]) / 2.0f);
}

NCVecteur3D NCRepere3D::GetAxeRotation() const
{
    NCVecteur3D v = VecteurRotation(*this);
    // Removes the sine factor, which leaves the axis for an angle strictly between 0 and a half
    // turn.
    v.Normalise();
    return v;
}

NCAngle NCRepere3D::GetAngleRotation() const
{
    NCAngle a;
    // The norm is the sine and is never negative, so the angle falls in [0, pi] and the axis
    // carries the sense of the turn.
    a.SetAtan2(VecteurRotation(*this).Norme(), (Trace() - 1.0f) / 2.0f);
    return a;
}

void NCRepere3D::TransformePoint(const float p[3], float out[3]) const
{
    // The input is copied first, so out may be the same array as p.
    const float x = p[0], y = p[1], z = p[2];
    for (int c = 0; c < 3; ++c) out[c] = x * m[0][c] + y * m[1][c] + z * m[2][c] + m[3][c];
}

void NCRepere3D::TransformePoint(const double p[3], double out[3]) const
{
    const double x = p[0], y = p[1], z = p[2];
    for (int c = 0; c < 3; ++c) out[c] = x * m[0][c] + y * m[1][c] + z * m[2][c] + m[3][c];
}

void NCRepere3D::TourneVecteur(const float v[3], float out[3]) const
{
    const float x = v[0], y = v[1], z = v[2];
    // The origin is left out, as suits directions and differences of points.
    for (int c = 0; c < 3; ++c) out[c] = x * m[0][c] + y * m[1][c] + z * m[2][c];
}

void NCRepere3D::TourneVecteur(const double v[3], double out[3]) const
{
    const double x = v[0], y = v[1], z = v[2];
    for (int c = 0; c < 3; ++c) out[c] = x * m[0][c] + y * m[1][c] + z * m[2][c];
}

NCRepere3D NCRepere3D::operator*(const NCRepere3D& b) const
{
    NCRepere3D t;
    // The rows of b are pushed through this frame, so b acts first. If b is a quarter turn about Z
    // and this frame a shift by (1, 0, 0), the point (1, 0, 0) goes to (0, 1, 0) and then (1, 1,
    // 0).
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) t.m[i][j] = b.m[i][0] * m[0][j] + b.m[i][1] * m[1][j] + b.m[i][2] * m[2][j];
    // The origin of b is a point, so it is both turned and shifted by this frame.
    for (int j = 0; j < 3; ++j) t.m[3][j] = b.m[3][0] * m[0][j] + b.m[3][1] * m[1][j] + b.m[3][2] * m[2][j] + m[3][j];
    return t;
}

NCRepere3D& NCRepere3D::operator*=(const NCRepere3D& b)
{
    // The product is finished in t before m changes, so a frame can be multiplied by itself.
    const NCRepere3D t = *this * b;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = t.m[i][j];
    return *this;
}

NCRepere3D NCRepere3D::Echelle(float k) const
{
    NCRepere3D t(*this);
    // The origin row is not scaled, so points grow around the frame's origin. Unless k is 1 the
    // axes lose unit length, and the result then needs Inverse rather than InverseOrthonorme.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) t.m[i][j] *= k;
    return t;
}

NCRepere3D NCRepere3D::Inverse() const
{
    NCRepere3D t;
    if (!InverseBloc33(m, t.m)) throw ERREUR_REPERE_SINGULIER;
    // The axes of t must already be inverted here: the new origin is the one that sends the old
    // origin back to zero.
    const NCVecteur3D o = -t.TourneVecteur(GetOrigine());
    t.SetOrigine(o);
    return t;
}

NCRepere3D NCRepere3D::InverseOrthonorme() const
{
    NCRepere3D t;
    // The transpose is the inverse only for orthonormal axes. An axis of length 2 would give 4 on
    // the diagonal of the product instead of 1.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) t.m[i][j] = m[j][i];
    t.SetOrigine(-t.TourneVecteur(GetOrigine()));
    return t;
}

bool NCRepere3D::OrienteAxeX(const NCVecteur3D& d)
{
    NCVecteur3D u(d);
    u.Normalise();
    if (u.EgalAvecTolerance(GetAxeX(), 1e-5f)) return true;
    const NCVecteur3D z = GetAxeZ();
    const NCVecteur3D w = u.ProduitVectoriel(z);
    if (w.Norme() < 0.001f) return false;
    // Keeps the part of the direction perpendicular to Z: with Z = (0, 0, 1), the direction (3, 0,
    // 4) gives X = (1, 0, 0). Z and the origin do not move.
    NCVecteur3D x = z.ProduitVectoriel(w);
    x.Normalise();
    SetAxes(x, z.ProduitVectoriel(x), z);
    return true;
}

bool NCRepere3D::OrienteAxeY(const NCVecteur3D& d)
{
    NCVecteur3D u(d);
    u.Normalise();
    if (u.EgalAvecTolerance(GetAxeY(), 1e-5f)) return true;
    const NCVecteur3D z = GetAxeZ();
    const NCVecteur3D w = u.ProduitVectoriel(z);
    if (w.Norme() < 0.001f) return false;
    // Same projection as in OrienteAxeX, but Y follows the direction and X is rebuilt from Y and
    // Z.
    NCVecteur3D y = z.ProduitVectoriel(w);
    y.Normalise();
    SetAxes(y.ProduitVectoriel(z), y, z);
    return true;
}

bool NCRepere3D::NormaliseAxes()
{
    for (int i = 0; i < 3; ++i) {
        const float l = GetLigne(i).Norme();
        // Stops on a null or NaN axis. Rows before it have already been normalised by then, so
        // false does not mean an unchanged frame.
        if (!(l >= 1e-5f)) return false;
        // Only lengths are corrected; axes that are not at right angles stay so.
        for (int j = 0; j < 3; ++j) m[i][j] /= l;
    }
    return true;
}

void NCRepere3D::Symetrie(int i)
{
    if (i < 0 || i > 2) return;
    // Reversing a single axis switches the handedness, so a frame that was orthonormal no longer
    // passes IsOrthonorme.
    for (int j = 0; j < 3; ++j) m[i][j] = -m[i][j];
    m[3][i] = -m[3][i];
}

void NCRepere3D::DecomposeRotation(NCVecteur3D& axe2, NCAngle& angle2, NCVecteur3D& axe1, NCAngle& angle1) const
{
    // Splits the rotation in two: the turn 2, about the X axis, acts first and leaves X in place,
    // then the turn 1 carries X to its image w. The axes are expected to be orthonormal, since
    // lengths are read as sines.
    const NCVecteur3D w = TourneVecteur(NCVecteur3D::UnitaireX);
    NCVecteur3D a1 = NCVecteur3D::UnitaireX.ProduitVectoriel(w);
    const float l = a1.Norme();
    const float d = w.ProduitScalaire(NCVecteur3D::UnitaireX);
    float ang1;
    if (l < 0.01f) {
        // X and its image are almost parallel, so their cross product gives no reliable axis. Z is
        // perpendicular to X and serves for either no turn or a half turn.
        a1 = NCVecteur3D::UnitaireZ;
        ang1 = (d < 0.0f) ? kPi : 0.0f;
    } else {
        // asin stops at a quarter turn, so the sign of the cosine picks the other half. For w =
        // (-0.6, 0.8, 0), l = 0.8 and d = -0.6, giving pi - 0.927 = 2.214.
        ang1 = (d >= 0.0f) ? std::asin(l) : kPi - std::asin(l);
        a1.Normalise();
    }
    NCRepere3D t;
    t.SetRotationAutour(a1, ang1);
    const NCRepere3D ti = t.Inverse();
    // Undoing the first-found turn on the image of Y shows where the turn about X alone must take
    // Y.
    const NCVecteur3D u = ti.TransformePoint(TourneVecteur(NCVecteur3D::UnitaireY));

    NCVecteur3D a2 = NCVecteur3D::UnitaireY.ProduitVectoriel(u);
    // The sine has to be read before normalising, which sets the length to 1.
    const float s = a2.Norme();
    a2.Normalise();
    const float ang2 = (NCVecteur3D::UnitaireY.ProduitScalaire(u) >= 0.0f) ? std::asin(s) : kPi - std::asin(s);

    axe1 = a1;
    angle1 = ang1;
    axe2 = a2;
    angle2 = ang2;
}

void NCRepere3D::GetMatriceGL(float g[16]) const
{
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) g[4 * r + c] = m[r][c];
        // The fourth column is 0, 0, 0, 1, and the final 1 is written after the loop because the
        // loop puts 0 there.
        g[4 * r + 3] = 0.0f;
    }
    g[15] = 1.0f;
}

void NCRepere3D::GetMatriceGLd(double g[16]) const
{
    for (int r = 0; r < 4; ++r) {
        // The values are floats widened to double, so SetMatriceGLd reads them back exactly.
        for (int c = 0; c < 3; ++c) g[4 * r + c] = m[r][c];
        g[4 * r + 3] = 0.0;
    }
    g[15] = 1.0;
}
