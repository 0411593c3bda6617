#include "ui/controls/NCPropertySheet.h"

#include "platform/ui/WinIdentifiants.h"
#include "services/messages/CMessage.h"

NCPropertySheet::NCPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    m_psh.dwFlags &= ~PSH_HASHELP;
}

BOOL NCPropertySheet::OnInitDialog()
{
    const BOOL r = CPropertySheet::OnInitDialog();
    if (CWnd* ok = GetDlgItem(IDOK)) ok->SetWindowText(GetMessage(6, 1, 1, 0));
    if (CWnd* annule = GetDlgItem(IDCANCEL)) annule->SetWindowText(GetMessage(6, 1, 2, 0));
    return r;
}
