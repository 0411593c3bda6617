#pragma once
// The collisions page of the machining parameters: the element's collision switch, the pairs
// of object families tested and each family's clearance. Collisions are tested by the dynamic
// and the solid-machining kit engines only.
#include "platform/ui/CPropertyPage.h"

class NCGammeSimulation;

class CSimulationDlgCollisions : public CPropertyPage {
public:
    enum {
        IDD = 114,
        IDC_MACHINE_MACHINE = 1699,
        IDC_MACHINE_BRUT = 1700,
        IDC_MACHINE_PIECE = 1701,
        IDC_MACHINE_OUTIL = 1702,
        IDC_MACHINE_BRIDE = 1703,
        IDC_OUTIL_BRUT = 1704,
        IDC_OUTIL_BRIDE = 1705,
        IDC_OUTIL_PIECE = 1706,
        IDC_COLLISION = 1708,
        IDC_RESERVE_MACHINE = 2665,
        IDC_RESERVE_BRUT = 2666,
        IDC_RESERVE_PIECE = 2667,
        IDC_RESERVE_BRIDE = 2668
    };

    explicit CSimulationDlgCollisions(NCGammeSimulation* element);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void Remplit();
    void OnCollision();
    // A pair box clicked: its pair, both ways, from its check state.
    void OnPaire(UINT id);
    // A clearance edit left.
    void OnReserve(UINT id);

protected:
    DECLARE_MESSAGE_MAP()

private:
    void CochePaires();

    NCGammeSimulation* m_pElement;
};
