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
class NCMachinePosition;
class NCMachineEntite;
class NCStatistiqueCanal;
class CUlvo;
namespace NCConsult {
class ListeRecords;
}

// What the running machine asks of its channel controllers, which sit above it: the
// controller installs these functions when it is made.
struct NCFonctionsControleur {
    void (*detruit)(CUlvo* ulvo) = nullptr;
    void (*position)(const CUlvo* ulvo, int& programme, int& ligne) = nullptr;
    void (*signale)(CUlvo* ulvo, const char* texte) = nullptr;
    NCMachinePosition* (*positionCourante)(CUlvo* ulvo) = nullptr;
};

class NCMachineMove {
public:
    static void SetFonctionsControleur(const NCFonctionsControleur& fonctions);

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

    // The channel part of loading a definition: one settings object and one statistics
    // object per channel of the definition.
    void MetAJourCanaux();
    // Settings of channel i; null past the table.
    NCMachineCanal* GetCanal(int i) const;
    // Controller of channel i; null past the controllers.
    CUlvo* GetUlvo(int i) const;
    // Controller of channel i; null past the channels of the definition or the controllers.
    CUlvo* GetUlvoCanal(int i) const;
    // Gives channel i its controller, which the running machine then owns.
    void SetUlvo(int i, CUlvo* ulvo);
    // Current program number and line of channel i's controller; false without one.
    bool GetPositionProgramme(int i, int& programme, int& ligne) const;
    // The current axis position of channel i's controller; null without one.
    NCMachinePosition* GetPositionControleur(int i) const;
    NCStatistiqueCanal* GetStatistique(int i) const;

    // Channel i's decoded and executed stores, made new (existing stores are kept: the
    // plan empties them first); the decoded one is returned.
    NCConsult::ListeRecords* CreeListesRecords(int i);
    NCConsult::ListeRecords* GetListeRecordsDecodee(int i) const;
    NCConsult::ListeRecords* GetListeRecordsExecutee(int i) const;
    // Empties every store and resets its counters.
    void ReinitialiseListesRecords();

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
    // An error of channel i's controller: reported through the controller and counted in
    // the channel's statistics.
    void SignaleErreurCanal(int i, const char* texte);
    void FermeFichiersErreurs();

private:
    void OuvreLog(int i, const char* mode);

    bool m_bDetache = false;
    NCMachine* m_pMachine;
    NCTab<CUlvo*> m_controleurs{0, 0};
    NCTab<NCMachineCanal*> m_canaux{0, 0};
    NCTab<NCConsult::ListeRecords*> m_listesDecodees{0, 0};
    NCTab<NCConsult::ListeRecords*> m_listesExecutees{0, 0};
    int m_nNumeroMachine = 0;
    NCEtat m_etat;
    NCTab<NCEtat*> m_etatsCanal{0, 0};
    NCTab<FILE*> m_fichiersErreurs{0, 0};
    NCTab<NCStatistiqueCanal*> m_statistiques{0, 0};
};
