/*
 * Converts between plain coordinate lists and profiles, so that a test can write its input and its
 * expected result as literals and compare them within a tolerance.
 */
#pragma once
// Small builders and checks shared by the profile tests.
#include "geometry/profiles/NCProfilEvolue.h"

#include "geometry/profiles/tests/CoordonneesTestOutils.h"

using Points = Coordonnees;

inline NCProfilEvolue ProfilDePoints(const Points& pts, int coupant = 1)
{
    NCProfilEvolue p;
    for (const auto& [x, y] : pts) p.AjoutePoint(x, y, coupant);
    return p;
}

inline Points PointsDe(const NCProfilEvolue& p)
{
    Points r;
    for (UINT i = 0; i < p.GetNombre(); ++i) {
        const NCVecteur2DEvolue& e = p.At(i);
        // Only start points are listed, so the end of the last element is not compared.
        r.emplace_back(e.GetPointDebut().x, e.GetPointDebut().y);
    }
    return r;
}

inline void ExpectPoints(const Points& attendu, const NCProfilEvolue& p, float tol = 1e-4f)
{
    ExpectCoordonnees(attendu, PointsDe(p), tol, "point");
}
