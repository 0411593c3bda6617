#pragma once
// A document of the application: its title and path, its modified flag, its views and its
// template. It answers the file commands (save, save as, close) and asks before losing
// changes. Loading and writing are the derived class's (OnOpenDocument, OnSaveDocument).
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/CStringList.h"
#include "platform/ui/CCmdTarget.h"

class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    // Sets the path; the title becomes its file name; with bAddToMRU the path joins the
    // recent-file list.
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    void SetDocTemplate(CDocTemplate* modele) { m_pDocTemplate = modele; }
    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& rPosition) const;
    // Calls OnUpdate of every view but the sender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    virtual void DeleteContents() {}
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Writes the document; the default writes nothing and answers FALSE.
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Closes every frame of the document, then deletes it when it deletes itself.
    virtual void OnCloseDocument();
    // FALSE when the user cancels; asks to save a modified document.
    virtual BOOL SaveModified();
    // Before the last frame of the document closes: whether it may (SaveModified).
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    virtual void PreCloseFrame(CFrameWnd*) {}
    virtual void OnChangedViewList();
    // Numbers the frames of the document (":1", ":2" in titles) and updates their titles.
    virtual void UpdateFrameCounts();
    // Saves under a path (a file dialog asks for one when it is null or empty).
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    virtual BOOL DoFileSave();
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    BOOL m_bAutoDelete = TRUE;
    BOOL m_bEmbedded = FALSE;

protected:
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();
    DECLARE_MESSAGE_MAP()

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_viewList;
    BOOL m_bModified = FALSE;
};
