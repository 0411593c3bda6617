#include "controller/macros/NCRacine.h"

NCRacine::NCRacine(const NCRacine& autre) : CValeur(autre) { CopieDe(autre); }

NCRacine& NCRacine::operator=(const NCRacine& autre)
{
    if (this == &autre) return *this;
    Libere();
    SetMajuscules(false);
    SetNom(autre.GetNom());
    SetValeur(autre);
    SetMajuscules(autre.IsMajuscules());
    CopieDe(autre);
    return *this;
}

void NCRacine::CopieDe(const NCRacine& autre)
{
    m_defaut = autre.m_defaut;
    m_nbPlages = autre.m_nbPlages;
    for (int i = 0; i < PLAGES_MAX; ++i) m_plages[i][0] = autre.m_plages[i][0], m_plages[i][1] = autre.m_plages[i][1];
    m_mots.Libere();
    m_mots.SetValeur(autre.m_mots);
    m_nbFormats = autre.m_nbFormats;
    for (int i = 0; i < FORMATS_MAX; ++i) m_formats[i] = autre.m_formats[i];
}

bool NCRacine::IsAuto() const { return IsChaine() && *this == "AUTO"; }

bool NCRacine::DansPlages(int n) const
{
    if (m_nbPlages == 0) return true;
    for (int i = 0; i < m_nbPlages; ++i)
        if (n >= m_plages[i][0] && n <= m_plages[i][1]) return true;
    return false;
}
