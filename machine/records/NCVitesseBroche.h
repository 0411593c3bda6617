#pragma once
// Spindle of a channel: its computed speed, the programmed speed, the direction (0 stopped,
// 7 clockwise, 8 counter-clockwise), and for a spindle followed as an axis (constant cutting
// speed) the flag, the radius offset, the register of the radial axis and the maximum speed.
#include "machine/values/CValeur.h"
#include "machine/values/CValeurCompacte.h"

class NCVitesseBroche {
public:
    NCVitesseBroche();
    NCVitesseBroche(const NCVitesseBroche& autre);
    NCVitesseBroche& operator=(const NCVitesseBroche& autre);

    // Any member differs.
    bool IsDifferent(const NCVitesseBroche& autre) const;
    bool IsEgal(const NCVitesseBroche& autre) const { return !IsDifferent(autre); }

    void SetBroche(int sens, const CValeur& vitesse);
    // Followed as an axis: the flag set, the programmed speed and the second value.
    void SetValeurs(const CValeur& vitesse, const CValeur& valeur2);
    void EffaceIndicateur() { m_nDeuxValeurs = 0; }
    // A spindle followed as an axis, whose register carries the radius.
    bool IsSynchronisee() const { return m_nDeuxValeurs == 1; }

    // The numbers first, then the values: no padding before each value (72 to 64 bytes).
    float m_fValeur = 0.0f;
    int m_nSens = 0;
    int m_nDeuxValeurs = 0;
    int m_nRegistre = -1;
    CValeurCompacte m_vitesse;
    CValeurCompacte m_valeur2;
    CValeurCompacte m_valeur3;
};
