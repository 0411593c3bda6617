#pragma once
// A tab window: tabs that each show a window of the program (created with this window as
// its parent, then added as a tab), with labels, small images from the program's bitmaps
// and fonts for the active and the other tabs. A tab the user picks becomes active and the
// parent hears of it (WM_NOTIFY TCN_SELCHANGE). One window may be shown by several tabs: it
// moves into the tab that becomes active.
#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

#include "platform/ui/CWnd.h"

class QTabWidget;

class SECTabWnd : public CWnd {
    DECLARE_DYNAMIC(SECTabWnd)
public:
    SECTabWnd();
    ~SECTabWnd() override;

    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE, UINT nID = AFX_IDW_PANE_FIRST);
    // Adds a tab holding the window; nIDBitmap names its image (0: none). The tab's index.
    int AddTab(CWnd* pWnd, LPCTSTR lpszLabel, UINT nIDBitmap = 0);
    // Inserts a tab before the one at nIndex (appends from the tab count on); its index.
    int InsertTab(CWnd* pWnd, int nIndex, LPCTSTR lpszLabel, UINT nIDBitmap = 0);
    BOOL RemoveTab(int nIndex);
    void ActivateTab(int nIndex);
    void ActivateTab(CWnd* pWnd);
    BOOL GetActiveTab(int& nIndex) const;
    CWnd* GetActiveWnd() const;
    CWnd* GetTabWnd(int nIndex) const;
    int GetTabCount() const;
    BOOL RenameTab(int nIndex, LPCTSTR lpszLabel);
    // A disabled tab cannot be picked.
    BOOL EnableTab(int nIndex, BOOL bEnable = TRUE);
    BOOL IsTabEnabled(int nIndex) const;
    CString GetTabLabel(int nIndex) const;
    BOOL SetTabIcon(int nIndex, UINT nIDBitmap);
    void SetFontActiveTab(CFont* pFont);
    void SetFontInactiveTab(CFont* pFont);
    QTabWidget* GetOngletsQt() const;
    QWidget* GetWidgetClient() const override;
    // Called by the Qt side.
    void NoteActivation(int nIndex);
    // What the tabs' windows tell this window and it does not handle goes to its parent.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The base overload stays within reach of the classes built on this one.
    using CWnd::Create;
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    void AppliquePolices();
    // The window of the tab at nIndex (before it when nIndex is -1 or past the end: appended).
    int Place(CWnd* pWnd, int nIndex, LPCTSTR lpszLabel, UINT nIDBitmap);
    // The window that several tabs show moved into the holder of the tab at nIndex.
    void PlacePartagee(int nIndex);
    DECLARE_MESSAGE_MAP()

    // The holders of the tabs of windows that several tabs show, with their window (null once
    // the window is gone).
    std::map<QWidget*, QPointer<QWidget>> m_supports;

    QWidget* m_pAttente = nullptr;
    std::vector<HWND> m_onglets;
    CFont* m_pPoliceActive = nullptr;
    CFont* m_pPoliceInactive = nullptr;
    bool m_bChangementProgramme = false;
};
