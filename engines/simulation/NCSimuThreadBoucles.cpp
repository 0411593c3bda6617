// The stepping loops of the simulation thread: one display step of the engine at a time,
// the stop points tested before every step, the interface's pause and abort requests, the
// alerts and collisions journaled, the views refreshed when due, progress told.
#include "engines/simulation/NCSimuThread.h"

#include "engines/simulation/NCEtatPas.h"
#include "engines/simulation/NCIterateurSimu.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/simulation/NCJournalSimu.h"
#include "engines/zbuffer/kernel/ZBFilm.h"
#include "machine/records/Record.h"
#include "scene/gl/CGL.h"
#include "platform/win32/WinEvent.h"
#include "scene/collision/NCCollision.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/settings/NCAlerteParam.h"
#include "scene/settings/NCArretParam.h"
#include "scene/settings/NCImageParam.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

// Hands the engine's state and position to the views by address. The position is first copied into
// m_positionVues, a member, so the pointer in the message still points to live data after this
// method returns. A null engine sends nothing.
void NCSimuThread::MetAJourVues(NCIterateurSimu* moteur, bool programmes)
{
    if (!moteur) return;
    Notifie(MSG_SIMU_ETAT, WPARAM(&moteur->GetEtatAffichage()), 1);
    m_positionVues = moteur->GetCourant();
    Notifie(MSG_SIMU_POSITION, WPARAM(&m_positionVues));
    if (programmes) Notifie(MSG_SIMU_VUES_PROGRAMME);
}

void NCSimuThread::CompteAlarme()
{
    // Alerts and collisions both end up here and share one counter: two alerts and one collision
    // bring it from 0 to 3. Nothing is counted unless the stops are on and the alarm step is
    // chosen.
    if (m_bArrets && m_pArrets && m_pArrets->IsPasAlarme())
        m_evaluateur.SetCompteurAlarme(m_evaluateur.GetCompteurAlarme() + 1);
}

void NCSimuThread::NoteAlertes(NCIterateurSimu& moteur, const NCConsult::Indice& position, bool latch)
{
    // The engine's own alert settings win over the thread's. With neither, the alert is not
    // journaled and does not count as an alarm.
    NCAlerteParam* alertes = moteur.GetAlerteParam() ? moteur.GetAlerteParam() : m_pAlertes;
    if (!alertes) return;
    if (latch) alertes->MemoriseDetections();
    m_pJournal->EcritAlertes(position, *alertes);
    Notifie(MSG_SIMU_JOURNAL);
    CompteAlarme();
}

// Leaves its answer in the state text as well as in the result: "running" is set first and
// replaced by the reason when a stop is met. Pause and PauseZb read that text back for
// NoteArretVolume, so nothing may overwrite it in between.
bool NCSimuThread::EvalueArret(NCIterateurSimu& moteur, const NCConsult::Indice& position)
{
    SetTexteEtat(GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::ARRETS, MsgEtatSimulation::EN_COURS));
    if (!m_bArrets) return false;
    CString texte;
    if (!m_evaluateur.Evalue(position, moteur.GetEtatAffichage(), &texte, m_vuesProgramme)) return false;
    SetTexteEtat(texte);
    return true;
}

void NCSimuThread::Rearme(const NCConsult::Indice& position)
{
    // Only a step-by-step stop is armed again, from the position where the run resumes. The
    // program views are read afresh just before, because Arme takes them as input.
    if (!m_bArrets || !m_evaluateur.IsPasArret()) return;
    VueProgrammes(m_vuesProgramme);
    m_evaluateur.Arme(&position, m_bArrets, m_vuesProgramme);
}

// The views get state and position first, then the engine updates its display, and the scenes are
// told last, so they redraw from an up-to-date display. Values 5 and 9 of rafraichit travel as the
// scene mode; other values send the plain scene message, preceded by the turning message for 1.
void NCSimuThread::Rafraichit(const Variante& v, NCIterateurSimu& moteur, bool affichage, bool bloc)
{
    MetAJourVues(&moteur, m_bSuiviProgrammes && m_pEtatPas->IsBlocChange());
    if (affichage && bloc) {
        moteur.MetAJourAffichageBloc();
    } else if (affichage) {
        moteur.MetAJourAffichage();
    }
    if (v.rafraichit == 1) Notifie(MSG_SIMU_TOURNAGE);
    if (v.rafraichit == 5 || v.rafraichit == 9)
        Notifie(MSG_SIMU_MODE_SCENE, WPARAM(m_pScene), LPARAM(v.rafraichit));
    else
        Notifie(MSG_SIMU_SCENES, WPARAM(m_pScene));
}

// Returns true when the run resumes and false when it is abandoned. The run is marked as stopped
// and its final data sent before the wait, so the interface sees a settled state for as long as
// the pause lasts.
bool NCSimuThread::Pause(const Variante& v, NCIterateurSimu& moteur, bool arret)
{
    m_bEnCours = false;
    if (v.volumePause && m_pAffichage && m_pAffichage->IsCalculVolume()) Notifie(MSG_SIMU_VOLUME, WPARAM(&moteur));
    NotifieFin();
    if (arret) NoteArretVolume(GetTexteEtat());
    // Without a window nothing shows the engine's display: only the views follow.
    Rafraichit(v, moteur, !IsSansAffichage());
    Progression(2, int(moteur.GetDebut().GetNumero()), int(moteur.GetFin().GetNumero()));
    Progression(1, int(moteur.GetCourant().GetNumero()), 0);
    AttendEvenement(m_evenements[REPRISE]);
    // Tested after the wait, so an abort asked during the pause ends the run instead of resuming
    // it. The acknowledgement answers whoever asked.
    if (Signale(m_evenements[ABANDON]) || m_bArretDemande) {
        SetEvent(m_evenements[ABANDON_ACQUITTE]);
        m_bEnCours = false;
        return false;
    }
    // The display is restored before the scenes are told to redraw, and the running flag goes up
    // only after both.
    moteur.RestaureAffichage();
    if (v.rafraichit == 5 || v.rafraichit == 9)
        Notifie(MSG_SIMU_MODE_SCENE, WPARAM(m_pScene), LPARAM(v.rafraichit));
    else
        Notifie(MSG_SIMU_SCENES, WPARAM(m_pScene));
    m_bEnCours = true;
    Progression(0, int(moteur.GetDebut().GetNumero()), int(moteur.GetFin().GetNumero()));
    Progression(1, int(moteur.GetCourant().GetNumero()), 0);
    Rearme(moteur.GetCourant());
    return true;
}

// Common end of the loops run by Boucle. An abandoned run only signals the batch event; a normal
// end reports completion, closes the film and then holds the thread until the abandon event comes.
void NCSimuThread::Termine(const Variante* v, NCIterateurSimu* moteur, bool normal)
{
    // An abort has already lowered m_bEnCours, so this last refresh is skipped for it.
    if (v && moteur && m_bEnCours && m_pEtatPas->IsPasFait()) {
        // The last step's display, where a window or the film's last frame shows it: a run
        // without a window whose display says "none" would otherwise mesh its whole stock here.
        Rafraichit(*v, *moteur, m_bFilm || !IsSansAffichage());
        if (v->volumeFin && m_pAffichage && m_pAffichage->IsCalculVolume()) Notifie(MSG_SIMU_VOLUME, WPARAM(moteur));
    }
    if (!normal) {
        if (m_bBatch) SetEvent(m_evenements[TERMINE]);
        return;
    }
    m_bFini = true;
    Progression(3, 0, 0);
    if (m_bFilm && moteur) {
        Notifie(MSG_SIMU_FILM, FILM_IMAGE, LPARAM(moteur->GetFin().GetNumero()));
        Notifie(MSG_SIMU_FILM, FILM_ARRET);
    }
    m_bEnCours = false;
    NotifieFin();
    // Signalled before the wait below; a batch caller waiting for the end would otherwise depend
    // on somebody raising the abandon event first.
    if (m_bBatch) SetEvent(m_evenements[TERMINE]);
    AttendEvenement(m_evenements[ABANDON]);
    SetEvent(m_evenements[ABANDON_ACQUITTE]);
}

// Each turn handles the position reached so far and only then steps: stop or pause, abort, alert,
// collision, error, film and refresh, progress, step. The order matters, because a stop must hold
// the engine before it moves past the point.
void NCSimuThread::Boucle(const Variante& v, int slot)
{
    NCIterateurSimu* moteur = m_moteurs[slot];
    if (!moteur) return;
    NCIterateurSimu& m = *moteur;
    m_pEtatPas->Init(m.GetEtatPas().GetTemps());
    // Filled before the first turn, since EvalueArret passes these views to the evaluator.
    VueProgrammes(m_vuesProgramme);
    bool normal = true;
    while (!m.IsFini()) {
        // One copy serves the whole turn, so the journal, the film and the progress all name the
        // same record.
        const NCConsult::Indice position = m.GetCourant();
        const bool arret = EvalueArret(m, position);
        // Pause is entered only for a stop or a request; its false result means the abort was
        // already acknowledged there.
        if ((arret || Signale(m_evenements[DEMANDE_PAUSE])) && !Pause(v, m, arret)) {
            normal = false;
            break;
        }
        // Catches an abort asked while the engine runs, without any pause.
        if (Signale(m_evenements[ABANDON]) || m_bArretDemande) {
            m_bEnCours = false;
            SetEvent(m_evenements[ABANDON_ACQUITTE]);
            normal = false;
            break;
        }
        // The flag is cleared once the alert is noted, so one alert is not journaled again at the
        // next turn. Detections are latched only for variant value 1.
        if (v.alertes && m.IsAlerte()) {
            NoteAlertes(m, position, v.alertes == 1);
            m.SetAlerte(false);
        }
        if (v.collisions && m.IsCollision()) {
            NCCollision* c = m.GetMarqueurCollision();
            // The marker is cleared after it is journaled, but the engine's own collision flag is
            // left alone; the refresh test further down still reads it.
            if (c && c->IsCollision()) {
                m_pJournal->EcritCollision(*c, position);
                Notifie(MSG_SIMU_JOURNAL);
                CompteAlarme();
                c->Efface();
            }
        }
        // An error leaves normal true, so Termine takes its full ending, with completion told and
        // the wait for the abandon event.
        if (NoteErreur(&position)) break;
        // A film frame is taken where the image settings ask for one; the views are then
        // refreshed first, so the frame shows this step.
        bool image = false;
        if (v.capture && m_bFilm && m_pImages && m_pEtatPas->IsPasFait()) {
            // The due flag is read before SetForce, so the image settings learn whether a refresh
            // was due by itself and not because of the film.
            image = IsImageCapture(position, m_pEtatPas->IsAffichageDu());
            if (image) m_pEtatPas->SetForce(true);
        }
        if (m_pEtatPas->IsAffichageDu()) {
            // A film frame is taken from the display whole.
            Rafraichit(v, m, image || !IsSansAffichage(), !image);
            m_pEtatPas->RAZ();
        } else if (m_pEtatPas->IsPasFait() && (v.sinon == 2 || (v.sinon == 1 && m.IsCollision()))) {
            MetAJourVues(&m, false);
        }
        // Progress is told about once per hundred steps to spare messages; the counter then
        // restarts from 0.
        if (m_pEtatPas->GetPas() >= 100) {
            Progression(1, int(position.GetNumero()), 0);
            m_pEtatPas->SetPas(0);
        }
        if (image) Notifie(MSG_SIMU_FILM, FILM_IMAGE, LPARAM(m_pImages->GetDerniereCapture()));
        {
            // The lock covers the step alone. It is released before the next turn, which may wait
            // in Pause, so other users of the display are not shut out during a pause.
            std::lock_guard<std::timed_mutex> affichage(m_verrouAffichage);
            m.Pas(*m_pEtatPas);
        }
    }
    Termine(&v, &m, normal);
}

void NCSimuThread::BoucleDynamique()
{
    // The fifth value, 1, is the refresh kind that adds the turning message to each refresh.
    static constexpr Variante v{0, true, true, 1, 1, false, false};
    Boucle(v, SLOT_DYNAMIQUE);
}

void NCSimuThread::BoucleLw()
{
    static constexpr Variante v{1, true, true, 1, 0, true, true};
    Boucle(v, SLOT_KIT);
}

void NCSimuThread::BoucleClsbLw()
{
    static constexpr Variante v{1, false, false, 1, 0, false, true};
    Boucle(v, SLOT_CLSB_KIT);
}

void NCSimuThread::BoucleMultiCut()
{
    // Refresh kind 5 makes Rafraichit and Pause send the scene mode 5 in place of the plain scene
    // message.
    static constexpr Variante v{2, false, true, 0, 5, true, true};
    Boucle(v, SLOT_MULTI_COUPE);
}

void NCSimuThread::BoucleRapidCut()
{
    static constexpr Variante v{2, false, true, 0, 9, true, true};
    Boucle(v, SLOT_COUPE_RAPIDE);
}

void NCSimuThread::BoucleClsbRc()
{
    // Differs from the values of BoucleRapidCut only in the fourth, 2 against 0.
    static constexpr Variante v{2, false, true, 2, 9, true, true};
    Boucle(v, SLOT_CLSB_RC);
}

// Steps the dynamic engine without stop points, alerts, journal or film. It does not wait at the
// end as Termine does.
void NCSimuThread::BoucleSelection()
{
    static constexpr Variante v{0, false, false, 1, 1, false, false};
    NCIterateurSimu* moteur = m_moteurs[SLOT_DYNAMIQUE];
    if (!moteur) return;
    NCIterateurSimu& m = *moteur;
    m_pEtatPas->Init(m.GetEtatPas().GetTemps());
    MetAJourVues(&m, true);
    m.MetAJourAffichage();
    Notifie(MSG_SIMU_TOURNAGE);
    Notifie(MSG_SIMU_SCENES, WPARAM(m_pScene));
    while (!m.IsFini()) {
        SetTexteEtat(GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::ARRETS, MsgEtatSimulation::EN_COURS));
        // A pause request does not wait here: it leaves the loop and goes on to the jump to the
        // end.
        if (Signale(m_evenements[DEMANDE_PAUSE])) break;
        if (Signale(m_evenements[ABANDON]) || m_bArretDemande) {
            SetEvent(m_evenements[ABANDON_ACQUITTE]);
            m_bEnCours = false;
            break;
        }
        if (m_pEtatPas->IsAffichageDu()) {
            Rafraichit(v, m);
            m_pEtatPas->RAZ();
        } else if (m.IsCollision() && m_pEtatPas->IsPasFait()) {
            MetAJourVues(&m, false);
        }
        m.Pas(*m_pEtatPas);
    }
    // The loop may have been left midway, so the engine is placed at the end before the closing
    // refresh shows the final position.
    m.SetCourant(m.GetFin());
    MetAJourVues(&m, true);
    m.MetAJourAffichage();
    Notifie(MSG_SIMU_TOURNAGE);
    Notifie(MSG_SIMU_SCENES, WPARAM(m_pScene));
    m_bFini = true;
    m_bEnCours = false;
}

namespace {

// Holds the Z-buffer engine's display lock for a scope (nothing for another engine).
struct VerrouAffichage {
    // The cast is made once and its result kept, so the destructor releases exactly what the
    // constructor took, on every way out of the scope.
    explicit VerrouAffichage(NCIterateurSimu& m) : zb(dynamic_cast<NCIterateurSimuZb*>(&m))
    {
        if (zb) zb->Verrouille();
    }
    ~VerrouAffichage()
    {
        if (zb) zb->Deverrouille();
    }
    NCIterateurSimuZb* zb;
};

// Display modes of the scene views: the Z-buffer picture redrawn whole, or its changes.
constexpr LPARAM MODE_ZB_REDESSINE = 15;
constexpr LPARAM MODE_ZB_CHANGEMENTS = 16;

} // namespace

void NCSimuThread::RafraichitZb(NCIterateurSimu& moteur, bool affichage)
{
    MetAJourVues(&moteur, m_bSuiviProgrammes && m_pEtatPas->IsBlocChange());
    if (affichage) {
        // The lock lasts for the drawing only and is released before the scene message goes out.
        VerrouAffichage verrou(moteur);
        moteur.MetAJourAffichage();
    }
    Notifie(MSG_SIMU_MODE_SCENE, 0, MODE_ZB_CHANGEMENTS);
}

// Returns 0 when abandoned, 1 when the run is to start again, 2 when it resumes. BoucleZb leaves
// its loop for 0 and 1.
int NCSimuThread::PauseZb(NCIterateurSimu& moteur, bool arret)
{
    m_bEnCours = false;
    // The volumes are totalled before NotifieFin and NoteArretVolume report the stop.
    if (auto* zb = dynamic_cast<NCIterateurSimuZb*>(&moteur)) {
        VerrouAffichage verrou(moteur);
        zb->BilanVolumes();
    }
    NotifieFin();
    if (arret) NoteArretVolume(GetTexteEtat());
    MetAJourVues(&moteur, m_bSuiviProgrammes && m_pEtatPas->IsBlocChange());
    m_positionVues = moteur.GetCourant();
    Notifie(MSG_SIMU_ETAT_ZBUFFER, WPARAM(&m_positionVues), LPARAM(&moteur.GetEtatAffichage()));
    if (auto* zb = dynamic_cast<NCIterateurSimuZb*>(&moteur)) {
        VerrouAffichage verrou(moteur);
        zb->RedessineTout();
    }
    Notifie(MSG_SIMU_MODE_SCENE, 0, MODE_ZB_REDESSINE);
    Progression(2, int(moteur.GetDebut().GetNumero()), int(moteur.GetFin().GetNumero()));
    Progression(1, int(moteur.GetCourant().GetNumero()), 0);
    AttendEvenement(m_evenements[REPRISE]);
    if (Signale(m_evenements[ABANDON]) || m_bArretDemande) {
        SetEvent(m_evenements[ABANDON_ACQUITTE]);
        // A restart is an abort with a second signal: REDEMARRAGE is looked at only once the abort
        // is seen. The running flag is raised again for the run to come.
        if (Signale(m_evenements[REDEMARRAGE])) {
            m_bEnCours = true;
            return 1;
        }
        return 0;
    }
    m_bEnCours = true;
    {
        VerrouAffichage verrou(moteur);
        moteur.RestaureAffichage();
    }
    // The pause had asked for the whole picture; the views now go back to drawing changes.
    Notifie(MSG_SIMU_MODE_SCENE, 0, MODE_ZB_CHANGEMENTS);
    Progression(0, int(moteur.GetDebut().GetNumero()), int(moteur.GetFin().GetNumero()));
    Progression(1, int(moteur.GetCourant().GetNumero()), 0);
    Rearme(moteur.GetCourant());
    return 2;
}

bool NCSimuThread::IsImageCapture(const NCConsult::Indice& position, bool du)
{
    const NCConsult::Record* r = position.GetRecord();
    NCPositionImage p;
    p.record = int(position.GetNumero());
    p.changementOutil = r && r->GetType() == NCConsult::CHG_TOOL;
    // The cast gives null for a null record or one outside a channel; program and line then keep
    // their defaults.
    if (const auto* c = dynamic_cast<const NCConsult::RecordCanal*>(r)) {
        p.programme = c->GetProgramme();
        p.ligne = c->GetLigne();
    }
    p.affichageDu = du;
    return m_pImages->IsImage(p);
}

void NCSimuThread::ImageFilmZb(NCIterateurSimuZb& zb, const NCConsult::Indice& position, bool du)
{
    const NCConsult::Record* r = position.GetRecord();
    const int type = r ? r->GetType() : NCConsult::UNDEF;
    int genre = ZB_FILM_PARTIELLE;
    bool image = false;
    if (type == NCConsult::CHG_TOOL && m_pImages->IsChangementOutil()) {
        // Marks the step as done so that the capture test below also runs for a tool change met in
        // the middle of a step.
        m_pEtatPas->SetPasFait();
        genre = ZB_FILM_CHANGEMENT_OUTIL;
    }
    // A set-up change repaints the whole picture.
    if (type >= NCConsult::ELEMENT_MONTAGE && type <= NCConsult::ELEMENT_CHGPOS) {
        genre = ZB_FILM_ENTIERE;
        image = true;
    }
    // The call stands left of the "or" so that the image settings are asked even when a set-up
    // change has already decided on a picture.
    if (m_pEtatPas->IsPasFait()) image = IsImageCapture(position, du) || image;
    if (!image) return;
    VerrouAffichage verrou(zb);
    zb.MetAJourAffichage();
    zb.ImageFilm(genre);
}

// Returns 1 when the caller must run again and 0 otherwise. It has its own ending and does not use
// Termine.
int NCSimuThread::BoucleZb(bool redemarrage)
{
    NCIterateurSimu* moteur = m_moteurs[SLOT_ZBUFFER];
    if (!moteur) return 0;
    NCIterateurSimu& m = *moteur;
    // Signals left from before a restart are dropped; a pause or a stop asked while the run
    // first starts is kept, so that the loop honours it.
    if (redemarrage)
        for (int e : {DEMANDE_PAUSE, REPRISE, ABANDON, REDEMARRAGE}) ResetEvent(m_evenements[e]);
    else
        for (int e : {REPRISE, REDEMARRAGE}) ResetEvent(m_evenements[e]);
    // Replies left over from earlier messages are cleared, so they cannot pass for replies to this
    // run's messages.
    for (UINT message : {MSG_SIMU_VUES_PROGRAMME, MSG_SIMU_JOURNAL, MSG_SIMU_PROGRES_POSITION, MSG_SIMU_PROGRES_DEBUT,
                         MSG_SIMU_MODE_SCENE, MSG_SIMU_ETAT_ZBUFFER})
        ResetEvent(GetReponseMessage(message, 0));
    // An empty range, such as start 5 and end 5, announces no progress range.
    if (m.GetFin().GetNumero() > m.GetDebut().GetNumero())
        Progression(0, int(m.GetDebut().GetNumero()), int(m.GetFin().GetNumero()));
    m_pEtatPas->Init(m.GetEtatPas().GetTemps());
    VueProgrammes(m_vuesProgramme);
    // The run's picture film, when the film is on: started on the engine's screen picture
    // (drawn now at the scene's size when no view had it drawn yet), a picture at each
    // capture, ended as the loop is left.
    NCIterateurSimuZb* film = m_bFilm && m_pImages ? dynamic_cast<NCIterateurSimuZb*>(&m) : nullptr;
    if (film) {
        VerrouAffichage verrou(m);
        const CString chemin = m_pImages->GetCheminFilm();
        if (!film->DebutFilm(chemin)) {
            // Both sides must exceed 1, else the default is used whole: a scene of 1 by 600 gives
            // a picture of 640 by 480. If the film still cannot start, the run goes on without it.
            const bool taille = m_pScene && m_pScene->GetLargeur() > 1 && m_pScene->GetHauteur() > 1;
            if (!film->RedessineImage(taille ? m_pScene->GetLargeur() : 640, taille ? m_pScene->GetHauteur() : 480) ||
                !film->DebutFilm(chemin))
                film = nullptr;
        }
    }
    int resultat = -1; // -1 while no pause block decided
    while (!m.IsFini()) {
        const NCConsult::Indice position = m.GetCourant();
        const bool arret = EvalueArret(m, position);
        if (arret || Signale(m_evenements[DEMANDE_PAUSE])) {
            const int r = PauseZb(m, arret);
            if (r != 2) {
                resultat = r;
                break;
            }
        }
        if (Signale(m_evenements[ABANDON]) || m_bArretDemande) {
            m_bEnCours = false;
            SetEvent(m_evenements[ABANDON_ACQUITTE]);
            resultat = 0;
            break;
        }
        if (m.IsAlerte()) {
            NoteAlertes(m, position, true);
            m.SetAlerte(false);
        }
        // resultat stays at -1 here, so an error goes through the full ending below.
        if (NoteErreur(&position)) break;
        // Read once, before ImageFilmZb can change the step state, so the film and the refresh act
        // on the same answer.
        const bool du = m_pEtatPas->IsAffichageDu();
        if (film) ImageFilmZb(*film, position, du);
        if (du) {
            RafraichitZb(m, !IsSansAffichage());
            m_pEtatPas->RAZ();
        }
        if (m_pEtatPas->GetPas() >= 100) {
            Progression(1, int(position.GetNumero()), 0);
            m_pEtatPas->SetPas(0);
        }
        m.Pas(*m_pEtatPas);
    }
    // Done on every way out of the loop, and before the film is closed.
    if (auto* zb = dynamic_cast<NCIterateurSimuZb*>(&m)) {
        VerrouAffichage verrou(m);
        zb->BilanVolumes();
    }
    MetAJourVues(&m, false);
    if (film) {
        VerrouAffichage verrou(m);
        film->FinFilm();
    }
    // No completion is told here: a pause or an abort has already lowered the flag and sent its
    // acknowledgement.
    if (resultat >= 0) {
        // Left from a pause or by an abort.
        if (m_bBatch) SetEvent(m_evenements[TERMINE]);
        return resultat;
    }
    m_bFini = true;
    Progression(3, 0, 0);
    m_bEnCours = false;
    m_positionVues = m.GetCourant();
    Notifie(MSG_SIMU_ETAT_ZBUFFER, WPARAM(&m_positionVues), LPARAM(&m.GetEtatAffichage()));
    if (auto* zb = dynamic_cast<NCIterateurSimuZb*>(&m)) {
        VerrouAffichage verrou(m);
        zb->RedessineTout();
    }
    Notifie(MSG_SIMU_MODE_SCENE, 0, MODE_ZB_REDESSINE);
    NotifieFin();
    if (m_bBatch) SetEvent(m_evenements[TERMINE]);
    AttendEvenement(m_evenements[ABANDON]);
    SetEvent(m_evenements[ABANDON_ACQUITTE]);
    // Asked after the wait, so a finished run can also be started again.
    if (Signale(m_evenements[REDEMARRAGE])) {
        m_bEnCours = true;
        return 1;
    }
    return 0;
}
