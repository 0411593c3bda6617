/*
 * Builds rotation matrices from directions, axes and angles, and reads angles back from them.
 * Vectors are rows, so in a product the left matrix acts first. SetRotationAutour chains
 * SetDirection, SetRotationAxe and Inverse, while the orthonormality test is borrowed from
 * NCRepere3D.
 */
#include "core/geometry/NCMatrice33.h"

#include <cmath>

#include "core/geometry/ElementsMatrice.h"
#include "core/geometry/NCRepere3D.h"

namespace {

constexpr float kPi = 3.1415927f;

} // namespace

NCMatrice33::NCMatrice33(const NCVecteur3D& direction) : NCMatrice33() { SetDirection(direction); }

float& NCMatrice33::operator()(int i, int j) { return ElementMatrice(m, i, j); }

float NCMatrice33::GetValeur(int i, int j) const { return IsElementMatrice(i, j, 3) ? ElementMatrice(m, i, j) : 0.0f; }

bool NCMatrice33::IsEgal(const NCMatrice33& autre, float tol) const
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Written as a negated <= so that a NaN makes the matrices differ.
            if (!(std::fabs(m[i][j] - autre.m[i][j]) <= tol)) return false;
        }
    return true;
}

void NCMatrice33::SetIdentite() { *this = NCMatrice33(); }

void NCMatrice33::SetLignes(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c)
{
    const NCVecteur3D* lignes[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        m[i][0] = lignes[i]->x;
        m[i][1] = lignes[i]->y;
        m[i][2] = lignes[i]->z;
    }
}

void NCMatrice33::GetValeurs(float valeurs[9]) const
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) valeurs[3 * i + j] = m[i][j];
}

NCMatrice33 NCMatrice33::operator*(float s) const
{
    NCMatrice33 r(*this);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] *= s;
    return r;
}

NCMatrice33 NCMatrice33::operator*(const NCMatrice33& b) const
{
    NCMatrice33 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * b.m[0][j] + m[i][1] * b.m[1][j] + m[i][2] * b.m[2][j];
    return r;
}

void NCMatrice33::SetDirection(const NCVecteur3D& direction)
{
    NCVecteur3D z(direction);
    if (z.Normalise() != 0) {
        SetIdentite();
        return;
    }
    // Y is taken perpendicular to both Z and the global X. When Z lies along X that product is
    // null, and the global Y replaces it: Z = (1, 0, 0) gives Y = (0, 0, 1) and X = (0, 1, 0).
    NCVecteur3D y = z.ProduitVectoriel(NCVecteur3D::UnitaireX);
    if (y.Normalise() != 0) y = z.ProduitVectoriel(NCVecteur3D::UnitaireY);
    SetLignes(y.ProduitVectoriel(z), y, z);
}

bool NCMatrice33::OrienteAxeX(const NCVecteur3D& direction)
{
    const NCVecteur3D z = GetAxeZ();
    NCVecteur3D v(direction);
    v.Normalise();
    if (v.EgalAvecTolerance(GetAxeX(), 1e-5f)) return true;
    // With a unit Z, z x (v x z) is the part of v perpendicular to Z, so X turns towards the
    // direction while Z stays. The norm of c is the sine of the angle between them, and near 0 no
    // such part is left.
    const NCVecteur3D c = v.ProduitVectoriel(z);
    if (c.Norme() < 0.001f) return false;
    NCVecteur3D x = z.ProduitVectoriel(c);
    x.Normalise();
    SetLignes(x, z.ProduitVectoriel(x), z);
    return true;
}

void NCMatrice33::SetRotationAxe(int axe, NCAngle angle)
{
    // Each row is the image of one axis: a quarter turn about Z gives the X row (0, 1, 0), so X
    // goes to Y.
    const float c = std::cos(static_cast<float>(angle));
    const float s = std::sin(static_cast<float>(angle));
    if (axe == 0) {
        SetLignes(NCVecteur3D(1.0f, 0.0f, 0.0f), NCVecteur3D(0.0f, c, s), NCVecteur3D(0.0f, -s, c));
        return;
    }
    if (axe == 1) {
        SetLignes(NCVecteur3D(c, 0.0f, -s), NCVecteur3D(0.0f, 1.0f, 0.0f), NCVecteur3D(s, 0.0f, c));
        return;
    }
    SetLignes(NCVecteur3D(c, s, 0.0f), NCVecteur3D(-s, c, 0.0f), NCVecteur3D(0.0f, 0.0f, 1.0f));
}

void NCMatrice33::SetRotationAutour(const NCVecteur3D& direction, NCAngle angle)
{
    // d takes Z onto the direction. Its inverse therefore brings the direction to Z, r turns about
    // Z, and d puts everything back. A null direction makes d the identity, and the turn is then
    // about Z.
    const NCMatrice33 d(direction);
    NCMatrice33 r;
    r.SetRotationAxe(2, angle);
    *this = d.Inverse() * r * d;
}

bool NCMatrice33::CalculeInverse(NCMatrice33& inverse) const { return InverseBloc33(m, inverse.m); }

NCMatrice33 NCMatrice33::Inverse() const
{
    NCMatrice33 r;
    if (!CalculeInverse(r)) throw ERREUR_REPERE_SINGULIER;
    return r;
}

NCVecteur3D NCMatrice33::GetVecteurRotation() const
{
    // For a rotation this is the unit axis times the sine of the angle.
    return NCVecteur3D((m[1][2] - m[2][1]) / 2.0f, (m[2][0] - m[0][2]) / 2.0f, (m[0][1] - m[1][0]) / 2.0f);
}

NCAngle NCMatrice33::GetAngleRotation() const
{
    NCAngle a;
    // The trace of a rotation is 1 + 2 cos(angle). A quarter turn has trace 1, so atan2(1, 0)
    // gives pi / 2.
    a.SetAtan2(GetVecteurRotation().Norme(), (Trace() - 1.0f) / 2.0f);
    return a;
}

bool NCMatrice33::IsOrthonorme() const { return NCRepere3D(NCVecteur3D::Nul, *this).IsOrthonorme(); }

void NCMatrice33::GetAnglesEuler(float& psi, float& theta, float& phi) const
{
    if (!IsOrthonorme()) throw ERREUR_REPERE_INDICE;
    // With Z unmoved, psi and phi turn about the same axis, so psi takes the whole turn and phi is
    // set to 0.
    if (std::fabs(m[2][2] - 1.0f) < 1e-5f) {
        psi = std::atan2(m[0][1], m[0][0]);
        theta = 0.0f;
        phi = 0.0f;
        return;
    }
    if (std::fabs(m[2][2] + 1.0f) < 1e-5f) {
        psi = std::atan2(m[0][1], m[0][0]);
        theta = kPi;
        phi = 0.0f;
        return;
    }
    // Here theta lies strictly between 0 and pi, so its sine is positive and dividing by it keeps
    // the quadrants of both atan2 calls.
    theta = std::acos(m[2][2]);
    const float s = std::sin(theta);
    phi = std::atan2(m[0][2] / s, m[1][2] / s);
    psi = std::atan2(m[2][0] / s, -m[2][1] / s);
}
