#pragma once
// The batch of every user run on a Slurm cluster: one job array, one plan a task, each task
// the simulator's batch run ("Orvanix8 -b") of its one plan against the shared installation.
//
// The run lists the plans of every user's batch plan in the order a local run takes them,
// writes the job's task file (its first line starts the simulator in batch mode on that file,
// so no shell stands between the cluster and the program), submits it with sbatch and
// follows the array with squeue until every task ended. Each task runs its plan with the
// user's work and batch folders moved to a folder of its own (under the default user's work
// folder), so tasks never share a run file; then the run gathers, plan after plan, what each
// task filed (result, picture, film) into the user's batch folder and its report lines into
// the batch report, exactly as a local run files them. A task that failed, was cancelled or
// killed is that plan's failure, with the reason in its ".out". The batches are consumed as
// a local run consumes them. Programs start from argument vectors, never through a shell.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engines/batch/NCLanceurBatch.h"
#include "platform/mfc/CString.h"

class CUser;

class NCBatchCluster {
public:
    struct Reglages {
        // The simulator each task runs (a host path; none: this program).
        std::string programme;
        // Where the tasks may run: a partition, a node (empty: the cluster's default).
        std::string partition;
        std::string noeud;
        // How often the array is looked at, in milliseconds.
        unsigned attente = 1000;
        // The array's progress and each plan's summary; none: nothing is printed.
        FILE* sortie = nullptr;
        // Asked again and again: true cancels the job and ends the run.
        std::function<bool()> interruption;
        // The windows' message pump, let through while the run waits.
        std::function<void()> pompe;
    };

    // One plan of the job: its task number, its user and its name as the batch names it.
    struct Tache {
        int numero = 0;
        CString utilisateur;
        CString plan;
    };

    explicit NCBatchCluster(Reglages reglages);

    // The run; true when every plan succeeded. False with GetErreur when the run could not
    // start on the cluster (no Slurm here, a refused submission): nothing ran, nothing of
    // the batches changed.
    bool Lance();

    const std::vector<NCLanceurBatch::ResultatPlan>& GetResultats() const { return m_resultats; }
    const CString& GetErreur() const { return m_erreur; }
    bool IsInterrompu() const { return m_bInterrompu; }
    const std::string& GetJob() const { return m_job; }

    // Why this computer cannot submit to a Slurm cluster (empty: it can).
    static CString RaisonIndisponible();

    // A task of the array (the task file as the cluster hands it to the program, the task's
    // number from SLURM_ARRAY_TASK_ID): its plan run with its user's work and batch folders
    // moved to its own folder. The users directory is loaded. The exit status of the program.
    static int LanceTache(const std::string& fichier, FILE* sortie, const std::function<bool()>& interruption);
    // The first line of a task file, which makes the file the program's batch argument.
    static bool IsFichierTaches(const std::string& fichier);

private:
    bool Soumet(const std::vector<Tache>& taches, const std::string& dossier);
    // The array's states until every task ended; false when squeue cannot follow it.
    void Suit(size_t nombre);
    void Rassemble(const std::vector<Tache>& taches, const std::string& dossier);
    void AjouteRapport(const std::string& texte);

    Reglages m_reglages;
    std::vector<NCLanceurBatch::ResultatPlan> m_resultats;
    std::vector<std::string> m_etats; // the last state of each task
    CString m_erreur;
    std::string m_job;
    bool m_bInterrompu = false;
    CString m_sRapport;
    std::string m_texteRapport;
};
