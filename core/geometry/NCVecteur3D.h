#pragma once

#include <cmath>

#include "core/geometry/NCVecteur2D.h"

class NCRepere3D;

// The point and direction type of the whole system: three floats and a change
// hook. Subclasses (mesh vertices, measure points ...) override Modifie to react
// to a change of position; only Set, SetInfini, SetMoinsInfini, SetAxe,
// SetDirectionAxe and SetDoubles call it. Assignment, arithmetic, normalisation,
// Minimise/Maximise and Transforme change the coordinates silently.
class NCVecteur3D {
public:
    float x;
    float y;
    float z;

    static const NCVecteur3D Nul;
    static const NCVecteur3D UnitaireX;
    static const NCVecteur3D UnitaireY;
    static const NCVecteur3D UnitaireZ;

    constexpr NCVecteur3D() : x(0.0f), y(0.0f), z(0.0f) {}
    constexpr NCVecteur3D(float vx, float vy, float vz) : x(vx), y(vy), z(vz) {}
    constexpr NCVecteur3D(const NCVecteur3D& v) : x(v.x), y(v.y), z(v.z) {}
    // The vector from a to b: b - a.
    constexpr NCVecteur3D(const NCVecteur3D& a, const NCVecteur3D& b) : x(b.x - a.x), y(b.y - a.y), z(b.z - a.z) {}
    constexpr virtual ~NCVecteur3D() {}

    virtual void Modifie() {}

    NCVecteur3D& operator=(const NCVecteur3D& v)
    {
        if (this != &v) {
            x = v.x;
            y = v.y;
            z = v.z;
        }
        return *this;
    }

    void Set(float vx, float vy, float vz)
    {
        x = vx;
        y = vy;
        z = vz;
        Modifie();
    }
    void Set(double vx, double vy, double vz)
    {
        x = static_cast<float>(vx);
        y = static_cast<float>(vy);
        z = static_cast<float>(vz);
        Modifie();
    }
    // Three doubles from an array; a missing array gives (0, 0, 0).
    void SetDoubles(const double* v)
    {
        if (v == nullptr) {
            x = y = z = 0.0f;
        } else {
            x = static_cast<float>(v[0]);
            y = static_cast<float>(v[1]);
            z = static_cast<float>(v[2]);
        }
        Modifie();
    }
    void SetInfini()
    {
        x = y = z = 1e8f;
        Modifie();
    }
    void SetMoinsInfini()
    {
        x = y = z = -1e8f;
        Modifie();
    }
    // (v, 0, 0), (0, v, 0) or (0, 0, v) for axis 0, 1, 2; any other index changes nothing.
    void SetAxe(int axe, float valeur);
    // 0 +X, 1 -X, 2 +Y, 3 -Y, 4 +Z, 5 -Z; any other index changes nothing.
    void SetDirectionAxe(int direction);

    void Minimise(const NCVecteur3D& v)
    {
        if (v.x < x) x = v.x;
        if (v.y < y) y = v.y;
        if (v.z < z) z = v.z;
    }
    void Maximise(const NCVecteur3D& v)
    {
        if (v.x > x) x = v.x;
        if (v.y > y) y = v.y;
        if (v.z > z) z = v.z;
    }

    NCVecteur3D operator+(const NCVecteur3D& v) const { return NCVecteur3D(x + v.x, y + v.y, z + v.z); }
    NCVecteur3D operator-(const NCVecteur3D& v) const { return NCVecteur3D(x - v.x, y - v.y, z - v.z); }
    NCVecteur3D operator-() const { return NCVecteur3D(-x, -y, -z); }
    NCVecteur3D operator*(float k) const { return NCVecteur3D(k * x, k * y, k * z); }
    NCVecteur3D& operator+=(const NCVecteur3D& v)
    {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    NCVecteur3D& operator-=(const NCVecteur3D& v)
    {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }
    NCVecteur3D& operator*=(float k)
    {
        x *= k;
        y *= k;
        z *= k;
        return *this;
    }

    NCVecteur3D ProduitVectoriel(const NCVecteur3D& v) const
    {
        return NCVecteur3D(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
    }
    float ProduitScalaire(const NCVecteur3D& v) const { return x * v.x + y * v.y + z * v.z; }

    float Norme() const { return std::sqrt(x * x + y * y + z * z); }
    float NormeInfinie() const
    {
        float m = std::fabs(x);
        if (std::fabs(y) > m) m = std::fabs(y);
        if (std::fabs(z) > m) m = std::fabs(z);
        return m;
    }
    // Length of p - this.
    float Distance(const NCVecteur3D& p) const { return (p - *this).Norme(); }

    // 0 when made unit; 1 when shorter than 0.001 (or not a number) and replaced by (1, 0, 0).
    int Normalise();
    // 0 when made unit, however short; 1 when of length exactly 0 (or not a number), replaced by (1, 0, 0).
    int NormaliseNonNul();
    // 0 when made unit; 1 and unchanged for the null vector.
    int NormaliseRelatif();

    // True when the largest component magnitude is strictly below 1e-4.
    bool IsNul() const { return NormeInfinie() < 1e-4f; }
    bool EgalAvecTolerance(const NCVecteur3D& v, float tol) const
    {
        return std::fabs(x - v.x) < tol && std::fabs(y - v.y) < tol && std::fabs(z - v.z) < tol;
    }
    // True when this equals the signed unit axis of the direction index (see SetDirectionAxe) within tol.
    bool IsDirectionAxe(int direction, float tol) const;
    // Colinearity within tol; when colinear and ratio is given, ratio = v / this taken on the
    // first component larger than tol on both sides, 1e8 when none is.
    bool IsColineaire(float tol, const NCVecteur3D& v, float* ratio = nullptr) const;
    // Expresses this as s.A + t.B; false when it cannot.
    bool Decompose(const NCVecteur3D& a, const NCVecteur3D& b, float& s, float& t, float tol) const;

    // The components as doubles, those below the threshold cleared, optionally normalised.
    void GetValeursDouble(double out[3], float seuil, bool normalise) const;
    // (distance from the coordinate axis, coordinate along it) for axis 0, 1, 2; (0, 0) otherwise.
    NCVecteur2D GetRayonHauteur(int axe) const;
    // As GetRayonHauteur (direction / 2), the height negated for odd (negative) directions.
    NCVecteur2D GetRayonHauteurOriente(int direction) const;
    // The two coordinates across the axis in cyclic order: 0 (y, z), 1 (z, x), 2 (x, y).
    NCVecteur2D GetProjection2D(int axe) const;

    // Replaced in place by its image as a point through the frame; no change hook.
    void Transforme(const NCRepere3D& repere);
};

inline constexpr NCVecteur3D NCVecteur3D::Nul{0.0f, 0.0f, 0.0f};
inline constexpr NCVecteur3D NCVecteur3D::UnitaireX{1.0f, 0.0f, 0.0f};
inline constexpr NCVecteur3D NCVecteur3D::UnitaireY{0.0f, 1.0f, 0.0f};
inline constexpr NCVecteur3D NCVecteur3D::UnitaireZ{0.0f, 0.0f, 1.0f};

inline NCVecteur3D operator*(float k, const NCVecteur3D& v) { return NCVecteur3D(k * v.x, k * v.y, k * v.z); }

inline float NormeVecteur(const NCVecteur3D& v) { return v.Norme(); }
// Length of a - b.
inline float Distance(const NCVecteur3D& a, const NCVecteur3D& b) { return (a - b).Norme(); }

// Exchanges the values (not the hooks) of two vectors.
inline void Permute(NCVecteur3D& a, NCVecteur3D& b)
{
    const float tx = a.x, ty = a.y, tz = a.z;
    a.x = b.x;
    a.y = b.y;
    a.z = b.z;
    b.x = tx;
    b.y = ty;
    b.z = tz;
}

// Solves a1.s + b1.t = c1, a2.s + b2.t = c2; false (s, t untouched) when |det| < 1e-5.
bool ResoutSysteme2x2(float a1, float b1, float c1, float a2, float b2, float c2, float& s, float& t);
