/*
 * Builds the two kinds of frame for a document and moves a view between them. CreeCadre does the
 * common work: it makes the object from its runtime class, fills the creation context, calls the
 * PrepareCadre hook and loads the resource. CreateDockingFrame and BasculeAncrage must create the
 * pane first, because it is the parent of the dockable frame. BasculeAncrage then carries the
 * existing view over, destroys the old frame and ends in ActiveCadre.
 */
#include "platform/ui/SECMultiDocTemplate.h"

#include "platform/ui/CCreateContext.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/SECDockableFrame.h"
#include "platform/ui/SECFrameBar.h"
#include "platform/ui/SECMDIChildWnd.h"
#include "platform/ui/SECMDIFrameWnd.h"

IMPLEMENT_DYNAMIC(SECMultiDocTemplate, CMultiDocTemplate)

SECMultiDocTemplate::SECMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                         const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass,
                                         UINT nIDDockableResource, const CRuntimeClass* pDockableFrameClass,
                                         const CRuntimeClass* pControlBarClass, int nDockingStyle)
    : CMultiDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass),
      m_nIDDockableResource(nIDDockableResource ? nIDDockableResource : nIDResource),
      m_pDockableFrameClass(pDockableFrameClass ? pDockableFrameClass : RUNTIME_CLASS(SECDockableFrame)),
      m_pControlBarClass(pControlBarClass ? pControlBarClass : RUNTIME_CLASS(SECFrameBar))
{
    (void)nDockingStyle;
}

DWORD SECMultiDocTemplate::SetDockingOptions(DWORD dwAdd, DWORD dwRemove)
{
    const DWORD avant = m_dwOptions;
    // Removal wins when a bit is in both arguments: from 1, adding 2 and removing 3 leaves 0.
    m_dwOptions = (m_dwOptions | dwAdd) & ~dwRemove;
    return avant;
}

void SECMultiDocTemplate::PrepareCadre(CFrameWnd*) {}

void SECMultiDocTemplate::LibereBarreOutils(CFrameWnd* pFrame)
{
    if (!pFrame) return;
    for (CWnd* enfant : pFrame->GetEnfants())
        if (enfant->IsKindOf(RUNTIME_CLASS(CControlBar))) enfant->DestroyWindow();
}

void SECMultiDocTemplate::DeplaceEnfants(CWnd* pAncien, CWnd* pNouveau)
{
    if (!pAncien) return;
    // Control bars stay behind, as they belong to the old frame; the view and other children
    // change parent.
    for (CWnd* enfant : pAncien->GetEnfants())
        if (!enfant->IsKindOf(RUNTIME_CLASS(CControlBar))) enfant->SetParent(pNouveau);
}

BOOL SECMultiDocTemplate::ActiveCadre(CFrameWnd* pFrame)
{
    if (!pFrame) return FALSE;
    pFrame->ActivateFrame(-1);
    // The counts come before the title because in MFC they number the document's windows, and the
    // title shows that number.
    if (CDocument* document = pFrame->GetActiveDocument()) document->UpdateFrameCounts();
    pFrame->OnUpdateFrameTitle(TRUE);
    return TRUE;
}

CFrameWnd* SECMultiDocTemplate::CreeCadre(const CRuntimeClass* classe, UINT nIDResource, CDocument* pDoc,
                                          CFrameWnd* pOther, CWnd* pParent, bool avecVue)
{
    CObject* objet = classe ? classe->CreateObject() : nullptr;
    auto* cadre = dynamic_cast<CFrameWnd*>(objet);
    if (!cadre) {
        // The class made something that is not a frame; it is deleted here, and deleting null does
        // nothing.
        delete objet;
        return nullptr;
    }
    CCreateContext contexte;
    contexte.m_pCurrentFrame = pOther;
    contexte.m_pCurrentDoc = pDoc;
    // Without a view class the frame is made empty, which BasculeAncrage needs because it brings
    // its own view.
    contexte.m_pNewViewClass = avecVue ? m_pViewClass : nullptr;
    contexte.m_pNewDocTemplate = this;
    PrepareCadre(cadre);
    // A dockable frame is a plain visible child, its pane having the caption; an MDI child gets a
    // window's border and caption.
    const DWORD style = (classe->IsDerivedFrom(RUNTIME_CLASS(SECDockableFrame)) ? WS_CHILD | WS_VISIBLE
                                                                                : WS_CHILD | WS_OVERLAPPEDWINDOW) |
                        FWS_ADDTOTITLE;
    if (!cadre->LoadFrame(nIDResource, style, pParent, &contexte)) return nullptr;
    return cadre;
}

CFrameWnd* SECMultiDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    return CreeCadre(m_pFrameClass, m_nIDResource, pDoc, pOther, nullptr, true);
}

CFrameWnd* SECMultiDocTemplate::CreateDockingFrame(CDocument* pDoc, CFrameWnd* pOther, BOOL bDocked, UINT nDockBarID)
{
    auto* principal = dynamic_cast<SECMDIFrameWnd*>(AfxGetMainWnd());
    if (!principal || !m_pControlBarClass) return nullptr;
    CObject* objet = m_pControlBarClass->CreateObject();
    auto* barre = dynamic_cast<SECControlBar*>(objet);
    if (!barre) {
        delete objet;
        return nullptr;
    }
    barre->SetObjetCouche(true);
    CString titre;
    if (pDoc) titre = pDoc->GetTitle();
    if (!barre->Create(principal, titre, WS_CHILD | WS_VISIBLE | CBRS_LEFT, CBRS_EX_STDCONTEXTMENU)) {
        if (!barre->m_hWnd) delete barre;
        return nullptr;
    }
    CFrameWnd* cadre = CreeCadre(m_pDockableFrameClass, m_nIDDockableResource, pDoc, pOther, barre, true);
    if (!cadre) {
        // The pane would otherwise stay docked or floating with nothing in it.
        barre->DestroyWindow();
        return nullptr;
    }
    if (!bDocked) {
        CRect r;
        principal->GetWindowRect(&r);
        // Floats 40 to the right of and below the main window's corner: from (100, 50) it opens at
        // (140, 90).
        barre->Flotte(principal, CPoint(r.left + 40, r.top + 40));
    } else {
        if (nDockBarID == 0)
            nDockBarID =
                principal->GetAncragesVues().empty() ? AFX_IDW_DOCKBAR_LEFT : principal->GetAncragesVues().front();
        // At the left or right side this asks for a quarter of the main window's height and a
        // width of 250.
        principal->DockControlBarEx(barre, nDockBarID, 0, 0, 0.25f, 250);
    }
    return cadre;
}

CFrameWnd* SECMultiDocTemplate::BasculeAncrage(CView* pView)
{
    CFrameWnd* ancien = pView ? pView->GetParentFrame() : nullptr;
    CDocument* document = pView ? pView->GetDocument() : nullptr;
    if (!ancien || !document) return nullptr;
    // The present frame decides the direction: a dockable one goes back to an MDI child, any other
    // is docked.
    const bool versAncre = !ancien->IsKindOf(RUNTIME_CLASS(SECDockableFrame));
    CFrameWnd* nouveau = nullptr;
    if (versAncre) {
        auto* principal = dynamic_cast<SECMDIFrameWnd*>(AfxGetMainWnd());
        if (!principal) return nullptr;
        auto* barre = dynamic_cast<SECControlBar*>(m_pControlBarClass ? m_pControlBarClass->CreateObject() : nullptr);
        if (!barre) return nullptr;
        barre->SetObjetCouche(true);
        if (!barre->Create(principal, document->GetTitle(), WS_CHILD | WS_VISIBLE | CBRS_LEFT)) return nullptr;
        // The last argument asks for no new view; the old frame is passed as the model frame in
        // the context.
        nouveau = CreeCadre(m_pDockableFrameClass, m_nIDDockableResource, document, ancien, barre, false);
        if (!nouveau) {
            barre->DestroyWindow();
            return nullptr;
        }
        const UINT cote =
            principal->GetAncragesVues().empty() ? AFX_IDW_DOCKBAR_LEFT : principal->GetAncragesVues().front();
        principal->DockControlBarEx(barre, cote, 0, 0, 0.25f, 250);
    } else {
        nouveau = CreeCadre(m_pFrameClass, m_nIDResource, document, ancien, nullptr, false);
        if (!nouveau) return nullptr;
    }
    // The view keeps its document: it only changes frame.
    LibereBarreOutils(ancien);
    // Must come before the old frame is destroyed, since destroying a window destroys its
    // children, and the view would go with it.
    DeplaceEnfants(ancien, nouveau);
    // The old frame lets go of the view before the new one takes it, so two frames never hold the
    // same active view. FALSE keeps both changes from notifying the view.
    ancien->SetActiveView(nullptr, FALSE);
    nouveau->SetActiveView(pView, FALSE);
    nouveau->RecalcLayout();
    // A docked frame takes its pane with it.
    ancien->DestroyWindow();
    // Done once the old frame is gone, so that the window count and title take in the new frame
    // alone.
    ActiveCadre(nouveau);
    return nouveau;
}
