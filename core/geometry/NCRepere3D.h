#pragma once

#include "core/geometry/NCAngle.h"
#include "core/geometry/ErreursRepere.h"
#include "core/geometry/NCVecteur3D.h"

class NCMatrice33;

// A frame (placement): a 4 x 4 float matrix whose rows are the X, Y and Z axes and
// the origin, fourth column (0, 0, 0, 1). Points are row vectors: p' = p.M.
// Element access is 1-based (component i, vector j). Bad indices throw the
// integer ERREUR_REPERE_INDICE, a singular inverse ERREUR_REPERE_SINGULIER.
class NCRepere3D {
public:
    float m[4][4];

    static const NCRepere3D Identite;

    // Identity.
    constexpr NCRepere3D()
        : m{{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}}
    {
    }
    constexpr NCRepere3D(const NCRepere3D& r) = default;
    // Virtual, as the element access and comparison are: a derived frame (a comparison
    // screen) may be deleted through a pointer to its frame. A body, not "= default": g++ 12
    // then refuses the constant Identite below.
    constexpr virtual ~NCRepere3D() {}
    // Identity rotation at origin o.
    explicit NCRepere3D(const NCVecteur3D& o);
    // Z axis along z (normalised), X and Y built from it; a null z gives the identity at (0, 0, 0).
    NCRepere3D(const NCVecteur3D& o, const NCVecteur3D& z);
    // Rows x, y, z, o as given (no normalisation).
    NCRepere3D(const NCVecteur3D& o, const NCVecteur3D& x, const NCVecteur3D& y, const NCVecteur3D& z);
    // Rotation rows from the matrix, origin o.
    NCRepere3D(const NCVecteur3D& o, const NCMatrice33& rotation);

    // Copies the sixteen values (g++ 12 wrongly flags the defaulted copy of the matrix as an
    // overflow of its first row).
    NCRepere3D& operator=(const NCRepere3D& r)
    {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) m[i][j] = r.m[i][j];
        return *this;
    }

    // Element i (1..3) of vector j (1..3 axes X, Y, Z; 4 origin): m[j - 1][i - 1]; throws ERREUR_REPERE_INDICE otherwise.
    virtual float& operator()(int i, int j);
    virtual float GetValeur(int i, int j) const;
    // Each rotation and origin value within tol (at most tol apart).
    virtual bool IsEgal(const NCRepere3D& autre, float tol) const;

    void Set(const NCVecteur3D& o, const NCVecteur3D& x, const NCVecteur3D& y, const NCVecteur3D& z);
    void SetAxes(const NCVecteur3D& x, const NCVecteur3D& y, const NCVecteur3D& z);
    void SetOrigine(const NCVecteur3D& o);
    void SetRotation(const NCMatrice33& rotation);
    // Nine values, three rows of three.
    void SetRotation(const float valeurs[9]);
    // Resets to the identity at (0, 0, 0), then builds the rotation whose Z axis is z.
    void SetAxeZ(const NCVecteur3D& z);
    // Rotation about X (0), Y (1) or Z (any other index); origin unchanged.
    void SetRotationAxe(int axe, NCAngle angle);
    // Rotation about an axis vector (right-hand rule); origin unchanged.
    void SetRotationAutour(const NCVecteur3D& axe, NCAngle angle);
    // X = global axis i, Y = global axis j, Z = X x Y, origin (0, 0, 0).
    void SetAxesGlobaux(int i, int j);
    void SetVueIsometrique();
    // View along axis 0, 1 or 2; origin (0, 0, 0); any other index keeps the rotation.
    void SetVueAxe(int axe);
    // Precession psi, nutation theta, spin phi; origin unchanged.
    void SetAnglesEuler(NCAngle psi, NCAngle theta, NCAngle phi);
    // R = Rx(ax).Ry(ay).Rz(az) (Rx applied first), origin o.
    void SetAnglesXYZ(const NCVecteur3D& o, NCAngle ax, NCAngle ay, NCAngle az);
    // R = Rz(az).Ry(ay).Rx(ax) (Rz applied first), origin o.
    void SetAnglesZYX(const NCVecteur3D& o, NCAngle ax, NCAngle ay, NCAngle az);
    // From an OpenGL column-major matrix; the fourth column of the frame is kept.
    void SetMatriceGL(const float g[16]);
    void SetMatriceGLd(const double g[16]);

    NCVecteur3D GetAxeX() const { return NCVecteur3D(m[0][0], m[0][1], m[0][2]); }
    NCVecteur3D GetAxeY() const { return NCVecteur3D(m[1][0], m[1][1], m[1][2]); }
    NCVecteur3D GetAxeZ() const { return NCVecteur3D(m[2][0], m[2][1], m[2][2]); }
    NCVecteur3D GetOrigine() const { return NCVecteur3D(m[3][0], m[3][1], m[3][2]); }
    // Row i (0..3); the caller keeps i in range.
    NCVecteur3D GetLigne(int i) const { return NCVecteur3D(m[i][0], m[i][1], m[i][2]); }
    // (m[0][j], m[1][j], m[2][j]) for j in 0..3; the caller keeps j in range.
    NCVecteur3D GetColonne(int j) const { return NCVecteur3D(m[0][j], m[1][j], m[2][j]); }
    // Determinant of the rotation part.
    float Determinant() const;
    float Trace() const { return m[0][0] + m[1][1] + m[2][2]; }
    bool IsIdentite() const;
    // True when the three diagonal values are exactly 1.
    bool IsSansRotation() const { return m[0][0] == 1.0f && m[1][1] == 1.0f && m[2][2] == 1.0f; }
    // Exact equality of the rotation and origin values (the fourth column is ignored).
    bool operator==(const NCRepere3D& r) const;
    bool operator!=(const NCRepere3D& r) const { return !(*this == r); }
    // Unit axes within 0.001, right-handed within 1e-5.
    bool IsOrthonorme() const;
    // These throw ERREUR_REPERE_INDICE for a frame that is not orthonormal (outputs untouched).
    void GetAnglesEuler(float& psi, float& theta, float& phi) const;
    void GetAnglesEuler(NCAngle& psi, NCAngle& theta, NCAngle& phi) const;
    // az is also an input: kept in the gimbal-lock cases.
    void GetAnglesXYZ(float& ax, float& ay, float& az) const;
    void GetAnglesXYZ(NCAngle& ax, NCAngle& ay, NCAngle& az) const;
    // ax is also an input: kept in the gimbal-lock cases.
    void GetAnglesZYX(float& ax, float& ay, float& az) const;
    void GetAnglesZYX(NCAngle& ax, NCAngle& ay, NCAngle& az) const;
    // Unit rotation axis; (1, 0, 0) without rotation or for a half turn.
    NCVecteur3D GetAxeRotation() const;
    // Rotation angle in [0, pi].
    NCAngle GetAngleRotation() const;

    // p.R + O.
    NCVecteur3D TransformePoint(const NCVecteur3D& p) const
    {
        return NCVecteur3D(p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
                           p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
                           p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]);
    }
    NCVecteur3D TransformePoint(float x, float y, float z) const { return TransformePoint(NCVecteur3D(x, y, z)); }
    void TransformePoint(const float p[3], float out[3]) const;
    void TransformePoint(const double p[3], double out[3]) const;
    // v.R.
    NCVecteur3D TourneVecteur(const NCVecteur3D& v) const
    {
        return NCVecteur3D(v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0], v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1],
                           v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2]);
    }
    NCVecteur3D TourneVecteur(float x, float y, float z) const { return TourneVecteur(NCVecteur3D(x, y, z)); }
    void TourneVecteur(const float v[3], float out[3]) const;
    void TourneVecteur(const double v[3], double out[3]) const;

    // This frame A times B: B applied first, then A (B given in A's coordinates).
    NCRepere3D operator*(const NCRepere3D& b) const;
    NCRepere3D& operator*=(const NCRepere3D& b);
    // The nine rotation values multiplied by k.
    NCRepere3D Echelle(float k) const;
    // General inverse; throws ERREUR_REPERE_SINGULIER when |det| < 1e-20.
    NCRepere3D Inverse() const;
    // Inverse of an orthonormal frame (not checked): rotation transposed.
    NCRepere3D InverseOrthonorme() const;

    // Turns the frame about its Z axis so that X (or Y) follows the projection of d;
    // false, unchanged, when d is parallel to Z.
    bool OrienteAxeX(const NCVecteur3D& d);
    bool OrienteAxeY(const NCVecteur3D& d);
    // Each axis row divided by its length; false at the first row shorter than 1e-5.
    bool NormaliseAxes();
    // Reverses axis i (0..2) and negates origin component i.
    void Symetrie(int i);
    // The rotation as the rotation (axe2, angle2) followed by (axe1, angle1).
    void DecomposeRotation(NCVecteur3D& axe2, NCAngle& angle2, NCVecteur3D& axe1, NCAngle& angle1) const;

    // OpenGL column-major matrix: columns X, Y, Z axes and origin.
    void GetMatriceGL(float g[16]) const;
    void GetMatriceGLd(double g[16]) const;

private:
    void SetRotationBrute(const float r[3][3]);
};

inline constexpr NCRepere3D NCRepere3D::Identite{};

// ((m12 - m21) / 2, (m20 - m02) / 2, (m01 - m10) / 2): sin(angle) times the unit axis.
NCVecteur3D VecteurRotation(const NCRepere3D& repere);
