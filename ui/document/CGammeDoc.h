#pragma once
// The one document class of the simulator: it owns the current process plan, turns the
// framework's new, open, save and close into operations on that plan, reloads the plan's
// elements with a progress window, drives the simulation thread (rewind, run, step, pause),
// and reaches and informs its views (plan windows, scenes, program texts).
#include <memory>

#include "platform/ui/CDocument.h"
#include "platform/ui/CRect.h"
#include "ui/controls/NCDocumentGammeVues.h"
#include "ui/ressources/IdentifiantsCommandes.h"

class CCmdUI;
class CGammeView;
class CGammeViewTree;
class CSceneView;
class NCGammeSelection;
class NCResumeSimulation;

class CGammeDoc : public CDocument, public NCDocumentGammeVues {
    DECLARE_DYNCREATE(CGammeDoc)
public:
    CGammeDoc();
    ~CGammeDoc() override;

    NCGammeSelection* GetGamme() const override { return m_pGamme; }
    // The summary of the last run, taken before its thread is freed; null before a run and
    // after a reload.
    NCResumeSimulation* GetResumeSimulation() const { return m_pResume.get(); }
    void SetResumeSimulation(std::unique_ptr<NCResumeSimulation> resume);

    // ---- the framework's document ----
    void Serialize() {}
    void DeleteContents() override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    void OnCloseDocument() override;
    BOOL SaveModified() override;
    // A new plan's first save asks for its name, as Save as does.
    BOOL DoFileSave() override;

    // ---- reloading ----
    // Reloads the plan's elements: full runs the programs again (mode: 0 normal, 1 the
    // debugger opened, 2 on open); machinesFirst loads every machine element first.
    void ChargeGamme(bool complet, int mode, bool machinesPremieres) override;
    bool IsChargementEnCours() const override { return m_bChargement; }
    bool IsMultiMachine() const override { return m_bMultiMachine; }
    void SetMultiMachine(bool multi) { m_bMultiMachine = multi; }
    bool IsBatch() const { return m_bBatch; }
    // The rewind during a batch run: the run stops as soon as it can, the plans not run left
    // in their batch.
    void DemandeArretBatch() { m_bArretBatch = m_bBatch; }
    // The last reload stopped at an element that did not load.
    bool IsEchecChargement() const { return m_bEchecChargement; }

    // ---- views ----
    CGammeView* GetVueGamme() const override;
    CGammeViewTree* GetArbreGamme() const override;
    int GetCanalCourant() const;
    void FermeVuesProgramme();
    void PrepareVuesProgramme();
    void RafraichitVuesProgramme();
    // Destroys the docked frame of every program and several-program view.
    void DetruitFenetresProgramme();
    // The plan tree of every other plan window filled again from the plan.
    void RechargeAutresArbres(CView* vue);
    // The plan trees hold no item, before the plan is emptied under them.
    void VideArbres();
    void TransmetAuxVuesProgramme(const CString& a, const CString& b);
    void PositionneVuesProgramme(int a, int b);
    void RedessineAutresScenes(CView* vue);
    // The first scene view that holds no kit view of its own, or null.
    CSceneView* GetSceneLibre(CSceneView* sauf = nullptr) const override;
    void RafraichitAutresArbres(CView* vue);
    void SelectionneObjetArbre(NCAttribut* objet) override;
    void RepeintAutresVuesProgramme(CView* vue);
    CSceneView* GetVueZoom() const { return m_pVueZoom; }
    void OublieVueZoom(CSceneView* vue) override
    {
        if (m_pVueZoom == vue) m_pVueZoom = nullptr;
    }

    // ---- simulation ----
    void LanceSimulation(bool pasAPas);
    // A plan without a simulation element of its own gets the batch's: the window runs it as
    // the batch does.
    void DonneSimulationParDefaut();
    // The program views' step: a paused thread resumes, none is made step-driven.
    bool LanceEtape();
    void DemandePause();
    // Starts the simulation thread, or resumes the paused one; in the program views'
    // radius-compensation debug mode a new thread replays the step settings' range.
    void ContinueSimulation() override;
    void OnDebutUsinage();
    void OnUsinerBrut();
    void OnUsinerPasAPas();
    void OnArreterUsinage();
    void OnParametresUsinage();
    void OnUpdateParametresUsinage(CCmdUI* pCmdUI);
    void OnZoomFenetre();
    // Opens the comparison dialog on the active scene view.
    void OnComparaison();
    // Opens the cut-plane panel on the simulation's scene (the plan's cut-plane element made
    // when it has none).
    void OnPlansCoupe();
    // Shows the main frame's measure toolbar when hidden (the measures tab in front), hides it
    // when shown: the plan's measure elements, the scenes' measures and the measure dialog go.
    void OnMesure();
    void OnUpdateMesure(CCmdUI* pCmdUI);
    // The zoom window: a rectangle drawn in a scene view while the run waits opens a second
    // scene window zoomed on it, and the run starts again in that window: the Z-buffer run
    // with a session of that window, the rapid-cut run as the kit's local view of the stock
    // under the rectangle.
    void ZoomFenetre(CSceneView* vue, const RECT& rectangle) override;
    // The rapid-cut zoom's two frames, in the main window's client area: the drawn-in one
    // and the local view's.
    void CalculeDisposition(CRect& premier, CRect& second) const;
    // A closing scene view gives back its kit local view; a run that machines it stops.
    void LibereVueKit(CSceneView* vue) override;
    // A scene window on the document, shown normally with its frame on that rectangle; its
    // view, or null.
    CSceneView* OuvreFenetreScene(int x, int y, int cx, int cy);

    // ---- windows ----
    // ID_NOUVELLE_SCENE: a scene window on the document (maximised when no scene view was active; during a
    // Z-buffer run, the size of the run's scene window at (10, 10)); ID_NOUVEAU_PROGRAMME: a program window
    // docked on the right; ID_NOUVEAU_MULTI_PROGRAMME: the window of every channel when the first machine has
    // several, else a program window.
    void OnNouvelleFenetreScene();
    void OnNouvelleFenetreProgramme();
    void OnNouvelleFenetreMultiProgramme();
    // Minimises the frame of every scene view of the document but that one.
    void MinimiseAutresScenes(CView* vue);
    // Destroys the active scene windows, one after the other.
    void FermeVuesScene();
    // The windows a plan opens in when it has no layout of its own: a scene, and the program
    // window when the plan has programs.
    void OuvreFenetresParDefaut();

    // ---- commands ----
    void OnFermerGamme();
    void OnEnregistrerSous();
    void OnEclaterProgrammes();
    void OnFermerProgrammes();
    // The batch of every user, run on this document: the document's plan is given back and
    // reloaded at the end (CGammeDocBatch.cpp).
    void LanceBatch();

protected:
    void OnUpdateProgrammes(CCmdUI* pCmdUI);
    void OnUpdateZoomFenetre(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The measures leave the plan, its scene views and the measure dialog.
    void RetireMesures();
    // The batch result beside the plan in the user's batch folder: its text to the alerts.
    void AfficheResultatBatch(const CString& chemin);
    // After a full reload: the turning stocks replayed over the new records.
    void RejoueTournage();
    // A docked window of the program template of that rank (2 one channel, 3 every channel).
    void OuvreFenetreProgramme(int rang);
    // The rapid-cut zoom window: false when nothing opened.
    bool ZoomCoupeRapide(CSceneView* vue, const RECT& rectangle);

    NCGammeSelection* m_pGamme;
    bool m_bChargement = false;
    bool m_bMultiMachine = false;
    CSceneView* m_pVueZoom = nullptr;
    bool m_bBatch = false;
    bool m_bArretBatch = false;
    bool m_bEchecChargement = false;
    // Made by New and never written: its path is only the name it was given in the plans folder.
    bool m_bSansFichier = false;
    // The measure toolbar was shown at the last check of its command.
    bool m_bBarreMesureVue = false;
    std::unique_ptr<NCResumeSimulation> m_pResume;
};
