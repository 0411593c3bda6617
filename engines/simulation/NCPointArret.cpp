/*
 * Tells a run when to stop: at breakpoints, at a target or after a number of lines. The two
 * crossing tests turn positions into text lines and fire when the last stored line is before the
 * wanted one and the current line is on or past it. Their stored places move on firing, arming or
 * renumbering, not at each call.
 */
#include "engines/simulation/NCPointArret.h"

NCPointArret::NCPointArret(int numero) { Renumerote(numero); }

NCPointArret& NCPointArret::Renumerote(int numero)
{
    m_nNumero = numero;
    m_nDernierProgramme = 0;
    m_nDernierePosition = -1;
    m_nDernierProgrammeCible = 0;
    m_nDernierePositionCible = -1;
    m_nProgrammeCible = -1;
    // A negative target position keeps FranchitCible silent until SetCible gives a real one.
    m_nPositionCible = -1;
    return *this;
}

void NCPointArret::SetPositions(const std::vector<NCPositionProgramme>& positions)
{
    m_positions = positions;
    if (!m_positions.empty()) m_bActif = true;
}

bool NCPointArret::Franchit(int programme, int position, const NCVueProgramme& texte)
{
    if (!m_bActif) return false;
    const int l = texte.GetLigneTexte(programme, position);
    // A last position in another program is no position of this one.
    const int l0 = m_nDernierePosition < 0 || m_nDernierProgramme != programme
                       ? -1
                       : texte.GetLigneTexte(m_nDernierProgramme, m_nDernierePosition);
    for (const NCPositionProgramme& p : m_positions) {
        if (p.programme != programme) continue;
        const int lp = texte.GetLigneTexte(p.programme, p.ligne);
        if (l >= lp && l0 < lp && l != l0) {
            m_nDernierProgramme = programme;
            m_nDernierePosition = position;
            return true;
        }
    }
    return false;
}

bool NCPointArret::FranchitCible(int programme, int position, const NCVueProgramme& texte)
{
    if (m_nPositionCible < 0 || programme != m_nProgrammeCible) return false;
    const int l = texte.GetLigneTexte(programme, position);
    const int lt = texte.GetLigneTexte(m_nProgrammeCible, m_nPositionCible);
    // The target has its own last place, so a breakpoint that fires first does not use it up.
    const int l1 = m_nDernierePositionCible < 0 || m_nDernierProgrammeCible != programme
                       ? -1
                       : texte.GetLigneTexte(m_nDernierProgrammeCible, m_nDernierePositionCible);
    if (l >= lt && l1 < lt && l != l1) {
        m_nDernierProgrammeCible = programme;
        m_nDernierePositionCible = position;
        return true;
    }
    return false;
}

NCPointArret* NCLiPointArret::ChercheNumero(int numero)
{
    for (UINT i = 0; i < GetNombre(); ++i)
        if (Element(i)->GetNumero() == numero) return Element(i);
    return nullptr;
}

bool NCCoupleArret::AvanceLignes(int programme, int position, int n)
{
    if (programme != m_nDernierProgramme) {
        m_nDernierProgramme = programme;
        m_nDernierePosition = 0;
        return false;
    }
    // With n = 10 and a count from 0, position 9 gives 10 and does not fire; position 10 gives 11,
    // fires and becomes the new start, so the next stop is at 20.
    if (position - m_nDernierePosition + 1 > n) {
        m_nDernierePosition = position;
        return true;
    }
    return false;
}

NCCoupleArret* NCLiCoupleArret::ChercheCouple(int machine, int canal)
{
    for (UINT i = 0; i < GetNombre(); ++i) {
        NCCoupleArret* c = Element(i);
        if (c->GetMachine() == machine && c->GetCanal() == canal) return c;
    }
    return nullptr;
}
