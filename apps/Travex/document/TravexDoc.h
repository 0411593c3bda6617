#pragma once
// The machine builder's one document: the machine being edited (a running machine with one
// channel around the machine definition read from a machine folder's control.kin), the
// display state in which it is drawn with a stock on each table and a tool in each head, and
// the modeless panels that edit it. It carries the file commands (new serial or parallel
// machine, open, recent machines, save, save as, close, import of an older machine) and the
// machine commands; every command that edits the machine does nothing while a panel shows.
// A machine folder is never overwritten without a backup ("_old" and a count), and a save
// writes its files beside their final names first.
#include <memory>

#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/common/FonctionsTravex.h"

class CDialog;
class CUlvo;
class CWnd;
class CPositionAxeInitDlg;

namespace travex {

class NCMachineTreeView;
class CCreationPointDlg;
class CCreationAreteDlg;
class CPositionsAxes;
class CPositionSpecialeDlg;

class TravexDoc : public DocumentTravex {
    DECLARE_DYNCREATE(TravexDoc)
public:
    enum { MACHINE_SERIE = 0, MACHINE_PARALLELE = 1 };

    TravexDoc();
    ~TravexDoc() override;

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL IsModified() override;
    void SetModifiedFlag(BOOL bModified = TRUE) override;

    // ---- the machine ----
    NCMachineMove* GetMachineMove() const override { return m_pMachineMove.get(); }
    NCMachine* GetMachine() const override { return m_pMachine; }
    NCEtat* GetEtat() const override { return m_pEtat.get(); }
    NCEtatMachine* GetEtatMachine() const override { return m_pEtatMachine; }
    int GetTypeMachine() const { return m_nType; }
    bool IsSerie() const override { return m_nType == MACHINE_SERIE; }
    const CString& GetNom() const { return m_nom; }
    const CString& GetRepertoire() const override { return m_dossier; }
    const CString& GetCheminKin() const { return m_cheminKin; }
    // The serial machine's bedplate.
    bool IsBati(NCMachineEntite* entite) const override;
    // The fixed root of a serial machine (an axis without parent and with link type 5).
    bool IsEntiteRacine(NCMachineEntite* entite) const override;

    // Closes the open machine, then loads the control.kin; false when it does not load
    // ([3,1,3,0]) or a panel shows.
    bool OuvreMachine(const CString& chemin, bool ajouteRecents);
    void OuvreMachineRecente(int n);
    // Creates the machine folder of that name in the user's machines folder and an empty
    // machine of the document's kind in it; false when cancelled or refused.
    bool NouvelleMachine(const CString& nom);
    // Saves the machine to its control.kin (models outside the folder copied in first);
    // false when nothing was written.
    bool SauveMachine();
    // Saves a copy of the whole machine folder under another machine name; the document
    // keeps editing the machine it had.
    bool SauveMachineSous(const CString& nom);
    // Closes the machine after asking to save it; false when the user cancelled.
    bool FermeMachine();
    // Asks whether to save the modified machine; saves on Yes. The answer (IDCANCEL 2).
    int DemandeSauvegarde() override;
    // Imports an older ".mac" machine or a neutral description into a new machine folder.
    bool ImporteMachine(const CString& chemin);

    // The state rebuilt after the machine's entities changed.
    void ReconstruitEtat() override;
    void PlaceObjets() override;
    void RedessineVues();
    // The views bound again to the machine: the scene, the tree, the information view, the
    // title.
    void MetAJourFenetres(bool cacheSol);
    void MetAJourTitre() override;

    // ---- the controller of the running machine's first channel ----
    CUlvo* GetUlvo() const;
    // Runs the controller's "CALL_MU" with the number from the position (its result copied
    // back); false when the machine has no controller or the macro fails.
    bool ExecuteCallMu(NCMachinePosition& position, int numero, bool pilote) override;
    // CALL_MU run with the number on channel canal's controller (its errors go to the
    // channel's log); false when the controller has no CALL_MU or the run fails.
    bool EssaieCallMu(int canal, NCMachinePosition& position, int numero) override;
    // The entity of the axis dragged from one window point to another moved by the drag.
    void DeplaceAxeSouris(NCMachineEntite* entite, int x0, int y0, int x1, int y1) override;
    // The entity whose attribute has that pick name; null when none.
    NCMachineEntite* GetEntiteSelection(unsigned int nom) const override;

    // ---- the views of the main frame ----
    TravexView* GetVue() const override;
    NCMachineTreeView* GetVueArbre() const;
    TravexInfoView* GetVueInfo() const override;
    NCMachineTree* GetArbre() const override;
    ArbreMachine* GetArbreMachine() const override;
    void RemplitArbre() override;

    // ---- the panels ----
    bool IsPanneauVisible() const override;
    bool OuvreProprietesEntite(NCMachineEntite* entite) override;
    bool OuvreParametresAffichage(NCMachineEntite* entite) override;
    bool FenetreOutilVisible() const { return IsPanneauVisible(); }
    void CachePanneaux();
    MachineEntiteSerieDlg* GetPanneauSerie(NCMachineEntite* entite) override;
    MachineEntiteParalleleDlg* GetPanneauParallele(NCMachineEntite* parent, NCMachineEntite* entite) override;
    MachineEntiteMepDlg* GetPanneauMep(NCMachineEntite* entite) override;
    CCreationPointDlg* GetPanneauPoint();
    CCreationAreteDlg* GetPanneauArete();
    CPositionsAxes* GetPanneauPositions() const { return m_pPositions; }
    CPositionSpecialeDlg* GetPanneauPositionSpeciale();
    CParametreAffichageDlg* GetPanneauAffichage() const override { return m_pAffichage; }
    CParametreAffichageDlg* CreePanneauAffichage() override;
    NCRepetitionDlg* GetPanneauRepetition(NCMachineEntite* entite) override;
    CPositionAxeInitDlg* GetDialoguePosition() const { return m_pDialoguePosition; }
    MachineEntiteSerieDlg* GetDialogueSerie() const override { return m_pSerie; }
    MachineEntiteParalleleDlg* GetDialogueParallele() const override { return m_pParallele; }

    // ---- the stocks and tools shown ----
    NCListeS<GestionBrut>& GetBruts() override { return m_bruts; }
    NCListeS<GestionOutil>& GetOutils() override { return m_outils; }
    void PlaceBruts() override;
    void PlaceOutils();
    void SynchroniseAffichage();
    void ChargeListesRegistre();
    void SauveListesRegistre();

    // The machines folder of the current user, with its final backslash.
    static CString GetRepertoireMachines();

protected:
    void OnNouvelleMachine();
    void OnNouvelleMachineParallele();
    void OnOuvre();
    void OnSauve();
    void OnSauveSous();
    void OnFerme();
    void OnImporte();
    void OnRenumeroteRegistres();
    void OnRazRegistres();
    void OnPropriete();
    void OnProprietesMachine();
    void OnInsereCinematique();
    void OnDialoguePosition();
    void OnPositionsAxes();
    void OnPositionsSpeciales();
    void OnParametresAffichage();
    void OnPointMilieu();
    void OnPointTroisPoints();
    void OnArete();
    void OnChangeUtilisateur();
    void OnAjouteBati();
    void OnAjouteAxe();
    void OnAjouteParallele();
    void OnAjouteTable();
    void OnAjouteTete();
    void OnTestAffichage();
    void OnUpdateAjouteBati(CCmdUI* pCmdUI);
    void OnUpdateAjouteEntite(CCmdUI* pCmdUI);
    void OnUpdateAjouteParallele(CCmdUI* pCmdUI);
    void OnUpdateInsereCinematique(CCmdUI* pCmdUI);
    void OnUpdatePropriete(CCmdUI* pCmdUI);
    void OnUpdateMachineChargee(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // A running machine with one channel and an empty controller slot, and a new state.
    void CreeMachineVide();
    // The running machine, the state and the panels gone: no machine.
    void Vide();
    void ChargeControleur();
    void DetruitPanneaux();
    // The tool entries let go of the heads' attributes: the state that holds them goes.
    void DetacheOutils();
    int NombreEntites() const;

    NCListeS<GestionBrut> m_bruts;
    NCListeS<GestionOutil> m_outils;
    std::unique_ptr<NCMachineMove> m_pMachineMove;
    NCMachine* m_pMachine = nullptr;
    std::unique_ptr<NCEtat> m_pEtat;
    NCEtatMachine* m_pEtatMachine = nullptr;
    CString m_nom;
    CString m_dossier;
    CString m_cheminKin;
    int m_nType = MACHINE_SERIE;
    // The pairs of object kinds tested for collision in the position dialog.
    int m_collisions[5][5] = {};

    MachineEntiteSerieDlg* m_pSerie = nullptr;
    MachineEntiteParalleleDlg* m_pParallele = nullptr;
    CPositionAxeInitDlg* m_pDialoguePosition = nullptr;
    CPositionsAxes* m_pPositions = nullptr;
    MachineEntiteMepDlg* m_pMep = nullptr;
    NCRepetitionDlg* m_pRepetition = nullptr;
    CCreationPointDlg* m_pPoint = nullptr;
    CCreationAreteDlg* m_pArete = nullptr;
    CPositionSpecialeDlg* m_pPositionSpeciale = nullptr;
    CParametreAffichageDlg* m_pAffichage = nullptr;
};

// The current document (GetDocumentMachineCourant) as the builder's own document.
inline TravexDoc* GetTravexDocCourant() { return dynamic_cast<TravexDoc*>(GetDocumentMachineCourant()); }

} // namespace travex
