/*
 * Runs the users' batch plans as one Slurm job array, one plan a task, with the same program in
 * two roles. On the submitting side Lance numbers the plans, Soumet writes the task file and calls
 * sbatch, Suit polls squeue to the end, and Rassemble files what the tasks left and builds the
 * report. On a node, LanceTache finds its plan by the array index and runs it with NCLanceurBatch
 * in a folder of its own. The two sides meet only in that folder: the task file goes out; the
 * verdict, log, report and output files come back. The steps run in that order, as each reads what
 * the one before it left: m_job, then m_etats.
 */
#include "engines/batch/NCBatchCluster.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "engines/batch/FichiersBatch.h"
#include "engines/batch/SimulationSansFenetre.h"
#include "engines/batch/VerrouTravail.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeElement.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/WinProcess.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/users/CUser.h"
#include "services/users/DossiersUtilisateur.h"
#include "services/users/ListeUsers.h"
#include "services/messages/NumerosSimulateur.h"

using namespace FichiersBatch;
namespace fs = std::filesystem;

namespace {

// Second line of a task file. Soumet writes it and IsFichierTaches compares it whole, so both must
// keep using this constant.
const char* const kEntete = "# Orvanix8 cluster batch: the plans of one job array, one a task";
const char* const kFin = "fin";           // what the task's run became, written last
const char* const kJournal = "tache.log"; // the task's standard output and error
// Rassemble reads a task's report under this name; a missing one reads as empty text and adds
// nothing to the common report.
const char* const kRapport = "BatchReport.txt";

// The states of a task that has ended, as squeue names them.
bool IsEtatFinal(const std::string& etat)
{
    // UNKNOWN is also the state Suit gives to tasks it can no longer follow, so it must stay in
    // this list or its loop would not end.
    static const char* const finals[] = {"COMPLETED", "FAILED",       "CANCELLED",     "TIMEOUT",
                                         "NODE_FAIL", "PREEMPTED",    "BOOT_FAIL",     "DEADLINE",
                                         "REVOKED",   "SPECIAL_EXIT", "OUT_OF_MEMORY", "UNKNOWN"};
    // Compares the start only, so a state with something after it, such as "CANCELLED+", still
    // counts. "COMPLETING" does not start with "COMPLETED" and so counts as running.
    for (const char* f : finals)
        if (etat.rfind(f, 0) == 0) return true;
    return false;
}

// A file that is missing or cannot be read gives an empty string, not an error; the callers treat
// it as a file with nothing in it.
std::string Texte(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The last line end opens no further line, and blank lines are kept: "a\n\nb\n" gives "a", "" and
// "b". Empty text gives no line at all, so a caller must check before taking the first.
std::vector<std::string> Lignes(const std::string& texte)
{
    std::vector<std::string> lignes;
    size_t debut = 0;
    while (debut < texte.size()) {
        const size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) {
            lignes.push_back(texte.substr(debut));
            break;
        }
        lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return lignes;
}

// Keeps empty fields, so "a\t\tb" gives three. Even an empty line gives one empty field, which is
// why callers may read the first without a check.
std::vector<std::string> Champs(const std::string& ligne)
{
    std::vector<std::string> champs;
    size_t debut = 0;
    for (;;) {
        const size_t fin = ligne.find('\t', debut);
        champs.push_back(ligne.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
        if (fin == std::string::npos) return champs;
        debut = fin + 1;
    }
}

// Names travel in the task file as tab-separated fields of one line: a tab would shift the fields
// after it and a line end would cut the entry in two.
bool IsNomTransmissible(const CString& nom)
{
    return !nom.IsEmpty() && nom.Find('\t') < 0 && nom.Find('\n') < 0 && nom.Find('\r') < 0;
}

// Reads the path of the running executable from the system; an empty result makes Lance refuse to
// start.
std::string ProgrammeCourant()
{
    std::error_code e;
    const fs::path p = fs::read_symlink("/proc/self/exe", e);
    return e ? std::string() : p.string();
}

// Moves a file a task filed into place (a rename, else a copy renamed into place).
bool Deplace(const fs::path& source, const CString& cible, CString& erreur)
{
    std::error_code e;
    // A rename cannot cross file systems, which is when the copy takes over. If the copy fails
    // too, the source is still in the task's folder and erreur tells why.
    fs::rename(source, Hote(cible), e);
    if (!e) return true;
    if (!CopieFichierSur(source.string().c_str(), Hote(cible).c_str(), erreur)) return false;
    fs::remove(source, e);
    return true;
}

// The plan lines of a task's report: without its date, start and end lines; the end line of
// a plan whose task died before it is added.
std::string SectionRapport(const std::string& rapport)
{
    std::vector<std::string> lignes = Lignes(rapport);
    // A report this short holds no plan line beyond its heading, and the erase below needs three
    // lines to take.
    if (lignes.size() < 3) return std::string();
    lignes.erase(lignes.begin(), lignes.begin() + 3); // date, start, blank
    // Plan lines start with two spaces. A last line that does not is the end line of the whole
    // run, dropped with the blank line before it; when the task died during a plan the last line
    // is indented or blank and nothing is dropped.
    if (!lignes.empty() && !lignes.back().empty() && lignes.back().rfind("  ", 0) != 0) {
        lignes.pop_back(); // the run's end
        if (!lignes.empty() && lignes.back().empty()) lignes.pop_back();
    }
    std::string section;
    for (const std::string& l : lignes) section += l + "\n";
    if (section.empty()) return section;
    const std::string fin =
        "  " +
        CatalogueMessages.GetMessage(13, MsgJournalBatch::GROUPE, MsgJournalBatch::BORNES, MsgJournalBatch::FIN).str() +
        "  ";
    size_t derniere = lignes.size();
    while (derniere > 0 && lignes[derniere - 1].empty()) --derniere;
    // The last line with text should be the plan's end line, known by its two spaces and the end
    // message. If it is not, the section is cut back to a single line end, so that the added line
    // follows the last one directly.
    if (derniere == 0 || lignes[derniere - 1].rfind(fin, 0) != 0) {
        while (section.size() > 1 && section.compare(section.size() - 2, 2, "\n\n") == 0) section.pop_back();
        section += LigneHeure(true, true, true).str();
    }
    return section;
}

void Remplace(std::string& texte, const std::string& avant, const std::string& apres)
{
    // An empty search text is found at every position, so the loop below would never end. The loop
    // itself steps over the text just put in, which may therefore contain the text searched for.
    if (avant.empty()) return;
    for (size_t p = 0; (p = texte.find(avant, p)) != std::string::npos; p += apres.size())
        texte.replace(p, avant.size(), apres);
}

// Puts the current user back on every way out of a function that changes it. The one in Rassemble
// works inside the one in Lance, and the outer one restores the user the caller had.
struct UtilisateurCourantGarde {
    CUser* avant = UtilisateurCourant;
    ~UtilisateurCourantGarde() { UtilisateurCourant = avant; }
};

} // namespace

NCBatchCluster::NCBatchCluster(Reglages reglages) : m_reglages(std::move(reglages)) {}

// An empty string means the cluster can be used; otherwise the text names the first command not
// found. sinfo is not asked for, as it serves only the lists of partitions and nodes.
CString NCBatchCluster::RaisonIndisponible()
{
    for (const char* programme : {"sbatch", "squeue", "scancel"})
        if (ChercheProgramme(programme).empty())
            return CString("Slurm is not installed on this computer (") + programme +
                   " cannot be found): the batch cannot run on a cluster";
    return CString();
}

namespace {

// The distinct first words of sinfo's lines for the arguments.
bool ListeSinfo(const std::vector<std::string>& arguments, std::vector<std::string>& noms)
{
    std::string sortie;
    // On failure noms is left as it was. On success names are added in the order of sinfo, each
    // once, after those the caller already had in it.
    if (ExecuteProcessusHote(ChercheProgramme("sinfo"), arguments, sortie) != 0) return false;
    for (const std::string& ligne : Lignes(sortie)) {
        std::istringstream s(ligne);
        std::string nom;
        if (!(s >> nom)) continue;
        if (!nom.empty() && nom.back() == '*') nom.pop_back(); // the default partition's mark
        if (std::find(noms.begin(), noms.end(), nom) == noms.end()) noms.push_back(nom);
    }
    return true;
}

} // namespace

// The -h option drops the heading line, which would otherwise be taken for a name.
bool NCBatchCluster::Partitions(std::vector<std::string>& noms) { return ListeSinfo({"-h", "-o", "%R"}, noms); }

// A node that sinfo lists once for each of its partitions comes out once, as ListeSinfo drops
// repeats. An empty partition asks for the nodes of all of them.
bool NCBatchCluster::Noeuds(const std::string& partition, std::vector<std::string>& noms)
{
    std::vector<std::string> arguments = {"-h", "-N", "-o", "%N"};
    if (!partition.empty()) arguments.push_back("--partition=" + partition);
    return ListeSinfo(arguments, noms);
}

// Checks from the general to the particular: the commands, the partition, then the node within
// that partition. An empty partition or node is accepted and means that Soumet leaves the choice
// to Slurm. Each false return leaves its reason in raison.
bool NCBatchCluster::VerifiePlace(const std::string& partition, const std::string& noeud, CString& raison)
{
    raison = RaisonIndisponible();
    if (!raison.IsEmpty()) return false;
    std::vector<std::string> partitions, noeuds;
    if (!Partitions(partitions)) {
        raison = "the cluster does not answer (sinfo)";
        return false;
    }
    if (!partition.empty() && std::find(partitions.begin(), partitions.end(), partition) == partitions.end()) {
        raison = CString("no partition ") + partition.c_str();
        return false;
    }
    if (noeud.empty()) return true;
    if (!Noeuds(partition, noeuds) || std::find(noeuds.begin(), noeuds.end(), noeud) == noeuds.end()) {
        raison =
            CString("no node ") + noeud.c_str() + (partition.empty() ? "" : " in the partition ") + partition.c_str();
        return false;
    }
    return true;
}

// Needs both the "#!" line and the exact heading, so another script is not taken for a task file;
// a file that cannot be opened gives false.
bool NCBatchCluster::IsFichierTaches(const std::string& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    std::string premiere, seconde;
    return std::getline(f, premiere) && premiere.rfind("#!", 0) == 0 && std::getline(f, seconde) && seconde == kEntete;
}

void NCBatchCluster::AjouteRapport(const std::string& texte)
{
    if (m_sRapport.IsEmpty()) return;
    // The whole text is kept in memory and the file written anew each time, so the file shows the
    // report as far as the run has come. A failed write is printed and does not stop the run; the
    // next call writes the full text again.
    m_texteRapport += texte;
    CString erreur;
    if (!EcritFichier(m_sRapport, m_texteRapport.data(), m_texteRapport.size(), erreur) && m_reglages.sortie)
        std::fprintf(m_reglages.sortie, "the report %s cannot be written: %s\n", Hote(m_sRapport).c_str(),
                     erreur.c_str());
}

// True when every result succeeded and nothing interrupted the run, which includes a run with no
// plan. False has two meanings: with m_erreur set the run did not start, while with it empty a
// plan failed or the run was interrupted, and m_resultats has the details.
bool NCBatchCluster::Lance()
{
    m_resultats.clear();
    m_erreur.Empty();
    m_job.clear();
    m_bInterrompu = false;
    m_erreur = RaisonIndisponible();
    if (!m_erreur.IsEmpty()) return false;
    if (!ListeUsersGlobal) {
        m_erreur = "the users directory is not loaded";
        return false;
    }
    // A program given in the settings is kept. The system ends the program's path in a "#!" line
    // at the first blank and limits the line's length, hence the tests that follow.
    if (m_reglages.programme.empty()) m_reglages.programme = ProgrammeCourant();
    // The task file's first line runs the program: a path the system can take there.
    if (m_reglages.programme.empty() || m_reglages.programme.size() > 200 ||
        m_reglages.programme.find_first_of(" \t\n") != std::string::npos) {
        m_erreur = CString("the program's path cannot start a cluster task (empty, longer than 200 characters or "
                           "holding a blank): ") +
                   m_reglages.programme.c_str();
        return false;
    }
    UtilisateurCourantGarde garde;

    // The report folder is held for the run, as a local run holds it; the tasks' folders go
    // there too, on the installation the cluster shares.
    m_sRapport = GetCheminRapportBatch();
    if (m_sRapport.IsEmpty()) {
        m_erreur = "the users directory has no default user for the batch report";
        return false;
    }
    VerrouTravail verrou;
    if (!verrou.Prend(RepertoireDuChemin(m_sRapport), m_reglages.sortie, m_reglages.interruption, m_reglages.pompe)) {
        m_erreur = CString("the work folder cannot be used: ") + verrou.GetErreur();
        return false;
    }

    // The plans, in the order a local run takes them.
    std::vector<Tache> taches;
    // The users whose batch plan was loaded; only their plans are moved away at the end. The
    // pointers lead into the global list, which must not change during the run.
    std::vector<CUser*> consommes;
    for (auto* n = ListeUsersGlobal->GetListe().GetPremier(); n; n = n->Suivant()) {
        CUser& u = n->valeur;
        UtilisateurCourant = &u;
        const CString batch = u.GetCheminBatch();
        if (!Existe(batch)) continue;
        NCGammeSelection plan;
        const int statut = plan.Charge(batch);
        // A plan that cannot be loaded does not stop the others: it gets a result and an output
        // file with the reason, and its user is not added to consommes, so the plan stays in
        // place.
        if (statut != 0) {
            NCLanceurBatch::ResultatPlan r;
            r.utilisateur = u.GetNom();
            r.plan = NomFichierDuChemin(batch);
            r.chemin = batch;
            r.erreur = "the batch plan cannot be loaded: " + RaisonChargementGamme(statut, plan);
            std::string texte = "Error: " + r.erreur.str() + "\n";
            for (const CString& l : plan.GetErreursLecture()) texte += l.str() + "\n";
            CString erreur;
            if (EcritFichier(GetCheminSortieBatch(batch), texte.data(), texte.size(), erreur))
                r.sortie = GetCheminSortieBatch(batch);
            if (m_reglages.sortie)
                std::fprintf(m_reglages.sortie, "user %s: the batch plan %s cannot be loaded; it is left in place\n",
                             u.GetNom().c_str(), Hote(batch).c_str());
            m_resultats.push_back(r);
            continue;
        }
        bool refuse = false;
        for (auto* liste : {&plan.GetListe(), &plan.GetSecondeListe()})
            for (auto* e = liste->GetPremier(); e; e = e->Suivant())
                if (e->valeur && e->valeur->GetType() == NCGammeElement::TYPE_GAMME && !e->valeur->GetNom().IsEmpty()) {
                    if (!IsNomTransmissible(e->valeur->GetNom()) || !IsNomTransmissible(u.GetNom())) {
                        refuse = true;
                        continue;
                    }
                    // The number is the index in taches, and it serves as the array index, the
                    // name of the task's folder and the index in m_etats. If the first user has
                    // two plans and the second one, the numbers are 0, 1 and 2.
                    taches.push_back({int(taches.size()), u.GetNom(), e->valeur->GetNom()});
                }
        if (refuse && m_reglages.sortie)
            std::fprintf(m_reglages.sortie, "user %s: a plan name holding a tab or a line end is left out\n",
                         u.GetNom().c_str());
        consommes.push_back(&u);
    }

    m_texteRapport.clear();
    // Taken before the submission, so the report shows when the run began although the heading is
    // written later.
    const std::string entete = (LigneDate() + LigneHeure(false, false, true)).str();
    bool reussi = true;
    // A run that finds no plan leaves the last report as it is.
    const bool rien = taches.empty() && m_resultats.empty();
    if (rien && m_reglages.sortie)
        std::fprintf(m_reglages.sortie, "no plan to run: the last report %s is left as it was\n",
                     Hote(m_sRapport).c_str());
    // Without tasks but with plans that could not be loaded, the report is still begun here and
    // closed at the end.
    if (taches.empty() && !rien) AjouteRapport(entete);
    if (!taches.empty()) {
        const fs::path travail = Hote(RepertoireDuChemin(m_sRapport));
        // The process number and the time keep the folders of different runs apart in the shared
        // work folder.
        const std::string dossier =
            (travail / ("cluster-" + std::to_string(::getpid()) + "-" + std::to_string(std::time(nullptr)))).string();
        std::error_code e;
        fs::create_directories(dossier, e);
        for (const Tache& t : taches) fs::create_directories(fs::path(dossier) / std::to_string(t.numero), e);
        if (e || !Soumet(taches, dossier)) {
            // Soumet leaves its own message in m_erreur, so an empty one here means that the
            // folders were the trouble.
            if (m_erreur.IsEmpty()) m_erreur = CString("the tasks' folder cannot be made: ") + e.message().c_str();
            fs::remove_all(dossier, e);
            return false;
        }
        // Written only once the job is accepted: a refused submission returns above and leaves the
        // last report untouched.
        AjouteRapport(entete);
        Suit(taches.size());
        Rassemble(taches, dossier);
        fs::remove_all(dossier, e);
    }
    // After an interruption the batch plans stay where they are and can be run again. Otherwise
    // each is deleted only once its copy is in place, so a failed copy loses nothing.
    if (!m_bInterrompu)
        for (CUser* u : consommes) {
            const CString batch = u->GetCheminBatch(), consomme = u->GetCheminBatchTemporaire();
            CString erreur;
            if (CopieFichierSur(batch, consomme, erreur))
                FichiersBatch::Supprime(batch);
            else if (m_reglages.sortie)
                std::fprintf(m_reglages.sortie, "user %s: the batch plan cannot be moved to %s: %s\n",
                             u->GetNom().c_str(), Hote(consomme).c_str(), erreur.c_str());
        }
    if (!rien) AjouteRapport(("\n" + LigneHeure(true, false, false)).str());
    for (const auto& r : m_resultats) reussi = reussi && r.reussi;
    return reussi && !m_bInterrompu;
}

bool NCBatchCluster::Soumet(const std::vector<Tache>& taches, const std::string& dossier)
{
    const fs::path script = fs::path(dossier) / "taches";
    {
        // The system runs this file as the program with -b and the file's own path, which leads to
        // LanceTache. After the heading come tab-separated lines, one "dossier" and then one
        // "tache" for each plan with number, user and plan, as LanceTache reads them.
        std::string texte = "#!" + m_reglages.programme + " -b\n" + kEntete + "\ndossier\t" + dossier + "\n";
        for (const Tache& t : taches)
            texte += "tache\t" + std::to_string(t.numero) + "\t" + t.utilisateur.str() + "\t" + t.plan.str() + "\n";
        CString erreur;
        if (!EcritFichier(script.string().c_str(), texte.data(), texte.size(), erreur)) {
            m_erreur = CString("the task file cannot be written: ") + erreur;
            return false;
        }
    }
    // Three tasks give --array=0-2, the same numbers as in the task file; taches must not be
    // empty, or the size less one would wrap round. Slurm replaces %a by the array index, which
    // sends each log to that task's folder, already made by Lance.
    std::vector<std::string> arguments = {"--parsable",
                                          "--job-name=Orvanix8-batch",
                                          "--array=0-" + std::to_string(taches.size() - 1),
                                          "--ntasks=1",
                                          "--output=" + dossier + "/%a/" + kJournal,
                                          "--chdir=" + dossier,
                                          "--export=ALL"};
    if (!m_reglages.partition.empty()) arguments.push_back("--partition=" + m_reglages.partition);
    if (!m_reglages.noeud.empty()) arguments.push_back("--nodelist=" + m_reglages.noeud);
    arguments.push_back(script.string());
    std::string sortie;
    const int code = ExecuteProcessusHote(ChercheProgramme("sbatch"), arguments, sortie);
    while (!sortie.empty() && (sortie.back() == '\n' || sortie.back() == '\r')) sortie.pop_back();
    // With --parsable sbatch answers "1234" or "1234;cluster". Without a semicolon the whole
    // answer is kept.
    const std::string job = sortie.substr(0, sortie.find(';'));
    // Only digits are accepted, as m_job is handed on to squeue and scancel and an error text must
    // not pass for a job number.
    if (code != 0 || job.empty() || job.find_first_not_of("0123456789") != std::string::npos) {
        m_erreur = CString("the cluster refused the batch (sbatch ") +
                   (code == -2 ? CString("cannot be started") : CString("answered: ") + sortie.c_str()) + ")";
        return false;
    }
    m_job = job;
    if (m_reglages.sortie)
        std::fprintf(m_reglages.sortie, "cluster: job %s, %zu tasks, one plan a task%s%s\n", job.c_str(), taches.size(),
                     m_reglages.partition.empty() ? "" : ", partition ", m_reglages.partition.c_str());
    return true;
}

// Returns when all tasks have ended, or a minute after a cancellation at the latest check. m_etats
// then holds the last state known of each task, which Rassemble quotes for those that left no
// verdict.
void NCBatchCluster::Suit(size_t nombre)
{
    m_etats.assign(nombre, "PENDING");
    const std::string squeue = ChercheProgramme("squeue");
    std::string derniere;
    int muets = 0;
    bool annule = false;
    auto limiteAnnulation = std::chrono::steady_clock::time_point::max();
    for (;;) {
        std::string sortie;
        // Asks for one line for each array element (-r), ended ones included (-t all), as index
        // and state. Without -r pending tasks would share a line whose index is a range, which the
        // digit test below skips.
        const int code = ExecuteProcessusHote(squeue, {"-h", "-r", "-j", m_job, "-t", "all", "-o", "%K %T"}, sortie);
        std::vector<bool> vus(nombre, false);
        bool vu = false;
        if (code == 0)
            for (const std::string& ligne : Lignes(sortie)) {
                std::istringstream s(ligne);
                std::string indice, etat;
                if (!(s >> indice >> etat) || indice.find_first_not_of("0123456789") != std::string::npos) continue;
                const size_t i = std::stoul(indice);
                // Protects m_etats from an index outside the submitted array.
                if (i >= nombre) continue;
                m_etats[i] = etat;
                vus[i] = vu = true;
            }
        // A job the controller forgot (or a controller that no longer answers) has ended.
        muets = vu ? 0 : muets + 1;
        // Counts polls in a row that show no task of the job; one seen task starts the count
        // again. With states COMPLETED, COMPLETED and RUNNING, the fifth silent poll turns the
        // last into UNKNOWN, so three of three have ended and the loop returns. A task that did
        // finish is still judged by its own verdict file.
        if (muets >= 5)
            for (size_t i = 0; i < nombre; ++i)
                if (!IsEtatFinal(m_etats[i])) m_etats[i] = "UNKNOWN";
        size_t attente = 0, marche = 0, fini = 0;
        for (const std::string& e : m_etats) {
            if (IsEtatFinal(e))
                ++fini;
            else if (e.rfind("PENDING", 0) == 0)
                ++attente;
            else
                ++marche;
        }
        char ligne[160];
        std::snprintf(ligne, sizeof ligne, "cluster: job %s: %zu pending, %zu running, %zu ended of %zu\n",
                      m_job.c_str(), attente, marche, fini, nombre);
        // Prints the counts only when they differ from the last poll, so a long wait does not fill
        // the output.
        if (ligne != derniere && m_reglages.sortie) std::fputs(ligne, m_reglages.sortie);
        derniere = ligne;
        if (fini == nombre) return;
        if (!annule && m_reglages.interruption && m_reglages.interruption()) {
            // The tasks are cancelled and followed to their end, a minute at most.
            m_bInterrompu = annule = true;
            std::string rien;
            // The job number alone cancels the whole array. The annule flag makes this happen
            // once; polling then goes on so that the final states are still collected.
            ExecuteProcessusHote(ChercheProgramme("scancel"), {m_job}, rien);
            limiteAnnulation = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        }
        if (annule && std::chrono::steady_clock::now() > limiteAnnulation) return;
        const auto reveil = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_reglages.attente);
        // Waits in short steps so that pompe keeps being called between polls. The interruption is
        // asked about only once a poll, so it may take up to the full waiting time to be noticed.
        while (std::chrono::steady_clock::now() < reveil) {
            if (m_reglages.pompe) m_reglages.pompe();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
}

// Takes the tasks in their submission order, whatever order they ended in, so results and report
// follow the order of a local run. The verdict file decides whether a plan succeeded; the Slurm
// state serves only to explain a missing verdict.
void NCBatchCluster::Rassemble(const std::vector<Tache>& taches, const std::string& dossier)
{
    UtilisateurCourantGarde garde;
    for (const Tache& t : taches) {
        CUser* u = ListeUsersGlobal->ChercheUtilisateur(t.utilisateur);
        if (!u) continue;
        UtilisateurCourant = u;
        NCLanceurBatch::ResultatPlan r;
        r.utilisateur = t.utilisateur;
        r.plan = t.plan;
        // A plan outside the user's folders was refused by its task; its files bear its leaf.
        if (!ResoudDansRepertoiresUtilisateur(*u, REPERTOIRE_GAMMES, t.plan, r.chemin))
            r.chemin = u->GetCheminComplet(REPERTOIRE_GAMMES, NomFichierDuChemin(t.plan));
        const fs::path ici = fs::path(dossier) / std::to_string(t.numero);
        const CString sortie = GetCheminSortieBatch(r.chemin);
        // Cuts the four characters of ".out" to get the common stem, to which the three extensions
        // are added below.
        const CString racine = sortie.Left(sortie.GetLength() - 4);
        const std::string feuille = fs::path(Hote(sortie)).stem().string();

        // What the task printed, its folder named as the files' places once gathered.
        std::string journal = Texte(ici / kJournal);
        std::string vers = Hote(RepertoireDuChemin(sortie));
        if (!vers.empty() && vers.back() != '/') vers += '/';
        // Both texts end with a slash, so only the folder part changes: with the task's folder
        // /w/c/0/ and the target /b/, "/w/c/0/p.out" becomes "/b/p.out".
        Remplace(journal, (ici / "").string(), vers);
        const std::string tache = m_job + "_" + std::to_string(t.numero);
        if (m_reglages.sortie) {
            std::fprintf(m_reglages.sortie, "task %s: plan %s\n", tache.c_str(), Hote(r.chemin).c_str());
            // Indented lines are those about the plan; the task's other lines are not repeated
            // here.
            for (const std::string& l : Lignes(journal))
                if (l.rfind("  ", 0) == 0) std::fprintf(m_reglages.sortie, "%s\n", l.c_str());
        }

        // A missing or empty verdict file becomes one empty field, so fin[0] can be read and
        // matches neither verdict.
        const std::vector<std::string> fin =
            Champs(Lignes(Texte(ici / kFin)).empty() ? std::string() : Lignes(Texte(ici / kFin))[0]);
        // True when the run reached its verdict, good or bad. False means that the task stopped
        // before writing it.
        const bool termine = fin[0] == "simulated" || fin[0] == "failed";
        r.reussi = fin[0] == "simulated";
        if (fin[0] == "failed") r.erreur = fin.size() > 1 ? CString(fin[1].c_str()) : CString("the plan failed");
        if (!termine) {
            const std::string etat = m_etats[size_t(t.numero)];
            r.erreur = CString("the cluster task ") + tache.c_str() + " ended before its plan did (" + etat.c_str() +
                       "): it failed, was cancelled or killed";
        }
        // The task's files replace the old ones; a plan that did not file one has none left.
        CString erreur;
        const std::pair<const char*, CString*> fichiers[] = {
            {".out", &r.sortie}, {".jpg", &r.image}, {".avi", &r.film}};
        for (const auto& [extension, garde] : fichiers) {
            const fs::path source = ici / (feuille + extension);
            const CString cible = racine + extension;
            std::error_code e;
            // Files are taken only from a task that reached its verdict, since a killed one may
            // leave them half written.
            if (termine && fs::is_regular_file(source, e)) {
                if (Deplace(source, cible, erreur))
                    *garde = cible;
                else {
                    // A plan that was simulated still counts as failed when one of its files
                    // cannot be put in place; the reasons are joined with "; ".
                    r.reussi = false;
                    r.erreur += CString(r.erreur.IsEmpty() ? "" : "; ") + "the file " + Hote(cible).c_str() +
                                " cannot be filed: " + erreur;
                }
            } else if (!m_bInterrompu || termine) {
                // An old file would pass for a result of this run. Only a task without a verdict
                // in an interrupted run keeps its old files through this loop.
                FichiersBatch::Supprime(cible);
            }
        }
        if (!termine) {
            // Has to come after the loop above, which may delete the .out file at this same path.
            const std::string texte = "Error: " + r.erreur.str() + "\n";
            if (EcritFichier(sortie, texte.data(), texte.size(), erreur)) r.sortie = sortie;
        }
        FichiersBatch::Supprime(GetCheminErreursBatch(r.chemin));
        AjouteRapport(SectionRapport(Texte(ici / kRapport)));
        if (m_reglages.sortie && !termine) std::fprintf(m_reglages.sortie, "  failed: %s\n", r.erreur.c_str());
        m_resultats.push_back(r);
    }
}

// Returns 0 when the plan succeeded, 64 when not started as an array task, and 1 for other
// failures. The returns before the verdict is written leave no such file, and Rassemble then
// reports a task that ended before its plan.
int NCBatchCluster::LanceTache(const std::string& fichier, FILE* sortie, const std::function<bool()>& interruption)
{
    const char* numero = std::getenv("SLURM_ARRAY_TASK_ID");
    if (!numero || !*numero || std::strspn(numero, "0123456789") != std::strlen(numero)) {
        std::fprintf(stderr, "a cluster task file runs only as a task of its job array (SLURM_ARRAY_TASK_ID)\n");
        return 64;
    }
    std::string dossier;
    Tache tache;
    bool trouvee = false;
    for (const std::string& ligne : Lignes(Texte(fichier))) {
        const std::vector<std::string> c = Champs(ligne);
        if (c.size() == 2 && c[0] == "dossier") dossier = c[1];
        // The index is compared as text, exactly as Soumet wrote it with to_string.
        if (c.size() == 4 && c[0] == "tache" && c[1] == numero) {
            tache = {std::atoi(numero), c[2].c_str(), c[3].c_str()};
            trouvee = true;
        }
    }
    CUser* u = ListeUsersGlobal ? ListeUsersGlobal->ChercheUtilisateur(tache.utilisateur) : nullptr;
    if (!trouvee || dossier.empty() || !u) {
        std::fprintf(stderr, "the task file has no plan %s of a known user\n", numero);
        return 1;
    }
    const fs::path ici = fs::path(dossier) / numero;
    std::error_code e;
    fs::create_directories(ici, e);
    if (sortie)
        std::fprintf(sortie, "task %s: pid %d, user %s, plan %s\n", numero, int(::getpid()), tache.utilisateur.c_str(),
                     tache.plan.c_str());

    // Every user's work and batch folders are the task's own: the run's files, its report
    // and its one-plan batch are written there, beside no other task's.
    const CString local = CheminWindows((ici / "").string().c_str());
    // This has to come before GetCheminBatch is called below, so that the one-plan batch goes into
    // the task's folder. All users are changed, not only the plan's own, because the batch report
    // goes by the default user.
    for (auto* n = ListeUsersGlobal->GetListe().GetPremier(); n; n = n->Suivant()) {
        n->valeur.SetRepertoire(REPERTOIRE_TRAVAIL, 3, local);
        n->valeur.SetRepertoire(REPERTOIRE_BATCH, 3, local);
    }
    {
        NCGamme batch;
        NCGammeElement* element = batch.CreerElement(NCGammeElement::TYPE_GAMME);
        if (!element) return 1;
        element->SetNom(tache.plan);
        batch.AjouteElement(element);
        if (batch.SauveSous(u->GetCheminBatch()) != 0) {
            std::fprintf(stderr, "the task's batch plan cannot be written in %s\n", ici.string().c_str());
            return 1;
        }
    }
    NCGammeSelection document;
    // The document is local to this function, so the current plan is set back to none after the
    // run and no pointer to it remains.
    SetGammeCourante(&document);
    NCLanceurBatch::Reglages reglages;
    reglages.sortie = sortie;
    reglages.interruption = interruption;
    NCLanceurBatch lanceur(reglages);
    const bool reussi = lanceur.Lance(&document);
    SetGammeCourante(nullptr);

    std::string bilan;
    // An interruption is tested first, so it is named as the reason even when some results exist.
    if (lanceur.IsInterrompu())
        bilan = "failed\tthe run was interrupted\n";
    else if (lanceur.GetResultats().empty())
        bilan = "failed\tthe plan was not run\n";
    else if (reussi)
        bilan = "simulated\n";
    else {
        std::string raison = lanceur.GetResultats().front().erreur.str();
        // Rassemble reads only the first line and takes the reason from its second field, so a tab
        // or line end inside the reason would cut it short.
        for (char& c : raison)
            if (c == '\n' || c == '\t') c = ' ';
        bilan = "failed\t" + (raison.empty() ? std::string("the plan failed") : raison) + "\n";
    }
    CString erreur;
    // Written after the run has filed everything: its presence tells Rassemble that the output
    // files beside it can be taken.
    EcritFichier((ici / kFin).string().c_str(), bilan.data(), bilan.size(), erreur);
    return reussi ? 0 : 1;
}
