/*
 * Opens a popup menu from a picture button and matches the arrow bitmap to the menu's direction.
 * Attaching to a dialog control and creating a window both run PrepareMenu first, then hand its
 * bitmap and alignment to the bitmap button. A mouse release inside the client area leads to Clic,
 * which shows the menu with drawing switched off.
 */
#include "ui/controls/NCSECMenuButton.h"

#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CView.h"

namespace stingray::foundation {

IMPLEMENT_DYNAMIC(NCSECMenuButton, NCSECBitmapButton)

BEGIN_MESSAGE_MAP(NCSECMenuButton, NCSECBitmapButton)
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

// The menu belongs to its maker: it is let go, not destroyed.
NCSECMenuButton::~NCSECMenuButton() { m_menu.Detach(); }

void NCSECMenuButton::PrepareMenu(LPCTSTR lpszCaption, HMENU hMenu, int nDirection)
{
    // Detach lets an earlier handle go without destroying its menu. A null hMenu leaves m_menu
    // empty, and Clic then does nothing.
    m_menu.Detach();
    if (hMenu) m_menu.Attach(hMenu);
    m_nDirection = nDirection;
    m_nIDBitmap = nDirection == 0 ? BITMAP_BAS : BITMAP_DROITE;
    m_sBitmap.Empty();
    m_nAlignement = lpszCaption && *lpszCaption ? DROITE : CENTRE;
}

BOOL NCSECMenuButton::AttacheMenu(UINT nID, CWnd* pParent, HMENU hMenu, int nDirection, int nStyleExtra)
{
    // The text already in the dialog's control decides the alignment, so it is read before the
    // binding. Without a parent or such a control it stays empty, which gives CENTRE.
    CString texte;
    if (pParent)
        if (CWnd* controle = pParent->GetDlgItem(int(nID))) controle->GetWindowText(texte);
    PrepareMenu(texte, hMenu, nDirection);
    return AttacheBitmap(nID, m_nAlignement, m_nIDBitmap, pParent, nStyleExtra);
}

BOOL NCSECMenuButton::CreeMenu(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID,
                               HMENU hMenu, int nDirection, int nStyleExtra)
{
    PrepareMenu(lpszCaption, hMenu, nDirection);
    return CreeBitmap(lpszCaption, dwStyle, m_nAlignement, m_nIDBitmap, rect, pParent, nID, nStyleExtra);
}

void NCSECMenuButton::SetDirection(int nDirection)
{
    m_nDirection = nDirection;
    // The alignment stays as it was, since it depends on the caption and not on the direction.
    ChangeBitmap(nDirection == 0 ? BITMAP_BAS : BITMAP_DROITE);
}

void NCSECMenuButton::SetMenu(HMENU hMenu)
{
    m_menu.Detach();
    if (hMenu) m_menu.Attach(hMenu);
}

void NCSECMenuButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (m_bDessine) NCSECBitmapButton::DrawItem(lpDrawItemStruct);
}

// Calls CButton directly and skips the handler of NCSECOwnerDrawButton, whose own call of Clic
// would open the menu a second time.
void NCSECMenuButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    // The button comes up before its menu opens.
    CButton::OnLButtonUp(nFlags, point);
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point)) Clic();
}

void NCSECMenuButton::Clic()
{
    if (!m_menu.GetSafeHmenu() || !GetSafeHwnd()) return;
    CRect r;
    GetWindowRect(&r);
    // Screen coordinates: for a window from (100, 50) to (180, 74), direction 0 opens the menu at
    // (100, 74), any other at (180, 50).
    const CPoint coin = m_nDirection == 0 ? CPoint(r.left, r.bottom) : CPoint(r.right, r.top);
    CWnd* proprietaire = GetParent();
    if (proprietaire && proprietaire->IsKindOf(RUNTIME_CLASS(CView)))
        if (CFrameWnd* cadre = proprietaire->GetParentFrame()) proprietaire = cadre;
    m_bDessine = false;
    m_menu.TrackPopupMenu(TPM_LEFTBUTTON, coin.x, coin.y, proprietaire);
    m_bDessine = true;
    // Drawing requests were ignored while the flag was false, so the button must be painted again
    // now.
    Invalidate();
}

} // namespace stingray::foundation
