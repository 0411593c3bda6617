/*
 * Places the dialog at the requested position, preselects the value for overtyping, and reads the
 * field only on Enter.
 */
#include "apps/Kalvex8/NCEditDlg.h"

namespace kalvex {

NCEditDlg::NCEditDlg(int x, int y, float valeur, CWnd* parent)
    : CDialog(IDD, parent), m_x(x), m_y(y), m_initiale(valeur), m_resultat(valeur)
{
}

BOOL NCEditDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    RECT r{};
    GetWindowRect(&r);
    MoveWindow(m_x, m_y, r.right - r.left, r.bottom - r.top);
    // The control must be attached before it can receive the value, the selection and the focus.
    m_edit.SubclassDlgItem(IDC_VALEUR, this);
    m_edit.SetValeur(m_initiale);
    m_edit.SetSel(0, -1);
    m_edit.SetFocus();
    // FALSE keeps the focus just set; TRUE would let the dialog choose.
    return FALSE;
}

BOOL NCEditDlg::PreTranslateMessage(MSG* pMsg)
{
    // Caught before the dialog's own key handling. On Escape m_resultat keeps the initial value.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        m_resultat = m_edit.GetValeur();
        EndDialog(IDOK);
        return TRUE;
    }
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

} // namespace kalvex
