/*
 * Carries out one simulation run on a worker thread, from the choice of the engine to the final
 * handshake with the interface. With a plan present, Run clears the previous error and failure
 * text, then goes to RunMoteur or, for a selection replay, to RunSelection. Both put an engine in
 * its slot of m_moteurs, give it its range of records and hand it to a stepping loop. Progress and
 * journal notices go to the frame through Notifie, which may block until the matching reply event
 * is set. Start errors gather in m_erreur, while NoteEchec keeps the text that GetEchec returns.
 * FinSimulation closes the run, because it destroys engines once the interface has acknowledged
 * the end.
 */
#include "engines/simulation/NCSimuThread.h"

#include "engines/simulation/NCCadreSimulation.h"
#include "engines/simulation/NCEtatPas.h"
#include "engines/simulation/NCIterateurClsbLw.h"
#include "engines/simulation/NCIterateurClsbRc.h"
#include "engines/simulation/NCIterateurSimuDynamic.h"
#include "engines/simulation/NCIterateurSimuLw.h"
#include "engines/simulation/NCIterateurSimuMultiCut.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/simulation/NCSimuComparaison.h"
#include "engines/simulation/NCJournalSimu.h"
#include "engines/simulation/NCSimuThreadException.h"
#include "machine/records/ListeRecords.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/CheminsGamme.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeSimulation.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinEvent.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/settings/NCAlerteParam.h"
#include "scene/settings/NCArretParam.h"
#include "scene/settings/NCImageParam.h"
#include "services/application/CrochetsApplication.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/registry/Avertissements.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

// Slices in which the thread waits, so that a stop is seen within one.
constexpr DWORD TRANCHE_ATTENTE = 20;

} // namespace

// A null plan is accepted: the settings taken from it then stay null, and Run goes straight to the
// end handshake.
NCSimuThread::NCSimuThread(CGL* scene, NCGammeSelection* gamme, NCCadreSimulation* cadre)
    : m_pComparaison(std::make_unique<NCSimuComparaison>()), m_pCadre(cadre), m_pGamme(gamme), m_textes(gamme),
      m_pScene(scene)
{
    m_pAffichage = gamme ? gamme->GetAffichageParam() : nullptr;
    // The step state receives the display settings, so m_pAffichage has to be set first.
    m_pEtatPas = new NCEtatPas(m_pAffichage);
    m_pJournal = new NCJournalSimu(gamme, &m_textes);
    if (gamme) {
        m_debutCopie = gamme->GetIndiceCourant();
        m_pAlertes = gamme->GetAlerteParam();
        SetArretParam(gamme->GetArretParam());
        m_pImages = gamme->GetImageParam();
        m_pReserve = gamme->GetReserveParam();
    }
    m_sTexteEtat = GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::ARRETS, MsgEtatSimulation::EN_COURS);
    // The events are auto-reset and start unset, so each SetEvent lets one wait through and a
    // successful wait clears the event.
    for (HANDLE& e : m_evenements) e = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    for (HANDLE& e : m_reponses) e = CreateEvent(nullptr, FALSE, FALSE, nullptr);
}

NCSimuThread::~NCSimuThread()
{
    // A thread still waiting is let go: every wait ends and every event is set.
    m_bQuitte = true;
    // Both flags are needed: AttendEvenement watches m_bArretDemande, whereas the end handshake in
    // FinSimulation leaves on m_bQuitte.
    m_bArretDemande = true;
    for (HANDLE e : m_evenements) SetEvent(e);
    for (HANDLE e : m_reponses) SetEvent(e);
    // The thread has to be over before anything below is released, as it uses the engines, the
    // events, the journal and the step state until Run returns.
    AttendAvantDestruction();
    for (int i = 0; i < NB_SLOTS; ++i) DetruitMoteur(i);
    for (HANDLE e : m_evenements) CloseHandle(e);
    for (HANDLE e : m_reponses) CloseHandle(e);
    delete m_pJournal;
    delete m_pEtatPas;
}

// The evaluator holds its own reference to the settings, so both must change together; RunMoteur
// later passes m_pArrets to the engine as well.
void NCSimuThread::SetArretParam(NCArretParam* p)
{
    m_pArrets = p;
    m_evaluateur.SetParametres(p);
}

NCIterateurSimu* NCSimuThread::GetIterateur() const
{
    static constexpr int ordre[] = {SLOT_KIT,       SLOT_COUPE_RAPIDE, SLOT_ZBUFFER,  SLOT_MULTI_COUPE,
                                    SLOT_DYNAMIQUE, SLOT_RESERVE,      SLOT_CLSB_KIT, SLOT_CLSB_RC};
    for (int s : ordre)
        if (m_moteurs[s]) return m_moteurs[s];
    return nullptr;
}

// The clash-checking flag changes the slot for the solid kit and rapid cut kinds only; the other
// kinds ignore it. A kind not listed falls into the spare slot.
int NCSimuThread::SlotDuType(int type, bool clsb) const
{
    switch (type) {
    case NCIterateurSimu::DYNAMIQUE: return SLOT_DYNAMIQUE;
    case NCIterateurSimu::KIT: return clsb ? SLOT_CLSB_KIT : SLOT_KIT;
    case NCIterateurSimu::MULTI_COUPE: return SLOT_MULTI_COUPE;
    case NCIterateurSimu::COUPE_RAPIDE: return clsb ? SLOT_CLSB_RC : SLOT_COUPE_RAPIDE;
    case NCIterateurSimu::ZBUFFER: return SLOT_ZBUFFER;
    default: return SLOT_RESERVE;
    }
}

void NCSimuThread::DetruitMoteur(int slot)
{
    NCIterateurSimu* m = m_moteurs[slot];
    // The slot is emptied before the delete, so a lookup made while the engine's destructor runs
    // does not find it. An empty slot is accepted, since deleting null does nothing.
    m_moteurs[slot] = nullptr;
    delete m;
}

// The caller owns the result. The clash-checking pairs are tested first, otherwise the plain tests
// on the same kinds would catch them. A null result is turned by RunMoteur into the "engine
// unavailable" error.
NCIterateurSimu* NCSimuThread::CreeMoteur(int type, bool clsb)
{
    if (clsb && type == NCIterateurSimu::KIT) return new NCIterateurClsbLw(m_pGamme);
    if (clsb && type == NCIterateurSimu::COUPE_RAPIDE) return new NCIterateurClsbRc(m_pGamme, m_pScene);
    if (type == NCIterateurSimu::DYNAMIQUE) return new NCIterateurSimuDynamic(m_pGamme);
    if (type == NCIterateurSimu::ZBUFFER) return new NCIterateurSimuZb(m_pGamme, m_pScene);
    if (type == NCIterateurSimu::KIT) return new NCIterateurSimuLw(m_pGamme);
    if (type == NCIterateurSimu::MULTI_COUPE) return new NCIterateurSimuMultiCut(m_pGamme, m_pScene);
    if (type == NCIterateurSimu::COUPE_RAPIDE) return new NCIterateurSimuRapidCut(m_pGamme, m_pScene);
    return nullptr;
}

CString NCSimuThread::GetTexteEtat() const
{
    // The returned copy is built while the lock is held, so a status text being replaced by the
    // other thread is not read halfway.
    std::lock_guard<std::mutex> garde(m_verrouTexte);
    return m_sTexteEtat;
}

void NCSimuThread::SetTexteEtat(const CString& texte)
{
    std::lock_guard<std::mutex> garde(m_verrouTexte);
    m_sTexteEtat = texte;
}

CString NCSimuThread::GetEchec() const
{
    std::lock_guard<std::mutex> garde(m_verrouTexte);
    return m_sEchec;
}

// The first reason wins, so a later error that merely follows from it does not hide it. An empty
// text is replaced by the general engine failure message, because an empty m_sEchec means that the
// run has not failed.
void NCSimuThread::NoteEchec(const CString& texte)
{
    std::lock_guard<std::mutex> garde(m_verrouTexte);
    if (m_sEchec.IsEmpty())
        m_sEchec = texte.IsEmpty()
                       ? GetMessage(3, MsgEchecsMoteur::GROUPE, MsgEchecsMoteur::RUBRIQUE, MsgEchecsMoteur::ECHEC)
                       : texte;
}

void NCSimuThread::AjouteVue(CGL* vue)
{
    // The same lock covers the filling of this list at the start of Run.
    std::lock_guard<std::mutex> garde(m_verrouVues);
    m_vuesScene.push_back(vue);
}

// The event is tested before the stop flag, so a reply already set counts even after a stop was
// asked. With a stop asked and no reply, the result is false after one slice of 20 ms.
bool NCSimuThread::AttendEvenement(HANDLE evenement)
{
    for (;;) {
        if (WaitForSingleObject(evenement, TRANCHE_ATTENTE) == WAIT_OBJECT_0) return true;
        if (m_bArretDemande) return false;
    }
}

// This test consumes the event: after one SetEvent, a first call gives true and a second gives
// false. Whoever gets true must act on it.
bool NCSimuThread::Signale(HANDLE evenement) const { return WaitForSingleObject(evenement, 0) == WAIT_OBJECT_0; }

// A result of 0 covers three cases: no frame, a hidden frame, and a reply received. Only -1 tells
// that a stop cut the wait.
int NCSimuThread::NotifieVue(UINT message, WPARAM w, LPARAM l, HANDLE reponse)
{
    if (!m_pCadre) return 0;
    m_pCadre->PosteMessage(message, w, l);
    const bool visible = m_pCadre->IsVisible();
    if (!reponse || !visible) return visible ? 1 : 0;
    return AttendEvenement(reponse) ? 0 : -1;
}

int NCSimuThread::Notifie(UINT message, WPARAM w, LPARAM l)
{
    // The first parameter also serves as the variant that selects the reply event, for a message
    // that has several.
    return NotifieVue(message, w, l, GetReponseMessage(message, w));
}

void NCSimuThread::VueProgrammes(std::vector<NCVueProgramme*>& vues)
{
    vues.clear();
    if (m_pCadre) m_pCadre->ListeVuesProgramme(vues);
}

// Kind 0 opens the progress display, 1 moves it, 2 marks a pause and 3 closes it. For example (0,
// 10, 50) sends the label message, then the start message with 10 and 50. Kinds 1 and 3 ignore the
// parameters they do not pass on, and an unknown kind sends nothing.
void NCSimuThread::Progression(int genre, int a, int b)
{
    switch (genre) {
    case 0:
        Notifie(MSG_SIMU_PROGRES_LIBELLE, 1);
        Notifie(MSG_SIMU_PROGRES_DEBUT, WPARAM(a), LPARAM(b));
        break;
    case 1: Notifie(MSG_SIMU_PROGRES_POSITION, WPARAM(a)); break;
    case 2: Notifie(MSG_SIMU_PROGRES_PAUSE, WPARAM(a), LPARAM(b)); break;
    case 3: Notifie(MSG_SIMU_PROGRES_FIN); break;
    default: break;
    }
}

void NCSimuThread::NoteJournal(const CString& texte)
{
    m_pJournal->EcritLigne(texte);
    Notifie(MSG_SIMU_JOURNAL);
}

void NCSimuThread::NoteArretVolume(const CString& texte)
{
    // The stop reason is recognised by its whole text, so it must be the unmodified message; with
    // anything added to it, no volume report is sent.
    if (texte != GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::ARRETS, MsgEtatSimulation::VOLUME_RUPTURE))
        return;
    const CString rapport = m_evaluateur.RapportVolume();
    Notifie(MSG_SIMU_VOLUME_LIMITE, WPARAM(&rapport));
}

bool NCSimuThread::NoteErreur(const NCConsult::Indice* position)
{
    // A warning of the engine (its cells coarser than asked, ...) goes to the journal once;
    // the run goes on.
    if (m_erreur.IsWarning()) {
        m_pJournal->EcritTexte(m_erreur.GetWarning(), position);
        Notifie(MSG_SIMU_JOURNAL);
    }
    // A warning alone gives false, although it was written to the journal. Only an error is also
    // kept as the reason of the failure.
    if (!m_erreur.IsErreur()) return false;
    const CString texte = m_erreur.GetErreur();
    NoteEchec(texte);
    m_pJournal->EcritTexte(texte, position);
    Notifie(MSG_SIMU_JOURNAL);
    return true;
}

namespace {

void Avertit(const CString& texte, bool batch)
{
    // Either the run's own flag or the program's batch mode is enough to replace the box, which
    // somebody would have to close, with a status message.
    if (batch || IsModeBatch()) {
        AfficheMessageEtat(texte);
        return;
    }
    BoiteMessage(texte, GetMessage(2, MsgLegendes::GROUPE, MsgLegendes::AVERTISSEMENT, 0), MB_OK | MB_ICONWARNING);
}

} // namespace

void NCSimuThread::Prepare()
{
    // Detections left by an earlier run would otherwise count in this one.
    if (m_pAlertes) m_pAlertes->RazDetections();
    std::vector<NCVueProgramme*> vues;
    VueProgrammes(vues);
    m_evaluateur.Arme(nullptr, m_bArrets, vues);
    if (m_pImages) {
        m_pImages->Initialise(false);
        // The film flag is read after the image settings are initialised. A Z-buffer run keeps the
        // flag but does not get the film start message here.
        m_bFilm = m_pImages->IsEnregistrement();
        if (m_bFilm && m_nTypeMoteur != NCIterateurSimu::ZBUFFER) Notifie(MSG_SIMU_FILM, FILM_DEBUT);
    }
    if (m_pGamme) {
        CString nom = NomFichierDuChemin(m_pGamme->GetNomFichier());
        // The name is cut at its first dot, not its last: "part.v2.nc" gives "part", so "part.out"
        // and "part.err" of an earlier run are deleted from the batch folder. A name that starts
        // with a dot becomes empty and nothing is deleted.
        if (nom.Find('.') >= 0) nom = nom.Left(nom.Find('.'));
        if (!nom.IsEmpty()) {
            NCFileSystem fichiers;
            for (const char* extension : {".out", ".err"}) {
                const CString chemin = GetCheminUtilisateur(REPERTOIRE_BATCH, nom + extension);
                if (fichiers.Existe(chemin)) fichiers.SupprimeFichier(chemin);
            }
        }
    }
    // Opening and closing at once shows before the first step whether the journal can be created.
    // If not, the exception passes through RunMoteur up to Run, which ends the run as failed.
    m_pJournal->Ouvre(GetCheminAlerte());
    m_pJournal->Ferme();
    Notifie(MSG_SIMU_JOURNAL);
}

void NCSimuThread::FinSimulation()
{
    // The end is told before the run says it waits in the handshake: whoever sees the run at
    // its end finds the end message already posted (a frame served then serves it too).
    if (m_pCadre) m_pCadre->PosteMessage(MSG_SIMU_FIN, 0, 0);
    m_bEnFin = true;
    // A run that failed before or during its loop (its journal not written, an engine that
    // cannot start) is over too, as one that ended: the interface takes it for a finished run
    // (it is updated again, its stop and its next run are offered) instead of a running one.
    m_bEnCours = false;
    // The interface acknowledges the end; a stop that comes first is acknowledged here, as
    // no loop waits for it any more.
    for (;;) {
        // The stop flag alone does not end this wait; it takes the acknowledgement or the
        // destructor's m_bQuitte.
        if (WaitForSingleObject(m_evenements[FIN_ACQUITTEE], TRANCHE_ATTENTE) == WAIT_OBJECT_0) break;
        if (m_bQuitte) break;
        if (Signale(m_evenements[ABANDON])) SetEvent(m_evenements[ABANDON_ACQUITTE]);
    }
    SetEvent(m_evenements[FIN_LIBEREE]);
    // The engines are kept until the wait above is over, so the interface can still read them when
    // it receives the end message. The two clash-checking slots are not in this list: their
    // engines stay until a new run takes the slot or the thread object is destroyed.
    for (int s : {SLOT_KIT, SLOT_COUPE_RAPIDE, SLOT_MULTI_COUPE, SLOT_DYNAMIQUE, SLOT_RESERVE, SLOT_ZBUFFER})
        DetruitMoteur(s);
    m_bEnCours = false;
}

int NCSimuThread::Run()
{
    if (!m_pGamme) {
        FinSimulation();
        return 0;
    }
    m_erreur.Init();
    {
        std::lock_guard<std::mutex> garde(m_verrouTexte);
        m_sEchec.Empty();
    }
    {
        std::lock_guard<std::mutex> garde(m_verrouVues);
        if (m_pCadre) m_pCadre->ListeVuesScene(m_vuesScene);
    }
    // The files the run writes and reads (its film, its results, the models its engine loads)
    // are held to the user's folders; what was refused goes to the plan's journal.
    GardeGamme garde;
    if (m_bSelection) {
        // RunSelection goes through the end handshake itself, so FinSimulation must not be called
        // again on this path.
        const int fin = RunSelection();
        garde.SignaleRefus();
        return fin;
    }
    try {
        RunMoteur();
    } catch (const NCSimuThreadException&) {
        // The journal cannot be written: the run stops here.
        NoteEchec(GetMessage(3, MsgFichiersSimulation::GROUPE, MsgFichiersSimulation::JOURNAL_NON_ECRIT, 0));
        Avertit(GetMessage(3, MsgFichiersSimulation::GROUPE, MsgFichiersSimulation::JOURNAL_NON_ECRIT, 0), m_bBatch);
    }
    // Refusals are reported before the end is posted, so they come ahead of the end message. The
    // result is 0 even for a failed run; GetEchec tells the difference.
    garde.SignaleRefus();
    FinSimulation();
    return 0;
}

// The failure text and the warning carry the introduction, while the journal gets the bare error.
// The engine is destroyed here, which leaves the caller's pointer dangling, so RunMoteur returns
// right after this call.
void NCSimuThread::ErreurDepart(int slot)
{
    const CString texte = m_erreur.GetErreur();
    NoteEchec(GetMessage(3, MsgSimulationImpossible::GROUPE, MsgSimulationImpossible::INTRODUCTION, 0) + " " + texte);
    Avertit(GetMessage(3, MsgSimulationImpossible::GROUPE, MsgSimulationImpossible::INTRODUCTION, 0) + " " + texte,
            m_bBatch);
    m_pJournal->EcritTexte(texte, nullptr);
    Notifie(MSG_SIMU_JOURNAL);
    Progression(3, 0, 0);
    DetruitMoteur(slot);
}

void NCSimuThread::RunMoteur()
{
    NCGammeSimulation* simulation = m_pGamme->GetGammeSimulation();
    m_nTypeMoteur = int(simulation->GetTypeSimulation());
    const bool kit = m_nTypeMoteur == NCIterateurSimu::KIT || m_nTypeMoteur == NCIterateurSimu::COUPE_RAPIDE;
    // The clash-checking engine is taken only when the alert settings ask for both the attachment
    // check and the length below the attachment, and only for the solid kit or rapid cut kinds.
    m_bVarianteCollision = kit && m_pAlertes && m_pAlertes->IsAttachement() && m_pAlertes->IsLongueurSousAttachement();
    m_bEnCours = true;
    if (m_nTypeMoteur < 0 || m_nTypeMoteur > NCIterateurSimu::ZBUFFER) return;

    const int slot = SlotDuType(m_nTypeMoteur, m_bVarianteCollision);
    // An engine left in the slot by an earlier run is destroyed first, as the assignment below
    // would lose it.
    DetruitMoteur(slot);
    NCIterateurSimu* moteur = nullptr;
    try {
        moteur = CreeMoteur(m_nTypeMoteur, m_bVarianteCollision);
    } catch (...) {
        moteur = nullptr;
        // The error is only recorded here. It is reported by ErreurDepart once Prepare has set up
        // the journal it writes to.
        m_erreur.SetErreur(GetMessage(3, MsgEchecsMoteur::GROUPE, MsgEchecsMoteur::RUBRIQUE, MsgEchecsMoteur::ECHEC));
    }
    if (!moteur && !m_erreur.IsErreur())
        m_erreur.SetErreur(
            GetMessage(3, MsgSimulationImpossible::GROUPE, MsgSimulationImpossible::MOTEUR_INDISPONIBLE, 0));
    m_moteurs[slot] = moteur;
    if (moteur) {
        moteur->SetThread(this);
        moteur->SetAlerteParam(m_pAlertes);
        moteur->SetArretParam(m_pArrets);
        moteur->SetEvaluateurArret(&m_evaluateur);
        moteur->SetAffichageParam(m_pAffichage);
        // Collision checking inside the ordinary engine is left out when the clash-checking
        // variant runs. The casts find which of the two engine classes takes the reserve settings.
        if (!m_bVarianteCollision && m_nTypeMoteur <= NCIterateurSimu::KIT && m_pReserve && simulation->IsCollision()) {
            moteur->SetCollision(true);
            if (auto* d = dynamic_cast<NCIterateurSimuDynamic*>(moteur)) d->SetReserveParam(m_pReserve);
            if (auto* k = dynamic_cast<NCIterateurSimuLw*>(moteur)) k->SetReserveParam(m_pReserve);
        }
    }
    if (m_nTypeMoteur == NCIterateurSimu::MULTI_COUPE || m_nTypeMoteur == NCIterateurSimu::ZBUFFER)
        m_bVarianteCollision = false;

    Prepare();

    NCConsult::ListeRecords* liste = m_pGamme->GetListeRecordsCourante();
    if (moteur && !m_erreur.IsErreur()) {
        bool plage = false;
        if (m_nTypeMoteur == NCIterateurSimu::ZBUFFER) {
            moteur->InitIndices(liste);
            plage = true;
        } else if (NCGammeMachine* machine = m_pGamme->GetMachine(0)) {
            moteur->SetMachine(machine->GetMachineMove(), liste, false);
            plage = true;
        }
        if (plage) {
            // The end must lie strictly after the start: 120 to 121 opens the progress display,
            // 120 to 120 is an empty range and stops the run before the engine is initialised.
            if (moteur->GetFin().GetNumero() > moteur->GetDebut().GetNumero())
                Progression(0, int(moteur->GetDebut().GetNumero()), int(moteur->GetFin().GetNumero()));
            else
                m_erreur.SetErreur(GetMessage(3, MsgKit::GROUPE, MsgKit::PLAGE_VIDE, 0));
        }
    }
    // Only the Z-buffer loop can ask for another pass. If BoucleZb(false) returns 1, the same
    // engine gets the current window count, is initialised again and enters BoucleZb(true); a
    // return of 0 then ends the run.
    for (bool encore = true, redemarrage = false; encore; redemarrage = true) {
        encore = false;
        if (moteur && !m_erreur.IsErreur()) {
            try {
                if (auto* zb = dynamic_cast<NCIterateurSimuZb*>(moteur)) zb->SetNombreFenetres(m_nFenetres);
                if (!moteur->Initialise() && !m_erreur.IsErreur())
                    m_erreur.SetErreur(
                        GetMessage(3, MsgEchecsMoteur::GROUPE, MsgEchecsMoteur::RUBRIQUE, MsgEchecsMoteur::ECHEC));
            } catch (const NCSimuThreadException&) {
                // A journal failure has to reach Run, which reports it in its own way; the
                // catch-all below would turn it into a general engine failure.
                throw;
            } catch (...) {
                if (!m_erreur.IsErreur())
                    m_erreur.SetErreur(
                        GetMessage(3, MsgEchecsMoteur::GROUPE, MsgEchecsMoteur::RUBRIQUE, MsgEchecsMoteur::ECHEC));
            }
        }
        // Failures from construction, from the range check and from initialisation all arrive
        // here, so they are reported in one place.
        if (m_erreur.IsErreur()) {
            ErreurDepart(slot);
            return;
        }
        try {
            switch (m_nTypeMoteur) {
            case NCIterateurSimu::DYNAMIQUE: BoucleDynamique(); break;
            case NCIterateurSimu::KIT: m_bVarianteCollision ? BoucleClsbLw() : BoucleLw(); break;
            case NCIterateurSimu::MULTI_COUPE: BoucleMultiCut(); break;
            case NCIterateurSimu::COUPE_RAPIDE: m_bVarianteCollision ? BoucleClsbRc() : BoucleRapidCut(); break;
            case NCIterateurSimu::ZBUFFER: encore = BoucleZb(redemarrage) == 1; break;
            default: break;
            }
        } catch (const NCSimuThreadException&) {
            throw;
        } catch (...) {
            // The run's engine failed: the journal says so and the run ends, failed.
            NoteEchec(GetMessage(3, MsgEchecsMoteur::GROUPE, MsgEchecsMoteur::RUBRIQUE, MsgEchecsMoteur::ECHEC));
            m_pJournal->EcritTexte(
                GetMessage(3, MsgEchecsMoteur::GROUPE, MsgEchecsMoteur::RUBRIQUE, MsgEchecsMoteur::ECHEC), nullptr);
            Notifie(MSG_SIMU_JOURNAL);
            // When the Z-buffer loop throws, its result is not assigned, so `encore` is still
            // false and no further pass follows.
            Termine(nullptr, moteur, true);
        }
    }
}

// A replay uses the dynamic engine whatever kind the simulation element asks for, with collisions
// off and without alert or stop settings. Prepare is not called, so the journal is not reopened
// and the stop points are not armed.
int NCSimuThread::RunSelection()
{
    m_bEnCours = true;
    m_nTypeMoteur = NCIterateurSimu::DYNAMIQUE;
    m_bVarianteCollision = false;
    DetruitMoteur(SLOT_DYNAMIQUE);
    auto* moteur = new NCIterateurSimuDynamic(m_pGamme);
    m_moteurs[SLOT_DYNAMIQUE] = moteur;
    moteur->SetThread(this);
    moteur->SetAffichageParam(m_pAffichage);
    moteur->SetCollision(false);
    if (NCGammeMachine* machine = m_pGamme->GetMachine(0)) {
        moteur->SetMachine(machine->GetMachineMove(), m_pGamme->GetListeRecordsCourante(), true);
        if (moteur->GetFin().GetNumero() <= moteur->GetDebut().GetNumero())
            m_erreur.SetErreur(GetMessage(3, MsgKit::GROUPE, MsgKit::PLAGE_VIDE, 0));
    }
    if (!m_erreur.IsErreur()) moteur->Initialise();
    const bool joue = !m_erreur.IsErreur();
    if (joue)
        BoucleSelection();
    else
        DetruitMoteur(SLOT_DYNAMIQUE);
    FinSimulation();
    // The flag holds for one replay: unless the caller sets it again, the next Run takes the
    // ordinary path.
    m_bSelection = false;
    return joue ? 1 : 0;
}
