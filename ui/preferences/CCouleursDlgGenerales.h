#pragma once
// The general colours of the preferences: background, the two floor colours, part, stock,
// fixture, rapid and work moves, cut planes, and the gradient background switch.
#include "ui/preferences/CCouleursDlg.h"

class CCouleursDlgGenerales : public CCouleursDlg {
public:
    enum { IDD = 134, IDC_FOND_DEGRADE = 2170 };

    explicit CCouleursDlgGenerales(NCPreferenceLib* preferences = nullptr);

    BOOL OnInitDialog() override;
    bool IsFondDegrade() const { return m_bFondDegrade; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    NCPreferenceLib* m_pPreferences;
    bool m_bFondDegrade = false;
};
