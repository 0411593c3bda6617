#pragma once
// The NURBS point table of a channel controller: the points NURBS_AddPoint reads from the
// program, until NURBS_Interp turns them into motion or NURBS_Reset empties the table. The
// degree is taken from the first point after the table was emptied.
#include <memory>

#include "core/geometry/NCVecteur3D.h"

struct NCPointNurbs {
    double x = 0.0, y = 0.0, z = 0.0;    // the main curve
    double x2 = 0.0, y2 = 0.0, z2 = 0.0; // the second curve
    double noeud = 0.0;
    double poids = 0.0;
    double ligne = 0.0; // program line
    double avance = 0.0;
};

class NCTableNurbs {
public:
    enum { PAS = 10 };

    NCTableNurbs() = default;
    NCTableNurbs(const NCTableNurbs&) = delete;
    NCTableNurbs& operator=(const NCTableNurbs&) = delete;

    int GetDegre() const { return m_degre; }
    void SetDegre(int degre) { m_degre = degre; }
    int GetNombre() const { return m_nombre; }
    int GetCapacite() const { return m_capacite; }
    NCPointNurbs& GetPoint(int i) { return m_points[i]; }
    const NCPointNurbs& GetPoint(int i) const { return m_points[i]; }
    // A new point (all zero) at the end; the storage grows by ten points at a time.
    NCPointNurbs& AjoutePoint();
    // No point; the degree and the storage stay.
    void Vide() { m_nombre = 0; }

private:
    int m_degre = 3;
    std::unique_ptr<NCPointNurbs[]> m_points;
    int m_nombre = 0;
    int m_capacite = 0;
};

// A cubic polynomial in space: for x, y and z the coefficients of t^0, t^1, t^2 and t^3, at
// coefficients[4 * axis + power].
NCVecteur3D PointPolynome(double t, const float coefficients[12]);
// The number of points (2 to about 1000) that keeps the polynomial between t = 0 and
// t = longueur within the chordal tolerance of the chords through them.
int NombrePointsPolynome(double longueur, const float coefficients[12], double tolerance);
