/*
 * Owns the kernel storage of one view and empties its grids on request.
 */
#include "engines/simulation/NCSimuZBSession.h"

NCSimuZBSession::NCSimuZBSession() : m_pStockage(std::make_unique<ZBStockageVue>()) {}

NCSimuZBSession::~NCSimuZBSession() { ZBLibereStockage(*m_pStockage); }

void NCSimuZBSession::ReinitGrilles(const ZBEtatNoyau& k)
{
    for (int i = 0; i < NB_GRILLES; ++i) {
        ZBReinitTuiles(k, &m_pStockage->grilles[i]);
        ZBPlageVide(&m_pStockage->grilles[i], &m_plages[i]);
        // The user's hide marks in m_caches are left as they are.
        m_visibilites[i] = 0;
    }
}
