/*
 * Small numeric toolkit on raw arrays: vectors, 3x3 matrices stored row by row, line
 * intersections, point distances and arc subdivision. The double matrix and cross products gather
 * their result locally before writing, so out may be one of the inputs. Intersections and
 * projections build on the normalising, difference and dot product helpers and share the same
 * small threshold for coincident points. The float functions compute in double and round at the
 * end.
 */
#include "geometry/profiles/NCNumerique.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

const double kZero = 1e-4;
const double kDeuxPi = 6.283185307179586;
// Directions closer than 5e-6 radians count as parallel.
const double kCosParallele = std::cos(5e-6);

// Rounding can push a cosine just past 1, where acos would return nan.
double Clampe(double c)
{
    if (c < -1.0) return -1.0;
    if (c > 1.0) return 1.0;
    return c;
}

} // namespace

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. The result must fit an int.
int ArrondiEntier(double x)
{
    if (x > 0) return int(x + 0.5);
    return int(x - 0.5);
}

void ProduitMatriceVecteur2D(const double* m, const double* v, double* out)
{
    const double r[2] = {m[0] * v[0] + m[1] * v[1], m[2] * v[0] + m[3] * v[1]};
    out[0] = r[0];
    out[1] = r[1];
}

// Uses m by columns, which for a rotation matrix applies the inverse rotation.
void ProduitMatriceTransposeeVecteur2D(const double* m, const double* v, double* out)
{
    const double r[2] = {m[0] * v[0] + m[2] * v[1], m[1] * v[0] + m[3] * v[1]};
    out[0] = r[0];
    out[1] = r[1];
}

void ProduitMatriceVecteur3D(const double* m, const double* v, double* out)
{
    double r[3];
    for (int i = 0; i < 3; ++i) r[i] = m[3 * i] * v[0] + m[3 * i + 1] * v[1] + m[3 * i + 2] * v[2];
    std::memcpy(out, r, sizeof r);
}

void ProduitMatriceTransposeeVecteur3D(const double* m, const double* v, double* out)
{
    double r[3];
    for (int i = 0; i < 3; ++i) r[i] = m[i] * v[0] + m[3 + i] * v[1] + m[6 + i] * v[2];
    std::memcpy(out, r, sizeof r);
}

// When the determinant is below the threshold, d keeps its previous content and the caller gets no
// signal.
void InverseMatrice33(const double* m, double* d)
{
    auto M = [m](int i, int j) { return m[3 * i + j]; };
    double c[9];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Taking the next two indices cyclically gives the cofactor its sign, so no
            // alternating factor is needed.
            const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            c[3 * i + j] = M(i1, j1) * M(i2, j2) - M(i1, j2) * M(i2, j1);
        }
    }
    const double det = M(0, 0) * c[0] + M(1, 0) * c[3] + M(2, 0) * c[6];
    if (std::fabs(det) < kZero) return;
    double r[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[3 * i + j] = c[3 * j + i] / det;
    std::memcpy(d, r, sizeof r);
}

// Computes a times b although b comes first in the parameters: applied to a column vector, b acts
// before a.
void ProduitMatrices33(double* out, const double* b, const double* a)
{
    double r[9];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double s = 0;
            for (int k = 0; k < 3; ++k) s += a[3 * i + k] * b[3 * k + j];
            r[3 * i + j] = s;
        }
    }
    std::memcpy(out, r, sizeof r);
}

double* ProduitVectoriel3D(double* out, const double* a, const double* b)
{
    const double r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    std::memcpy(out, r, sizeof r);
    return out;
}

void MultiplieVecteur3D(double k, double* out, const double* v)
{
    for (int i = 0; i < 3; ++i) out[i] = k * v[i];
}

void MultiplieVecteur3D(double* out, double k, const double* v) { MultiplieVecteur3D(k, out, v); }

void SoustraitVecteur3D(double* out, const double* a, const double* b)
{
    for (int i = 0; i < 3; ++i) out[i] = a[i] - b[i];
}

void SoustraitVecteur2D(double* out, const double* a, const double* b)
{
    for (int i = 0; i < 2; ++i) out[i] = a[i] - b[i];
}

void AjouteVecteur3D(double* out, const double* a, const double* b)
{
    for (int i = 0; i < 3; ++i) out[i] = a[i] + b[i];
}

// Returns the length before scaling. A zero vector is copied as it is and returns 0.
double NormaliseVecteur3D(double* out, const double* v)
{
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (int i = 0; i < 3; ++i) out[i] = l != 0 ? v[i] / l : v[i];
    return l;
}

double NormaliseVecteur2D(double* out, const double* v)
{
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1]);
    for (int i = 0; i < 2; ++i) out[i] = l != 0 ? v[i] / l : v[i];
    return l;
}

double ProduitScalaire3D(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

double ProduitScalaire2D(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1]; }

double ProduitVectoriel2D(const double* a, const double* b) { return a[0] * b[1] - a[1] * b[0]; }

double DistancePoints3D(const double* a, const double* b)
{
    double d[3];
    SoustraitVecteur3D(d, b, a);
    return std::sqrt(ProduitScalaire3D(d, d));
}

double DistancePoints2D(const double* a, const double* b)
{
    double d[2];
    SoustraitVecteur2D(d, b, a);
    return std::sqrt(ProduitScalaire2D(d, d));
}

// The lines are unbounded, so the point may lie beyond the given ends. Returns 0 for lines that
// are parallel or do not meet, and then leaves out unwritten.
int IntersectionDroites3D(const double* p1, const double* q1, const double* p2, const double* q2, double* out)
{
    double u[3], v[3];
    SoustraitVecteur3D(u, q1, p1);
    SoustraitVecteur3D(v, p2, q2);
    NormaliseVecteur3D(u, u);
    NormaliseVecteur3D(v, v);
    if (std::fabs(ProduitScalaire3D(u, v)) > kCosParallele) return 0;
    const double dP2 = DistancePoints3D(p1, p2);
    const double dQ2 = DistancePoints3D(p1, q2);
    if (dP2 < kZero || dQ2 < kZero) {
        std::memcpy(out, p1, 3 * sizeof(double));
        return 1;
    }
    // With u and v of unit length, the triple product below is the gap between the lines times the
    // sine of their angle, so skew lines fail the test. The farther point of the second line is
    // used because it gives the longer w.
    double w[3], n[3];
    SoustraitVecteur3D(w, dP2 > dQ2 ? p2 : q2, p1);
    ProduitVectoriel3D(n, w, u);
    if (std::fabs(ProduitScalaire3D(v, n)) > kZero) return 0;
    double w2[3];
    SoustraitVecteur3D(w2, p2, p1);
    // Two coordinates suffice to solve for t once the lines are known to meet. A pair whose
    // determinant is near zero sees the lines as parallel in that projection, so the next pair is
    // tried.
    static const int paires[3][2] = {{0, 1}, {1, 2}, {0, 2}};
    for (const auto& p : paires) {
        const int i = p[0], j = p[1];
        const double m = v[i] * u[j] - u[i] * v[j];
        if (std::fabs(m) < kZero) continue;
        const double t = (v[i] * w2[j] - w2[i] * v[j]) / m;
        for (int k = 0; k < 3; ++k) out[k] = p1[k] + t * u[k];
        return 1;
    }
    return 0;
}

int IntersectionDroites2D(const double* p1, const double* q1, const double* p2, const double* q2, double* out)
{
    double u[2], v[2];
    SoustraitVecteur2D(u, q1, p1);
    SoustraitVecteur2D(v, p2, q2);
    NormaliseVecteur2D(u, u);
    NormaliseVecteur2D(v, v);
    if (std::fabs(ProduitScalaire2D(u, v)) > kCosParallele) return 0;
    if (DistancePoints2D(p1, p2) < kZero || DistancePoints2D(p1, q2) < kZero) {
        out[0] = p1[0];
        out[1] = p1[1];
        return 1;
    }
    double w2[2];
    SoustraitVecteur2D(w2, p2, p1);
    const double m = v[0] * u[1] - u[0] * v[1];
    if (std::fabs(m) < kZero) return 0;
    // Line (0,0)-(2,0) with line (1,1)-(1,-1): u is (1,0), v is (0,1), w2 is (1,1) and m is -1, so
    // t is 1 and the point is (1,0).
    const double t = (v[0] * w2[1] - w2[0] * v[1]) / m;
    out[0] = p1[0] + t * u[0];
    out[1] = p1[1] + t * u[1];
    return 1;
}

// Shortest way round between two angles: 0.1 and 6.2 differ by 6.1, but by about 0.18 across zero.
// Only one turn is tried each way, so positive inputs should already lie within a turn.
double EcartAngulaire(double a, double b)
{
    while (a < 0) a += kDeuxPi;
    while (b < 0) b += kDeuxPi;
    const double e = b - a;
    double r = std::fabs(e);
    r = std::fmin(r, std::fabs(e + kDeuxPi));
    r = std::fmin(r, std::fabs(e - kDeuxPi));
    return r;
}

// Distance from point a to the segment from b to c. For a (3,4), b (0,0) and c (10,0), h is 3 and
// lab is 5, so the sine of acos(0.6) gives 4. A zero-length segment has h equal to 0 and yields
// the distance to b.
double DistancePointSegmentXY(double ax, double ay, double bx, double by, double cx, double cy)
{
    const double a[2] = {ax, ay}, b[2] = {bx, by}, c[2] = {cx, cy};
    double v[2], w[2];
    SoustraitVecteur2D(v, c, b);
    const double l = NormaliseVecteur2D(v, v);
    SoustraitVecteur2D(w, a, b);
    const double h = ProduitScalaire2D(v, w);
    if (h < 0) return DistancePoints2D(a, b);
    if (h > l) return DistancePoints2D(a, c);
    const double lab = DistancePoints2D(a, b);
    if (lab <= kZero) return 0;
    return std::fabs(std::sin(std::acos(Clampe(h / lab))) * lab);
}

// Writes the foot of a on the unbounded line through p and q, and returns the distance to it. A
// point practically on p gives p itself, which avoids dividing by l near zero.
double ProjettePointDroite2D(const double* p, const double* q, const double* a, double* out)
{
    double u[2], r[2];
    SoustraitVecteur2D(u, q, p);
    NormaliseVecteur2D(u, u);
    SoustraitVecteur2D(r, a, p);
    const double l = std::sqrt(ProduitScalaire2D(r, r));
    if (l <= kZero) {
        out[0] = p[0];
        out[1] = p[1];
        return 0;
    }
    const double c = Clampe((u[0] * r[0] + u[1] * r[1]) / l);
    out[0] = p[0] + l * c * u[0];
    out[1] = p[1] + l * c * u[1];
    return std::fabs(l * std::sin(std::acos(c)));
}

// Gives b - a, the opposite order to SoustraitVecteur3D.
void Vect3Difference(const float* a, const float* b, float* out)
{
    for (int i = 0; i < 3; ++i) out[i] = b[i] - a[i];
}

void Vect2Difference(const float* a, const float* b, float* out)
{
    for (int i = 0; i < 2; ++i) out[i] = b[i] - a[i];
}

float Vect3Norme(const float* v)
{
    return float(std::sqrt(double(v[0]) * v[0] + double(v[1]) * v[1] + double(v[2]) * v[2]));
}

float Vect2Norme(const float* v) { return float(std::sqrt(double(v[0]) * v[0] + double(v[1]) * v[1])); }

float Vect3Distance(const float* a, const float* b)
{
    float d[3];
    Vect3Difference(a, b, d);
    return Vect3Norme(d);
}

float Vect2Distance(const float* a, const float* b)
{
    float d[2];
    Vect2Difference(a, b, d);
    return Vect2Norme(d);
}

float Vect3Scalaire(const float* a, const float* b)
{
    return float(double(a[0]) * b[0] + double(a[1]) * b[1] + double(a[2]) * b[2]);
}

// Writes straight into out, so out must not be a or b.
void Vect3Vectoriel(const float* a, const float* b, float* out)
{
    out[0] = float(double(a[1]) * b[2] - double(a[2]) * b[1]);
    out[1] = float(double(a[2]) * b[0] - double(a[0]) * b[2]);
    out[2] = float(double(a[0]) * b[1] - double(a[1]) * b[0]);
}

// Returns 1 and leaves v unchanged when it is too short, 0 on success.
int Vect3Normalise(float* v)
{
    const double l = Vect3Norme(v);
    if (l < 0.001) return 1;
    for (int i = 0; i < 3; ++i) v[i] = float(v[i] / l);
    return 0;
}

// n must have unit length, otherwise the part removed along it is wrong.
void Vect3ProjettePlan(const float* v, const float* n, float* out)
{
    const double s = Vect3Scalaire(v, n);
    float r[3];
    for (int i = 0; i < 3; ++i) r[i] = float(v[i] - s * n[i]);
    for (int i = 0; i < 3; ++i) out[i] = r[i];
}

// A vector along X has no cross product with X, so Y is used instead: (1,0,0) gives (0,0,1). out
// must not be v, which is read again for the second attempt.
void Vect3Perpendiculaire(const float* v, float* out)
{
    static const float x[3] = {1, 0, 0};
    static const float y[3] = {0, 1, 0};
    Vect3Vectoriel(v, x, out);
    if (Vect3Normalise(out) == 0) return;
    Vect3Vectoriel(v, y, out);
    Vect3Normalise(out);
}

// The acos is half the angle of a chord with height h. With a = pi, r = 10 and h = 1, it is about
// 0.451, the quotient about 6.97 and the count 6 + 2 = 8. A radius not above h gives the minimum
// m.
int NombreSegmentsArc(float a, float r, float h, int m)
{
    int n = 0;
    if (r > h) {
        // A count no int holds (a radius so large that the chord height is lost beside it)
        // gives the most.
        const double q = std::fabs(double(a)) / std::acos((double(r) - h) / r);
        n = q < double(INT_MAX - 2) ? int(q) + 2 : INT_MAX;
    }
    return n > m ? n : m;
}

// n counts 32-bit words, not bytes: 3 clears 12 bytes.
void RazTableau(void* tableau, int n)
{
    if (n <= 0) return;
    std::memset(tableau, 0, size_t(n) * sizeof(std::uint32_t));
}

// The block must come from the malloc family. The caller's pointer is nulled, so a repeated call
// does nothing.
void LiberePointeur(void** pointeur)
{
    if (!*pointeur) return;
    std::free(*pointeur);
    *pointeur = nullptr;
}
