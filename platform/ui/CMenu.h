#pragma once
// Menus of the layer: a menu is a list of items (command, text, state, popup) behind an
// HMENU handle; windows show it through Qt (NCMenuQt) and rebuild the Qt side whenever it is
// opened, so changes made by update handlers and by the program show at once. A CMenu that
// creates or loads a menu destroys it with itself; CMenu::FromHandle gives an object the
// layer keeps with the menu.
#include <vector>

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CRect.h"
#include "platform/ui/WinStyles.h"

class CWnd;

class CMenu : public CObject {
    DECLARE_DYNAMIC(CMenu)
public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    ~CMenu() override;

    HMENU m_hMenu = nullptr;
    operator HMENU() const { return m_hMenu; }
    HMENU GetSafeHmenu() const { return m_hMenu; }
    // The object of a menu; null for a stale handle.
    static CMenu* FromHandle(HMENU h);

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // A menu resource of the program's resources (popups become sub-menus).
    BOOL LoadMenu(UINT nIDResource);
    BOOL DestroyMenu();
    BOOL Attach(HMENU h);
    HMENU Detach();

    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    // DeleteMenu destroys a popup it removes; RemoveMenu keeps it.
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    // The previous state (MF_ENABLED, MF_GRAYED, MF_DISABLED / MF_CHECKED), or -1 for no such item.
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags);
    UINT GetMenuItemCount() const;
    // The command of the item at a position; -1 (0xFFFFFFFF) for a popup, 0 for a separator.
    UINT GetMenuItemID(int nPos) const;
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const;
    CMenu* GetSubMenu(int nPos) const;
    // Shows the menu at (x, y) in screen coordinates; the command chosen is sent to the
    // window (or returned with TPM_RETURNCMD; 0 when nothing was chosen).
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);

    // One item, as the Qt side reads it.
    struct Element {
        UINT id = 0;
        CString texte;
        UINT etat = 0; // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR, MF_MENUBARBREAK, MF_POPUP
        HMENU sousMenu = nullptr;
    };
    // The items; null for a stale menu.
    const std::vector<Element>* GetElements() const;

private:
    bool m_bTemporaire = false;
};

HMENU LoadMenu(UINT nIDResource);
BOOL DestroyMenu(HMENU h);
BOOL IsMenu(HMENU h);
