#pragma once
// The box page of a stock element: the two corners, fetched on demand from the plan's parts
// or from the recorded tool path.
#include "ui/setup/CElementDlg.h"

#include "core/geometry/NCVecteur3D.h"

class CElementBrutCubeDlg : public CElementDlg {
public:
    enum {
        IDC_XMIN = 1479,
        IDC_YMIN = 1480,
        IDC_ZMIN = 1481,
        IDC_XMAX = 1485,
        IDC_YMAX = 1486,
        IDC_ZMAX = 1487,
        IDC_RECUP_TRAJ = 1381,
        IDC_RECUP_COORD = 1040,
    };
    explicit CElementBrutCubeDlg(CDefinitionObjetDlg* pDefinition);

    void Rafraichit() override;
    bool IsValide() override;
    void Applique();
    void OnRecupCoordonnees();
    void OnRecupTraj();

protected:
    CElementBrutCubeDlg(UINT nIDTemplate, CDefinitionObjetDlg* pDefinition);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

// The box of the tool-tip positions recorded for the machine and table of the placement
// entered on the object dialog; false when there is none.
class CObjetDlg;
bool BoiteTrajectoireObjet(CObjetDlg* dialogue, NCVecteur3D& mini, NCVecteur3D& maxi);
