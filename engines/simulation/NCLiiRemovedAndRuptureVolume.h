#pragma once
// The rupture volume of every tool assembly of a plan and the volume removed per machine,
// channel, tool and program during a run; an engine owns one, rebuilt at each start.
#include "engines/simulation/NCVolumeEnleveOutil.h"

class NCGamme;

class NCLiiRemovedAndRuptureVolume {
public:
    NCLiiRemovedAndRuptureVolume() = default;
    NCLiiRemovedAndRuptureVolume(const NCLiiRemovedAndRuptureVolume&) = delete;
    NCLiiRemovedAndRuptureVolume& operator=(const NCLiiRemovedAndRuptureVolume&) = delete;
    virtual ~NCLiiRemovedAndRuptureVolume();

    // Forgets every total and loads the limits of every tool library of the plan.
    void ChargeLimites(NCGamme* gamme);
    void SetRemoved(int machine, int canal, const NCOutilIndice& outil, int numero, int programme, double volume);
    double GetRemoved(int machine, int canal, const NCOutilIndice& outil, int programme);
    double GetLimite(const NCOutilIndice& outil);
    // The tool's limit (at least 0.01) is reached by its total in that program.
    bool IsRupture(int machine, int canal, const NCOutilIndice& outil, int programme);

    NCLiVolumeEnleveOutil* GetLimites() const { return m_pLimites; }
    NCLiRemovedVolume* GetEnleves() const { return m_pEnleves; }
    // The sum of every stored total.
    double GetTotal();

private:
    NCLiVolumeEnleveOutil* m_pLimites = nullptr;
    NCLiRemovedVolume* m_pEnleves = nullptr;
};
