#pragma once
// The cylinder page of a stock element: the axis (X, Y or Z through the element's origin),
// the two limits along it and the two radii; the path fetch makes the cylinder around the
// recorded tool path.
#include "platform/ui/CComboBox.h"
#include "ui/setup/CElementDlg.h"

class CElementBrutCylindreDlg : public CElementDlg {
public:
    enum {
        IDC_AXE = 1037,
        IDC_HMIN = 1494,
        IDC_HMAX = 1498,
        IDC_RMIN = 1496,
        IDC_RMAX = 1500,
        IDC_RECUP_TRAJ = 1381,
        IDC_RECUP_COORD = 1040,
    };
    explicit CElementBrutCylindreDlg(CDefinitionObjetDlg* pDefinition);

    void Rafraichit() override;
    bool IsValide() override;
    void Applique();
    void OnRecupTraj();
    CComboBox& GetAxe() { return m_axe; }

protected:
    CElementBrutCylindreDlg(UINT nIDTemplate, CDefinitionObjetDlg* pDefinition);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CComboBox m_axe;
};
