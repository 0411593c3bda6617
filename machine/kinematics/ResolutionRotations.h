#pragma once
// The two routines every inverse-kinematics solver shares: the orientation solve of two rotary
// axes and the choice of the turn of an angle nearest a reference. Angles are radians.
#include "core/geometry/NCVecteur3D.h"

// Rotations a about d1 (applied first) then b about d2 that take u onto the direction of t.
// nombre: 0 (no rotation reaches t), 1 or 2 angle pairs; (a1, b1) and (a2, b2). u is expected
// of unit length. The outputs are never a NaN: anything that cannot be computed gives 0 pairs.
void ResoutDeuxRotations(const NCVecteur3D& d1, const NCVecteur3D& d2, const NCVecteur3D& u, const NCVecteur3D& t,
                         float& a1, float& b1, float& a2, float& b2, int& nombre);

// Replaces a by the angle equal to it modulo a full turn that lies nearest to the reference r;
// a tie leaves it where it is.
void RapprocheAngle(float r, float& a);
