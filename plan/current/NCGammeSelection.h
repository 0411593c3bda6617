#pragma once
// The plan the application has open: the process plan with its run position (the record at
// which every view stands and up to which a simulation runs), a position kept across a
// recalculation, the toolpath and step settings, and the program tags and phases met in the
// records. It drives the plan's recalculation: execution, then positions, tags, phases and
// tool flags rebuilt from the new records.
#include "machine/records/Indice.h"
#include "plan/current/NCBalise.h"
#include "plan/process/NCGamme.h"

class NCParamTrajectoire;
class NCParamPas;
class NCStatistiqueCanal;

class NCGammeSelection : public NCGamme {
public:
    // Also makes the three simulation states; the first one has a record filter with every
    // kind enabled.
    NCGammeSelection();
    ~NCGammeSelection() override;

    NCParamTrajectoire* GetParamTrajectoire() const { return m_pParamTrajectoire; }
    NCParamPas* GetParamPas() const { return m_pParamPas; }
    NCListePhases* GetPhases() const { return m_pPhases; }
    NCListeBalises* GetBalises() const { return m_pBalises; }
    NCListeTabFixe<bool>& GetOutilsAffiches();
    NCListeTabFixe<bool>& GetBalisesAffichees();
    NCListeTabFixe<bool>& GetPhasesAffichees();
    NCListeTabFixe<bool>& GetProgrammesAffiches();
    void SetTrajectoireCorrigee(bool corrigee);
    bool IsTrajectoireCorrigee() const;
    // The flag of the phase of that name; true for a name the phase list does not hold.
    bool IsPhaseAffichee(const CString& nom);

    // The base chapters, then "gamme selection" with the run position and the settings. 4.
    int EchangeFichier() override;

    // ---- run position ----
    NCConsult::Indice GetIndiceCourant() const { return m_indice; }
    const NCConsult::Indice& GetIndiceSauve() const { return m_sauve; }
    bool IsPositionEnAttente() const { return m_bSauveEnAttente; }
    void MemorisePosition();
    void RestaurePosition();
    void InitialisePosition();

    // ---- recalculation ----
    // Runs the plan (mode as for Execute) and rebuilds what depends on its records.
    void Recalcule(int mode);
    void ReconstruitBalises();
    void InitialiseOutilsAffiches();
    void InitialisePhasesAffichees();

    // ---- moves of the run position (each keeps it inside the current store) ----
    // The given cursor; at or beyond the store's end, the store's last position.
    void SetIndiceArret(const NCConsult::Indice& position);
    // A search of the store by program, line, machine and channel, then the views follow.
    void ChercheIndiceArret(int programme, int ligne, int machine, int canal);
    // Record n, sub-step 0; (0, 0) beyond the store. The views follow.
    void SetRecordArret(UINT n);
    // The same move for a film frame on screen: the views follow as for a film (the film
    // views are not moved again).
    void SetRecordCourant(UINT n);
    void AllerFin();
    // The step commands of a channel's program view.
    void PasSuivant(int machine, int canal, bool flag);
    void PasPrecedent(int machine, int canal, bool flag);
    void BasculeDebutTrajectoire(int programme, int ligne, int machine, int canal);
    void BasculeFinTrajectoire(int programme, int ligne, int machine, int canal);
    // Moves to the place a journal or error-window line names.
    void AllerALigneJournal(const CString& texte);

private:
    void PlaceRecord(UINT n);

    NCConsult::Indice m_indice;
    NCParamTrajectoire* m_pParamTrajectoire;
    NCParamPas* m_pParamPas;
    // Sequence number and sub-step to restore after the next recalculation, when pending.
    NCConsult::Indice m_sauve;
    bool m_bSauveEnAttente = false;
    NCListePhases* m_pPhases;
    NCListeBalises* m_pBalises;
};

// The statistics of the current plan's store into a channel's statistics: record count (the
// end's sequence number), sub-steps of the motion records and total record size.
void CalculeStatistiquesRecords(NCStatistiqueCanal& statistique);

// The views of the application follow the run position; installed by the application (the
// hooks do nothing without one).
struct NCFonctionsVuesGamme {
    void (*synchroniseVues)() = nullptr;
    // The film variant: every view but the film views follows.
    void (*synchroniseVuesFilm)() = nullptr;
    void (*synchroniseEtat)() = nullptr;
    void (*rafraichitScenes)() = nullptr;
    void (*rafraichitPanneauxGamme)(NCGamme* gamme) = nullptr;
    // Rebuilds the toolpath display of the plan's simulation state.
    void (*reconstruitTrajectoire)(NCGamme* gamme) = nullptr;
};
void SetFonctionsVuesGamme(const NCFonctionsVuesGamme& fonctions);
const NCFonctionsVuesGamme& GetFonctionsVuesGamme();

// The collision-marker flag of the scene display: the views show the collision markers
// (placed objects of kind 15) while it is set.
void SetMarqueurCollisionAffiche(bool affiche);
bool IsMarqueurCollisionAffiche();
