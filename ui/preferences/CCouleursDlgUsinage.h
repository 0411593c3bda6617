#pragma once
// The machining colours of the preferences: the colour the stock takes from a tool, by the
// last digit of the tool's number.
#include "ui/preferences/CCouleursDlg.h"

class CCouleursDlgUsinage : public CCouleursDlg {
public:
    enum { IDD = 136 };

    explicit CCouleursDlgUsinage(NCPreferenceLib* preferences = nullptr);
};
