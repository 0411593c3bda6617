#pragma once
// The built-in functions of the machine, tools and corrections: their handlers go into the
// dispatcher's table, and the system variables' hooks into every controller.
#include "plan/process/OutilsGamme.h"

class CUlvo;
class NCOutilLibElement;

// Installs the handlers (once; every controller's construction asks for it).
void InstalleFonctionsMachine();

// The channel's current tool assembly; null without one.
NCOutilLibElement* GetOutilCourant(const CUlvo* ulvo);
// Where the channel looks for tools: its plan position, machine and channel.
NCPlaceOutil GetPlaceOutils(const CUlvo* ulvo);

// The handler families (each installs its own codes).
void InstalleFonctionsCorrecteurs();
void InstalleFonctionsOutils();
void InstalleFonctionsTolerances();
void InstalleFonctionsTetesTables();
void InstalleFonctionsVariables();
