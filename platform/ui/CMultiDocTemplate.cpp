/*
 * Keeps the documents opened from one template and opens new ones: the document is created first,
 * then its frame, then both are prepared with the path. AddDocument and RemoveDocument maintain
 * the list that the iteration methods walk, and the destructor deletes whatever is still in it.
 */
#include "platform/ui/CMultiDocTemplate.h"

#include <algorithm>

#include "platform/ui/CDocument.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCAccelerateurs.h"
#include "platform/ui/PositionsListe.h"

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                                     const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    // The loop runs on a copy, so a RemoveDocument call made while a document is deleted can
    // change m_docList without breaking the iteration.
    const std::vector<CDocument*> documents = m_docList;
    for (CDocument* d : documents) delete d;
    if (m_hMenuShared) ::DestroyMenu(m_hMenuShared);
}

void CMultiDocTemplate::LoadTemplate()
{
    CDocTemplate::LoadTemplate();
    // Loaded only while the handle is null, so a repeated call keeps the first menu instead of
    // leaking it.
    if (!m_hMenuShared) m_hMenuShared = ::LoadMenu(m_nIDResource);
    if (!m_hAccelTable) m_hAccelTable = LoadAccelerators(m_nIDResource);
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const { return PremierePosition(m_docList); }

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const { return ElementSuivant(m_docList, rPos); }

void CMultiDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    // Null and already listed documents are skipped: a duplicate would be deleted twice by the
    // destructor.
    if (pDoc && std::find(m_docList.begin(), m_docList.end(), pDoc) == m_docList.end()) m_docList.push_back(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    std::erase(m_docList, pDoc);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* document = CreateNewDocument();
    if (!document) return nullptr;
    const BOOL suppression = document->m_bAutoDelete;
    document->m_bAutoDelete = FALSE; // not deleted while its first frame fails
    CFrameWnd* cadre = CreateNewFrame(document, nullptr);
    document->m_bAutoDelete = suppression;
    if (!cadre) {
        delete document;
        return nullptr;
    }
    const bool nouveau = !lpszPathName || !*lpszPathName;
    if (!PrepareDocument(document, cadre, lpszPathName, bMakeVisible)) {
        cadre->DestroyWindow();
        return nullptr;
    }
    // Counted only after success, so a failed opening leaves its number free.
    if (nouveau) ++m_nUntitledCount;
    return document;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString nom;
    if (!GetDocString(nom, docName) || nom.IsEmpty()) nom = "Untitled";
    CString titre;
    // With no untitled document counted yet and no docName string, this gives "Untitled1".
    titre.Format("%s%u", nom.c_str(), m_nUntitledCount + 1);
    pDocument->SetTitle(titre);
}
