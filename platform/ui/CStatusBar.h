#pragma once
// The status bar of a frame: panes given by ids (ID_SEPARATOR is the stretching message
// pane, the first one; others show their id's string resource, or the text set), each with
// a style and width; the panes' text and state follow the update handlers at idle.
#include <vector>

#include "platform/ui/CControlBar.h"

class QLabel;
class QStatusBar;

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    ~CStatusBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                  UINT nID = AFX_IDW_STATUS_BAR);
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    int GetCount() const { return int(m_panneaux.size()); }
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    // The base overload stays within reach of the classes built on this one.
    using CControlBar::Create;
    using CControlBar::CreateEx;
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    // The message pane holds the window text.
    void AppliqueTexte(const char* texte) override;
    CString LitTexte() const override;
    void AppliquePanneau(int nIndex);
    DECLARE_MESSAGE_MAP()

    struct Panneau {
        UINT id = 0;
        UINT style = 0;
        int largeur = -1;
        CString texte;
        QLabel* etiquette = nullptr;
    };
    std::vector<Panneau> m_panneaux;
};
