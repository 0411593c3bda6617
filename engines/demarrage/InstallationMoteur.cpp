/*
 * Runs the five installers one after the other, InstalleOutilsEtats first and
 * InstalleBrutEvolueIterateur last, without looking at a result in between.
 */
#include "engines/demarrage/InstallationMoteur.h"

#include "controller/execution/NCCanalUlvo.h"
#include "engines/kit/MoteurSolideKit.h"
#include "engines/simulation/NCBrutEvolueIterateur.h"
#include "tools/kinds/LecteurProfilAncien.h"
#include "tools/library/OutilsEtats.h"

void InstalleMoteur()
{
    InstalleOutilsEtats();
    InstalleLecteurProfilAncien();
    InstalleControleurs();
    InstalleMoteurSolideKit();
    InstalleBrutEvolueIterateur();
}
