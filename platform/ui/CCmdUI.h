#pragma once
// The interface state of one command (a menu item, a toolbar button, a status-bar pane, a
// dialog control) that its update handlers set: enabled, checked, radio mark and text.
// DoUpdate routes the update through a target; the layer runs it at idle for toolbars and
// status bars and when a popup menu opens.
#include "platform/ui/CCmdTarget.h"

class CMenu;
class CWnd;

class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    CMenu* m_pMenu = nullptr;    // the menu of the item, or null
    CMenu* m_pSubMenu = nullptr; // the popup opened by the item, or null
    CWnd* m_pOther = nullptr;    // the window of the item (toolbar, status bar, control), or null
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    virtual void Enable(BOOL actif = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int coche = 1);
    virtual void SetRadio(BOOL actif = TRUE);
    virtual void SetText(LPCTSTR texte);
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks the target to update this item; with bDisableIfNoHndler an item whose update
    // handler did not enable it is enabled exactly when the target handles its command.
    // TRUE when an update handler ran.
    BOOL DoUpdate(CCmdTarget* cible, BOOL bDisableIfNoHndler);
};

// An update that only records the state (tests of a command before running it).
class CTestCmdUI : public CCmdUI {
public:
    void Enable(BOOL actif = TRUE) override;
    void SetCheck(int coche = 1) override { m_nCoche = coche; }
    void SetRadio(BOOL actif = TRUE) override { m_nCoche = actif ? 1 : 0; }
    void SetText(LPCTSTR texte) override;

    BOOL m_bEnabled = TRUE;
    int m_nCoche = -1;
    bool m_bTexte = false;
    char m_szTexte[256] = {};
};
