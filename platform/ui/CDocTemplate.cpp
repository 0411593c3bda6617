/*
 * Holds the steps that document templates share: making a document and its frame from their
 * runtime classes, filling the document and choosing a template for a path. The open documents are
 * not stored here; the walks over them use GetFirstDocPosition and GetNextDoc, which derived
 * classes supply. The string fields are cut out of m_strDocStrings, which LoadTemplate fills from
 * the resources.
 */
#include "platform/ui/CDocTemplate.h"

#include "platform/ui/CCreateContext.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCModuleRessources.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate()
{
    // Strings already present are kept, so a repeated call does not read the resource again.
    if (m_strDocStrings.IsEmpty())
        if (const NCModuleRessources* r = AfxGetRessources()) m_strDocStrings = r->GetChaine(m_nIDResource);
}

// Skips index line feeds, then takes the text up to the next one or to the end. In "\nDoc\n\nDoc
// files", index 1 starts at 1 and ends at 4, giving "Doc"; index 2 starts and ends at 5, so it is
// empty and the answer is FALSE.
BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    rString.Empty();
    int debut = 0;
    for (int i = 0; i < int(index); ++i) {
        debut = m_strDocStrings.Find('\n', debut);
        if (debut < 0) return FALSE;
        ++debut;
    }
    const int fin = m_strDocStrings.Find('\n', debut);
    rString = fin < 0 ? m_strDocStrings.Mid(debut) : m_strDocStrings.Mid(debut, fin - debut);
    return !rString.IsEmpty();
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    if (pDoc) pDoc->SetDocTemplate(this);
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    // A document that has since passed to another template keeps that link.
    if (pDoc && pDoc->GetDocTemplate() == this) pDoc->SetDocTemplate(nullptr);
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CObject* objet = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    auto* document = dynamic_cast<CDocument*>(objet);
    // An object of the wrong class is deleted here, since nobody else holds it.
    if (!document) {
        delete objet;
        return nullptr;
    }
    AddDocument(document);
    return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    // The context tells the frame which view class to create and which document to attach; it
    // lives only for the LoadFrame call.
    CCreateContext contexte;
    contexte.m_pCurrentFrame = pOther;
    contexte.m_pCurrentDoc = pDoc;
    contexte.m_pNewViewClass = m_pViewClass;
    contexte.m_pNewDocTemplate = this;
    CObject* objet = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* cadre = dynamic_cast<CFrameWnd*>(objet);
    if (!cadre) {
        delete objet;
        return nullptr;
    }
    // A frame that cannot be created deletes itself (PostNcDestroy).
    if (!cadre->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &contexte)) return nullptr;
    return cadre;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    if (pFrame) pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

BOOL CDocTemplate::SaveAllModified()
{
    POSITION pos = GetFirstDocPosition();
    // Stops at the first document whose SaveModified refuses; those after it are not asked.
    while (pos)
        if (CDocument* document = GetNextDoc(pos))
            if (!document->SaveModified()) return FALSE;
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    POSITION pos = GetFirstDocPosition();
    // The pointers are gathered first because OnCloseDocument may delete its document and so
    // change the list being walked.
    std::vector<CDocument*> documents;
    while (pos)
        if (CDocument* d = GetNextDoc(pos)) documents.push_back(d);
    for (CDocument* d : documents) d->OnCloseDocument();
}

bool CDocTemplate::PrepareDocument(CDocument* pDoc, CFrameWnd* pFrame, LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    if (!lpszPathName || !*lpszPathName) {
        SetDefaultTitle(pDoc);
        if (!pDoc->OnNewDocument()) return false;
    } else {
        CWaitCursor attente;
        if (!pDoc->OnOpenDocument(lpszPathName)) return false;
        // The path is taken only after a successful opening, so a refused file does not become the
        // document's path.
        pDoc->SetPathName(lpszPathName);
    }
    // Comes last, so the views' first update finds the contents in place.
    InitialUpdateFrame(pFrame, pDoc, bMakeVisible);
    return true;
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch)
{
    rpDocMatch = nullptr;
    POSITION pos = GetFirstDocPosition();
    while (pos) {
        CDocument* document = GetNextDoc(pos);
        if (document && document->GetPathName().CompareNoCase(lpszPathName) == 0) {
            rpDocMatch = document;
            return yesAlreadyOpen;
        }
    }
    CString extension;
    if (GetDocString(extension, filterExt) && !extension.IsEmpty()) {
        const CString chemin(lpszPathName);
        const int n = extension.GetLength();
        // With ".txt", n is 4 and "NOTES.TXT" ends in ".TXT", a native match since case is
        // ignored. A path that does not match still gets yesAttemptForeign, not a refusal.
        if (chemin.GetLength() >= n && chemin.Right(n).CompareNoCase(extension) == 0) return yesAttemptNative;
    }
    return yesAttemptForeign;
}
