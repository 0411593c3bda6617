#pragma once
// The worker thread that simulates the current simulation element of a process plan from
// end to end: it builds the engine the element asks for, prepares the run (journal, stop
// points, film), hands control to the engine's stepping loop, and at the end hands the
// thread back to the interface through a fixed handshake. It never touches a window: every
// view update, progress notice and journal refresh is a message posted to the main frame
// (NCCadreSimulation), and the thread waits on one reply event per message while the frame
// is visible.
//
// Hand-off with the interface: auto-reset events for pause request, resume, abort, abort
// acknowledged, restart (the Z-buffer loop), finished (batch runs), end acknowledged and end
// released, and one reply event per message. Every wait of the thread also watches the
// interface's stop flag (DemandeArret), so no wait lasts once a stop is asked; the
// destructor releases a thread still waiting and waits for it.
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engines/simulation/MessagesSimulation.h"
#include "engines/simulation/NCEvaluateurArret.h"
#include "engines/simulation/NCTextesProgrammes.h"
#include "geometry/profiles/NCMessageErreur.h"
#include "platform/mfc/CString.h"
#include "platform/win32/WinThread.h"

class CGL;
class NCAffichageParam;
class NCIterateurSimuZb;
class NCAlerteParam;
class NCArretParam;
class NCCadreSimulation;
class NCEtatPas;
class NCGammeSelection;
class NCImageParam;
class NCIterateurSimu;
class NCJournalSimu;
class NCReserveParam;
class NCSimuComparaison;

class NCSimuThread : public CWinThread {
public:
    enum {
        FIN_LIBEREE = 0,
        FIN_ACQUITTEE,
        DEMANDE_PAUSE,
        REPRISE,
        ABANDON,
        ABANDON_ACQUITTE,
        REDEMARRAGE,
        TERMINE,
        NB_EVENEMENTS
    };
    // Engine slots, in declaration order.
    enum {
        SLOT_KIT = 0,
        SLOT_MULTI_COUPE,
        SLOT_COUPE_RAPIDE,
        SLOT_ZBUFFER,
        SLOT_DYNAMIQUE,
        SLOT_RESERVE,
        SLOT_CLSB_KIT,
        SLOT_CLSB_RC,
        NB_SLOTS
    };

    // The run of the plan; the scene of the view that started it, or none; the frame that
    // receives the messages.
    NCSimuThread(CGL* scene, NCGammeSelection* gamme, NCCadreSimulation* cadre);
    ~NCSimuThread() override;

    BOOL InitInstance() override { return TRUE; }
    // 1 after a selection replay that ran, else 0.
    int Run() override;

    // The first engine present, in the order kit solid, rapid cut, Z-buffer, multi-cut,
    // dynamic, spare, clash-checking solid, clash-checking rapid cut.
    NCIterateurSimu* GetIterateur() const;
    NCIterateurSimu* GetMoteur(int slot) const { return m_moteurs[slot]; }
    // The plan's stock and part comparison, made with the run.
    NCSimuComparaison& GetComparaison() { return *m_pComparaison; }
    // Throws NCSimuThreadException when the journal cannot be created.
    void Prepare();
    void FinSimulation();
    // Posts the message; waits for the reply (when given and the frame is visible). The
    // frame's visibility when not waited, 0 after a wait, -1 when the wait was cut by a stop.
    int NotifieVue(UINT message, WPARAM w, LPARAM l, HANDLE reponse);
    // NotifieVue with the message's own reply event (none for 1026).
    int Notifie(UINT message, WPARAM w = 0, LPARAM l = 0);
    void AjouteVue(CGL* vue);
    NCJournalSimu* GetJournal() const { return m_pJournal; }
    CString GetTexteEtat() const;
    void SetTexteEtat(const CString& texte);

    HANDLE GetEvenement(int e) const { return m_evenements[e]; }
    HANDLE GetReponse(int i) const { return i >= 0 && i < NB_REPONSES_SIMULATION ? m_reponses[i] : nullptr; }
    // The reply event of a message (variant for 1038); null for one without reply.
    HANDLE GetReponseMessage(UINT message, WPARAM variante) const
    {
        return GetReponse(IndexReponseSimulation(message, variante));
    }
    NCMessageErreur& GetErreur() { return m_erreur; }
    NCEvaluateurArret& GetEvaluateur() { return m_evaluateur; }
    NCTextesProgrammes& GetTextes() { return m_textes; }
    NCGammeSelection* GetGamme() const { return m_pGamme; }
    NCCadreSimulation* GetCadre() const { return m_pCadre; }
    CGL* GetScene() const { return m_pScene; }
    // The scene its display messages name from now on (a zoom window's); set while it waits.
    void SetScene(CGL* scene) { m_pScene = scene; }
    // Held around each step of a run and by the scenes' kit displays, so the kit's bodies are
    // never drawn while a step cuts them. A step may wait for the interface while holding
    // it: the interface only ever tries it for a bounded time.
    std::timed_mutex& GetVerrouAffichage() { return m_verrouAffichage; }

    // The interface's stop: every wait of the thread ends; the events still say why.
    void DemandeArret() { m_bArretDemande = true; }
    bool IsArretDemande() const { return m_bArretDemande; }

    bool IsEnCours() const { return m_bEnCours; }
    // The run is over and the thread waits in the end handshake.
    bool IsEnFin() const { return m_bEnFin; }
    bool IsFini() const { return m_bFini; }
    // Why the run failed (its engine did not start, reported an error or threw, or the
    // journal could not be written): the first such text; empty while the run has not failed.
    // A finished run that failed is not a simulated plan.
    CString GetEchec() const;
    bool IsArrets() const { return m_bArrets; }
    void SetArrets(bool oui) { m_bArrets = oui; }
    bool IsFilm() const { return m_bFilm; }
    void SetFilm(bool oui) { m_bFilm = oui; }
    int GetNombreFenetres() const { return m_nFenetres; }
    void SetNombreFenetres(int n) { m_nFenetres = n; }
    bool IsSelection() const { return m_bSelection; }
    void SetSelection(bool oui) { m_bSelection = oui; }
    bool IsBatch() const { return m_bBatch; }
    void SetBatch(bool oui) { m_bBatch = oui; }
    // A run without a window: no scene shows its display, which is then refreshed only for a
    // film frame, a pause and the end.
    bool IsSansAffichage() const { return m_bBatch && !m_pScene; }
    int GetTypeMoteur() const { return m_nTypeMoteur; }
    bool IsVarianteCollision() const { return m_bVarianteCollision; }
    bool IsSuiviProgrammes() const { return m_bSuiviProgrammes; }
    void SetSuiviProgrammes(bool oui) { m_bSuiviProgrammes = oui; }
    void SetReserveParam(NCReserveParam* p) { m_pReserve = p; }
    void SetAlerteParam(NCAlerteParam* p) { m_pAlertes = p; }
    void SetArretParam(NCArretParam* p);
    void SetImageParam(NCImageParam* p) { m_pImages = p; }
    NCAffichageParam* GetAffichageParam() const { return m_pAffichage; }
    NCAlerteParam* GetAlerteParam() const { return m_pAlertes; }
    // The start position copied from the plan at construction.
    NCConsult::Indice GetDebutCopie() const { return m_debutCopie; }
    NCEtatPas& GetEtatPas() { return *m_pEtatPas; }

    // The stepping loops.
    void BoucleDynamique();
    void BoucleLw();
    void BoucleClsbLw();
    void BoucleMultiCut();
    void BoucleRapidCut();
    void BoucleClsbRc();
    void BoucleSelection();
    // The Z-buffer loop; 1 when the run restarts (a Z-buffer window was opened), else 0.
    int BoucleZb(bool redemarrage);

    void MetAJourVues(NCIterateurSimu* moteur, bool programmes);
    void Progression(int genre, int a, int b);
    void NotifieFin() { Notifie(MSG_SIMU_RAPPORT); }
    void NoteArretVolume(const CString& texte);
    void NoteJournal(const CString& texte);

protected:
    // The engine of a kind, or none when this program has none of that kind.
    virtual NCIterateurSimu* CreeMoteur(int type, bool clsb);

private:
    std::unique_ptr<NCSimuComparaison> m_pComparaison;
    // What the kit and dynamic loops do differently.
    struct Variante {
        int alertes;      // 0 none, 1 latch then journal, 2 journal only (the engine latched)
        bool collisions;  // the engine's collision marker is journaled
        bool capture;     // film frames are taken
        int sinon;        // 1: positions when the step is done and collisions are on; 2: always
        int rafraichit;   // 0 kit solid, 1 dynamic, 5 multi-cut, 9 rapid cut
        bool volumePause; // 1040 at a pause
        bool volumeFin;   // 1040 at the final refresh
    };
    void Boucle(const Variante& v, int slot);
    // The pause block; false when the loop is to leave as aborted.
    bool Pause(const Variante& v, NCIterateurSimu& moteur, bool arret);
    // The views follow the step; the engine's display is refreshed too when `affichage`, as
    // the display after a block (MetAJourAffichageBloc) when `bloc`.
    void Rafraichit(const Variante& v, NCIterateurSimu& moteur, bool affichage = true, bool bloc = false);
    // The end of a loop: normal or aborted.
    void Termine(const Variante* v, NCIterateurSimu* moteur, bool normal);
    void NoteAlertes(NCIterateurSimu& moteur, const NCConsult::Indice& position, bool latch);
    void CompteAlarme();
    void Rearme(const NCConsult::Indice& position);
    // The status text of a step, and the stop evaluator's answer when stop points are on.
    bool EvalueArret(NCIterateurSimu& moteur, const NCConsult::Indice& position);
    void RafraichitZb(NCIterateurSimu& moteur, bool affichage = true);
    // The capture rules of the image settings at one step of a Z-buffer run: a picture of
    // the run's film when they ask for one (du: the views are due).
    void ImageFilmZb(NCIterateurSimuZb& zb, const NCConsult::Indice& position, bool du);
    // The capture test of the image settings at a position (du: the views are due there).
    bool IsImageCapture(const NCConsult::Indice& position, bool du);
    // The pause block of the Z-buffer loop: 0 aborted, 1 restart, 2 resumed.
    int PauseZb(NCIterateurSimu& moteur, bool arret);
    // A pending warning, then a pending error of the run go to the journal; true when there was an
    // error.
    bool NoteErreur(const NCConsult::Indice* position);
    // Keeps the first reason the run failed.
    void NoteEchec(const CString& texte);
    void ErreurDepart(int slot);
    void RunMoteur();
    int RunSelection();
    bool AttendEvenement(HANDLE evenement);
    bool Signale(HANDLE evenement) const;
    void VueProgrammes(std::vector<NCVueProgramme*>& vues);
    int SlotDuType(int type, bool clsb) const;
    void DetruitMoteur(int slot);

    NCCadreSimulation* m_pCadre;
    std::atomic<bool> m_bFini{false};
    bool m_bArrets = false;
    bool m_bFilm = false;
    // Set by the caller (an abort sets none) while the run reads it when it starts an engine.
    std::atomic<int> m_nFenetres{0};
    bool m_bSelection = false;
    bool m_bBatch = false;
    int m_nTypeMoteur = 1;
    bool m_bVarianteCollision = false;
    NCGammeSelection* m_pGamme;
    NCConsult::Indice m_debutCopie;
    HANDLE m_evenements[NB_EVENEMENTS];
    HANDLE m_reponses[NB_REPONSES_SIMULATION];
    std::mutex m_verrouVues;
    std::timed_mutex m_verrouAffichage;
    std::vector<CGL*> m_vuesScene;
    NCAffichageParam* m_pAffichage = nullptr;
    NCTextesProgrammes m_textes;
    NCJournalSimu* m_pJournal;
    NCIterateurSimu* m_moteurs[NB_SLOTS] = {};
    CGL* m_pScene;
    bool m_bSuiviProgrammes = false;
    NCEtatPas* m_pEtatPas;
    NCReserveParam* m_pReserve = nullptr;
    NCAlerteParam* m_pAlertes = nullptr;
    NCArretParam* m_pArrets = nullptr;
    NCImageParam* m_pImages = nullptr;
    mutable std::mutex m_verrouTexte;
    CString m_sTexteEtat;
    CString m_sEchec;
    NCMessageErreur m_erreur;
    NCEvaluateurArret m_evaluateur;
    // Running from its creation: a run that has not reached its loop yet is not paused, so
    // a resume sent then cannot skip its first stop.
    std::atomic<bool> m_bEnCours{true};
    std::atomic<bool> m_bArretDemande{false};
    std::atomic<bool> m_bQuitte{false};
    std::atomic<bool> m_bEnFin{false};
    std::vector<NCVueProgramme*> m_vuesProgramme;
    NCConsult::Indice m_positionVues;
};
