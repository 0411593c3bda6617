/*
 * Asks for one text in a modal dialog; the text given at construction fills the box, and the typed
 * text replaces it only on OK.
 */
#include "apps/Kalvex8/NCPSaisieDlg.h"

namespace kalvex {

NCPSaisieDlg::NCPSaisieDlg(const CString& titre, const CString& invite, const CString& texte, CWnd* parent)
    : CDialog(IDD, parent), m_texte(texte), m_titre(titre), m_invite(invite)
{
}

BOOL NCPSaisieDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_ok.SubclassDlgItem(IDOK, this);
    m_annuler.SubclassDlgItem(IDCANCEL, this);
    m_ok.InitialiseOK();
    m_annuler.InitialiseAnnuler();
    SetWindowText(m_titre);
    SetDlgItemText(IDC_INVITE, m_invite);
    m_edit.SubclassDlgItem(IDC_TEXTE, this);
    m_edit.SetWindowText(m_texte);
    return TRUE;
}

void NCPSaisieDlg::OnOK()
{
    // Read before EndDialog, while the edit control still exists; the text is not checked here.
    m_edit.GetWindowText(m_texte);
    EndDialog(IDOK);
}

} // namespace kalvex
