#pragma once

#include <type_traits>

#include "core/geometry/NCVecteur2D.h"
#include "core/geometry/NCVecteur3D.h"

// Radians to degrees and back: the single-precision factors used for every text,
// file and angle comparison in degrees (the floats nearest 180/pi and pi/180).
inline constexpr float NCRadiansVersDegres = 57.2957763671875f;
inline constexpr float NCDegresVersRadians = 0.01745329238474369f;

// Degrees of a float angle, the product taken in double precision (pi/2 gives 89.999998).
inline double RadiansEnDegres(float radians) { return static_cast<double>(radians) * NCRadiansVersDegres; }
// Radians (float) of a value in degrees.
inline float DegresEnRadians(double degres) { return static_cast<float>(degres * NCDegresVersRadians); }

// An angle in radians (one float, not normalised unless an operation says so).
// Converts to and from float implicitly so that angles mix with plain numbers.
class NCAngle {
public:
    static const NCAngle Nul;
    static const NCAngle Pi;
    static const NCAngle DeuxPi;
    static const NCAngle PiSur2;
    static const NCAngle PiSur3;
    static const NCAngle PiSur4;
    static const NCAngle PiSur6;
    static const NCAngle TroisPiSur2;

    constexpr NCAngle() = default;
    constexpr NCAngle(float radians) : m_Angle(radians) {}

    constexpr operator float() const { return m_Angle; }
    float GetRadians() const { return m_Angle; }
    void SetRadians(float radians) { m_Angle = radians; }
    double GetDegres() const { return RadiansEnDegres(m_Angle); }
    void SetDegres(double degres) { m_Angle = DegresEnRadians(degres); }

    NCAngle& operator+=(float a)
    {
        m_Angle += a;
        return *this;
    }
    NCAngle& operator-=(float a)
    {
        m_Angle -= a;
        return *this;
    }
    NCAngle operator-() const { return NCAngle(-m_Angle); }

    // atan2(y, x), in (-pi, pi].
    NCAngle& SetAtan2(float y, float x);
    // atan2(t, 1).
    NCAngle& SetTangente(float t);
    // acos of c clamped to [-1, 1], in [0, pi].
    NCAngle& SetCosinus(float c);
    // Unsigned angle between u and v in [0, pi]; 0 when |u|.|v| is below 0.001.
    NCAngle& AngleEntre(NCVecteur3D u, NCVecteur3D v);
    // Signed angle from u to v about ref, in [-pi, pi]; 0 when |u|.|v| is below 0.001.
    NCAngle& AngleOriente(NCVecteur3D u, NCVecteur3D v, const NCVecteur3D& ref);
    // Turning angle of the polyline A, B, C at B.
    NCAngle& AngleEntreSegments(NCVecteur3D a, NCVecteur3D b, NCVecteur3D c);
    // Counter-clockwise angle from the 2-D vector a to b, in [0, 2 pi].
    NCAngle& AngleOriente2D(float ax, float ay, float bx, float by);
    NCAngle& AngleEntreSegments2D(NCVecteur2D a, NCVecteur2D b, NCVecteur2D c);
    // Step of a regular subdivision of a full turn whose chords stay within tol of a
    // circle of radius r; returns the segment count a turn (limits 0 mean none).
    unsigned int PasDiscretisation(float r, float tol, unsigned int minimum, unsigned int maximum);

    bool IsEntre(float lo, float hi) const { return lo <= m_Angle && m_Angle <= hi; }
    bool IsEgal(float autre, float tol) const;
    // b - tol <= angle <= b + tol, no wrap-around.
    bool IsProche(float b, float tol) const { return b - tol <= m_Angle && m_Angle <= b + tol; }
    // (r cos, r sin).
    NCVecteur2D GetPoint(float r) const;

    // Whole turns added while below lo.
    void AjusteMin(float lo);
    // Whole turns subtracted while above hi.
    void AjusteMax(float hi);
    // Into (-pi, pi].
    void RamenerPi();
    // Whole turns to within half a turn of the reference.
    void Rapproche(float reference);
    // Rapproche, then into [lo, hi] (snapping to a bound within 0.01).
    void RamenerDans(float reference, float lo, float hi);

private:
    float m_Angle = 0.0f;
};

inline constexpr NCAngle NCAngle::Nul{0.0f};
inline constexpr NCAngle NCAngle::Pi{3.1415927f};
inline constexpr NCAngle NCAngle::DeuxPi{6.2831855f};
inline constexpr NCAngle NCAngle::PiSur2{1.5707964f};
inline constexpr NCAngle NCAngle::PiSur3{1.0471976f};
inline constexpr NCAngle NCAngle::PiSur4{0.78539819f};
inline constexpr NCAngle NCAngle::PiSur6{0.52359879f};
inline constexpr NCAngle NCAngle::TroisPiSur2{4.712389f};

// The angle multiplied by a number. Templates so that any arithmetic factor picks
// these over the built-in product through the float conversion.
template <typename T>
requires std::is_arithmetic_v<T>
constexpr NCAngle operator*(const NCAngle& a, T k) { return NCAngle(static_cast<float>(a) * static_cast<float>(k)); }
template <typename T>
requires std::is_arithmetic_v<T>
constexpr NCAngle operator*(T k, const NCAngle& a) { return NCAngle(static_cast<float>(k) * static_cast<float>(a)); }
