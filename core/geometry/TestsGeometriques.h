#pragma once

#include "core/geometry/NCVecteur2D.h"
#include "core/geometry/NCVecteur3D.h"

// Normals, projections, distances and intersections shared by the collision,
// tool, profile and mesh code. Degenerate input gives false, 0 or (1, 0, 0).

// Unit (p2 - p1) x (p3 - p2); (1, 0, 0) when shorter than 0.001.
NCVecteur3D NormalePlan(const NCVecteur3D& p1, const NCVecteur3D& p2, const NCVecteur3D& p3);
// The same written into n, whose change hook is called.
void CalculeNormale(const NCVecteur3D& p1, const NCVecteur3D& p2, const NCVecteur3D& p3, NCVecteur3D& n);
// As CalculeNormale, falling back on (p2 - p1) x (p4 - p2), then (1, 0, 0).
void CalculeNormale4(const NCVecteur3D& p1, const NCVecteur3D& p2, const NCVecteur3D& p3, const NCVecteur3D& p4,
                     NCVecteur3D& n);

// Projection of p on the line AB written to out; true when it falls on the segment
// (strictly between the ends in strict mode, with a small margin otherwise). A
// degenerate segment gives false and writes nothing.
bool ProjettePointSegment(const NCVecteur3D& p, const NCVecteur3D& a, const NCVecteur3D& b, NCVecteur3D& out,
                          bool strict);
// Distance from p to the line (mode 0), the segment (mode 1) or the nearer end (other modes).
float DistancePointSegment(const NCVecteur3D& p, const NCVecteur3D& a, const NCVecteur3D& b, int mode);
// The point of the planar polygon of n (at least 3) vertices nearest p; with fewer
// vertices out is left as it was.
void PointPlusProchePolygone(const NCVecteur3D& p, unsigned int n, const NCVecteur3D* const* sommets, NCVecteur3D& out);

// Closest points of AB and CD (a flag of 1 bounds a segment, any other value makes
// it a line). Result 0 none, 2 the segments meet within tol, 3 closest points apart
// (or a degenerate segment, or parallel segments touching at one end), 4 parallel
// segments overlapping. out[0] lies on AB, out[1] on CD.
int IntersecteSegments(NCVecteur3D a, NCVecteur3D b, NCVecteur3D c, NCVecteur3D d, NCVecteur3D out[2], int borneAB,
                       int borneCD, float tol);
// Intersection a + t.u of two lines solved on x and y; false when parallel in XY.
bool IntersecteDroitesXY(NCVecteur3D a, NCVecteur3D u, NCVecteur3D b, NCVecteur3D v, NCVecteur3D& out);
// Line through p along the unit direction d against the circle (c, r): true with two
// points (the tangent point twice when tangent), false when they miss.
bool IntersecteDroiteCercle2D(const NCVecteur2D& p, const NCVecteur2D& d, const NCVecteur2D& c, float r,
                              NCVecteur2D out[2]);
// Slab test of the line o + t.d against the box [min, max] over its first `axes` axes (at most
// 3): [t0, t1] is narrowed to the parameters inside the box; false when the line misses it
// (the interval becomes empty). Along an axis where |d| < parallele the line runs parallel and
// meets the box only when o lies within the box's bounds there.
bool CoupeIntervalleBoite(const float* o, const float* d, const float* min, const float* max, int axes, float& t0,
                          float& t1, float parallele = 1e-12f);
