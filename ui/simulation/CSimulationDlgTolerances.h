#pragma once
// The tolerances page of the machining parameters: the plan's roughing, semi-finishing and
// finishing tolerances (kept within the default-tolerance range), the trajectory filter and
// the precision degree of the rapid-cut engine. Built by the preferences, it leaves every
// control enabled.
#include "ui/controls/CNumEdit.h"
#include "ui/controls/CNumSpinCtrl.h"
#include "ui/controls/NCPreTranslatePropertyPage.h"

class NCGammeSimulation;
class NCGammeTolerance;

class CSimulationDlgTolerances : public NCPreTranslatePropertyPage {
public:
    enum {
        IDD = 456,
        IDC_LIBELLE_TOLERANCE = 1756,
        IDC_LIBELLE_EBAUCHE = 1759,
        IDC_LIBELLE_SEMI_FINITION = 1760,
        IDC_LIBELLE_FINITION = 1761,
        IDC_EBAUCHE = 1767,
        IDC_SEMI_FINITION = 1768,
        IDC_FINITION = 1769,
        IDC_SPIN_EBAUCHE = 1779,
        IDC_SPIN_SEMI_FINITION = 1780,
        IDC_SPIN_FINITION = 1781,
        IDC_FILTRE = 2388,
        IDC_LIBELLE_PRECISION = 2791,
        IDC_PRECISION = 2792
    };

    CSimulationDlgTolerances(NCGammeTolerance* tolerances, NCGammeSimulation* element, int preferences);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // A tolerance edit left: its value brought into the range (the edit rewritten) and stored.
    void LitTolerance(int id);

protected:
    void OnEbauche() { LitTolerance(IDC_EBAUCHE); }
    void OnSemiFinition() { LitTolerance(IDC_SEMI_FINITION); }
    void OnFinition() { LitTolerance(IDC_FINITION); }
    void OnFiltre();
    void OnPrecision();
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    void RegleActivation();
    float* Valeur(int id);

    NCGammeTolerance* m_pTolerances;
    NCGammeSimulation* m_pElement;
    int m_bPreferences;
    CNumEdit m_edits[3];
    CNumSpinCtrl m_spins[3];
};
