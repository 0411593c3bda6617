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
        return true;
    }();
    (void)installees;
}
