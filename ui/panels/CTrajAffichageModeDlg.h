#pragma once
// The mode page of the toolpath display sheet: the path drawn up to the current position,
// the compensated path, the display mode (0, 1, 2 by its text), and the program views' step
// (dynamic, lines per step from 1 to 1000).
#include "ui/controls/NCPreTranslatePropertyPage.h"

class NCParamTrajectoire;

class CTrajAffichageModeDlg : public NCPreTranslatePropertyPage {
public:
    enum {
        IDD = 632,
        IDC_POSITION_COURANTE = 2606,
        IDC_CORRIGEE = 2607,
        IDC_PAS_DYNAMIQUE = 2609,
        IDC_PAS_LIGNES = 2665,
        IDC_LIBELLE_PAS = 3046,
        IDC_MODE = 2916,
        IDC_LIBELLE_MODE = 2917
    };
    static constexpr int PAS_LIGNES_MAX = 1000;

    CTrajAffichageModeDlg();
    // The sheet's page on the current plan's settings (what the sheet is given): the page reads
    // them through the plan, with the plan's other settings it shows.
    explicit CTrajAffichageModeDlg(NCParamTrajectoire* param);

    BOOL OnInitDialog() override;
    void Applique();
    // The text of display mode 0, 1 or 2.
    const CString& GetTexteMode(int mode) const { return m_modes[mode]; }

private:
    CString m_modes[3];
};
