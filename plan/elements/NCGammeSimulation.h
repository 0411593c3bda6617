#pragma once
// How a plan is simulated: the engine, the collision switch and the display, clearance,
// alert, stop, image-capture and comparison settings. The plan gives its first one to
// everybody who asks; a plan without one uses the one of the user's preferences.
#include "plan/elements/NCGammeElement.h"

class NCAffichageParam;
class NCReserveParam;
class NCAlerteParam;
class NCArretParam;
class NCImageParam;
class NCComparParam;

class NCGammeSimulation : public NCGammeElement {
public:
    enum {
        SIMULATION_DYNAMIQUE = 0,
        SIMULATION_KIT = 1,
        SIMULATION_MULTI_COUPE = 2,
        SIMULATION_COUPE_RAPIDE = 3,
        SIMULATION_ZBUFFER = 4,
        SIMULATION_AUCUNE = 5
    };

    // Type 30, category 3, every setting at its defaults.
    NCGammeSimulation();
    NCGammeSimulation(const NCGammeSimulation& autre);
    // The base assignment, copies of the six settings objects into this element's own, the
    // collision switch, the simulation type and the further flag.
    NCGammeSimulation& operator=(const NCGammeSimulation& autre);
    ~NCGammeSimulation() override;

    // The simulation keys without the base keys; a type above 5 reads as 0. 4.
    int Echange(NCFile& fichier) override;
    // Sets the loaded flag; true.
    bool Charge() override;
    NCGammeElement* Duplique() const override { return new NCGammeSimulation(*this); }

    // The setters store the object given, which the element then owns and deletes.
    NCAffichageParam* GetAffichageParam() const { return m_pAffichage; }
    void SetAffichageParam(NCAffichageParam* p);
    NCReserveParam* GetReserveParam() const { return m_pReserve; }
    void SetReserveParam(NCReserveParam* p);
    NCAlerteParam* GetAlerteParam() const { return m_pAlerte; }
    void SetAlerteParam(NCAlerteParam* p);
    NCArretParam* GetArretParam() const { return m_pArret; }
    void SetArretParam(NCArretParam* p);
    NCImageParam* GetImageParam() const { return m_pImage; }
    void SetImageParam(NCImageParam* p);
    NCComparParam* GetComparParam() const { return m_pCompar; }
    void SetComparParam(NCComparParam* p);
    unsigned int GetTypeSimulation() const { return m_nType; }
    void SetTypeSimulation(unsigned int type) { m_nType = type; }
    bool IsCollision() const { return m_bCollision; }
    void SetCollision(int collision) { m_bCollision = collision != 0; }
    bool IsSuite() const { return m_bSuite; }

    // Type 0 always; types 1 to 4 when the user's preferences enable that engine; any
    // other type never.
    bool IsTypeDisponible() const;

private:
    bool m_bCollision = false;
    unsigned int m_nType = SIMULATION_DYNAMIQUE;
    NCAffichageParam* m_pAffichage;
    NCReserveParam* m_pReserve;
    NCAlerteParam* m_pAlerte;
    NCArretParam* m_pArret;
    NCImageParam* m_pImage;
    NCComparParam* m_pCompar;
    bool m_bSuite = true;
};

// The simulation element of the user's preferences: the one a plan without a simulation
// element uses. Never null; the application may give its own (the function then owns it).
NCGammeSimulation* GetSimulationPreferences();
void SetSimulationPreferences(NCGammeSimulation* simulation);
