/*
 * Builds a two-row splitter inside the view when its window is created, then shares out the height
 * again on each resize so that the lower row keeps its own. The row accessors work on that same
 * splitter, so they need OnCreate to have run first.
 */
#include "ui/plan/CGammeView.h"

#include "platform/ui/CCreateContext.h"
#include "ui/plan/CGammeViewBatch.h"
#include "ui/plan/CGammeViewTree.h"

IMPLEMENT_DYNCREATE(CGammeView, CView)
BEGIN_MESSAGE_MAP(CGammeView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

CGammeView::CGammeView() = default;

CGammeView::~CGammeView() = default;

int CGammeView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 makes the window's creation fail, so the view does not open with a pane
    // missing.
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    CCreateContext contexte;
    contexte.m_pCurrentDoc = GetDocument();
    if (!m_separateur.CreateStatic(this, 2, 1, WS_CHILD | WS_VISIBLE, 59648)) return -1;
    if (!m_separateur.CreateView(0, 0, RUNTIME_CLASS(CGammeViewTree), SIZE{100, 300}, &contexte)) return -1;
    if (!m_separateur.CreateView(1, 0, RUNTIME_CLASS(CGammeViewBatch), SIZE{100, 50}, &contexte)) return -1;
    m_separateur.SetRowInfo(0, 172, 0);
    m_separateur.SetRowInfo(1, 60, 0);
    return 0;
}

void CGammeView::OnSize(UINT nType, int cx, int cy)
{
    int hauteur = -1, minimum = 0;
    // Read before the splitter is moved, since the move can lay the rows out again and change this
    // height.
    if (m_separateur.GetSafeHwnd()) m_separateur.GetRowInfo(1, hauteur, minimum);
    CView::OnSize(nType, cx, cy);
    if (!m_separateur.GetSafeHwnd()) return;
    m_separateur.MoveWindow(0, 0, cx, cy);
    // With cy 400 and a lower row of 60, the upper row gets 329; the test keeps that result from
    // going negative.
    if (hauteur >= 0 && hauteur <= cy && cy - hauteur > 10) {
        m_separateur.SetRowInfo(0, cy - hauteur - 11, 0);
        m_separateur.SetRowInfo(1, hauteur, 0);
        m_separateur.RecalcLayout();
    }
}

CGammeViewTree* CGammeView::GetArbre() const
{
    return m_separateur.GetSafeHwnd() ? dynamic_cast<CGammeViewTree*>(m_separateur.GetPane(0, 0)) : nullptr;
}

int CGammeView::GetHauteurArbre() const
{
    int hauteur = 0, minimum = 0;
    m_separateur.GetRowInfo(0, hauteur, minimum);
    return hauteur;
}

void CGammeView::SetHauteurArbre(int hauteur)
{
    m_separateur.SetRowInfo(0, hauteur, 0);
    m_separateur.RecalcLayout();
}

void CGammeView::InitialiseLignes(int hauteur, bool disposition)
{
    m_separateur.SetRowInfo(0, hauteur, 0);
    m_separateur.SetRowInfo(1, 60, 0);
    // Without the layout pass, the new heights wait for the next one.
    if (disposition) m_separateur.RecalcLayout();
}
