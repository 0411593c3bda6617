#pragma once

// Exact overlap predicates of the mesh repair: triangle against axis-aligned box
// (separating axes, single precision) and triangle against triangle (interval
// overlap without division, double precision). Stateless; they allocate nothing.

// 1 when the triangle p0 p1 p2 and the closed box of centre c and half-extents h
// overlap (touching counts), 0 otherwise.
int ChevauchementTriangleBoite(const float c[3], const float h[3], const float p0[3], const float p1[3],
                               const float p2[3]);

// 1 when the plane n.x + d = 0 meets the box of half-extents h centred on the origin.
int ChevauchementPlanBoite(const float n[3], float d, const float h[3]);

// 1 when the triangles p and q intersect (touching counts), 0 otherwise. For
// triangles that are not coplanar the two sorted intervals on the intersection line
// are written to i1 (first triangle) and i2 (second).
int IntersectionTriangles(const double p0[3], const double p1[3], const double p2[3], const double q0[3],
                          const double q1[3], const double q2[3], double i1[2], double i2[2]);

// 1 when two triangles of one plane (normal n of the first) overlap.
int IntersectionTrianglesCoplanaires(const double n[3], const double p0[3], const double p1[3], const double p2[3],
                                     const double q0[3], const double q1[3], const double q2[3]);
