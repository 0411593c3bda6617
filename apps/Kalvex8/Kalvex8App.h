#pragma once
// The profile editor's application: a single-document program that edits one ".ncp" profile
// at a time. The simulator starts it on a profile, a user and "REV" or "EXT" and reloads the
// profile when it ends with exit code 0. The user named on the command line is taken without
// a password only when the simulator handed that user over; otherwise, and for a stand-alone
// start, the login dialog asks. A fatal start-up error ends it with a non-zero code.
#include "platform/ui/CDialog.h"
#include "platform/ui/CWinApp.h"

namespace kalvex {

class CMainFrame;
class Kalvex8Doc;

class Kalvex8App : public CWinApp {
public:
    // Exit codes of a start that did not reach the main window.
    enum { SORTIE_ERREUR = 1, SORTIE_REFUSEE = 2 };

    Kalvex8App();
    ~Kalvex8App() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    // The command line's text after the program name (up to three parts, a part in double
    // quotes running to the next one); always true.
    bool LitLigneCommande(const char* texte);
    // The users directory; the command line's user when the hand-off names that user. False
    // when a fatal message ended the start.
    bool ChargeUtilisateur();
    void OnAppAbout();

    const CString& GetFichier() const { return m_strFichier; }
    const CString& GetUtilisateur() const { return m_strUtilisateur; }
    const CString& GetMode() const { return m_strMode; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    // A fatal start-up message: shown, and the start refused with the error code.
    BOOL Abandonne(const CString& texte);
    bool ChargeCatalogues();

    CString m_strFichier;
    CString m_strUtilisateur;
    CString m_strMode;
    // The command line's user, when the hand-off did not name it: the login shows it first.
    CString m_preselection;
};

// The about box: the program's version and its maker's rights.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    BOOL OnInitDialog() override;
};

Kalvex8App* GetApplication();
// The application's main window when it is the editor's frame.
CMainFrame* GetMainFrame();
// The active document of the main frame.
Kalvex8Doc* GetDocumentCourant();
// The mode word of the command line ("EXT", "REV" or empty).
CString GetModeApplication();
// The message strip shows the text.
void AfficheEtat(const CString& texte);
// The cursor of the frame's table over a view (over both views without one).
void ChoisitCurseur(unsigned int curseur, CWnd* vue = nullptr);

} // namespace kalvex
