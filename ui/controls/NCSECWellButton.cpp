/*
 * Keeps one colour, paints it as a swatch and lets the user change it in a dialog. A click goes
 * through Clic and OuvrePopup to OnAutresCouleurs; an accepted choice goes on to OnCouleurChoisie,
 * which stores it and informs the parent. The base class's DrawItem calls the painting methods.
 */
#include "ui/controls/NCSECWellButton.h"

#include "platform/ui/NCChoixCouleur.h"

namespace stingray::foundation {

IMPLEMENT_DYNAMIC(NCSECWellButton, NCSECOwnerDrawButton)

BEGIN_MESSAGE_MAP(NCSECWellButton, NCSECOwnerDrawButton)
ON_MESSAGE(NCSECWellButton::MSG_COULEUR_CHOISIE, OnCouleurChoisie)
ON_MESSAGE(NCSECWellButton::MSG_AUTRES_COULEURS, OnAutresCouleurs)
END_MESSAGE_MAP()

NCSECWellButton::NCSECWellButton() = default;

void NCSECWellButton::SetCouleur(COLORREF couleur)
{
    // Clears the high byte, so that only red, green and blue are kept: 0x02FF8000 becomes
    // 0xFF8000.
    m_couleur = couleur & 0xFFFFFFu;
    if (GetSafeHwnd()) Invalidate();
}

void NCSECWellButton::Clic() { OuvrePopup(); }

// Our platform has no palette popup: the well opens the colour dialog of "more colours".
void NCSECWellButton::OuvrePopup() { SendMessage(MSG_AUTRES_COULEURS); }

LRESULT NCSECWellButton::OnAutresCouleurs(WPARAM, LPARAM)
{
    DWORD choix = m_couleur;
    // When ChoisitCouleur returns false, the colour stays and the parent receives no message.
    if (ChoisitCouleur(this, choix)) NCSECWellButton::OnCouleurChoisie(0, LPARAM(choix));
    return 0;
}

LRESULT NCSECWellButton::OnCouleurChoisie(WPARAM, LPARAM lParam)
{
    SetCouleur(COLORREF(lParam));
    if (GetSafeHwnd()) Invalidate();
    if (CWnd* parent = GetParent()) parent->SendMessage(MSG_COULEUR_CHOISIE, WPARAM(GetDlgCtrlID()), lParam);
    return 0;
}

BOOL NCSECWellButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The click opened the chooser already: the parent hears of the colour, not of the click.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) return TRUE;
    return NCSECOwnerDrawButton::OnChildNotify(message, wParam, lParam, pResult);
}

int NCSECWellButton::DessineFleche(CDC* pDC, const CRect& r)
{
    // For an interior of (1, 1, 78, 22), x is 71 and y is 10: three rows of 5, 3 and 1 pixels form
    // the arrow. The separator takes columns 68 and 69, and 65 is returned as the swatch's right
    // edge.
    const int x = r.right - 7, y = r.top + (r.Height() - 3) / 2;
    for (int i = 0; i < 3; ++i) pDC->FillSolidRect(x + i, y + i, 5 - 2 * i, 1, RGB(0, 0, 0));
    pDC->FillSolidRect(r.right - 10, r.top + 2, 1, r.Height() - 4, s_couleurs.ombre);
    pDC->FillSolidRect(r.right - 9, r.top + 2, 1, r.Height() - 4, s_couleurs.lumiere);
    return x - 6;
}

CRect NCSECWellButton::DessineCarre(CDC* pDC, const CRect& carre) const
{
    pDC->FillSolidRect(&carre, RGB(0, 0, 0));
    CRect dedans(carre);
    dedans.DeflateRect(1, 1);
    pDC->FillSolidRect(&dedans, m_couleur);
    return dedans;
}

void NCSECWellButton::DessineFace(CDC* pDC, LPDRAWITEMSTRUCT d, const CRect& r)
{
    const int droite = DessineFleche(pDC, r);
    // A disabled well gets no swatch, so its colour cannot enter the mask of DessineInactif.
    if (!(d->itemState & ODS_DISABLED)) DessineCarre(pDC, CRect(r.left + 3, r.top + 2, droite, r.bottom - 2));
}

void NCSECWellButton::DessineZoneFocus(CDC* pDC, const CRect& rect)
{
    CRect zone(rect);
    zone.DeflateRect(1, 1);
    pDC->DrawFocusRect(&zone);
}

} // namespace stingray::foundation
