#pragma once
// The docking MDI frame: besides its MDI children it holds docking panes and dockable frames
// (views docked at its sides). The frame the user last worked in, an MDI child or a dockable
// frame, takes the commands first. Bars are placed by side, row and column.
#include <vector>

#include "platform/ui/CMDIFrameWnd.h"

class SECMDIFrameWnd : public CMDIFrameWnd {
    DECLARE_DYNCREATE(SECMDIFrameWnd)
public:
    SECMDIFrameWnd();
    ~SECMDIFrameWnd() override;

    // Docks a bar at a side (AFX_IDW_DOCKBAR_TOP...), in a row and column of that side; a pane
    // takes the given share of the side's width and the height given.
    void DockControlBarEx(CControlBar* pBar, UINT nDockBarID, int nCol = 0, int nRow = 0, float fPctWidth = 1.0f,
                          int nHeight = 150);
    // The frame that takes the commands: the last activated MDI child or dockable frame.
    CFrameWnd* GetCadreActif() const;
    void NoteCadreActif(CFrameWnd* pFrame);
    // The sides where views may be docked (dock-bar ids), first one first.
    std::vector<UINT>& GetAncragesVues() { return m_ancragesVues; }

    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void NoteActivation(HWND hActif) override;

protected:
    struct Place {
        HWND barre;
        UINT cote;
        int ligne;
        int colonne;
    };
    void Replace(UINT cote);

    std::vector<Place> m_places;
    std::vector<UINT> m_ancragesVues{AFX_IDW_DOCKBAR_LEFT};
    HWND m_hCadreActif = nullptr;
};
