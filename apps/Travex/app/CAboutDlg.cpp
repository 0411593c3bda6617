/*
 * Fills the machine builder's about box as it opens, taking its texts from the message catalogue
 * and giving the OK button its bitmap.
 */
#include "apps/Travex/app/CAboutDlg.h"

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "services/messages/CMessage.h"

namespace travex {

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The title and the version field both end in "v1.1.2 - Release".
    SetWindowText(GetMessage(2, MsgAPropos::GROUPE, MsgAPropos::A_PROPOS, 0) + " " + TexteVersion());
    SetDlgItemText(IDC_VERSION, TexteVersion());
    SetDlgItemText(IDC_NOTICE, GetMessage(2, MsgAPropos::GROUPE, MsgAPropos::CONSTRUCTEUR_MACHINES_ORVANIX, 0));
    m_ok.AttacheBitmap(IDOK, this, 231);
    SetDlgItemText(IDOK, GetMessage(6, MsgBoutons::GROUPE, MsgBoutons::OK, 0));
    return TRUE;
}

} // namespace travex
