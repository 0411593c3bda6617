// orvanix-dev-gamme [options] plan.ovn ...: a developer program. Recalculates each plan of
// an installation as a user (demo by default) and prints where the records, logs and
// statistics went; with -s it then simulates the plan without a window and prints what the
// simulation found. The exit status is 0 when every plan ran without an error, 1 when a plan
// could not be opened, loaded or run or a result could not be written, 2 when a plan ran and
// its channels reported errors, 64 for a wrong command line, and 128 plus the signal when a
// signal stopped it.
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/dev-gamme/RecalculGamme.h"
#include "apps/dev-gamme/SimulationGamme.h"
#include "engines/demarrage/InstallationMoteur.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/ulvo/ServicesUlvo.h"
#include "platform/registry/WinRegistry.h"
#include "services/application/ObjetsProgramme.h"

namespace {

const char* const kUsage =
    "usage: %s [-u user] [--home folder] [--max-statements n] [--max-seconds s] [-s [-e kind]] [--] plan.ovn ...\n"
    "  -u user             the user whose folders the plans use (default demo)\n"
    "  -s                  simulate each plan that ran: removed volume, alerts, collisions, cycle time\n"
    "  -e kind             the engine of the simulation (0 dynamic, 4 Z-buffer; default the plan's own)\n"
    "  --home folder       the installation folder (else ORVANIX_HOME, else the program's own)\n"
    "  --max-statements n  statements a channel may run without moving before it is stopped\n"
    "                      (default %.0f, 0 for no limit)\n"
    "  --max-seconds s     seconds a channel may run without moving (default %.0f, 0 for no limit)\n"
    "A signal (Ctrl-C) stops the run; the results written so far stay whole.\n";

int Usage(const char* programme, const std::string& erreur)
{
    const ServicesUlvo::LimitesSansMouvement defaut;
    if (!erreur.empty()) std::fprintf(stderr, "%s: %s\n", programme, erreur.c_str());
    std::fprintf(erreur.empty() ? stdout : stderr, kUsage, programme, defaut.instructions, defaut.secondes);
    return erreur.empty() ? 0 : 64;
}

// A limit: a number of at least 0.
bool LitLimite(const char* texte, double& valeur)
{
    char* fin = nullptr;
    errno = 0;
    valeur = std::strtod(texte, &fin);
    return fin != texte && *fin == '\0' && errno == 0 && std::isfinite(valeur) && valeur >= 0;
}

void Arret(int signal) { SignalArret = signal; }

// Where the installation in use comes from, said to the user before anything runs.
std::string SourceInstallation(bool option)
{
    if (option) return "--home";
    const char* home = std::getenv("ORVANIX_HOME");
    if (home && *home) return "ORVANIX_HOME";
    std::error_code e;
    const std::filesystem::path programme = std::filesystem::canonical("/proc/self/exe", e).parent_path();
    if (!e && !InstallationDuProgramme(programme.c_str()).IsEmpty()) return "the program's installation";
    return "the source tree: give --home or ORVANIX_HOME to run another";
}

} // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    // Each line reaches a pipe as it is written, in order, even when the run is killed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const char* utilisateur = "demo";
    std::string home;
    ServicesUlvo::LimitesSansMouvement limites;
    ReglagesSimulation simulation;
    bool simule = false;
    std::vector<const char*> plans;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (!options || a.empty() || a[0] != '-') {
            plans.push_back(argv[i]);
            continue;
        }
        if (a == "--") {
            options = false;
            continue;
        }
        if (a == "-h" || a == "--help") return Usage(argv[0], "");
        if (a == "-s") {
            simule = true;
            continue;
        }
        if (a == "-e") {
            char* fin = nullptr;
            const long type = i + 1 < argc ? std::strtol(argv[i + 1], &fin, 10) : -1;
            if (i + 1 >= argc || fin == argv[i + 1] || *fin || type < 0 || type > 5)
                return Usage(argv[0], "-e takes an engine kind from 0 to 5");
            simulation.type = int(type);
            ++i;
            continue;
        }
        if (a != "-u" && a != "--home" && a != "--max-statements" && a != "--max-seconds")
            return Usage(argv[0], "unknown option " + a);
        if (i + 1 >= argc || !*argv[i + 1]) return Usage(argv[0], a + " needs a value");
        const char* valeur = argv[++i];
        if (a == "-u") {
            utilisateur = valeur;
        } else if (a == "--home") {
            home = valeur;
        } else if (!LitLimite(valeur, a == "--max-statements" ? limites.instructions : limites.secondes)) {
            return Usage(argv[0], a + " takes a number of at least 0, not " + valeur);
        }
    }
    if (plans.empty()) return Usage(argv[0], "no plan file given");
    if (simulation.type >= 0 && !simule) return Usage(argv[0], "-e chooses the engine of -s: give -s too");

    if (!home.empty()) {
        std::error_code e;
        const std::filesystem::path dossier = std::filesystem::absolute(home, e);
        if (e || !std::filesystem::is_directory(dossier / "data", e)) {
            std::fprintf(stderr, "%s: the installation folder %s holds no data folder\n", argv[0], home.c_str());
            return 1;
        }
        ::setenv("ORVANIX_HOME", dossier.c_str(), 1);
    }
    const std::string source = SourceInstallation(!home.empty());
    std::printf("installation: %s (%s)\n", GetRepertoireInstallation().c_str(), source.c_str());

    struct sigaction action = {};
    action.sa_handler = Arret;
    action.sa_flags = SA_RESETHAND; // a second signal ends the program at once
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    ServicesUlvo::SetLimitesSansMouvement(limites);

    InstalleMoteur();
    if (!InitialiseCatalogues() || ChargeUtilisateurs() != 0) {
        std::fprintf(stderr, "the installation's catalogues or user list cannot be read\n");
        return 1;
    }
    if (!ConnecteUtilisateur(utilisateur, stderr)) return 1;
    int statut = GAMME_CALCULEE;
    for (const char* plan : plans) {
        if (SignalArret) break;
        statut = PireResultat(statut, RecalculeGamme(plan, stdout, simule ? &simulation : nullptr));
    }
    if (SignalArret) {
        std::printf("stopped by a signal (%s)\n", strsignal(SignalArret));
        return 128 + SignalArret;
    }
    return statut;
}
