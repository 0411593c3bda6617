#pragma once
// One machine of a process plan as the simulator drives it: its definition, one controller
// and one settings object per channel, two record stores per channel, the simulation states
// the controllers decode into and the per-channel error logs and run statistics.
#include <cstdio>

#include "core/containers/NCTab.h"
#include "machine/state/NCEtat.h"
#include "platform/mfc/CString.h"

class NCMachine;
class NCMachineCanal;
class NCMachineEntite;
class NCStatistiqueCanal;
class CUlvo;
namespace NCConsult {
class ListeRecords;
}

class NCMachineMove {
public:
    NCMachineMove();
    NCMachineMove(const NCMachineMove&) = delete;
    NCMachineMove& operator=(const NCMachineMove&) = delete;
    virtual ~NCMachineMove();

    NCMachine* GetMachine() const { return m_pMachine; }
    int GetNbCanaux() const;
    // Highest register number of the definition + 1.
    int GetNbRegistres() const;
    NCMachineEntite* GetEntiteRegistre(int r) const;
    int GetNumeroMachine() const { return m_nNumeroMachine; }
    void SetNumeroMachine(int n) { m_nNumeroMachine = n; }
    bool IsDetache() const { return m_bDetache; }
    void SetDetache(bool v) { m_bDetache = v; }

    // The channel part of loading a definition: one settings object per channel of the
    // definition.
    void MetAJourCanaux();
    // Settings of channel i; null past the table.
    NCMachineCanal* GetCanal(int i) const;

    // The machine-wide state, the decoding state of channel i, and in it this machine's
    // state and channel i's state.
    NCEtat& GetEtat() { return m_etat; }
    NCEtat* GetEtatCanal(int i);
    NCEtatMachine* GetEtatMachine() { return m_etat.GetEtatMachine(UINT(m_nNumeroMachine)); }
    NCEtatMachine* GetEtatMachineCanal(int i);
    NCEtatCanal* GetEtatCanalCourant(int i);

    // Error logs of the channels, in the user's work folder.
    CString GetNomFichierErreurs(int i) const;
    // Opens log i anew (emptied); ReprendFichierErreurs appends to it.
    void OuvreFichierErreurs(int i);
    void ReprendFichierErreurs(int i);
    // The text and a line break, when log i is open.
    void EcritErreur(int i, const char* texte);
    void FermeFichiersErreurs();

private:
    void OuvreLog(int i, const char* mode);

    bool m_bDetache = false;
    NCMachine* m_pMachine;
    NCTab<NCMachineCanal*> m_canaux{0, 0};
    int m_nNumeroMachine = 0;
    NCEtat m_etat;
    NCTab<NCEtat*> m_etatsCanal{0, 0};
    NCTab<FILE*> m_fichiersErreurs{0, 0};
};
