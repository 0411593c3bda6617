#pragma once
// The circle of a circular motion, as the channel state, the circular record and the
// trajectory's circle context all carry it: one copy serves the three.
#include <cmath>

#include "core/geometry/NCVecteur3D.h"
#include "platform/win32/WinTypes.h"

struct NCCercleMouvement {
    int m_nCercleG = 2; // the interpolation code of the circle
    NCVecteur3D m_centre;
    float m_fRayon = 0.0f;
    NCVecteur3D m_debut;
    NCVecteur3D m_fin;
    NCVecteur3D m_axe;     // unit normal of the circle's plane
    int m_nTours = 0;      // whole turns added to the arc
    float m_fAngle = 0.0f; // swept angle

    void SetCercle(const NCCercleMouvement& autre) { *this = autre; }
};

// A circle cut into equal steps of angle and of rise along the normal: the points the
// trajectory records, and what a circular record recomputes them from, so that both are the
// same to the bit.
class NCDecoupeCercle {
public:
    NCDecoupeCercle(const NCCercleMouvement& c, UINT segments) : m_c(c), m_nSegments(segments)
    {
        const NCVecteur3D& n = c.m_axe;
        m_e1 = c.m_debut - c.m_centre;
        m_e1 -= n * m_e1.ProduitScalaire(n);
        m_e1.Normalise();
        m_e2 = n.ProduitVectoriel(m_e1);
        m_fDelta = c.m_fAngle / float(segments);
        m_fHauteur = n.ProduitScalaire(c.m_fin - c.m_debut) / float(segments);
    }
    // The same from the steps Pas gave for that circle and that number of segments.
    NCDecoupeCercle(const NCCercleMouvement& c, UINT segments, const float pas[5]) : m_c(c), m_nSegments(segments)
    {
        m_e1 = NCVecteur3D(pas[0], pas[1], pas[2]);
        m_e2 = c.m_axe.ProduitVectoriel(m_e1);
        m_fDelta = pas[3];
        m_fHauteur = pas[4];
    }
    // The first in-plane direction, the angle step and the rise step, to be kept.
    void Pas(float pas[5]) const
    {
        pas[0] = m_e1.x;
        pas[1] = m_e1.y;
        pas[2] = m_e1.z;
        pas[3] = m_fDelta;
        pas[4] = m_fHauteur;
    }
    // Point i; the last one (i == segments) is the circle's end itself.
    NCVecteur3D Point(UINT i) const
    {
        if (i >= m_nSegments) return m_c.m_fin;
        const float a = float(i) * m_fDelta;
        return m_c.m_centre + m_e1 * (m_c.m_fRayon * std::cos(a)) + m_e2 * (m_c.m_fRayon * std::sin(a)) +
               m_c.m_axe * (float(i) * m_fHauteur);
    }

private:
    const NCCercleMouvement& m_c;
    UINT m_nSegments;
    NCVecteur3D m_e1, m_e2;
    float m_fDelta = 0.0f;
    float m_fHauteur = 0.0f;
};
