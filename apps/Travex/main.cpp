// Travex: the machine builder. Travex [machine's control.kin [user]]: without a user named by
// the simulator's hand-off, the login asks who works and on which machine.
#include <clocale>

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/app/TravexApp.h"
#include "engines/demarrage/InstallationMoteur.h"

int main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    InstalleMoteur();
    travex::InstalleFonctionsTravex();
    travex::TravexApp application;
    return application.Lance(argc, argv);
}
