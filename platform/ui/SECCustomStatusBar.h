#pragma once
// The status bar of the docking toolkit: panes by ids, updated at idle (see CStatusBar), and
// a progress pane: while it runs, a caption and a progress bar over a range take the place of
// the panes, which come back when it ends.
#include "platform/ui/CStatusBar.h"

class QProgressBar;

class SECCustomStatusBar : public CStatusBar {
    DECLARE_DYNCREATE(SECCustomStatusBar)
public:
    ~SECCustomStatusBar() override;

    // Starts (or restarts) the progress pane: its caption, range, position, style and pane
    // value (kept as given: the bar shows the caption and the range whatever the style).
    void InitProgressBar(LPCTSTR texte, int bas, int haut, int position, DWORD style, int panneau);
    // The position, held within the range.
    void SetProgressBarPos(int position);
    // Ends the progress pane; the panes show again.
    void EndProgressBar();

    bool IsProgressBar() const { return m_bProgression; }
    CString GetProgressText() const { return m_sProgression; }
    int GetProgressLower() const { return m_nBas; }
    int GetProgressUpper() const { return m_nHaut; }
    int GetProgressPos() const { return m_nPosition; }
    DWORD GetProgressStyle() const { return m_nStyle; }

private:
    void MontrePanneaux(bool montre);

    bool m_bProgression = false;
    CString m_sProgression;
    int m_nBas = 0, m_nHaut = 100, m_nPosition = 0;
    DWORD m_nStyle = 0;
    int m_nPanneau = 0;
    QLabel* m_pLibelle = nullptr;
    QProgressBar* m_pBarre = nullptr;
};
