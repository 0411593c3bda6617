#pragma once
// The machine builder's 3-D view: the document's machine drawn through the builder's scene,
// an entity picked with the mouse (selected in the machine tree), its context menu, an axis
// moved by dragging with 'M' held (or after the context command), and the view, display,
// floor, stock, tool, shadow, navigation and light commands. Rotation, pan and zoom are the
// OpenGL view base's.
#include "apps/Travex/views/CScene.h"
#include "ui/gl/CGLView.h"

class NCMachineEntite;

namespace travex {

class DocumentTravex;

class TravexView : public CGLView {
    DECLARE_DYNCREATE(TravexView)
public:
    TravexView();
    ~TravexView() override;

    DocumentTravex* GetDocument() const;
    CScene& GetSceneTravex() { return m_scene; }
    NCGL& GetScene() override { return m_scene; }
    int GetObjetScene() const override { return 0; }

    // The entity of the scene's last pick name (also the picked entity); null when none.
    NCMachineEntite* GetEntitePointee();
    NCMachineEntite* GetEntiteChoisie() const { return m_pEntite; }
    void SetEntiteChoisie(NCMachineEntite* entite) { m_pEntite = entite; }
    // A pick for a dialog; refused with [3,11,26,0] while one runs.
    bool DebutSelection(int mode, CWnd* dialogue);
    void FinSelection();
    bool IsBrutsAffiches() const { return m_bBruts; }
    bool IsOutilsAffiches() const { return m_bOutils; }
    // The last key held ('m' drags an axis); 255 for none.
    unsigned char GetDerniereTouche() const { return m_derniereTouche; }

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void FinLoupe() override;
    // The pick gesture of the mouse bindings: the point or edge a construction dialog asks
    // for while it asks, else the entity there, picked and selected in the machine tree.
    void ActionPoint(int x, int y) override;
    void MenuContextuel(int x, int y) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnMouseMove(UINT nFlags, CPoint point);
    // A left click outside a pick: the entity under the cursor selected in the tree.
    void PiqueEntite(int x, int y);
    void OnVue(UINT nID);
    void OnZoomFenetre();
    void OnUpdateZoomFenetre(CCmdUI* pCmdUI);
    void OnAffichage(UINT nID);
    void OnRepereRGB();
    void OnUpdateRepereRGB(CCmdUI* pCmdUI);
    void OnSol();
    void OnUpdateSol(CCmdUI* pCmdUI);
    void OnBruts();
    void OnUpdateBruts(CCmdUI* pCmdUI);
    void OnOutils();
    void OnUpdateOutils(CCmdUI* pCmdUI);
    void OnOmbre();
    void OnUpdateOmbre(CCmdUI* pCmdUI);
    void OnNavigation();
    void OnUpdateNavigation(CCmdUI* pCmdUI);
    void OnUneLumiere();
    void OnUpdateUneLumiere(CCmdUI* pCmdUI);
    void OnDeuxLumieres();
    void OnUpdateDeuxLumieres(CCmdUI* pCmdUI);
    void OnParametresSol();
    void OnSolType(UINT nID);
    void OnUpdateSolType(CCmdUI* pCmdUI);
    void OnProprietes();
    void OnParametresAffichage();
    void OnTypeEntite(UINT nID);
    void OnUpdateTypeEntite(CCmdUI* pCmdUI);
    void OnVisibilite();
    void OnUpdateVisibilite(CCmdUI* pCmdUI);
    void OnDeplaceAxe();
    void OnUpdateDeplaceAxe(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    CScene m_scene;
    bool m_bZoomFenetre = false;
    bool m_bBruts = true;
    bool m_bOutils = true;
    NCMachineEntite* m_pEntite = nullptr;
    unsigned char m_derniereTouche = 255;
    CPoint m_dernierPoint{0, 0};
};

} // namespace travex
