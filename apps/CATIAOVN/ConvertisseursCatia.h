#pragma once
// The converters of CATIA V4 elements: the math block of an element read through the
// geometry interface and returned in the writer's form (points, bounded lines, polynomial
// arcs as Bezier poles, conic arcs, axis systems, planes, polynomial surfaces as Bezier
// patches, faces as their support and contours, polyhedra), and the boundary edges of faces.
#include <vector>

#include "apps/CATIAOVN/EcrivainCatia.h"
#include "platform/cad/InterfaceCatiaV4.h"

// The math block of an element (girsiz, girmat); false on an interface error.
bool LitBloc(SessionCatia& s, int element, std::vector<EmplacementCatia>& bloc);
// The slot of arc k (from 1) of a curve or edge block of N arcs from slot 4, the walk coming
// back to the first arc after the last; false when the arcs do not fit the block.
bool PositionArc(const std::vector<EmplacementCatia>& bloc, int k, int N, size_t& position);

bool catia_1(SessionCatia& s, int element, double p[3]);
bool catia_2(SessionCatia& s, int element, double p[6]);
std::vector<pole_arc> catia_3(SessionCatia& s, int element);
void catia_20(SessionCatia& s, int element, double c[3], double a[3], double b[3], double& t0, double& t1);
void catia_21(SessionCatia& s, int element, double c[3], double a[3], double b[3], double& t0, double& t1);
void catia_8(SessionCatia& s, int element, axis_record& axes);

void catia_4(SessionCatia& s, int element, double o[3], double u[3], double v[3]);
// The patches of a polynomial surface, patch (a, b) at position a * nB + b.
std::vector<pole_patch> catia_5(SessionCatia& s, int element, int& nA, int& nB);
struct contour {
    std::vector<int> elements;
};
// The support of a face, its type and its contours of edges; false when the face cannot be
// read.
bool catia_6(SessionCatia& s, int face, int& support, int& typeSupport, std::vector<contour>& contours);
void catia_28(SessionCatia& s, int element, int couche);

// Edges: one sampled (u, v) polyline (older variant) or pole arc (newer) per arc of the
// edge, in the support's parameters (patch (p, q) covering [p - 1, p] x [q - 1, q]).
struct uv_polyline {
    std::vector<float> uv; // m pairs
};
std::vector<uv_polyline> catia_12(SessionCatia& s, int arete);
std::vector<pole_arc> catia_12_2000(SessionCatia& s, int arete);
// Start and end (u, v, 0) of the edge written last in the current contour.
struct edge_ends {
    double debut[3] = {}, fin[3] = {};
};
void catia_extrem_edge(SessionCatia& s, int arete, edge_ends& bouts);
void catia_write_edge(SessionCatia& s, int arete, edge_ends& bouts);
void catia_write_edge_2000(SessionCatia& s, int couche, int arete, edge_ends& bouts);
// The segment count of the current contour rewritten with the count so far.
void catia_change_nedge(SessionCatia& s);

// A polyhedron: vertices and faces of loops of vertex indices from 0.
struct polyhedron {
    std::vector<double> sommets;
    std::vector<std::vector<std::vector<int>>> faces;
};
bool catia_16(SessionCatia& s, int element, polyhedron& p);
void catia_write_facet(SessionCatia& s, const std::vector<std::vector<int>>& face, const std::vector<double>& sommets,
                       int couche);

// The planar face conversion: the plane support replaced by a flat polynomial surface of one
// bilinear patch covering the face, its edges by projections onto it.
void fac_plane(SessionCatia& s, int face, int& support, int& typeSupport, std::vector<contour>& contours);
