#pragma once
// Curve routines of the console decoders in double precision: evaluation of the in-memory
// curve records, rational B-spline evaluation, sample counts within a tolerance, and a few
// geometric helpers.
#include <cstdio>

#include "apps/cad-decoders/shared/EnregistrementsModele.h"

// Intersection, seen in the XY plane, of the lines (p1, d1) and (p2, d2), as a point of the
// first line: 1 and out set, or 0 (out untouched) when the projections are parallel.
int IntersectionDroites(const double* p1, const double* d1, const double* p2, const double* d2, double* out);

// out = c + u cos t + v sin t (the start angle is not added).
void PointConique(const EntConique& conique, double t, double* out);

// Points needed to follow the arc within the tolerance, never below the minimum.
int NbPointsConique(const EntConique& conique, double tolerance, int minimum);

// Point at x of the rational B-spline of degree p (1 to 49) on the m knots u (u must hold
// m + 1 values, as the knots of a full vector without its first one do) and n poles of
// four values.
void PointBspline(int p, int m, const double* u, int n, const double* poles, double x, double* out);

// Point at t of a NURBS record with a full knot vector; (0, 0, 0) when the record's
// counts do not agree (knot count = pole count + degree + 1).
void PointNspline(const EntNurbsCourbe& nurbs, double t, double* out);

// Sample count that follows the curve within the tolerance (at most the first count
// above 1000).
void NbPointsCourbe(int p, int m, const double* u, int n, const double* poles, double debut, double fin,
                    double tolerance, int* nombre);
void NbPointsNspline(const EntNurbsCourbe& nurbs, double tolerance, int* nombre);

// Point of a curve record at t: line, conic (start angle added), spline curve, polyline
// (its first two points), NURBS curve, and a curve built on one of these (offset curve).
// Returns false, out untouched, for any other code.
bool PointCourbe(const EntRef& courbe, double t, double* out);
bool PointCourbeComposee(const EntCourbeOffset& composee, double t, double* out);

// out = R p + t for a 3 x 4 transform stored by rows (out may alias p).
void Mat34Transforme(const double* m, const double* p, double* out);

// Seek in a file opened in text mode; the host makes no difference between the modes.
int FseekBinaire(FILE* fichier, long position, int origine);
