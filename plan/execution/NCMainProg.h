#pragma once
// The main program the plan writes for one channel: one line for every element of the plan's
// main list, in plan order. Lines that concern the channel call its NC programs and
// initialisation files ("NCTAPE/"); every other line is a comment ("PPRINT/"). Line n is
// thus the element at position n, which the plan line callback relies on.
#include "core/containers/NCListeDEvolue.h"

class NCGamme;

class NCMainProg : public NCListeDEvolue<CString> {
public:
    NCMainProg(NCGamme* gamme, int machine, int canal) : m_pGamme(gamme), m_nMachine(machine), m_nCanal(canal) {}

    // Empties the list and writes the lines for the plan, machine and channel; the
    // initialisation files it calls are written in the user's work folder.
    void Genere();

    NCGamme* GetGamme() const { return m_pGamme; }
    int GetMachine() const { return m_nMachine; }
    int GetCanal() const { return m_nCanal; }

private:
    NCGamme* m_pGamme;
    int m_nMachine;
    int m_nCanal;
};
