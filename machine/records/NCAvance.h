#pragma once
// Feed of a channel: the feed in mm per minute, the programmed unit code and value, and the
// feed in its own mode (9 undefined, 13 mm per minute, 14 inverse time, 15 mm per
// revolution).
#include "machine/values/CValeurCompacte.h"

class NCAvance {
public:
    NCAvance();
    NCAvance(const NCAvance& autre);
    NCAvance& operator=(const NCAvance& autre);
    bool operator==(const NCAvance& autre) const;
    bool operator!=(const NCAvance& autre) const { return !(*this == autre); }

    // How the controller sets a feed: unit code u and value v (the modes and conversions of
    // the unit codes 13, 14, 15, 19, 20 and 27; any other gives an undefined mode).
    void SetAvance(int u, float v);

    float m_fAvanceMm = 0.0f;
    int m_nUnite = 9;
    CValeurCompacte m_avanceProgrammee;
    int m_nMode = 9;
    float m_fAvanceMode = 0.0f;
};
