#pragma once
// Entry points of the mesh repair for the rest of the system: a collision object is copied
// into a polyhedron, repaired there and written back only when the repair succeeded, so a
// failed repair leaves the caller's object as it was. Also the triangulated cap of a planar
// profile for the collision-object builders.
#include "core/geometry/NCVecteur2D.h"
#include "geometry/profiles/NCProfil.h"

class NCMaillageCol;
class NCCollisionFixe;
namespace NCPolyTool {
class NCFenetreProgression;
}

// Cleans the object's mesh without hole repair (weld, clean, orient, sharp edges, smoothed
// normals). Tolerance, largest sewing tolerance, sharp-edge angle in degrees, largest
// border-edge count.
bool ReparePieceCol(NCMaillageCol& objet, float tolerance, float toleranceMax, float angle, int tailleMax);

// Repairs the object with hole repair, as one mesh or piece by piece (each piece its own
// mesh, the pieces kept in their order and colours); progress is reported to the window
// given, if any, for the whole object only.
bool RepareObjetSimulation(NCMaillageCol& objet, bool parPiece, float tolerance, float toleranceMax, float angle,
                           int tailleMax, NCPolyTool::NCFenetreProgression* fenetre = nullptr);

// Repairs a tool body of the solid-machining kit and makes it convex, then smooths it again.
bool RepareOutilKit(NCMaillageCol& objet, float tolerance, float toleranceMax, float angle, int tailleMax);

// Fills the piece with the triangulation of the closed planar profile (without its closing
// point) at height z: sens 1 keeps the profile's winding with the normal (0, 0, 1), -1
// reverses it with the normal (0, 0, -1). False, the piece untouched, when the profile
// cannot be cut into triangles.
bool TrianguleProfil(const NCProfil<NCVecteur2D>& profil, float z, int sens, NCCollisionFixe& piece, float tolerance);
