#pragma once
// The view of the machine document in the main frame's tree pane: it holds the machine tree
// over its whole client area, binds it to the document's machine, turns document updates into
// an item refresh (an entity still under the same parent) or a full rebuild, and carries the
// tree's menu commands.
#include "apps/Travex/tree/NCMachineTree.h"
#include "platform/ui/CView.h"

namespace travex {

class NCMachineTreeView : public CView {
    DECLARE_DYNCREATE(NCMachineTreeView)
public:
    enum { IDC_ARBRE = 1003 };

    NCMachineTreeView();
    ~NCMachineTreeView() override;

    NCMachineTree& GetArbre() { return m_arbre; }
    void SetMachine(NCMachine* machine) { m_arbre.SetMachine(machine); }
    void Remplit();
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC*) override {}

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnProprietes() { m_arbre.Proprietes(); }
    void OnSupprimer() { m_arbre.Supprimer(); }
    void OnDupliquer() { m_arbre.Dupliquer(); }
    void OnCouper() { m_arbre.Couper(); }
    void OnCopier() { m_arbre.Copier(); }
    void OnColler() { m_arbre.Coller(); }
    void OnMiseEnPosition();
    void OnParametresAffichage();
    void OnTypeEntite(UINT nID);
    void OnUpdateTypeEntite(CCmdUI* pCmdUI);
    void OnVisibilite();
    void OnUpdateVisibilite(CCmdUI* pCmdUI);
    void OnBasculeBrut() { m_arbre.BasculeBrut(); }
    void OnUpdateBasculeBrut(CCmdUI* pCmdUI);
    void OnBasculeOutil() { m_arbre.BasculeOutil(); }
    void OnUpdateBasculeOutil(CCmdUI* pCmdUI);
    void OnChoisitBrut() { m_arbre.ChoisitBrut(); }
    void OnChoisitOutil() { m_arbre.ChoisitOutil(); }
    void OnParametresSol() { m_arbre.ParametresSol(); }
    void OnSolFilaire() { m_arbre.SolFilaire(); }
    void OnSolOmbre() { m_arbre.SolOmbre(); }
    void OnUpdateSolType(CCmdUI* pCmdUI);
    void OnMontage();
    DECLARE_MESSAGE_MAP()

private:
    NCMachineTree m_arbre;
};

} // namespace travex
