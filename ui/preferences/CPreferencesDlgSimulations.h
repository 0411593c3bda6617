#pragma once
// The default simulations page of the preferences, shown while a plan is open: the
// machining-parameter pages on a working copy of the default simulation settings that new
// plans start from, with the open plan's display settings and simulation type. Nothing
// reaches the preferences or the plan before the sheet's OK.
#include <memory>

#include "platform/ui/CPropertySheet.h"
#include "ui/controls/NCPreTranslatePropertyPage.h"

class CComparaisonDlgGenerale;
class CSimulationDlgAffichage;
class CSimulationDlgAlertes;
class CSimulationDlgCollisions;
class CSimulationDlgPas;
class CSimulationDlgTolerances;
class CSimulationDlgTypes;
class NCGamme;
class NCGammeSimulation;
class NCGammeTolerance;
class NCPreferenceLibOVN;

class CPreferencesDlgSimulations : public NCPreTranslatePropertyPage {
public:
    enum { IDD = 515 };

    CPreferencesDlgSimulations(NCPreferenceLibOVN* preferences, NCGamme* gamme);
    ~CPreferencesDlgSimulations() override;

    BOOL OnInitDialog() override;

    NCGammeSimulation& GetElementTravail() { return *m_pTravail; }
    NCGammeTolerance& GetTolerancesTravail() { return *m_pTolerancesTravail; }
    CPropertySheet& GetFeuille() { return m_feuille; }
    CSimulationDlgTypes& GetPageTypes() { return *m_pTypes; }
    CComparaisonDlgGenerale& GetPageComparaison() { return *m_pComparaison; }
    // OK: the preferences' defaults become the working copy, the plan's simulation element
    // takes its display settings and type, and the palette its comparison colours.
    void Applique(NCPreferenceLibOVN& preferences, NCGamme* gamme) const;

private:
    std::unique_ptr<NCGammeSimulation> m_pTravail;
    std::unique_ptr<NCGammeTolerance> m_pTolerancesTravail;
    CPropertySheet m_feuille;
    std::unique_ptr<CSimulationDlgAffichage> m_pAffichage;
    std::unique_ptr<CSimulationDlgAlertes> m_pAlertes;
    std::unique_ptr<CSimulationDlgTypes> m_pTypes;
    std::unique_ptr<CSimulationDlgCollisions> m_pCollisions;
    std::unique_ptr<CSimulationDlgPas> m_pPas;
    std::unique_ptr<CComparaisonDlgGenerale> m_pComparaison;
    std::unique_ptr<CSimulationDlgTolerances> m_pTolerances;
    CString m_titres[7];
};
