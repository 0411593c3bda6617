#pragma once
// The arm of an RRP ending in a spherical wrist of three rotary axes: the first two wrist
// axes are turned so that the axis of the third follows the part the arm reaches.
#include "machine/kinematics/NCCinematiqueComplexe.h"

class NCMachineEntite;

class NCRRPS : public NCCinematiqueComplexe {
public:
    explicit NCRRPS(NCMachine* machine = nullptr) : NCCinematiqueComplexe(machine, TYPE_RRPS) {}

    // Registers of e1, e2 (rotary), e3 (linear) and the wrist e4, e5, e6 (rotary).
    bool Init(const int* valeurs, int nombre) override;
    bool Init(int r1, int r2, int r3, int r4, int r5, int r6);
    // 1 when the arm's rotations were solved, whatever the wrist gives.
    int Resout(NCMachinePosition& position) override;
    NCRRPS* GetSolveurRRPS(const int registres[6]) override;

    NCMachineEntite* GetEntite(int i) const { return m_e[i]; }
    float GetLongueur() const { return m_fLongueur; }
    float GetLongueurReference() const { return m_fLongueurReference; }
    int GetSens() const { return m_nSens; }

private:
    NCMachineEntite* m_e[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    float m_fLongueur = 0.0f;
    float m_fLongueurReference = 0.0f;
    int m_nSens = 0;
};
