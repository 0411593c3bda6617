#pragma once
// The 2-D CAD tools page of the preferences: the layers of the cutting outline, of the
// non-cutting outline and of the extension, and the axis the tool is defined along. The page
// keeps no copy: the sheet reads its controls at OK.
#include "ui/controls/NCPreTranslatePropertyPage.h"

class NCPreferenceLib;

class CPreferencesDlgOutils : public NCPreTranslatePropertyPage {
public:
    enum {
        IDD = 458,
        IDC_GROUPE = 2153,
        IDC_LIBELLE_COUPANT = 2154,
        IDC_COUPANT = 2155,
        IDC_LIBELLE_NON_COUPANT = 2156,
        IDC_NON_COUPANT = 2157,
        IDC_LIBELLE_RALLONGE = 2158,
        IDC_RALLONGE = 2159,
        IDC_LIBELLE_AXE = 2161,
        IDC_AXE = 2160,
    };

    explicit CPreferencesDlgOutils(NCPreferenceLib* preferences);

    BOOL OnInitDialog() override;
    // The first layer box whose text is no layer number (an empty box is layer 0); 0 when all
    // are numbers.
    int GetCoucheInvalide() const;
    // The four values into the preferences: the layers, and the axis item typed or chosen (-1
    // for a text that is none of them).
    void Applique(NCPreferenceLib& preferences) const;

private:
    NCPreferenceLib* m_pPreferences;
};
