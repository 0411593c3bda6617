#pragma once
// The program-information page of the preferences: which fields of the program information
// the information pane shows (comments, tool, motion, cutting conditions, positions,
// compensations, other states and times), one check box a field. "All" and "None" tick or
// untick every field but the comments. The page keeps no copy: the sheet reads the boxes at OK.
#include "ui/controls/NCPreTranslatePropertyPage.h"

class NCInfoProgramme;

class CPreferencesDlgStatus : public NCPreTranslatePropertyPage {
public:
    enum { IDD = 20540, IDC_TOUS = 2877, IDC_AUCUN = 2878, IDC_COMMENTAIRES = 3047 };

    struct Case {
        int id;
        int libelle; // message [15,3,2,libelle]
        int champ;
    };
    static const Case CASES[34];

    explicit CPreferencesDlgStatus(NCInfoProgramme* champs);

    BOOL OnInitDialog() override;
    // The shown switch of each field of a box takes the box's state.
    void Applique(NCInfoProgramme& champs) const;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    NCInfoProgramme* m_pChamps;
};
