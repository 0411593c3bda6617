/*
 * Parses the bracketed list after a root's "+" and tests indexes against it. LitSuite fills the
 * format table or the range table depending on IsAuto(), so the root's value must be set first;
 * DansPlages then reads the ranges.
 */
#include "controller/macros/NCRacine.h"

#include "controller/values/TexteMacro.h"
#include "core/files/NombresTexte.h"

NCRacine::NCRacine(const NCRacine& autre) : CValeur(autre) { CopieDe(autre); }

NCRacine& NCRacine::operator=(const NCRacine& autre)
{
    // Self-assignment must leave here, before Libere() acts on the source itself.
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

const char* NCRacine::LitSuite(const char* r)
{
    while (IsBlanc(*r)) ++r;
    if (IsAuto()) {
        if (*r != '[') return nullptr;
        ++r;
        for (;;) {
            const char* f = nullptr;
            const long n = LitEntierTexte(r, &f);
            // f still at r means no number was read; the count is tested before storing, so a
            // fifth format gives null.
            if (f == r || m_nbFormats >= FORMATS_MAX) return nullptr;
            m_formats[m_nbFormats++] = int(n);
            r = f;
            if (*r == ',') {
                ++r;
                continue;
            }
            return *r == ']' ? r + 1 : nullptr;
        }
    }
    // Without a bracket no range is added, and a root with none accepts every index.
    if (*r != '[') return r;
    ++r;
    for (;;) {
        const char* f = nullptr;
        const long a = LitEntierTexte(r, &f);
        // For "[1-99]", a is 1 and f stops on '-'; b is then 99, f stops on ']', and {1, 99} is
        // stored.
        if (f == r || *f != '-') return nullptr;
        r = f + 1;
        const long b = LitEntierTexte(r, &f);
        if (f == r || (*f != ',' && *f != ']') || m_nbPlages >= PLAGES_MAX) return nullptr;
        m_plages[m_nbPlages][0] = int(a);
        m_plages[m_nbPlages][1] = int(b);
        ++m_nbPlages;
        r = f + 1;
        if (*f == ']') return r;
    }
}
