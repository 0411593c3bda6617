#pragma once
#include "controller/macros/FonctionInterne.h"

// The general built-ins of the language: texts, values and variables; numbers, vectors and
// frames; profiles; positions. Each family installs its handlers in the built-in
// dispatcher where no handler is installed yet.
void InstalleFonctionsTexte();
// UNDEF's handler: while it is the one installed, UNDEF of a plain variable may be run
// without it (the element made undefined).
void UNDEFVariable(CMacro* macro, const FonctionInterne& fonction, CValeur* argument, CValeur* resultat,
                   char** curseur);
void InstalleFonctionsNumeriques();
void InstalleFonctionsProfil();
void InstalleFonctionsPosition();
// All four families.
void InstalleFonctionsGenerales();
