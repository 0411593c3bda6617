/*
 * Catches Return and Escape before CDialog's own translation and reports them as handled; other
 * messages go on to CDialog.
 */
#include "ui/controls/NCPreTranslateDialog.h"

#include "platform/ui/WinMessages.h"
#include "platform/ui/WinTouches.h"

IMPLEMENT_DYNAMIC(NCPreTranslateDialog, CDialog)

BOOL NCPreTranslateDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg && pMsg->message == WM_KEYDOWN) {
        if (pMsg->wParam == VK_RETURN) {
            NextDlgCtrl();
            return TRUE;
        }
        if (pMsg->wParam == VK_ESCAPE) {
            // Without a parent, Escape is still swallowed.
            if (CWnd* parent = GetParent()) parent->SetFocus();
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}
