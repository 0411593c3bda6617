/*
 * Offers a fixed set of choices in a combo box and reports the one selected. FermeListe announces
 * a choice and returns the focus, which normally brings OnKillFocus and then Fin; Termine covers
 * Enter and Escape and calls Fin itself as well. Fin announces the choice again and sends the end
 * of the edit, once, guarded by m_bTermine. Both reports take their text from the current
 * selection.
 */
#include "ui/controls/CInPlaceList.h"

#include "platform/ui/WinControles.h"
#include "platform/ui/WinTouches.h"
#include "ui/controls/EditionCellule.h"

IMPLEMENT_DYNAMIC(CInPlaceList, CComboBox)

BEGIN_MESSAGE_MAP(CInPlaceList, CComboBox)
ON_WM_CREATE()
ON_WM_CHAR()
ON_WM_KILLFOCUS()
ON_CONTROL_REFLECT(CBN_CLOSEUP, OnFermeture)
END_MESSAGE_MAP()

CInPlaceList::CInPlaceList(int ligne, int colonne, const std::vector<CString>& choix, int selection)
    : m_nLigne(ligne), m_nColonne(colonne), m_choix(choix), m_nSelection(selection)
{
}

int CInPlaceList::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CComboBox::OnCreate(lpCreateStruct) == -1) return -1;
    if (CWnd* liste = GetParent())
        if (CFont* police = liste->GetFont()) SetFont(police, TRUE);
    for (const CString& c : m_choix) AddString(c);
    SetCurSel(m_nSelection);
    SetFocus();
    return 0;
}

BOOL CInPlaceList::PreTranslateMessage(MSG* pMsg)
{
    // The dialog never sees Enter or Escape: they end the edit here.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
        if (pMsg->wParam == VK_RETURN) FermeListe();
        Termine(pMsg->wParam == VK_ESCAPE);
        return TRUE;
    }
    return CComboBox::PreTranslateMessage(pMsg);
}

void CInPlaceList::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE || nChar == VK_RETURN) {
        // Enter received as a character skips FermeListe, but the choice is still announced by
        // Fin.
        Termine(nChar == VK_ESCAPE);
        return;
    }
    CComboBox::OnChar(nChar, nRepCnt, nFlags);
}

void CInPlaceList::Termine(bool annule)
{
    // Set before the focus moves, since OnKillFocus may run Fin inside SetFocus, and Fin reads the
    // flag.
    if (annule) m_bAnnule = 1;
    if (CWnd* liste = GetParent()) liste->SetFocus();
    // Without a window system the focus may not move: the edit ends here all the same.
    Fin();
}

void CInPlaceList::OnFermeture() { FermeListe(); }

void CInPlaceList::OnKillFocus(CWnd* pNewWnd)
{
    CComboBox::OnKillFocus(pNewWnd);
    Fin();
}

CString CInPlaceList::TexteChoisi() const
{
    CString texte;
    const int choisi = GetCurSel();
    // Without a selection GetCurSel is negative, and there is no entry to read.
    if (choisi >= 0) GetLBText(choisi, texte);
    return texte;
}

void CInPlaceList::NotifieChoix(const CString& texte)
{
    CWnd* liste = GetParent();
    CWnd* dialogue = liste ? liste->GetParent() : nullptr;
    if (!dialogue) return;
    // The record is filled in with the list and its control id, not with this combo box, and it
    // points into texte. Both live only for the call, so the receiver must copy what it keeps.
    NMLVDISPINFO fin = RecordFinEdition(liste, UINT(liste->GetDlgCtrlID()), m_nLigne, m_nColonne,
                                        m_bAnnule ? nullptr : texte.c_str(), texte.GetLength());
    // The index is sent even when cancelled; the null text in the record is what marks a
    // cancellation. No selection arrives as -1 converted to WPARAM.
    dialogue->SendMessage(WM_INPLACE_CHOIX, WPARAM(GetCurSel()), LPARAM(&fin));
}

void CInPlaceList::FermeListe()
{
    NotifieChoix(TexteChoisi());
    if (CWnd* liste = GetParent()) liste->SetFocus();
}

void CInPlaceList::Fin()
{
    if (m_bTermine) return;
    // Set before any message goes out, so a focus change caused by a receiver cannot report the
    // end twice.
    m_bTermine = true;
    const CString texte = TexteChoisi();
    // After Enter or a closed list the parent has already had this message from FermeListe, so it
    // must accept the same choice twice.
    NotifieChoix(texte);
    // Cancelled: a null text, the length of the text all the same.
    EnvoieFinEdition(*this, UINT(GetDlgCtrlID()), m_nLigne, m_nColonne, m_bAnnule ? nullptr : texte.c_str(),
                     texte.GetLength());
}
