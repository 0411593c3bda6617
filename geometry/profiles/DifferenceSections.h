#pragma once
// Difference of two closed sections: what remains of A once B is taken away.
#include "core/containers/NCListeS.h"
#include "geometry/profiles/NCProfil2D.h"

// true when the walk built the difference or A lies within B (one empty section); false when
// A has no crossing with B and lies outside it (one copy of A). An inconsistent walk throws 1.
// A and B are given back as they were.
bool DifferenceSections(NCProfil2D& a, NCProfil2D& b, NCListeS<NCProfil2D>& resultat, float tolerance);
