#pragma once
// Planar geometry and number routines of the older kernel (profiles, turned stocks and the
// decoder's contours): comparisons with a tolerance, lengths, signed angles, intersections of
// lines and of a line with an arc, betweenness tests, transforms by a kernel frame (three axis
// rows then the origin row: 12 floats), and the 8-byte order reversal. Also the float vector
// and matrix routines of the kernel run time that the engine does not already give.
#include <cstddef>

#include "engines/zbuffer/kernel/ZBGeometrie.h"

int CompareReels(const void* a, const void* b);
int EgalAPres(double a, double b, double tolerance);
int Points2DEgaux(const double* a, const double* b, double tolerance);
int Points2DEgauxFloat(const float* a, const float* b, float tolerance);
int PointNul2D(const double* p, double tolerance);
double Norme2D(const double* v);
double Distance2D(const double* a, const double* b);
float Distance2XY(const float* a, const float* b);

double AngleSigne(const double* u, const double* w);
double Angle0a2Pi(const double* u, const double* w);

int IntersecteDroites2D(const double* ligne1, const double* ligne2, double* point);
int EntreDeuxPoints(const double* p, const double* a, const double* b, double tolerance);
int StrictementEntre(const double* p, const double* a, const double* b, double tolerance);
int EntreDeuxPoints3D(const float* p, const float* a, const float* b, float tolerance);
int SurArc(const double* p, const double* a, const double* b, const double* c, double tolerance);
int IntersecteDroiteArc(const double* ligne, const double* a, const double* b, const double* c, double tolerance,
                        double* point);

void TransformePoint(const float* p, const float* repere, float* out);
void TourneVecteur(const float* v, const float* repere, float* out);
void TransformePointXY(const float* p, const float* repere, float* out);
void InverseOctets8(void* valeurs, size_t nombre);

// Kernel run-time vector routines (float triples, 3 x 3 matrices row by row); those the
// engine's kernel already has are its own.
inline void Mat33FoisVect3(const float* m, const float* v, float* out) { Mat33Vecteur(m, v, out); } // M . v
inline void Vect3FoisMat33(const float* v, const float* m, float* out) { VecteurMat33(v, m, out); } // v . M
// 1 when the determinant is below 0.001 in size (out unchanged); out may be m.
inline int Mat33Inverse(const float* m, float* out) { return ZBInverse33EnPlace(m, out); }
inline void Mat33Unite(float* m) { Mat33Identite(m); }
inline int Vect3NormaliseNul(float* v) { return Vect3NormaliseRelatif(v); }
// max(minimum, int(|angle| / acos((r - tolerance) / r)) + 2) when r exceeds the tolerance.
inline int ArcNombrePas(float angle, float rayon, float tolerance, int minimum)
{
    return NombreSegmentsArc(angle, rayon, tolerance, minimum);
}
// The same chord count under the name the decoder's display items use.
inline int NombrePasArc(float angle, float rayon, float tolerance, int minimum)
{
    return NombreSegmentsArc(angle, rayon, tolerance, minimum);
}
int Vect3NormaliseDouble(double* v);
void Repere34Identite(float* repere);
int Vect3AxesDominants(const float* v, int* indices);
// (u, r) of a point about axis index 0 to 5 (3 to 5 negate u).
void PointVersProfil(const float* p, double* out, int axe);
