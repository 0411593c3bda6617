#pragma once
// The batch run of every user, without windows. Each user of the users directory may have a
// batch plan ("<user>-BATCH.ovn" in the user's batch folder, slot 17) whose "Gamme de Gamme"
// elements name plan files; the run makes each user current in turn, loads, recalculates and
// simulates each named plan to its end, files its result ("<plan>.out", the alerts of its
// run, or the error that stopped it) with, for a Z-buffer run, a picture of the machined
// stock ("<plan>.jpg") and a film of the run ("<plan>.avi") beside it, then consumes the
// batch plan (moved to "<user>-BATCH.tmp"). The report "BatchReport.txt" (the default
// user's work folder) gives the clock times of each plan. At the end the user and the plan
// that were current are current again.
//
// Nothing waits for an operator: the current plan carries the batch flag while the run lasts,
// which the application's batch-mode hook answers, so warnings stay silent; a plan that fails has its error in its ".out" and the run goes on.
// Every file the run writes goes through a temporary file renamed into place, so an
// interrupted run leaves the old file or the new one, never half of one; an interrupted run
// leaves the batch plan of the user it was serving in place.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/win32/WinTypes.h"

class CUser;
class NCGamme;
class NCGammeElement;
class NCGammeSelection;
class VerrouTravail;

class NCLanceurBatch {
public:
    struct Reglages {
        // The engine of the plans whose simulation element does not ask for the solid kit.
        int typeSimulation = 4; // Z-buffer
        // How long one plan's simulation may go without reaching a further record, in
        // milliseconds: a long program runs as long as it advances.
        DWORD delai = 600000;
        // The picture and film of the stock of a Z-buffer run, of that size (multiples of 16).
        bool image = true;
        bool film = true;
        int largeurImage = 480;
        int hauteurImage = 352;
        // Where the summary of each plan and the progress go; none: nothing is printed.
        FILE* sortie = nullptr;
        // Asked again and again: true stops the run as soon as it can.
        std::function<bool()> interruption;
        // Told before each named plan is run: its user, its name as the batch names it, and
        // how many plans were run before it.
        std::function<void(const CString& utilisateur, const CString& plan, size_t rang)> progression;
        // The windows' message pump, let through again and again while a plan is simulated.
        std::function<void()> pompe;
        // Told when the run waits for a work folder another run holds: the folder.
        std::function<void(const CString& dossier)> attente;
        // Told at the end before the document's plan is emptied to be read again: the windows
        // that show its elements let go of them.
        std::function<void(NCGammeSelection&)> vide;
        // The reload of the document's plan at the end, after its file was read again (none:
        // its elements are loaded and the plan recalculated here).
        std::function<void(NCGammeSelection&)> recharge;
    };

    // What became of one named plan.
    struct ResultatPlan {
        CString utilisateur;
        CString plan; // as the batch plan names it
        CString chemin;
        bool reussi = false;
        CString erreur;
        CString moteur;
        UINT records = 0;
        double tempsCycle = 0.0; // s
        double volumeEnleve = 0.0;
        double cellule = 0.0;            // the Z-buffer's cell edge (mm), 0 for another engine
        double secondesSimulation = 0.0; // the simulation's real time, with its film and picture
        UINT alertes = 0;
        UINT collisions = 0;
        // The turning stocks' shapes and the volume their profiles lost (none: no turning).
        UINT etatsTournage = 0;
        double volumeTournage = 0.0;
        // The alerts the turning stocks' replay wrote, filed before the run's in the ".out".
        std::string alertesTournage;
        // What the error stands on, in its own words (the channels' log lines, the file's
        // read errors), filed after it.
        std::vector<CString> details;
        // The holder clashes of each tool, as the report gives them (empty: none).
        std::vector<CString> collisionsOutils;
        CString sortie, image, film; // the files written (empty: none)
    };

    explicit NCLanceurBatch(Reglages reglages);
    ~NCLanceurBatch();

    // The run (Lance). gamme: the document's plan, current again at the end and reloaded from
    // its file when it has one (null: none). True when every named plan succeeded and the run
    // was not interrupted.
    bool Lance(NCGammeSelection* gamme);

    const std::vector<ResultatPlan>& GetResultats() const { return m_resultats; }
    bool IsInterrompu() const { return m_bInterrompu; }
    // A plan's simulation did not stop when the run was interrupted: its thread was left
    // running with its plan, and the process should end without waiting for it.
    bool IsThreadLaisse() const { return m_bThreadLaisse; }

private:
    bool Interrompu();
    // Takes the lock of the work folder for the rest of the run, unless this run holds it
    // already; false (said) when another's run was not waited for to its end.
    bool PrendTravail(const CString& dossier);
    void LanceUtilisateur(CUser& utilisateur);
    void LancePlan(CUser& utilisateur, const NCGammeElement& element);
    bool Simule(NCGammeSelection& gamme, ResultatPlan& resultat, const CString& base);
    void ClasseResultat(ResultatPlan& resultat);
    void Imprime(const ResultatPlan& resultat);
    void Restaure(CUser* utilisateur, NCGammeSelection* gamme);
    void AjouteRapport(const char* texte);
    // The report is written from the first plan run, or batch plan that failed, on.
    void CommenceRapport();
    void EcritRapport();

    Reglages m_reglages;
    std::vector<ResultatPlan> m_resultats;
    bool m_bInterrompu = false;
    bool m_bThreadLaisse = false;
    bool m_bEchecTravail = false;
    std::vector<std::unique_ptr<VerrouTravail>> m_verrous;
    CString m_sRapport;
    bool m_bRapport = false;
    bool m_bRapportCommence = false;
    std::string m_texteRapport;
};
