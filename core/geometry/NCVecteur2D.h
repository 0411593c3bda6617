#pragma once

#include <cmath>

// A 2-D point or direction: plain value of two floats, no change hook.
class NCVecteur2D {
public:
    float x = 0.0f;
    float y = 0.0f;

    static const NCVecteur2D Nul;

    constexpr NCVecteur2D() = default;
    constexpr NCVecteur2D(float vx, float vy) : x(vx), y(vy) {}
    constexpr NCVecteur2D(const NCVecteur2D&) = default;

    NCVecteur2D& operator=(const NCVecteur2D& v)
    {
        if (this != &v) {
            x = v.x;
            y = v.y;
        }
        return *this;
    }

    void Set(float vx, float vy)
    {
        x = vx;
        y = vy;
    }
    void SetInfini() { x = y = 1e8f; }
    void SetMoinsInfini() { x = y = -1e8f; }

    NCVecteur2D operator+(const NCVecteur2D& v) const { return NCVecteur2D(x + v.x, y + v.y); }
    NCVecteur2D operator-(const NCVecteur2D& v) const { return NCVecteur2D(x - v.x, y - v.y); }
    NCVecteur2D operator-() const { return NCVecteur2D(-x, -y); }
    NCVecteur2D operator*(float k) const { return NCVecteur2D(k * x, k * y); }
    NCVecteur2D& operator+=(const NCVecteur2D& v)
    {
        x += v.x;
        y += v.y;
        return *this;
    }
    NCVecteur2D& operator-=(const NCVecteur2D& v)
    {
        x -= v.x;
        y -= v.y;
        return *this;
    }

    float ProduitScalaire(const NCVecteur2D& v) const { return x * v.x + y * v.y; }
    float Norme() const { return std::sqrt(x * x + y * y); }
    float Distance(const NCVecteur2D& b) const
    {
        const float dx = b.x - x;
        const float dy = b.y - y;
        return std::sqrt(dx * dx + dy * dy);
    }

    // True when both coordinates differ by strictly less than tol.
    bool IsEgal(const NCVecteur2D& v, float tol) const { return std::fabs(x - v.x) < tol && std::fabs(y - v.y) < tol; }

    // 0 when made unit; 1 and unchanged when shorter than 0.001.
    int Normalise();
    // 0 when made unit, however short; 1 and unchanged only for a length of exactly 0.
    int NormaliseNonNul();
    // Unit copies of both; true when tol > |cross product|.
    bool IsColineaire(float tol, const NCVecteur2D& b) const;
    // Unit copies of both; true when tol > |dot product|.
    bool IsPerpendiculaire(float tol, const NCVecteur2D& b) const;
    // Projection of this point on the line AB.
    NCVecteur2D ProjeteSurDroite(const NCVecteur2D& a, const NCVecteur2D& b) const;
    // atan2(b) - atan2(this), in radians, not wrapped.
    float Angle(const NCVecteur2D& b) const;
};

inline constexpr NCVecteur2D NCVecteur2D::Nul{0.0f, 0.0f};

inline NCVecteur2D operator*(float k, const NCVecteur2D& v) { return NCVecteur2D(k * v.x, k * v.y); }

inline float DistanceVecteur2D(const NCVecteur2D& a, const NCVecteur2D& b) { return a.Distance(b); }

inline void Permute(NCVecteur2D& a, NCVecteur2D& b)
{
    const NCVecteur2D t(a);
    a = b;
    b = t;
}
