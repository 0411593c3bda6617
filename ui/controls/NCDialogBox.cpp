/*
 * Asks one question and returns the typed line through the caller's string, which is read at
 * opening and written only by OnOK. That string is not owned and must outlive the dialog; with a
 * null pointer the answer is dropped.
 */
#include "ui/controls/NCDialogBox.h"

#include "services/messages/CMessage.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(NCDialogBox, CDialog)

NCDialogBox::NCDialogBox(const char* titre, const char* question, CString* reponse, CWnd* pParent)
    : CDialog(IDD, pParent), m_question(question), m_titre(titre), m_pReponse(reponse)
{
}

BOOL NCDialogBox::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_ok.AttacheBitmap(IDOK, NCBitmapButton::GAUCHE, 842, this);
    m_annuler.AttacheBitmap(IDCANCEL, NCBitmapButton::GAUCHE, 841, this);
    SetWindowText(m_titre);
    SetDlgItemText(IDC_QUESTION, m_question);
    SetDlgItemText(IDOK, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0));
    SetDlgItemText(IDCANCEL, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0));
    if (m_pReponse && !m_pReponse->IsEmpty()) SetDlgItemText(IDC_REPONSE, *m_pReponse);
    return TRUE;
}

void NCDialogBox::OnOK()
{
    // Read before the base OnOK, which ends the dialog.
    if (m_pReponse) GetDlgItemText(IDC_REPONSE, *m_pReponse);
    CDialog::OnOK();
}
