#pragma once
// Message boxes, all through one entry: an answerer installed by a test or a batch run
// answers them by script; without one, a box with no display to show it on writes its text
// to the log and answers its default button; otherwise the user is asked.
#include <deque>
#include <functional>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/WinMessages.h"

class CMenu;
class CWnd;

class NCRepondeurBoites {
public:
    virtual ~NCRepondeurBoites() = default;
    // The answer (IDOK, IDYES...) to a box; texts in Windows-1252.
    virtual int Repond(const char* texte, const char* titre, UINT type) = 0;
    // The command chosen in a popup menu (0 for none), or -1 to ask the user.
    virtual int ChoisitMenu(const CMenu&) { return -1; }
    // The file chosen in a file dialog (Windows form), IDOK or IDCANCEL; -1 to ask the user.
    virtual int ChoisitFichier(bool /*ouvrir*/, const char* /*titre*/, CString& /*chemin*/) { return -1; }
};

// A script of answers that installs itself for its lifetime: each box takes the next answer
// given (the default button once they run out) and is recorded with the window that had the
// focus when it came.
class NCScriptBoites : public NCRepondeurBoites {
public:
    struct Boite {
        CString texte;
        CString titre;
        UINT type;
        int reponse;
    };

    NCScriptBoites();
    ~NCScriptBoites() override;
    NCScriptBoites(const NCScriptBoites&) = delete;
    NCScriptBoites& operator=(const NCScriptBoites&) = delete;

    void AjouteReponse(int reponse) { m_reponses.push_back(reponse); }
    // The command the next popup menu answers (0: nothing chosen).
    void AjouteChoixMenu(int commande) { m_choixMenus.push_back(commande); }
    int ChoisitMenu(const CMenu& menu) override;
    // The path the next file dialog answers (an empty path cancels it).
    void AjouteFichier(const char* chemin) { m_fichiers.push_back(CString(chemin)); }
    int ChoisitFichier(bool ouvrir, const char* titre, CString& chemin) override;
    // Called with each box before it is answered (a test may look at the windows).
    void SetObservateur(std::function<void(const Boite&)> observateur) { m_observateur = std::move(observateur); }
    const std::vector<Boite>& GetBoites() const { return m_boites; }
    int Repond(const char* texte, const char* titre, UINT type) override;

private:
    NCRepondeurBoites* m_pPrecedent;
    std::deque<int> m_reponses;
    std::deque<int> m_choixMenus;
    std::deque<CString> m_fichiers;
    std::vector<Boite> m_boites;
    std::function<void(const Boite&)> m_observateur;
};

namespace NCBoitesMessage {
// Shows a box over the window (or the application's main window); a null caption is the
// application's title.
int Affiche(CWnd* parent, const char* texte, const char* titre, UINT type);
} // namespace NCBoitesMessage

int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The text of a string resource.
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = UINT(-1));
int MessageBox(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType);
