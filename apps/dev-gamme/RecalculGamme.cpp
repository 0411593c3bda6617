/*
 * Recalculates one plan file and reports on a stream what came of it. RecalculeGamme checks the
 * plan, its installation and the work folder, takes the folder's lock and clears what earlier runs
 * left. It then calls Calcule, which loads and runs the plan, writes its motions, moves its
 * outputs into a folder named after the plan and, when asked, goes on to SimuleGamme. Errors pass
 * through a JournalRecalcul, whose count turns even a finished run into GAMME_NON_CALCULEE. The
 * callbacks given to the engine take no argument, so they work on file-wide state: SignalArret for
 * stopping, s_progression for the progress lines.
 */
#include "apps/dev-gamme/RecalculGamme.h"
#include "apps/dev-gamme/SimulationGamme.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "apps/dev-gamme/JournalRecalcul.h"
#include "engines/batch/SimulationSansFenetre.h"
#include "engines/batch/VerrouTravail.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/ulvo/ServicesUlvo.h"
#include "core/files/NCFile.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/records/Record.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/EtatGammeCourante.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/CheminsGamme.h"
#include "plan/elements/NCGammeMachine.h"
#include "platform/registry/WinRegistry.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/WinFile.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/users/ListeUsers.h"

namespace fs = std::filesystem;

// Holds the number of the signal, not just a flag: Annulation compares it with zero and
// RecalculeGamme passes it to strsignal. The type is one a signal handler may write while the run
// reads it.
volatile std::sig_atomic_t SignalArret = 0;

namespace {

std::string Hote(const CString& chemin) { return CheminHote(chemin).str(); }

// The files a plan run writes in a work folder, and the temporary files of their writes
// ("." before the name, six characters after it).
bool IsFichierExecution(const std::string& nom)
{
    // The outer parentheses belong to the pattern: they keep the alternatives together when the
    // temporary form adds its prefix and suffix around them.
    static const std::string noms =
        R"((stat_iso\.txt|main_\d+_\d+\.apt|nctape_errors_\d+_\d+\.log|init\d+|.+\.mouvements\.txt|.+\.trajet\.txt))";
    // For example init0 matches the first pattern and .init0.a1B2c3 the second. regex_match needs
    // the whole name to fit, so old_init0 is left alone.
    static const std::regex fichier(noms), temporaire("\\." + noms + "\\.\\w{6}");
    return std::regex_match(nom, fichier) || std::regex_match(nom, temporaire);
}

// Removes the run files of a folder (files and links, never a folder): nothing an earlier
// run left can pass for this run's.
void VideFichiersExecution(const fs::path& dossier, JournalRecalcul& journal)
{
    // The error_code forms keep a folder that cannot be read from throwing: the loop simply ends.
    std::error_code e;
    for (fs::directory_iterator it(dossier, e), fin; !e && it != fin; it.increment(e)) {
        const std::string nom = it->path().filename().string();
        // symlink_status looks at the link itself, so a link to a folder counts as a link and is
        // removed without touching its target.
        if (!IsFichierExecution(nom) || it->symlink_status(e).type() == fs::file_type::directory) continue;
        std::error_code r;
        // remove also returns false, with no error set, when the file is already gone; that case
        // is not reported.
        if (!fs::remove(it->path(), r) && r)
            journal.Erreur("the file of an earlier run cannot be removed: %s: %s", it->path().c_str(),
                           r.message().c_str());
    }
}

// Moves a file this run wrote into the kept folder; its kept path, or empty when the run did
// not write it or it could not be kept (reported).
std::string Garde(const std::string& fichier, const fs::path& dossier, JournalRecalcul& journal)
{
    std::error_code e;
    // A link under the expected name is not taken for an output: symlink_status does not follow
    // it, and the result is the same empty path as for a missing file.
    if (fs::symlink_status(fichier, e).type() != fs::file_type::regular) return std::string();
    const fs::path cible = dossier / fs::path(fichier).filename();
    // A rename cannot cross file systems; when it fails the file is copied, and the source is
    // deleted only after the copy succeeded.
    if (std::rename(fichier.c_str(), cible.c_str()) == 0) return cible.string();
    CString erreur;
    if (!CopieFichierSur(fichier.c_str(), cible.c_str(), erreur)) {
        // This error counts in the journal, so a run whose output could not be kept ends as
        // GAMME_NON_CALCULEE.
        journal.Erreur("%s cannot be kept in %s: %s", fichier.c_str(), dossier.c_str(), erreur.c_str());
        return std::string();
    }
    std::remove(fichier.c_str());
    return cible.string();
}

// The installation a plan file lies in: the nearest folder above it whose data/users holds
// it; empty when none.
fs::path InstallationDuPlan(const fs::path& plan)
{
    // Walks up from the plan's own folder and stops before the root. With /a/data/users/users.lst
    // present, /a/data/users/x/p.gam gives /a; without that list the walk goes on upwards.
    for (fs::path p = plan.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path()) {
        std::error_code e;
        if (p.filename() == "users" && p.parent_path().filename() == "data" && fs::exists(p / "users.lst", e))
            return p.parent_path().parent_path();
    }
    return fs::path();
}

bool MemeDossier(const fs::path& a, const fs::path& b)
{
    // equivalent compares the folders on disk, not their spelling, so a path through a link still
    // matches. An error, such as a missing folder, gives false.
    std::error_code e;
    return fs::equivalent(a, b, e);
}

// The progress of a long run, shown every few seconds.
struct Progression {
    // Null outside Recalcule, which makes MontreProgression return at once.
    FILE* sortie = nullptr;
    std::chrono::steady_clock::time_point debut, dernier;
};
Progression s_progression;

void MontreProgression()
{
    if (!s_progression.sortie) return;
    const auto maintenant = std::chrono::steady_clock::now();
    // The engine may call this far more often than a line is wanted. As dernier starts equal to
    // debut, the first line comes after five seconds at the earliest.
    if (maintenant - s_progression.dernier < std::chrono::seconds(5)) return;
    s_progression.dernier = maintenant;
    // Adds up the decoded lists of the channels as they stand now; machines or lists that do not
    // exist yet are skipped, so an early line may show 0.
    unsigned long records = 0;
    if (NCGamme* gamme = GetGammeCourante())
        for (int m = 0; NCGammeMachine* e = gamme->GetMachine(m); ++m)
            if (NCMachineMove* machine = e->GetMachineMove())
                for (int c = 0; c < machine->GetNbCanaux(); ++c)
                    if (NCConsult::ListeRecords* l = machine->GetListeRecordsDecodee(c)) records += l->GetNombre();
    std::fprintf(s_progression.sortie, "  running for %.0f s: %lu records so far (a signal stops the run)\n",
                 std::chrono::duration<double>(maintenant - s_progression.debut).count(), records);
}

// Serves two waits: the engine's run, through the application services, and the wait for the work
// folder's lock.
bool Annulation() { return SignalArret != 0; }

// The first lines of channel c's log, indented (from the machine: the file may not have
// been written).
void MontreJournal(const NCMachineMove& machine, int c, FILE* sortie)
{
    const std::vector<CString>& lignes = machine.GetLignesJournal(c);
    for (size_t k = 0; k < lignes.size() && k < 20; ++k) std::fprintf(sortie, "    %s\n", lignes[k].c_str());
    // The total comes from the machine's own count rather than from the lines held. With 35 errors
    // and 35 lines, 20 are shown and 15 announced. The cast to int keeps the subtraction signed,
    // so a smaller total gives no line instead of a huge number.
    const int reste = machine.GetNombreLignesJournal(c) - int(std::min<size_t>(lignes.size(), 20));
    if (reste > 0) std::fprintf(sortie, "    ... %d more lines in the log\n", reste);
}

// The machines are ready when each one's definition loaded and its controllers started.
bool IsPretes(NCGamme& gamme)
{
    // A plan without machines would pass this loop as ready; Calcule has turned such a plan away
    // before asking.
    for (int m = 0; NCGammeMachine* e = gamme.GetMachine(m); ++m) {
        NCMachineMove* machine = e->GetMachineMove();
        if (!machine || !machine->IsMachineChargee() || !machine->IsControleursDemarres()) return false;
    }
    return true;
}

// The current plan for the run of one plan file, given back when it ends.
struct GammeCourante {
    explicit GammeCourante(NCGamme* gamme) { SetGammeCourante(gamme); }
    ~GammeCourante() { SetGammeCourante(nullptr); }
    GammeCourante(const GammeCourante&) = delete;
    GammeCourante& operator=(const GammeCourante&) = delete;
};

int Calcule(const fs::path& plan, const fs::path& garde, JournalRecalcul& journal, FILE* sortie,
            const ReglagesSimulation* simulation, CString& raison)
{
    auto gamme = std::make_unique<NCGammeSelection>();
    // Declared after the plan's owner, so it is destroyed first: the current plan is reset to null
    // before the plan is freed, on every return path.
    GammeCourante courante(gamme.get());
    const int statut = gamme->Charge(CheminWindows(plan.c_str()));
    if (statut != 0) {
        // The early returns leave raison empty; RecalculeGamme then prints "not calculated" as the
        // reason of a requested simulation.
        journal.Erreur("the plan cannot be opened: %s", RaisonChargementGamme(statut, *gamme).c_str());
        return GAMME_NON_CALCULEE;
    }
    // Values of the plan file that cannot be right: the plan runs with what could be read.
    for (const CString& erreur : gamme->GetErreursLecture()) journal.Erreur("%s", erreur.c_str());
    if (gamme->GetListe().GetNombre() == 0) {
        journal.Erreur("the plan holds no element");
        return GAMME_NON_CALCULEE;
    }
    gamme->ChargeTout();
    gamme->PrepareExecution();
    if (gamme->GetNbElements(NCGammeElement::TYPE_MACHINE) == 0) {
        journal.Erreur("the plan holds no machine");
        return GAMME_NON_CALCULEE;
    }
    // Progress lines are on from here until sortie is cleared after Recalcule, so they do not mix
    // with the report below.
    s_progression = {sortie, std::chrono::steady_clock::now(), std::chrono::steady_clock::now()};
    gamme->Recalcule(0);
    s_progression.sortie = nullptr;
    // Recalcule's outcome is read from the state of the machines; when one is not ready, the
    // record list is not used even if it exists.
    const bool calculee = IsPretes(*gamme);

    NCConsult::ListeRecords* liste = calculee ? gamme->GetListeRecordsCourante() : nullptr;
    if (liste) {
        std::fprintf(sortie, "  records: %u in the plan's store\n", liste->GetNombre());
        UINT parGenre[NCConsult::NB_TYPES_RECORDS] = {};
        for (UINT i = 0; i < liste->GetNombre(); ++i) {
            const int genre = liste->GetRecord(i)->GetType();
            // The range test guards the array index. A record of a kind outside it is in the total
            // above but in no kind, so the kinds can add up to less.
            if (genre >= 0 && genre < NCConsult::NB_TYPES_RECORDS) ++parGenre[genre];
        }
        std::fprintf(sortie, "  by kind:");
        for (int g = 0; g < NCConsult::NB_TYPES_RECORDS; ++g)
            if (parGenre[g]) std::fprintf(sortie, " %s %u", NCConsult::NomsRecords[g], parGenre[g]);
        std::fprintf(sortie, "\n");
        const std::string nom = plan.stem().string();
        // Both names fit IsFichierExecution, so the next run of this plan clears them. Changing a
        // suffix here means changing the pattern there.
        const CString mouvements = CheminWindows((garde / (nom + ".mouvements.txt")).c_str());
        const CString trajet = CheminWindows((garde / (nom + ".trajet.txt")).c_str());
        CString erreur;
        const int points = EcritMouvements(*gamme, mouvements, erreur, &trajet);
        if (points < 0) {
            SignaleEchecEcriture(mouvements, erreur);
            std::fprintf(sortie, "  motions: not written\n");
        } else {
            std::fprintf(sortie, "  motions: %d end points in %s\n", points, Hote(mouvements).c_str());
            std::fprintf(sortie, "  path: every point of the motions in %s\n", Hote(trajet).c_str());
        }
    } else {
        std::fprintf(sortie, "  records: none, the plan did not run\n");
    }

    // Files are kept and logs shown even when the plan did not run, since the logs may tell why.
    int erreursCanaux = 0;
    for (int m = 0; NCGammeMachine* e = gamme->GetMachine(m); ++m) {
        NCMachineMove* machine = e->GetMachineMove();
        if (!machine) continue;
        for (int c = 0; c < machine->GetNbCanaux(); ++c) {
            const std::string principal = Garde(Hote(GetCheminAptPrincipal(m, c)), garde, journal);
            std::fprintf(sortie, "  machine %d channel %d: main program %s\n", m, c,
                         principal.empty() ? "not written" : principal.c_str());
            const std::string log = Garde(Hote(machine->GetNomFichierErreurs(c)), garde, journal);
            const int erreurs = ErreursCanal(*machine, c);
            erreursCanaux += erreurs;
            const char* ou = log.empty() ? "not written" : log.c_str();
            if (erreurs == 0) {
                std::fprintf(sortie, "  machine %d channel %d: error log %s (no errors)\n", m, c, ou);
                continue;
            }
            std::fprintf(sortie, "  machine %d channel %d: error log %s (%d errors):\n", m, c, ou, erreurs);
            MontreJournal(*machine, c, sortie);
        }
    }
    const std::string statistiques = Garde(Hote(GetCheminTravail("stat_iso.txt")), garde, journal);
    std::fprintf(sortie, "  statistics: %s\n", statistiques.empty() ? "not written" : statistiques.c_str());
    // Tested after the outputs are kept: a plan with unreadable values still leaves its files, but
    // is not reported as calculated.
    if (!calculee || journal.GetErreurs() > 0) return GAMME_NON_CALCULEE;
    if (!simulation) return erreursCanaux > 0 ? GAMME_ERREURS : GAMME_CALCULEE;
    // Simulated, the plan gets the batch's verdict: its channels' errors fail it too.
    const int simule = SimuleGamme(*gamme, *simulation, sortie, raison);
    // With 2 channel errors and a clean journal, the result is GAMME_ERREURS without simulation,
    // but GAMME_NON_CALCULEE here even if the simulation itself succeeded.
    raison = RaisonEchecPlan(raison, erreursCanaux);
    return simule == GAMME_CALCULEE && erreursCanaux == 0 ? GAMME_CALCULEE : GAMME_NON_CALCULEE;
}

} // namespace

int PireResultat(int a, int b)
{
    // Ranks by severity because the codes are not in that order: kResultats is indexed by them and
    // has "not calculated" before "calculated with errors". A plain maximum would let
    // GAMME_ERREURS hide GAMME_NON_CALCULEE.
    auto rang = [](int r) { return r == GAMME_NON_CALCULEE ? 2 : (r == GAMME_ERREURS ? 1 : 0); };
    return rang(a) >= rang(b) ? a : b;
}

bool ConnecteUtilisateur(const char* nom, FILE* sortie)
{
    // A user list that was never loaded is treated like an unknown name; in both cases
    // UtilisateurCourant stays as it was.
    CUser* utilisateur = ListeUsersGlobal ? ListeUsersGlobal->ChercheUtilisateur(nom) : nullptr;
    if (!utilisateur) {
        std::fprintf(sortie, "no user \"%s\" in the installation's user list\n", nom);
        return false;
    }
    UtilisateurCourant = utilisateur;
    return true;
}

namespace {

void EcritPosition(FILE* flux, const NCMachinePosition& position)
{
    // The space goes before every value but the first, so a line has none at its end: 1 and 2.5
    // give "1.000000 2.500000".
    for (UINT k = 0; k < position.GetNombre(); ++k) std::fprintf(flux, k ? " %.6f" : "%.6f", position.Get(k));
    std::fputc('\n', flux);
}

} // namespace

// Replays the plan's records on a fresh state and writes the machine position after each motion,
// and after each of its steps when trajet is given. Returns the number of motions, 0 with empty
// files when there is no record list, or -1 with erreur set when a file cannot be opened or
// finished.
int EcritMouvements(NCGamme& gamme, const CString& fichier, CString& erreur, const CString* trajet)
{
    FichierSortie f, t;
    if (!f.Ouvre(fichier)) {
        erreur = f.GetErreur();
        return -1;
    }
    if (trajet && !t.Ouvre(*trajet)) {
        erreur = t.GetErreur();
        return -1;
    }
    int mouvements = 0;
    if (NCConsult::ListeRecords* liste = gamme.GetListeRecordsCourante()) {
        NCEtat etat;
        MetAJourEtatGammeCourante(etat);
        for (UINT i = 0; i < liste->GetNombre(); ++i) {
            NCConsult::Record* r = liste->GetRecord(i);
            const UINT pas = r->GetNombrePas();
            const bool mouvement = r->IsMouvement() || r->GetType() == NCConsult::MOUVEMENT_GLOBAL;
            // A record with no steps is still applied once. Records that are not motions are
            // applied too, because later positions build on the state they leave.
            for (UINT p = 0; p < (pas ? pas : 1); ++p) {
                r->Applique(p, &etat);
                NCEtatMachine* machine = etat.GetEtatMachine(0u);
                if (!trajet || !mouvement || !machine) continue;
                // The number is the line this motion will get in the end point file, as mouvements
                // grows only after the steps. Two motions of 3 and 1 steps give path lines
                // numbered 1, 1, 1, 2.
                std::fprintf(t.GetFlux(), "%d ", mouvements + 1);
                EcritPosition(t.GetFlux(), machine->GetPosition());
            }
            if (!mouvement) continue;
            NCEtatMachine* machine = etat.GetEtatMachine(0u);
            if (!machine) continue;
            EcritPosition(f.GetFlux(), machine->GetPosition());
            ++mouvements;
        }
    }
    // The results of fprintf are not looked at above, so a failed write can turn into -1 only
    // here.
    if (!f.Termine()) {
        erreur = f.GetErreur();
        return -1;
    }
    if (trajet && !t.Termine()) {
        erreur = t.GetErreur();
        return -1;
    }
    return mouvements;
}

int RecalculeGamme(const char* fichier, FILE* sortie, const ReglagesSimulation* simulation)
{
    std::fprintf(sortie, "plan %s\n", fichier);
    JournalRecalcul journal(sortie);
    ServicesUlvo::ServicesApplication services;
    services.traiteMessages = MontreProgression;
    services.annulation = Annulation;
    ServicesUlvo::SetServicesApplication(services);

    std::error_code e;
    // Made absolute because InstallationDuPlan climbs the parent folders, which a relative path
    // may not show.
    const fs::path plan = fs::absolute(fichier, e);
    struct stat etat;
    if (e || ::stat(plan.c_str(), &etat) != 0) {
        // Two calls can have failed: absolute reports through e, stat through errno.
        journal.Erreur("the plan cannot be opened: %s", std::strerror(e ? e.value() : errno));
        return GAMME_NON_CALCULEE;
    }
    if (!S_ISREG(etat.st_mode)) {
        journal.Erreur("the plan cannot be opened: it is not a file");
        return GAMME_NON_CALCULEE;
    }
    if (etat.st_size == 0) {
        journal.Erreur("the plan cannot be opened: the file is empty");
        return GAMME_NON_CALCULEE;
    }
    // A plan of another installation would run on this one's machines and fill its folders.
    const fs::path installation = Hote(GetRepertoireInstallation());
    const fs::path sienne = InstallationDuPlan(plan);
    // A plan that lies in no installation is accepted and runs on the one in use.
    if (!sienne.empty() && !MemeDossier(sienne, installation)) {
        journal.Erreur("the plan belongs to the installation %s, not to the one in use (%s): give it with --home "
                       "or ORVANIX_HOME",
                       sienne.c_str(), installation.c_str());
        return GAMME_NON_CALCULEE;
    }

    const fs::path travail = Hote(GetRepertoireUtilisateur(REPERTOIRE_TRAVAIL));
    if (!fs::is_directory(travail, e)) {
        journal.Erreur("the user's work folder %s is not a folder", travail.c_str());
        return GAMME_NON_CALCULEE;
    }
    // The runs of one user take turns, batches too: they write the same names in the work folder.
    VerrouTravail verrou;
    // Held until this function returns, so clearing, running and moving the files happen under one
    // lock.
    if (!verrou.Prend(travail.c_str(), sortie, Annulation)) {
        journal.Erreur("the work folder cannot be used: %s: %s", verrou.GetFichier().c_str(),
                       verrou.GetErreur().c_str());
        return GAMME_NON_CALCULEE;
    }
    const fs::path garde = travail / plan.stem();
    // Tested before the folder is made, since is_directory below follows links and would accept
    // one.
    if (fs::is_symlink(garde, e)) {
        journal.Erreur("the plan's folder %s is a link: its files are not written through it", garde.c_str());
        return GAMME_NON_CALCULEE;
    }
    fs::create_directories(garde, e);
    if (!fs::is_directory(garde)) {
        journal.Erreur("the plan's folder %s cannot be made: %s", garde.c_str(), e.message().c_str());
        return GAMME_NON_CALCULEE;
    }
    VideFichiersExecution(travail, journal);
    VideFichiersExecution(garde, journal);
    // Garde takes any regular file of the right name as this run's, so the plan does not start if
    // an old one could not be removed.
    if (journal.GetErreurs() > 0) return GAMME_NON_CALCULEE;

    CString raison;
    int resultat = Calcule(plan, garde, journal, sortie, simulation, raison);
    // A signal overrides whatever Calcule returned, as the outputs may then cover just part of the
    // plan.
    if (SignalArret) {
        journal.Erreur("the run was stopped by a signal (%s)", strsignal(SignalArret));
        resultat = GAMME_NON_CALCULEE;
    }
    // Indexed by the result code: the order of the texts must follow the values of the constants.
    static const char* const kResultats[] = {"calculated", "not calculated", "calculated with errors"};
    if (!simulation)
        std::fprintf(sortie, "  result: %s\n", kResultats[resultat]);
    else if (resultat == GAMME_CALCULEE)
        std::fprintf(sortie, "  result: simulated\n");
    else
        std::fprintf(sortie, "  result: not simulated: %s\n", raison.IsEmpty() ? "not calculated" : raison.c_str());
    return resultat;
}
