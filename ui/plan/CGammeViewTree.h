#pragma once
// The plan tree pane of the plan window: it hosts the plan tree control, refills it from the
// document's plan on every update, keeps its own current channel (the main frame's channel
// chooser follows it), and carries the commands on the selected element.
#include <memory>

#include "platform/ui/CView.h"
#include "ui/controls/CMFECToolTip.h"
#include "ui/controls/CommandesElement.h"
#include "ui/plan/CTreeGamme.h"

class CCmdUI;
class NCDocumentGammeVues;
class NCGamme;
class NCGammeElement;

class CGammeViewTree : public CView {
    DECLARE_DYNCREATE(CGammeViewTree)
public:
    enum { ID_ARBRE = 1002 };

    CGammeViewTree();
    ~CGammeViewTree() override;

    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC*) override {}

    CTreeGamme& GetTree() { return m_arbre; }
    // The application's element commands, which the pane carries on the selected element.
    NCCommandesElement& GetCommandes() { return GetCommandesElement(); }
    NCDocumentGammeVues* GetGammeDoc() const;
    // The tree refilled from the plan for that channel.
    void Rafraichit(int canal);
    int GetCanal() const { return m_nCanal; }
    // A valid channel other than the current one becomes current; scenes and program views
    // follow.
    void ChoisitCanal(int canal);
    // After an edit through the tree: the plan reloaded, marked modified, the tree refilled.
    void ApresEditionArbre(bool reinitialiser, int option, bool recharger);
    // The element of the tree's selected item; null when none.
    NCGammeElement* GetElementSelection() const;

    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- hover tooltips: one record an element of the plan, in plan order ----
    CMFECToolTip& GetToolTip() { return m_toolTip; }
    // The text of an element's record: the name of an ISO program or a machine, the kind's
    // text and its number for machine and channel brackets, the kind's text otherwise.
    static CString TexteBulle(NCGamme* gamme, NCGammeElement* element);
    // The cursor moved to that point (view coordinates): over another element the box is
    // hidden and the hover timer started again; over no item the box is hidden.
    void SurvoleArbre(CPoint point);
    // A tick of the hover timer: for five ticks the box of the element under the cursor is
    // shown on its item; at the sixth, or when the cursor left, it is hidden and the timer
    // stopped.
    void TickBulle();
    int GetElementSurvole() const { return m_nSurvole; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy() override;
    void OnTypeAffichage(UINT nID);
    // The display types a kind of element offers besides wire, facets and image: transparent
    // (every kind), the tool-library's own (8), the stock's cut planes (6) and cut-away (9).
    BOOL OnTypeSpecial(UINT nID);
    void OnUpdateTypeSpecial(CCmdUI* pCmdUI);
    // The plan's corrected-toolpath switch.
    void OnTrajectoireCorrigee();
    void OnUpdateTrajectoireCorrigee(CCmdUI* pCmdUI);
    void OnVisible();
    void OnUpdateVisible(CCmdUI* pCmdUI);
    void OnUtiliser();
    void OnUpdateUtiliser(CCmdUI* pCmdUI);
    void OnProprietes();
    void OnRAZCouleur();
    void OnParametresAffichage();
    void OnPositionAxes();
    void OnMiseEnPosition();
    void OnVueSection();
    void OnOmbres();
    void OnSupprimer();
    void OnProgrammes(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    // The channel chooser shown when the plan's first machine runs two channels or more.
    void PrepareCanaux();

    // The records rebuilt from the plan.
    void RemplitBulles();
    // The element position of the tree item under a point of the view; -1 when none, and its
    // rectangle (view coordinates).
    int ElementSous(CPoint point, CRect* rect) const;

    CMFECToolTip m_toolTip;
    CTreeGamme m_arbre;
    UINT_PTR m_nTimer = 0;
    int m_nTicks = 0;
    int m_nSurvole = -1;
    CPoint m_dernier{-1, -1};
    int m_nCanal = 0;
};
