#pragma once
// What the machine states need of the current process plan, which sits above them: the
// running machines of the plan, and the plan's state update. The plan installs both when it
// becomes current; without a plan the list is empty and the update does nothing.
#include "core/containers/NCTab.h"

class NCEtat;
class NCMachineMove;

typedef void (*ListeMachinesEnCoursFonction)(NCTab<NCMachineMove*>& machines);
typedef void (*MetAJourEtatFonction)(NCEtat& etat);

void SetFonctionsGammeCourante(ListeMachinesEnCoursFonction machines, MetAJourEtatFonction miseAJour);
// The plan's machine element of a machine number (null without one), installed by the plan
// once it has machine elements.
typedef void* (*ElementMachineFonction)(int numero);
void SetElementMachineGamme(ElementMachineFonction element);
void* GetElementMachine(int numero);
// The running machines of the current plan in plan order; empty without a plan.
void ListeMachinesEnCours(NCTab<NCMachineMove*>& machines);
// Brings the state to the current plan's initial situation; nothing without a plan.
void MetAJourEtatGammeCourante(NCEtat& etat);
