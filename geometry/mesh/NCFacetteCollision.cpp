/*
 * Works on a single facet of up to four points: fills it, derives its normal and sphere, drops
 * repeated points, meets it with a line and moves it. The normal and sphere are stored results
 * that do not follow later changes to the points, so CalculeNormale and CalculeSphere must run
 * again after such a change. IntersecteDroite relies on the stored normal.
 */
#include "geometry/mesh/NCFacetteCollision.h"

#include <cmath>

NCFacetteCollision& NCFacetteCollision::operator=(const NCFacetteCollision& autre)
{
    if (&autre == this) return *this;
    const UINT n = autre.points.GetNombre();
    for (UINT i = 0; i < n; ++i) points.GetElements()[i] = autre.points.GetElements()[i];
    points.SetNombre(n);
    const UINT m = autre.indices.GetNombre();
    for (UINT i = 0; i < m; ++i) indices.GetElements()[i] = autre.indices.GetElements()[i];
    indices.SetNombre(m);
    normale = autre.normale;
    sphere = autre.sphere;
    return *this;
}

void NCFacetteCollision::SetNombre(UINT n)
{
    points.SetNombre(n);
    indices.SetNombre(n);
}

// Writing point 2 of an empty facet gives a count of 3 with points 0 and 1 left as they were;
// indices is not touched.
void NCFacetteCollision::SetPoint(UINT i, const NCVecteur3D& p)
{
    if (i >= 4) return;
    points.GetElements()[i] = p;
    if (points.GetNombre() < i + 1) points.SetNombre(i + 1);
}

bool NCFacetteCollision::CalculeNormale()
{
    const UINT n = points.GetNombre();
    const NCVecteur3D* p = points.GetElements();
    if (n >= 3) {
        // The first corner with a long enough cross product decides, wrapping past the last point.
        // For (0,0,0), (1,0,0), (1,1,0) the edges (1,0,0) and (0,1,0) give (0,0,1).
        for (UINT k = 0; k < n; ++k) {
            const NCVecteur3D& a = p[k];
            const NCVecteur3D& b = p[(k + 1) % n];
            const NCVecteur3D& c = p[(k + 2) % n];
            NCVecteur3D v = (b - a).ProduitVectoriel(c - b);
            const float l = v.Norme();
            if (l > 1e-12f) {
                normale = v * (1.0f / l);
                return true;
            }
        }
    }
    normale = NCVecteur3D(1, 0, 0);
    return false;
}

void NCFacetteCollision::CalculeSphere()
{
    const UINT n = points.GetNombre();
    const NCVecteur3D* p = points.GetElements();
    NCVecteur3D c;
    for (UINT i = 0; i < n; ++i) c += p[i];
    if (n > 0) c *= 1.0f / float(n);
    float r = 0.0f;
    for (UINT i = 0; i < n; ++i) {
        const float d = c.Distance(p[i]);
        if (d > r) r = d;
    }
    sphere = NCVoisinage(c.x, c.y, c.z, r);
}

void NCFacetteCollision::EnleveDoublons()
{
    UINT n = points.GetNombre();
    NCVecteur3D* p = points.GetElements();
    unsigned int* q = indices.GetElements();
    const bool avecIndices = indices.GetNombre() == n;
    UINT i = 0;
    while (i < n) {
        bool double_ = false;
        for (UINT j = i + 1; j < n && !double_; ++j) double_ = p[i].EgalAvecTolerance(p[j], 1e-5f);
        if (!double_) {
            ++i;
            continue;
        }
        // The later twin stays, and i does not advance because the next point has moved into its
        // slot: A, B, A, C becomes B, A, C.
        for (UINT k = i; k + 1 < n; ++k) {
            p[k] = p[k + 1];
            q[k] = q[k + 1];
        }
        --n;
    }
    points.SetNombre(n);
    if (avecIndices) indices.SetNombre(n);
}

bool NCFacetteCollision::IntersecteDroite(const NCVecteur3D& p, const NCVecteur3D& d, NCVecteur3D& point,
                                          NCVecteur3D* n) const
{
    const UINT nb = points.GetNombre();
    if (nb < 3) return false;
    const NCVecteur3D* s = points.GetElements();
    const float denominateur = normale.ProduitScalaire(d);
    if (std::fabs(denominateur) < 1e-12f) return false;
    // t is not limited, so a meeting point behind p counts too, and d need not be a unit vector.
    const float t = normale.ProduitScalaire(s[0] - p) / denominateur;
    const NCVecteur3D h = p + d * t;
    // Inside a convex facet: on the inner side of every edge, within a small tolerance
    // relative to the edge length so that shared edges do not let a ray slip through.
    for (UINT k = 0; k < nb; ++k) {
        const NCVecteur3D& a = s[k];
        const NCVecteur3D& b = s[(k + 1) % nb];
        const NCVecteur3D arete = b - a;
        const float l = arete.Norme();
        if (l < 1e-12f) continue;
        // Signed distance from the edge, positive inside when the points turn counter-clockwise
        // about the normal. For the edge (0,0,0) to (1,0,0), normal (0,0,1) and h = (0.5,-0.1,0)
        // it is -0.1, below the limit of -2e-5, so the line misses.
        const float cote = arete.ProduitVectoriel(h - a).ProduitScalaire(normale) / l;
        if (cote < -1e-5f * (1.0f + l)) return false;
    }
    point = h;
    if (n) *n = normale;
    return true;
}

void NCFacetteCollision::Translate(const NCVecteur3D& v)
{
    const UINT n = points.GetNombre();
    for (UINT i = 0; i < n; ++i) points.GetElements()[i] += v;
    const float r = sphere.rayon;
    sphere = NCVoisinage(sphere.x + v.x, sphere.y + v.y, sphere.z + v.z, r);
}

void NCFacetteCollision::Transforme(const NCRepere3D& repere)
{
    const UINT n = points.GetNombre();
    for (UINT i = 0; i < n; ++i) points.GetElements()[i] = repere.TransformePoint(points.GetElements()[i]);
    const NCVecteur3D c = repere.TransformePoint(NCVecteur3D(sphere.x, sphere.y, sphere.z));
    // The radius is carried over unchanged, so the sphere still encloses the points only when the
    // frame keeps lengths.
    const float r = sphere.rayon;
    sphere = NCVoisinage(c.x, c.y, c.z, r);
    normale = repere.TourneVecteur(normale);
}

void NCFacetteCollision::GetBoite(NCBoite3D& boite) const
{
    // Starting inverted lets the first point set both corners; a facet without points leaves the
    // box inverted.
    boite.m_Min.SetInfini();
    boite.m_Max.SetMoinsInfini();
    const UINT n = points.GetNombre();
    for (UINT i = 0; i < n; ++i) boite.Ajoute(points.GetElements()[i]);
}
