#pragma once
// The method tree of an assembly, in a tab of the host's feature pane: a root "Liste des
// mèthodes" and one item per simulation of the document; its context menu creates, deletes
// and renames methods.
#include <memory>

#include "apps/Wendrel/SC_Simulation.h"
#include "platform/ui/CTreeCtrl.h"

class CFeatMgrViewEvents;
class CWendrelAddin;

class CMethodTree : public CTreeCtrl {
public:
    enum { IDR_MENU = 17769, ID_NOUVELLE = 32771, ID_SUPPRIMER = 32772, ID_PROPRIETES = 32773, ID_RENOMMER = 32774 };
    CMethodTree();
    SC_DocumentSimulation* m_simulations = nullptr;
    HTREEITEM m_racine = nullptr;

    void OnNewMethod();
    void OnDeleteMethod();
    void OnRename();
    void OnProperties();

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

public:
    // The right click of the tree: the item under the cursor selected and its menu shown.
    void ContextMenu(CPoint ecran);
};

class CMethodTreeView : public CWnd {
public:
    enum { IDB_ONGLET = 17767, IDB_IMAGES = 17768 };
    static constexpr const char* TitreRacine = "Liste des m\xe8thodes";

    // The view of the assembly being opened (the active document): its tab and tree.
    static CMethodTreeView* CreateForAssembly(CWendrelAddin& addin);
    // Loads the simulations and fills the tree, once.
    void FillTree();
    // Destroys the view: its sink too when supprimeSink (the host destroyed the view).
    void Destroy(bool supprimeSink);

    CMethodTree& GetTree() { return m_arbre; }
    SC_DocumentSimulation& GetSimulations() { return m_simulations; }
    CFeatMgrViewEvents* GetSink() const { return m_sink; }

protected:
    explicit CMethodTreeView(CWendrelAddin& addin);
    ~CMethodTreeView() override;
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

private:
    void Ajuste();

    CWendrelAddin& m_addin;
    SC_DocumentSimulation m_simulations;
    CMethodTree m_arbre;
    CWnd* m_fenetreHote = nullptr;
    CFeatMgrViewEvents* m_sink = nullptr;
};
