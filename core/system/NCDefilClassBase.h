#pragma once
// The counting half of a progress display: a long computation calls Avance once a step and
// learns when enough progress was made (more than 2 percent of the total since the last
// report) to be worth repainting. Derived classes add the display.
#include <cstdint>

class NCDefilClassBase {
public:
    NCDefilClassBase() = default;
    virtual ~NCDefilClassBase() = default;

    // Starts counting towards total steps; the second argument is not used. A total of 0
    // or less counts as 1. Returns the total given.
    virtual int Init(int total, int inutilise = 0);
    virtual void Notifie() {}
    // One step more. Without a flag output returns the step count. Otherwise the flag
    // tells whether to report: when true the step count is returned, else the percentage
    // made since the last report.
    virtual int Avance(bool* rapport = nullptr);

    bool IsDemarre() const { return m_bDemarre; }
    int GetCompte() const { return m_nCompte; }
    int GetTotal() const { return m_nTotal; }

protected:
    bool m_bDemarre = false;
    int32_t m_nCompteDernierRapport = 0;
    int32_t m_nCompte = 0;
    int32_t m_nTotal = 1000;
};
