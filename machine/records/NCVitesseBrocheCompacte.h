#pragma once
// A spindle as a spindle record keeps it: the computed speed, the direction and the
// programmed speed inside; the members that only a spindle followed as an axis sets (flag,
// register, radius offset, maximum speed) in a block of their own, made only when one of them
// is not the default. 32 bytes in place of 64 for every other spindle.
#include <memory>

#include "machine/records/NCVitesseBroche.h"

class NCVitesseBrocheCompacte {
public:
    NCVitesseBrocheCompacte() { m_vitesse.SetValeur(0.0); }
    NCVitesseBrocheCompacte(const NCVitesseBrocheCompacte& autre) { *this = autre; }
    NCVitesseBrocheCompacte& operator=(const NCVitesseBrocheCompacte& autre);
    NCVitesseBrocheCompacte& operator=(const NCVitesseBroche& broche);

    // Every member into a full spindle.
    void CopieDans(NCVitesseBroche& broche) const;
    operator NCVitesseBroche() const
    {
        NCVitesseBroche b;
        CopieDans(b);
        return b;
    }
    void SetBroche(int sens, const CValeur& vitesse)
    {
        m_nSens = sens;
        m_vitesse.SetValeur(vitesse);
    }

    float m_fValeur = 0.0f;
    int m_nSens = 0;
    CValeurCompacte m_vitesse;

private:
    struct Suivi {
        int deuxValeurs = 0;
        int registre = -1;
        CValeurCompacte valeur2;
        CValeurCompacte valeur3;
    };
    std::unique_ptr<Suivi> m_pSuivi; // null: flag 0, register -1, no second or third value
};
