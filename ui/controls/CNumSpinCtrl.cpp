/*
 * Forwards range, step and value to the attached edit, which holds them all; without an edit the
 * setters do nothing and the value reads 0.
 */
#include "ui/controls/CNumSpinCtrl.h"

#include "ui/controls/CNumEdit.h"

BEGIN_MESSAGE_MAP(CNumSpinCtrl, CSpinButtonCtrl)
ON_NOTIFY_REFLECT(UDN_DELTAPOS, OnDelta)
END_MESSAGE_MAP()

void CNumSpinCtrl::SetRangeValeurs(float minimum, float maximum)
{
    if (m_pEdit) m_pEdit->SetRange(minimum, maximum);
}

void CNumSpinCtrl::SetPasValeur(float pas)
{
    if (m_pEdit) m_pEdit->SetPas(pas);
}

void CNumSpinCtrl::SetValeur(float valeur)
{
    if (m_pEdit) m_pEdit->SetValeur(valeur, CNumEdit::SOURCE_SAISIE);
}

float CNumSpinCtrl::GetValeur() const { return m_pEdit ? m_pEdit->GetValeur() : 0.0f; }

void CNumSpinCtrl::OnDelta(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* demande = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    if (m_pEdit && demande && demande->iDelta != 0) {
        // Only the sign of the delta counts, so an accelerated spin still moves one step. The edit
        // is updated before the parent hears of it, so a handler reads the new value.
        m_pEdit->Pas(demande->iDelta > 0 ? 1 : -1);
        if (CWnd* parent = GetParent())
            parent->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), LPARAM(m_hWnd));
    }
    // The spin's integer position stays where it is.
    if (pResult) *pResult = 1;
}
