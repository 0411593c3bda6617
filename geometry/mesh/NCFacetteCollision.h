#pragma once
// One facet of up to four points handed between builders, refinement, queries and tests:
// points with their indices, normal and bounding sphere.
#include "core/containers/NCTabFixe.h"
#include "core/geometry/NCBoite3D.h"
#include "core/geometry/NCRepere3D.h"
#include "geometry/mesh/NCVoisinage.h"

class NCFacetteCollision {
public:
    NCTabFixe<NCVecteur3D, 4> points;
    NCTabFixe<unsigned int, 4> indices;
    NCVecteur3D normale;
    NCVoisinage sphere;

    NCFacetteCollision() = default;
    NCFacetteCollision(const NCFacetteCollision& autre) { *this = autre; }
    NCFacetteCollision& operator=(const NCFacetteCollision& autre);

    UINT GetNombre() const { return points.GetNombre(); }
    // Sets both used counts (at most 4).
    void SetNombre(UINT n);
    // Stores point i (below 4), raising the count to i + 1 when it is below.
    void SetPoint(UINT i, const NCVecteur3D& p);
    const NCVecteur3D& Point(UINT i) const { return points.GetElements()[i]; }

    // Unit normal from edge cross products, other triples tried when degenerate; false and
    // (1, 0, 0) when every triple is degenerate.
    bool CalculeNormale();
    // Centre = mean of the points, radius = largest distance from it.
    void CalculeSphere();
    // Removes every point equal (within 1e-5 a coordinate) to a later point.
    void EnleveDoublons();
    // True when the line (p, d) meets the facet: meeting point and, when asked, the normal.
    bool IntersecteDroite(const NCVecteur3D& p, const NCVecteur3D& d, NCVecteur3D& point, NCVecteur3D* normale) const;
    void Translate(const NCVecteur3D& v);
    void Transforme(const NCRepere3D& repere);
    void GetBoite(NCBoite3D& boite) const;
};
