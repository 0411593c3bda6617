#include "controller/values/CFstrtok.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "controller/values/CValeur.h"
#include "core/files/NombresTexte.h"

namespace {

// Bracket nesting kept for one token; deeper brackets are ordinary text.
constexpr int kNiveauxCrochets = 20;

bool Dans(char c, const char* ensemble) { return c && std::strchr(ensemble, c); }

} // namespace

void OteGuillemets(char* texte)
{
    if (!texte) return;
    const size_t n = std::strlen(texte);
    if (n < 2 || texte[0] != '"' || texte[n - 1] != '"') return;
    char* e = texte;
    for (size_t i = 1; i + 1 < n; ++i) {
        if (texte[i] == '\\' && i + 2 < n && texte[i + 1] == '"') ++i;
        *e++ = texte[i];
    }
    *e = 0;
}

// Integers in C syntax with their base prefix (0x hexadecimal, 0 octal), as the token
// reader's conversions take them; the "C"-locale reader of core/files reads decimal only.
bool LitNonSigneC(const char* texte, unsigned& n)
{
    if (!texte || !*texte || *texte == '-' || *texte == '+' || *texte == ' ') return false;
    char* fin = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(texte, &fin, 0);
    if (fin == texte || *fin || errno == ERANGE || v > UINT_MAX) return false;
    n = unsigned(v);
    return true;
}

bool LitEntierC(const char* texte, int& n)
{
    if (!texte || !*texte || *texte == ' ') return false;
    char* fin = nullptr;
    errno = 0;
    const long long v = std::strtoll(texte, &fin, 0);
    if (fin == texte || *fin || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    n = int(v);
    return true;
}

CFstrtok::CFstrtok() : m_repetition(new unsigned char[256]()) {}

CFstrtok::~CFstrtok()
{
    delete[] m_repetition;
    delete[] m_copie;
}

bool CFstrtok::SetChaine(const char* texte)
{
    delete[] m_copie;
    m_copie = nullptr;
    m_position = nullptr;
    m_fin = true;
    if (!texte) return false;
    const size_t n = std::strlen(texte);
    m_copie = new char[n + 1];
    std::memcpy(m_copie, texte, n + 1);
    m_position = m_copie;
    m_fin = n == 0;
    return true;
}

char* CFstrtok::Suivant(const char* texte, const char* separateurs)
{
    if (!SetChaine(texte)) return nullptr;
    return Suivant(separateurs);
}

char* CFstrtok::Suivant(const char* separateurs)
{
    if (m_fin || !m_position) return nullptr;
    if (!separateurs) separateurs = "";
    // One separator, the common case, is compared directly.
    const char seul = separateurs[0] && !separateurs[1] ? separateurs[0] : 0;
    const auto separateur = [&](char c) { return seul ? c == seul : Dans(c, separateurs); };
    char* debut = m_position;
    char* p = debut;
    bool guillemets = false;
    char pile[kNiveauxCrochets];
    int niveaux = 0;
    m_dernierSeparateur = 0;
    for (; *p; ++p) {
        const char c = *p;
        if (!guillemets && niveaux == 0 && separateur(c)) {
            m_dernierSeparateur = c;
            break;
        }
        if (c == '"') {
            if (!guillemets)
                guillemets = true;
            else if (p == debut || p[-1] != '\\')
                guillemets = false;
        } else if (guillemets) {
            continue;
        } else if (c == '(' || c == '[') {
            if (niveaux < kNiveauxCrochets) pile[niveaux++] = c;
        } else if (niveaux > 0 && ((c == ')' && pile[niveaux - 1] == '(') || (c == ']' && pile[niveaux - 1] == '['))) {
            --niveaux;
        }
    }
    char* arret = p;
    m_position = *p ? p + 1 : p;
    while (separateur(*m_position)) {
        if (*m_position == m_dernierSeparateur && !m_repetition[static_cast<unsigned char>(*m_position)]) break;
        ++m_position;
    }
    if (!*m_position) m_fin = true;
    *arret = 0;
    while (arret > debut && arret[-1] == ' ') *--arret = 0;
    while (*debut == ' ') ++debut;
    if (!m_brut && *debut == '"') OteGuillemets(debut);
    return debut;
}

const char* CFstrtok::Reste()
{
    if (m_fin || !m_position) return nullptr;
    m_fin = true;
    return m_position;
}

bool CFstrtok::SetRepetition(char c, bool on)
{
    if (!m_repetition) m_repetition = new unsigned char[256]();
    m_repetition[static_cast<unsigned char>(c)] = on ? 1 : 0;
    return on;
}

bool CFstrtok::LitValeur(const char* separateurs, CValeur& v)
{
    const bool brut = m_brut;
    m_brut = true;
    char* t = Suivant(separateurs);
    m_brut = brut;
    if (!t) return false;
    if (*t == '"') {
        if (!m_brut) OteGuillemets(t);
        if (*t)
            v.SetValeur(t);
        else
            v.Libere();
        return true;
    }
    unsigned u;
    int n;
    if (!*t) {
        if (m_videIndefini)
            v.Libere();
        else
            v.SetValeur(0);
    } else if (t[0] == '0' && (t[1] == 'x' || t[1] == 'X') && LitNonSigneC(t, u)) {
        v.SetValeur(int(u));
    } else if (LitEntierC(t, n)) {
        v.SetValeur(n);
    } else {
        // A real in strtod syntax that begins like a number ("inf" and "nan" stay words).
        const char* fin = nullptr;
        const double x = Dans(*t, "+-.0123456789") ? LitReelTexte(t, &fin) : 0.0;
        if (fin && fin != t && !*fin && std::isfinite(x))
            v.SetValeur(x);
        else
            v.SetValeur(t);
    }
    return true;
}

bool CFstrtok::LitEntier(const char* separateurs, int& n)
{
    CValeur v;
    if (!LitValeur(separateurs, v) || !v.IsEntier()) return false;
    n = v.GetEntier();
    return true;
}

bool CFstrtok::LitNonSigne(const char* separateurs, unsigned& n)
{
    const char* t = Suivant(separateurs);
    return t && LitNonSigneC(t, n);
}

bool CFstrtok::LitReel(const char* separateurs, double& x)
{
    CValeur v;
    if (!LitValeur(separateurs, v) || !v.IsNumerique()) return false;
    x = v.GetReel();
    return true;
}

bool CFstrtok::LitCaractere(const char* separateurs, char& c)
{
    CValeur v;
    if (!LitValeur(separateurs, v) || !v.IsChaine() || v.Longueur() != 1) return false;
    c = v.GetChaine()[0];
    return true;
}

bool CFstrtok::LitBooleen(const char* separateurs, bool& b)
{
    const char* t = Suivant(separateurs);
    if (!t || (std::strcmp(t, "1") && std::strcmp(t, "0"))) return false;
    b = t[0] == '1';
    return true;
}
