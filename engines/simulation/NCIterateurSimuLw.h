#pragma once
// The solid kit engine (kind 1): every stock of the simulated state becomes a body of the
// solid-machining kit, and at every motion step each spindle head that carries a tool sweeps
// it through every active stock in the kit's Visicut session. The engine counts the volume
// each step removes, merges the alerts of a step into the run's table and, when asked, tests
// the machine against the scene. Each stock is shown by a display body that the kit's
// polygon lists fill; the plan's initial state shows the same bodies while the run lasts.
#include <vector>

#include "core/containers/NCListeS.h"
#include "engines/simulation/NCCollisionDetecte.h"
#include "engines/simulation/NCIterateurSimu.h"
#include "platform/kit/LiTypes.h"

class NCAttributBrut;
class NCAttributPiece;
class NCCollision;
class NCObjetLw;
class NCReserveParam;

class NCIterateurSimuLw : public NCIterateurSimu {
public:
    explicit NCIterateurSimuLw(NCGammeSelection* gamme);
    ~NCIterateurSimuLw() override;

    void Avance() override;
    bool Initialise() override;
    void MetAJourAffichage() override;
    // The kit refreshes the stocks' pieces beside the next step's cut, which waits for it
    // before anything reads them.
    void MetAJourAffichageBloc() override;
    void Interruption() override {}
    void RestaureAffichage() override;
    NCCollision* GetMarqueurCollision() override { return m_pMarqueur; }
    // The stock's kit body painted whole: the attribute of the run's state or of the plan's
    // state, which share the stock's object set.
    bool AppliqueCouleur(NCAttribut* attribut, const NCCouleur& couleur) override;
    // The range from the store's first record to the toolpath settings' end (else the last
    // record); the heads of the two step states are made inactive until the start.
    void SetMachine(NCMachineMove* machine, NCConsult::ListeRecords* liste, bool selection) override;

    // The scene's clearances against which the machine is tested after a cutting step.
    void SetReserveParam(NCReserveParam* reserve) { m_pReserve = reserve; }
    NCTabCollisionDetecte* GetCollisions() const { return m_pCollisions; }
    NCListeS<NCObjetLw*>& GetCorpsBruts() { return m_corpsBruts; }
    NCListeS<NCAttributBrut*>& GetAttributsBruts() { return m_attributsBruts; }
    bool IsPiecesChargees() const { return m_bPiecesChargees; }
    int GetFacettesTournage() const { return m_nFacettesTournage; }
    // The volume the kit counts as removed from stock k since the start.
    double GetVolumeEnleve(int k) const;

    // The kit body of a stock: the saved body file of its set, else the set's elements. Null
    // with the pending error of an element list the kit cannot take, or none.
    static LtPrimitive ConstruitCorpsBrut(NCObjetLw& corps, NCAttributBrut& brut, NCMessageErreur& erreur);
    // The kit body of a part from its model's collision object; null when it has no model.
    static LtPrimitive ConstruitCorpsPiece(NCObjetLw& corps, NCAttributPiece& piece);
    // The facets a turn of the turning cuts for the largest stock radius and the smallest
    // revolution tolerance: the chord rule's steps raised to the next multiple of 16.
    static int FacettesTournage(float rayon, float tolerance);
    // The edge of the kit's grid cells for the finest stock tolerance.
    static double CelluleKit(float tolerance);

protected:
    NCIterateurSimuLw(NCGammeSelection* gamme, bool clsb);

    // The plan's kit tools for the engine (with the stick-out records in the clash variant).
    virtual void CreeOutils();
    // One step's cut pass: true when a cut was passed to the kit.
    bool Coupe();
    // The cut of stock k by head i; the clash-checking variant searches the stick-out here.
    virtual bool CoupeBrut(int tete, int k, NCMvtTool& mouvement, const NCOutilIndice& reference, int machine,
                           int canal);
    // An alert was recorded for the cut of the tool.
    virtual void NoteAlerte(const NCOutilIndice&) {}
    // The kit body and display restored on every stock of both states.
    void AbandonneCorps();
    void TestCollision();
    bool ChargePieces();

    NCListeS<NCObjetLw*> m_corpsBruts;
    NCListeS<NCAttributBrut*> m_attributsBruts;
    bool m_bCorpsConstruits = false;
    NCListeS<NCObjetLw*> m_corpsPieces;
    NCListeS<NCAttributPiece*> m_attributsPieces;
    NCCollision* m_pMarqueur;
    NCReserveParam* m_pReserve = nullptr;
    NCTabCollisionDetecte* m_pCollisions;
    bool m_bPiecesChargees = false;
    bool m_bAffichageARefaire = true;
    // The kit bodies of the stocks of the current state (owned by their attributes).
    NCListeS<NCObjetLw*> m_corpsKit;
    NCTabAlerteDetecte* m_pAlertesEtape;
    bool m_bNouvelleAlerte = false;
    int m_nFacettesTournage = 64;
    // What the kit had removed from each stock at the last step.
    std::vector<double> m_volumesKit;
};
