/*
 * Evaluates a polyline whose parameter counts segments: the integer part picks the segment and the
 * fraction interpolates along it. The same evaluation drives the sampling that looks for a point
 * count within tolerance. Corners are sought separately at the vertices, compared on the support
 * surface when the points are (u, v) pairs. The destructor frees the point array, so the chain
 * owns it.
 */
#include "geometry/models/curves/NCChaine.h"

#include "geometry/models/surfaces/NCSurface.h"

NCChaine::~NCChaine() { delete[] m_pPoints; }

void NCChaine::AllouePoints(int m)
{
    if (m_pPoints || m <= 0) return;
    m_pPoints = new NCVecteur3D[size_t(m)];
}

void NCChaine::CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente)
{
    const int n = m_nPoints;
    if (n <= 0 || !m_pPoints) return;
    if (n == 1) {
        point = m_pPoints[0];
        if (tangente) *tangente = NCVecteur3D::UnitaireX;
        return;
    }
    int k = int(t);
    if (k < 0) k = 0;
    // With four points, t = 2.25 gives k = 2 and a point a quarter of the way from point 2 to
    // point 3. From n - 1 upwards the last point is returned, so k + 1 stays inside the array.
    if (k < n - 1) {
        point = m_pPoints[k] + (m_pPoints[k + 1] - m_pPoints[k]) * (t - float(k));
        if (tangente) {
            *tangente = m_pPoints[k + 1] - m_pPoints[k];
            tangente->Normalise();
        }
        return;
    }
    point = m_pPoints[n - 1];
    if (tangente) {
        *tangente = m_pPoints[n - 1] - m_pPoints[n - 2];
        tangente->Normalise();
    }
}

void NCChaine::GetBornes(float bornes[2])
{
    bornes[0] = 0.0f;
    bornes[1] = m_nPoints > 0 ? float(m_nPoints - 1) : 0.0f;
}

unsigned int NCChaine::GetNombrePoints(float tolerance, float* estimation)
{
    const unsigned int n = m_nPoints > 0 ? unsigned(m_nPoints) : 0u;
    if (m_nDimension != 2 || !m_pSurface || n < 2) {
        if (estimation) *estimation = float(n);
        return n;
    }
    if (estimation) *estimation = 0.0f;
    // The whole interval [0, n - 1] is sampled.
    const float longueur = float(n - 1);
    unsigned int m = n;
    for (;;) {
        // Grows by about a tenth each round: 20 points lead to trials with 23, then 26.
        m = m + 1 + unsigned(0.1f * float(m));
        // At this cap the estimate keeps the 0 written above.
        if (m > 250) return 250;
        NCVecteur3D precedent;
        CalculePoint(0.0f, precedent, nullptr);
        bool passe = true;
        for (unsigned int i = 1; i < m && passe; ++i) {
            NCVecteur3D p, q;
            CalculePoint(longueur * float(i) / float(m - 1), p, nullptr);
            CalculePoint(longueur * (float(i) - 0.5f) / float(m - 1), q, nullptr);
            NCVecteur3D D = p - precedent;
            D.Normalise();
            // D has unit length, so the cross product's norm is the distance from the
            // mid-parameter point q to the chord.
            if (D.ProduitVectoriel(q - precedent).Norme() > tolerance) passe = false;
            precedent = p;
        }
        if (passe) {
            if (estimation) *estimation = float(m);
            return m;
        }
    }
}

int NCChaine::GetRaccord(float a, float b, float* t)
{
    if (m_bSansRaccord || m_nPoints < 3 || !m_pPoints) return 0;
    int i0 = int(a);
    int i1 = int(b);
    if (i0 < 0) i0 = 0;
    if (i1 > m_nPoints - 1) i1 = m_nPoints - 1;
    auto point = [&](int i) {
        if (m_nDimension != 2 || !m_pSurface) return m_pPoints[i];
        NCVecteur3D p;
        m_pSurface->CalculePoint(m_pPoints[i].x, m_pPoints[i].y, p, nullptr);
        return p;
    };
    for (int i = i0 + 1; i <= i1 - 1; ++i) {
        NCVecteur3D arrivee = point(i) - point(i - 1);
        NCVecteur3D depart = point(i + 1) - point(i);
        arrivee.NormaliseNonNul();
        depart.NormaliseNonNul();
        // A cosine below 0.98 is a turn of more than about 11.5 degrees; gentler bends are not
        // reported.
        if (arrivee.ProduitScalaire(depart) < 0.98f) {
            *t = float(i);
            return 2;
        }
    }
    return 0;
}
