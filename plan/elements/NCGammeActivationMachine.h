#pragma once
// Makes a machine the current one for the elements that follow it: the plan's numbering
// gives them this machine index, and execution switches to that machine here.
#include "plan/elements/NCGammeElement.h"

class NCGammeActivationMachine : public NCGammeElement {
public:
    NCGammeActivationMachine() : NCGammeElement(TYPE_ACTIVATION_MACHINE, CATEGORIE_OBJET, false) {}

    // The base keys, then "indice machine".
    int Echange(NCFile& fichier) override;
    NCGammeElement* Duplique() const override { return new NCGammeActivationMachine(*this); }

    int GetIndiceMachine() const { return m_nIndiceMachine; }
    void SetIndiceMachine(int indice) { m_nIndiceMachine = indice; }

private:
    int m_nIndiceMachine = 0;
};
