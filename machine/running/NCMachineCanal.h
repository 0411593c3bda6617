#pragma once
// Settings of one channel of a running machine that the record stores read: the rapid-move
// mode, the principal axes, the machine tolerances and the subdivision switches.
#include "machine/records/Triedre.h"

class NCMachineMove;

// Machine tolerances of a channel ("Tolerance Machine"); angles in radians.
class NCToleranceMachine {
public:
    float m_fDecoupageG2G3 = 0.01f;
    float m_fDecoupageRotatif = 0.008726646f;
    float m_fDecoupageRotatifRapide = 0.08726647f;
    float m_fDecoupageLineaireTricept = 4.0f;
    float m_fSingularite = 2.0f;
    float m_fDecoupageNurbs = 0.01f;
    int m_nNombrePointsMax = 500;
    float m_fErreurMaxiInterpo = 0.01f;
    float m_fMouvementMini = 0.0f;
    float m_fMouvementMiniCorrectionRayon = 0.01f;
    bool m_bFiltreTrajectoire = true;
};

class NCMachineCanal {
public:
    NCMachineCanal(NCMachineMove* machine, int numero);
    NCMachineCanal(const NCMachineCanal&) = delete;
    NCMachineCanal& operator=(const NCMachineCanal&) = delete;
    ~NCMachineCanal();

    NCMachineMove* GetMachineMove() const { return m_pMachine; }
    int GetNumero() const { return m_nNumero; }
    // 0 interpolated rapid moves, 1 axis by axis, 2 reported and interpolated.
    int GetModeAvanceRapide() const { return m_nModeAvanceRapide; }
    void SetModeAvanceRapide(int mode) { m_nModeAvanceRapide = mode; }
    NCConsult::Triedre& GetAxesPrincipaux() { return m_axesPrincipaux; }
    NCToleranceMachine* GetTolerances() { return m_pTolerances; }
    // The machine has an entity with a parallel kinematics: linear moves are divided.
    bool IsTeteParallele() const { return m_bTeteParallele; }
    void SetTeteParallele(bool v) { m_bTeteParallele = v; }
    // The axis macros run on every move, whatever the compensation.
    bool IsMacrosAxes() const { return m_bMacrosAxes; }
    void SetMacrosAxes(bool v) { m_bMacrosAxes = v; }

private:
    NCMachineMove* m_pMachine;
    int m_nNumero;
    NCConsult::Triedre m_axesPrincipaux{-1, -1, -1};
    int m_nModeAvanceRapide = 0;
    NCToleranceMachine* m_pTolerances;
    bool m_bTeteParallele = false;
    bool m_bMacrosAxes = false;
};
