#pragma once
// Exact tests between two triangles: the fast interval test without divisions (signed
// distances below 1e-6 count as 0, touching counts as meeting), its coplanar case, and the
// contact point of two triangles that meet.
#include "core/geometry/NCVecteur3D.h"

class NCFacetteCollision;

// Positive when the triangles meet.
int IntersecteTriangles(const NCVecteur3D t1[3], const NCVecteur3D t2[3]);
// The same with the planes of both triangles given: unnormalised normals (p1 - p0) x (p2 - p0)
// and offsets -n.p0.
int IntersecteTrianglesPlans(const NCVecteur3D t1[3], const NCVecteur3D& n1, float d1, const NCVecteur3D t2[3],
                             const NCVecteur3D& n2, float d2);
// 1 when two coplanar triangles meet; n is the normal of the first.
int IntersecteTrianglesCoplanaires(const NCVecteur3D& n, const NCVecteur3D t1[3], const NCVecteur3D t2[3]);
// Two points of the contact of triangles that meet: the ends of the segment they share, or
// for coplanar triangles two points of their common part.
void SegmentContact(const NCVecteur3D t1[3], const NCVecteur3D t2[3], NCVecteur3D& a, NCVecteur3D& b);
// The interval where the line through O along U (in the facet's plane, V across it) crosses
// the facet's outline: false and [min, max] of the crossings when there are any; true when the
// line misses the facet.
bool IntervalleFacetteDroite(const NCVecteur3D& O, const NCVecteur3D& U, const NCVecteur3D& V,
                             const NCFacetteCollision& facette, float intervalle[2]);
