#pragma once
// The application object: its start (Lance does what WinMain does), its message loop with
// the idle processing (OnIdle with its count, run when the loop is about to wait; interface
// updates of toolbars and status bars at count 0), its document templates, recent files,
// profile settings in the registry, the wait cursor and the pending show command. One object
// a process; the constructor makes it the application every window finds.
#include <memory>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/CStringList.h"
#include "platform/ui/CCmdTarget.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/WinStyles.h"

class CDocTemplate;
class CDocument;
class CRecentFileList;
class CWnd;
class NCModuleRessources;
class QApplication;
class QObject;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    // Deletes the templates (and their documents) and the recent-file list.
    ~CWinApp() override;

    // Runs the program: makes the Qt application when there is none (on Qt's offscreen
    // platform when ORVANIX_SANS_AFFICHAGE is set), InitInstance, then Run, or ExitInstance
    // when InitInstance refuses; the exit code. With no display and no Qt platform named it
    // says so on the standard error and gives 1 (VerifieAffichage).
    int Lance(int argc, char** argv);

    virtual BOOL InitInstance();
    // The message loop until the main window goes or a quit message comes; an exception a
    // handler threw is thrown again from here, after ExitInstance.
    virtual int Run();
    // The exit code of the loop unless overridden.
    virtual int ExitInstance();
    // Idle processing: count 0 updates the interface of the windows; TRUE asks for more idle
    // calls before the loop waits.
    virtual BOOL OnIdle(LONG lCount);
    // The loop's pre-translation of an input message: its window and parents, then the main
    // window's (accelerators of the main frame work from modeless windows).
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Opens (or, when it is open, activates) a document with the template of its file type.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    // A DDE execute command of the shell: [open("file")] opens the file; anything else is not
    // the framework's (FALSE).
    virtual BOOL OnDDECommand(LPTSTR lpszCommand);
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);

    void AddDocTemplate(CDocTemplate* pTemplate);
    // Registers the templates' document types (type id, extension and type name) with the
    // user's desktop for this program, the document's path given after the option on its
    // command line; a type that several templates name is registered once. FALSE, with the
    // reason, when one could not be.
    BOOL RegisterShellFileTypes(LPCTSTR lpszOption, CString& erreur);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;

    // The program's resources (menus, dialogs, strings...); also given to the engine's bitmaps.
    void SetRessources(const NCModuleRessources* module);

    // Profile settings under HKEY_CURRENT_USER\Software\<registry key>\<profile name>\<section>.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    CString GetCleProfil() const;

    // 1 shows the wait cursor (nested), -1 takes one away, 0 shows it again.
    virtual void DoWaitCursor(int nCode);
    // Idle calls made since the last message (tests look at the counting).
    LONG GetCompteRepos() const { return m_lCompteRepos; }

    CWnd* m_pMainWnd = nullptr;
    // The show command of the main window; -1 once taken.
    int m_nCmdShow = SW_SHOWNORMAL;
    const char* m_pszAppName = nullptr;
    const char* m_pszRegistryKey = nullptr;
    const char* m_pszProfileName = nullptr;
    const char* m_pszHelpFilePath = nullptr;
    const char* m_pszExeName = nullptr;
    const char* m_lpCmdLine = "";
    int m_argc = 0;
    char** m_argv = nullptr;
    CRecentFileList* m_pRecentFileList = nullptr;

protected:
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();
    BOOL OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    int m_nCodeSortie = 0;

private:
    void Repos();
    // The profile key of a section (created for writing); null when it cannot be opened.
    struct HKEY__* OuvreSection(LPCTSTR lpszSection, bool ecriture) const;
    void BrancheRepos();

    std::vector<CDocTemplate*> m_modeles;
    CString m_strAppName;
    CString m_strRegistryKey;
    CString m_strProfileName;
    CString m_strExeName;
    CString m_strLigneCommande;
    // Qt's own texts follow the interface's language (GetLangueInterface) while the
    // application lives: from the start of the Qt application, then at each change.
    void (*m_pCrochetLangue)(const char*) = nullptr;
    std::unique_ptr<QApplication> m_pApplicationQt;
    QObject* m_pBrancheRepos = nullptr;
    BOOL m_bRepos = TRUE;
    LONG m_lCompteRepos = 0;
    bool m_bDansRepos = false;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// The program's resources (those of the application, or the ones given to the layer).
const NCModuleRessources* AfxGetRessources();
// Handles and dispatches the messages waiting now, for long computations on the interface
// thread; a window that is painting is not painted again from inside its own painting. An
// exception a handler threw is thrown again from here.
void AfxPompeMessages();

// The wait cursor for the life of the object.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();
};
