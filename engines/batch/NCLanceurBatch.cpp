#include "engines/batch/NCLanceurBatch.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>
#include <sys/stat.h>

#include "controller/ulvo/CUlvo.h"
#include "core/files/TexteValeurs.h"
#include "core/preferences/NCPreferenceLib.h"
#include "engines/batch/ImageStockZb.h"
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
#include "platform/vfw/JpegMemoire.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinFile.h"
#include "scene/films/NCCompressor.h"
#include "scene/films/NCEnregistrementFilm.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/turning/NCBrutEvolueHistorique.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"

namespace {

// The plans folder of a user: relative plan names of a batch plan resolve there.
constexpr int REPERTOIRE_GAMMES = 6;
constexpr int REPERTOIRE_BATCH = 17;

const char* NomMoteur(int type)
{
    static const char* const noms[] = {"dynamic", "solid kit", "kit multi-cut", "kit rapid cut", "Z-buffer", "none"};
    return type >= 0 && type <= 5 ? noms[type] : "unknown";
}

std::string Hote(const CString& chemin) { return CheminHote(chemin).str(); }

bool Existe(const CString& chemin)
{
    struct stat e;
    return !chemin.IsEmpty() && ::stat(Hote(chemin).c_str(), &e) == 0 && S_ISREG(e.st_mode);
}

void Supprime(const CString& chemin)
{
    if (!chemin.IsEmpty()) std::remove(Hote(chemin).c_str());
}

// The whole text of a file; empty when it cannot be read.
std::string LitTout(const CString& chemin)
{
    std::string texte;
    if (FILE* f = OuvreFichier(chemin, "rb")) {
        char bloc[4096];
        for (size_t n; (n = std::fread(bloc, 1, sizeof bloc, f)) > 0;) texte.append(bloc, n);
        std::fclose(f);
    }
    return texte;
}

// Writes the bytes as the whole file, through a temporary file renamed into place.
bool EcritFichier(const CString& chemin, const void* donnees, size_t taille, CString& erreur)
{
    FichierSortie f;
    if (!f.Ouvre(chemin)) {
        erreur = f.GetErreur();
        return false;
    }
    if (taille && std::fwrite(donnees, 1, taille, f.GetFlux()) != taille) {
        erreur = std::strerror(errno);
        return false;
    }
    if (!f.Termine()) {
        erreur = f.GetErreur();
        return false;
    }
    return true;
}

// The frame of a batch simulation: the window-free frame, which also films the stock at each
// new record the Z-buffer display shows, and prints the progress of the run. Hidden, it serves
// each message on the simulation thread as it is posted, so the engine is between two steps
// while a frame is drawn.
class CadreBatch : public NCCadreSansFenetre {
public:
    CadreBatch(NCGammeSelection* gamme, FILE* sortie) : NCCadreSansFenetre(gamme), m_pGamme(gamme), m_pSortie(sortie) {}

    // Films the run into the file (a stored path); false when the film cannot be started.
    bool DemarreFilm(const CString& chemin, int largeur, int hauteur)
    {
        const RECT client{0, 0, largeur - 1, hauteur - 1};
        return m_film.Demarre(chemin, client, m_compresseurs, nullptr, false) && m_film.IsEnregistrement();
    }
    // The last frame, then the film closed; the number of frames.
    int TermineFilm()
    {
        if (!m_film.IsEnregistrement()) return 0;
        Filme(true);
        const int images = m_film.GetNumeroImage();
        m_film.Arrete();
        return images;
    }
    void AbandonneFilm() { m_film.Arrete(); }

    void PosteMessage(UINT message, WPARAM w, LPARAM l) override
    {
        NCCadreSansFenetre::PosteMessage(message, w, l);
        switch (message) {
        case MSG_SIMU_POSITION:
            if (w) m_nRecord = reinterpret_cast<const NCConsult::Indice*>(w)->GetNumero();
            break;
        case MSG_SIMU_MODE_SCENE: Filme(false); break;
        case MSG_SIMU_PROGRES_DEBUT:
            m_nDebut = int(w);
            m_nFin = int(l);
            break;
        case MSG_SIMU_PROGRES_POSITION: Progres(int(w)); break;
        default: break;
        }
    }

private:
    NCIterateurSimuZb* Moteur() const
    {
        auto* thread = dynamic_cast<NCSimuThread*>(m_pGamme->GetThreadSimulation());
        return thread ? dynamic_cast<NCIterateurSimuZb*>(thread->GetIterateur()) : nullptr;
    }

    void Filme(bool derniere)
    {
        if (!m_film.IsEnregistrement() || (!derniere && m_nRecord == m_nRecordFilme)) return;
        NCIterateurSimuZb* moteur = Moteur();
        if (!moteur) return;
        NCImageStock image;
        moteur->Verrouille();
        const bool stock = DessineStockZb(*moteur, m_film.GetLargeur(), m_film.GetHauteur(), image);
        moteur->Deverrouille();
        // A run without stock material has nothing to film.
        if (stock) m_film.AjouteImageBits(image.bits.data(), image.largeur, image.hauteur, image.pas, m_nRecord);
        m_nRecordFilme = m_nRecord;
    }

    void Progres(int position)
    {
        if (!m_pSortie || m_nFin <= m_nDebut) return;
        const int dixiemes = int(10LL * (position - m_nDebut) / (m_nFin - m_nDebut));
        if (dixiemes <= m_nDixiemes || dixiemes > 10) return;
        m_nDixiemes = dixiemes;
        std::fprintf(m_pSortie, "  simulating: %d%% (record %d of %d)\n", 10 * dixiemes, position, m_nFin);
    }

    NCGammeSelection* m_pGamme;
    FILE* m_pSortie;
    NCCompressor m_compresseurs;
    NCEnregistrementFilm m_film;
    UINT m_nRecord = 0;
    UINT m_nRecordFilme = UINT(-1);
    int m_nDebut = 0, m_nFin = 0, m_nDixiemes = 0;
};

// The report's lines of the holder clashes of a clash-checking engine's run: a title line for
// each channel with clashes, then one line a tool (tool number, its library's element, the
// stick-out it had and the one it needed), indented deeper than the plan's lines.
std::vector<CString> LignesCollisionsOutils(NCGamme& gamme, NCIterateurSimu* moteur)
{
    std::vector<CString> lignes;
    NCCollisionsOutils collisions;
    if (!collisions.Remplit(moteur)) return lignes;
    const CString titre = CatalogueMessages.GetMessage(15, 4, 13, 0),
                  machine = CatalogueMessages.GetMessage(15, 4, 0, 10),
                  canal = CatalogueMessages.GetMessage(15, 4, 0, 11),
                  outil = CatalogueMessages.GetMessage(15, 4, 13, 1),
                  element = CatalogueMessages.GetMessage(15, 4, 13, 4),
                  debut = CatalogueMessages.GetMessage(15, 4, 13, 2), fin = CatalogueMessages.GetMessage(15, 4, 13, 3);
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

int ErreursCanaux(NCGamme& gamme)
{
    int n = 0;
    for (int m = 0; NCGammeMachine* e = gamme.GetMachine(m); ++m)
        if (NCMachineMove* machine = e->GetMachineMove())
            for (int c = 0; c < machine->GetNbCanaux(); ++c) {
                if (const CUlvo* u = machine->GetUlvo(c)) n += u->GetNombreErreurs();
                if (const NCStatistiqueCanal* s = machine->GetStatistique(c)) n += s->m_nErreurs;
            }
    return n;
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

// The document's plan current for the length of one plan's run, given back after.
struct GammeCourante {
    explicit GammeCourante(NCGamme* gamme) : m_pAvant(GetGammeCourante()) { SetGammeCourante(gamme); }
    ~GammeCourante() { SetGammeCourante(m_pAvant); }
    GammeCourante(const GammeCourante&) = delete;
    GammeCourante& operator=(const GammeCourante&) = delete;
    NCGamme* m_pAvant;
};

} // namespace

NCLanceurBatch::NCLanceurBatch(Reglages reglages) : m_reglages(std::move(reglages)) {}

bool NCLanceurBatch::Interrompu()
{
    if (!m_bInterrompu && m_reglages.interruption && m_reglages.interruption()) m_bInterrompu = true;
    return m_bInterrompu;
}

CString NCLanceurBatch::LigneHeure(bool fin, bool retrait, bool videApres)
{
    const std::time_t t = std::time(nullptr);
    std::tm h{};
    localtime_r(&t, &h);
    CString ligne;
    ligne.Format("%s%s  %d:%d  %d s\n%s", retrait ? "  " : "",
                 (fin ? CatalogueMessages.GetMessage(13, 0, 1, 1) : CatalogueMessages.GetMessage(13, 0, 1, 0)).c_str(),
                 h.tm_hour, h.tm_min, h.tm_sec, videApres ? "\n" : "");
    return ligne;
}

void NCLanceurBatch::AjouteRapport(const char* texte)
{
    if (!m_bRapport) return;
    m_texteRapport += texte;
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
    CUser* utilisateurAvant = UtilisateurCourant;
    if (gamme) gamme->SetBatch(true);

    // The report, rewritten whole at each step: the date line and the start line.
    m_sRapport = GetCheminRapportBatch();
    m_texteRapport.clear();
    m_bRapport = !m_sRapport.IsEmpty();
    if (m_bRapport) {
        static const char* const jours[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
        static const char* const mois[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
        const std::time_t t = std::time(nullptr);
        std::tm h{};
        localtime_r(&t, &h);
        CString date;
        date.Format("%s %d %s %d\n", jours[h.tm_wday], h.tm_mday, mois[h.tm_mon], h.tm_year + 1900);
        AjouteRapport(date + LigneHeure(false, false, true));
    }

    if (ListeUsersGlobal) {
        for (auto* n = ListeUsersGlobal->GetListe().GetPremier(); n && !Interrompu(); n = n->Suivant())
            LanceUtilisateur(n->valeur);
    }
    Restaure(utilisateurAvant, gamme);
    AjouteRapport("\n" + LigneHeure(true, false, false));
    if (gamme) gamme->SetBatch(false);

    bool reussi = !m_bInterrompu;
    for (const ResultatPlan& r : m_resultats) reussi = reussi && r.reussi;
    return reussi;
}

void NCLanceurBatch::LanceUtilisateur(CUser& utilisateur)
{
    UtilisateurCourant = &utilisateur;
    ChargePreferences(utilisateur);
    const CString batch = utilisateur.GetCheminBatch();
    if (!Existe(batch)) return;
    auto plan = std::make_unique<NCGammeSelection>();
    if (plan->Charge(batch) != 0) {
        if (m_reglages.sortie)
            std::fprintf(m_reglages.sortie, "user %s: the batch plan %s cannot be loaded; it is left in place\n",
                         utilisateur.GetNom().c_str(), Hote(batch).c_str());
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
    ResultatPlan resultat;
    resultat.utilisateur = utilisateur.GetNom();
    resultat.plan = nom;
    resultat.chemin = utilisateur.GetCheminComplet(REPERTOIRE_GAMMES, nom);
    if (m_reglages.sortie) std::fprintf(m_reglages.sortie, "plan %s\n", Hote(resultat.chemin).c_str());

    auto gamme = std::make_unique<NCGammeSelection>();
    GammeCourante courante(gamme.get());
    gamme->SetBatch(true);
    const int statut = Existe(resultat.chemin) ? gamme->Charge(resultat.chemin) : -1;
    if (statut != 0) {
        resultat.erreur = statut < 0 ? CString("the plan file does not exist") : CString();
        if (statut > 0) resultat.erreur.Format("the plan file cannot be loaded (status %d)", statut);
        ClasseResultat(resultat);
        return;
    }
    AjouteRapport(CString("  ") + CheminHote(resultat.chemin) + "\n" + LigneHeure(false, true, false));
    Supprime(GetCheminAlerte()); // the alerts filed are this run's only

    gamme->ChargeTout();
    gamme->PrepareExecution();
    const CString base = GetCheminSortieBatch(resultat.chemin);
    if (gamme->GetNbElements(NCGammeElement::TYPE_MACHINE) == 0) {
        resultat.erreur = "the plan holds no machine";
    } else {
        gamme->Recalcule(0);
        if (Interrompu()) {
            resultat.erreur = "the run was interrupted";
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
            if (erreurs > 0) {
                CString texte;
                texte.Format("%d errors in the channels' logs", erreurs);
                resultat.erreur = resultat.erreur.IsEmpty() ? texte : resultat.erreur + "; " + texte;
            }
            resultat.reussi = simule && erreurs == 0;
        }
    }
    ClasseResultat(resultat);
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
    if (!kit) {
        // The batch's engine.
        simulation = NouvelleSimulationControlee(unsigned(m_reglages.typeSimulation));
        gamme.SetGammeSimulation(simulation);
    }
    simulation->GetAffichageParam()->SetCalculVolume(true);
    const int type = int(simulation->GetTypeSimulation());
    resultat.moteur = NomMoteur(type);
    resultat.records = liste->GetNombre();
    resultat.tempsCycle = double(liste->GetTempsFin());

    CadreBatch cadre(&gamme, m_reglages.sortie);
    const bool zbuffer = type == NCGammeSimulation::SIMULATION_ZBUFFER;
    const CString film = base.Left(base.GetLength() - 4) + ".avi";
    const CString filmTemporaire = film + ".part";
    Supprime(filmTemporaire);
    const bool filme = zbuffer && m_reglages.film &&
                       cadre.DemarreFilm(filmTemporaire, m_reglages.largeurImage, m_reglages.hauteurImage);

    NCSimuThread* thread = LanceSimulationBatch(&gamme, &cadre, nullptr);
    if (!thread) {
        cadre.AbandonneFilm();
        Supprime(filmTemporaire);
        resultat.erreur = "the simulation thread cannot be started";
        return false;
    }
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_reglages.delai);
    bool termine = false;
    while (!termine && !Interrompu() && std::chrono::steady_clock::now() < limite) {
        termine = AttendFinSimulation(&gamme, &cadre, m_reglages.pompe ? 20 : 200);
        if (m_reglages.pompe) m_reglages.pompe();
    }
    const bool fini = termine && (thread->IsFini() || type == NCGammeSimulation::SIMULATION_AUCUNE);

    NCIterateurSimu* moteur = thread->GetIterateur();
    if (moteur) {
        if (NCLiRemovedVolume* volumes = moteur->GetVolumes() ? moteur->GetVolumes()->GetEnleves() : nullptr)
            for (UINT i = 0; i < volumes->GetNombre(); ++i) resultat.volumeEnleve += volumes->Element(i)->volume;
        resultat.alertes = moteur->GetAlertes().GetNombre();
        resultat.collisionsOutils = LignesCollisionsOutils(gamme, moteur);
        if (auto* dynamique = dynamic_cast<NCIterateurSimuDynamic*>(moteur))
            resultat.collisions = dynamique->GetCollisions().GetNombre();
    }
    // The picture of the machined stock, while the engine still holds it.
    auto* zb = dynamic_cast<NCIterateurSimuZb*>(moteur);
    if (zb && fini && m_reglages.image) {
        NCImageStock image;
        zb->Verrouille();
        const bool dessine = DessineStockZb(*zb, m_reglages.largeurImage, m_reglages.hauteurImage, image);
        zb->Deverrouille();
        std::vector<BYTE> jpeg;
        const CString chemin = base.Left(base.GetLength() - 4) + ".jpg";
        CString erreur;
        if (dessine &&
            CompresseJpeg(image.bits.data(), image.largeur, image.hauteur, size_t(image.pas), true, 90, jpeg) &&
            EcritFichier(chemin, jpeg.data(), jpeg.size(), erreur))
            resultat.image = chemin;
    }
    const int images = filme ? (fini ? cadre.TermineFilm() : (cadre.AbandonneFilm(), 0)) : 0;
    if (images > 0 && std::rename(Hote(filmTemporaire).c_str(), Hote(film).c_str()) == 0) resultat.film = film;
    Supprime(filmTemporaire);

    const bool arrete = ArreteSimulation(&gamme);
    if (!termine)
        resultat.erreur = Interrompu() ? "the run was interrupted" : "the simulation did not end in time";
    else if (!fini)
        resultat.erreur = "the simulation stopped before the end of the plan";
    else if (!arrete)
        resultat.erreur = "the simulation did not stop";
    return termine && fini && arrete;
}

void NCLanceurBatch::ClasseResultat(ResultatPlan& resultat)
{
    // The ".out" holds the alerts of the turning stocks' replay and of the run, after the error
    // that stopped it if any; the old ".err" of the plan goes.
    const CString sortie = GetCheminSortieBatch(resultat.chemin);
    std::string texte;
    if (!resultat.erreur.IsEmpty()) texte = "Error: " + resultat.erreur.str() + "\n";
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
    if (!r.moteur.IsEmpty())
        std::fprintf(f,
                     "  %s engine, %u records: cycle time %.3f s, removed volume %.3f mm3, %u alerts, %u collisions\n",
                     r.moteur.c_str(), r.records, r.tempsCycle, r.volumeEnleve, r.alertes, r.collisions);
    if (r.etatsTournage > 0)
        std::fprintf(f, "  turning stock: %u shapes, removed volume %.3f mm3 by its profile\n", r.etatsTournage,
                     r.volumeTournage);
    for (const CString& ligne : r.collisionsOutils) std::fprintf(f, "%s\n", ligne.c_str());
    if (!r.sortie.IsEmpty()) std::fprintf(f, "  result: %s\n", Hote(r.sortie).c_str());
    if (!r.image.IsEmpty()) std::fprintf(f, "  picture of the stock: %s\n", Hote(r.image).c_str());
    if (!r.film.IsEmpty()) std::fprintf(f, "  film of the run: %s\n", Hote(r.film).c_str());
    if (r.moteur == "Z-buffer" && r.image.IsEmpty() && r.film.IsEmpty() && r.reussi)
        std::fprintf(f, "  no picture or film: the plan has no stock for the Z-buffer to cut\n");
    if (r.reussi)
        std::fprintf(f, "  simulated\n");
    else
        std::fprintf(f, "  failed: %s\n", r.erreur.c_str());
}

void NCLanceurBatch::Restaure(CUser* utilisateur, NCGammeSelection* gamme)
{
    UtilisateurCourant = utilisateur;
    if (utilisateur) ChargePreferences(*utilisateur);
    SetGammeCourante(gamme);
    if (!gamme) return;
    const CString fichier = gamme->GetNomFichier();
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
