#pragma once
// The Z-buffer kernel's small geometry on plain float arrays: points and vectors are
// float[3] (float[2] in profile planes), matrices float[9] in rows, segments two points in a
// row (float[6]). An output may be one of the inputs unless said otherwise. Routines that
// divide by a length or a determinant answer a non-zero status below their threshold and
// leave the output unchanged. The vector routines shared with the tool geometry
// (Vect3Difference, Vect3Norme, Vect3Distance, Vect3Scalaire, Vect3Vectoriel, Vect3Normalise,
// Vect3ProjettePlan, Vect2Difference, Vect2Norme, Vect2Distance) come from NCNumerique.
#include "geometry/profiles/NCNumerique.h"

// Vectors.
void Vect3Somme(const float* a, const float* b, float* out);
// 0 when normalised; 1 when the norm is at most 1e-6 times the largest absolute component.
int Vect3NormaliseRelatif(float* v);
float Vect3MaxAbs(const float* v);
void Vect3ProjettePlanPoint(const float* p, const float* o, const float* n, float* out);
// A unit vector perpendicular to v: v x (1, 0, 0), or v x (0, 1, 0) when that is too short.
void ZBPerpendiculaire(const float* v, float* out);
void VectRaz(float* v, int n);
int Vect2Normalise(float* v);

// Matrices.
void Mat33Identite(float* m);
void Mat33Produit(const float* a, const float* b, float* out);
void Mat33Vecteur(const float* m, const float* v, float* out); // m . v (v as a column)
void VecteurMat33(const float* v, const float* m, float* out); // v . m (v as a row)
// Rotation by degrees about axis 1 (X), 2 (Y) or any other value (Z).
void Mat33Rotation(int axe, float angle, float* out);
// 0 with the inverse written; 1, nothing written, when |determinant| < 0.001.
int ZBInverse33(const float* m, float* out);
// The same through a copy, so that out may be m.
int ZBInverse33EnPlace(const float* m, float* out);

// Lines, arcs and polylines.
// Closest points of the lines through two segments (out[0..2] on the first, out[3..5] on the
// second); 0, or 1 to 4 for a short first or second segment, parallel lines or a plane that
// cannot be met.
int ZBPerpendiculaireCommune(const float* s1, const float* s2, float* out);
// The point of line s2 closest to line s1; 1 when it lies strictly between s2's ends.
int ZBPointSurSegment(const float* s1, const float* s2, float* out);
// The two points where the line through a segment meets a sphere: 0; 1 for a segment shorter
// than 0.001; 2 when the line passes further than radius + tolerance from the centre.
int ZBDroiteSphere(const float* segment, const float* centre, float rayon, float tolerance, float* out);
// Projection of p on the line through a segment; 1 when the segment is too short.
int ZBProjetteDroite(const float* segment, const float* p, float* out);
// Steps of an arc of a sweep (radians) at a chordal tolerance, never fewer than minimum and,
// past it, never finer than a tenth of a degree.
int ZBNombrePasArc(float balayage, float rayon, float tolerance, int minimum);
// Removes the interior points of a 2-D path where it does not turn; the new count.
int ZBSimplifiePolyligne(float* points, int n);
