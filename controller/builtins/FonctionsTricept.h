#pragma once
// The Tricept built-ins of the controller language (InitTricept, GetTriceptFrame, the
// parameters, the inverse and direct kinematics, the singularity check) and the rotation
// between two directions (GetRotationMatrix).
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"

// The rotation that takes u onto v, turning about w when they are opposite: its angle
// (radians, the long way round when u x v points against w) and, in repere, the rotation by
// that angle divided by n. False when u, v or w is shorter than 0.001.
bool CalculeMatriceRotation(NCVecteur3D u, NCVecteur3D v, NCVecteur3D w, int n, float& angle, NCRepere3D& repere);
