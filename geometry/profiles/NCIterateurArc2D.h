#pragma once
// Stepper over one arc of a profile element: n chords, n + 1 points from the start angle to
// the end angle. Users advance it with Avance until the step j = n has been used.
#include "geometry/profiles/NCVecteur2DEvolue.h"

class NCIterateurArc2D {
public:
    explicit NCIterateurArc2D(const NCVecteur2DEvolue::Arc& arc, float tolerance = 0.1f) : m_arc(&arc)
    {
        Init(arc, tolerance);
    }

    void Init(const NCVecteur2DEvolue::Arc& arc, float tolerance);
    // j + 1, current angle recomputed from j; false once the last point (j = n) was passed.
    bool Avance()
    {
        ++m_j;
        m_angle = NCAngle(m_angleDebut + float(m_j) * float(m_increment));
        return m_j <= m_n;
    }
    bool EstFin() const { return m_j > m_n; }

    const NCVecteur2DEvolue::Arc& GetArc() const { return *m_arc; }
    unsigned GetNombre() const { return m_n; }
    unsigned GetIndex() const { return m_j; }
    NCAngle GetAngle() const { return m_angle; }
    NCAngle GetIncrement() const { return m_increment; }
    float GetRayon() const { return m_rayon; }

private:
    const NCVecteur2DEvolue::Arc* m_arc;
    float m_tolerance = 0.1f;
    NCAngle m_angleDebut;
    NCAngle m_angleFin;
    NCAngle m_increment;
    unsigned m_n = 0;
    unsigned m_j = 0;
    NCAngle m_angle;
    float m_rayon = 0.0f;
};

// The point at the stepper's current angle.
NCVecteur2D PointSurArc2D(const NCIterateurArc2D& iterateur);
