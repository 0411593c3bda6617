#include "controller/ulvo/CFormat.h"

#include <cstring>

#include "controller/values/CFstrtok.h"

CFormat& CFormat::operator=(const CFormat& autre)
{
    if (this == &autre) return *this;
    m_defini = autre.m_defini;
    m_numero = autre.m_numero;
    m_genreA = autre.m_genreA;
    m_genreD = autre.m_genreD;
    m_fixe = autre.m_fixe;
    m_decimalesFixes = autre.m_decimalesFixes;
    m_chiffres = autre.m_chiffres;
    m_decimales = autre.m_decimales;
    m_separateur = autre.m_separateur;
    m_opts = autre.m_opts;
    m_masque.SetValeur(autre.m_masque);
    m_debut.SetValeur(autre.m_debut);
    m_fin.SetValeur(autre.m_fin);
    m_inclus.SetValeur(autre.m_inclus);
    m_exclus.SetValeur(autre.m_exclus);
    m_longueurMax = autre.m_longueurMax;
    m_longueurMin = autre.m_longueurMin;
    m_min.SetValeur(autre.m_min);
    m_max.SetValeur(autre.m_max);
    return *this;
}

void CFormat::Raz()
{
    m_defini = false;
    m_genreA = m_genreD = m_fixe = m_decimalesFixes = false;
    m_chiffres = m_decimales = 0;
    m_separateur = m_opts = 0;
    m_longueurMax = m_longueurMin = 0;
    m_masque.Libere();
    m_debut.Libere();
    m_fin.Libere();
    m_inclus.Libere();
    m_exclus.Libere();
    m_min.Libere();
    m_max.Libere();
}

namespace {

bool LitDrapeau(CFstrtok& l, bool& b) { return l.LitBooleen(",", b); }

// One value item, kept as read (a quoted item without its quotes).
bool LitElement(CFstrtok& l, CValeur& v) { return l.LitValeur(",", v); }

} // namespace

bool CFormat::Lit(char genre, const char* texte)
{
    Raz();
    if (!texte || !*texte) return true;
    CFstrtok l;
    l.SetChaine(texte);
    switch (genre) {
    case 'A': {
        m_genreA = true;
        if (!l.LitEntier(",", m_longueurMax)) return false;
        while (!l.IsFin()) {
            const char* cle = l.Suivant(",");
            if (!cle) break;
            CValeur valeur;
            if (!std::strcmp(cle, "START") || !std::strcmp(cle, "END") || !std::strcmp(cle, "INCL") ||
                !std::strcmp(cle, "EXCL")) {
                const CString nom(cle);
                if (!LitElement(l, valeur)) return false;
                if (valeur.IsDefinie() && !valeur.IsTexte()) valeur.ConvertitEnChaine();
                CValeur& cible =
                    nom == "START" ? m_debut : (nom == "END" ? m_fin : (nom == "INCL" ? m_inclus : m_exclus));
                cible.SetValeur(valeur);
            } else if (!std::strcmp(cle, "MIN")) {
                if (!l.LitEntier(",", m_longueurMin)) return false;
            } else if (!std::strcmp(cle, "OPTS")) {
                if (!l.LitNonSigne(",", m_opts)) return false;
            } else {
                return false;
            }
        }
        break;
    }
    case 'D': {
        m_genreD = true;
        if (!LitDrapeau(l, m_fixe) || !LitDrapeau(l, m_decimalesFixes) || !l.LitEntier(",", m_chiffres) ||
            !l.LitEntier(",", m_decimales) || !l.LitNonSigne(",", m_separateur))
            return false;
        while (!l.IsFin()) {
            const char* cle = l.Suivant(",");
            if (!cle) break;
            double x = 0;
            if (!std::strcmp(cle, "MIN") || !std::strcmp(cle, "MAX")) {
                const bool min = cle[1] == 'I';
                if (!l.LitReel(",", x)) return false;
                (min ? m_min : m_max).SetValeur(x);
            } else if (!std::strcmp(cle, "OPTS")) {
                if (!l.LitNonSigne(",", m_opts)) return false;
            } else {
                return false;
            }
        }
        break;
    }
    case 'N': {
        if (!LitDrapeau(l, m_fixe) || !l.LitEntier(",", m_chiffres)) return false;
        if (!l.IsFin()) {
            if (!LitElement(l, m_masque)) return false;
            if (m_masque.IsDefinie() && !m_masque.IsTexte()) m_masque.ConvertitEnChaine();
        }
        while (!l.IsFin()) {
            const char* cle = l.Suivant(",");
            if (!cle) break;
            int n = 0;
            if (!std::strcmp(cle, "MIN") || !std::strcmp(cle, "MAX")) {
                const bool min = cle[1] == 'I';
                if (!l.LitEntier(",", n)) return false;
                (min ? m_min : m_max).SetValeur(n);
            } else if (!std::strcmp(cle, "OPTS")) {
                if (!l.LitNonSigne(",", m_opts)) return false;
            } else {
                return false;
            }
        }
        break;
    }
    default: return false;
    }
    // More digits than a double carries cannot be read or written meaningfully.
    if (m_chiffres < 0 || m_chiffres > CHIFFRES_MAX || m_decimales < 0 || m_decimales > CHIFFRES_MAX) return false;
    m_defini = true;
    return true;
}

void CFormat::GetPropriete(int n, CValeur& v) const
{
    switch (n) {
    case 1: v.SetValeur(Genre()); break;
    case 2: v.SetValeur(m_fixe ? 1 : 0); break;
    case 3: v.SetValeur(m_decimalesFixes ? 1 : 0); break;
    case 4: v.SetValeur(m_chiffres); break;
    case 5: v.SetValeur(m_decimales); break;
    case 6: v.SetValeur(m_separateur); break;
    case 7: v.SetValeur(m_opts); break;
    case 8: v.SetValeur(m_masque); break;
    case 9: v.SetValeur(m_debut); break;
    case 10: v.SetValeur(m_fin); break;
    case 11: v.SetValeur(m_inclus); break;
    case 12: v.SetValeur(m_exclus); break;
    case 13: v.SetValeur(m_longueurMax); break;
    case 14: v.SetValeur(m_longueurMin); break;
    case 15: v.SetValeur(m_min); break;
    case 16: v.SetValeur(m_max); break;
    }
}

void CFormat::SetPropriete(int n, const CValeur& v)
{
    auto copie = [&](CValeur& cible) { cible.SetValeur(v); };
    switch (n) {
    case 1:
        if (v.IsTexte() && v.Longueur() == 1) {
            const char c = v.GetChaine()[0];
            if (c == 'A' || c == 'D' || c == 'N') {
                m_genreA = c == 'A';
                m_genreD = c == 'D';
            }
        }
        break;
    case 2: m_fixe = v.GetEntier() != 0; break;
    case 3: m_decimalesFixes = v.GetEntier() != 0; break;
    case 4: m_chiffres = v.GetEntier(); break;
    case 5: m_decimales = v.GetEntier(); break;
    case 6: m_separateur = unsigned(v.GetEntier()); break;
    case 7: m_opts = unsigned(v.GetEntier()); break;
    case 8: copie(m_masque); break;
    case 9: copie(m_debut); break;
    case 10: copie(m_fin); break;
    case 11: copie(m_inclus); break;
    case 12: copie(m_exclus); break;
    case 13: m_longueurMax = v.GetEntier(); break;
    case 14: m_longueurMin = v.GetEntier(); break;
    case 15: copie(m_min); break;
    case 16: copie(m_max); break;
    }
}
