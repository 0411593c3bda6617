/*
 * Works out lengths, signed angles, intersections and betweenness on raw coordinate arrays, with
 * some frame and vector helpers in space. A 2D line is four numbers, x1, y1, x2, y2. AngleSigne is
 * built on the cross and dot products and serves Angle0a2Pi and SurArc, and IntersecteDroiteArc
 * uses SurArc to sort out its candidate points. Nothing is kept between calls; results go out
 * through the return value or the caller's arrays.
 */
#include "legacy/kernel/Geometrie2D.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr double PI = 3.14159265358979323846;

// Positive when w lies counterclockwise from u, which gives AngleSigne its sign.
double Croix(const double* u, const double* w) { return u[0] * w[1] - u[1] * w[0]; }
double Point(const double* u, const double* w) { return u[0] * w[0] + u[1] * w[1]; }

} // namespace

// An ascending comparator of the qsort kind. Returning the difference as an int would make 1.2 and
// 1.7 equal.
int CompareReels(const void* a, const void* b)
{
    const float x = *static_cast<const float*>(a), y = *static_cast<const float*>(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

int EgalAPres(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance ? 1 : 0; }

// Each axis is tested alone, so with a tolerance of 1 the points (0, 0) and (0.9, 0.9) are equal
// though about 1.27 apart.
int Points2DEgaux(const double* a, const double* b, double tolerance)
{
    return std::fabs(a[0] - b[0]) <= tolerance && std::fabs(a[1] - b[1]) <= tolerance ? 1 : 0;
}

int Points2DEgauxFloat(const float* a, const float* b, float tolerance)
{
    return std::fabs(a[0] - b[0]) <= tolerance && std::fabs(a[1] - b[1]) <= tolerance ? 1 : 0;
}

int PointNul2D(const double* p, double tolerance)
{
    const double o[2] = {0.0, 0.0};
    return Points2DEgaux(p, o, tolerance);
}

double Norme2D(const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1]); }

double Distance2D(const double* a, const double* b)
{
    const double d[2] = {b[0] - a[0], b[1] - a[1]};
    return Norme2D(d);
}

// The square of the distance, without the root: (0, 0) to (3, 4) gives 25, to be compared with a
// squared limit.
float Distance2XY(const float* a, const float* b)
{
    const float dx = b[0] - a[0], dy = b[1] - a[1];
    return dx * dx + dy * dy;
}

// Angle from u to w in radians, counterclockwise positive, at most PI.
double AngleSigne(const double* u, const double* w)
{
    const double lu = Norme2D(u), lw = Norme2D(w), c = Croix(u, w);
    // A vector shorter than 0.0001 is not divided by; the huge factor normally pushes the value
    // past 1, hence a right angle below. A null vector gives 0.
    const double x = lu >= 0.0001 && lw >= 0.0001 ? c / lu / lw : lu * lw * c * 9.9e50;
    double a = x > 1.0 ? PI / 2 : (x < -1.0 ? -PI / 2 : std::asin(x));
    // The arcsine covers only a quarter turn each way, so a negative dot product folds it over.
    // From (1, 0) to (-1, 1) it gives 0.785, then PI - 0.785 = 2.356.
    if (Point(u, w) < 0.0) a = PI - a;
    if (a > PI) a -= 2 * PI;
    // Opposite directions give PI whichever side rounding puts them on.
    if (a < -(PI - 0.001)) a = PI;
    return a;
}

double Angle0a2Pi(const double* u, const double* w)
{
    double a = AngleSigne(u, w);
    if (a < 0.0) a += 2 * PI;
    // A hair under a full turn counts as no turn, so nearly equal directions do not jump to 2 PI.
    if (a > 2 * PI - 0.001) a = 0.0;
    return a;
}

// Treats both as endless lines. Answers 1 with the point, 0 for parallel lines apart, -1 for the
// same line; point is written only with 1.
int IntersecteDroites2D(const double* l1, const double* l2, double* point)
{
    // Slopes here are dx / dy, so a horizontal line has none and is handled apart.
    const bool h1 = std::fabs(l1[3] - l1[1]) < 0.001, h2 = std::fabs(l2[3] - l2[1]) < 0.001;
    if (h1 && h2) return std::fabs(l1[3] - l2[3]) < 0.001 ? -1 : 0;
    if (h1 || h2) {
        const double* h = h1 ? l1 : l2;
        const double* o = h1 ? l2 : l1;
        const double y = h[1];
        const double s = (o[2] - o[0]) / (o[3] - o[1]);
        point[0] = o[0] + (y - o[1]) * s;
        point[1] = y;
        return 1;
    }
    const double s1 = (l1[2] - l1[0]) / (l1[3] - l1[1]);
    const double s2 = (l2[2] - l2[0]) / (l2[3] - l2[1]);
    if (std::fabs(s1 - s2) < 0.001) {
        const double d[2] = {l2[2] - l2[0], l2[3] - l2[1]};
        const double n = Norme2D(d);
        const double v1[2] = {l1[0] - l2[0], l1[1] - l2[1]};
        const double v2[2] = {l1[2] - l2[0], l1[3] - l2[1]};
        // Nearly parallel lines are told apart by the distance of both ends of l1 from l2; one end
        // closer than 0.01 is enough to call them the same line.
        const bool loin = n > 0.0 && std::fabs(Croix(d, v1)) / n >= 0.01 && std::fabs(Croix(d, v2)) / n >= 0.01;
        return loin ? 0 : -1;
    }
    // x = x1 + (y - y1) s1 = x2 + (y - y2) s2
    const double y = (l2[0] - l1[0] + l1[1] * s1 - l2[1] * s2) / (s1 - s2);
    // For (0, 0)-(2, 2) and (0, 4)-(4, 0) the slopes are 1 and -1, so y = 4 / 2 = 2 and x = 2.
    point[0] = l1[0] + (y - l1[1]) * s1;
    point[1] = y;
    return 1;
}

// The dot product is negative inside the circle whose diameter is ab, so this does not check that
// p is on the line. With a = (0, 0) and b = (10, 0), p = (5, 3) gives -25 + 9 = -16 and passes.
int EntreDeuxPoints(const double* p, const double* a, const double* b, double tolerance)
{
    return (p[0] - a[0]) * (p[0] - b[0]) + (p[1] - a[1]) * (p[1] - b[1]) < 4 * tolerance ? 1 : 0;
}

// With a positive tolerance the ends themselves, whose product is 0, are refused here but accepted
// by EntreDeuxPoints.
int StrictementEntre(const double* p, const double* a, const double* b, double tolerance)
{
    return (p[0] - a[0]) * (p[0] - b[0]) + (p[1] - a[1]) * (p[1] - b[1]) < -tolerance / 4 ? 1 : 0;
}

int EntreDeuxPoints3D(const float* p, const float* a, const float* b, float tolerance)
{
    float s = 0.0f;
    for (int i = 0; i < 3; ++i) s += (p[i] - a[i]) * (p[i] - b[i]);
    return s < 4 * tolerance ? 1 : 0;
}

// The arc runs clockwise from a to b around c, and its sweep comes from AngleSigne, so it is meant
// for at most half a turn.
int SurArc(const double* p, const double* a, const double* b, const double* c, double tolerance)
{
    const double pc[2] = {p[0] - c[0], p[1] - c[1]}, ac[2] = {a[0] - c[0], a[1] - c[1]};
    const double bc[2] = {b[0] - c[0], b[1] - c[1]};
    const double r = Norme2D(pc);
    if (std::fabs(r - Norme2D(ac)) > 4 * tolerance || std::fabs(r - Norme2D(bc)) > 4 * tolerance) return 0;
    const double angle = AngleSigne(pc, ac);
    // The tolerance that served as a length for the radii is used here in radians.
    return angle >= -tolerance && angle <= AngleSigne(bc, ac) + tolerance ? 1 : 0;
}

// Drops the centre onto the line, then steps half a chord each way. For the line (-5, 3)-(5, 3)
// and radius 5 about the origin, the foot is (0, 3), h = 4, and (-4, 3) is preferred to (4, 3) if
// both are on the arc.
int IntersecteDroiteArc(const double* ligne, const double* a, const double* b, const double* c, double tolerance,
                        double* point)
{
    double d[2] = {ligne[2] - ligne[0], ligne[3] - ligne[1]};
    const double l = Norme2D(d);
    if (l < tolerance) return 0;
    d[0] /= l;
    d[1] /= l;
    const double p0[2] = {ligne[0], ligne[1]};
    const double t = (c[0] - p0[0]) * d[0] + (c[1] - p0[1]) * d[1];
    const double f[2] = {p0[0] + t * d[0], p0[1] + t * d[1]};
    const double r = Distance2D(a, c), e = Distance2D(f, c);
    if (r + tolerance < e) return 0;
    // The line only touches the circle within the tolerance; the root below would be taken of a
    // negative number.
    if (r <= e) {
        point[0] = f[0];
        point[1] = f[1];
        return 1;
    }
    const double h = std::sqrt(r * r - e * e);
    const double q[2][2] = {{f[0] + h * d[0], f[1] + h * d[1]}, {f[0] - h * d[0], f[1] - h * d[1]}};
    double cle[2];
    for (int i = 0; i < 2; ++i)
        cle[i] = SurArc(q[i], a, b, c, 0.001) ? (q[i][0] - p0[0]) * d[0] + (q[i][1] - p0[1]) * d[1] : 999999999.9;
    if (cle[0] == 999999999.9 && cle[1] == 999999999.9) return 0;
    const int i = cle[1] < cle[0] ? 1 : 0;
    point[0] = q[i][0];
    point[1] = q[i][1];
    return 1;
}

void TransformePoint(const float* p, const float* r, float* out)
{
    // The local copy lets out be the same array as p.
    float o[3];
    for (int i = 0; i < 3; ++i) o[i] = p[0] * r[i] + p[1] * r[3 + i] + p[2] * r[6 + i] + r[9 + i];
    std::memcpy(out, o, sizeof o);
}

// The origin row is left out because a direction does not move with the frame.
void TourneVecteur(const float* v, const float* r, float* out)
{
    float o[3];
    for (int i = 0; i < 3; ++i) o[i] = v[0] * r[i] + v[1] * r[3 + i] + v[2] * r[6 + i];
    std::memcpy(out, o, sizeof o);
}

void TransformePointXY(const float* p, const float* r, float* out)
{
    float o[3];
    TransformePoint(p, r, o);
    out[0] = o[0];
    out[1] = o[1];
    // The height is replaced by that of the frame's origin.
    out[2] = r[11];
}

// nombre counts 8-byte values, not bytes; a second call restores the first order.
void InverseOctets8(void* valeurs, size_t nombre)
{
    uint8_t* o = static_cast<uint8_t*>(valeurs);
    for (size_t i = 0; i < nombre; ++i, o += 8)
        for (int j = 0; j < 4; ++j) {
            const uint8_t t = o[j];
            o[j] = o[7 - j];
            o[7 - j] = t;
        }
}

// Answers 1 and leaves v as it was when it is shorter than 0.001.
int Vect3NormaliseDouble(double* v)
{
    const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (n < 0.001) return 1;
    for (int i = 0; i < 3; ++i) v[i] /= n;
    return 0;
}

void Repere34Identite(float* r)
{
    static const float id[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    std::memcpy(r, id, sizeof id);
}

// Expects a unit vector; the sign is not reported. (0, -1, 0) gives 1, 2, 0, and a slanted vector
// answers 1 with indices untouched.
int Vect3AxesDominants(const float* v, int* indices)
{
    for (int i = 0; i < 3; ++i)
        if (std::fabs(v[i]) > 0.999f) {
            indices[0] = i;
            indices[1] = (i + 1) % 3;
            indices[2] = (i + 2) % 3;
            return 0;
        }
    return 1;
}

// For p = (3, 4, 2) and axis 5, u is -2 and the radius is sqrt(9 + 16) = 5.
void PointVersProfil(const float* p, double* out, int axe)
{
    const int a = axe % 3;
    const int b = (a + 1) % 3, c = (a + 2) % 3;
    out[0] = axe >= 3 ? -double(p[a]) : double(p[a]);
    out[1] = std::sqrt(double(p[b]) * p[b] + double(p[c]) * p[c]);
}
