#include "apps/Travex/app/CAboutDlg.h"

#include "apps/Travex/common/FonctionsTravex.h"
#include "services/messages/CMessage.h"

namespace travex {

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, 1, 0, 0) + " " + TexteVersion());
    SetDlgItemText(IDC_VERSION, TexteVersion());
    SetDlgItemText(IDC_NOTICE, GetMessage(2, 1, 3, 0));
    m_ok.AttacheBitmap(IDOK, this, 231);
    SetDlgItemText(IDOK, GetMessage(6, 1, 1, 0));
    return TRUE;
}

} // namespace travex
