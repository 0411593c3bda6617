#pragma once
// The geometry of a block move, apart from the channel: the centre of an arc programmed by
// its radius, the check that the end point lies on the circle, the sweep angle, and the
// shorter way of a rotary axis.
#include "core/geometry/NCVecteur3D.h"

// The centre of the arc from s to e about the unit normal n for the programmed radius r (its
// sign chooses the side). demiCorde receives half the chord in the plane of the arc. False
// when the radius is too small for the chord by more than the tolerance; a radius short of
// half the chord puts the centre on the middle of the chord.
bool CentreArcRayon(const NCVecteur3D& s, const NCVecteur3D& e, const NCVecteur3D& n, float r, float tolerance,
                    NCVecteur3D& centre, float& demiCorde);
// The distance of e from the centre less the radius, both seen in the plane of the arc.
float EcartFinArc(const NCVecteur3D& e, const NCVecteur3D& centre, const NCVecteur3D& n, float rayon);
// The sweep from s to e about n (radians, 0 to 2 pi), plus the whole turns; a full turn when
// e meets s. Both are seen in the plane of the arc: a helix's rise changes nothing.
float AngleArc(const NCVecteur3D& s, const NCVecteur3D& e, const NCVecteur3D& centre, const NCVecteur3D& n, int tours);
// The target of a rotary axis moving from depart brought a turn nearer when that is shorter;
// true when it was changed.
bool PlusCourtChemin(float depart, float& cible);
