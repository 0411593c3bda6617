/*
 * Keeps three corners and their normal in step: both are private, and Set and assignment replace
 * them together.
 */
#pragma once
// A triangle in space with the unit normal computed when its corners are set.
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"

class NCTriangle3D {
public:
    NCTriangle3D() = default;
    NCTriangle3D(const NCVecteur3D& c0, const NCVecteur3D& c1, const NCVecteur3D& c2) { Set(c0, c1, c2); }
    NCTriangle3D(const NCTriangle3D&) = default;
    NCTriangle3D& operator=(const NCTriangle3D& autre);

    void Set(const NCVecteur3D& c0, const NCVecteur3D& c1, const NCVecteur3D& c2);
    // The index wraps, so 3 gives corner 0 again; i must not be negative, because % keeps the
    // sign.
    NCVecteur3D GetSommet(int i) const { return m_c[i % 3]; }
    NCVecteur3D GetNormale() const { return m_normale; }
    NCRepere3D GetRepere() const;
    bool IsSurBord(const NCVecteur3D& p, float tolerance) const;
    bool Contient(const NCVecteur3D& p, float tolerance) const;

private:
    NCVecteur3D m_c[3];
    NCVecteur3D m_normale;
};
