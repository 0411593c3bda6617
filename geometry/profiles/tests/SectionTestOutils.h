/*
 * Converts between plain coordinate lists and sections, so that tests state vertices as literals
 * and compare them within a tolerance.
 */
#pragma once
// Builders and checks shared by the section tests.
#include "geometry/profiles/NCProfil2D.h"

#include "geometry/profiles/tests/CoordonneesTestOutils.h"

using Sommets = Coordonnees;

inline NCProfil2D Section(const Sommets& pts)
{
    NCProfil2D s;
    for (const auto& [x, y] : pts) *s.AjouteElement() = NCProfil2DElement(x, y);
    return s;
}

inline Sommets SommetsDe(const NCProfil2D& s)
{
    Sommets r;
    for (UINT i = 0; i < s.GetNombre(); ++i) r.emplace_back(s.At(i).x, s.At(i).y);
    return r;
}

inline void ExpectSommets(const Sommets& attendu, const NCProfil2D& s, float tol = 1e-4f)
{
    ExpectCoordonnees(attendu, SommetsDe(s), tol, "vertex");
}

// Closed by repeating the first vertex: five entries for four corners.
inline const Sommets kCarre = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
