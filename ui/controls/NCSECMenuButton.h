#pragma once
// A picture button that drops a popup menu: an arrow (bitmap 23000 pointing down, 23001
// pointing right) beside its text, and a click opens the menu below the button (direction 0)
// or at its right (direction 1), owned by the parent window (or the frame of a parent view).
#include "platform/ui/CMenu.h"
#include "ui/controls/NCSECBitmapButton.h"

namespace stingray::foundation {

class NCSECMenuButton : public NCSECBitmapButton {
    DECLARE_DYNAMIC(NCSECMenuButton)
public:
    enum { BITMAP_BAS = 23000, BITMAP_DROITE = 23001 };

    NCSECMenuButton() = default;
    ~NCSECMenuButton() override;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void Clic() override;
    virtual BOOL AttacheMenu(UINT nID, CWnd* pParent, HMENU hMenu, int nDirection, int nStyleExtra = 0);
    virtual BOOL CreeMenu(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID, HMENU hMenu,
                          int nDirection, int nStyleExtra = 0);
    // Attaches the menu, keeps the direction and chooses the arrow and the alignment (arrow at
    // the right of a caption, centred without one).
    virtual void PrepareMenu(LPCTSTR lpszCaption, HMENU hMenu, int nDirection);

    void SetDirection(int nDirection);
    int GetDirection() const { return m_nDirection; }
    void SetMenu(HMENU hMenu);
    HMENU GetMenu() const { return m_menu.GetSafeHmenu(); }

protected:
    // The base overload stays within reach of the classes built on this one.
    using NCSECBitmapButton::SetMenu;
    void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    CMenu m_menu;
    int m_nDirection = 0;
    // False while the menu is open: the button does not draw.
    bool m_bDessine = true;
};

} // namespace stingray::foundation
