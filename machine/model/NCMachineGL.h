#pragma once
// The scene of a machine preview: a running machine drawn with all its elements at their
// current positions, from a simulation state of its own so that the preview never touches
// the state of a running simulation.
#include "machine/state/NCEtat.h"
#include "scene/gl/NCGL.h"

class NCMachine;
class NCMachineMove;

class NCMachineGL : public NCGL {
public:
    NCMachineGL();
    ~NCMachineGL() override;

    // The machine shown (borrowed; null for none): the state is rebuilt from it with one
    // machine state of no plan, its objects placed, the reference frame taken from the
    // machine's base element, then InitialiseScene.
    void SetMachine(NCMachineMove* machine);
    NCMachineMove* GetMachineMove() const { return m_pMachine; }
    NCEtat& GetEtat() { return m_etat; }
    // Re-places the objects after the state's positions changed.
    void PlaceObjets();

    // Depth test, colour material and lighting on, the palette's background; with a machine,
    // display type 2 everywhere when the preferences ask for it, then the isometric view.
    virtual int InitialiseScene();
    virtual int DessineObjets();
    virtual void DessineFond() {}
    bool IsRepereCoinAffiche() const override { return false; }
    void InitEtatGL() override { InitialiseScene(); }
    void DessineScene() override { DessineObjets(); }
    bool GetBoite(NCVecteur3D& minimum, NCVecteur3D& maximum, int option) override;
    // Every attribute of the state given display type 2 in every view.
    void AfficheType2();

private:
    NCMachineMove* m_pMachine = nullptr;
    NCMachine* m_pDefinition = nullptr;
    NCEtat m_etat;
};
