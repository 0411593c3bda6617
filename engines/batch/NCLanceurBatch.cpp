#include "engines/batch/NCLanceurBatch.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <sys/stat.h>

#include "core/files/TexteValeurs.h"
#include "core/preferences/NCPreferenceLib.h"
#include "engines/batch/FichiersBatch.h"
#include "plan/process/GammeCourante.h"
#include "engines/batch/ImageStockZb.h"
#include "engines/batch/SimulationSansFenetre.h"
#include "engines/batch/VerrouTravail.h"
#include "engines/simulation/MessagesSimulation.h"
#include "engines/simulation/NCBrutEvolueIterateur.h"
#include "engines/simulation/NCCadreSansFenetre.h"
#include "engines/simulation/NCCollisionsOutils.h"
#include "engines/simulation/NCIterateurSimuDynamic.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/simulation/NCLiiRemovedAndRuptureVolume.h"
#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/PiloteSimulation.h"
#include "machine/records/Indice.h"
#include "machine/records/ListeRecords.h"
#include "machine/running/NCMachineMove.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/JournalGamme.h"
#include "platform/vfw/JpegMemoire.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/TexteAffiche.h"
#include "platform/win32/WinFile.h"
#include "scene/films/NCCompressor.h"
#include "scene/films/NCEnregistrementFilm.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/turning/NCBrutEvolueHistorique.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/users/CUser.h"
#include "services/users/DossiersUtilisateur.h"
#include "services/users/ListeUsers.h"
#include "services/messages/NumerosSimulateur.h"

using namespace FichiersBatch;

namespace {

// The frame of a batch simulation: the window-free frame, which also films the stock at the
// display steps of the Z-buffer run, no closer than a share of the run's records, so that a
// film holds about a thousand frames at most however long the program. Hidden, it serves each
// message on the simulation thread as it is posted, so the engine is between two steps while
// a frame is drawn.
class CadreBatch : public NCCadreSansFenetre {
public:
    static constexpr UINT IMAGES_FILM = 1000;

    CadreBatch(NCGammeSelection* gamme, UINT records)
        : NCCadreSansFenetre(gamme), m_pGamme(gamme), m_nEcart(std::max<UINT>(1, records / IMAGES_FILM))
    {
    }

    // Films the run into the file (a stored path); false when the film cannot be started.
    bool DemarreFilm(const CString& chemin, int largeur, int hauteur)
    {
        const RECT client{0, 0, largeur - 1, hauteur - 1};
        return m_film.Demarre(chemin, client, m_compresseurs, nullptr, false) && m_film.IsEnregistrement();
    }
    // The last frame, then the film closed; the number of frames. The last frame stays for
    // the still picture: the same view, framed once for both.
    int TermineFilm()
    {
        if (!m_film.IsEnregistrement()) return 0;
        Filme(true);
        m_bDerniere = m_bStock;
        const int images = m_film.GetNumeroImage();
        m_film.Arrete();
        return images;
    }
    // The film's last frame when it showed the stock.
    const NCImageStock* DerniereImage() const { return m_bDerniere ? &m_dessin.GetImage() : nullptr; }
    void AbandonneFilm() { m_film.Arrete(); }

    void PosteMessage(UINT message, WPARAM w, LPARAM l) override
    {
        NCCadreSansFenetre::PosteMessage(message, w, l);
        if (message == MSG_SIMU_POSITION && w) m_nRecord = reinterpret_cast<const NCConsult::Indice*>(w)->GetNumero();
        if (message == MSG_SIMU_MODE_SCENE) Filme(false);
    }

private:
    NCIterateurSimuZb* Moteur() const
    {
        auto* thread = dynamic_cast<NCSimuThread*>(m_pGamme->GetThreadSimulation());
        return thread ? dynamic_cast<NCIterateurSimuZb*>(thread->GetIterateur()) : nullptr;
    }

    void Filme(bool derniere)
    {
        if (!m_film.IsEnregistrement()) return;
        if (!derniere && m_bFilme && (m_nRecord == m_nRecordFilme || m_nRecord < m_nRecordFilme + m_nEcart)) return;
        NCIterateurSimuZb* moteur = Moteur();
        if (!moteur) return;
        moteur->Verrouille();
        m_bStock = m_dessin.Dessine(*moteur, m_film.GetLargeur(), m_film.GetHauteur());
        moteur->Deverrouille();
        // A run without stock material has nothing to film.
        const NCImageStock& image = m_dessin.GetImage();
        if (m_bStock) m_film.AjouteImageBits(image.bits.data(), image.largeur, image.hauteur, image.pas, m_nRecord);
        m_nRecordFilme = m_nRecord;
        m_bFilme = true;
    }

    NCGammeSelection* m_pGamme;
    NCCompressor m_compresseurs;
    NCEnregistrementFilm m_film;
    NCFilmStockZb m_dessin; // with the frame drawn last
    bool m_bStock = false, m_bDerniere = false;
    UINT m_nEcart;
    UINT m_nRecord = 0;
    UINT m_nRecordFilme = 0;
    bool m_bFilme = false;
};

// The report's lines of the holder clashes of a clash-checking engine's run: a title line for
// each channel with clashes, then one line a tool (tool number, its library's element, the
// stick-out it had and the one it needed), indented deeper than the plan's lines.
std::vector<CString> LignesCollisionsOutils(NCGamme& gamme, NCIterateurSimu* moteur)
{
    std::vector<CString> lignes;
    NCCollisionsOutils collisions;
    if (!collisions.Remplit(moteur)) return lignes;
    const CString titre =
                      CatalogueMessages.GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::COLLISIONS_OUTIL, 0),
                  machine = CatalogueMessages.GetMessage(15, MsgTableauOutils::GROUPE,
                                                         MsgTableauOutils::RUBRIQUE_PROGRAMMES_PLAN,
                                                         MsgTableauOutils::MACHINE),
                  canal =
                      CatalogueMessages.GetMessage(15, MsgTableauOutils::GROUPE,
                                                   MsgTableauOutils::RUBRIQUE_PROGRAMMES_PLAN, MsgTableauOutils::CANAL),
                  outil = CatalogueMessages.GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::COLLISIONS_OUTIL,
                                                       MsgTableauOutils::OUTIL_2),
                  element = CatalogueMessages.GetMessage(15, MsgTableauOutils::GROUPE,
                                                         MsgTableauOutils::COLLISIONS_OUTIL, MsgTableauOutils::ELEMENT),
                  debut = CatalogueMessages.GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::COLLISIONS_OUTIL,
                                                       MsgTableauOutils::DEBUT),
                  fin = CatalogueMessages.GetMessage(15, MsgTableauOutils::GROUPE, MsgTableauOutils::COLLISIONS_OUTIL,
                                                     MsgTableauOutils::FIN);
    for (int m = 0; NCGammeMachine* e = gamme.GetMachine(m); ++m) {
        NCMachineMove* marche = e->GetMachineMove();
        for (int c = 0; marche && c < marche->GetNbCanaux(); ++c) {
            NCListeTabFixe<ClsbInfo> outils(100);
            if (!collisions.CollisionsOutilsProgramme(&gamme, m, c, 0, outils)) continue;
            CString ligne;
            ligne.Format("    %s, %s%d, %s%d", titre.c_str(), machine.c_str(), m + 1, canal.c_str(), c + 1);
            lignes.push_back(ligne);
            for (UINT n = 0; n < outils.GetNombre(); ++n) {
                const ClsbInfo& o = *outils.Element(n);
                ligne.Format("    %s %d  %s %s  %s %s  %s %s", outil.c_str(), o.outil, element.c_str(),
                             o.element.c_str(), debut.c_str(), TexteReel(o.debut).c_str(), fin.c_str(),
                             TexteReel(o.fin).c_str());
                lignes.push_back(ligne);
            }
        }
    }
    return lignes;
}

// The machines are ready when each one's definition loaded and its controllers started.
bool IsPretes(NCGamme& gamme)
{
    for (int m = 0; NCGammeMachine* e = gamme.GetMachine(m); ++m) {
        NCMachineMove* machine = e->GetMachineMove();
        if (!machine || !machine->IsMachineChargee() || !machine->IsControleursDemarres()) return false;
    }
    return true;
}

void ChargePreferences(CUser& utilisateur)
{
    const CString chemin = utilisateur.GetCheminPreferences();
    const bool fichier = !chemin.IsEmpty() && Existe(chemin);
    // The program's own preferences object (the simulator's is a member of its application)
    // is loaded again, never replaced.
    if (PreferencesCourantes) {
        if (fichier) PreferencesCourantes->Charge(chemin);
        return;
    }
    auto* preferences = new NCPreferenceLib;
    if (fichier) preferences->Charge(chemin);
    NCPreferenceLib::SetCourantes(preferences);
}

// What a plan reports while the batch runs it, each line an error of the plan: the plan's
// journal (an element or file that did not load whole, a write refused or failed) and the
// failed writes of the run's outputs (the picture, the film). Installed for one plan's run,
// the hooks it replaces are given back after. A film's writes fail on the simulation thread.
class EcouteGamme {
public:
    EcouteGamme() : m_pJournal(GetCrochetJournalGamme()), m_pEchec(CrochetEchecEcriture)
    {
        s_pCourante = this;
        SetCrochetJournalGamme(Journal);
        CrochetEchecEcriture = Echec;
    }
    ~EcouteGamme()
    {
        SetCrochetJournalGamme(m_pJournal);
        CrochetEchecEcriture = m_pEchec;
        s_pCourante = nullptr;
    }
    EcouteGamme(const EcouteGamme&) = delete;
    EcouteGamme& operator=(const EcouteGamme&) = delete;

    std::vector<CString> GetLignes() const
    {
        std::lock_guard<std::mutex> garde(m_verrou);
        return m_lignes;
    }

private:
    void Ajoute(const CString& ligne)
    {
        std::lock_guard<std::mutex> garde(m_verrou);
        m_lignes.push_back(ligne);
    }
    static void Journal(const char* texte)
    {
        if (s_pCourante) s_pCourante->Ajoute(texte);
    }
    static void Echec(const char* chemin, const char* raison)
    {
        if (s_pCourante)
            s_pCourante->Ajoute(GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::IMPOSSIBLE_ECRIRE_FICHIER, 0) + " " +
                                CheminHote(chemin) + ": " + raison);
    }

    static EcouteGamme* s_pCourante;
    NCCrochetJournalGamme m_pJournal;
    NCCrochetEchecEcriture m_pEchec;
    mutable std::mutex m_verrou;
    std::vector<CString> m_lignes;
};
EcouteGamme* EcouteGamme::s_pCourante = nullptr;

CString Joint(const std::vector<CString>& lignes)
{
    CString texte;
    for (const CString& l : lignes) texte += texte.IsEmpty() ? l : "; " + l;
    return texte;
}

// The lines of the channels' logs (from the machines: the files are the next plan's to write).
std::vector<CString> LignesJournauxCanaux(NCGamme& gamme)
{
    std::vector<CString> lignes;
    for (int m = 0; NCGammeMachine* e = gamme.GetMachine(m); ++m)
        if (NCMachineMove* machine = e->GetMachineMove())
            for (int c = 0; c < machine->GetNbCanaux(); ++c)
                if (ErreursCanal(*machine, c) > 0)
                    for (const CString& l : machine->GetLignesJournal(c)) lignes.push_back(l);
    return lignes;
}

// The file a film is written to until it is whole: the film's name (cut to fit a name's
// length) with ".part".
CString FilmPartiel(const CString& film)
{
    namespace fs = std::filesystem;
    const fs::path chemin = Hote(film);
    const std::string feuille = chemin.filename().string();
    return CString(
        (chemin.parent_path() / (feuille.substr(0, std::min<size_t>(feuille.size(), 250)) + ".part")).c_str());
}

// Removes the temporary files an earlier run of the plan left in the batch folder (a run
// killed outright leaves them): its film's partial file, and the unfinished writes of its
// result, picture and film.
void VideTemporairesPlan(const CString& base)
{
    namespace fs = std::filesystem;
    const fs::path sortie = Hote(base);
    const std::string racine = sortie.stem().string();
    const CString partiel = FilmPartiel(CString((sortie.parent_path() / (racine + ".avi")).c_str()));
    Supprime(partiel);
    std::vector<std::string> prefixes;
    for (const std::string& feuille :
         {racine + ".out", racine + ".jpg", racine + ".avi", fs::path(Hote(partiel)).filename().string()})
        prefixes.push_back(FichierSortie::PrefixeTemporaire(feuille));
    std::error_code e;
    for (fs::directory_iterator it(sortie.parent_path(), e), fin; !e && it != fin; it.increment(e)) {
        const std::string nom = it->path().filename().string();
        for (const std::string& p : prefixes)
            if (nom.size() == p.size() + 6 && nom.compare(0, p.size(), p) == 0 && !it->is_directory(e)) {
                fs::remove(it->path(), e);
                break;
            }
    }
}

} // namespace

NCLanceurBatch::NCLanceurBatch(Reglages reglages) : m_reglages(std::move(reglages)) {}

NCLanceurBatch::~NCLanceurBatch() = default;

bool NCLanceurBatch::Interrompu()
{
    if (!m_bInterrompu && m_reglages.interruption && m_reglages.interruption()) m_bInterrompu = true;
    return m_bInterrompu;
}

void NCLanceurBatch::AjouteRapport(const char* texte)
{
    if (!m_bRapport) return;
    m_texteRapport += texte;
    if (m_bRapportCommence) EcritRapport();
}

void NCLanceurBatch::CommenceRapport()
{
    if (!m_bRapport || m_bRapportCommence) return;
    m_bRapportCommence = true;
    EcritRapport();
}

void NCLanceurBatch::EcritRapport()
{
    CString erreur;
    if (!EcritFichier(m_sRapport, m_texteRapport.data(), m_texteRapport.size(), erreur) && m_reglages.sortie)
        std::fprintf(m_reglages.sortie, "the report %s cannot be written: %s\n", Hote(m_sRapport).c_str(),
                     erreur.c_str());
}

bool NCLanceurBatch::Lance(NCGammeSelection* gamme)
{
    m_resultats.clear();
    m_bInterrompu = false;
    m_bEchecTravail = false;
    m_verrous.clear();
    CUser* utilisateurAvant = UtilisateurCourant;
    if (gamme) gamme->SetBatch(true);

    // One batch at a time: the default user's work folder, where the report goes, is held for
    // the whole run, and each user's while that user's batch runs.
    m_sRapport = GetCheminRapportBatch();
    const bool libre = m_sRapport.IsEmpty() || PrendTravail(RepertoireDuChemin(m_sRapport));
    if (!libre) {
        Restaure(utilisateurAvant, gamme);
        if (gamme) gamme->SetBatch(false);
        return false;
    }

    // The report, rewritten whole at each step from the first plan on: the date line and the
    // start line. A run that finds no plan leaves the last report as it is.
    m_texteRapport.clear();
    m_bRapportCommence = false;
    m_bRapport = !m_sRapport.IsEmpty();
    if (m_bRapport) {
        AjouteRapport(LigneDate() + LigneHeure(false, false, true));
    }

    if (ListeUsersGlobal) {
        for (auto* n = ListeUsersGlobal->GetListe().GetPremier(); n && !Interrompu(); n = n->Suivant())
            LanceUtilisateur(n->valeur);
    }
    Restaure(utilisateurAvant, gamme);
    AjouteRapport("\n" + LigneHeure(true, false, false));
    if (m_bRapport && !m_bRapportCommence && m_reglages.sortie)
        std::fprintf(m_reglages.sortie, "no plan to run: the last report %s is left as it was\n",
                     Hote(m_sRapport).c_str());
    if (gamme) gamme->SetBatch(false);
    m_verrous.clear();

    bool reussi = !m_bInterrompu && !m_bEchecTravail;
    for (const ResultatPlan& r : m_resultats) reussi = reussi && r.reussi;
    return reussi;
}

bool NCLanceurBatch::PrendTravail(const CString& dossier)
{
    if (dossier.IsEmpty()) return true;
    for (const auto& v : m_verrous)
        if (v->IsMemeDossier(dossier)) return true;
    auto verrou = std::make_unique<VerrouTravail>();
    const auto attente = [&] {
        if (m_reglages.attente) m_reglages.attente(dossier);
    };
    if (!verrou->Prend(
            dossier, m_reglages.sortie, [this] { return Interrompu(); }, m_reglages.pompe, attente)) {
        if (m_reglages.sortie && !m_bInterrompu)
            std::fprintf(m_reglages.sortie, "the work folder %s cannot be used: %s\n", Hote(dossier).c_str(),
                         verrou->GetErreur().c_str());
        m_bEchecTravail = !m_bInterrompu;
        return false;
    }
    m_verrous.push_back(std::move(verrou));
    return true;
}

void NCLanceurBatch::LanceUtilisateur(CUser& utilisateur)
{
    UtilisateurCourant = &utilisateur;
    ChargePreferences(utilisateur);
    const CString batch = utilisateur.GetCheminBatch();
    if (!Existe(batch)) return;
    // The user's work folder holds the runs' files; another batch may have run this one
    // while this run waited for it.
    if (!PrendTravail(utilisateur.GetRepertoire(REPERTOIRE_TRAVAIL)) || !Existe(batch)) return;
    auto plan = std::make_unique<NCGammeSelection>();
    const int statut = plan->Charge(batch);
    if (statut != 0) {
        // The batch plan is a failure of its own, filed beside it; it is left in place.
        CommenceRapport();
        ResultatPlan resultat;
        resultat.utilisateur = utilisateur.GetNom();
        resultat.plan = NomFichierDuChemin(batch);
        resultat.chemin = batch;
        resultat.erreur = "the batch plan cannot be loaded: " + RaisonChargementGamme(statut, *plan);
        resultat.details = plan->GetErreursLecture();
        if (m_reglages.sortie)
            std::fprintf(m_reglages.sortie, "user %s: the batch plan %s cannot be loaded; it is left in place\n",
                         utilisateur.GetNom().c_str(), Hote(batch).c_str());
        ClasseResultat(resultat);
        return;
    }
    if (m_reglages.sortie)
        std::fprintf(m_reglages.sortie, "user %s: batch plan %s\n", utilisateur.GetNom().c_str(), Hote(batch).c_str());
    for (auto* liste : {&plan->GetListe(), &plan->GetSecondeListe()})
        for (auto* n = liste->GetPremier(); n && !Interrompu(); n = n->Suivant())
            if (n->valeur && n->valeur->GetType() == NCGammeElement::TYPE_GAMME) LancePlan(utilisateur, *n->valeur);
    if (m_bInterrompu) return; // the plans not run stay in the batch
    // The batch is consumed: copied to "-BATCH.tmp", then removed.
    const CString consomme = utilisateur.GetCheminBatchTemporaire();
    CString erreur;
    if (!CopieFichierSur(batch, consomme, erreur)) {
        if (m_reglages.sortie)
            std::fprintf(m_reglages.sortie, "user %s: the batch plan cannot be moved to %s: %s\n",
                         utilisateur.GetNom().c_str(), Hote(consomme).c_str(), erreur.c_str());
        return;
    }
    Supprime(batch);
}

void NCLanceurBatch::LancePlan(CUser& utilisateur, const NCGammeElement& element)
{
    const CString nom = element.GetNom();
    if (nom.IsEmpty()) return;
    CommenceRapport();
    ResultatPlan resultat;
    resultat.utilisateur = utilisateur.GetNom();
    resultat.plan = nom;
    // A user's batch runs that user's plans only: a name leading out of his folders is that
    // plan's failure, its files filed under its own name in his batch folder.
    const bool dedans = ResoudDansRepertoiresUtilisateur(utilisateur, REPERTOIRE_GAMMES, nom, resultat.chemin);
    if (!dedans) resultat.chemin = utilisateur.GetCheminComplet(REPERTOIRE_GAMMES, NomFichierDuChemin(nom));
    if (m_reglages.sortie) std::fprintf(m_reglages.sortie, "plan %s\n", Hote(resultat.chemin).c_str());
    if (m_reglages.progression) m_reglages.progression(resultat.utilisateur, nom, m_resultats.size());
    const CString base = GetCheminSortieBatch(resultat.chemin);
    VideTemporairesPlan(base);
    if (!dedans) {
        resultat.erreur = "the plan lies outside the user's folders: " + TexteAffiche(nom);
        ClasseResultat(resultat);
        return;
    }

    EcouteGamme ecoute;
    auto gamme = std::make_unique<NCGammeSelection>();
    GammeCourante courante(gamme.get());
    gamme->SetBatch(true);
    const int statut = Existe(resultat.chemin) ? gamme->Charge(resultat.chemin) : -1;
    if (statut != 0) {
        std::error_code e;
        resultat.erreur = statut >= 0 ? "the plan file cannot be loaded: " + RaisonChargementGamme(statut, *gamme)
                          : std::filesystem::is_directory(Hote(resultat.chemin), e)
                              ? CString("the plan is a folder, not a file")
                              : CString("the plan file does not exist");
        if (statut > 0) resultat.details = gamme->GetErreursLecture();
        ClasseResultat(resultat);
        return;
    }
    // Values of the plan file that cannot be right: the plan is not run on what could be read.
    if (!gamme->GetErreursLecture().empty()) {
        resultat.erreur = "the plan file cannot be read whole";
        resultat.details = gamme->GetErreursLecture();
        ClasseResultat(resultat);
        return;
    }
    AjouteRapport(CString("  ") + CheminHote(resultat.chemin) + "\n" + LigneHeure(false, true, false));
    Supprime(GetCheminAlerte()); // the alerts filed are this run's only

    gamme->ChargeTout();
    gamme->PrepareExecution();
    if (gamme->GetNbElements(NCGammeElement::TYPE_MACHINE) == 0) {
        resultat.erreur = "the plan holds no machine";
    } else {
        gamme->Recalcule(0);
        const std::vector<CString> chargement = ecoute.GetLignes();
        if (Interrompu()) {
            resultat.erreur = "the run was interrupted";
        } else if (!chargement.empty()) {
            // A plan whose files did not load whole (a stock missing or cut short) is not run.
            resultat.erreur = Joint(chargement);
        } else if (!IsPretes(*gamme)) {
            resultat.erreur = "the plan's machines or controllers did not start";
        } else {
            const int erreurs = ErreursCanaux(*gamme);
            TourneBruts(*gamme, resultat.etatsTournage, resultat.volumeTournage);
            // The simulation thread empties the alert file when it starts: the replay's lines
            // are kept aside for the ".out" and leave the file to the run.
            resultat.alertesTournage = LitTout(GetCheminAlerte());
            Supprime(GetCheminAlerte());
            const bool simule = Simule(*gamme, resultat, base);
            // A write of the run's outputs that failed fails the plan, with its reason.
            const std::vector<CString> ecritures = ecoute.GetLignes();
            if (!ecritures.empty())
                resultat.erreur =
                    resultat.erreur.IsEmpty() ? Joint(ecritures) : resultat.erreur + "; " + Joint(ecritures);
            resultat.erreur = RaisonEchecPlan(resultat.erreur, erreurs);
            // The channels' errors in their own words: the next plan rewrites their logs.
            if (erreurs > 0) resultat.details = LignesJournauxCanaux(*gamme);
            resultat.reussi = simule && ecritures.empty() && erreurs == 0;
        }
    }
    // After a run that was not interrupted, the plan's picture and film are this run's or none.
    if (!m_bInterrompu) {
        if (resultat.image.IsEmpty()) Supprime(base.Left(base.GetLength() - 4) + ".jpg");
        if (resultat.film.IsEmpty()) Supprime(base.Left(base.GetLength() - 4) + ".avi");
    }
    ClasseResultat(resultat);
    if (m_bThreadLaisse) (void)gamme.release();
    CString collisions;
    for (const CString& ligne : resultat.collisionsOutils) collisions += ligne + "\n";
    AjouteRapport(collisions + LigneHeure(true, true, true));
}

bool NCLanceurBatch::Simule(NCGammeSelection& gamme, ResultatPlan& resultat, const CString& base)
{
    NCConsult::ListeRecords* liste = gamme.GetListeRecordsCourante();
    if (!liste) {
        resultat.erreur = "the plan has no records to simulate";
        return false;
    }
    NCGammeSimulation* simulation = gamme.GetGammeSimulation();
    const int typePlan = simulation ? int(simulation->GetTypeSimulation()) : -1;
    const bool kit =
        typePlan >= NCGammeSimulation::SIMULATION_KIT && typePlan <= NCGammeSimulation::SIMULATION_COUPE_RAPIDE;
    if (!kit) ChoisitMoteurSimulation(gamme, m_reglages.typeSimulation); // the batch's engine
    const int type = int(gamme.GetGammeSimulation()->GetTypeSimulation());
    resultat.moteur = NomMoteurSimulation(type);

    auto tenu = std::make_unique<CadreBatch>(&gamme, liste->GetNombre());
    CadreBatch& cadre = *tenu;
    const bool zbuffer = type == NCGammeSimulation::SIMULATION_ZBUFFER;
    const CString racine = base.Left(base.GetLength() - 4);
    const CString film = racine + ".avi", partiel = FilmPartiel(film);
    bool filme = false;
    if (zbuffer && m_reglages.film) {
        filme = cadre.DemarreFilm(partiel, m_reglages.largeurImage, m_reglages.hauteurImage);
        if (!filme) SignaleEchecEcriture(film, "the film cannot be started");
    }

    ReglagesSimulationSansFenetre reglages;
    reglages.delai = m_reglages.delai;
    reglages.interruption = [this] { return Interrompu(); };
    reglages.pompe = m_reglages.pompe;
    reglages.sortie = m_reglages.sortie;
    // A signal must end the batch even when a plan's simulation hangs.
    reglages.laisseSurInterruption = true;
    // The run reached its end: the clashes, the film's last frame and the picture of the
    // machined stock, while the engine still holds them.
    reglages.fin = [&](NCIterateurSimu& moteur) {
        resultat.collisionsOutils = LignesCollisionsOutils(gamme, &moteur);
        const int images = filme ? cadre.TermineFilm() : 0;
        auto* zb = dynamic_cast<NCIterateurSimuZb*>(&moteur);
        if (zb && m_reglages.image) {
            // The picture is the film's last frame, the same view of the same size; without a
            // film it is drawn.
            NCImageStock dessin;
            const NCImageStock* derniere = filme ? cadre.DerniereImage() : nullptr;
            if (derniere && (derniere->largeur != std::max(16, m_reglages.largeurImage) ||
                             derniere->hauteur != std::max(16, m_reglages.hauteurImage)))
                derniere = nullptr;
            bool dessine = derniere != nullptr;
            if (!derniere) {
                zb->Verrouille();
                dessine = DessineStockZb(*zb, m_reglages.largeurImage, m_reglages.hauteurImage, dessin);
                zb->Deverrouille();
            }
            const NCImageStock& image = derniere ? *derniere : dessin;
            std::vector<BYTE> jpeg;
            const CString chemin = racine + ".jpg";
            CString erreur;
            if (dessine &&
                !CompresseJpeg(image.bits.data(), image.largeur, image.hauteur, size_t(image.pas), true, 90, jpeg))
                SignaleEchecEcriture(chemin, "the picture cannot be compressed");
            else if (dessine && !EcritFichier(chemin, jpeg.data(), jpeg.size(), erreur))
                SignaleEchecEcriture(chemin, erreur);
            else if (dessine)
                resultat.image = chemin;
        }
        if (filme) {
            filme = false;
            // The film's file is renamed into place only when it was written whole.
            if (images > 0 && Existe(partiel) && std::rename(Hote(partiel).c_str(), Hote(film).c_str()) == 0)
                resultat.film = film;
            else if (images > 0)
                SignaleEchecEcriture(film, Existe(partiel) ? std::strerror(errno) : "the film was not written whole");
            Supprime(partiel);
        }
    };
    BilanSimulation bilan;
    const auto debut = std::chrono::steady_clock::now();
    const bool simule = SimuleSansFenetre(gamme, cadre, reglages, bilan);
    resultat.secondesSimulation = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    if (bilan.threadLaisse) {
        // The thread still uses the frame, its film and the plan: they stay as long as the
        // process does, and the batch ends.
        (void)tenu.release();
        m_bThreadLaisse = true;
    } else if (filme) {
        // The film of a run that failed is not kept.
        cadre.AbandonneFilm();
        Supprime(partiel);
    }
    resultat.records = bilan.records;
    resultat.tempsCycle = bilan.tempsCycle;
    resultat.volumeEnleve = bilan.volume;
    resultat.cellule = bilan.cellule;
    resultat.alertes = bilan.alertes;
    resultat.collisions = bilan.collisions;
    resultat.erreur = bilan.erreur;
    return simule;
}

void NCLanceurBatch::ClasseResultat(ResultatPlan& resultat)
{
    // The ".out" holds the error that stopped the run if any, in its own words, then the
    // alerts of the turning stocks' replay and of the run; the old ".err" of the plan goes.
    const CString sortie = GetCheminSortieBatch(resultat.chemin);
    std::string texte;
    if (!resultat.erreur.IsEmpty()) texte = "Error: " + resultat.erreur.str() + "\n";
    for (const CString& ligne : resultat.details) texte += ligne.str() + "\n";
    texte += resultat.alertesTournage;
    texte += LitTout(GetCheminAlerte());
    CString erreur;
    if (EcritFichier(sortie, texte.data(), texte.size(), erreur)) {
        resultat.sortie = sortie;
    } else {
        resultat.reussi = false;
        const CString raison = CString("the result file ") + CheminHote(sortie) + " cannot be written: " + erreur;
        resultat.erreur = resultat.erreur.IsEmpty() ? raison : resultat.erreur + "; " + raison;
    }
    Supprime(GetCheminErreursBatch(resultat.chemin));
    Imprime(resultat);
    m_resultats.push_back(resultat);
}

void NCLanceurBatch::Imprime(const ResultatPlan& r)
{
    FILE* f = m_reglages.sortie;
    if (!f) return;
    if (!r.moteur.IsEmpty()) {
        std::fprintf(f, "  %s engine, %u records: cycle time %.3f s, removed volume %.3f mm3, %u alerts, %u collisions",
                     r.moteur.c_str(), r.records, r.tempsCycle, r.volumeEnleve, r.alertes, r.collisions);
        if (r.cellule > 0.0) std::fprintf(f, ", cells of %.4f mm", r.cellule);
        std::fprintf(f, "\n");
    }
    if (r.etatsTournage > 0)
        std::fprintf(f, "  turning stock: %u shapes, removed volume %.3f mm3 by its profile\n", r.etatsTournage,
                     r.volumeTournage);
    for (const CString& ligne : r.collisionsOutils) std::fprintf(f, "%s\n", ligne.c_str());
    if (!r.sortie.IsEmpty()) std::fprintf(f, "  result: %s\n", Hote(r.sortie).c_str());
    if (!r.image.IsEmpty()) std::fprintf(f, "  picture of the stock: %s\n", Hote(r.image).c_str());
    if (!r.film.IsEmpty()) std::fprintf(f, "  film of the run: %s\n", Hote(r.film).c_str());
    if (r.moteur == "Z-buffer" && r.image.IsEmpty() && r.film.IsEmpty() && r.reussi)
        std::fprintf(f, "  no picture or film: the plan has no stock for the Z-buffer to cut\n");
    if (r.reussi) {
        std::fprintf(f, "  simulated\n");
        return;
    }
    std::fprintf(f, "  failed: %s\n", r.erreur.c_str());
    for (size_t i = 0; i < r.details.size() && i < 20; ++i) std::fprintf(f, "    %s\n", r.details[i].c_str());
    if (r.details.size() > 20)
        std::fprintf(f, "    ... %zu more lines in %s\n", r.details.size() - 20, Hote(r.sortie).c_str());
}

void NCLanceurBatch::Restaure(CUser* utilisateur, NCGammeSelection* gamme)
{
    UtilisateurCourant = utilisateur;
    if (utilisateur) ChargePreferences(*utilisateur);
    SetGammeCourante(gamme);
    if (!gamme) return;
    const CString fichier = gamme->GetNomFichier();
    if (m_reglages.vide) m_reglages.vide(*gamme);
    gamme->Vide();
    const bool relue = !fichier.IsEmpty() && Existe(fichier) && gamme->Charge(fichier) == 0;
    if (m_reglages.recharge) {
        m_reglages.recharge(*gamme);
        return;
    }
    if (!relue) return;
    gamme->ChargeTout();
    gamme->PrepareExecution();
    if (gamme->GetNbElements(NCGammeElement::TYPE_MACHINE) > 0) gamme->Recalcule(0);
}
