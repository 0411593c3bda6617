#pragma once
// The toolpath display of the current plan: one toolpath object a shown machine channel in a
// simulation state, built by replaying the plan's records from the start cursor of the
// toolpath settings to their end cursor, coloured by rapid, feed, tool-less and compensated
// stretches, with tag atoms and arrows. The same walk gives the box of one machine's path.
#include <set>
#include <tuple>

#include "core/containers/NCListeTabFixe.h"
#include "core/containers/NCTab.h"
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "machine/records/Indice.h"
#include "machine/state/NCEtat.h"
#include "platform/mfc/CString.h"
#include "tools/library/NCOutilIndice.h"

class NCAttributHead;
class NCEtatCanal;
class NCEtatMachine;
class NCGamme;
class NCGammeSelection;
class NCMachineMove;
class NCObjetColTrajectoire;
class NCOutilLibElement;
class NCParamTrajectoire;
struct NCBalise;

// The working context of one build; lives on its caller's stack for one call.
class NCConstructeurTrajectoire {
public:
    // The toolpath is expressed in the frame of table `table` of each machine.
    NCConstructeurTrajectoire(NCEtat& etat, int table);
    NCConstructeurTrajectoire(const NCConstructeurTrajectoire&) = delete;
    NCConstructeurTrajectoire& operator=(const NCConstructeurTrajectoire&) = delete;

    void Construit();
    void TraceCorrige();
    void TraceOutilLib() { Trace(2); }
    void TraceOutilCourant() { Trace(1); }
    void TracePointPilote() { Trace(0); }
    void PoseBaliseToutesTetes(const NCBalise& balise);
    // Box of the feed points of machine `machine`, channel 0; false when no point went in.
    bool CalculeBoite(int machine, NCVecteur3D& mini, NCVecteur3D& maxi);

    // How many toolpath objects the last build used.
    int GetNombreObjets() const { return m_nObjets; }

private:
    // Plan tools, running machines and cursors; false without a record store.
    bool Prepare();
    // The machine and channel the walk follows.
    bool SelectionneCanal(int machine, int canal);
    // Steps 1 to 5 of the walk at the running cursor: the record applied, the phase followed,
    // head, tool and visibility taken; false when the sub-step is not considered.
    bool Considere(int mode, CString& phase);
    // Head and library tool of the channel after the record; the visibility they decide.
    void PrendOutil(const NCConsult::Record& r);
    bool IsProgrammeAffiche() const;
    bool IsOutilVisible(const NCAttributHead& tete) const;
    // Tool frame and current point at the machine state's position.
    void CalculePoint();
    // The mark of the running record, once a record.
    void MarqueRecord();
    NCObjetColTrajectoire* ObjetSuivant(int machine);
    void Trace(int mode);

    NCEtat& m_etat;
    int m_nTable;
    NCGammeSelection* m_pGamme = nullptr;
    NCConsult::ListeRecords* m_pListe = nullptr;
    NCParamTrajectoire* m_pParam = nullptr;
    NCConsult::Indice m_debut, m_fin, m_courant;
    NCEtat m_etatDebut, m_rejeu;
    NCTab<NCMachineMove*> m_machines{0, 0};
    NCListeTabFixe<NCOutilIndice> m_outils{100};
    NCListeTabFixe<NCOutilIndice> m_outilsCourants{100};
    // Program calls whose program element is hidden: (machine, channel, call number).
    std::set<std::tuple<int, int, int>> m_programmesCaches;

    int m_nMachine = 0;
    NCEtatMachine* m_pEtatMachine = nullptr;
    NCEtatCanal* m_pCanal = nullptr;
    NCAttributHead* m_pTete = nullptr;
    NCOutilLibElement* m_pOutil = nullptr;
    NCVecteur3D m_vecteur;
    NCRepere3D m_repere, m_reperePrecedent;
    NCVecteur3D m_point, m_precedent;
    int m_nTypePoint = 3;
    int m_nCouleur = 2;
    int m_nDerniereCouleur = 2;
    UINT m_nDernierRecord = 0;
    bool m_bRecordEcrit = false;
    int m_nObjets = 0;
    NCObjetColTrajectoire* m_pObjet = nullptr;
    bool m_bVisible = true;
    bool m_bOutilCourant = false;
};

// Builds or refreshes every toolpath object of the state for the current plan, relative to
// the plan's reference table.
void ConstruitTrajectoires(NCEtat& etat);
// Box of machine `machine`'s toolpath relative to table `table`; true when a point went in.
bool BoiteTrajectoire(NCEtat& etat, int machine, int table, NCVecteur3D& mini, NCVecteur3D& maxi);
// The table of the last table record of the plan's store; 0 without a store or such record.
int GetTableReference(NCGamme& plan);
