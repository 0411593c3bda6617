#include "core/files/NombresTexte.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <limits>
#include <type_traits>

bool IsBlancTexte(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

namespace {

const char* PasseBlancs(const char* p, const char* fin)
{
    while (p < fin && IsBlancTexte(*p)) ++p;
    return p;
}

// Blanks, then an optional sign: where the digits start.
const char* PasseSigne(const char* p, const char* fin, bool& negatif)
{
    p = PasseBlancs(p, fin);
    negatif = false;
    if (p < fin && (*p == '+' || *p == '-')) {
        negatif = *p == '-';
        ++p;
    }
    return p;
}

bool IsHexa(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The magnitude of a real that does not fit its type: true when it is too large (then
// +-infinity), false when too small (then +-0), told by a wider type.
template <class Large>
bool TropGrand(const char* debut, const char* fin, std::chars_format format)
{
    Large v = 0;
    const auto r = std::from_chars(debut, fin, v, format);
    if (r.ec == std::errc()) return v > Large(1) || v < Large(-1);
    // Out of range even for the wider type: a positive exponent made it too large.
    for (const char* p = debut; p < r.ptr; ++p)
        if (*p == 'e' || *p == 'E' || *p == 'p' || *p == 'P') return p + 1 < r.ptr && p[1] != '-';
    return true;
}

template <class T, class Large>
const char* LitReel(const char* debut, const char* fin, T& valeur)
{
    bool negatif = false;
    const char* p = PasseSigne(debut, fin, negatif);
    std::chars_format format = std::chars_format::general;
    if (fin - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        // Once "0x" is read, a hexadecimal mantissa must follow, as scanf reads it.
        if (!((fin - p >= 3 && IsHexa(p[2])) || (fin - p >= 4 && p[2] == '.' && IsHexa(p[3])))) return nullptr;
        format = std::chars_format::hex;
        p += 2;
    }
    // A second sign is no number (from_chars would take a minus).
    if (p < fin && (*p == '+' || *p == '-')) return nullptr;
    T v = 0;
    const auto r = std::from_chars(p, fin, v, format);
    if (r.ec == std::errc::invalid_argument) return nullptr;
    if (r.ec == std::errc::result_out_of_range)
        v = TropGrand<Large>(p, r.ptr, format) ? std::numeric_limits<T>::infinity() : T(0);
    valeur = negatif ? -v : v;
    return r.ptr;
}

// The digits of an integer after its sign, as strtoul reads them: the end, or null.
const char* LitChiffres(const char* p, const char* fin, unsigned long& v, bool& deborde)
{
    const auto r = std::from_chars(p, fin, v, 10);
    if (r.ec == std::errc::invalid_argument) return nullptr;
    deborde = r.ec == std::errc::result_out_of_range;
    return r.ptr;
}

} // namespace

const char* LitNombre(const char* debut, const char* fin, float& valeur)
{
    return LitReel<float, double>(debut, fin, valeur);
}

const char* LitNombre(const char* debut, const char* fin, double& valeur)
{
    return LitReel<double, long double>(debut, fin, valeur);
}

const char* LitNombre(const char* debut, const char* fin, long& valeur)
{
    bool negatif = false;
    unsigned long v = 0;
    bool deborde = false;
    const char* suite = LitChiffres(PasseSigne(debut, fin, negatif), fin, v, deborde);
    if (!suite) return nullptr;
    const unsigned long limite = negatif ? (unsigned long)(LONG_MAX) + 1ul : (unsigned long)(LONG_MAX);
    if (deborde || v > limite)
        valeur = negatif ? LONG_MIN : LONG_MAX;
    else
        valeur = negatif ? (v == limite ? LONG_MIN : -long(v)) : long(v);
    return suite;
}

namespace {

// An unsigned integer as strtoul reads it into U: a magnitude beyond U's range gives its
// largest value, a minus sign negates within the range.
template <class U>
const char* LitNonSigne(const char* debut, const char* fin, U& valeur)
{
    bool negatif = false;
    unsigned long v = 0;
    bool deborde = false;
    const char* suite = LitChiffres(PasseSigne(debut, fin, negatif), fin, v, deborde);
    if (!suite) return nullptr;
    if (deborde || v > std::numeric_limits<U>::max())
        valeur = std::numeric_limits<U>::max();
    else
        valeur = negatif ? U(0) - U(v) : U(v);
    return suite;
}

} // namespace

const char* LitNombre(const char* debut, const char* fin, unsigned long& valeur)
{
    return LitNonSigne(debut, fin, valeur);
}

NCLecteurNombres::NCLecteurNombres(const char* texte)
    : m_pPosition(texte ? texte : ""), m_pFin(m_pPosition + std::strlen(m_pPosition))
{
}

NCLecteurNombres::NCLecteurNombres(const char* debut, const char* fin) : m_pPosition(debut), m_pFin(fin) {}

namespace {

template <class T, class Lu>
bool LitConversion(const char*& position, const char* fin, int& lus, T& valeur)
{
    Lu v{};
    const char* suite = LitNombre(position, fin, v);
    if (!suite) return false;
    // A value beyond an int's range is brought to its bound, as strtol does with 32-bit longs,
    // never wrapped round (a huge count read as -1).
    if constexpr (std::is_same_v<T, int> && std::is_same_v<Lu, long>)
        valeur = int(std::clamp<long>(v, INT_MIN, INT_MAX));
    else
        valeur = T(v);
    position = suite;
    ++lus;
    return true;
}

} // namespace

bool NCLecteurNombres::Lit(int& valeur) { return LitConversion<int, long>(m_pPosition, m_pFin, m_nLus, valeur); }
bool NCLecteurNombres::Lit(long& valeur) { return LitConversion<long, long>(m_pPosition, m_pFin, m_nLus, valeur); }
bool NCLecteurNombres::Lit(unsigned int& valeur)
{
    const char* suite = LitNonSigne(m_pPosition, m_pFin, valeur);
    if (!suite) return false;
    m_pPosition = suite;
    ++m_nLus;
    return true;
}
bool NCLecteurNombres::Lit(float& valeur) { return LitConversion<float, float>(m_pPosition, m_pFin, m_nLus, valeur); }
bool NCLecteurNombres::Lit(double& valeur)
{
    return LitConversion<double, double>(m_pPosition, m_pFin, m_nLus, valeur);
}

void NCLecteurNombres::PasseBlancs() { m_pPosition = ::PasseBlancs(m_pPosition, m_pFin); }

bool NCLecteurNombres::Passe(char c)
{
    if (IsBlancTexte(c)) {
        PasseBlancs();
        return true;
    }
    if (m_pPosition >= m_pFin || *m_pPosition != c) return false;
    ++m_pPosition;
    return true;
}

double ReelTexte(const char* texte)
{
    double v = 0.0;
    NCLecteurNombres lecteur(texte);
    return lecteur.Lit(v) ? v : 0.0;
}

long EntierTexte(const char* texte)
{
    long v = 0;
    NCLecteurNombres lecteur(texte);
    return lecteur.Lit(v) ? v : 0;
}

double LitReelTexte(const char* texte, const char** fin)
{
    double v = 0.0;
    NCLecteurNombres lecteur(texte);
    const bool lu = lecteur.Lit(v);
    *fin = lu ? lecteur.GetPosition() : texte;
    return lu ? v : 0.0;
}

long LitEntierTexte(const char* texte, const char** fin)
{
    long v = 0;
    NCLecteurNombres lecteur(texte);
    const bool lu = lecteur.Lit(v);
    *fin = lu ? lecteur.GetPosition() : texte;
    return lu ? v : 0;
}
