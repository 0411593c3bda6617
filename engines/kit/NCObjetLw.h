#pragma once
// A collision object that carries a body of the solid-machining kit, with a lock of its own:
// the simulation thread changes the body and the pieces while the interface draws them.
// The body is a kit handle that the kit session releases, never this object.
#include "core/system/NCObjetCritical.h"
#include "scene/objects/NCObjetCol.h"

class NCObjetLw : public NCObjetCol, public NCObjetCritical {
public:
    NCObjetLw();
    ~NCObjetLw() override;

    // Draws under the object's lock.
    void Dessiner(NCGL* scene) override;

    // The body of this object built from the source's facets (variant 1 fans, 2 indexed,
    // 3 two-sided; the solid kind of the caller); null for a null or empty source, and null
    // while no kit is linked into the program.
    void* ConstruitCorps(NCObjetCol* source, float tolerance, int variante, int genre);
    // The intersection of the source's silhouettes extruded along three axes; null without kit.
    void* ConstruitApproximation(NCObjetCol* source, float tolerance);
    void* GetCorps() const { return m_pCorps; }

    // True when a kit is linked into the program (none is in this build).
    static bool IsKitDisponible();

private:
    void* m_pCorps = nullptr;
};
