#pragma once
// The machine builder's document as its windows see it: the machine being edited, its
// display state, the views and panels that show it. The document (TravexDoc) implements it;
// the views, panels, dialogs, tree and frame reach the document only through it, so that none
// of them includes the document.
#include "apps/Travex/common/GestionsAffichage.h"
#include "core/containers/NCListeS.h"
#include "platform/ui/CDocument.h"

class NCEtat;
class NCEtatMachine;
class NCMachine;
class NCMachineEntite;
class NCMachineMove;
class NCMachinePosition;

namespace travex {

class ArbreMachine;
class CParametreAffichageDlg;
class MachineEntiteMepDlg;
class MachineEntiteParalleleDlg;
class MachineEntiteSerieDlg;
class NCMachineTree;
class NCRepetitionDlg;
class TravexInfoView;
class TravexView;

class DocumentTravex : public CDocument {
public:
    // ---- the machine ----
    virtual NCMachineMove* GetMachineMove() const = 0;
    virtual NCMachine* GetMachine() const = 0;
    virtual NCEtat* GetEtat() const = 0;
    virtual NCEtatMachine* GetEtatMachine() const = 0;
    virtual bool IsSerie() const = 0;
    virtual const CString& GetRepertoire() const = 0;
    // The serial machine's bedplate.
    virtual bool IsBati(NCMachineEntite* entite) const = 0;
    // The fixed root of a serial machine (an axis without parent and with link type 5).
    virtual bool IsEntiteRacine(NCMachineEntite* entite) const = 0;
    // Asks whether to save the modified machine; saves on Yes. The answer (IDCANCEL 2).
    virtual int DemandeSauvegarde() = 0;
    // The state rebuilt after the machine's entities changed.
    virtual void ReconstruitEtat() = 0;
    virtual void PlaceObjets() = 0;
    virtual void MetAJourTitre() = 0;

    // ---- the controller of the running machine's first channel ----
    // Runs the controller's "CALL_MU" with the number from the position (its result copied
    // back); false when the machine has no controller or the macro fails.
    virtual bool ExecuteCallMu(NCMachinePosition& position, int numero, bool pilote) = 0;
    // CALL_MU run with the number on channel canal's controller (its errors go to the
    // channel's log); false when the controller has no CALL_MU or the run fails.
    virtual bool EssaieCallMu(int canal, NCMachinePosition& position, int numero) = 0;
    // The entity of the axis dragged from one window point to another moved by the drag.
    virtual void DeplaceAxeSouris(NCMachineEntite* entite, int x0, int y0, int x1, int y1) = 0;
    // The entity whose attribute has that pick name; null when none.
    virtual NCMachineEntite* GetEntiteSelection(unsigned int nom) const = 0;

    // ---- the views of the main frame ----
    virtual TravexView* GetVue() const = 0;
    virtual TravexInfoView* GetVueInfo() const = 0;
    virtual NCMachineTree* GetArbre() const = 0;
    // The machine tree as the windows below it see it; null when none.
    virtual ArbreMachine* GetArbreMachine() const = 0;
    // The tree view filled again from the machine and repainted.
    virtual void RemplitArbre() = 0;

    // ---- the panels ----
    virtual bool IsPanneauVisible() const = 0;
    // The entity's property panel (serial or parallel) and its display panel shown, as the
    // entity commands show them; false when none shows.
    virtual bool OuvreProprietesEntite(NCMachineEntite* entite) = 0;
    virtual bool OuvreParametresAffichage(NCMachineEntite* entite) = 0;
    virtual MachineEntiteSerieDlg* GetPanneauSerie(NCMachineEntite* entite) = 0;
    virtual MachineEntiteParalleleDlg* GetPanneauParallele(NCMachineEntite* parent, NCMachineEntite* entite) = 0;
    virtual MachineEntiteMepDlg* GetPanneauMep(NCMachineEntite* entite) = 0;
    virtual CParametreAffichageDlg* GetPanneauAffichage() const = 0;
    virtual CParametreAffichageDlg* CreePanneauAffichage() = 0;
    virtual NCRepetitionDlg* GetPanneauRepetition(NCMachineEntite* entite) = 0;
    virtual MachineEntiteSerieDlg* GetDialogueSerie() const = 0;
    virtual MachineEntiteParalleleDlg* GetDialogueParallele() const = 0;

    // ---- the stocks and tools shown ----
    virtual NCListeS<GestionBrut>& GetBruts() = 0;
    virtual NCListeS<GestionOutil>& GetOutils() = 0;
    virtual void PlaceBruts() = 0;
};

} // namespace travex
