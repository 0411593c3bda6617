/*
 * Draws a button with a bitmap beside, above or below its caption, or a centred bitmap alone.
 * Creating and attaching both settle the bitmap's source, load it and call CalculePlacement, whose
 * two rectangles the drawing methods only shift into the button's interior. The source is a number
 * in m_nIDBitmap or a name in m_sBitmap, and setting one clears the other. The rectangles depend
 * on client size, alignment, margins and bitmap, so a change to one of these needs a new
 * placement.
 */
#include "ui/controls/NCSECBitmapButton.h"

#include <algorithm>
#include <cstdlib>

#include "platform/ui/WinStyles.h"

namespace stingray::foundation {

IMPLEMENT_DYNAMIC(NCSECBitmapButton, NCSECOwnerDrawButton)

BEGIN_MESSAGE_MAP(NCSECBitmapButton, NCSECOwnerDrawButton)
ON_WM_SIZE()
ON_WM_DESTROY()
ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

int NCSECBitmapButton::s_nMargeX = 5;
// Both defaults are copied when a button is constructed; changing them later affects only buttons
// made afterwards.
int NCSECBitmapButton::s_nMargeY = 5;

namespace {

// A resource name "#123" or "123" gives its number; our resources have no other names.
UINT NumeroDeNom(LPCTSTR nom)
{
    if (!nom) return 0;
    const char* chiffres = nom[0] == '#' ? nom + 1 : nom;
    if (!*chiffres) return 0;
    char* fin = nullptr;
    const unsigned long n = std::strtoul(chiffres, &fin, 10);
    // The whole name must be digits: "#123" gives 123, while "12a" stops at the a and gives 0,
    // which stands for no resource.
    return fin && !*fin ? UINT(n) : 0;
}

} // namespace

NCSECBitmapButton::NCSECBitmapButton() : m_nMargeX(s_nMargeX), m_nMargeY(s_nMargeY) {}

NCSECBitmapButton::~NCSECBitmapButton() = default;

// A name takes precedence over the number; one that is not numeric gives 0, and ChargeBitmap then
// fails without calling the loader.
UINT NCSECBitmapButton::IdRessource() const { return m_sBitmap.IsEmpty() ? m_nIDBitmap : NumeroDeNom(m_sBitmap); }

BOOL NCSECBitmapButton::ChargeBitmap() { return IdRessource() != 0 && ChargeBitmapBouton(m_bitmap, IdRessource()); }

BOOL NCSECBitmapButton::Attache(UINT nID, int nAlignement, CWnd* pParent, int nStyleExtra)
{
    m_nAlignement = nAlignement;
    // Loaded before the control is touched, so a missing bitmap leaves the control as it was.
    if (!ChargeBitmap()) return FALSE;
    // A button attached again to its own control keeps its window.
    const bool dejaLie = GetSafeHwnd() && pParent && pParent->GetDlgItem(int(nID)) == this;
    if (!dejaLie && !AttacheControle(nID, pParent, nStyleExtra)) {
        m_bitmap.DeleteObject();
        return FALSE;
    }
    CalculePlacement();
    Invalidate();
    return TRUE;
}

BOOL NCSECBitmapButton::AttacheBitmapNom(UINT nID, int nAlignement, LPCTSTR lpszBitmap, CWnd* pParent, int nStyleExtra)
{
    m_sBitmap = lpszBitmap ? lpszBitmap : "";
    m_nIDBitmap = 0;
    return Attache(nID, nAlignement, pParent, nStyleExtra);
}

BOOL NCSECBitmapButton::AttacheBitmap(UINT nID, int nAlignement, UINT nIDBitmap, CWnd* pParent, int nStyleExtra)
{
    m_sBitmap.Empty();
    m_nIDBitmap = nIDBitmap;
    return Attache(nID, nAlignement, pParent, nStyleExtra);
}

// Expects the caller to have set the bitmap's source. The window is made before the bitmap is
// loaded, so FALSE can come back with the window already there; GetSafeHwnd tells the two failures
// apart.
BOOL NCSECBitmapButton::CreeFenetre(LPCTSTR lpszCaption, DWORD dwStyle, int nAlignement, const RECT& rect,
                                    CWnd* pParent, UINT nID, int nStyleExtra)
{
    m_nAlignement = nAlignement;
    if (!Cree(lpszCaption, dwStyle | BS_OWNERDRAW, rect, pParent, nID, nStyleExtra)) return FALSE;
    if (!ChargeBitmap()) return FALSE;
    CalculePlacement();
    return TRUE;
}

BOOL NCSECBitmapButton::CreeBitmap(LPCTSTR lpszCaption, DWORD dwStyle, int nAlignement, UINT nIDBitmap,
                                   const RECT& rect, CWnd* pParent, UINT nID, int nStyleExtra)
{
    m_sBitmap.Empty();
    m_nIDBitmap = nIDBitmap;
    return CreeFenetre(lpszCaption, dwStyle, nAlignement, rect, pParent, nID, nStyleExtra);
}

BOOL NCSECBitmapButton::CreeBitmapNom(LPCTSTR lpszCaption, DWORD dwStyle, int nAlignement, LPCTSTR lpszBitmap,
                                      const RECT& rect, CWnd* pParent, UINT nID, int nStyleExtra)
{
    m_sBitmap = lpszBitmap ? lpszBitmap : "";
    m_nIDBitmap = 0;
    return CreeFenetre(lpszCaption, dwStyle, nAlignement, rect, pParent, nID, nStyleExtra);
}

// On failure the former source is put back and loaded again; the placement was not recomputed, so
// it still fits that bitmap.
BOOL NCSECBitmapButton::ChangeBitmap(UINT nIDBitmap)
{
    const UINT ancien = m_nIDBitmap;
    const CString ancienNom = m_sBitmap;
    m_bitmap.DeleteObject();
    m_nIDBitmap = nIDBitmap;
    m_sBitmap.Empty();
    if (!ChargeBitmap()) {
        m_nIDBitmap = ancien;
        m_sBitmap = ancienNom;
        ChargeBitmap();
        return FALSE;
    }
    if (GetSafeHwnd()) {
        CalculePlacement();
        Invalidate();
    }
    return TRUE;
}

CString NCSECBitmapButton::Legende() const
{
    CString texte;
    if (GetSafeHwnd()) GetWindowText(texte);
    return texte;
}

// With a client area of 103 by 33, a 20 by 20 bitmap, margins of 5 and GAUCHE, l is 100 and h is
// 30: the bitmap covers 5 to 25 both ways and the caption gets 26 to 100 across. The 3 pixels
// taken off each dimension are the ones AjusteTaille adds.
void NCSECBitmapButton::CalculePlacement()
{
    if (!GetSafeHwnd()) return;
    CRect client;
    GetClientRect(&client);
    const int l = client.Width() - 3, h = client.Height() - 3;
    const CSize b = m_bitmap.GetTaille();
    m_rectBitmap.SetRect(0, 0, b.cx, b.cy);
    m_rectTexte.SetRect(0, 0, l, h);
    switch (m_nAlignement) {
    case GAUCHE:
        m_rectBitmap.OffsetRect(m_nMargeX, (h - b.cy) / 2);
        m_rectTexte.left = m_rectBitmap.right + 1;
        break;
    case DROITE:
        m_rectBitmap.OffsetRect(l - b.cx - m_nMargeX, (h - b.cy) / 2);
        m_rectTexte.right = m_rectBitmap.left - 1;
        break;
    case HAUT:
        m_rectBitmap.OffsetRect((l - b.cx) / 2, m_nMargeY);
        m_rectTexte.top = m_rectBitmap.bottom + 1;
        break;
    case BAS:
        m_rectBitmap.OffsetRect((l - b.cx) / 2, h - b.cy - m_nMargeY);
        m_rectTexte.bottom = m_rectBitmap.top - 1;
        break;
    case CENTRE:
        m_rectBitmap.OffsetRect((l - b.cx) / 2, (h - b.cy) / 2);
        m_rectTexte.SetRectEmpty();
        break;
    default: break;
    }
    // Clips both rectangles to the usable area: a bitmap 40 high in a height of 30 is centred at
    // -5 to 35 and ends up as 0 to 30.
    const CRect zone(0, 0, l, h);
    CRect r;
    r.IntersectRect(m_rectBitmap, zone);
    m_rectBitmap = r;
    r.IntersectRect(m_rectTexte, zone);
    m_rectTexte = r;
}

void NCSECBitmapButton::DessineFace(CDC* pDC, LPDRAWITEMSTRUCT, const CRect& interieur)
{
    if (m_bitmap.IsVide()) return;
    CRect rb = m_rectBitmap;
    rb.OffsetRect(interieur.TopLeft());
    CDC source;
    if (source.CreateCompatibleDC(pDC)) {
        CBitmap* ancien = source.SelectObject(&m_bitmap);
        // The copy starts at the bitmap's top left corner, so a clipped bitmap loses its right and
        // bottom parts.
        pDC->BitBlt(rb.left, rb.top, rb.Width(), rb.Height(), &source, 0, 0, SRCCOPY);
        // The former bitmap is selected back so that m_bitmap is no longer held by a device
        // context and can be deleted later.
        source.SelectObject(ancien);
    }
    if (m_nAlignement == CENTRE) return;
    CRect rt = m_rectTexte;
    rt.OffsetRect(interieur.TopLeft());
    pDC->SetBkColor(GetCouleurs().face);
    pDC->SetTextColor(RGB(0, 0, 0));
    const CString texte = Legende();
    pDC->DrawText(texte, -1, &rt, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void NCSECBitmapButton::DessineZoneFocus(CDC* pDC, const CRect& rect)
{
    CRect zone;
    if (m_nAlignement == CENTRE) {
        zone = m_rectBitmap;
        zone.OffsetRect(rect.TopLeft());
        zone.InflateRect(3, 3);
    } else {
        CRect rt = m_rectTexte;
        rt.OffsetRect(rect.TopLeft());
        const CString texte = Legende();
        CRect mesure = rt;
        // DT_CALCRECT draws nothing and only shrinks mesure to the caption's size, so the centring
        // is worked out by hand: a caption 40 wide in a rectangle from 26 to 100 gives a left edge
        // of 26 + 17 = 43.
        pDC->DrawText(texte, -1, &mesure, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        zone.left = rt.left + (rt.Width() - mesure.Width()) / 2;
        zone.top = rt.top + (rt.Height() - mesure.Height()) / 2;
        zone.right = zone.left + mesure.Width();
        zone.bottom = zone.top + mesure.Height();
        zone.InflateRect(1, 0);
    }
    pDC->DrawFocusRect(&zone);
}

void NCSECBitmapButton::SetMarges(int x, int y)
{
    m_nMargeX = x;
    m_nMargeY = y;
    CalculePlacement();
    if (GetSafeHwnd()) Invalidate();
}

// Sizes the window around its content. For GAUCHE, a 20 by 20 bitmap, a 40 by 16 caption and
// margins of 5, the content is 65 by 20 and the window 78 by 33. The new size comes back through
// OnSize, which redoes the placement.
void NCSECBitmapButton::AjusteTaille()
{
    if (!GetSafeHwnd()) return;
    CSize t(0, 0);
    if (m_nAlignement != CENTRE) {
        CClientDC dc(this);
        t = dc.GetTextExtent(Legende());
    }
    const CSize b = m_bitmap.GetTaille();
    int l, h;
    if (m_nAlignement == GAUCHE || m_nAlignement == DROITE) {
        l = b.cx + t.cx + 5;
        h = std::max(b.cy, t.cy);
    } else {
        l = std::max(b.cx, t.cx);
        h = b.cy + t.cy + 5;
    }
    SetWindowPos(nullptr, 0, 0, l + 2 * m_nMargeX + 3, h + 2 * m_nMargeY + 3, SWP_NOMOVE | SWP_NOZORDER);
}

void NCSECBitmapButton::OnSize(UINT nType, int cx, int cy)
{
    NCSECOwnerDrawButton::OnSize(nType, cx, cy);
    CalculePlacement();
}

void NCSECBitmapButton::OnDestroy()
{
    // The number or name of the source is kept, so the same button object can load its bitmap
    // again for a new window.
    m_bitmap.DeleteObject();
    NCSECOwnerDrawButton::OnDestroy();
}

void NCSECBitmapButton::OnSysColorChange()
{
    // Loaded again by the platform's loader, so its greys follow the new colours.
    if (!m_bitmap.IsVide()) {
        m_bitmap.DeleteObject();
        // The same resource is loaded again, so the rectangles are left as they are.
        ChargeBitmapBouton(m_bitmap, IdRessource());
    }
    NCSECOwnerDrawButton::OnSysColorChange();
}

} // namespace stingray::foundation
