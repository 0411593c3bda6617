// Orvanix8: the simulator. Without -b it starts its windows (the application object: login,
// main frame, plans, DDE). With -b it runs the batch of every user without a window. The default user of the users
// directory becomes current (refused when it has a password: there is no one to ask), a new
// empty document is opened, and the batch of every user runs on it: each plan named by a
// user's batch plan is recalculated and simulated (the Z-buffer engine, or the solid kit
// when the plan asks for it) and its result, picture and film filed in the user's batch
// folder, the report in the default user's work folder. The exit status is 0 when every
// plan succeeded, 1 when one failed or the installation cannot be used, 64 for a wrong
// command line and 128 plus the signal when a signal (SIGINT, SIGTERM) stopped the run; the
// files written so far stay whole.
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "controller/ulvo/CUlvo.h"
#include "controller/ulvo/ServicesUlvo.h"
#include "engines/batch/NCBatchCluster.h"
#include "engines/batch/NCLanceurBatch.h"
#include "engines/demarrage/InstallationMoteur.h"
#include "plan/current/NCGammeSelection.h"
#include "platform/registry/WinRegistry.h"
#include "platform/win32/WinFile.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"
#include "ui/app/COrvanix8App.h"

namespace {

volatile std::sig_atomic_t signalArret = 0;

void Arret(int signal) { signalArret = signal; }
bool Annulation() { return signalArret != 0; }

// The batch mode of the application: the current plan's batch flag.
bool ModeBatch()
{
    NCGamme* gamme = GetGammeCourante();
    return gamme && gamme->IsBatch();
}

int Usage(const char* programme, const char* erreur)
{
    if (erreur) std::fprintf(stderr, "%s: %s\n", programme, erreur);
    std::fprintf(erreur ? stderr : stdout,
                 "usage: %s -b [--slurm [--partition P] [--node N]]\n"
                 "  -b  runs the batch of every user without a window: each plan named by a user's\n"
                 "      batch plan (<user>-BATCH.ovn in the user's batch folder) is simulated, its\n"
                 "      result (.out), picture (.jpg) and film (.avi) filed beside it, and the report\n"
                 "      BatchReport.txt written in the default user's work folder.\n"
                 "  --slurm  runs the plans on a Slurm cluster instead, one job array, one plan a task\n"
                 "      (each task this program's -b on its plan against this installation), waits for\n"
                 "      the array while printing its progress, and files every plan's results and\n"
                 "      report lines as a local run does; a failed or cancelled task is that plan's\n"
                 "      failure. --partition P submits to the partition P, --node N to its node N.\n"
                 "The installation is ORVANIX_HOME (else the program's own); a signal stops the run.\n",
                 programme);
    return erreur ? 64 : 0;
}

} // namespace

// The batch's summary and exit status, locally or on a cluster.
static int Bilan(const std::vector<NCLanceurBatch::ResultatPlan>& resultats, bool reussi, const char* arret)
{
    int echecs = 0;
    for (const auto& r : resultats) echecs += r.reussi ? 0 : 1;
    std::printf("batch: %zu plans, %zu simulated, %d failed\n", resultats.size(), resultats.size() - size_t(echecs),
                echecs);
    const CString rapport = GetCheminRapportBatch();
    if (!rapport.IsEmpty()) std::printf("report: %s\n", CheminHote(rapport).c_str());
    if (signalArret) {
        std::printf("stopped by a signal (%s)%s\n", strsignal(signalArret), arret);
        return 128 + signalArret;
    }
    return reussi ? 0 : 1;
}

// The batch run on a Slurm cluster: its summary and exit status as the local run's.
static int LanceCluster(const char* programme, const std::string& partition, const std::string& noeud)
{
    NCBatchCluster::Reglages reglages;
    reglages.partition = partition;
    reglages.noeud = noeud;
    reglages.sortie = stdout;
    reglages.interruption = Annulation;
    NCBatchCluster cluster(reglages);
    const bool reussi = cluster.Lance();
    if (!cluster.GetErreur().IsEmpty()) {
        std::fprintf(stderr, "%s: %s\n", programme, cluster.GetErreur().c_str());
        return 1;
    }
    return Bilan(cluster.GetResultats(), reussi, ": the cluster's tasks were cancelled");
}

// The batch run without a window.
static int LanceBatch(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    bool batch = false, slurm = false;
    std::string partition, noeud, taches;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-b" || a == "/b")
            batch = true;
        else if (a == "--slurm")
            slurm = true;
        else if (a == "--partition" && i + 1 < argc && argv[i + 1][0] != '-')
            partition = argv[++i];
        else if (a == "--node" && i + 1 < argc && argv[i + 1][0] != '-')
            noeud = argv[++i];
        else if (a == "-h" || a == "--help")
            return Usage(argv[0], nullptr);
        else if (batch && taches.empty() && NCBatchCluster::IsFichierTaches(a))
            taches = a; // a task of a cluster batch: the job's file, as the cluster hands it over
        else
            return Usage(argv[0], ("unknown argument " + a).c_str());
    }
    if (!batch) return Usage(argv[0], "give -b");
    if ((!partition.empty() || !noeud.empty()) && !slurm)
        return Usage(argv[0], "--partition and --node go with --slurm");
    if (slurm && !taches.empty()) return Usage(argv[0], "a cluster task does not submit again");
    if (slurm) {
        const CString raison = NCBatchCluster::RaisonIndisponible();
        if (!raison.IsEmpty()) {
            std::fprintf(stderr, "%s: %s\n", argv[0], raison.c_str());
            return 1;
        }
    }

    struct sigaction action = {};
    action.sa_handler = Arret;
    action.sa_flags = SA_RESETHAND; // a second signal ends the program at once
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    ServicesUlvo::ServicesApplication services;
    services.annulation = Annulation;
    ServicesUlvo::SetServicesApplication(services);
    CrochetModeBatch = ModeBatch;

    std::printf("installation: %s\n", GetRepertoireInstallation().c_str());
    InstalleMoteur();
    if (!InitialiseCatalogues() || ChargeUtilisateurs() != 0 || !ListeUsersGlobal) {
        std::fprintf(stderr, "%s: the installation's catalogues or user list cannot be read\n", argv[0]);
        return 1;
    }
    CUser* utilisateur = ListeUsersGlobal->GetUtilisateurPublic();
    if (!utilisateur) {
        std::fprintf(stderr, "%s: the users directory has no default user to run the batch as\n", argv[0]);
        return 1;
    }
    if (utilisateur->HasMotDePasse()) {
        std::fprintf(stderr, "%s: the default user %s has a password and there is no display to ask for it\n", argv[0],
                     utilisateur->GetNom().c_str());
        return 1;
    }
    UtilisateurCourant = utilisateur;
    if (!taches.empty()) return NCBatchCluster::LanceTache(taches, stdout, Annulation);
    if (slurm) return LanceCluster(argv[0], partition, noeud);

    NCGammeSelection document;
    SetGammeCourante(&document);
    NCLanceurBatch::Reglages reglages;
    reglages.sortie = stdout;
    reglages.interruption = [] { return signalArret != 0; };
    NCLanceurBatch lanceur(reglages);
    const bool reussi = lanceur.Lance(&document);
    SetGammeCourante(nullptr);

    return Bilan(lanceur.GetResultats(), reussi, "");
}

int main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-b") == 0 || std::strcmp(argv[i], "/b") == 0) return LanceBatch(argc, argv);
    InstalleMoteur();
    COrvanix8App application;
    application.SetEcranAccueil(true);
    return application.Lance(argc, argv);
}
