#pragma once
// Stepper over one arc of a profile element: n chords, n + 1 points from the start angle to
// the end angle. Users advance it with Avance until the step j = n has been used.
#include "geometry/profiles/IterateurArc.h"
#include "geometry/profiles/NCVecteur2DEvolue.h"

class NCIterateurArc2D : public IterateurArc<NCVecteur2DEvolue::Arc> {
public:
    explicit NCIterateurArc2D(const NCVecteur2DEvolue::Arc& arc, float tolerance = 0.1f) : IterateurArc(arc)
    {
        Init(arc, tolerance);
    }

    void Init(const NCVecteur2DEvolue::Arc& arc, float tolerance);
    unsigned GetIndex() const { return m_j; }
};

// The point at the stepper's current angle.
NCVecteur2D PointSurArc2D(const NCIterateurArc2D& iterateur);
