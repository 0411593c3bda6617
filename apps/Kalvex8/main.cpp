// Kalvex8: the profile editor. Started by the simulator on a ".ncp" profile, a user and "REV"
// or "EXT", or alone (it then asks for a user). It ends with 0 when its window closes, 1 after a
// fatal start-up error and 2 when the start is refused (login cancelled, profile not opened).
#include <clocale>

#include "apps/Kalvex8/Kalvex8App.h"
#include "engines/demarrage/InstallationMoteur.h"

int main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    InstalleMoteur();
    kalvex::Kalvex8App application;
    return application.Lance(argc, argv);
}
