/*
 * Holds function pointers that the plan installs and forwards each request through them, so this
 * layer needs no link to the plan; a pointer still null turns its request into an empty answer or
 * no action.
 */
#include "machine/state/EtatGammeCourante.h"

namespace {

ListeMachinesEnCoursFonction s_machines = nullptr;
MetAJourEtatFonction s_miseAJour = nullptr;
ElementMachineFonction s_element = nullptr;

} // namespace

void SetFonctionsGammeCourante(ListeMachinesEnCoursFonction machines, MetAJourEtatFonction miseAJour)
{
    s_machines = machines;
    s_miseAJour = miseAJour;
}

void ListeMachinesEnCours(NCTab<NCMachineMove*>& machines)
{
    // Emptied before the test, so entries from an earlier call never survive when no function is
    // installed.
    machines.Vide();
    if (s_machines) s_machines(machines);
}

void MetAJourEtatGammeCourante(NCEtat& etat)
{
    if (s_miseAJour) s_miseAJour(etat);
}

void SetElementMachineGamme(ElementMachineFonction element) { s_element = element; }

void* GetElementMachine(int numero) { return s_element ? s_element(numero) : nullptr; }
