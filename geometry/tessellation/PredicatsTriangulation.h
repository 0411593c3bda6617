#pragma once
// Angles and plane predicates of the triangulation, all in single precision on the
// surface's (u, v) plane or about the surface normal. Angles are in degrees.
#include <cstddef>

#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCVecteur2D.h"
#include "core/geometry/NCVecteur3D.h"
#include "geometry/tessellation/NCContourNode.h"
#include "geometry/tessellation/NCFacetSommetBord.h"
#include "geometry/tessellation/NCPointNormale.h"
#include "geometry/tessellation/NCSommet.h"

// The angle from t to w whose sine is s, in [0, 360).
float AngleDepuisSinus(const NCVecteur3D& t, const NCVecteur3D& w, float s);
float AngleDepuisSinus(const NCVecteur2D& t, const NCVecteur2D& w, float s);
// Angle at v from the direction of suivant, counter-clockwise, to the direction of precedent:
// the interior angle of a counter-clockwise polygon. Mode 3 measures in 3-D about v's normal,
// falling back to (u, v) when the normal lies in the corner's plane; other modes use (u, v).
float AngleSommet(const NCSommet& precedent, const NCSommet& v, const NCSommet& suivant, int mode);
// Unsigned angle at o, in [0, 180].
float AngleEntre(const NCPointNormale& a, const NCPointNormale& o, const NCPointNormale& b);
// Angle at v from the direction of c to the direction of p about v's normal, in [0, 360).
float AngleOriente(const NCPointNormale& p, const NCPointNormale& v, const NCPointNormale& c);

// a, b, c turn counter-clockwise (collinear: false).
bool TourneAGauche(NCVecteur2D a, NCVecteur2D b, NCVecteur2D c);
// Winding test: a point on a side is inside, a point on a corner is not.
bool PointDansTriangle(NCVecteur2D p, NCVecteur2D a, NCVecteur2D b, NCVecteur2D c);
// Winding test on a loop that repeats its first point at the end; a loop point is inside.
bool PointDansContour(float u, float v, NCListeTabFixe<NCFacetSommetBord>& boucle);
// The same on the loop's points laid out in an array.
bool PointDansPoints(float u, float v, const NCVecteur2D* points, size_t n);

// Reverse the loop when needed so that it runs counter-clockwise (Direct) or clockwise.
void OrienteDirect(NCListeTabFixe<NCFacetSommetBord>& boucle);
void OrienteIndirect(NCListeTabFixe<NCFacetSommetBord>& boucle);
// The same on node loops; a reversal also exchanges every node's entry and exit sides.
void OrienteDirectNoeuds(NCListeTabFixe<NCContourNode>& boucle);
void OrienteIndirectNoeuds(NCListeTabFixe<NCContourNode>& boucle);

// Distance along u (along v) from p to the nearest crossing of the polyline by the line
// through p, forward when direction > 0, backward otherwise; 9999999 when there is none.
float DistanceCroisementU(NCListeTabFixe<NCFacetSommetBord>& polyligne, const NCFacetSommetBord& p, int direction);
float DistanceCroisementV(NCListeTabFixe<NCFacetSommetBord>& polyligne, const NCFacetSommetBord& p, int direction);

// Sector test of a boundary point against a ring node's entry and exit sides; du, dv are the
// grid steps. Code 3: inside the sector; 1, 2, 3 from the two half-plane conditions.
bool SecteurNoeud(const NCFacetSommetBord& p, const NCContourNode& n, float du, float dv, int& code);
