/*
 * Keeps a document's views, title and path in step with its frames, and drives saving and closing.
 * The save commands lead through DoSave to OnSaveDocument, which refuses here, so saving works
 * only in a class that overrides it. Closing asks SaveModified first, then OnCloseDocument
 * destroys the frames. Losing the last view through RemoveView also closes the document when
 * m_bAutoDelete is set. Either way can delete the object, so a caller must not use it afterwards.
 */
#include "platform/ui/CDocument.h"

#include <algorithm>

#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/PositionsListe.h"
#include "platform/ui/TextesCouche.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // The views go with their frames; what is left must not point here.
    for (CView* vue : m_viewList) vue->m_pDocument = nullptr;
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle ? lpszTitle : "";
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    m_strPathName = lpszPathName ? lpszPathName : "";
    // The later of the two separators counts: in "C:/a\\b.txt" they stand at 2 and 4, so the title
    // is "b.txt". With none, both searches give -1 and the whole path is the title.
    const int barre = std::max(m_strPathName.ReverseFind('\\'), m_strPathName.ReverseFind('/'));
    SetTitle(barre >= 0 ? m_strPathName.Mid(barre + 1) : m_strPathName);
    if (bAddToMRU)
        if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(m_strPathName);
}

void CDocument::AddView(CView* pView)
{
    // A view already listed is ignored; a second entry would update it twice.
    if (!pView || std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end()) return;
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    auto i = std::find(m_viewList.begin(), m_viewList.end(), pView);
    if (i == m_viewList.end()) return;
    m_viewList.erase(i);
    // Cleared before OnChangedViewList, which may delete this document when the list has become
    // empty.
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

POSITION CDocument::GetFirstViewPosition() const { return PremierePosition(m_viewList); }

CView* CDocument::GetNextView(POSITION& rPosition) const { return ElementSuivant(m_viewList, rPosition); }

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // OnUpdate may add or remove views, so the loop runs on a copy and looks each view up in the
    // live list before calling it. A view removed meanwhile is skipped, and one added meanwhile
    // waits for the next update.
    const std::vector<CView*> vues = m_viewList;
    for (CView* vue : vues)
        if (vue != pSender && std::find(m_viewList.begin(), m_viewList.end(), vue) != m_viewList.end())
            vue->OnUpdate(pSender, lHint, pHint);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    // Comes after DeleteContents, so a modified flag raised while emptying does not remain.
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR)
{
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR) { return FALSE; }

void CDocument::OnCloseDocument()
{
    const BOOL suppression = m_bAutoDelete;
    // Switched off while the frames go; otherwise the removal of the last view would re-enter this
    // method through OnChangedViewList and delete the document in mid-loop.
    m_bAutoDelete = FALSE;
    while (!m_viewList.empty()) {
        CView* vue = m_viewList.front();
        CFrameWnd* cadre = vue->GetParentFrame();
        if (!cadre) {
            RemoveView(vue);
            continue;
        }
        PreCloseFrame(cadre);
        const size_t avant = m_viewList.size();
        cadre->DestroyWindow();
        // If destroying the frame left the view in the list, it is taken out by hand; the loop
        // would otherwise meet the same view again and not end.
        if (m_viewList.size() == avant && !m_viewList.empty() && m_viewList.front() == vue) RemoveView(vue);
    }
    m_bAutoDelete = suppression;
    DeleteContents();
    if (m_bAutoDelete) delete this;
}

// TRUE means that the caller may go on: nothing had changed, the user declined to save, or the
// save worked. Cancel gives FALSE, and so does a Yes whose save failed or was abandoned, which
// keeps the document open.
BOOL CDocument::SaveModified()
{
    if (!IsModified()) return TRUE;
    CString nom = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    if (nom.IsEmpty()) nom = TexteCouche(AFX_IDS_UNTITLED, "untitled", "sans titre");
    const CString question = RemplitTexte(
        TexteCouche(AFX_IDP_ASK_TO_SAVE, "Save the changes to %1?", "Enregistrer les modifications de %1 ?"), {nom});
    switch (AfxMessageBox(question, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL: return FALSE;
    case IDYES: return DoFileSave();
    default: return TRUE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame)
{
    // Another frame of the document stays: nothing is lost.
    for (CView* vue : m_viewList) {
        CFrameWnd* autre = vue->GetParentFrame();
        if (autre && autre != pFrame) return TRUE;
    }
    // The frame is the last one showing the document, so closing it would lose unsaved changes.
    return SaveModified();
}

void CDocument::OnChangedViewList()
{
    if (m_viewList.empty() && m_bAutoDelete) {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

// Counts distinct frames, so one frame holding several views counts once. A single frame gets
// number 0; two frames get 1 and 2, in the order of their first views.
void CDocument::UpdateFrameCounts()
{
    std::vector<CFrameWnd*> cadres;
    for (CView* vue : m_viewList) {
        CFrameWnd* cadre = vue->GetParentFrame();
        if (cadre && std::find(cadres.begin(), cadres.end(), cadre) == cadres.end()) cadres.push_back(cadre);
    }
    int numero = 1;
    for (CFrameWnd* cadre : cadres) {
        cadre->m_nWindow = cadres.size() > 1 ? numero++ : 0;
        cadre->OnUpdateFrameTitle(TRUE);
    }
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString chemin = lpszPathName ? lpszPathName : "";
    if (chemin.IsEmpty()) {
        CString filtre, extension, nom;
        // The filter needs the extension with its dot, so it is built before the dot is cut off:
        // "Text" and ".txt" give "Text|*.txt||", while the dialog's default extension becomes
        // "txt".
        if (m_pDocTemplate && m_pDocTemplate->GetDocString(nom, CDocTemplate::filterName) &&
            m_pDocTemplate->GetDocString(extension, CDocTemplate::filterExt))
            filtre = nom + "|*" + extension + "||";
        if (extension.Left(1) == ".") extension = extension.Mid(1);
        // The dialog opens in the document's folder, on its name; a new document's title.
        const CString propose = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
        CFileDialog choix(FALSE, extension, propose, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filtre, AfxGetMainWnd());
        if (choix.DoModal() != IDOK) return FALSE;
        chemin = choix.GetPathName();
    }
    if (!OnSaveDocument(chemin)) return FALSE;
    // Path and title change only after a successful save; without bReplace a copy is written and
    // the document keeps its own path.
    if (bReplace) SetPathName(chemin);
    return TRUE;
}

// A document that has no path yet passes an empty string, which makes DoSave ask for a name.
BOOL CDocument::DoFileSave() { return DoSave(m_strPathName); }

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The document's own handlers come first; the template gets only the commands they leave.
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDocument::OnFileClose()
{
    if (!SaveModified()) return;
    OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }

// The null path makes DoSave ask for a name even when the document has one.
void CDocument::OnFileSaveAs() { DoSave(nullptr); }
