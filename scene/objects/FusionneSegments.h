#pragma once
// Merging of the 2-D segments of a revolution profile: axis-parallel segments of one line
// become one segment from its lowest to its highest end.
#include "core/containers/NCListeTabFixe.h"
#include "geometry/profiles/NCSegment2D.h"

// One line of the merge tables: its common coordinate and its merged segment in the output.
struct NCObjetCol_PointRecurc {
    float coordonnee = 0.0f;
    unsigned int segment = 0;
};

// Tolerance 0.01: tiny segments are dropped, vertical and horizontal ones merged by line,
// the others appended unchanged; flags go with their segments.
void FusionneSegments(NCListeTabFixe<NCSegment2D>& segments, NCListeTabFixe<NCSegment2D>& sortie);
