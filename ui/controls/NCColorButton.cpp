#include "ui/controls/NCColorButton.h"

#include "platform/ui/CDC.h"
#include "platform/ui/NCChoixCouleur.h"

IMPLEMENT_DYNAMIC(NCColorButton, CButton)

NCColorButton::NCColorButton(bool popup, bool textures) : m_bPopup(popup), m_bTextures(textures) {}

BOOL NCColorButton::Attache(UINT id, CWnd* parent)
{
    if (!SubclassDlgItem(id, parent)) return FALSE;
    SetButtonStyle((GetButtonStyle() & ~0xFu) | BS_OWNERDRAW);
    return TRUE;
}

void NCColorButton::SetCouleur(DWORD packed)
{
    m_nCouleur = packed & 0xFFFFFFu;
    if (m_hWnd) Invalidate();
}

void NCColorButton::ChoisitCouleur(DWORD packed)
{
    SetCouleur(packed);
    if (CWnd* parent = GetParent())
        parent->SendMessage(MSG_COULEUR_CHOISIE, WPARAM(GetDlgCtrlID()), LPARAM(m_nCouleur));
}

void NCColorButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // The layer hands the context itself as the handle.
    CDC* dc = reinterpret_cast<CDC*>(lpDrawItemStruct->hDC);
    if (!dc) return;
    RECT r = lpDrawItemStruct->rcItem;
    dc->FillSolidRect(&r, RGB(128, 128, 128));
    RECT dedans{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
    dc->FillSolidRect(&dedans, (lpDrawItemStruct->itemState & ODS_DISABLED) ? RGB(192, 192, 192) : m_nCouleur);
}

BOOL NCColorButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        DWORD choix = m_nCouleur;
        if (::ChoisitCouleur(this, choix)) ChoisitCouleur(choix);
        // The parent hears of the colour, not of the click.
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, pResult);
}
