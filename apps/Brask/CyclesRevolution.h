#pragma once
// The two cycles of a face on a cylinder, cone or torus (loops that each go once round the
// axis) joined into one closed loop of the surface's parameters.
#include "apps/Brask/CongesBrask.h"

// Joins the two cycles (loop indices) into one loop closed through two seam segments at the
// angle 1, and turns the surface's reference direction by 1 rad; false when a cycle has no
// segment across the seam.
bool CutCycles(EntSurfTrimmee& face, size_t cycle1, size_t cycle2, ContexteFace& contexte);

// Whether the polyline's signed area (first coordinate x, second y, no closing term) is not
// negative.
bool PolylineIsCcw(int nombre, const double* points);
