#pragma once
// The general built-ins of the language: texts, values and variables; numbers, vectors and
// frames; profiles; positions. Each family installs its handlers in the built-in
// dispatcher where no handler is installed yet.
void InstalleFonctionsTexte();
void InstalleFonctionsNumeriques();
void InstalleFonctionsProfil();
void InstalleFonctionsPosition();
// All four families.
void InstalleFonctionsGenerales();
