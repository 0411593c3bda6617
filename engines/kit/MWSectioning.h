#pragma once
// The sectioning of the kit's stocks by the scene's cut planes. In RealVision and multi-cut
// sessions the kit cuts the stock display itself; in Visicut the faces lying in a plane are
// painted and the section contours go to the stocks' display objects. The kit's machining
// environment is saved before anything changes and restored when the sections go, so that
// the simulation goes on from the unsectioned state.
#include <cstddef>
#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "platform/kit/LiTypes.h"

class NCPlansCoupe;

struct MWAttribut {
    int nombre = 1;
    std::vector<LtAttributeClass> classes;
    std::vector<LtMaterial> valeurs;
    explicit MWAttribut(int n = 1) : nombre(n), classes(size_t(n), nullptr), valeurs(size_t(n), nullptr) {}
};

class MWSectioning {
public:
    MWSectioning() = default;
    virtual ~MWSectioning() = default;
    MWSectioning(const MWSectioning&) = delete;
    MWSectioning& operator=(const MWSectioning&) = delete;

    // Mode 0 Visicut, 5 multi-cut, 9 RealVision; false for any other mode.
    virtual bool Coupe(int mode, NCListeTabFixe<NCPlansCoupe>& plans);
    void Sauve(int quoi);
    int Restaure();
    void Libere();
    int RestaureEtLibere();
    // A new or opened document starts without sections.
    void EffaceDrapeaux();
    bool IsSauve() const { return m_bSauve; }
    int GetMode() const { return m_nMode; }

private:
    LtEnvironment m_environnement = nullptr;
    bool m_bSauve = false;
    bool m_bContours = false;
    bool m_bContoursFermes = false;
    int m_nMode = 0;
};

MWSectioning& GetMWSectioning();
