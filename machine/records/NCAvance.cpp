/*
 * Turns a programmed feed into a mode and a value in that mode; the mm-per-minute field is written
 * only for units 13 and 19.
 */
#include "machine/records/NCAvance.h"

void NCAvance::SetAvance(int u, float v)
{
    m_nUnite = u;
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
    // Dividing by 60: 120 becomes about 2.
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
