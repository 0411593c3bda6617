/*
 * Stores curve points in a growable array and evaluates cubic polynomials to find how many points
 * a chordal tolerance needs.
 */
#include "controller/ulvo/NCTableNurbs.h"

#include <cmath>

NCPointNurbs& NCTableNurbs::AjoutePoint()
{
    // Growth replaces the array, so references obtained earlier become invalid; the 11th point
    // triggers it after the first ten.
    if (m_nombre >= m_capacite) {
        std::unique_ptr<NCPointNurbs[]> points(new NCPointNurbs[size_t(m_capacite + PAS)]);
        for (int i = 0; i < m_nombre; ++i) points[i] = m_points[i];
        m_points = std::move(points);
        m_capacite += PAS;
    }
    NCPointNurbs& p = m_points[m_nombre++];
    // Vide keeps old values in the slots, so a reused one is cleared.
    p = NCPointNurbs();
    return p;
}

NCVecteur3D PointPolynome(double t, const float c[12])
{
    double v[3];
    for (int k = 0; k < 3; ++k) {
        const float* a = c + 4 * k;
        v[k] = a[0] + t * (a[1] + t * (a[2] + t * a[3]));
    }
    return NCVecteur3D(float(v[0]), float(v[1]), float(v[2]));
}

int NombrePointsPolynome(double longueur, const float c[12], double tolerance)
{
    int n = 2;
    for (;;) {
        // Bounds the refinement: past 1000 the count is returned untested.
        if (n > 1000) return n;
        const double h = longueur / (n - 1);
        NCVecteur3D precedent = PointPolynome(0.0, c);
        bool trop = false;
        for (int i = 1; i < n && !trop; ++i) {
            const NCVecteur3D p = PointPolynome(i * h, c);
            const NCVecteur3D m = PointPolynome((2 * i - 1) * h / 2.0, c);
            const NCVecteur3D corde = p - precedent, milieu = m - precedent;
            const double l = corde.Norme();
            // A chord that closes on itself leaves the midpoint's whole distance as the error.
            const double ecart = l > 1e-12 ? corde.ProduitVectoriel(milieu).Norme() / l : milieu.Norme();
            // Tests the curve's distance from the chord, sampled halfway in t.
            if (ecart > tolerance)
                trop = true;
            else
                precedent = p;
        }
        if (!trop) return n;
        // The + 1 guarantees progress at small counts: 2, 3, 4, 5.
        n = int(1.1 * n + 1);
    }
}
