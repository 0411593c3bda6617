#pragma once

#include "core/containers/NCListe.h"
#include "core/containers/NCListeS.h"
#include "core/geometry/NCLin.h"
#include "core/geometry/NCPln.h"
#include "core/geometry/NCVecteur3D.h"

namespace NCPolyTool {

class NCArete;
class NCSommet;

// One wall of a contour prism: the plane through the middle of a loop side, with the
// side's two vertices and the wall's side lines along the extrusion direction.
class NCPrismeFace : public NCPln {
public:
    NCSommet* sommet1 = nullptr;
    NCSommet* sommet2 = nullptr;
    NCLin cote1;
    NCLin cote2;

    NCPrismeFace() = default;
    ~NCPrismeFace() override = default;

    // Throws the int 1 for a side of zero length or parallel to the direction.
    void Construit(NCSommet* a, NCSommet* b, const NCVecteur3D& direction);
    // 0 apart, 1 crossing between the side lines, 2 contact at the edge's first end,
    // 3 at its second end, 4 the edge is the wall's base side or lies along the wall.
    int ClasseArete(const NCArete& arete, float tol) const;
};

// The open-ended prism a closed vertex loop raises along its mean normal; it tells
// whether a candidate edge runs inside the loop.
class NCPrisme {
public:
    NCVecteur3D direction;
    NCListeS<NCPrismeFace> faces;

    NCPrisme() = default;
    virtual ~NCPrisme() = default;

    void Vide() { faces.Vide(); }
    // One wall for each pair of consecutive vertices of the list (a closed loop is
    // given with its first vertex repeated at the end).
    void Construit(const NCListeS<NCSommet*>& sommets, const NCVecteur3D& dir);
    bool AreteDansPrisme(const NCArete& arete, float tol) const;
    bool ContientPoint(const NCSommet& s) const;
    bool CroiseParite(const NCArete& arete, float tol) const;
};

} // namespace NCPolyTool
