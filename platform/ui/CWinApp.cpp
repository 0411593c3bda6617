/*
 * Runs a program's life on top of Qt: Lance prepares the command line and the QApplication, calls
 * InitInstance and hands over to Run, which turns the event loop and ends with ExitInstance. Each
 * time the loop is about to sleep, Repos may call OnIdle to refresh the commands of the visible
 * windows. Documents are opened through the list of templates, and settings go to the registry
 * under the current user. NCSystemeFenetres holds what is shared: the current application, its
 * resources and an exception waiting to be thrown again.
 */
#include "platform/ui/CWinApp.h"

#include <cstring>

#include <algorithm>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QThread>
#include <QWidget>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "platform/gdi/RessourcesBitmap.h"
#include "platform/mfc/LangueInterface.h"
#include "platform/registry/WinRegistry.h"
#include "platform/ui/AffichageRequis.h"
#include "platform/win32/WinTypesShell.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CRecentFileList.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/PositionsListe.h"
#include "platform/ui/TraductionsQt.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_FILE_NEW, OnFileNew)
ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

namespace {

// Connects the loop's "about to wait" to the application's idle processing.
class BrancheRepos : public QObject {
public:
    explicit BrancheRepos(std::function<void()> repos) : m_repos(std::move(repos)) {}
    std::function<void()> m_repos;
};

void LangueInterfaceChargee(const char* langue)
{
    // A language chosen before Qt exists is not lost: Lance installs the texts of the current
    // language once it has made the QApplication.
    if (QCoreApplication::instance()) InstalleTraductionsQt(langue);
}

} // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_strAppName(lpszAppName ? lpszAppName : "")
{
    // The pointer is taken again after each assignment to the string, whose buffer may have moved.
    m_pszAppName = m_strAppName;
    NCSystemeFenetres::Instance().SetApplication(this);
    // The previous hook is kept and the destructor puts it back, so nested applications must be
    // destroyed in the reverse order of their construction.
    m_pCrochetLangue = CrochetLangueInterface;
    CrochetLangueInterface = LangueInterfaceChargee;
    BrancheRepos();
}

CWinApp::~CWinApp()
{
    // The application owns the templates given to AddDocTemplate.
    for (CDocTemplate* modele : m_modeles) delete modele;
    m_modeles.clear();
    delete m_pRecentFileList;
    // Deleting this object also ends its connection to the event dispatcher, whose callback uses
    // the application.
    delete m_pBrancheRepos;
    NCSystemeFenetres& systeme = NCSystemeFenetres::Instance();
    if (systeme.GetApplication() == this) systeme.SetApplication(nullptr);
    CrochetLangueInterface = m_pCrochetLangue;
    // Qt's texts go back to its own language with the program that chose theirs.
    if (QCoreApplication::instance()) InstalleTraductionsQt("");
    if (m_pApplicationQt) {
        // Only an application that made the QApplication ends it. Objects waiting for a deferred
        // deletion are deleted first, while Qt still exists, as no loop will come round to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_pApplicationQt.reset();
    }
}

int CWinApp::Lance(int argc, char** argv)
{
    m_argc = argc;
    m_argv = argv;
    if (argc > 0 && argv && argv[0]) {
        // Keeps what follows the last slash: in "/opt/x/prog" it is at 6, so Mid(7) gives "prog".
        // A name without a slash stays whole.
        m_strExeName = argv[0];
        const int barre = m_strExeName.ReverseFind('/');
        if (barre >= 0) m_strExeName = m_strExeName.Mid(barre + 1);
        m_pszExeName = m_strExeName;
    }
    for (int i = 1; i < argc; ++i) {
        // Arguments are joined by one space without quotes: "a b" and "c" give "a b c". Their
        // boundaries remain only in m_argv.
        if (i > 1) m_strLigneCommande += ' ';
        m_strLigneCommande += argv[i];
    }
    m_lpCmdLine = m_strLigneCommande;
    if (!QCoreApplication::instance()) {
        // Without a display, windows would wait for one: the program says so and ends, unless
        // it is to run without windows.
        const bool sansAffichage = std::getenv("ORVANIX_SANS_AFFICHAGE") != nullptr;
        if (!sansAffichage && !VerifieAffichage(m_strExeName)) return 1;
        // A platform already chosen in the environment wins over the offscreen one.
        if (sansAffichage && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // QApplication keeps a reference to the argument count, so it gets the member, which
        // outlives it, and not the parameter.
        m_pApplicationQt = std::make_unique<QApplication>(m_argc, m_argv);
        InstalleTraductionsQt(GetLangueInterface());
    }
    BrancheRepos();
    // Qt takes the user's locale; numbers are read and written in the "C" locale.
    std::setlocale(LC_NUMERIC, "C");
    // Closing the last window does not end the loop; it takes an explicit quit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    if (m_strAppName.IsEmpty()) {
        m_strAppName = m_strExeName;
        m_pszAppName = m_strAppName;
    }
    // On FALSE the loop never starts, but the main window, if one was made, is destroyed and
    // ExitInstance still runs.
    if (!InitInstance()) {
        if (m_pMainWnd) m_pMainWnd->DestroyWindow();
        return ExitInstance();
    }
    return Run();
}

BOOL CWinApp::InitInstance() { return TRUE; }

void CWinApp::BrancheRepos()
{
    // May be called repeatedly: the constructor usually comes before Qt exists and then does
    // nothing here, so Lance and Run try again, and the first success is kept.
    if (m_pBrancheRepos || !QCoreApplication::instance()) return;
    QAbstractEventDispatcher* repartiteur = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
    if (!repartiteur) return;
    auto* branche = new ::BrancheRepos([this] { Repos(); });
    // The branch object is also the connection's context, so the callback cannot outlive it.
    QObject::connect(repartiteur, &QAbstractEventDispatcher::aboutToBlock, branche, [branche] { branche->m_repos(); });
    m_pBrancheRepos = branche;
}

// One idle pass. With the base OnIdle, a message sets the count to 0, OnIdle(0) refreshes the
// windows and returns TRUE, and the loop is woken for a second pass; OnIdle(1) returns FALSE,
// m_bRepos falls and the loop sleeps until another message comes.
void CWinApp::Repos()
{
    // OnIdle may itself turn an event loop that is about to wait; the flag stops a second pass
    // from starting inside the first.
    if (m_bDansRepos) return;
    NCSystemeFenetres& systeme = NCSystemeFenetres::Instance();
    if (systeme.PrendMessageDepuisRepos()) {
        m_bRepos = TRUE;
        m_lCompteRepos = 0;
    }
    if (!m_bRepos) return;
    m_bDansRepos = true;
    BOOL encore = FALSE;
    try {
        encore = OnIdle(m_lCompteRepos++);
    } catch (...) {
        // An exception must not cross Qt's event loop, so it is stored here and thrown again by
        // Run or AfxPompeMessages. The value of encore stays FALSE, which ends this round of idle
        // processing.
        systeme.CaptureException(std::current_exception());
    }
    m_bDansRepos = false;
    // Messages the idle processing itself handled do not start it again.
    systeme.PrendMessageDepuisRepos();
    if (!encore) {
        m_bRepos = FALSE;
        return;
    }
    // Without this the dispatcher would go to sleep, and the next pass would wait for some
    // unrelated event.
    if (QAbstractEventDispatcher* r = QAbstractEventDispatcher::instance(QThread::currentThread())) r->wakeUp();
}

int CWinApp::Run()
{
    BrancheRepos();
    NCSystemeFenetres& systeme = NCSystemeFenetres::Instance();
    systeme.SetBouclePrincipale(true);
    // When InitInstance left no main window, the quit is requested before the loop starts.
    if (!m_pMainWnd) PostQuitMessage(0);
    m_nCodeSortie = QCoreApplication::exec();
    systeme.SetBouclePrincipale(false);
    const int code = ExitInstance();
    // Thrown again only after ExitInstance, so that the recent file list is written even then.
    systeme.RelanceException();
    return code;
}

int CWinApp::ExitInstance()
{
    if (m_pRecentFileList) m_pRecentFileList->WriteList();
    return m_nCodeSortie;
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    // The work is done on the first pass alone; an override that needs more passes returns TRUE
    // for as long as it has work left.
    if (lCount > 0) return FALSE;
    // The interface of every visible window: the main window first, then other frames.
    std::vector<HWND> fenetres;
    // Handles are collected, not pointers, because a handler called below may destroy any of these
    // windows; each handle is looked up again before use.
    if (m_pMainWnd && m_pMainWnd->m_hWnd) fenetres.push_back(m_pMainWnd->m_hWnd);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        CWnd* f = NCPont::FenetreDeObjet(w);
        if (f && f != m_pMainWnd && f->IsKindOf(RUNTIME_CLASS(CFrameWnd))) fenetres.push_back(f->m_hWnd);
    }
    for (HWND h : fenetres) {
        CWnd* f = CWnd::FromHandle(h);
        if (!f || !f->IsWindowVisible()) continue;
        f->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        // The message just sent may have destroyed the window, so its descendants are reached only
        // if the handle still names the same object.
        if (CWnd::FromHandle(h) == f) f->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
    }
    return TRUE;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    CWnd* fenetre = CWnd::FromHandle(pMsg->hwnd);
    if (CWnd::WalkPreTranslateTree(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, pMsg)) return TRUE;
    // A key in a modeless window reaches the main frame's accelerators too.
    if (m_pMainWnd && fenetre && fenetre->GetTopLevelParent() != m_pMainWnd &&
        (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN)) {
        CWnd* haut = fenetre->GetTopLevelParent();
        // A modal window keeps its keys to itself: the main frame's accelerators must not act
        // behind it.
        const bool modal = haut && haut->GetWidget() && haut->GetWidget()->isModal();
        if (!modal) return m_pMainWnd->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

// Asks the templates in the order they were added and keeps the highest confidence. The comparison
// is strict, so the earlier of two equal templates wins, and one that answers noAttempt is never
// chosen. A document already open ends the search and is returned after the frame of its first
// view is brought forward.
CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (!lpszFileName || !*lpszFileName) return nullptr;
    CDocTemplate* meilleur = nullptr;
    CDocTemplate::Confidence confiance = CDocTemplate::noAttempt;
    CDocument* ouvert = nullptr;
    for (CDocTemplate* modele : m_modeles) {
        CDocument* document = nullptr;
        const CDocTemplate::Confidence c = modele->MatchDocType(lpszFileName, document);
        if (c > confiance) {
            confiance = c;
            meilleur = modele;
            if (c == CDocTemplate::yesAlreadyOpen) ouvert = document;
        }
        if (c == CDocTemplate::yesAlreadyOpen) break;
    }
    if (ouvert) {
        POSITION pos = ouvert->GetFirstViewPosition();
        if (CView* vue = ouvert->GetNextView(pos))
            if (CFrameWnd* cadre = vue->GetParentFrame()) cadre->ActivateFrame();
        return ouvert;
    }
    if (!meilleur) return nullptr;
    return meilleur->OpenDocumentFile(lpszFileName);
}

// Accepts exactly [open("path")], the word open in either case. The prefix has 7 characters and
// the suffix 3: for [open("/a.x")], of length 14, Mid(7, 4) gives /a.x. A path with a quote in it
// is refused, which also rules out several commands in one string. TRUE says that the command was
// understood, not that the document opened.
BOOL CWinApp::OnDDECommand(LPTSTR lpszCommand)
{
    const CString commande = lpszCommand ? lpszCommand : "";
    const char* debut = "[open(\"";
    const char* fin = "\")]";
    const int n = commande.GetLength();
    const int d = int(std::strlen(debut));
    const int f = int(std::strlen(fin));
    if (n <= d + f || commande.Left(d).CompareNoCase(debut) != 0 || commande.Right(f) != fin) return FALSE;
    const CString fichier = commande.Mid(d, n - d - f);
    if (fichier.IsEmpty() || fichier.Find('"') >= 0) return FALSE;
    OpenDocumentFile(fichier);
    return TRUE;
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT)
{
    return NCBoitesMessage::Affiche(m_pMainWnd, lpszPrompt, m_pszAppName, nType);
}

// Stops at the first template that refuses; what earlier ones saved stays saved.
BOOL CWinApp::SaveAllModified()
{
    for (CDocTemplate* modele : m_modeles)
        if (!modele->SaveAllModified()) return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (CDocTemplate* modele : m_modeles) modele->CloseAllDocuments(bEndSession);
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList) m_pRecentFileList->Add(lpszPathName);
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    // From here the template belongs to the application, which deletes it, so it must come from
    // new and be added once.
    if (!pTemplate) return;
    pTemplate->LoadTemplate();
    m_modeles.push_back(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const { return PremierePosition(m_modeles); }

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const { return ElementSuivant(m_modeles, pos); }

void CWinApp::SetRessources(const NCModuleRessources* module)
{
    // The old module's bitmap table is withdrawn by its address before the new one is registered,
    // so a module must still exist when the next one replaces it.
    NCSystemeFenetres& systeme = NCSystemeFenetres::Instance();
    if (const NCModuleRessources* ancien = systeme.GetRessources())
        if (!ancien->GetTableBitmaps().empty()) RetireRessourcesBitmap(ancien->GetTableBitmaps().data());
    systeme.SetRessources(module);
    if (module && !module->GetTableBitmaps().empty())
        EnregistreRessourcesBitmap(module->GetTableBitmaps().data(), module->GetTableBitmaps().size());
    // The title of the resources serves only when no name is set yet. Lance falls back on the
    // executable's name before InitInstance, so this title counts only if the module is set before
    // Lance.
    if (module && m_strAppName.IsEmpty() && module->HasChaine(AFX_IDS_APP_TITLE)) {
        m_strAppName = module->GetChaine(AFX_IDS_APP_TITLE);
        m_pszAppName = m_strAppName;
    }
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey ? lpszRegistryKey : "";
    m_pszRegistryKey = m_strRegistryKey;
    // The application name is copied at this moment; changing it later does not move the settings
    // to another key.
    m_strProfileName = m_pszAppName ? m_pszAppName : "";
    m_pszProfileName = m_strProfileName;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    if (nMaxMRU == 0) return;
    // The limit of 16 matches the range of recent file commands in the message map. With 0 there
    // is no list, and the methods that use it test for null.
    m_pRecentFileList = new CRecentFileList(0, "Recent File List", "File%d", int(std::min<UINT>(nMaxMRU, 16)));
    m_pRecentFileList->ReadList();
}

// With the key "Clef" and the profile "Prog" this gives Software\Clef\Prog. Until SetRegistryKey
// sets a profile name, the application name stands in its place.
CString CWinApp::GetCleProfil() const
{
    CString cle("Software\\");
    cle += m_pszRegistryKey ? m_pszRegistryKey : "";
    cle += "\\";
    cle += m_pszProfileName ? m_pszProfileName : (m_pszAppName ? m_pszAppName : "");
    return cle;
}

// Writing creates a missing section, reading does not. The caller closes the key returned; null
// means that it could not be opened.
HKEY CWinApp::OuvreSection(LPCTSTR lpszSection, bool ecriture) const
{
    HKEY cle = nullptr;
    const CString chemin = GetCleProfil() + "\\" + (lpszSection ? lpszSection : "");
    const LONG r = ecriture
                       ? RegCreateKeyEx(HKEY_CURRENT_USER, chemin, 0, nullptr, 0, KEY_WRITE, nullptr, &cle, nullptr)
                       : RegOpenKeyEx(HKEY_CURRENT_USER, chemin, 0, KEY_READ, &cle);
    return r == ERROR_SUCCESS ? cle : nullptr;
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    const CString defaut(lpszDefault ? lpszDefault : "");
    HKEY cle = OuvreSection(lpszSection, false);
    if (!cle) return defaut;
    DWORD type = 0, taille = 0;
    CString valeur = defaut;
    // The first query, without a buffer, only tells the type and the size; the second reads the
    // value. If either fails, or the value is not a string, the default is returned.
    if (RegQueryValueEx(cle, lpszEntry, nullptr, &type, nullptr, &taille) == ERROR_SUCCESS && type == REG_SZ &&
        taille > 0) {
        std::string tampon(taille, '\0');
        if (RegQueryValueEx(cle, lpszEntry, nullptr, &type, reinterpret_cast<BYTE*>(tampon.data()), &taille) ==
            ERROR_SUCCESS)
            valeur = CString(tampon.c_str());
    }
    RegCloseKey(cle);
    return valeur;
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    // A null entry deletes the whole section, and further down a null value deletes just that
    // entry.
    if (!lpszEntry)
        return RegDeleteKey(HKEY_CURRENT_USER, GetCleProfil() + "\\" + (lpszSection ? lpszSection : "")) ==
               ERROR_SUCCESS;
    HKEY cle = OuvreSection(lpszSection, true);
    if (!cle) return FALSE;
    LONG r = ERROR_SUCCESS;
    if (!lpszValue)
        r = RegDeleteValue(cle, lpszEntry);
    else
        r = RegSetValueEx(cle, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                          DWORD(std::strlen(lpszValue) + 1));
    RegCloseKey(cle);
    return r == ERROR_SUCCESS;
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    HKEY cle = OuvreSection(lpszSection, false);
    if (!cle) return UINT(nDefault);
    DWORD type = 0, valeur = 0, taille = sizeof(valeur);
    UINT resultat = UINT(nDefault);
    // Any other type than a 32-bit number gives the default. Negative numbers pass through as
    // unsigned: -1 is stored as 4294967295, and a caller that converts the result to int gets -1
    // again.
    if (RegQueryValueEx(cle, lpszEntry, nullptr, &type, reinterpret_cast<BYTE*>(&valeur), &taille) == ERROR_SUCCESS &&
        type == REG_DWORD)
        resultat = UINT(valeur);
    RegCloseKey(cle);
    return resultat;
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    HKEY cle = OuvreSection(lpszSection, true);
    if (!cle) return FALSE;
    const DWORD valeur = DWORD(nValue);
    const LONG r = RegSetValueEx(cle, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&valeur), sizeof(valeur));
    RegCloseKey(cle);
    return r == ERROR_SUCCESS;
}

void CWinApp::DoWaitCursor(int nCode) { NCSystemeFenetres::Instance().CurseurAttente(nCode); }

BOOL CWinApp::RegisterShellFileTypes(LPCTSTR lpszOption, CString& erreur)
{
    erreur.Empty();
    std::error_code e;
    // On Linux this link names the running executable, so the path does not depend on the current
    // directory or on argv[0].
    const std::filesystem::path programme = std::filesystem::canonical("/proc/self/exe", e);
    if (e) {
        erreur = CString("the program's path is not known: ") + e.message().c_str();
        return FALSE;
    }
    std::vector<CString> faits;
    for (CDocTemplate* modele : m_modeles) {
        TypeDocumentShell type;
        // A template without a type identifier or an extension has nothing to register and is
        // passed over; a missing description, read below, does not stop it.
        if (!modele->GetDocString(type.identifiant, CDocTemplate::regFileTypeId) ||
            !modele->GetDocString(type.extension, CDocTemplate::filterExt))
            continue;
        // Templates that share an identifier are registered once, with the extension of the first.
        if (std::find(faits.begin(), faits.end(), type.identifiant) != faits.end()) continue;
        faits.push_back(type.identifiant);
        modele->GetDocString(type.description, CDocTemplate::regFileTypeName);
        type.application = m_strAppName;
        type.programme = programme.c_str();
        type.option = lpszOption ? lpszOption : "";
        // Started by the suite's launcher, the desktop starts it the same way, on the same
        // installation.
        const char* lanceur = std::getenv("ORVANIX_LANCEUR");
        // The launcher is used only if it is an absolute path to something this user may execute.
        if (lanceur && lanceur[0] == '/' && ::access(lanceur, X_OK) == 0) type.lanceur = lanceur;
        // The first failure ends the work; types registered before it stay registered.
        if (!EnregistreTypeDocument(type, erreur)) return FALSE;
    }
    return TRUE;
}

void CWinApp::OnFileNew()
{
    if (m_modeles.empty()) return;
    // A null path asks the template for a new document; with several templates, the first one
    // added serves.
    m_modeles.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CString filtre;
    // Builds pairs of a label and a pattern: the name "Plan" with the extension ".pln" gives
    // "Plan|*.pln|", and the entry for all files then closes the list with a double bar.
    for (CDocTemplate* modele : m_modeles) {
        CString nom, extension;
        if (modele->GetDocString(nom, CDocTemplate::filterName) &&
            modele->GetDocString(extension, CDocTemplate::filterExt))
            filtre += nom + "|*" + extension + "|";
    }
    filtre += "*.*|*.*||";
    CFileDialog choix(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, filtre, m_pMainWnd);
    if (choix.DoModal() != IDOK) return;
    OpenDocumentFile(choix.GetPathName());
}

void CWinApp::OnAppExit()
{
    // Goes through the window's own closing, so whatever it does on WM_CLOSE also applies to this
    // command.
    if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
}

BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    if (!m_pRecentFileList) return FALSE;
    const int index = int(nID - ID_FILE_MRU_FILE1);
    const CString chemin = (*m_pRecentFileList)[index];
    if (chemin.IsEmpty()) return FALSE;
    // A file that cannot be opened leaves the list. The command counts as handled either way.
    if (!OpenDocumentFile(chemin)) m_pRecentFileList->Remove(index);
    return TRUE;
}

// The message map sends only the first recent file command here; the list updates the menu from
// that one entry.
void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (!m_pRecentFileList) {
        pCmdUI->Enable(FALSE);
        return;
    }
    m_pRecentFileList->UpdateMenu(pCmdUI);
}

CWinApp* AfxGetApp() { return NCSystemeFenetres::Instance().GetApplication(); }

CWnd* AfxGetMainWnd()
{
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

const NCModuleRessources* AfxGetRessources() { return NCSystemeFenetres::Instance().GetRessources(); }

void AfxPompeMessages()
{
    // Handles the events already waiting and returns without waiting for more. An exception stored
    // meanwhile is thrown to the caller, outside Qt's code.
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
    NCSystemeFenetres::Instance().RelanceException();
}

// The constructor passes 1 and the destructor -1, so nested objects balance, and leaving a scope
// by an exception also undoes its share.
CWaitCursor::CWaitCursor() { NCSystemeFenetres::Instance().CurseurAttente(1); }

CWaitCursor::~CWaitCursor() { NCSystemeFenetres::Instance().CurseurAttente(-1); }

void CWaitCursor::Restore() { NCSystemeFenetres::Instance().CurseurAttente(0); }
