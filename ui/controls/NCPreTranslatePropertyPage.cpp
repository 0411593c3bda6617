/*
 * Takes Return for itself unless the control of id 1 has the focus, and leaves all else to
 * CPropertyPage.
 */
#include "ui/controls/NCPreTranslatePropertyPage.h"

#include "platform/ui/WinMessages.h"
#include "platform/ui/WinTouches.h"

BOOL NCPreTranslatePropertyPage::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        CWnd* focus = CWnd::GetFocus();
        // With no focused window, Return moves on too.
        if (!focus || focus->GetDlgCtrlID() != 1) {
            NextDlgCtrl();
            return TRUE;
        }
    }
    return CPropertyPage::PreTranslateMessage(pMsg);
}
