#pragma once
// The tool colours of the preferences: cutting part, non-cutting part, extension, holder.
#include "ui/preferences/CCouleursDlg.h"

class CCouleursDlgOutil : public CCouleursDlg {
public:
    enum { IDD = 137 };

    explicit CCouleursDlgOutil(NCPreferenceLib* preferences = nullptr);
};
