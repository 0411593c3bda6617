#pragma once
// Conversions between the 2-D profiles (polylines of points x, y) and the section contours:
// a profile as one contour polyline in the plane z = 0, a contour as cleaned counter-clockwise
// profiles, and a profile that is not convex normalised through a contour.
#include "core/containers/NCListeTabFixe.h"
#include "geometry/profiles/NCProfil.h"

class NCListeFilPoint;
class NCVecteur2D;

// The contour emptied, then one point a profile point at (x, y, 0): the first of kind 3, the
// last of kind 5, the others of kind 4 (a single point is one kind-3 point).
void ContourDepuisProfil(const NCProfil<NCVecteur2D>& profil, NCListeFilPoint& contour);
// The profiles emptied, then one a polyline of the contour (from its kind-3 point to its
// kind-5 point), cleaned with the tolerance and turned counter-clockwise; points before the
// first polyline are dropped.
void ProfilsDepuisContour(NCListeFilPoint& contour, NCListeTabFixe<NCProfil<NCVecteur2D>>& profils, float tolerance);
// A profile that is not convex made into the profiles of its normalised contour: their number.
// 0, the list untouched, for a convex profile or one of fewer than three points.
int NormaliseProfil(const NCProfil<NCVecteur2D>& profil, NCListeTabFixe<NCProfil<NCVecteur2D>>& profils,
                    float tolerance);
