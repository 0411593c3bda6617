/*
 * Copies, compares and sets a spindle. Assignment and both setters go through CopieValeur, whose
 * overloads accept a full CValeur or a compact one.
 */
#include "machine/records/NCVitesseBroche.h"

#include "machine/records/NCAvance.h"

NCVitesseBroche::NCVitesseBroche() { m_vitesse.SetValeur(0.0); }

// Builds a default spindle, then assigns over it, so operator= alone lists the members to copy; a
// new member must be added there and in IsDifferent.
NCVitesseBroche::NCVitesseBroche(const NCVitesseBroche& autre) : NCVitesseBroche() { *this = autre; }

namespace {

void CopieValeur(CValeurCompacte& cible, const CValeur& source) { cible.SetValeur(source); }
void CopieValeur(CValeurCompacte& cible, const CValeurCompacte& source) { cible = source; }

} // namespace

NCVitesseBroche& NCVitesseBroche::operator=(const NCVitesseBroche& autre)
{
    if (&autre == this) return *this;
    m_fValeur = autre.m_fValeur;
    CopieValeur(m_vitesse, autre.m_vitesse);
    m_nSens = autre.m_nSens;
    m_nDeuxValeurs = autre.m_nDeuxValeurs;
    CopieValeur(m_valeur2, autre.m_valeur2);
    m_nRegistre = autre.m_nRegistre;
    CopieValeur(m_valeur3, autre.m_valeur3);
    return *this;
}

bool NCVitesseBroche::IsDifferent(const NCVitesseBroche& autre) const
{
    return m_fValeur != autre.m_fValeur || m_vitesse != autre.m_vitesse || m_nSens != autre.m_nSens ||
           m_nDeuxValeurs != autre.m_nDeuxValeurs || m_valeur2 != autre.m_valeur2 || m_nRegistre != autre.m_nRegistre ||
           m_valeur3 != autre.m_valeur3;
}

// The flag, register and computed speed stay as they were, so a spindle followed as an axis
// remains so until EffaceIndicateur.
void NCVitesseBroche::SetBroche(int sens, const CValeur& vitesse)
{
    m_nSens = sens;
    CopieValeur(m_vitesse, vitesse);
}

void NCVitesseBroche::SetValeurs(const CValeur& vitesse, const CValeur& valeur2)
{
    m_nDeuxValeurs = 1;
    CopieValeur(m_vitesse, vitesse);
    CopieValeur(m_valeur2, valeur2);
}
