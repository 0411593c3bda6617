#pragma once
// Chord steps of arcs for a chord tolerance, shared by conics and the circular directions of
// revolution and rolling-ball surfaces. Computed in double: in single precision
// (r - tol) / r rounds to 1 from about 1.7 km for a tolerance of 0.2, and the step to 0.

// Half the angle of a chord whose sagitta is the tolerance on a circle of this radius; 0 when
// the radius is not above the tolerance (one chord does). The points are single-precision,
// so a tolerance finer than their resolution at this radius (r·2^-23) cannot be met and asks
// for no finer step than that resolution: about 6400 chords a full turn at most.
double DemiAngleCorde(double rayon, double tolerance);

// Integer part of ouverture / pas for a sweep and a step angle, bounded by kCordesMax;
// 0 for a sweep of 0, a step of 0, or values that are not finite.
unsigned int NombreCordes(double ouverture, double pas);

// Bound of NombreCordes: a span of about fifteen full turns at the finest step above. A
// count beyond it only comes from a damaged record, whose memory must not explode.
constexpr unsigned int kCordesMax = 100000;
