/*
 * Evaluates arithmetic expressions held in text, with numbers, strings, characters, brackets,
 * functions and NOT. EvalueEntre first reads operands and operators into arrays, then reduces them
 * by priority; LitOperande calls it again for a bracket, and LitFonction gets there through
 * EvalueValeur. Each nesting level has its own operand array, kept in the object and reused, so
 * one object can't run two evaluations at once. Malformed input throws CArret, while text that
 * simply isn't an operand is reported by a false return and the position where reading stopped.
 */
#include "controller/expressions/CExpression.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "controller/values/ChercheFermeture.h"
#include "controller/values/CFstrtok.h"
#include "core/files/NombresTexte.h"

namespace {

constexpr double kDegres = 0.017453292519943295;
constexpr double kRadians = 57.29577951308232;

struct DefinitionOperateur {
    const char* symbole;
    int code;
    int priorite;
};
// Symbol, code for Applique, priority. A lower priority number binds tighter, so the four
// operators of priority 1 are applied before * and /: 2*7%4 groups as 2*(7%4).
constexpr DefinitionOperateur kOperateurs[8] = {{"+", 1, 3}, {"-", 2, 3}, {"*", 3, 2}, {"/", 4, 2},
                                                {"|", 5, 1}, {"^", 6, 1}, {"&", 7, 1}, {"%", 8, 1}};

struct DefinitionFonction {
    const char* nom;
    int code;
};
// The codes select the case in AppliqueFonction. The functions that return an angle must keep
// codes 5 to 7, because the conversion to degrees tests that range.
constexpr DefinitionFonction kFonctions[8] = {{"SQRT", 1}, {"SIN", 2},  {"COS", 3},  {"TAN", 4},
                                              {"ATAN", 5}, {"ASIN", 6}, {"ACOS", 7}, {"ABS", 8}};

bool Chiffre(char c) { return c >= '0' && c <= '9'; }
char Majuscule(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

const char* SauteBlancs(const char* p, const char* fin)
{
    while (p < fin && IsBlanc(*p)) ++p;
    return p;
}

} // namespace

// Orders symbols so that a longer one comes before its own prefix, with null last. OperateurEn
// takes the first match, so a prefix sorted earlier would hide the longer symbol.
int CExpression::CompareSymboles(const char* a, const char* b)
{
    if (!a || !b) return a ? -1 : (b ? 1 : 0);
    for (;; ++a, ++b) {
        if (!*a || !*b) return *a ? -1 : (*b ? 1 : 0); // the longer one first
        const signed char x = static_cast<signed char>(*a), y = static_cast<signed char>(*b);
        if (x != y) return x < y ? -1 : 1;
    }
}

CExpression::CExpression()
{
    for (int i = 0; i < 8; ++i) {
        m_operateurs[i].symbole.SetValeur(kOperateurs[i].symbole);
        m_operateurs[i].symbole.SetMajuscules(true);
        m_operateurs[i].priorite = kOperateurs[i].priorite;
        m_operateurs[i].code = kOperateurs[i].code;
        m_operateurs[i].longueur = int(std::strlen(kOperateurs[i].symbole));
    }
    std::sort(m_operateurs, m_operateurs + 8, [](const Operateur& a, const Operateur& b) {
        return CompareSymboles(a.symbole.GetChaine(), b.symbole.GetChaine()) < 0;
    });
    // The pointers are taken after the sort, since sorting moves the symbol objects that own the
    // text.
    for (Operateur& o : m_operateurs) o.texte = o.symbole.GetChaine();
    m_not.SetValeur("NOT");
    m_not.SetMajuscules(true);
    m_nbFonctions = 8;
    m_fonctions = new Fonction[8];
    for (int i = 0; i < 8; ++i) {
        const size_t n = std::strlen(kFonctions[i].nom);
        m_fonctions[i].longueur = int(n);
        // Each name is a separate allocation, terminator included, which the destructor frees
        // before the table itself.
        m_fonctions[i].nom = new char[n + 1];
        std::memcpy(m_fonctions[i].nom, kFonctions[i].nom, n + 1);
        m_fonctions[i].code = kFonctions[i].code;
        m_fonctions[i].arguments = 1;
    }
}

CExpression::~CExpression()
{
    for (int i = 0; i < m_nbFonctions; ++i) delete[] m_fonctions[i].nom;
    delete[] m_fonctions;
}

bool CExpression::Evalue(char* texte, char** reste, CValeur& resultat)
{
    const char* r = texte;
    const bool lu = Evalue(static_cast<const char*>(texte), &r, resultat);
    if (reste) *reste = const_cast<char*>(r);
    return lu;
}

bool CExpression::Evalue(const char* texte, const char** reste, CValeur& resultat)
{
    // The expression ends at the end of the text, a line feed or a carriage return.
    const char* fin = texte + std::strcspn(texte, "\r\n");
    return EvalueEntre(texte, fin, reste, resultat);
}

// Finds the operator that starts exactly at p, ignoring ASCII case, or returns null. Callers skip
// blanks first. The length test keeps the comparison from reading beyond fin.
const CExpression::Operateur* CExpression::OperateurEn(const char* p, const char* fin) const
{
    if (p >= fin) return nullptr;
    const char premier = Majuscule(*p);
    for (const Operateur& o : m_operateurs) {
        if (!o.longueur || o.texte[0] != premier || fin - p < o.longueur) continue;
        const char* s = o.texte;
        int k = 0;
        while (k < o.longueur && Majuscule(p[k]) == s[k]) ++k;
        if (k == o.longueur) return &o;
    }
    return nullptr;
}

// Returns the operand array of a nesting level, creating it on first use. Each array is its own
// allocation, so a pointer held by an outer level stays valid when a deeper level makes the vector
// grow. The extra slot receives the operand that is one too many, before EvalueEntre rejects it.
CValeur* CExpression::Operandes(int niveau)
{
    while (int(m_operandes.size()) <= niveau) m_operandes.emplace_back(new CValeur[MAX_OPERANDES + 1]);
    return m_operandes[size_t(niveau)].get();
}

bool CExpression::EvalueEntre(const char* debut, const char* fin, const char** reste, CValeur& resultat)
{
    resultat.Libere();
    // The operands of this level live in the expression and are reused.
    CValeur* operandes = Operandes(m_niveau);
    // Raises the level while this call runs, so that nested calls take another array. The
    // destructor lowers it again even when CArret is thrown, which keeps the object usable
    // afterwards.
    struct Niveau {
        int& n;
        explicit Niveau(int& niveau) : n(++niveau) {}
        ~Niveau() { --n; }
    } niveau(m_niveau);
    int codes[MAX_OPERANDES];
    int priorites[MAX_OPERANDES];
    int nOperandes = 0, nOperateurs = 0;
    bool negatif = false;

    const char* p = SauteBlancs(debut, fin);
    // A leading sign belongs to the first operand alone and is applied before any operator: -2+3
    // gives 1, not -5.
    if (const Operateur* signe = OperateurEn(p, fin); signe && (signe->code == 1 || signe->code == 2)) {
        negatif = signe->code == 2;
        p += signe->longueur;
    }
    const char* apres = p; // where reading stops
    bool pendant = false;  // an operator waits for its operand
    const char* avantOperateur = p;
    while (p < fin) {
        // From the second operand on, an operator must come first. Anything else ends the
        // expression, and the caller learns where through reste.
        if (nOperandes > 0) {
            const char* q = SauteBlancs(p, fin);
            const Operateur* o = OperateurEn(q, fin);
            if (!o || o->code < 1 || o->code > 9) break;
            avantOperateur = q;
            codes[nOperateurs] = o->code;
            priorites[nOperateurs] = o->priorite;
            pendant = true;
            p = q + o->longueur;
        }
        p = SauteBlancs(p, fin);
        bool non = false;
        const char* r = nullptr;
        if (m_not.Correspond(p, &r, false) && r <= fin) {
            non = true;
            p = SauteBlancs(r, fin);
        }
        bool lu = false;
        operandes[nOperandes].Libere();
        operandes[nOperandes].SetMajuscules(false);
        const char* suite = LitOperande(p, fin, operandes[nOperandes], lu);
        if (!lu) break;
        if (nOperandes == MAX_OPERANDES) throw CArret{ARRET_ERREUR}; // more operands than one expression holds
        // NOT acts on its single operand before any operator does, so NOT 0+2 gives 1+2 = 3.
        if (non) operandes[nOperandes].SetValeur(operandes[nOperandes].GetEntier() == 0 ? 1 : 0);
        if (nOperandes == 0 && negatif) operandes[0].Negation();
        ++nOperandes;
        if (pendant) ++nOperateurs;
        pendant = false;
        p = apres = suite;
    }
    if (pendant) {
        // A trailing operator: reading ends just before it and the result stays undefined.
        if (reste) *reste = avantOperateur;
        return nOperandes > 0;
    }
    if (reste) *reste = SauteBlancs(apres, fin);
    if (nOperandes == 0) return false;

    // Reduction: at level n every remaining operator of priority n or less, left to right.
    int indices[MAX_OPERANDES];
    // indices maps the remaining operands to their slots, so a reduction shifts integers instead
    // of copying values. For 2+3*4, level 2 puts 12 in slot 1, then level 3 adds it to slot 0,
    // giving 14.
    for (int i = 0; i < nOperandes; ++i) indices[i] = i;
    for (int niveau = 1; niveau <= 3; ++niveau) {
        int i = 0;
        while (i < nOperateurs) {
            if (priorites[i] > niveau) {
                ++i;
                continue;
            }
            // The result replaces the left operand. i stays put because the next operator slides
            // into its place, which gives left to right order: 8-3-2 becomes 5-2, then 3.
            Applique(codes[i], operandes[indices[i]], operandes[indices[i + 1]]);
            for (int k = i; k + 1 < nOperateurs; ++k) {
                codes[k] = codes[k + 1];
                priorites[k] = priorites[k + 1];
            }
            for (int k = i + 1; k + 1 < nOperandes; ++k) indices[k] = indices[k + 1];
            --nOperateurs;
            --nOperandes;
        }
    }
    resultat.SetValeur(operandes[indices[0]]);
    return true;
}

// Reads one operand at p and returns the position after it. When nothing there is an operand, lu
// stays false and p comes back unchanged; an operand that starts but is malformed throws.
const char* CExpression::LitOperande(const char* p, const char* fin, CValeur& operande, bool& lu)
{
    lu = false;
    if (p >= fin) return p;
    const char c = *p;
    if (c == m_ouvrante) {
        const char* fermeture = ChercheFermeture(p);
        // The closing bracket must lie before fin, since one found further on belongs to the text
        // outside this expression.
        if (fermeture >= fin || *fermeture != m_fermante) throw CArret{ARRET_ERREUR};
        const char* r = nullptr;
        CValeur interieur;
        const bool ok = EvalueEntre(p + 1, fermeture, &r, interieur);
        // The whole content must be consumed. Content such as 3 4 leaves a defined value and
        // throws, whereas empty content or 3+ leaves it undefined and counts as no operand.
        if (!ok || r != fermeture) {
            if (interieur.IsDefinie()) throw CArret{ARRET_ERREUR};
            return p;
        }
        operande.SetValeur(interieur);
        lu = true;
        return fermeture + 1;
    }
    if (Chiffre(c) || ((c == '-' || c == '+') && p + 1 < fin && Chiffre(p[1]))) {
        const char* q = p + 1;
        while (q < fin && Chiffre(*q)) ++q;
        if (q >= fin || (*q != '.' && *q != ',')) {
            // An integer; past 32 bits it is read as a real.
            long long n = 0;
            bool grand = false;
            for (const char* d = Chiffre(*p) ? p : p + 1; d < q; ++d) {
                n = n * 10 + (*d - '0');
                // Capping n keeps a long run of digits from overflowing. The cap is one above
                // INT_MAX so that -2147483648 still fits an int, while 2147483648 falls through to
                // the real branch.
                if (n > 2147483648LL) grand = true, n = 2147483648LL;
            }
            if (*p == '-') n = -n;
            if (!grand && n >= INT_MIN && n <= INT_MAX) {
                operande.SetValeur(int(n));
                lu = true;
                return q;
            }
        }
        // A real: "." or "," after the digits (the comma as the decimal separator).
        std::string nombre(p, q);
        // An exponent is accepted only after a decimal separator: 1.5e3 is read whole, but 1e5
        // stops after the 1. A sign is taken only right after the e, so 1.5-3 remains a
        // subtraction.
        if (q < fin && (*q == '.' || *q == ',')) {
            nombre += '.';
            ++q;
            while (q < fin && (Chiffre(*q) || *q == 'e' || *q == 'E' ||
                               ((*q == '-' || *q == '+') && (q[-1] == 'e' || q[-1] == 'E'))))
                nombre += *q++;
        }
        const char* arret = nullptr;
        operande.SetValeur(LitReelTexte(nombre.c_str(), &arret));
        lu = true;
        return p + (arret - nombre.c_str()); // the text maps one to one onto nombre
    }
    if (c == '"') {
        const char* fermeture = ChercheFermeture(p);
        if (fermeture >= fin || *fermeture != '"') throw CArret{ARRET_ERREUR};
        std::string texte;
        for (const char* s = p + 1; s < fermeture; ++s) {
            // Only a backslash before a quote is dropped; other backslashes stay in the string.
            if (*s == '\\' && s + 1 < fermeture && s[1] == '"') ++s;
            texte += *s;
        }
        operande.SetValeur(texte.c_str());
        lu = true;
        return fermeture + 1;
    }
    if (c == '\'') {
        // Exactly one character must stand between the quotes.
        if (p + 2 >= fin || p[2] != '\'') throw CArret{ARRET_ERREUR};
        operande.SetValeur(p[1]);
        lu = true;
        return p + 3;
    }
    return LitFonction(p, fin, operande, lu);
}

// Reads a function call, matching the name without regard to ASCII case. A name with no opening
// bracket after it is not a call, and the search goes on.
const char* CExpression::LitFonction(const char* p, const char* fin, CValeur& operande, bool& lu)
{
    for (int i = 0; i < m_nbFonctions; ++i) {
        const Fonction& f = m_fonctions[i];
        if (fin - p < f.longueur) continue;
        int k = 0;
        while (k < f.longueur && Majuscule(p[k]) == f.nom[k]) ++k;
        if (k < f.longueur) continue;
        const char* q = SauteBlancs(p + f.longueur, fin);
        if (q >= fin || *q != m_ouvrante) continue;
        const char* fermeture = ChercheFermeture(q);
        if (fermeture >= fin || *fermeture != m_fermante) throw CArret{ARRET_ERREUR};
        const std::string texte(q + 1, fermeture);
        CFstrtok lecteur;
        lecteur.SetChaine(texte.c_str());
        lecteur.m_brut = true;
        CValeur argument;
        // The argument is itself evaluated as an expression. A second one after a comma leaves the
        // reader short of its end and throws.
        if (!lecteur.LitValeur(",", argument) || !lecteur.IsFin() || !EvalueValeur(argument))
            throw CArret{ARRET_ERREUR};
        AppliqueFonction(f.code, argument, operande);
        lu = true;
        return fermeture + 1;
    }
    return p;
}

void CExpression::AppliqueFonction(int code, const CValeur& argument, CValeur& resultat) const
{
    if (!argument.IsDefinie()) {
        resultat.Libere();
        return;
    }
    double x = argument.GetReel();
    const bool degres = m_uniteAngle == UNITE_DEGRES;
    double r = 0;
    switch (code) {
    case 1:
        // Slightly negative values, down to -0.001, count as rounding noise and give 0; without
        // the max, sqrt would return NaN.
        if (x < -0.001) throw CArret{ARRET_ERREUR};
        r = std::sqrt(std::max(x, 0.0));
        break;
    case 2: r = std::sin(degres ? x * kDegres : x); break;
    case 3: r = std::cos(degres ? x * kDegres : x); break;
    case 4: r = std::tan(degres ? x * kDegres : x); break;
    case 5: r = std::atan(x); break;
    case 6:
    case 7:
        if (x < -1.001 || x > 1.001) throw CArret{ARRET_ERREUR};
        // Values within 0.001 of 1 or -1, on either side, snap to the limit, so 1.0005 doesn't
        // give NaN. It also means that ACOS of 0.9995 is exactly 0.
        x = x > 0.999 ? 1.0 : (x < -0.999 ? -1.0 : x);
        r = code == 6 ? std::asin(x) : std::acos(x);
        break;
    case 8: r = std::fabs(x); break;
    default: throw CArret{ARRET_ERREUR};
    }
    if (degres && code >= 5 && code <= 7) r *= kRadians;
    resultat.SetValeur(r);
}

// Combines a and b into a, with rules for undefined operands. In a sum or difference the undefined
// side counts as absent, so undefined - 5 gives -5. A product or quotient becomes 0, and the other
// operators leave a as it was.
void CExpression::Applique(int code, CValeur& a, const CValeur& b) const
{
    const bool aDefini = a.IsDefinie(), bDefini = b.IsDefinie();
    switch (code) {
    case 1:
        if (!aDefini)
            a.SetValeur(b);
        else if (bDefini)
            a += b;
        return;
    case 2:
        if (!bDefini) return;
        if (!aDefini) {
            a.SetValeur(b);
            a.Negation();
        } else {
            a -= b;
        }
        return;
    case 3:
    case 4:
        if (!aDefini || !bDefini) {
            a.SetValeur(0);
            return;
        }
        if (code == 3)
            a *= b;
        else
            a /= b;
        return;
    default:
        if (!aDefini || !bDefini) return;
        switch (code) {
        case 5: a |= b; return;
        case 6: a ^= b; return;
        case 7: a &= b; return;
        case 8: a %= b; return;
        }
    }
}

// Turns v into its value in place. Numbers pass unchanged, and a string whose quotes are removed
// succeeds while remaining text, which is why the typed variants below test IsNumerique again.
bool CExpression::EvalueValeur(CValeur& v)
{
    if (v.IsNumerique()) return true;
    if (!v.IsTexte()) return false;
    if (v.IsChaine() && v.EnleveGuillemets()) return true;
    const CString texte(v.GetChaine());
    const char* reste = nullptr;
    CValeur resultat;
    // Success needs the whole text to be consumed. This also rejects 3+, for which Evalue returns
    // true with reste on the operator, and text that continues after a line break.
    if (!Evalue(texte.c_str(), &reste, resultat) || *reste) return false;
    v.SetValeur(resultat);
    return v.IsDefinie();
}

// On failure n keeps its previous value. On success v itself has also been replaced by the
// evaluated number.
bool CExpression::EvalueEntier(CValeur& v, int& n)
{
    if (!EvalueValeur(v) || !v.IsNumerique()) return false;
    n = v.GetEntier();
    return true;
}

bool CExpression::EvalueReel(CValeur& v, double& x)
{
    if (!EvalueValeur(v) || !v.IsNumerique()) return false;
    x = v.GetReel();
    return true;
}
