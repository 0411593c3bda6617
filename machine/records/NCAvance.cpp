#include "machine/records/NCAvance.h"

bool NCAvance::operator==(const NCAvance& autre) const
{
    return m_fAvanceMm == autre.m_fAvanceMm && m_nUnite == autre.m_nUnite &&
           m_fAvanceProgrammee == autre.m_fAvanceProgrammee && m_nMode == autre.m_nMode &&
           m_fAvanceMode == autre.m_fAvanceMode;
}

void NCAvance::SetAvance(int u, float v)
{
    m_nUnite = u;
    m_fAvanceProgrammee = v;
    switch (u) {
    case 13:
        m_nMode = 13;
        m_fAvanceMode = v;
        m_fAvanceMm = v;
        break;
    case 14:
    case 15:
        m_nMode = u;
        m_fAvanceMode = v;
        break;
    case 19:
        m_nMode = 13;
        m_fAvanceMode = v * 25.4f;
        m_fAvanceMm = m_fAvanceMode;
        break;
    case 20:
        m_nMode = 15;
        m_fAvanceMode = v * 25.4f;
        break;
    case 27:
        m_nMode = 14;
        m_fAvanceMode = v * 0.016666668f;
        break;
    default:
        m_nMode = 9;
        m_fAvanceMode = 0.0f;
        break;
    }
}
