/*
 * Installs the general built-ins by running the four family installers in turn.
 */
#include "controller/functions/FonctionsGenerales.h"

void InstalleFonctionsGenerales()
{
    InstalleFonctionsTexte();
    InstalleFonctionsNumeriques();
    InstalleFonctionsProfil();
    InstalleFonctionsPosition();
}
