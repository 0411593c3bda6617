#pragma once
// Feed of a channel: the feed in mm per minute, the programmed unit code, and the feed in its
// own mode (9 undefined, 13 mm per minute, 14 inverse time, 15 mm per revolution).
//
// The programmed value itself is not kept: nothing reads it, and the feed in its mode gives it
// for every known unit. The feed is 16 plain bytes, copied without a branch in every state
// and feed record.
class NCAvance {
public:
    bool operator==(const NCAvance& autre) const
    {
        return m_fAvanceMm == autre.m_fAvanceMm && m_nUnite == autre.m_nUnite && m_nMode == autre.m_nMode &&
               m_fAvanceMode == autre.m_fAvanceMode;
    }
    bool operator!=(const NCAvance& autre) const { return !(*this == autre); }

    // How the controller sets a feed: unit code u and value v (the modes and conversions of
    // the unit codes 13, 14, 15, 19, 20 and 27; any other gives an undefined mode).
    void SetAvance(int u, float v);

    float m_fAvanceMm = 0.0f;
    int m_nUnite = 9;
    int m_nMode = 9;
    float m_fAvanceMode = 0.0f;
};
