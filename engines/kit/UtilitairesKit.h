#pragma once
// Small services of the kit layer around kit solids: the concavity check of a faceted tool
// body, frame axes as the exact unit vectors the kit expects, the placement of a Visicut
// solid from a frame, the vertex positions of a solid and the cut number of a step.
#include "core/geometry/NCRepere3D.h"
#include "platform/kit/LiTypes.h"

namespace NCConsult {
class Indice;
}

// 1 when no concave edge was found, 0 otherwise.
int VerifieConcavites(LtPrimitive solide);
// At most 30 positions into the caller's array; 1 when at least one was stored.
int GetSommetsSolide(LtPrimitive solide, NCVecteur3D* sommets, int& nombre);
void SetRepereSolide(LtPrimitive* solide, const NCRepere3D& repere);
// A direction within 1e-5 of a unit axis becomes that axis; small components become 0;
// the result is normalised.
void ConvertitDirection(const NCVecteur3D& direction, double out[3]);
LtPoint ConvertitDirection(const NCVecteur3D& direction);
void SetNumeroCoupe(const NCConsult::Indice& indice);
// The signed angle in degrees (radians x 57.295776) from u to v about the reference.
double AngleOrienteDegres(const NCVecteur3D& u, const NCVecteur3D& v, const NCVecteur3D& reference);
