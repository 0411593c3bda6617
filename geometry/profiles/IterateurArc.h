#pragma once
// Stepping shared by the arc steppers (plane profile arcs and measured arcs in space): n chords,
// n + 1 angles from the start angle to the end angle. Users advance with Avance until the step
// j = n has been used.
#include <cmath>

#include "core/geometry/NCAngle.h"

template <class Arc>
class IterateurArc {
public:
    // j + 1, current angle recomputed from j; false once the last point (j = n) was passed.
    bool Avance()
    {
        ++m_j;
        m_angle = NCAngle(float(m_angleDebut) + float(m_j) * float(m_increment));
        return m_j <= m_n;
    }
    bool EstFin() const { return m_j > m_n; }

    const Arc& GetArc() const { return *m_arc; }
    unsigned GetNombre() const { return m_n; }
    NCAngle GetAngle() const { return m_angle; }
    NCAngle GetIncrement() const { return m_increment; }
    float GetRayon() const { return m_rayon; }

protected:
    explicit IterateurArc(const Arc& arc) : m_arc(&arc) {}

    // Starts on arc from debut to fin (radians) at the given radius: one chord more than the
    // sweep over the chord step at the tolerance (20 .. 1000 steps a turn), at most 1000.
    void Demarre(const Arc& arc, float tolerance, float debut, float fin, float rayon)
    {
        m_arc = &arc;
        m_tolerance = tolerance;
        m_angleDebut = debut;
        m_angleFin = fin;
        const float s = fin - debut;
        m_rayon = rayon;
        NCAngle pas;
        pas.PasDiscretisation(m_rayon, tolerance, 20, 1000);
        // A sweep that is no figure (an arc whose ends are not) gets one chord, and the count
        // is capped before the conversion, which a nan or a huge quotient would overflow.
        const float q = std::fabs(s) / float(pas);
        m_n = std::isnan(q) ? 1u : q < 999.0f ? 1u + unsigned(q) : 1000u;
        m_increment = NCAngle(s / float(m_n));
        m_j = 0;
        m_angle = m_angleDebut;
    }

    const Arc* m_arc;
    float m_tolerance = 0.1f;
    NCAngle m_angleDebut;
    NCAngle m_angleFin;
    NCAngle m_increment;
    unsigned m_n = 0;
    unsigned m_j = 0;
    NCAngle m_angle;
    float m_rayon = 0.0f;
};
