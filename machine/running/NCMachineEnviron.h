#pragma once
// The starting environment of a running machine's controllers: values of controller
// variables, ISO blocks to run, tool correctors, optional-skip switches, initial origins, and
// the special position, rapid mode, RTCP configuration, tool, head, table and program a run
// starts with. It is the variable file "Variable Orvanix" that the running machine names;
// the controllers apply it at the start of a run.
#include "core/containers/NCListeTabFixe.h"
#include "core/files/NCFile.h"
#include "machine/running/NCOriginesInitiales.h"
#include "machine/values/CValeur.h"
#include "machine/values/NCCorrector.h"

class NCMachineMove;

class NCMachineEnviron : public NCFile {
public:
    enum { MAX_OPSKIPS = 1000000 };

    explicit NCMachineEnviron(NCMachineMove* machine);
    NCMachineEnviron(const NCMachineEnviron&) = delete;
    NCMachineEnviron& operator=(const NCMachineEnviron&) = delete;
    ~NCMachineEnviron() override;

    int EchangeFichier() override { return Echange(*this); }
    // The environment's keys in the current chapter; 4, or 0 when the origin table of a
    // file that uses origins cannot be read.
    int Echange(NCFile& fichier) override;

    // Empties the variables, ISO blocks, correctors and optional skips.
    void Vide();
    void VideVariables() { m_variables.Vide(); }
    void VideBlocs() { m_blocs.Vide(); }
    void VideOpskips() { m_opskips.Vide(); }

    // Variable i; null past the list.
    CValeur* GetVariable(int i);
    int GetNbVariables() const { return int(m_variables.GetNombre()); }
    // The variable of exactly that name takes the value; otherwise a copy is appended.
    void SetVariable(const CValeur& valeur);
    // Text of ISO block i; null past the list or for a block the file gave no text.
    const char* GetBloc(int i);
    int GetNbBlocs() const { return int(m_blocs.GetNombre()); }
    // Appends a block named "bloc%03d" with the new count.
    void AjouteBloc(const char* texte);
    // Switch i; null past the list.
    bool* GetOpskip(int i);
    int GetNbOpskips() const { return int(m_opskips.GetNombre()); }
    void AjouteOpskip(bool etat) { *m_opskips.AjouteElement() = etat; }
    NCListeCorrectors& GetCorrectors() { return m_correctors; }

    // The origin table sized to (origins of channel 0's controller, registers).
    void InitialiseOrigines();
    // The running machine has channel 0's controller and a definition, and the table has
    // exactly those sizes.
    bool IsOriginesValides() const;
    NCOriginesInitiales& GetOrigines() { return m_origines; }
    bool IsUseOrigines() const { return m_bUseOrg; }
    void SetUseOrigines(bool v) { m_bUseOrg = v; }
    NCMachineMove* GetMachineMove() const { return m_pMachine; }

    bool m_bNewPosition = false;
    int m_nPosition = 0;
    bool m_bNewRapideMode = false;
    unsigned int m_nRapideMode = 0xFFFFFFFFu;
    bool m_bNewRtcp = false;
    int m_nRtcp = 0;
    bool m_bNewTool = false;
    int m_nTool = 0;
    bool m_bNewHead = false;
    int m_nHead = 0;
    bool m_bNewTable = false;
    int m_nTable = 0;
    bool m_bNewProg = false;
    CString m_prog;

private:
    // Origins of channel 0's controller, -1 without one.
    int OriginesControleur() const;

    NCMachineMove* m_pMachine;
    bool m_bUseOrg = false;
    NCOriginesInitiales m_origines;
    NCListeTabFixe<CValeur> m_variables{100};
    NCListeTabFixe<CValeur> m_blocs{100};
    NCListeCorrectors m_correctors;
    NCListeTabFixe<bool> m_opskips{100};
};
