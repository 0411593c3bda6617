#include "controller/builtins/FonctionsMouvement.h"

void InstalleFonctionsMouvement()
{
    static const bool installees = [] {
        InstalleFonctionsCinematiqueSerie();
        InstalleFonctionsTricept();
        InstalleFonctionsEntitesMachine();
        InstalleFonctionsOrientationOutil();
        return true;
    }();
    (void)installees;
}
