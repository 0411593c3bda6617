#pragma once
// The built-ins of block moves, kinematics, axes and synchronisation, NURBS, profiles, tool
// definitions and motors: each family installs its codes in the dispatcher's table.

// Installs every family (once; every controller's construction asks for it).
void InstalleFonctionsMouvement();

void InstalleFonctionsCinematiqueSerie();
void InstalleFonctionsTricept();
void InstalleFonctionsEntitesMachine();
void InstalleFonctionsOrientationOutil();
void InstalleFonctionsTriedres();
void InstalleFonctionsDefinitionOutil();
void InstalleFonctionsMoteurs();
void InstalleFonctionsAxes();
void InstalleFonctionsProfils();
void InstalleFonctionsNurbs();
// The trajectory's axis macros run through the channel's controller.
void InstalleMacrosAxes();
