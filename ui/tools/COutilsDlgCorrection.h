#pragma once
// The correction page of every page set: the selected assembly's radius and length corrector
// modes (list indices, stored as such in the library file) and its manual corrections.
#include "ui/tools/COutilsDlgPage.h"

class NCOutilLibElement;

class COutilsDlgCorrection : public COutilsDlgPage {
public:
    enum {
        IDD = 609,
        IDC_RAYON_MANUEL = 2464,
        IDC_TORE_MANUEL = 2465,
        IDC_LONGUEUR = 2955,
        IDC_RAYON = 2956,
        IDC_X = 2470,
        IDC_Y = 2472,
        IDC_Z = 2471
    };

    BOOL OnInitDialog() override;
    void MetAJour();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    NCOutilLibElement* GetElement() const;
    void MetAJourHote();
};
