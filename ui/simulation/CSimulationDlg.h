#pragma once
// The machining-parameters sheet: the engine, display, alerts, collisions, steps and
// tolerances of one simulation element and of the plan's tolerances. The pages edit private
// copies; OK writes them back into the element and the tolerances, Cancel leaves both as
// they were. The sheet starts nothing and marks nothing modified: the callers act on IDOK.
#include <memory>

#include "ui/controls/NCPropertySheet.h"

class CSimulationDlgAffichage;
class CSimulationDlgAlertes;
class CSimulationDlgCollisions;
class CSimulationDlgPas;
class CSimulationDlgTolerances;
class CSimulationDlgTypes;
class NCGammeSimulation;
class NCGammeTolerance;

class CSimulationDlg : public NCPropertySheet {
public:
    enum { IDS_CAPTION = 111 };

    CSimulationDlg(NCGammeSimulation* element, NCGammeTolerance* tolerances, CWnd* parent = nullptr);
    ~CSimulationDlg() override;

    BOOL OnInitDialog() override;

    NCGammeSimulation& GetElementTravail() { return *m_pTravail; }
    NCGammeTolerance& GetTolerancesTravail() { return *m_pTolerancesTravail; }
    CSimulationDlgTypes& GetPageTypes() { return *m_pTypes; }
    CSimulationDlgAffichage& GetPageAffichage() { return *m_pAffichage; }
    CSimulationDlgAlertes& GetPageAlertes() { return *m_pAlertes; }
    CSimulationDlgCollisions& GetPageCollisions() { return *m_pCollisions; }
    CSimulationDlgPas& GetPagePas() { return *m_pPas; }
    CSimulationDlgTolerances& GetPageTolerances() { return *m_pTolerances; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    NCGammeSimulation* m_pElement;
    NCGammeTolerance* m_pTolerancesEditees;
    std::unique_ptr<NCGammeSimulation> m_pTravail;
    std::unique_ptr<NCGammeTolerance> m_pTolerancesTravail;
    std::unique_ptr<CSimulationDlgAffichage> m_pAffichage;
    std::unique_ptr<CSimulationDlgAlertes> m_pAlertes;
    std::unique_ptr<CSimulationDlgTypes> m_pTypes;
    std::unique_ptr<CSimulationDlgCollisions> m_pCollisions;
    std::unique_ptr<CSimulationDlgPas> m_pPas;
    std::unique_ptr<CSimulationDlgTolerances> m_pTolerances;
    CString m_titres[6];
};

// The four tolerances and the path-filter switch of a tolerance chapter copied.
void CopieTolerances(const NCGammeTolerance& source, NCGammeTolerance& cible);
