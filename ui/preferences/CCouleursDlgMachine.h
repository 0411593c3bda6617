#pragma once
// The machine colours of the preferences: one a machine axis, X, Y, Z, A, B, C, U, V, W.
#include "ui/preferences/CCouleursDlg.h"

class CCouleursDlgMachine : public CCouleursDlg {
public:
    enum { IDD = 135 };

    explicit CCouleursDlgMachine(NCPreferenceLib* preferences = nullptr);

    // The row lists beside the wells are never used: hidden.
    BOOL OnInitDialog() override;
};
