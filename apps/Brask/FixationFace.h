#pragma once
// The face fixing of the Parasolid decoder: every edge curve of a face made a polyline whose
// points are their parameters on the face's support surface, the loops that go once round a
// surface of revolution (cycles) joined into one loop, and the generatrix of a cylinder or
// cone cut to the face's extent.
#include "apps/Brask/CongesBrask.h"
#include "apps/Brask/CyclesRevolution.h"

// The face fixed, or false when it cannot be written. typeNom: the Parasolid type of the
// (base) surface ("PLANE", "CYLINDER", "CONE", "SPHERE", "TORUS", "BLENDED_EDGE",
// "B_SURFACE"); any other leaves the face as it is.
bool FixFace(EntSurfTrimmee& face, const char* typeNom, ContexteFace& contexte);
