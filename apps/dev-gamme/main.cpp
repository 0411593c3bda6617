// orvanix-dev-gamme [-u user] plan.ovn ...: a developer program. Recalculates each plan of
// the installation found through ORVANIX_HOME (the default installation of data/) as the
// user (demo by default), and prints where the records, logs and statistics went.
#include <clocale>
#include <cstdio>
#include <cstring>

#include "apps/dev-gamme/RecalculGamme.h"
#include "engines/demarrage/InstallationMoteur.h"
#include "services/application/ObjetsProgramme.h"

int main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    const char* utilisateur = "demo";
    int premier = 1;
    if (argc > 2 && std::strcmp(argv[1], "-u") == 0) {
        utilisateur = argv[2];
        premier = 3;
    }
    if (premier >= argc) {
        std::fprintf(stderr, "usage: %s [-u user] plan.ovn ...\n", argv[0]);
        return 64;
    }
    InstalleMoteur();
    if (!InitialiseCatalogues() || ChargeUtilisateurs() != 0) {
        std::fprintf(stderr, "the installation's catalogues or user list cannot be read\n");
        return 1;
    }
    if (!ConnecteUtilisateur(utilisateur, stderr)) return 1;
    int statut = 0;
    for (int i = premier; i < argc; ++i) {
        const int s = RecalculeGamme(argv[i], stdout);
        if (s > statut) statut = s;
    }
    return statut;
}
