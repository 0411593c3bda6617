/*
 * Counts steps and measures the percentage made since the last report, which moves only when a
 * report is due.
 */
#include "core/system/NCDefilClassBase.h"

int NCDefilClassBase::Init(int total, int)
{
    m_bDemarre = true;
    m_nCompteDernierRapport = 0;
    m_nCompte = 0;
    m_nTotal = total;
    return total;
}

int NCDefilClassBase::Avance(bool* rapport)
{
    ++m_nCompte;
    if (!rapport) return m_nCompte;
    // 64-bit product: a long run between reports cannot overflow.
    int64_t total = m_nTotal > 0 ? m_nTotal : 1;
    // Division truncates, so a report needs 3 whole percent: with total 1000, step 29 gives 2,
    // step 30 gives 3.
    int64_t pourcent = (int64_t(m_nCompte) - m_nCompteDernierRapport) * 100 / total;
    if (pourcent > 2) {
        *rapport = true;
        m_nCompteDernierRapport = m_nCompte;
        return m_nCompte;
    }
    *rapport = false;
    return int(pourcent);
}
