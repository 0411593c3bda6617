#pragma once
// A dialog whose fields are filled one after another with Return: Return moves the focus to
// the next control and Escape gives it to the dialog's parent, so neither key closes the
// dialog; it closes through its own buttons.
#include "platform/ui/CDialog.h"

class NCPreTranslateDialog : public CDialog {
    DECLARE_DYNAMIC(NCPreTranslateDialog)
public:
    explicit NCPreTranslateDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CDialog(nIDTemplate, pParentWnd) {}
    BOOL PreTranslateMessage(MSG* pMsg) override;
};
