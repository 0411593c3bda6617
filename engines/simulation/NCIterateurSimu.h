#pragma once
// The interface through which the simulation thread drives every material-removal engine,
// and their common base: the engine's range and position in the record store, its four
// simulation states, its alert table and tool selection, and the display step (Pas), which
// replays the records between two display points, interpolates in time when asked to and
// calls the engine's Avance at every step point.
#include <set>
#include <tuple>

#include "core/containers/NCListeTabFixe.h"
#include "engines/simulation/NCAlerteDetecte.h"
#include "engines/simulation/NCMvtTool.h"
#include "machine/records/Indice.h"
#include "machine/state/NCEtat.h"
#include "tools/library/NCOutilIndice.h"

class NCAffichageParam;
class NCAlerteParam;
class NCArretParam;
class NCAttribut;
class NCAttributHead;
class NCCollision;
class NCCouleur;
class NCEtatPas;
class NCEvaluateurArret;
class NCGammeSelection;
class NCLiiRemovedAndRuptureVolume;
class NCMachineMove;
class NCMessageErreur;
class NCParamTrajectoire;
class NCSimuThread;

class NCIterateurSimu {
public:
    // Engine kinds: the simulation element's types.
    enum { DYNAMIQUE = 0, KIT = 1, MULTI_COUPE = 2, COUPE_RAPIDE = 3, ZBUFFER = 4 };

    NCIterateurSimu(int type, NCGammeSelection* gamme, bool clsb);
    NCIterateurSimu(const NCIterateurSimu&) = delete;
    NCIterateurSimu& operator=(const NCIterateurSimu&) = delete;
    virtual ~NCIterateurSimu();

    // The engine's work at one step point.
    virtual void Avance() = 0;
    // Builds the engine's states and resources at the start position; false when the run
    // cannot start (the reason in the error holder).
    virtual bool Initialise() = 0;
    virtual void MetAJourAffichage() = 0;
    // The display after a block, which may go on beside the next step (the kit's refresh)
    // until what reads it waits for it; the display itself where an engine has no other way.
    virtual void MetAJourAffichageBloc() { MetAJourAffichage(); }
    virtual void Interruption() = 0;
    virtual void RestaureAffichage() = 0;
    // The collision marker of an engine that tests collisions; none in the base.
    virtual NCCollision* GetMarqueurCollision() { return nullptr; }
    // The body the engine holds for a stock of the state takes the colour, its machined faces
    // included; false when the engine holds none for it.
    virtual bool AppliqueCouleur(NCAttribut*, const NCCouleur&) { return false; }

    // The range: the plan's selection, or the toolpath settings' start and end, else the
    // whole store.
    virtual void SetMachine(NCMachineMove* machine, NCConsult::ListeRecords* liste, bool selection);
    // The Z-buffer engine's range: the whole store (the toolpath settings' end when set).
    NCConsult::ListeRecords* InitIndices(NCConsult::ListeRecords* liste);
    NCConsult::Indice GetDebut() const { return m_debut; }
    NCConsult::Indice GetFin() const { return m_fin; }
    NCConsult::Indice GetCourant() const { return m_courant; }
    void SetCourant(const NCConsult::Indice& position) { m_courant = position; }
    bool IsFini() const;
    // One display step.
    void Pas(NCEtatPas& pas);

    void NotifieEtat();
    void NotifieSauvegarde(int index);
    void NoteHorsSelection();
    bool IsActif(NCParamTrajectoire* trajectoire);
    bool IsOutilActif(NCParamTrajectoire* trajectoire, NCAttributHead* tete);

    int GetType() const { return m_nType; }
    bool IsClsb() const { return m_bClsb; }
    NCGammeSelection* GetGamme() const { return m_pGamme; }
    NCMachineMove* GetMachine() const { return m_pMachine; }
    NCConsult::ListeRecords* GetListe() const { return m_pListe; }
    NCSimuThread* GetThread() const { return m_pThread; }
    void SetThread(NCSimuThread* thread);
    NCEtat& GetEtatAffichage() { return m_etatAffichage; }
    NCEtat& GetEtatPas() { return m_etatPas; }
    NCEtat& GetEtatCible() { return m_etatCible; }
    NCEtat& GetEtatDebut() { return m_etatDebut; }

    void SetAlerteParam(NCAlerteParam* p) { m_pAlertes = p; }
    NCAlerteParam* GetAlerteParam() const { return m_pAlertes; }
    void SetArretParam(NCArretParam* p) { m_pArrets = p; }
    NCArretParam* GetArretParam() const { return m_pArrets; }
    void SetEvaluateurArret(NCEvaluateurArret* e) { m_pEvaluateur = e; }
    NCEvaluateurArret* GetEvaluateurArret() const { return m_pEvaluateur; }
    void SetAffichageParam(NCAffichageParam* p) { m_pAffichage = p; }
    NCAffichageParam* GetAffichageParam() const { return m_pAffichage; }
    NCTabAlerteDetecte& GetAlertes() { return *m_pTabAlertes; }
    NCLiiRemovedAndRuptureVolume* GetVolumes() const { return m_pVolumes; }
    // The removed-volume record, made on first use.
    NCLiiRemovedAndRuptureVolume& Volumes();
    NCTypeMvtTool& GetTypeMvt() { return m_typeMvt; }
    bool IsCollision() const { return m_bCollision; }
    void SetCollision(bool oui) { m_bCollision = oui; }
    bool IsAlerte() const { return m_bAlerte; }
    void SetAlerte(bool oui) { m_bAlerte = oui; }
    bool IsPlusieursCanaux() const { return m_bPlusieursCanaux; }
    // The error holder of the run (the thread's; the engine's own without a thread).
    NCMessageErreur& GetErreur() const { return *m_pErreur; }

protected:
    // The reference channel's block before and after one advance applied to the state (not
    // while interpolating), noted in the display step; false when the engine is done.
    bool AvanceBloc(NCEtatPas& pas, NCEtat& etat, bool temps);
    void PasBlocs(NCEtatPas& pas);
    void PasTemps(NCEtatPas& pas);
    // Advances one sub-step and applies it to the state, over neutral motions and register
    // changes; false when the store ended.
    bool AvanceApplique(NCEtat& etat);
    void PointArret(NCEtatPas& pas);
    void Sauvegarde();

    int m_nType;
    NCConsult::Indice m_debut;
    NCConsult::Indice m_fin;
    NCConsult::ListeRecords* m_pListe = nullptr;
    NCConsult::Indice m_courant;
    NCEtat m_etatDebut;     // time mode: the start of the interval being interpolated
    NCEtat m_etatPas;       // the state at the last step point
    NCEtat m_etatAffichage; // the state shown and tested by the stop points
    NCEtat m_etatCible;     // time mode: the end of the interval
    NCMachineMove* m_pMachine = nullptr;
    NCAlerteParam* m_pAlertes = nullptr;
    NCArretParam* m_pArrets = nullptr;
    NCEvaluateurArret* m_pEvaluateur = nullptr;
    NCAffichageParam* m_pAffichage = nullptr;
    NCLiiRemovedAndRuptureVolume* m_pVolumes = nullptr;
    NCTabAlerteDetecte* m_pTabAlertes;
    bool m_bCollision = false;
    NCGammeSelection* m_pGamme;
    NCTypeMvtTool m_typeMvt;
    NCSimuThread* m_pThread = nullptr;
    bool m_bAlerte = false;
    bool m_bClsb;
    bool m_bPlusieursCanaux = false;
    bool m_bHorsSelectionNote = false;
    NCListeTabFixe<NCOutilIndice> m_outils{100};
    NCListeTabFixe<bool>* m_pSelectionOutils = nullptr;
    bool m_bTousOutils = true;
    // Programs left out of the simulation: (machine, channel, call number).
    std::set<std::tuple<int, int, int>> m_programmesExclus;
    NCMessageErreur* m_pErreur;
    NCMessageErreur* m_pErreurPropre = nullptr;
};
