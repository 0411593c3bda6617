#pragma once
// The controller state a channel starts from (origins, variables, tool correctors, skip
// switches, the initial tool, head, table, position, rapid and RTCP modes, main program): a
// controller environment for the definition of the machine whose number the plan gives the
// element, saved in the element's own chapter. Plan execution hands it to the channel.
#include "plan/elements/NCGammeElement.h"

class NCGammeInitialisation2000;
class NCGammeMachine;
class NCMachineEnviron;
class NCMachineMove;

class NCGammeInitialisation : public NCGammeElement {
public:
    NCGammeInitialisation();
    // The same keys, bound to the same machine element, with an environment of its own
    // holding the same values.
    NCGammeInitialisation(const NCGammeInitialisation& autre);
    NCGammeInitialisation& operator=(const NCGammeInitialisation&) = delete;
    ~NCGammeInitialisation() override;

    // Forgets the machine and the environment, renumbers the plan and binds the element to
    // the machine element of its machine number (-1: the last one), with a new environment
    // for that element's running machine.
    void Initialise() override;
    // The base keys, then the environment's keys when there is one.
    int Echange(NCFile& fichier) override;
    // Loaded when the environment fits its machine (origin table of the controller's origins
    // by the machine's registers). The answer is the conversion of older data read from a
    // plan of the earlier generation (true when it carried everything over); false without.
    bool Charge() override;
    NCGammeElement* Duplique() const override { return new NCGammeInitialisation(*this); }

    NCGammeMachine* GetElementMachine() const { return m_pMachine; }
    NCMachineEnviron* GetEnvironnement() const { return m_pEnvironnement; }
    // The running machine of the bound machine element, or none.
    NCMachineMove* GetMachineMove() const;
    // Forgets the machine element and deletes the environment (the machine element is
    // leaving the plan).
    void Delie();

private:
    NCGammeMachine* m_pMachine = nullptr;
    NCMachineEnviron* m_pEnvironnement = nullptr;
    // The chapter of an older plan, read and waiting for the conversion at the load.
    NCGammeInitialisation2000* m_pAncien = nullptr;
};

// Loads the initialisation element at that position of the current plan's main list.
void ChargeInitialisation(int position);

// The controller environment of the element at that position of the current plan's main
// list, when the element belongs to that machine: a machine element's running machine's
// environment, or an initialisation element's own when it also belongs to the channel.
NCMachineEnviron* GetEnvironnementElement(int position, int machine, int canal);
