#pragma once
// The progress of a simulation replay in the main frame's status bar. The simulation thread
// never touches the window: it posts its progress messages, which the main frame serves on
// the interface thread and hands to the application's one NCDefilClass (Sert).
#include "platform/mfc/CString.h"
#include "platform/win32/WinTypes.h"

class SECCustomStatusBar;

class NCDefilClass {
public:
    // The status bar it drives; null: the main frame's (none when there is no main frame).
    explicit NCDefilClass(SECCustomStatusBar* barre = nullptr);
    virtual ~NCDefilClass();

    // The replay's mode: text [7,1,0,1], style 0x4100; the alternate one of the toolpath
    // filter: text [7,1,0,2], style 0x14100. Both over 0 to 100.
    void InitialiseModeDefaut();
    void InitialiseModeAlterne();
    // Starts the progress pane over the range with the mode's text, at position 1.
    void Demarre(int bas, int haut);
    // The same with a text of its own and the style 0x1100.
    void DemarreTexte(const char* texte, int bas, int haut);
    void Avance(int position);
    // The status bar shows its panes again.
    void Termine();

    // A progress message of the simulation thread (1026, 1029 to 1032, 1037), texte the
    // thread's progress text for 1037; false for another message.
    bool Sert(UINT message, WPARAM w, LPARAM l, const char* texte = "");

    SECCustomStatusBar* GetBarre() const { return m_pBarre; }
    int GetBas() const { return m_nBas; }
    int GetHaut() const { return m_nHaut; }
    DWORD GetStyle() const { return m_nStyle; }
    const CString& GetTexte() const { return m_sTexte; }

private:
    void InitialiseMode(DWORD style, bool alterne);

    SECCustomStatusBar* m_pBarre;
    int m_nPanneau = 10;
    int m_nBas = 0, m_nHaut = 100;
    DWORD m_nStyle = 0x4100;
    CString m_sTexte;
};
