#pragma once
// The parameters page of the set for other tools: the assembly's gauge lengths along X and Z
// (the Y length is always 0).
#include "ui/tools/COutilsDlgPage.h"

class COutilsDlgAutresParametres : public COutilsDlgPage {
public:
    enum {
        IDD = 946,
        IDC_GROUPE = 2983,
        IDC_LIBELLE_X = 2276,
        IDC_JAUGE_X = 2277,
        IDC_LIBELLE_Z = 1856,
        IDC_JAUGE_Z = 2258
    };

    BOOL OnInitDialog() override;
    void MetAJour();
    // Writes the element's gauge X and Z, each only when its text differs.
    void MetAJourJauges();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnJauge();
};
