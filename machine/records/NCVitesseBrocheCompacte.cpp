/*
 * Converts between a full spindle and a compact one whose axis-following members sit in an
 * optional block. The defaults tested on the way in, those of Suivi and those CopieDans restores
 * must stay identical, or a round trip would change the spindle.
 */
#include "machine/records/NCVitesseBrocheCompacte.h"

NCVitesseBrocheCompacte& NCVitesseBrocheCompacte::operator=(const NCVitesseBrocheCompacte& autre)
{
    if (&autre == this) return *this;
    m_fValeur = autre.m_fValeur;
    m_nSens = autre.m_nSens;
    m_vitesse = autre.m_vitesse;
    // Each object owns its block, so the contents are duplicated and the pointer is never shared.
    if (autre.m_pSuivi)
        m_pSuivi = std::make_unique<Suivi>(*autre.m_pSuivi);
    else
        m_pSuivi.reset();
    return *this;
}

NCVitesseBrocheCompacte& NCVitesseBrocheCompacte::operator=(const NCVitesseBroche& broche)
{
    m_fValeur = broche.m_fValeur;
    m_nSens = broche.m_nSens;
    m_vitesse = broche.m_vitesse;
    // One non-default member is enough to need the block: flag 0 with register 2 keeps it.
    if (broche.m_nDeuxValeurs == 0 && broche.m_nRegistre == -1 && !broche.m_valeur2.IsDefinie() &&
        !broche.m_valeur3.IsDefinie()) {
        m_pSuivi.reset();
        return *this;
    }
    if (!m_pSuivi) m_pSuivi = std::make_unique<Suivi>();
    m_pSuivi->deuxValeurs = broche.m_nDeuxValeurs;
    m_pSuivi->registre = broche.m_nRegistre;
    m_pSuivi->valeur2 = broche.m_valeur2;
    m_pSuivi->valeur3 = broche.m_valeur3;
    return *this;
}

void NCVitesseBrocheCompacte::CopieDans(NCVitesseBroche& broche) const
{
    broche.m_fValeur = m_fValeur;
    broche.m_nSens = m_nSens;
    broche.m_vitesse = m_vitesse;
    if (m_pSuivi) {
        broche.m_nDeuxValeurs = m_pSuivi->deuxValeurs;
        broche.m_nRegistre = m_pSuivi->registre;
        broche.m_valeur2 = m_pSuivi->valeur2;
        broche.m_valeur3 = m_pSuivi->valeur3;
        return;
    }
    // The target may hold an earlier spindle's values, so the defaults are written explicitly.
    broche.m_nDeuxValeurs = 0;
    broche.m_nRegistre = -1;
    broche.m_valeur2.Libere();
    broche.m_valeur3.Libere();
}
