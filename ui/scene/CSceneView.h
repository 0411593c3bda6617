#pragma once
// The MDI view of the 3-D scene of the process-plan document: an OpenGL window that owns
// one CScene, takes the lowest free scene number while it lives, and carries the display
// style, standard, fitted and tool-tip views, the display references, the toolpath, the
// saved views and the commands on the object under the cursor, with their context menus.
#include <vector>

#include "scene/films/NCEnregistrementFilm.h"
#include "ui/ressources/IdentifiantsDocument.h"
#include "ui/gl/CGLView.h"
#include "ui/scene/CScene.h"

class CCmdUI;
class NCAttribut;
class NCAttributBrut;
class NCListeFilPoint;
class NCRepere3D;
class NCDocumentGammeVues;
class NCGammeElement;

class CSceneView : public CGLView {
    DECLARE_DYNCREATE(CSceneView)
public:
    CSceneView();
    ~CSceneView() override;

    CScene& GetScene() override { return m_scene; }
    // The view's document as the plan document; null for another one.
    NCDocumentGammeVues* GetGammeDoc() const;
    // The scene number (the view's slot in the objects' per-view properties).
    int GetObjetScene() const override { return m_scene.GetNumeroVue(); }
    // The zoomed local view forgotten (its zoom slot and kit view index back to -1).
    void OublieZoom();
    // The scene prepares its display from the plan.
    void PrepareAffichage();
    bool IsTrajectoireVisible() const { return m_bTrajectoire; }
    // The flag and the plan's toolpath object in this scene shown or hidden (the toolpath is
    // built the first time it is shown).
    void SetTrajectoireVisible(bool visible);
    // After the plan tree changed which programs show their toolpath: every scene view of the
    // active document shows the toolpath when all programs do, hides it when none does, and
    // in a mixed case shows it unless the plan has one ISO program; then it is repainted.
    static void MetAJourTrajectoires();

    // The pick under a window point: the pick number of the attribute drawn nearest, 0 when
    // nothing was hit.
    int Selectionne(int x, int y);
    // The attribute of the last pick, and the plan element it stands for (a head: the tool
    // library it carries).
    NCAttribut* GetAttributSelection() const;
    NCGammeElement* GetElementSelection() const;
    // The plan element an attribute of the state stands for; none without a plan.
    NCGammeElement* GetElementAttribut(NCAttribut* attribut) const;
    // Whether the pick number may be selected: not a stock.
    bool IsSelectionnable(int numero) override;
    int GetNumeroSelection() const { return m_nSelection; }
    void SetNumeroSelection(int numero) { m_nSelection = numero; }
    // The attribute picked by the program: numbered for picking, it becomes the scene's only
    // picked name and the view's selection; false when the state does not hold it.
    bool SelectionneAttribut(NCAttribut* attribut);
    // The view turned normal to the section of the picked stock, the section's centre in the
    // middle of the window; false (nothing changed) unless the pick is a stock whose object
    // has section contours with a plane.
    bool VueNormaleSection();
    // The section contours of a stock (a contour list with at least one edge) and the frame
    // of their object within the stock; null when it has none.
    static NCListeFilPoint* ContourSectionBrut(NCAttributBrut& brut, NCRepere3D& repere);
    // The point action (a click): on the toolpath, or on a stock point cut by a run that is
    // not going on, the plan goes to the record of that point; on a machine entity, a
    // fixture, a part, a head or a stock not yet cut, the plan tree selects its element, and
    // a second click on the selected element deselects it.
    void ActionPoint(int x, int y) override;
    // The context menu at a window point: the object menu over a picked element, else the
    // scene menu; its items (ids, 0 for a separator) without showing it.
    void MenuContextuel(int x, int y) override;
    // The right-click mode of the scene: its clicks pick for a tool (11: the cut planes'
    // points) until the mode ends.
    void SetModeClicDroit(int mode);
    void FinModeClicDroit();
    // The magnifier ends: the switch off and its button released.
    void FinLoupe() override;
    // The rectangle of the zoom window, drawn in rectangle mode, to the document.
    void SelectionRectangle(const RECT& rectangle) override;
    std::vector<UINT> ElementsMenuContextuel(int x, int y);
    // A saved view added to the plan's views; false (with the box [1,11,25,6]) when the plan
    // already holds sixteen.
    bool AjouteVueSauvegardee();

    // The scene's picture printed on one page, under the plan's title; false when the print
    // dialog was cancelled or nothing could be printed.
    bool Imprime(bool dialogue);
    // The scene in that display reference (the machine's or the table's frame), fitted
    // isometrically when the reference has no view of its own yet; the frame buttons show it
    // at once (while a run goes, no idle pass updates them until it ends).
    void ChangeReference(int reference);

    // F6: the first press shows the view from the tool tip, the next ones (with no other key,
    // button or focus change between) follow the tool tip.
    void ToucheVueOutil();
    int GetCompteF6() const { return m_nF6; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnDestroy() override;
    void OnTimer(UINT_PTR nIDEvent);
    void OnSize(UINT nType, int cx, int cy);

    void OnStyle(UINT nID);
    void OnUpdateStyle(CCmdUI* pCmdUI);
    void OnVueXY();
    void OnVueXZ();
    void OnVueYZ();
    void OnVueAjustee();
    void OnVueBoutOutil();
    void OnUpdateVue(CCmdUI* pCmdUI);
    // The display references: the workshop (a default view), the machine frame, the part frame.
    void OnVueStandard();
    void OnUpdateVueStandard(CCmdUI* pCmdUI);
    void OnReference(UINT nID);
    void OnReferenceMachine() { OnReference(ID_VUE_REPERE_MACHINE); }
    void OnReferencePiece() { OnReference(ID_VUE_REPERE_PIECE); }
    void OnUpdateReference(CCmdUI* pCmdUI);
    void OnTrajectoire();
    void OnUpdateTrajectoire(CCmdUI* pCmdUI);
    void OnTypeAffichage(UINT nID);
    void OnUpdateTypeAffichage(CCmdUI* pCmdUI);
    void OnVisible();
    void OnUpdateVisible(CCmdUI* pCmdUI);
    void OnProprietes();
    void OnParametresAffichage();
    void OnPositionAxes();
    void OnUpdatePositionAxes(CCmdUI* pCmdUI);
    void OnMiseEnPosition();
    void OnVueNormaleSection() { VueNormaleSection(); }
    void OnUpdateVueNormaleSection(CCmdUI* pCmdUI);
    void OnUpdateMiseEnPosition(CCmdUI* pCmdUI);
    void OnRAZCouleur();
    void OnAjouteVue();
    // The view manager, modeless, on the plan's saved views.
    void OnGestionnaireVues();
    void OnVueSauvegardee(UINT nID);
    // Ticks a button of the frames' toolbars.
    void CocheBouton(UINT id, bool coche);
    void OnOmbres();
    void OnUpdateOmbres(CCmdUI* pCmdUI);
    // The measure toolbar: a tool chosen (FALSE for another command of the range), the
    // option of tool 2 toggled, the measures cleared; refused while the simulation runs.
    BOOL OnOutilMesure(UINT nID);
    // The measure dialog shown for this view's scene with the tool (made when none is open).
    void OuvreDialogueMesure(int outil);
    void OnUpdateOutilMesure(CCmdUI* pCmdUI);
    void OnOptionMesure();
    void OnUpdateOptionMesure(CCmdUI* pCmdUI);
    void OnEffaceMesures();
    // Scrap removal and keep as stock, at the point of the context menu.
    void OnSupprimeChute();
    void OnGarderBrut();
    // The magnifier switch: the zoom-box mode of every scene view.
    void OnLoupe();
    void OnUpdateLoupe(CCmdUI* pCmdUI);
    void OnImprime() { Imprime(true); }
    void OnImprimeDirect() { Imprime(false); }
    // The display reference dialog on the current saved view.
    void OnReferenceAffichage();
    // The object at the last pick point exported to a file (dialog 501); refused while the
    // simulation runs.
    void OnExporteObjet();
    void OnUpdateExporteObjet(CCmdUI* pCmdUI);
    // The Z-buffer picture of the scene becomes the facets of the first stock, when the
    // object the menu was opened on is one of the plan's.
    void OnExporteZBuffer();
    // The measure editor on the measures tab; refused while the simulation runs.
    void OnEditeurMesures();
    // The comparison's sign of the scene's picture turned round, and the Z-buffer picture
    // computed again.
    void OnSigneComparaison();
    void OnTransparent();
    DECLARE_MESSAGE_MAP()

    // ---- the film of a run (one scene view records at a time) ----
    // The film's scene view: the active scene view the first time one is needed, kept while
    // it lives.
    static CSceneView* GetVueCourante();
    // Starts an AVI film of this view into the file (a running one stopped first), with the
    // compressor and quality of the film settings of the plan, else of the preferences; the
    // first frame is taken at once. False when no film could be set up.
    bool DemarreFilm(const CString& chemin);
    // One frame of what the view shows, its flags in the frame's label; nothing unless
    // recording.
    void AjouteImageFilm(unsigned int drapeaux);
    // Ends the film; harmless when none runs.
    void ArreteFilm();
    const NCEnregistrementFilm& GetFilm() const { return m_film; }

private:
    bool IsRefuseModeImage() const;
    // The kind of the attribute of the last pick; -1 when nothing was picked.
    int GetTypeSelection() const;
    // The menu resource the context menu at that point takes.
    UINT MenuAuPoint(int x, int y);
    // The context menu at that point, built or loaded into the menu; false when there is none
    // (an image of a Z-buffer run that is not this scene's).
    bool ConstruitMenu(int x, int y, CMenu& menu, CMenu*& popup);
    // The object-state number the element commands pass: the pick number on a machine.
    int NumeroObjetCommande() const;

    CScene m_scene;
    bool m_bReferencePiece = false;
    bool m_bReferenceMachine = false;
    bool m_bTrajectoire = false;
    bool m_bBoutOutil = false;
    int m_nSelection = 0;
    CPoint m_pointContexte;
    int m_nF6 = 0;
    NCEnregistrementFilm m_film;
    // Resized since the scene last drew for the film: the surface holds no picture yet.
    bool m_bFilmRedimensionne = false;
};
