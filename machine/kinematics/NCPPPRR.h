#pragma once
// A five-axis machine of three linear and two rotary axes whose head must reach a target
// frame; both solutions of the orientation are given.
#include "machine/kinematics/NCCinematiqueComplexe.h"

class NCMachineEntite;

class NCPPPRR : public NCCinematiqueComplexe {
public:
    explicit NCPPPRR(NCMachine* machine = nullptr) : NCCinematiqueComplexe(machine, TYPE_PPPRR) {}

    // Registers of e1, e2, e3 (linear), e4, e5 (rotary), then the head's identifier.
    bool Init(const int* valeurs, int nombre) override;
    bool Init(int r1, int r2, int r3, int r4, int r5, int tete);
    // Needs a target: 0.
    int Resout(NCMachinePosition& position) override;
    // Number of solutions (0, 1 or 2); each holds the five register values e1 to e5. The
    // position keeps the angles of the last solution computed.
    int Resout(NCMachinePosition& position, const NCRepere3D& cible, float solution1[5], float solution2[5]);

    NCMachineEntite* GetEntite(int i) const { return m_e[i]; }

private:
    // The five values of one orientation solution (degrees before offsets); false when the
    // linear axes cannot be solved.
    bool Solution(NCMachinePosition& position, const NCRepere3D& cible, float a, float b, float solution[5]);

    NCMachineEntite* m_e[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
};
