#pragma once
// The trihedron built-ins of the controller language (SETCORAXE, SETCIRAXE, SETLONAXE,
// SetTriedre, GetTriedre) and the points of an arc in space (CALPTCIR).
#include <array>
#include <vector>

typedef std::array<double, 3> NCPointEspace;

// The points of the arc from s about c to e in the plane of normal n, the chords within the
// tolerance: s first, e last, at least 2 and at most maximum points (only s when maximum is
// 1). None when s and e are not on one circle (radii 0.0001 apart) or the radius is null.
int CalculePointsCercle(const NCPointEspace& s, const NCPointEspace& c, const NCPointEspace& e, const NCPointEspace& n,
                        double tolerance, int maximum, std::vector<NCPointEspace>& points);
