#pragma once

#include "core/geometry/NCAngle.h"
#include "core/geometry/ErreursRepere.h"
#include "core/geometry/NCVecteur3D.h"

// A 3 x 3 float matrix, the rotation (or general linear) part of a frame: rows are
// the images of the X, Y and Z axes, vectors are rows (v' = v.M). Element access is
// 1-based as (component i, row j): m[j - 1][i - 1].
class NCMatrice33 {
public:
    float m[3][3];

    // Identity.
    constexpr NCMatrice33() : m{{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}} {}
    constexpr NCMatrice33(const NCMatrice33& a) = default;
    // Local Z axis onto the direction (see SetDirection).
    explicit NCMatrice33(const NCVecteur3D& direction);

    NCMatrice33& operator=(const NCMatrice33& a) = default;

    // m(j, i) for 1 <= i, j <= 3; throws ERREUR_REPERE_INDICE otherwise.
    virtual float& operator()(int i, int j);
    // m(j, i), or 0 for an index outside 1..3.
    virtual float GetValeur(int i, int j) const;
    // Every value at most tol from the other's.
    virtual bool IsEgal(const NCMatrice33& autre, float tol) const;

    void SetIdentite();
    void SetLignes(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c);
    NCVecteur3D GetAxeX() const { return NCVecteur3D(m[0][0], m[0][1], m[0][2]); }
    NCVecteur3D GetAxeY() const { return NCVecteur3D(m[1][0], m[1][1], m[1][2]); }
    NCVecteur3D GetAxeZ() const { return NCVecteur3D(m[2][0], m[2][1], m[2][2]); }
    // Row r counted from 0 (0 X row .. 2 Z row); the caller keeps r within 0..2.
    NCVecteur3D GetLigne(int r) const { return NCVecteur3D(m[r][0], m[r][1], m[r][2]); }
    // The nine values row by row.
    void GetValeurs(float valeurs[9]) const;

    // v.M.
    NCVecteur3D operator*(const NCVecteur3D& v) const
    {
        return NCVecteur3D(v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0], v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1],
                           v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2]);
    }
    NCMatrice33 operator*(float s) const;
    // Matrix product this.b: v.(this.b) applies this first, then b.
    NCMatrice33 operator*(const NCMatrice33& b) const;
    float Trace() const { return m[0][0] + m[1][1] + m[2][2]; }

    // Z row = direction normalised, X and Y built from it; a null direction gives the identity.
    void SetDirection(const NCVecteur3D& direction);
    // Turns the X row about Z towards the direction; false, unchanged, when parallel to Z.
    bool OrienteAxeX(const NCVecteur3D& direction);
    // Rotation about X (0), Y (1) or Z (any other value).
    void SetRotationAxe(int axe, NCAngle angle);
    // Rotation by the angle about the direction (right-hand rule).
    void SetRotationAutour(const NCVecteur3D& direction, NCAngle angle);
    // false (output untouched) when |det| < 1e-20 or not a number.
    bool CalculeInverse(NCMatrice33& inverse) const;
    // Throws ERREUR_REPERE_SINGULIER for a singular matrix.
    NCMatrice33 Inverse() const;
    // ((m23 - m32) / 2, (m31 - m13) / 2, (m12 - m21) / 2).
    NCVecteur3D GetVecteurRotation() const;
    // In [0, pi].
    NCAngle GetAngleRotation() const;
    bool IsOrthonorme() const;
    // Throws ERREUR_REPERE_INDICE for a matrix that is not orthonormal (outputs untouched).
    void GetAnglesEuler(float& psi, float& theta, float& phi) const;
};
