#pragma once
// Records that save whole states or change the equipment of a machine during replay:
// snapshots of a simulation state, of a machine state and of a channel state; tool changes,
// heads and tables of a channel; motors, coolant, coupled registers and driven registers.
#include "machine/records/Record.h"
#include "machine/state/NCCopieAxes.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "machine/state/NCMachineFlag.h"

class NCOutilLibElement;

namespace NCConsult {

// Kind 6.
class RecordEtat : public Record {
public:
    // The saved state's dynamic values, then every machine's pending positions set to its
    // current ones so that a following motion does not move it.
    void Applique(UINT pas, NCEtat* etat) override;
    int Ecrit(CString& texte) override;
    // Kind and time; the own state sized to the running machines, then the other's values.
    void Copie(const Record& autre) override;

    NCEtat m_etat;
};

// Kind 7.
class RecordEtatMachine : public RecordMachine {
public:
    void AppliqueMachine(UINT pas, NCEtatMachine* etatMachine) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    NCEtatMachine m_etat;
};

// Kinds 8 and 44.
class RecordEtatCanal : public RecordCanal {
public:
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    NCEtatCanal m_etat;
};

// Kind 4.
class RecordChgTool : public RecordCanal {
public:
    void AppliqueMachine(UINT pas, NCEtatMachine* etatMachine) override;
    // Only the channel's current tool.
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    int m_nTete = 0;
    int m_nOutil = 0;
    unsigned char m_bPresent = 0;
    int m_nPorteOutil = 0;
    NCOutilLibElement* m_pOutil = nullptr; // referred to: the tool library outlives the store
};

// Kind 13.
class RecordHead : public RecordCanal {
public:
    void AppliqueMachine(UINT pas, NCEtatMachine* etatMachine) override;
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    // The controller numbers of the main head and of the current head.
    int m_nTete = 0;
    int m_nTeteTrajectoire = 0;
    // Their places among the machine state's heads, which the replay sets.
    int m_nIndiceTete = 0;
    int m_nIndiceTeteTrajectoire = 0;
};

// Kind 14.
class RecordTable : public RecordCanal {
public:
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    // The controller numbers of the new table and of the table the toolpath keeps.
    int m_nTable = 0;
    int m_nTableTrajectoire = 0;
    // Their ranks among the machine's tables, which the replay sets.
    int m_nIndiceTable = 0;
    int m_nIndiceTableTrajectoire = 0;
};

// Kind 25: state 0 off, 7 clockwise, 8 counter-clockwise.
class RecordMoteur : public RecordCanal {
public:
    void AppliqueMachine(UINT pas, NCEtatMachine* etatMachine) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    int m_nEntite = 0;
    int m_nEtat = 0;
    int m_nValeur = 0;
};

// Kind 26.
class RecordMoteurPilote : public RecordCanal {
public:
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    int m_nEntite = 0;
};

// Kind 51.
class RecordArrosage : public RecordCanal {
public:
    void AppliqueMachine(UINT pas, NCEtatMachine* etatMachine) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    unsigned char m_nArrosage = 0;
    int m_nIndice = 0; // the coolant element (from 0)
};

// Kind 47.
class RecordCopyAxe : public RecordCanal {
public:
    void AppliqueMachine(UINT pas, NCEtatMachine* etatMachine) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    NCCopieAxes m_copie;
};

// Kind 52.
class RecordTabRegistresPilotes : public RecordCanal {
public:
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    void Copie(const Record& autre) override;

    NCMachineFlag m_registres;
};

} // namespace NCConsult
