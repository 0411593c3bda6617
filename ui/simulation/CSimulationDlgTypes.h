#pragma once
// The first page of the machining parameters: the engine that runs the simulation element,
// one radio button a simulation type (0 to 4; type 5, no engine, shows the first button). The
// engine cannot change while a simulation thread exists.
#include "platform/ui/CPropertyPage.h"

class NCGammeSimulation;

class CSimulationDlgTypes : public CPropertyPage {
public:
    enum {
        IDD = 115,
        IDC_KIT = 2083,
        IDC_COUPE_RAPIDE = 2084,
        IDC_MULTI_COUPE = 2085,
        IDC_ZBUFFER = 2086,
        IDC_DYNAMIQUE = 2087
    };

    explicit CSimulationDlgTypes(NCGammeSimulation* element);

    BOOL OnInitDialog() override;
    // The button of a simulation type (2087 for 0, 5 and any other value), and back (-1 for a
    // control that is none of the five).
    static int BoutonType(unsigned int type);
    static int TypeBouton(int id);
    // A button clicked: it alone is checked and the element takes its type.
    void Choisit(int id);

protected:
    void OnDynamique() { Choisit(IDC_DYNAMIQUE); }
    void OnKit() { Choisit(IDC_KIT); }
    void OnMultiCoupe() { Choisit(IDC_MULTI_COUPE); }
    void OnCoupeRapide() { Choisit(IDC_COUPE_RAPIDE); }
    void OnZBuffer() { Choisit(IDC_ZBUFFER); }
    DECLARE_MESSAGE_MAP()

private:
    NCGammeSimulation* m_pElement;
};
