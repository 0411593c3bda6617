#pragma once
// The nominal points of the last circular records read, computed once for the executors that
// replay the same arcs one after another (times, then travel limits) instead of a sine and a
// cosine a point in each. A point is the one RecordMouvementCirculaire::PointCercle gives, to
// the bit: the points are kept by what they follow from (circle, points, register columns), not
// by the record's address, so a record changed or released since is never mistaken.
#include <vector>

#include "machine/records/NCCercleMouvement.h"
#include "platform/win32/WinTypes.h"

namespace NCConsult {

class RecordMouvementCirculaire;

class PointsCercle {
public:
    // The nominal values of point p (below the record's number of points) of c, one a register.
    const float* Point(const RecordMouvementCirculaire& c, UINT p) { return Points(c) + size_t(p) * 3; }
    // Every point of c, three values a point.
    const float* Points(const RecordMouvementCirculaire& c);

private:
    struct Cle {
        NCCercleMouvement cercle;
        signed char coordonnees[3];
        UINT points;
        UINT registres;
    };
    struct Entree {
        Cle cle;
        bool valide = false;
        std::vector<float> valeurs; // three a point
    };
    static bool Egale(const Entree& e, const RecordMouvementCirculaire& c);

    Entree m_entrees[2];
    UINT m_nDerniere = 0;
};

} // namespace NCConsult
