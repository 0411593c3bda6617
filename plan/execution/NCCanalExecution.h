#pragma once
// A channel controller as plan execution drives it. The controllers sit above the plan, so
// the plan reaches them through this interface, which the controller layer implements and
// installs (SetFabriqueCanalExecution); the plan's line and comment callbacks receive it.
#include "platform/mfc/CString.h"

class CUlvo;
class NCEtat;
class NCGamme;
class NCListeBalises;
class NCListePhases;
class NCMachineEnviron;
class NCMachineMove;
class NCOutilLibElement;
namespace NCConsult {
class ListeRecords;
}

class NCCanalExecution {
public:
    virtual ~NCCanalExecution() = default;

    // ---- set-up of a run ----
    // The decoded store the controller appends to.
    virtual void SetListeRecords(NCConsult::ListeRecords* liste) = 0;
    virtual void SetNumeroMachine(int machine) = 0;
    // First and second working states, the machine's state, and the plan state (the first
    // working state of channel 0 of machine 0, shared by every controller).
    virtual void SetEtats(NCEtat* etat, NCEtat* etat2, NCEtat* etatMachine, NCEtat* etatPlan) = 0;
    // The memory folder, the program folder and the folder of the plan's first ISO program
    // (each ends with a backslash, or is empty).
    virtual void SetRepertoires(const char* memoire, const char* programmes, const char* premierProgramme) = 0;
    // Installs the plan's line callback, line folder and comment callback for the plan.
    virtual void InstalleRappels(NCGamme* gamme) = 0;
    // 0 closes the debugger, 1 opens it, 2 opens it only when its own flag is set.
    virtual void SetDebug(int mode) = 0;
    // Clears the correctors table and the call stack; frees the loaded programs.
    virtual void FinExecution() = 0;
    // Loads the main program file and starts it; false when it cannot.
    virtual bool ChargeProgrammePrincipal(const char* fichier) = 0;
    // Frees the blocks of the current program.
    virtual void LibereBlocs() = 0;

    // ---- the run ----
    // A step can run (the controller has its execution context).
    virtual bool IsContexteExecution() const = 0;
    // One execution step; false when the controller stopped (GetStatutArret says why).
    virtual bool Pas() = 0;
    virtual int GetStatutArret() const = 0;
    virtual void SetEnCours(bool enCours) = 0;

    // ---- what the plan's callbacks use ----
    virtual CUlvo* GetUlvo() const = 0;
    virtual NCMachineMove* GetMachineMove() const = 0;
    virtual int GetNumeroMachine() const = 0;
    virtual int GetNumeroCanal() const = 0;
    virtual NCConsult::ListeRecords* GetListeRecords() const = 0;
    virtual NCEtat* GetEtat() const = 0;
    virtual NCEtat* GetEtatPlan() const = 0;
    // The 0-based main-program line the channel stands on.
    virtual int GetLignePrincipale() const = 0;
    // The tool assembly becomes the controller's current tool (no record).
    virtual void SetOutilCourant(NCOutilLibElement* outil) = 0;
    // The tool number the tool-change built-in reads, then the change to the assembly
    // (the change record; a missing assembly is reported).
    virtual void ChangeOutil(int numero, NCOutilLibElement* outil) = 0;
    // Applies a controller environment to the channel.
    virtual void AppliqueInitialisation(NCMachineEnviron* environnement) = 0;
    // Runs the controller macro of that name when it exists; false when it does not. An
    // error of the macro is thrown as its stop code.
    virtual bool ExecuteMacro(const char* nom) = 0;
    // Reports an error on the controller.
    virtual void SignaleErreur(const char* texte) = 0;
    // The controller's current phase name, added to its phase list unless present.
    virtual void AjoutePhase(const char* nom) = 0;
    virtual NCListePhases* GetPhases() const = 0;
    virtual NCListeBalises* GetBalises() const = 0;
};

// The channel of a controller, made by the controller layer; none until it installs it.
typedef NCCanalExecution* (*FabriqueCanalExecution)(CUlvo* ulvo);
void SetFabriqueCanalExecution(FabriqueCanalExecution fabrique);
// A new channel object for the controller (the caller deletes it); none without a factory
// or a controller.
NCCanalExecution* CreeCanalExecution(CUlvo* ulvo);

// The global cancel request of a plan run: set by the progress dialog, cleared when the
// channels are set up, read by the controllers every 100 steps.
void SetAnnulationGlobale(bool annule);
bool IsAnnulationGlobale();
