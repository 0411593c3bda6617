#include "controller/builtins/FonctionsMouvement.h"

void InstalleFonctionsMouvement()
{
    static const bool installees = [] {
        InstalleFonctionsCinematiqueSerie();
        InstalleFonctionsTricept();
        InstalleFonctionsEntitesMachine();
        InstalleFonctionsOrientationOutil();
        InstalleFonctionsTriedres();
        InstalleFonctionsDefinitionOutil();
        InstalleFonctionsMoteurs();
        InstalleFonctionsAxes();
        return true;
    }();
    (void)installees;
}
