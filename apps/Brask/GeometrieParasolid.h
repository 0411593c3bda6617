#pragma once
// Records and geometry services of the Parasolid decoder's face processing and face fixing:
// parameter boxes, vector arithmetic on doubles, the discretisation of a conic arc, two
// point-to-segment tests and the operations that grow and shrink a face's loops.
//
// A face is the writer's trimmed-surface record: its surface (plane, surface of revolution,
// B-surface, rolling-ball blend or offset wrapper) and its loops of edges; curves are lines,
// conic arcs, polylines and NURBS curves (records of EnregistrementsModele.h).
#include <cstdio>
#include <vector>

#include "apps/cad-decoders/shared/EnregistrementsModele.h"

// Run values of the decoder that the face processing reads.
struct RunBrask {
    double tolerance = 0.001;
    FILE* trace = nullptr; // the trace stream, when tracing
};

// A line of the trace stream, when tracing.
void TraceBrask(const RunBrask& run, const char* format, ...) __attribute__((format(printf, 2, 3)));

// First-coordinate and second-coordinate ranges; empty: minima 100000, maxima -100000.
struct BoiteParametres {
    double min[2] = {100000.0, 100000.0};
    double max[2] = {-100000.0, -100000.0};
};

void BoxReset(BoiteParametres& b);
void BoxAdd(double a, double b, BoiteParametres& boite);
void BoxAddV(double b, BoiteParametres& boite);

double Dot(const double a[3], const double b[3]);
double Longueur(const double a[3]);
double Distance(const double a[3], const double b[3]);
// out = b - a
void Difference(const double a[3], const double b[3], double out[3]);
void Vectoriel(const double a[3], const double b[3], double out[3]);
// 0 and a made unit when its length is at least 0.001; 1 and a unchanged otherwise.
int Normalise(double a[3]);
// The same for any length that is not 0.
int NormaliseExact(double a[3]);
// As Normalise, but a failed vector becomes (1, 0, 0).
int NormaliseDefaut(double a[3]);
int NormaliseExactDefaut(double a[3]);
// The foot of p on the line through a and b: 0, or 1 (out unchanged) when a and b are
// closer than 0.01.
int PiedSurDroite(const double a[3], const double b[3], const double p[3], double out[3]);

// Points of the conic from its start to its end parameter, chords within the tolerance
// (at least 3); none when its span, centre, axes or the tolerance are not finite.
std::vector<double> DiscretiseConic(const EntConique& conique, double tolerance);

// 1 and the distance when the foot of p on the line a b lies on the segment with 0.001 of
// slack; 0 otherwise (distance unchanged).
int SegmentFoot(const double p[3], const double a[3], const double b[3], double& distance);
// Whether the foot of p on the line a b lies within the segment (strict), or within a
// margin of it; the foot is set unless a and b coincide (false).
bool PointOnSegment(const double p[3], const double a[3], const double b[3], double foot[3], bool strict);

void AppendLoop(EntSurfTrimmee& face);
// An edge without curve whose flag word is valeur + 0x1000000.
EntArete& AppendEdge(EntBoucle& boucle, uint32_t valeur);
void RemoveTwoLoops(EntSurfTrimmee& face, size_t i, size_t j);

// A polyline record of the points.
EntRef Polyligne(std::vector<double> points);
