#pragma once
// The tool state of a controller's (CUlvo) channel: the corrector names and table, the
// radius-correction slots, the spindle direction and the automatic motors and accessories.
// The definition's options and the tool built-ins set it; the records and the machine
// built-ins read it.
#include <memory>

#include "controller/values/CValeur.h"

class NCListeCorrectors;

class EtatOutilUlvo {
public:
    EtatOutilUlvo();
    EtatOutilUlvo(const EtatOutilUlvo&) = delete;
    EtatOutilUlvo& operator=(const EtatOutilUlvo&) = delete;
    ~EtatOutilUlvo();

    bool IsCorrecteursGlobaux() const { return correcteursGlobaux; }
    const CValeur& GetNomCorrecteur(int i) const { return nomsCorrecteurs[i]; }
    // The corrector table. A corrector matches (tool, number) when its number is that
    // number and, outside debugger evaluation, its tool that tool.
    NCListeCorrectors& GetCorrecteurs() { return *correcteurs; }
    // The automatic motors of the current head and table follow the spindle direction.
    bool IsMoteurAutoTete() const { return moteurAutoTete; }
    bool IsMoteurAutoTable() const { return moteurAutoTable; }
    void SetMoteursAuto(bool tete, bool table)
    {
        moteurAutoTete = tete;
        moteurAutoTable = table;
    }
    // Accessories of a head mounted on a head change (option of the definition).
    bool IsMontageAccessoires() const { return montageAccessoires; }
    void SetMontageAccessoires(bool on) { montageAccessoires = on; }
    // The direction last given by MILL or TURN (undefined before), the value the SPINDL
    // record takes.
    const CValeur& GetSensBroche() const { return sensBroche; }
    void SetSensBroche(int sens) { sensBroche.SetValeur(sens); }

private:
    friend class CUlvo;
    friend class ChargeurDefinition;

    CValeur nomsCorrecteurs[5];                     // corrector names (CORRNAMES=)
    bool correcteursGlobaux = true;                 // correctors are global (CORRECTOR=)
    std::unique_ptr<NCListeCorrectors> correcteurs; // the correctors table
    int slotsCorrRayon[3] = {};                     // profile slots of the radius correction
    bool moteurAutoTete = false;                    // head motors follow the spindle
    bool moteurAutoTable = false;                   // table motors follow the spindle
    bool montageAccessoires = false;                // accessories are mounted with the tool
    CValeur sensBroche;                             // spindle direction
};
