#pragma once
// A channel controller as plan execution drives it: the plan's view of a CUlvo. The object
// only points at its controller, so the plan may make one whenever it needs it.
#include "plan/execution/NCCanalExecution.h"

class NCCanalUlvo : public NCCanalExecution {
public:
    explicit NCCanalUlvo(CUlvo* ulvo) : m_ulvo(ulvo) {}

    void SetListeRecords(NCConsult::ListeRecords* liste) override;
    void SetNumeroMachine(int machine) override;
    void SetEtats(NCEtat* etat, NCEtat* etat2, NCEtat* etatMachine, NCEtat* etatPlan) override;
    void SetRepertoires(const char* memoire, const char* programmes, const char* premierProgramme) override;
    void InstalleRappels(NCGamme* gamme) override;
    void SetDebug(int mode) override;
    void FinExecution() override;
    bool ChargeProgrammePrincipal(const char* fichier) override;
    void LibereBlocs() override;

    bool IsContexteExecution() const override;
    bool Pas() override;
    int GetStatutArret() const override;
    void SetEnCours(bool enCours) override;

    CUlvo* GetUlvo() const override { return m_ulvo; }
    NCMachineMove* GetMachineMove() const override;
    int GetNumeroMachine() const override;
    int GetNumeroCanal() const override;
    NCConsult::ListeRecords* GetListeRecords() const override;
    NCEtat* GetEtat() const override;
    NCEtat* GetEtatPlan() const override;
    int GetLignePrincipale() const override;
    void SetOutilCourant(NCOutilLibElement* outil) override;
    void ChangeOutil(int numero, NCOutilLibElement* outil) override;
    void AppliqueInitialisation(NCMachineEnviron* environnement) override;
    bool ExecuteMacro(const char* nom) override;
    void SignaleErreur(const char* texte) override;
    void AjoutePhase(const char* nom) override;
    NCListePhases* GetPhases() const override;
    NCListeBalises* GetBalises() const override;

private:
    CUlvo* m_ulvo;
};

// What the controllers give plan execution: the channel objects of the plan. Called at
// program start-up, with the other installers of the controller layer.
void InstalleCanauxGamme();

// Every installer of the controller layer that a program calls at start-up before it runs a
// plan: the running machines' and executors' controller functions, and the plan channels.
void InstalleControleurs();
