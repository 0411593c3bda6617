#pragma once
// An arm of two rotary axes and a linear one (a jack between a base and a moving platform:
// two rotations at its foot, an extension) whose end point e4 must reach the point that the
// platform it is anchored to carries.
#include "machine/kinematics/NCCinematiqueComplexe.h"

class NCMachineEntite;

class NCRRP : public NCCinematiqueComplexe {
public:
    explicit NCRRP(NCMachine* machine = nullptr) : NCCinematiqueComplexe(machine, TYPE_RRP) {}

    // Registers of e1 (rotary), e2 (rotary), e3 (linear) and e4 (end point).
    bool Init(const int* valeurs, int nombre) override;
    bool Init(int r1, int r2, int r3, int r4);
    // 1 when the rotations were solved; the linear register is written in any case.
    int Resout(NCMachinePosition& position) override;
    NCRRP* GetSolveurRRP(const int registres[4]) override;

    NCMachineEntite* GetEntite(int i) const { return m_e[i]; }
    float GetLongueur() const { return m_fLongueur; }
    float GetLongueurReference() const { return m_fLongueurReference; }
    int GetSens() const { return m_nSens; }

    // The arm's solve shared with the arm of an RRPS: writes the linear register and, when
    // the rotations can be found, the two rotary ones (the turn nearest their current values);
    // refreshes the current length. 1 when the rotations were solved.
    static int ResoutBras(NCMachine& machine, NCMachineEntite* e1, NCMachineEntite* e2, NCMachineEntite* e3,
                          NCMachineEntite* bout, float longueurReference, int sens, NCMachinePosition& position,
                          float& longueur);
    // Reference length and sign of an arm from e1 to its end point along e3.
    static void MesureBras(NCMachineEntite* e1, NCMachineEntite* e3, NCMachineEntite* bout, float& longueur, int& sens);
    // The entity that drives register r when it is a plain entity with a link of that kind
    // (any kind when type is negative); null otherwise.
    static NCMachineEntite* EntitePlate(NCMachine& machine, int r, int type);

private:
    NCMachineEntite* m_e[4] = {nullptr, nullptr, nullptr, nullptr};
    float m_fLongueur = 0.0f;
    float m_fLongueurReference = 0.0f;
    int m_nSens = 0;
};
