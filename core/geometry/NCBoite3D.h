#pragma once

#include "core/geometry/NCVecteur3D.h"

class NCRepere3D;

// Axis-aligned bounding box: minimum then maximum corner. A new box is empty
// (minimum +1e8, maximum -1e8) and grows with Ajoute.
class NCBoite3D {
public:
    NCVecteur3D m_Min;
    NCVecteur3D m_Max;

    NCBoite3D();

    NCVecteur3D GetMin() const { return m_Min; }
    NCVecteur3D GetMax() const { return m_Max; }
    // Back to the empty box.
    void RAZ();

    // Grows the box to hold the point (no change hook).
    void Ajoute(const NCVecteur3D& p)
    {
        if (p.x < m_Min.x) m_Min.x = p.x;
        if (p.y < m_Min.y) m_Min.y = p.y;
        if (p.z < m_Min.z) m_Min.z = p.z;
        if (p.x > m_Max.x) m_Max.x = p.x;
        if (p.y > m_Max.y) m_Max.y = p.y;
        if (p.z > m_Max.z) m_Max.z = p.z;
    }
    // Largest extent over the three axes, 0 for an empty box.
    float GetPlusGrandeDimension() const;
    // The eight corners (each with its change hook called).
    void GetSommets(NCVecteur3D sommets[8]) const;
    // The box enclosing the eight corners transformed by the frame.
    NCBoite3D Transforme(const NCRepere3D& repere) const;
    // The box enclosing the box at both placements.
    NCBoite3D TransformeDeux(const NCRepere3D& repere1, const NCRepere3D& repere2) const;
    void TransformeDeux(const NCRepere3D& repere1, const NCRepere3D& repere2, NCBoite3D& resultat) const;
    bool Intersecte(const NCBoite3D& autre, float tol) const;
    // The tolerance is taken positive.
    bool Contient(const NCVecteur3D& p, float tol) const;
    // The tolerance as given: a negative one shrinks the box.
    bool ContientTol(const NCVecteur3D& p, float tol) const;
    // Ordered corners and a diagonal of at least 1e-4 and below 1e8.
    bool IsValide() const;
    // Each coordinate strictly less than tol apart.
    bool IsEgal(const NCBoite3D& autre, float tol) const;
};
