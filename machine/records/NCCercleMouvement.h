#pragma once
// The circle of a circular motion, as the channel state, the circular record and the
// trajectory's circle context all carry it: one copy serves the three.
#include <cmath>

#include "core/geometry/NCVecteur3D.h"
#include "core/geometry/NCVecteurPlat.h"
#include "platform/win32/WinTypes.h"

struct NCCercleMouvement {
    NCVecteurPlat m_centre;
    float m_fRayon = 0.0f;
    NCVecteurPlat m_debut;
    NCVecteurPlat m_fin;
    NCVecteurPlat m_axe;   // unit normal of the circle's plane
    int m_nTours = 0;      // whole turns added to the arc
    float m_fAngle = 0.0f; // swept angle
    // The interpolation code of the circle (2 or 3), last: a circular record's own bytes then
    // follow it in the same word, and the record takes 120 bytes in place of 128.
    signed char m_nCercleG = 2;

    void SetCercle(const NCCercleMouvement& autre) { *this = autre; }
};

// A circle cut into equal steps of angle, of rise along the normal and of radius, from the
// start to the end: the points the trajectory records, and what a circular record recomputes
// them from, so that both are the same to the bit. An end a little off the start's circle (the
// decimals of a program) is reached as controllers reach it, by a radius that changes evenly
// along the sweep, not by a jump at the end.
class NCDecoupeCercle {
public:
    NCDecoupeCercle(const NCCercleMouvement& c, UINT segments)
        : m_centre(c.m_centre), m_fin(c.m_fin), m_axe(c.m_axe), m_nSegments(segments)
    {
        const NCVecteur3D& n = m_axe;
        const NCVecteur3D debut = c.m_debut;
        m_e1 = debut - m_centre;
        m_fBase = n.ProduitScalaire(m_e1);
        m_e1 -= n * m_fBase;
        m_fRayon = m_e1.Norme();
        m_e1.Normalise();
        m_e2 = n.ProduitVectoriel(m_e1);
        NCVecteur3D f = m_fin - m_centre;
        f -= n * n.ProduitScalaire(f);
        m_fDelta = c.m_fAngle / float(segments);
        m_fHauteur = n.ProduitScalaire(m_fin - debut) / float(segments);
        m_fDeltaRayon = (f.Norme() - m_fRayon) / float(segments);
    }
    // Point i; the last one (i == segments) is the circle's end itself.
    NCVecteur3D Point(UINT i) const
    {
        if (i >= m_nSegments) return m_fin;
        const float a = float(i) * m_fDelta;
        const float r = m_fRayon + float(i) * m_fDeltaRayon;
        return m_centre + m_e1 * (r * std::cos(a)) + m_e2 * (r * std::sin(a)) +
               m_axe * (m_fBase + float(i) * m_fHauteur);
    }

private:
    NCVecteur3D m_centre, m_fin, m_axe;
    float m_fRayon = 0.0f; // the start's distance from the centre in the plane
    UINT m_nSegments;
    NCVecteur3D m_e1, m_e2;
    float m_fDelta = 0.0f;
    float m_fHauteur = 0.0f;
    float m_fBase = 0.0f; // the start's height above the centre along the normal
    float m_fDeltaRayon = 0.0f;
};
