#pragma once
// The machine builder's about box: the version text and the notice line.
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBitmapButton.h"

namespace travex {

class CAboutDlg : public CDialog {
public:
    enum { IDD = 100, IDC_VERSION = 1218, IDC_NOTICE = 1219 };
    CAboutDlg() : CDialog(IDD) {}
    BOOL OnInitDialog() override;

private:
    NCBitmapButton m_ok;
};

} // namespace travex
