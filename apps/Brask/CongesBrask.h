#pragma once
// Rolling-ball blends of the Parasolid decoder: the spine made a polyline with its two
// contact polylines on the support surfaces, the nearest point of every support surface the
// decoder builds, and the placement of a point on a blend by spine position and position
// across the ball's arc.
#include "apps/Brask/GeometrieParasolid.h"
#include "apps/Brask/InversionBSurface.h"

// Surface kinds of the face records.
constexpr int kGenrePlan = 768;
constexpr int kGenreRevolution = 8192;
constexpr int kGenreBSurface = 2048;
constexpr int kGenreBoule = 2560;
constexpr int kGenreOffset = 12288;

struct ContexteFace {
    const RunBrask& run;
    GrilleBSurface& grille;
};

bool FixBlend(EntBouleRoulante& boule, ContexteFace& contexte);
bool ProjectOnSurface(int genre, const EntEnregistrement* surface, const double P[3], double Q[3],
                      ContexteFace& contexte);
// The spine position s and the fraction w of the arc from contact 1 of P, and the point Q of
// the arc nearest to it; false when the spine yields no position.
bool ProjectOnBlend(const EntBouleRoulante& boule, const EntPolyligne& epine, const EntPolyligne& contact1,
                    const EntPolyligne& contact2, const double P[3], double sw[2], double Q[3]);
