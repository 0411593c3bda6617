#pragma once

#include "core/geometry/NCCercle.h"
#include "core/geometry/NCLin.h"
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"

// An infinite plane: a point, a unit normal and d = -(normal . point), so that p
// lies in the plane when normal . p + d = 0.
class NCPln {
public:
    NCVecteur3D m_Point;
    NCVecteur3D m_Normale;
    float m_D = 0.0f;

    // Null point and normal.
    NCPln() = default;
    NCPln(const NCVecteur3D& point, const NCVecteur3D& normale);
    NCPln(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c);
    NCPln(const NCPln&) = default;
    NCPln& operator=(const NCPln&) = default;
    virtual ~NCPln() = default;

    // 0, or 1 when the normal was null and replaced by (1, 0, 0).
    int Set(const NCVecteur3D& point, const NCVecteur3D& normale);
    // Plane through three points; false, unchanged, when two are closer than 0.001.
    bool Set(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c);
    NCVecteur3D GetPoint() const { return m_Point; }
    NCVecteur3D GetNormale() const { return m_Normale; }
    float GetD() const { return m_D; }

    NCVecteur3D Projete(const NCVecteur3D& p) const;
    bool ContientPoint(const NCVecteur3D& p, float tol) const;
    // Same normal within 1e-5 and the other's point in this plane within 1e-4.
    bool IsMemePlan(const NCPln& autre) const;
    // Origin the plane's point, Z its normal.
    NCRepere3D GetRepere() const;

    // 1 crossing point, 2 line in the plane (p = the plane's point), 0 parallel.
    int Intersection(const NCLin& ligne, NCVecteur3D& p) const;
    // 1 crossing line, 2 same plane (a line of it), 0 parallel planes.
    int Intersection(const NCPln& autre, NCLin& ligne) const;
    // 1 one or two points (p2 = p1 when tangent), 2 circle in the plane (two points
    // of it), 0 none.
    int Intersection(const NCCercle& cercle, NCVecteur3D& p1, NCVecteur3D& p2) const;
};
