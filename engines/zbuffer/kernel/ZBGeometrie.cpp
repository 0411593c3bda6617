/*
 * Computes vector, matrix, line and arc results on float arrays owned by the caller, keeping no
 * state between calls. Matrix products are built in a local array and copied out at the end, so an
 * output may overlap an input. The line routines turn a segment into a direction, measure other
 * points by scalar products with it and rebuild the answer from those parameters. Where a length
 * or determinant is too small to divide by, a routine returns before writing, so the status must
 * be tested before the output is used.
 */
#include "engines/zbuffer/kernel/ZBGeometrie.h"

#include <algorithm>
#include <cmath>
#include <cstring>

void Vect3Somme(const float* a, const float* b, float* out)
{
    out[0] = a[0] + b[0];
    out[1] = a[1] + b[1];
    out[2] = a[2] + b[2];
}

float Vect3MaxAbs(const float* v) { return std::max({std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2])}); }

int Vect3NormaliseRelatif(float* v)
{
    const float n = Vect3Norme(v);
    // A zero vector gives 0 <= 0 and leaves before the division. No absolute length is involved: a
    // vector of length 1e-5 is still normalised here, while Vect2Normalise refuses anything under
    // 0.001.
    if (n <= 1e-6f * Vect3MaxAbs(v) || n == 0.0f) return 1;
    v[0] /= n;
    v[1] /= n;
    v[2] /= n;
    return 0;
}

// The signed distance s of p from the plane through o is removed along n. Nothing divides by n .
// n, so n must be a unit vector. With o at the origin, n = (0, 0, 1) and p = (1, 2, 5), s is 5 and
// out is (1, 2, 0).
void Vect3ProjettePlanPoint(const float* p, const float* o, const float* n, float* out)
{
    float d[3];
    Vect3Difference(o, p, d);
    const float s = Vect3Scalaire(d, n);
    for (int i = 0; i < 3; ++i) out[i] = p[i] - s * n[i];
}

void ZBPerpendiculaire(const float* v, float* out)
{
    float p[3];
    Vect3Perpendiculaire(v, p);
    std::memcpy(out, p, sizeof p);
}

void VectRaz(float* v, int n)
{
    for (int i = 0; i < n; ++i) v[i] = 0.0f;
}

int Vect2Normalise(float* v)
{
    const float n = Vect2Norme(v);
    if (n < 0.001f) return 1;
    v[0] /= n;
    v[1] /= n;
    return 0;
}

void Mat33Identite(float* m)
{
    for (int i = 0; i < 9; ++i) m[i] = (i % 4 == 0) ? 1.0f : 0.0f;
}

void Mat33Produit(const float* a, const float* b, float* out)
{
    // Every output row reads all of b, so writing straight into out would spoil the later rows
    // when out is a or b.
    float r[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[3 * i + j] = a[3 * i] * b[j] + a[3 * i + 1] * b[3 + j] + a[3 * i + 2] * b[6 + j];
    std::memcpy(out, r, sizeof r);
}

void Mat33Vecteur(const float* m, const float* v, float* out)
{
    float r[3];
    for (int i = 0; i < 3; ++i) r[i] = m[3 * i] * v[0] + m[3 * i + 1] * v[1] + m[3 * i + 2] * v[2];
    std::memcpy(out, r, sizeof r);
}

// Same as multiplying by the transpose, which for a rotation is its inverse. With a quarter turn
// about Z, Mat33Vecteur takes (1, 0, 0) to (0, 1, 0) and this routine takes it to (0, -1, 0).
void VecteurMat33(const float* v, const float* m, float* out)
{
    float r[3];
    for (int j = 0; j < 3; ++j) r[j] = v[0] * m[j] + v[1] * m[3 + j] + v[2] * m[6 + j];
    std::memcpy(out, r, sizeof r);
}

void Mat33Rotation(int axe, float angle, float* out)
{
    const double a = double(angle) * 3.14159265358979323846 / 180.0;
    const float c = float(std::cos(a));
    const float s = float(std::sin(a));
    // Only four entries change per axis; the identity supplies the rest. Positive angles turn Y
    // towards Z, Z towards X and X towards Y for the three cases in order.
    Mat33Identite(out);
    if (axe == 1) {
        out[4] = c;
        out[5] = -s;
        out[7] = s;
        out[8] = c;
    } else if (axe == 2) {
        out[0] = c;
        out[2] = s;
        out[6] = -s;
        out[8] = c;
    } else {
        out[0] = c;
        out[1] = -s;
        out[3] = s;
        out[4] = c;
    }
}

// The cofactors of the first row serve twice, for the determinant and as the first column of the
// inverse. out is filled while m is still being read, so the two must not overlap.
int ZBInverse33(const float* m, float* out)
{
    const float c00 = m[4] * m[8] - m[5] * m[7];
    const float c01 = m[5] * m[6] - m[3] * m[8];
    const float c02 = m[3] * m[7] - m[4] * m[6];
    const float det = m[0] * c00 + m[1] * c01 + m[2] * c02;
    // The limit is absolute and a determinant grows with the cube of the scale: a uniform scale of
    // 0.05 gives 0.000125 and is refused.
    if (std::fabs(det) < 0.001f) return 1;
    out[0] = c00 / det;
    out[1] = (m[2] * m[7] - m[1] * m[8]) / det;
    out[2] = (m[1] * m[5] - m[2] * m[4]) / det;
    out[3] = c01 / det;
    out[4] = (m[0] * m[8] - m[2] * m[6]) / det;
    out[5] = (m[2] * m[3] - m[0] * m[5]) / det;
    out[6] = c02 / det;
    out[7] = (m[1] * m[6] - m[0] * m[7]) / det;
    out[8] = (m[0] * m[4] - m[1] * m[3]) / det;
    return 0;
}

int ZBInverse33EnPlace(const float* m, float* out)
{
    float copie[9];
    std::memcpy(copie, m, sizeof copie);
    return ZBInverse33(copie, out);
}

// v is perpendicular to the first line and to the common normal n, so the closest point of the
// second line is where its coordinate along v, taken from s1's start, becomes zero. For s1 from
// (0, 0, 0) to (1, 0, 0) and s2 from (3, -1, 2) to (3, 3, 2), that coordinate runs from -1 to 3, h
// is 1/4, t is 3, and the points are (3, 0, 0) and (3, 0, 2).
int ZBPerpendiculaireCommune(const float* s1, const float* s2, float* out)
{
    float u[3], w[3], n[3], v[3];
    Vect3Difference(s1, s1 + 3, u);
    if (Vect3Normalise(u) != 0) return 1;
    Vect3Difference(s2, s2 + 3, w);
    if (Vect3Normalise(w) != 0) return 2;
    Vect3Vectoriel(u, w, n);
    if (Vect3Normalise(n) != 0) return 3;
    Vect3Vectoriel(n, u, v);
    float a0[3], e0[3];
    Vect3Difference(s1, s2, a0);     // s2 start - s1 start
    Vect3Difference(s1, s2 + 3, e0); // s2 end - s1 start
    const float va = Vect3Scalaire(v, a0);
    const float denominateur = Vect3Scalaire(v, e0) - va;
    if (std::fabs(denominateur) < 0.001f) return 4;
    const float h = -va / denominateur;
    const float a = Vect3Scalaire(u, a0);
    const float e = Vect3Scalaire(u, e0);
    const float t = a + h * (e - a);
    // h and t are not limited to the segments, so the points may lie beyond their ends.
    for (int i = 0; i < 3; ++i) {
        out[3 + i] = s2[i] + h * (s2[3 + i] - s2[i]);
        out[i] = s1[i] + t * u[i];
    }
    return 0;
}

// The point is also written when it falls outside s2. A result of 0 therefore means either
// outside, with out filled, or no solution, with out untouched.
int ZBPointSurSegment(const float* s1, const float* s2, float* out)
{
    float points[6];
    if (ZBPerpendiculaireCommune(s1, s2, points) != 0) return 0;
    std::memcpy(out, points + 3, 3 * sizeof(float));
    float d[3], p[3];
    Vect3Difference(s2, s2 + 3, d);
    Vect3Difference(s2, points + 3, p);
    const float l2 = Vect3Scalaire(d, d);
    const float h = Vect3Scalaire(p, d) / l2;
    return (h > 0.0f && h < 1.0f) ? 1 : 0;
}

// f is the foot of the perpendicular from the centre and s the half chord: radius 5 at distance 3
// gives s = 4. The first point comes first in the segment's direction.
int ZBDroiteSphere(const float* segment, const float* centre, float rayon, float tolerance, float* out)
{
    float u[3];
    Vect3Difference(segment, segment + 3, u);
    if (Vect3Normalise(u) != 0) return 1;
    float c[3];
    Vect3Difference(segment, centre, c);
    const float t = Vect3Scalaire(c, u);
    float f[3];
    for (int i = 0; i < 3; ++i) f[i] = segment[i] + t * u[i];
    const float d = Vect3Distance(f, centre);
    if (rayon + tolerance < d) return 2;
    // Between the radius and radius + tolerance the root would be of a negative number; s = 0
    // makes both points the foot itself.
    const float s = d >= rayon ? 0.0f : std::sqrt(rayon * rayon - d * d);
    for (int i = 0; i < 3; ++i) {
        out[i] = f[i] - s * u[i];
        out[3 + i] = f[i] + s * u[i];
    }
    return 0;
}

int ZBProjetteDroite(const float* segment, const float* p, float* out)
{
    float d[3], q[3];
    Vect3Difference(segment, segment + 3, d);
    const float l2 = Vect3Scalaire(d, d);
    // l2 is a squared length, so the shortest accepted segment is 0.01 long.
    if (l2 < 0.0001f) return 1;
    Vect3Difference(segment, p, q);
    const float t = Vect3Scalaire(q, d) / l2;
    for (int i = 0; i < 3; ++i) out[i] = segment[i] + t * d[i];
    return 0;
}

int ZBNombrePasArc(float balayage, float rayon, float tolerance, int minimum)
{
    // A tolerance of zero would ask for infinitely many steps: take a ten-thousandth of the
    // radius instead.
    if (tolerance <= 0.0f) tolerance = 1e-4f * std::fabs(rayon);
    if (!std::isfinite(balayage)) return minimum;
    // Steps of a tenth of a degree at the finest, over one turn at most: a radius huge beside
    // its tolerance, or a sweep of many turns (numbers read, not a tool), would ask for millions.
    const double tour = 6.283185307179586;
    // A quarter turn is capped at about 902 steps and a full turn or more at about 3602. A larger
    // minimum still wins over the cap.
    const double plafond = std::min(std::fabs(double(balayage)), tour) * (3600.0 / tour) + 2.0;
    const int n = NombreSegmentsArc(balayage, rayon, tolerance, minimum);
    return double(n) > plafond ? std::max(minimum, int(plafond)) : n;
}

// Compacts the path in place; garde counts the points kept and never passes i, so no unread point
// is overwritten. The incoming direction starts at the last kept point, not the previous one, so
// slight bends add up until they count as a turn. The path (0,0), (1,0), (2,0), (2,1) loses (1,0)
// and returns 3.
int ZBSimplifiePolyligne(float* points, int n)
{
    if (n < 3) return n;
    int garde = 1; // points[0] stays
    for (int i = 1; i < n - 1; ++i) {
        float entree[2], sortie[2];
        Vect2Difference(points + 2 * (garde - 1), points + 2 * i, entree);
        Vect2Difference(points + 2 * i, points + 2 * (i + 1), sortie);
        bool tourne = false;
        // Of two coincident points the first is dropped for its short outgoing step, and the
        // second is then judged in its place.
        if (Vect2Norme(entree) >= 0.001f && Vect2Norme(sortie) >= 0.001f) {
            Vect2Normalise(entree);
            Vect2Normalise(sortie);
            tourne = std::fabs(entree[0] * sortie[1] - entree[1] * sortie[0]) > 0.001f;
        }
        if (!tourne) continue;
        points[2 * garde] = points[2 * i];
        points[2 * garde + 1] = points[2 * i + 1];
        ++garde;
    }
    points[2 * garde] = points[2 * (n - 1)];
    points[2 * garde + 1] = points[2 * (n - 1) + 1];
    return garde + 1;
}
