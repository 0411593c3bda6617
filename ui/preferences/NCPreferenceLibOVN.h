#pragma once
// The user's preferences as the simulator keeps them: the core preferences, plus the default
// simulation element, the default tolerance chapter, the program-information fields shown
// by the information pane and a tool library (never stored). The
// application owns one object, loaded from the user's preference file at every login and
// written back when the user logs in, changes or quits.
#include "core/preferences/NCPreferenceLib.h"
#include "ui/programs/NCInfoProgramme.h"
#include "ui/programs/NCPreferencesInfoProgramme.h"

class NCGammeSimulation;
class NCGammeTolerance;
class NCOutilLib;

class NCPreferenceLibOVN : public NCPreferenceLib, public NCPreferencesInfoProgramme {
public:
    NCPreferenceLibOVN();
    NCPreferenceLibOVN(const NCPreferenceLibOVN&) = delete;
    NCPreferenceLibOVN& operator=(const NCPreferenceLibOVN&) = delete;
    ~NCPreferenceLibOVN() override;

    // The core chapters, then "simulation", "tolerance" and "info programme". 4.
    int Echange(NCFile& fichier) override;
    // Writes the whole object under the name; the save status.
    int SauveSous(const CString& nom) override;

    NCGammeSimulation* GetSimulation() const { return m_pSimulation; }
    NCGammeTolerance* GetTolerance() const { return m_pTolerance; }
    NCOutilLib* GetOutilLib() const { return m_pOutilLib; }
    NCInfoProgramme& GetInfoProgramme() override { return m_infoProgramme; }

    // The programs a channel calls are attached under their calls in the program trees.
    bool IsProgrammesAttaches() const { return m_bTrajFilaire; }
    // The docked program frames show their toolbars.
    bool IsBarresVues() const { return m_bToolbarsChild; }

private:
    NCGammeSimulation* m_pSimulation;
    NCGammeTolerance* m_pTolerance;
    NCOutilLib* m_pOutilLib;
    NCInfoProgramme m_infoProgramme;
};
