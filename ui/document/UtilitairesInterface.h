#pragma once
// Small interface functions that dialogs, views and long computations share: the
// interruption of a long computation, the magnifier switch and the plan window's rows after a
// login, with the controls' helpers (UtilitairesControles.h). They run on the interface
// thread; the switches live in the application object.
#include "ui/controls/ServicesScene.h"
#include "ui/controls/UtilitairesControles.h"

// The interruption of a long computation: asked by a stop button, cleared before a run.
void DemandeInterruption();
void AnnuleInterruption();
// True once asked; the waiting messages are handled first, so a stop button can ask.
bool IsInterruptionDemandee();
// After a login: the first plan window of the active document gets its tree row 330 high and
// its form 60.
void AjustePanneauxGamme();
