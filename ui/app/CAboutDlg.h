#pragma once
// The about box (100): the long version text and the maker.
#include "platform/ui/CDialog.h"

class CAboutDlg : public CDialog {
public:
    enum { IDD = 100 };
    CAboutDlg();
    BOOL OnInitDialog() override;
};
