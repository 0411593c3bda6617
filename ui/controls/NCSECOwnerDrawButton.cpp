/*
 * Draws an owner-drawn button and turns mouse and keyboard input into calls of the virtual Clic.
 * DrawItem composes the frame, face and disabled look in a memory bitmap, copies it to the screen,
 * then draws the hover frame and the focus on the screen itself. The colours are one static set
 * shared between instances, so reading them again for one button changes them for the others.
 * Mouse moves maintain the hover flag of a flat button, which the next drawing reads.
 */
#include "ui/controls/NCSECOwnerDrawButton.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <vector>

#include "platform/ui/CBitmap.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WinTouches.h"

namespace stingray::foundation {

IMPLEMENT_DYNAMIC(NCSECOwnerDrawButton, CButton)

BEGIN_MESSAGE_MAP(NCSECOwnerDrawButton, CButton)
ON_WM_SYSCOLORCHANGE()
ON_WM_KEYUP()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_GETDLGCODE()
ON_MESSAGE(BM_SETSTYLE, OnSetStyle)
END_MESSAGE_MAP()

NCSECOwnerDrawButton::Couleurs NCSECOwnerDrawButton::s_couleurs{};

void NCSECOwnerDrawButton::LitCouleurs()
{
    s_couleurs.face = GetSysColor(COLOR_BTNFACE);
    s_couleurs.lumiere = GetSysColor(COLOR_BTNHIGHLIGHT);
    s_couleurs.ombre = GetSysColor(COLOR_BTNSHADOW);
    s_couleurs.cadre = GetSysColor(COLOR_WINDOWFRAME);
}

// Our platform always draws the look of the Windows versions from 4 on.
NCSECOwnerDrawButton::NCSECOwnerDrawButton() : m_bNouveauLook(true) { LitCouleurs(); }

BOOL NCSECOwnerDrawButton::AttacheControle(UINT nID, CWnd* pParent, int nStyleExtra)
{
    if (!pParent || !SubclassDlgItem(nID, pParent)) return FALSE;
    m_nStyleExtra = nStyleExtra;
    // The button type is one number in the low bits and not a set of flags, so the old type must
    // be cleared before the owner-drawn one is put in. Cree does the same with the caller's style.
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    return TRUE;
}

BOOL NCSECOwnerDrawButton::Cree(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID,
                                int nStyleExtra)
{
    if (!Create(lpszCaption, (dwStyle & ~DWORD(BS_TYPEMASK)) | BS_OWNERDRAW, rect, pParent, nID)) return FALSE;
    // Stored only after the window exists, so a failed call keeps the previous value.
    m_nStyleExtra = nStyleExtra;
    return TRUE;
}

void NCSECOwnerDrawButton::SetStyleBouton(UINT nStyle, BOOL bRedraw)
{
    // Only the low 16 bits, which hold the button styles, are compared and replaced; the window
    // styles above them stay. A request for BS_DEFPUSHBUTTON gives 1 | 0xB = 0xB, still
    // owner-drawn, so a button whose low bits are already 0xB is neither changed nor repainted.
    const DWORD avant = GetStyle() & 0xFFFFu;
    const DWORD apres = (nStyle | BS_OWNERDRAW) & 0xFFFFu;
    if (avant == apres) return;
    ModifyStyle(0xFFFFu, apres);
    if (LOWORD(bRedraw)) Invalidate();
}

void NCSECOwnerDrawButton::SetPlat(BOOL bPlat)
{
    m_nPlat = bPlat ? 1 : 0;
    // A flat button follows the pointer without a pressed mouse button.
    if (QWidget* w = GetWidget()) w->setMouseTracking(m_nPlat != 0);
    Invalidate();
}

void NCSECOwnerDrawButton::AvantDessin(CDC*, CDC*) {}

void NCSECOwnerDrawButton::ApresDessin(CDC*, CDC*) {}

void NCSECOwnerDrawButton::DrawItem(LPDRAWITEMSTRUCT d)
{
    auto* ecran = reinterpret_cast<CDC*>(d->hDC);
    if (!ecran) return;
    if (d->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        const CRect r(d->rcItem);
        CDC memoire;
        CBitmap image;
        if (memoire.CreateCompatibleDC(ecran) && image.CreateCompatibleBitmap(ecran, r.Width(), r.Height())) {
            CBitmap* ancien = memoire.SelectObject(&image);
            AvantDessin(ecran, &memoire);
            const CRect interieur = DessineCadre(&memoire, d);
            DessineFace(&memoire, d, interieur);
            // Has to follow the face, because the embossing is worked out from the pixels in the
            // memory bitmap.
            if (d->itemState & ODS_DISABLED) DessineInactif(&memoire, r.Width(), r.Height());
            ecran->BitBlt(0, 0, r.Width(), r.Height(), &memoire, 0, 0, SRCCOPY);
            // image is declared after memoire and so destroyed before it; the context must not
            // still hold it by then.
            memoire.SelectObject(ancien);
            ApresDessin(ecran, &memoire);
        } else {
            // Without a memory bitmap the steps draw straight on the screen, and both hooks
            // receive the screen context twice.
            AvantDessin(ecran, ecran);
            DessineFace(ecran, d, DessineCadre(ecran, d));
            ApresDessin(ecran, ecran);
        }
        // The raised frame of a flat button under the pointer.
        if (m_nPlat && m_bSurvole && !(d->itemState & ODS_SELECTED))
            ecran->Draw3dRect(&d->rcItem, s_couleurs.lumiere, s_couleurs.ombre);
        // Drawn after the copy, which would otherwise cover it.
        DessineFocus(ecran, d);
    } else if (d->itemAction & ODA_FOCUS) {
        DessineFocus(ecran, d);
    }
}

// For an item of 80 by 24 the interior is (1, 1, 78, 22) when raised and (2, 2, 79, 23) when
// pressed. The size stays 77 by 21 and only the position moves one pixel down and right, which
// makes the face seem to sink. A flat button that is not pressed gets no frame and returns the
// whole rectangle.
CRect NCSECOwnerDrawButton::DessineCadre(CDC* pDC, LPDRAWITEMSTRUCT d)
{
    CRect r(d->rcItem);
    pDC->FillSolidRect(&r, s_couleurs.face);
    if (d->itemState & ODS_SELECTED) {
        pDC->Draw3dRect(&r, s_couleurs.cadre, s_couleurs.lumiere);
        r.DeflateRect(1, 1);
        pDC->Draw3dRect(&r, s_couleurs.ombre, s_couleurs.face);
        r.left += 1;
        r.top += 1;
        return r;
    }
    if (m_nPlat) return r;
    pDC->Draw3dRect(&r, s_couleurs.lumiere, s_couleurs.cadre);
    r.DeflateRect(1, 1);
    pDC->Draw3dRect(&r, s_couleurs.face, s_couleurs.ombre);
    r.right -= 1;
    r.bottom -= 1;
    return r;
}

void NCSECOwnerDrawButton::DessineInactif(CDC* pDC, int largeur, int hauteur)
{
    const QImage* face = pDC->GetImage();
    QPainter* peintre = pDC->GetPeintre();
    // The mask is 3 pixels smaller than the button each way, so below 4 pixels it would be empty.
    if (!face || !peintre || largeur < 4 || hauteur < 4) return;
    // The mask: black where the face, from (1, 1), is neither the face colour nor the highlight.
    const int lm = largeur - 3, hm = hauteur - 3;
    const QRgb fond =
        0xFF000000u | qRgb(GetRValue(s_couleurs.face), GetGValue(s_couleurs.face), GetBValue(s_couleurs.face));
    const QRgb lumiere =
        0xFF000000u | qRgb(GetRValue(s_couleurs.lumiere), GetGValue(s_couleurs.lumiere), GetBValue(s_couleurs.lumiere));
    // One flag per pixel, row by row. With a width of 80, lm is 77 and the flag for x = 5, y = 2
    // sits at 2 * 77 + 5 = 159; it stands for the face pixel (6, 3).
    std::vector<char> noir(size_t(lm) * size_t(hm), 0);
    for (int y = 0; y < hm && y + 1 < face->height(); ++y)
        for (int x = 0; x < lm && x + 1 < face->width(); ++x) {
            // The alpha byte is forced to opaque here as in both reference colours, so that only
            // the colour decides the comparison.
            const QRgb p = face->pixel(x + 1, y + 1) | 0xFF000000u;
            noir[size_t(y) * size_t(lm) + size_t(x)] = p != fond && p != lumiere;
        }
    // The mask painted with the highlight one pixel down and right, then with the shadow.
    QImage relief(largeur, hauteur, QImage::Format_ARGB32);
    // Pixels that the mask does not mark stay transparent and let the face and frame show through.
    relief.fill(Qt::transparent);
    const QRgb ombre =
        0xFF000000u | qRgb(GetRValue(s_couleurs.ombre), GetGValue(s_couleurs.ombre), GetBValue(s_couleurs.ombre));
    // The highlight goes first so that the shadow wins where they overlap, leaving a light rim at
    // the lower right: a mark at (5, 2) lights (7, 4) and shades (6, 3). These loops stop one
    // short, so the highlight ends in the same last column as the shadow, largeur - 3.
    for (int y = 0; y < hm - 1; ++y)
        for (int x = 0; x < lm - 1; ++x)
            if (noir[size_t(y) * size_t(lm) + size_t(x)]) relief.setPixel(x + 2, y + 2, lumiere);
    for (int y = 0; y < hm; ++y)
        for (int x = 0; x < lm; ++x)
            if (noir[size_t(y) * size_t(lm) + size_t(x)]) relief.setPixel(x + 1, y + 1, ombre);
    peintre->drawImage(0, 0, relief);
}

void NCSECOwnerDrawButton::DessineFocus(CDC* pDC, LPDRAWITEMSTRUCT d)
{
    if (!(d->itemState & ODS_FOCUS)) return;
    CRect r(d->rcItem);
    r.DeflateRect(1, 1);
    // Gives the same rectangle as the interior of DessineCadre for a raised or pressed button, so
    // the focus sinks with the face.
    if (d->itemState & ODS_SELECTED) {
        r.left += 1;
        r.top += 1;
    } else {
        r.right -= 1;
        r.bottom -= 1;
    }
    pDC->SetBkColor(s_couleurs.face);
    DessineZoneFocus(pDC, r);
}

void NCSECOwnerDrawButton::OnSysColorChange()
{
    CButton::OnSysColorChange();
    LitCouleurs();
    Invalidate();
}

void NCSECOwnerDrawButton::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CButton::OnKeyUp(nChar, nRepCnt, nFlags);
    if (nChar == VK_SPACE) Clic();
}

void NCSECOwnerDrawButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    // The pushed state is tested before the base handler runs, since the release ends the press
    // there.
    if (client.PtInRect(point) && (GetState() & BST_PUSHED)) Clic();
    CButton::OnLButtonUp(nFlags, point);
}

void NCSECOwnerDrawButton::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_nPlat) {
        CRect client;
        GetClientRect(&client);
        const bool dedans = client.PtInRect(point) != FALSE;
        // The capture keeps the moves coming once the pointer has left the window; without it the
        // exit would go unseen and the raised frame would stay. The flag limits repainting to the
        // moments of entering and leaving.
        if (dedans && !(GetState() & BST_PUSHED) && !m_bSurvole) {
            m_bSurvole = true;
            SetCapture();
            Invalidate();
        } else if (!dedans && m_bSurvole) {
            m_bSurvole = false;
            // Another window may have taken the capture meanwhile, and it must keep it.
            if (GetCapture() == this) ReleaseCapture();
            Invalidate();
        }
    }
    CButton::OnMouseMove(nFlags, point);
}

UINT NCSECOwnerDrawButton::OnGetDlgCode()
{
    if ((m_nStyleExtra & 1) && GetFocus() == this) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    return DLGC_BUTTON;
}

LRESULT NCSECOwnerDrawButton::OnSetStyle(WPARAM wParam, LPARAM lParam)
{
    // The message stops here: the default handling would store the requested type and the button
    // would no longer be owner-drawn.
    SetStyleBouton(UINT(wParam), BOOL(lParam));
    return 0;
}

} // namespace stingray::foundation
