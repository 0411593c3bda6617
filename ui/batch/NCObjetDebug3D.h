#pragma once
// The face of the collision construction test shown in the scenes: its outline in red with a
// red sphere of ten pixels at each corner, and its normal as a green segment of 10 units.
#include "geometry/mesh/NCFacetteCollision.h"
#include "scene/objects/NCObjetGraphique.h"

class NCObjetDebug3D : public NCObjetGraphique {
public:
    NCObjetDebug3D() = default;
    ~NCObjetDebug3D() override;

    NCObjetGraphique* Dupliquer() override { return new NCObjetDebug3D(*this); }
    void Dessiner(NCGL* scene) override;

    NCFacetteCollision& GetFacette() { return m_facette; }

    NCFacetteCollision m_facette;
};

// Places the object in the current plan's state as a placed object (kind 16) that owns it,
// drawn, carried by the carrier of the state's last stock; false (and the object deleted)
// without a plan.
bool PlaceObjetDebug(NCObjetDebug3D* objet);
