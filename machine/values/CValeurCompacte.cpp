#include "machine/values/CValeurCompacte.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

char* CopieTexte(const char* texte)
{
    char* copie = strdup(texte ? texte : "");
    if (!copie) throw std::bad_alloc();
    return copie;
}

} // namespace

CValeurCompacte& CValeurCompacte::operator=(const CValeurCompacte& autre)
{
    if (&autre == this) return *this;
    Libere();
    if (autre.m_type == CValeur::CARACTERE || autre.m_type == CValeur::CHAINE)
        m_texte = CopieTexte(autre.m_texte);
    else
        m_reel = autre.m_reel;
    m_type = autre.m_type;
    return *this;
}

void CValeurCompacte::Libere()
{
    if (m_type == CValeur::CARACTERE || m_type == CValeur::CHAINE) std::free(m_texte);
    m_reel = 0.0;
    m_type = CValeur::INDEFINI;
}

void CValeurCompacte::SetValeur(const CValeur& v)
{
    Libere();
    switch (v.GetType()) {
    case CValeur::ENTIER: m_entier = v.GetEntier(); break;
    case CValeur::REEL: m_reel = v.GetReel(); break;
    case CValeur::CARACTERE: {
        const char c[2] = {v.GetCaractere(), 0};
        m_texte = CopieTexte(c);
        break;
    }
    case CValeur::CHAINE: m_texte = CopieTexte(v.GetChaine()); break;
    default: return;
    }
    m_type = v.GetType();
}

void CValeurCompacte::SetValeur(double x)
{
    Libere();
    m_reel = x;
    m_type = CValeur::REEL;
}

double CValeurCompacte::GetReel() const
{
    if (m_type == CValeur::REEL) return m_reel;
    if (m_type == CValeur::ENTIER) return double(m_entier);
    CValeur v;
    Copie(v);
    return v.GetReel();
}

void CValeurCompacte::Copie(CValeur& v) const
{
    switch (m_type) {
    case CValeur::ENTIER: v.SetValeur(int(m_entier)); break;
    case CValeur::REEL: v.SetValeur(m_reel); break;
    case CValeur::CARACTERE: v.SetValeur(m_texte[0]); break;
    case CValeur::CHAINE: v.SetValeur(static_cast<const char*>(m_texte)); break;
    default: v.Libere(); break;
    }
}

bool CValeurCompacte::operator==(const CValeurCompacte& autre) const
{
    if (m_type != autre.m_type) return false;
    switch (m_type) {
    case CValeur::ENTIER: return m_entier == autre.m_entier;
    case CValeur::REEL: return m_reel == autre.m_reel;
    case CValeur::CARACTERE:
    case CValeur::CHAINE: return std::strcmp(m_texte, autre.m_texte) == 0;
    default: return true;
    }
}
