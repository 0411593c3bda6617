/*
 * Installs the machine built-ins group by group on the first call; the static flag makes later
 * calls do nothing.
 */
#include "controller/builtins/FonctionsMachine.h"

void InstalleFonctionsMachine()
{
    static const bool installees = [] {
        InstalleFonctionsCorrecteurs();
        InstalleFonctionsOutils();
        InstalleFonctionsTolerances();
        InstalleFonctionsTetesTables();
        InstalleFonctionsVariables();
        return true;
    }();
    (void)installees;
}
