#include "controller/values/ChercheFermeture.h"
#include "controller/values/CValeur.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "controller/values/CFstrtok.h"
#include "controller/values/CMacroVar.h"
#include "core/files/NombresTexte.h"

namespace {

char* CopieTexte(const char* texte)
{
    const size_t n = std::strlen(texte);
    char* copie = new char[n + 1];
    std::memcpy(copie, texte, n + 1);
    return copie;
}

// Text values are allocated by steps of 16 bytes: a text whose buffer size (its length and
// the ending zero, rounded up) is no larger than that of the text held is written into the
// held text's buffer, which was allocated at least that large. Names keep their exact size.
constexpr size_t kPasTexte = 16;
size_t TailleTampon(size_t longueur) { return (longueur + kPasTexte) & ~(kPasTexte - 1); }
char* NouveauTexte(size_t longueur) { return new char[TailleTampon(longueur)]; }

char* CopieTexteValeur(const char* texte)
{
    const size_t n = std::strlen(texte);
    char* copie = NouveauTexte(n);
    std::memcpy(copie, texte, n + 1);
    return copie;
}

char* CopieCaractere(char c)
{
    char* copie = new char[2];
    copie[0] = c;
    copie[1] = 0;
    return copie;
}

char Majuscule(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

void MetEnMajuscules(char* texte)
{
    for (; *texte; ++texte) *texte = Majuscule(*texte);
}

// 32-bit wrap-around arithmetic without signed overflow.
int32_t Somme(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }
int32_t Difference(int32_t a, int32_t b) { return int32_t(uint32_t(a) - uint32_t(b)); }
int32_t Produit(int32_t a, int32_t b) { return int32_t(uint32_t(a) * uint32_t(b)); }

// The whole text is one base-10 integer (optional sign) that fits 32 bits.
bool LitEntierDecimal(const char* texte, int32_t& n)
{
    if (!*texte) return false;
    const char* fin = nullptr;
    const long v = LitEntierTexte(texte, &fin); // saturated beyond the long range
    if (fin == texte || *fin || v < INT32_MIN || v > INT32_MAX) return false;
    n = int32_t(v);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------
// VALEUR

VALEUR::~VALEUR()
{
    if (m_nomPossede) delete[] m_nom;
}

void VALEUR::SetNom(const char* nom)
{
    if (m_nomPossede) delete[] m_nom;
    m_nom = nom ? CopieTexte(nom) : nullptr;
    m_nomPossede = 1;
}

void VALEUR::PrendNom(char* nom, bool emprunte)
{
    if (m_nomPossede) delete[] m_nom;
    if (emprunte) {
        m_nom = nom;
        m_nomPossede = 0;
    } else {
        m_nom = nom ? CopieTexte(nom) : nullptr;
        m_nomPossede = 1;
    }
}

// ---------------------------------------------------------------------------------------
// Construction and lifetime

CValeur::CValeur(const CValeur& autre) : VALEUR()
{
    SetNom(autre.m_nom);
    m_typeDeclare = autre.m_typeDeclare;
    SetValeur(autre);
}

CValeur::CValeur(const char* nom) { SetNom(nom); }

CValeur::CValeur(const char* nom, int typeDeclare)
{
    SetNom(nom);
    m_typeDeclare = typeDeclare;
}

CValeur::CValeur(CMacroVar* proprietaire, bool emprunte, char* nom, int typeDeclare)
{
    PrendNom(nom, emprunte);
    m_typeDeclare = typeDeclare;
    m_proprietaire = proprietaire;
}

CValeur::~CValeur()
{
    if (m_hookDestruction) m_hookDestruction(m_donneesDestruction, this);
    if (m_equiv) {
        CValeur* precedent = m_equiv;
        int garde = 0;
        while (precedent->m_equiv && precedent->m_equiv != this && ++garde < 1000000) precedent = precedent->m_equiv;
        if (precedent->m_equiv == this) {
            if (precedent == m_equiv)
                precedent->m_equiv = nullptr; // only one other member remains
            else
                precedent->m_equiv = m_equiv;
        }
        m_equiv = nullptr;
    }
    Libere();
}

void CValeur::SetHook(int genre, CValeurHook fonction, void* donnees)
{
    if (genre == 1) {
        m_hookEcriture = fonction;
        m_donneesEcriture = donnees;
    } else if (genre == 2) {
        m_hookDestruction = fonction;
        m_donneesDestruction = donnees;
    }
}

void CValeur::Renomme(const char* nom)
{
    Libere();
    SetNom(nom);
}

void CValeur::LibereGardeTampon()
{
    if (m_type != CHAINE) {
        Libere();
        return;
    }
    m_type = INDEFINI;
    m_tamponGarde = true;
}

// ---------------------------------------------------------------------------------------
// Queries

bool CValeur::TypesCompatibles(const CValeur& a, const CValeur& b)
{
    auto paire = [&](int x, int y) { return (a.m_type == x && b.m_type == y) || (a.m_type == y && b.m_type == x); };
    return !(paire(CARACTERE, REEL) || paire(ENTIER, CHAINE) || paire(CHAINE, REEL));
}

int CValeur::Longueur() const
{
    switch (m_type) {
    case INDEFINI: return 0;
    case CARACTERE: return 1;
    case CHAINE: return int(std::strlen(m_texte));
    default: Erreur(ERREUR_TYPE);
    }
}

bool CValeur::Contient(char c) const
{
    if (m_type != CHAINE) Erreur(ERREUR_TYPE);
    return c != 0 && std::strchr(m_texte, c) != nullptr;
}

char* CValeur::GetChaineA(int i)
{
    if (m_type != CHAINE || i < 0 || size_t(i) > std::strlen(m_texte)) return nullptr;
    return m_texte + i;
}

// ---------------------------------------------------------------------------------------
// Reading

char CValeur::GetCaractere() const
{
    if (m_type == CARACTERE) return m_texte[0];
    if (m_type == CHAINE && m_texte[0] && !m_texte[1]) return m_texte[0];
    Erreur(ERREUR_TYPE);
}

int32_t CValeur::Tronque(double x)
{
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return INT32_MAX;
    if (x <= -2147483648.0) return INT32_MIN;
    return int32_t(x);
}

int CValeur::GetEntierConverti() const
{
    switch (m_type) {
    case CARACTERE: return int(static_cast<signed char>(m_texte[0]));
    case ENTIER: return m_entier;
    case REEL: return Tronque(m_reel);
    case INDEFINI: Erreur(ERREUR_INDEFINIE);
    default: Erreur(ERREUR_TYPE);
    }
}

double CValeur::GetReelConverti() const
{
    switch (m_type) {
    case ENTIER: return double(m_entier);
    case REEL: return m_reel;
    case INDEFINI: Erreur(ERREUR_INDEFINIE);
    default: Erreur(ERREUR_TYPE);
    }
}

bool CValeur::GetBooleen() const
{
    switch (m_type) {
    case CARACTERE: return m_texte[0] != 0;
    case ENTIER: return m_entier != 0;
    case REEL: return Tronque(m_reel) != 0;
    case INDEFINI: Erreur(ERREUR_INDEFINIE);
    default: Erreur(ERREUR_TYPE);
    }
}

// ---------------------------------------------------------------------------------------
// Writing

void CValeur::StockeTexte(const char* texte, int type)
{
    char* copie = type == CARACTERE ? CopieCaractere(texte[0]) : CopieTexteValeur(texte);
    Libere();
    if (m_majuscules) MetEnMajuscules(copie);
    m_texte = copie;
    m_type = type;
}

void CValeur::EcritEntier(int n)
{
    if (m_typeDeclare == TYPE_STRING) {
        Libere();
        Erreur(ERREUR_TYPE);
    }
    StockeEntier(n);
    NotifieModification();
}

void CValeur::SetValeur(unsigned n)
{
    if (m_typeDeclare != TYPE_REAL) {
        SetValeur(int(n));
        return;
    }
    Libere();
    m_reel = double(n);
    m_type = REEL;
    NotifieModification();
}

void CValeur::SetValeur(bool b) { SetValeur(b ? 1 : 0); }

void CValeur::EcritReel(double x)
{
    const int ancienType = m_type;
    const double ancien = m_type == REEL ? m_reel : (m_type == ENTIER ? double(m_entier) : 0.0);
    if (m_typeDeclare == TYPE_STRING) {
        Libere();
        Erreur(ERREUR_TYPE);
    }
    StockeReel(x);
    if (!m_hookEcriture && !m_equiv) return;
    const double nouveau = m_type == REEL ? m_reel : double(m_entier);
    if (ancienType != m_type || !(ancien == nouveau)) Notifie();
}

void CValeur::SetValeur(const char* texte)
{
    if (texte) {
        SetTexte(texte, std::strlen(texte));
        return;
    }
    Libere();
    if (m_typeDeclare == TYPE_INT || m_typeDeclare == TYPE_REAL) Erreur(ERREUR_TYPE);
    NotifieModification();
}

void CValeur::SetTexte(const char* texte, size_t n)
{
    if (m_typeDeclare == TYPE_INT || m_typeDeclare == TYPE_REAL) {
        Libere();
        Erreur(ERREUR_TYPE);
    }
    if ((m_type == CHAINE || m_tamponGarde) && TailleTampon(n) <= TailleTampon(std::strlen(m_texte))) {
        // The buffer of the text held (or kept) has room: it takes the new one (which may be
        // a part of it).
        std::memmove(m_texte, texte, n);
        m_texte[n] = 0;
        m_type = CHAINE;
        m_tamponGarde = false;
        if (m_majuscules) MetEnMajuscules(m_texte);
    } else {
        // Copied before the text held is freed.
        char* copie = NouveauTexte(n);
        std::memcpy(copie, texte, n);
        copie[n] = 0;
        Libere();
        if (m_majuscules) MetEnMajuscules(copie);
        m_texte = copie;
        m_type = CHAINE;
    }
    NotifieModification();
}

// SetTexteSiAutre past its short-text case.
void CValeur::SetTexteComparant(const char* texte, size_t n)
{
    static_assert(kPasTampon == kPasTexte, "one step for text buffers");
    if (m_type == CHAINE && !m_hookEcriture && !m_equiv) {
        // The texts compared in one pass: mostly a short code name met again.
        size_t i = 0;
        while (i < n && m_texte[i] && m_texte[i] == texte[i]) ++i;
        if (i == n && !m_texte[n]) return;
        const size_t l = i + std::strlen(m_texte + i);
        // Nothing to notify: the buffer held takes the text when it has room.
        if (!m_majuscules && m_typeDeclare != TYPE_INT && m_typeDeclare != TYPE_REAL &&
            TailleTampon(n) <= TailleTampon(l)) {
            std::memmove(m_texte, texte, n);
            m_texte[n] = 0;
            return;
        }
    }
    SetTexte(texte, n);
}

void CValeur::SetValeur(char c)
{
    Libere();
    if (m_typeDeclare == TYPE_INT || m_typeDeclare == TYPE_REAL) Erreur(ERREUR_TYPE);
    StockeTexte(&c, CARACTERE);
    NotifieModification();
}

void CValeur::CopieValeur(const CValeur& autre)
{
    if (&autre == this) {
        if (IsDefinie()) NotifieModification();
        return;
    }
    const int type = autre.m_type;
    if (type == ENTIER) {
        m_majuscules = autre.m_majuscules;
        SetValeur(int(autre.m_entier));
        return;
    }
    if (type == REEL) {
        m_majuscules = autre.m_majuscules;
        if (m_typeDeclare == TYPE_STRING) {
            Libere();
            Erreur(ERREUR_TYPE);
        }
        StockeReel(autre.m_reel);
        NotifieModification();
        return;
    }
    Libere();
    m_majuscules = autre.m_majuscules;
    switch (type) {
    case CARACTERE:
    case CHAINE:
        if (m_typeDeclare == TYPE_INT || m_typeDeclare == TYPE_REAL) Erreur(ERREUR_TYPE);
        StockeTexte(autre.m_texte, autre.m_type);
        break;
    default: return; // undefined stays undefined, nothing notified
    }
    NotifieModification();
}

void CValeur::Concatene(const char* texte)
{
    if (!texte) texte = "";
    if (m_type == INDEFINI) {
        if (m_typeDeclare == TYPE_INT || m_typeDeclare == TYPE_REAL) Erreur(ERREUR_TYPE);
        StockeTexte(texte, CHAINE);
    } else if (IsTexte()) {
        const size_t a = std::strlen(m_texte), b = std::strlen(texte);
        char* bloc = NouveauTexte(a + b);
        std::memcpy(bloc, m_texte, a);
        std::memcpy(bloc + a, texte, b + 1);
        if (m_majuscules) MetEnMajuscules(bloc + a);
        delete[] m_texte;
        m_texte = bloc;
        m_type = CHAINE;
    } else {
        Erreur(ERREUR_TYPE);
    }
    NotifieModification();
}

void CValeur::Concatene(char c)
{
    if (m_type == INDEFINI) {
        if (m_typeDeclare == TYPE_INT || m_typeDeclare == TYPE_REAL) Erreur(ERREUR_TYPE);
        StockeTexte(&c, CARACTERE);
        NotifieModification();
        return;
    }
    const char texte[2] = {c, 0};
    Concatene(texte);
}

void CValeur::ConvertitEnChaine()
{
    const CString texte = Formate();
    SetValeur(texte.c_str());
}

void CValeur::Negation()
{
    if (m_type == ENTIER)
        m_entier = Difference(0, m_entier);
    else if (m_type == REEL)
        m_reel = -m_reel;
    else
        Erreur(ERREUR_TYPE);
}

void CValeur::SetMajuscules(bool on)
{
    m_majuscules = on;
    if (on && IsTexte()) MetEnMajuscules(m_texte);
}

bool CValeur::EnleveGuillemets()
{
    if (m_type != CHAINE) return false;
    const size_t n = std::strlen(m_texte);
    if (n < 2 || m_texte[0] != '"' || m_texte[n - 1] != '"') return false;
    OteGuillemets(m_texte);
    return true;
}

void CValeur::SetEquiv(CValeur* autre)
{
    CValeur* v = m_equiv;
    m_equiv = nullptr;
    while (v && v != this) {
        CValeur* suivant = v->m_equiv;
        v->m_equiv = nullptr;
        v = suivant;
    }
    m_equiv = autre;
}

void CValeur::Notifie()
{
    if (m_hookEcriture) m_hookEcriture(m_donneesEcriture, this);
    if (!m_equiv) return;
    for (CValeur* membre = m_equiv; membre && membre != this;) {
        CValeur* lien = membre->m_equiv;
        membre->m_equiv = nullptr; // assigning it must not travel the ring again
        try {
            CMacroVar* v = membre->m_proprietaire;
            if (v && v->GetIdBuiltin() > 0 && v->GetMacro()) {
                CString trace;
                trace.Format("EQUIV<=>%s", m_nom ? m_nom : "EQUIV");
                CMacroVar::AffecteEquiv(*membre, *this, trace.c_str());
            } else {
                membre->SetValeur(*this);
            }
        } catch (...) {
            membre->m_equiv = lien;
            throw;
        }
        membre->m_equiv = lien;
        membre = lien;
    }
}

// ---------------------------------------------------------------------------------------
// Operators

namespace {

// A real result of the operators: one that is not a finite number (an overflow, or an
// operand that already was not one) is a value error.
double Fini(double r)
{
    if (!std::isfinite(r)) CValeur::Erreur(CValeur::ERREUR_NON_FINI);
    return r;
}

} // namespace

CValeur& CValeur::operator+=(const CValeur& b)
{
    switch (m_type) {
    case INDEFINI: // takes a copy of the operand (this and b differ: b is defined)
        if (b.IsTexte()) {
            if (m_typeDeclare == TYPE_INT || m_typeDeclare == TYPE_REAL) Erreur(ERREUR_TYPE);
            m_majuscules = b.m_majuscules;
            StockeTexte(b.m_texte, b.m_type);
        } else if (b.IsNumerique()) {
            if (m_typeDeclare == TYPE_STRING) Erreur(ERREUR_TYPE);
            if (b.m_type == ENTIER)
                StockeEntier(b.m_entier);
            else
                StockeReel(b.m_reel);
        }
        break;
    case CARACTERE:
    case CHAINE: {
        if (!b.IsTexte()) Erreur(ERREUR_TYPE);
        const char* ajout = b.m_texte;
        const size_t la = std::strlen(m_texte), lb = std::strlen(ajout);
        char* bloc = NouveauTexte(la + lb);
        std::memcpy(bloc, m_texte, la);
        std::memcpy(bloc + la, ajout, lb + 1);
        if (m_majuscules) MetEnMajuscules(bloc);
        delete[] m_texte;
        m_texte = bloc;
        m_type = CHAINE;
        break;
    }
    case ENTIER:
        if (b.m_type == ENTIER)
            StockeEntier(Somme(m_entier, b.m_entier));
        else if (b.m_type == REEL)
            StockeReel(Fini(double(m_entier) + b.m_reel));
        else
            Erreur(ERREUR_TYPE);
        break;
    case REEL:
        if (!b.IsNumerique()) Erreur(ERREUR_TYPE);
        StockeReel(Fini(m_reel + b.GetReel()));
        break;
    }
    NotifieModification();
    return *this;
}

CValeur& CValeur::operator-=(const CValeur& b)
{
    if (b.m_type == INDEFINI) Erreur(ERREUR_TYPE);
    switch (m_type) {
    case INDEFINI:
        if (b.m_type == ENTIER) {
            if (m_typeDeclare == TYPE_STRING) Erreur(ERREUR_TYPE);
            StockeEntier(Difference(0, b.m_entier));
        } else if (b.m_type == REEL) {
            if (m_typeDeclare == TYPE_STRING) Erreur(ERREUR_TYPE);
            StockeReel(-b.m_reel);
        } else {
            if (m_typeDeclare == TYPE_INT || m_typeDeclare == TYPE_REAL) Erreur(ERREUR_TYPE);
            m_majuscules = b.m_majuscules;
            StockeTexte(b.m_texte, b.m_type);
        }
        break;
    case ENTIER:
        if (b.m_type == ENTIER)
            StockeEntier(Difference(m_entier, b.m_entier));
        else if (b.m_type == REEL)
            StockeReel(Fini(double(m_entier) - b.m_reel));
        else
            Erreur(ERREUR_TYPE);
        break;
    case REEL:
        if (!b.IsNumerique()) Erreur(ERREUR_TYPE);
        StockeReel(Fini(m_reel - b.GetReel()));
        break;
    default: Erreur(ERREUR_TYPE);
    }
    NotifieModification();
    return *this;
}

CValeur& CValeur::operator*=(const CValeur& b)
{
    if (!IsNumerique() || !b.IsNumerique()) Erreur(ERREUR_TYPE);
    if (m_type == ENTIER && b.m_type == ENTIER)
        StockeEntier(Produit(m_entier, b.m_entier));
    else
        StockeReel(Fini(GetReel() * b.GetReel()));
    NotifieModification();
    return *this;
}

CValeur& CValeur::operator/=(const CValeur& b)
{
    if (!IsNumerique() || !b.IsNumerique()) Erreur(ERREUR_TYPE);
    const double diviseur = b.GetReel();
    if (diviseur == 0.0) Erreur(ERREUR_DIVISION);
    if (m_type == ENTIER) {
        const double q = Fini(double(m_entier) / diviseur);
        if (m_typeDeclare != TYPE_INT && q != std::trunc(q))
            StockeReel(q);
        else
            StockeEntier(Tronque(q));
    } else {
        StockeReel(Fini(m_reel / diviseur));
    }
    NotifieModification();
    return *this;
}

CValeur& CValeur::operator%=(const CValeur& b)
{
    if (!IsNumerique() || !b.IsNumerique()) Erreur(ERREUR_TYPE);
    if (b.GetReel() == 0.0) Erreur(ERREUR_DIVISION);
    if (m_type == ENTIER && b.m_type == ENTIER) {
        // INT_MIN % -1 has no defined result in C++; the remainder is 0.
        StockeEntier(b.m_entier == -1 ? 0 : m_entier % b.m_entier);
    } else {
        // b * (q - trunc(q)) with q = a / b, computed exactly (7 % 2.5 is 2, not 1.9999...).
        const double r = std::fmod(GetReel(), b.GetReel());
        const bool fraction = r != std::trunc(r);
        if (m_type == ENTIER) {
            if (fraction && m_typeDeclare == TYPE_INT) Erreur(ERREUR_TYPE);
            if (fraction)
                StockeReel(r);
            else
                StockeEntier(Tronque(r));
        } else if (fraction || m_typeDeclare == TYPE_REAL) {
            StockeReel(r);
        } else {
            StockeEntier(Tronque(r));
        }
    }
    NotifieModification();
    return *this;
}

namespace {
int32_t EntierBinaire(const CValeur& v) { return v.IsEntier() ? v.GetEntier() : CValeur::Tronque(v.GetReel()); }
} // namespace

CValeur& CValeur::operator&=(const CValeur& b)
{
    if (!IsNumerique() || !b.IsNumerique()) Erreur(ERREUR_TYPE);
    StockeEntier(EntierBinaire(*this) & EntierBinaire(b));
    NotifieModification();
    return *this;
}

CValeur& CValeur::operator|=(const CValeur& b)
{
    if (!IsNumerique() || !b.IsNumerique()) Erreur(ERREUR_TYPE);
    StockeEntier(EntierBinaire(*this) | EntierBinaire(b));
    NotifieModification();
    return *this;
}

CValeur& CValeur::operator^=(const CValeur& b)
{
    if (!IsNumerique() || !b.IsNumerique()) Erreur(ERREUR_TYPE);
    StockeEntier(EntierBinaire(*this) ^ EntierBinaire(b));
    NotifieModification();
    return *this;
}

// ---------------------------------------------------------------------------------------
// Comparisons

bool CValeur::operator==(const CValeur& b) const
{
    if (m_type == INDEFINI || b.m_type == INDEFINI) return m_type == b.m_type;
    if (!TypesCompatibles(*this, b)) Erreur(ERREUR_TYPE);
    switch (m_type) {
    case CARACTERE:
        if (b.m_type == CARACTERE) return m_texte[0] == b.m_texte[0];
        if (b.m_type == CHAINE) return b.m_texte[0] == m_texte[0] && b.m_texte[0] && !b.m_texte[1];
        return m_texte[0] == char(b.m_entier & 0xFF);
    case CHAINE:
        if (b.m_type == CHAINE) return std::strcmp(m_texte, b.m_texte) == 0;
        return m_texte[0] == b.m_texte[0] && m_texte[0] && !m_texte[1];
    case ENTIER:
        if (b.m_type == ENTIER) return m_entier == b.m_entier;
        if (b.m_type == CARACTERE) return m_entier == int(static_cast<signed char>(b.m_texte[0]));
        return double(m_entier) == b.m_reel;
    default: // REEL
        return m_reel == b.GetReel();
    }
}

bool CValeur::operator!=(const CValeur& b) const
{
    if (m_type == INDEFINI || b.m_type == INDEFINI) return m_type != b.m_type;
    return !(*this == b);
}

bool CValeur::Egal(const CValeur& b, double tol) const
{
    if (m_type == REEL && b.IsNumerique()) return std::fabs(m_reel - b.GetReel()) <= tol;
    return *this == b;
}

// Ordering: sens 0 for >, 1 for >=; tol applies when either side is real.
bool CValeur::CompareReels(const CValeur& b, int sens, double tol) const
{
    if (m_type == CARACTERE && b.m_type == CARACTERE) {
        const signed char x = static_cast<signed char>(m_texte[0]), y = static_cast<signed char>(b.m_texte[0]);
        return sens == 0 ? x > y : x >= y;
    }
    if (!IsNumerique() || !b.IsNumerique()) Erreur(ERREUR_TYPE);
    if (m_type == ENTIER && b.m_type == ENTIER) return sens == 0 ? m_entier > b.m_entier : m_entier >= b.m_entier;
    const double x = GetReel(), y = b.GetReel();
    return sens == 0 ? x > y + tol : x >= y - tol;
}

bool CValeur::operator>(const CValeur& b) const { return CompareReels(b, 0, 0.0); }
bool CValeur::operator>=(const CValeur& b) const { return CompareReels(b, 1, 0.0); }
bool CValeur::Superieur(const CValeur& b, double tol) const { return CompareReels(b, 0, tol); }
bool CValeur::SuperieurOuEgal(const CValeur& b, double tol) const { return CompareReels(b, 1, tol); }

bool CValeur::operator==(const char* texte) const
{
    if (m_type == INDEFINI) return false;
    if (m_type != CHAINE) Erreur(ERREUR_TYPE);
    return std::strcmp(m_texte, texte ? texte : "") == 0;
}

bool CValeur::operator==(char c) const
{
    if (m_type == INDEFINI) return false;
    if (m_type == CARACTERE) return m_texte[0] == c;
    if (m_type == CHAINE) return m_texte[0] == c && c && !m_texte[1];
    Erreur(ERREUR_TYPE);
}

bool CValeur::operator==(int n) const
{
    if (m_type == INDEFINI) return false;
    if (m_type == ENTIER) return m_entier == n;
    if (m_type == REEL) return Tronque(m_reel) == n;
    Erreur(ERREUR_TYPE);
}

bool CValeur::operator!=(int n) const
{
    if (m_type == INDEFINI) return true;
    if (m_type == ENTIER) return m_entier != n;
    Erreur(ERREUR_TYPE);
}

bool CValeur::operator==(bool b) const
{
    if (m_type == INDEFINI) return false;
    if (m_type != ENTIER) Erreur(ERREUR_TYPE);
    return (m_entier == 1 && b) || (m_entier == 0 && !b);
}

bool CValeur::operator!=(bool b) const
{
    if (m_type == INDEFINI) return true;
    return !(*this == b);
}

// ---------------------------------------------------------------------------------------
// Text forms

CString CValeur::Formate() const
{
    CString r;
    switch (m_type) {
    case CARACTERE: r = m_texte[0]; break;
    case CHAINE: r = m_texte; break;
    case ENTIER: r.Format("%ld", long(m_entier)); break;
    case REEL: r.Format("%#lg", m_reel); break;
    default: r = "NULL";
    }
    return r;
}

CString CValeur::FormateLitteral() const
{
    CString r;
    switch (m_type) {
    case CARACTERE: r.Format("'%c'", m_texte[0]); break;
    case CHAINE: r = CString("\"") + m_texte + "\""; break;
    default: r = Formate();
    }
    return r;
}

void CValeur::EcritValeur(CString& texte)
{
    const char* nom = m_nom ? m_nom : "NULL";
    switch (m_type) {
    case CARACTERE: texte.Format("%s='%c'", nom, m_texte[0]); break;
    case CHAINE: texte = CString(nom) + "=\"" + m_texte + "\""; break;
    case ENTIER: texte.Format("%s=%d", nom, int(m_entier)); break;
    case REEL: texte.Format("%s=%#lg", nom, m_reel); break;
    default: texte.Format("%s=NULL", nom);
    }
}

void CValeur::LitValeur(const CString& texte)
{
    Libere();
    const char* t = texte.c_str();
    const char* egal = std::strchr(t, '=');
    if (!egal) {
        SetNom(t);
        return;
    }
    SetNom(CString(t, int(egal - t)).c_str());
    const char* v = egal + 1;
    const bool numerique = m_typeDeclare == TYPE_INT || m_typeDeclare == TYPE_REAL;
    if (*v == '"') {
        const size_t n = std::strlen(v + 1);
        if (!numerique) StockeTexte(CString(v + 1, n ? int(n - 1) : 0).c_str(), CHAINE);
    } else if (*v == '\'') {
        if (!numerique && v[1]) StockeTexte(v + 1, CARACTERE);
    } else if (*v == 'N') {
        // NULL: undefined
    } else if (m_typeDeclare != TYPE_STRING) {
        int32_t n;
        if (LitEntierDecimal(v, n))
            StockeEntier(n);
        else
            StockeReel(ReelTexte(v));
    }
}

bool CValeur::Correspond(const char* texte, const char** reste, bool sauteBlancs) const
{
    if (sauteBlancs)
        while (IsBlanc(*texte)) ++texte;
    if (m_type == INDEFINI) return false;
    if (IsNumerique()) Erreur(ERREUR_TYPE);
    const char* p = texte;
    for (const char* s = m_texte; *s; ++s, ++p) {
        const char c = m_majuscules ? Majuscule(*p) : *p;
        if (c != *s) return false;
    }
    if (reste) *reste = p;
    return true;
}

bool CValeur::CorrespondExactement(const char* texte) const
{
    const char* reste = nullptr;
    if (!Correspond(texte, &reste, true)) return false;
    while (IsBlanc(*reste)) ++reste;
    return *reste == 0;
}
