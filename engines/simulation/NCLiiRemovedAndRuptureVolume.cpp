/*
 * Compares the volume removed by each tool with its rupture limit. It owns two lists: the limits,
 * loaded from the plan's library tools, and the removed volumes, created when the first one is
 * set. Loading the limits also discards the removed volumes, so it belongs before a run's first
 * SetRemoved.
 */
#include "engines/simulation/NCLiiRemovedAndRuptureVolume.h"

#include "plan/elements/NCGammeElement.h"
#include "plan/process/NCGamme.h"

NCLiiRemovedAndRuptureVolume::~NCLiiRemovedAndRuptureVolume()
{
    delete m_pLimites;
    delete m_pEnleves;
}

void NCLiiRemovedAndRuptureVolume::ChargeLimites(NCGamme* gamme)
{
    delete m_pLimites;
    delete m_pEnleves;
    // Nulled because no new list replaces it here; SetRemoved would otherwise write into the
    // deleted one.
    m_pEnleves = nullptr;
    m_pLimites = new NCLiVolumeEnleveOutil;
    if (!gamme) return;
    const int n = gamme->GetNbElements(NCGammeElement::TYPE_OUTIL_LIB);
    for (int i = 0; i < n; ++i) {
        NCGammeElement* e = gamme->GetElement(i, NCGammeElement::TYPE_OUTIL_LIB);
        if (e) m_pLimites->ChargeOutils(e->GetNumero(), e->GetOutilLib());
    }
}

void NCLiiRemovedAndRuptureVolume::SetRemoved(int machine, int canal, const NCOutilIndice& outil, int numero,
                                              int programme, double volume)
{
    if (!m_pEnleves) m_pEnleves = new NCLiRemovedVolume;
    m_pEnleves->Set(machine, canal, outil, numero, programme, volume);
}

double NCLiiRemovedAndRuptureVolume::GetRemoved(int machine, int canal, const NCOutilIndice& outil, int programme)
{
    return m_pEnleves ? m_pEnleves->GetVolume(machine, canal, outil, programme) : 0.0;
}

double NCLiiRemovedAndRuptureVolume::GetLimite(const NCOutilIndice& outil)
{
    return m_pLimites ? m_pLimites->GetVolume(outil) : 0.0;
}

bool NCLiiRemovedAndRuptureVolume::IsRupture(int machine, int canal, const NCOutilIndice& outil, int programme)
{
    if (!m_pLimites || !m_pEnleves) return false;
    const double l = GetLimite(outil);
    const double r = GetRemoved(machine, canal, outil, programme);
    // A limit below 0.01 counts as none. The same 0.01 makes the test trip slightly early: with a
    // limit of 100, a removed volume of 99.995 is a rupture and 99.98 is not.
    return l >= 0.01 && l < 0.01 + r;
}

double NCLiiRemovedAndRuptureVolume::GetTotal()
{
    double total = 0.0;
    if (m_pEnleves)
        for (UINT i = 0; i < m_pEnleves->GetNombre(); ++i) total += m_pEnleves->Element(i)->volume;
    return total;
}
