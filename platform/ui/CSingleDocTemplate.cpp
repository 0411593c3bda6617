/*
 * Manages a template that holds at most one document, tracked by m_pOnlyDoc. AddDocument and
 * RemoveDocument maintain that pointer, and the enumeration methods read it. OpenDocumentFile
 * reuses the document and its frame or creates what is lacking, then hands both to
 * PrepareDocument.
 */
#include "platform/ui/CSingleDocTemplate.h"

#include "platform/ui/CDocument.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

// A document still attached is destroyed with its template.
CSingleDocTemplate::~CSingleDocTemplate() { delete m_pOnlyDoc; }

POSITION CSingleDocTemplate::GetFirstDocPosition() const
{
    // The position is only a non-null mark, never an address to follow: GetNextDoc tests it, then
    // clears it, which ends the walk after one document.
    return m_pOnlyDoc ? reinterpret_cast<POSITION>(uintptr_t(1)) : nullptr;
}

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& rPos) const
{
    CDocument* d = rPos ? m_pOnlyDoc : nullptr;
    rPos = nullptr;
    return d;
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    // Removing some other document must not detach the current one.
    if (m_pOnlyDoc == pDoc) m_pOnlyDoc = nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* document = m_pOnlyDoc;
    CFrameWnd* cadre = nullptr;
    bool nouveau = false;
    if (document) {
        // The document and its frame serve again once it may be left.
        if (!document->SaveModified()) return nullptr;
        // The frame is reached through the first view; a document without a view leaves it null
        // and gets a new frame below.
        POSITION pos = document->GetFirstViewPosition();
        if (CView* vue = document->GetNextView(pos)) cadre = vue->GetParentFrame();
    } else {
        document = CreateNewDocument();
        if (!document) return nullptr;
        nouveau = true;
    }
    if (!cadre) {
        const BOOL suppression = document->m_bAutoDelete;
        // A failed frame creation may tear down views, and the document must not delete itself
        // then: its flag is restored just after, and the failure path still needs it.
        document->m_bAutoDelete = FALSE;
        cadre = CreateNewFrame(document, nullptr);
        document->m_bAutoDelete = suppression;
        if (!cadre) {
            // Only a document created by this call is deleted; one that was already open survives
            // the failure.
            if (nouveau) delete document;
            return nullptr;
        }
    }
    return PrepareDocument(document, cadre, lpszPathName, bMakeVisible) ? document : nullptr;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString nom;
    if (!GetDocString(nom, docName) || nom.IsEmpty()) nom = "Untitled";
    pDocument->SetTitle(nom);
}
