#pragma once
// What the window system keeps for the whole process, as Windows keeps it in its kernel:
// the table of window handles, registered messages, the application and its resources, the
// keyboard state seen by the windows, the mouse capture, the wait cursor, the one interface
// that answers message boxes, and an exception caught at a dispatch boundary. One object a
// process; every member is guarded for the threads that post messages.
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ui/WinMessages.h"

class CWnd;
class CWinApp;
class NCModuleRessources;
class NCRepondeurBoites;
class QEventLoop;

class NCSystemeFenetres {
public:
    static NCSystemeFenetres& Instance();

    NCSystemeFenetres(const NCSystemeFenetres&) = delete;
    NCSystemeFenetres& operator=(const NCSystemeFenetres&) = delete;

    // Window handles: never reused, so a stale handle finds nothing.
    HWND EnregistreFenetre(CWnd* fenetre);
    void RetireFenetre(HWND h);
    // Gives the handle to another object (a window subclassed by a member control).
    void ChangeObjet(HWND h, CWnd* fenetre);
    CWnd* TrouveFenetre(HWND h) const;
    // The first window, in the order of their handles, that meets the test; null for none.
    CWnd* TrouveFenetre(const std::function<bool(CWnd&)>& test) const;
    // The guard of the handle table: a window is not destroyed while it is held.
    std::recursive_mutex& VerrouFenetres() const { return m_verrouFenetres; }
    size_t GetNombreFenetres() const;

    // Messages registered by name take numbers from 0xC000 on; one name, one number.
    UINT EnregistreMessage(const char* nom);

    CWinApp* GetApplication() const { return m_pApplication; }
    void SetApplication(CWinApp* application) { m_pApplication = application; }
    const NCModuleRessources* GetRessources() const { return m_pRessources; }
    void SetRessources(const NCModuleRessources* ressources) { m_pRessources = ressources; }

    // The answerer of message boxes (tests, batch runs); null asks the user, or answers the
    // default button when there is no display.
    NCRepondeurBoites* GetRepondeur() const { return m_pRepondeur; }
    void SetRepondeur(NCRepondeurBoites* repondeur) { m_pRepondeur = repondeur; }

    // Keyboard state as the windows saw it (virtual-key codes down, toggles).
    void NoteTouche(UINT vk, bool enfoncee);
    bool IsToucheEnfoncee(UINT vk) const;
    bool IsToucheBasculee(UINT vk) const;
    void EffaceTouches();

    HWND GetCapture() const { return m_hCapture; }
    void SetCapture(HWND h) { m_hCapture = h; }

    // Wait cursor: +1 shows it (nested), -1 takes one away, 0 shows it again when counted.
    void CurseurAttente(int sens);
    int GetNombreAttentes() const { return m_nAttentes; }

    // An exception caught where the event loop dispatches: kept until the loop that runs
    // returns, which throws it again. The first one wins; the innermost loop is asked to end.
    void CaptureException(std::exception_ptr e);
    bool IsExceptionEnAttente() const;
    // Throws the kept exception, if any, and forgets it.
    void RelanceException();

    // The event loops that run, innermost last (the application's, modal ones).
    void EntreBoucle(QEventLoop* boucle);
    void SortBoucle(QEventLoop* boucle);
    // The application's own loop runs (CWinApp::Run).
    void SetBouclePrincipale(bool enCours) { m_bBouclePrincipale = enCours; }
    // Asks every running loop to end (a quit message).
    void TermineBoucles(int code);
    // Asks the innermost running loop to end (a kept exception).
    void TermineBoucleInterne(int code);

    // A message was handled: the idle processing starts again from count 0.
    void NoteMessage() { m_bMessageDepuisRepos = true; }
    // Takes the mark left by NoteMessage.
    bool PrendMessageDepuisRepos()
    {
        const bool m = m_bMessageDepuisRepos;
        m_bMessageDepuisRepos = false;
        return m;
    }
    // Nesting of the dispatch of Qt events to windows (0 outside any handler).
    int GetProfondeurEnvoi() const { return m_nProfondeurEnvoi; }
    void EntreEnvoi() { ++m_nProfondeurEnvoi; }
    void SortEnvoi() { --m_nProfondeurEnvoi; }

    // The thread that created the application's windows (the interface thread).
    bool IsThreadInterface() const;

    // True when windows cannot be seen (Qt's offscreen or minimal platform, or no Qt at all).
    bool IsSansAffichage() const;

private:
    NCSystemeFenetres();

    mutable std::recursive_mutex m_verrouFenetres;
    std::map<uintptr_t, CWnd*> m_fenetres;
    uintptr_t m_nProchainHandle = 0x10000;

    std::mutex m_verrouMessages;
    std::map<std::string, UINT> m_messages;

    CWinApp* m_pApplication = nullptr;
    const NCModuleRessources* m_pRessources = nullptr;
    NCRepondeurBoites* m_pRepondeur = nullptr;

    mutable std::mutex m_verrouTouches;
    bool m_touches[256] = {};
    bool m_bascules[256] = {};

    HWND m_hCapture = nullptr;
    int m_nAttentes = 0;

    mutable std::mutex m_verrouException;
    std::exception_ptr m_exception;
    std::vector<QEventLoop*> m_boucles;
    bool m_bMessageDepuisRepos = false;
    bool m_bBouclePrincipale = false;
    int m_nProfondeurEnvoi = 0;
};
