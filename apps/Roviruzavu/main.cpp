// Roviruzavu: installs the CAD host's add-in module described by Module\Module.txt from
// Module\Module.zip beside the program, and registers it.
#include "apps/Roviruzavu/ModuleInstallation.h"
#include "apps/Roviruzavu/RoviruzavuApp.h"

int main(int argc, char** argv)
{
    CModuleInstallation::InstallSignalCleanup();
    CRoviruzavuApp application;
    return application.Lance(argc, argv);
}
