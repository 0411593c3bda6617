/*
 * Cuts, trims, searches and compares texts, expands environment references and reads the tokens of
 * older line formats. The functions share no state; what passes from one call to the next is a
 * position held by the caller, as with LitEntierSuivant and LitNombreJeton. ExpandeVariables
 * repeats the single pass of ExpandeUneFois under limits on passes and size. Blanks trimmed here
 * are the space and the tab only, and digits are tested by ASCII range, independently of the
 * locale.
 */
#include "core/files/UtilitairesTexte.h"

#include "core/files/NombresTexte.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const int EXPANSIONS_MAX = 16;
const size_t LONGUEUR_EXPANSION_MAX = 1 << 16;
const int CHAMP_MAX = 199;
const int JETON_MAX = 19;

bool Chiffre(char c) { return c >= '0' && c <= '9'; }

bool Blanc(char c) { return c == ' ' || c == '\t'; }

// Appends by assigning at the index equal to the count, so it relies on Element to extend the list
// there.
void Ajoute(NCListeTabFixe<CString>& liste, const CString& morceau) { *liste.Element(liste.GetNombre()) = morceau; }

// Digits from p as a non-negative int, saturated at INT_MAX.
int LitChiffres(const char* p, const char* fin)
{
    // Accumulation stops once v passes INT_MAX, so v stays below about ten times that and cannot
    // overflow a long long, however many digits follow.
    long long v = 0;
    for (; p < fin && Chiffre(*p); ++p)
        if (v <= INT_MAX) v = v * 10 + (*p - '0');
    return v > INT_MAX ? INT_MAX : int(v);
}

CString SansBlancsFinaux(std::string texte)
{
    while (!texte.empty() && Blanc(texte.back())) texte.pop_back();
    return CString(texte);
}

// One left-to-right pass of the expansion; true when a value brought a '%' in.
std::string ExpandeUneFois(const std::string& texte, bool& apportePourcent)
{
    // i marks the start of the text not yet copied. Each break leaves it there, and the final
    // append copies the rest untouched. With A set to "x" and B unset, "%A%/%B%" gives "x/%B%". An
    // empty name, "%%", also stops the pass.
    std::string r;
    size_t i = 0;
    while (i < texte.size()) {
        size_t ouvre = texte.find('%', i);
        if (ouvre == std::string::npos) break;
        size_t ferme = texte.find('%', ouvre + 1);
        if (ferme == std::string::npos) break;
        std::string nom = texte.substr(ouvre + 1, ferme - ouvre - 1);
        const char* valeur = nom.empty() ? nullptr : std::getenv(nom.c_str());
        if (!valeur) break;
        r += texte.substr(i, ouvre - i);
        r += valeur;
        if (std::strchr(valeur, '%')) apportePourcent = true;
        i = ferme + 1;
    }
    r += texte.substr(i);
    return r;
}

} // namespace

CString ExtraitNomFichier(CString& chemin)
{
    // The caller's path is changed too: "a/b.nc" becomes "a\b.nc" and the result is "b.nc". A path
    // ending with a separator gives an empty name.
    chemin.Replace('/', '\\');
    int p = chemin.ReverseFind('\\');
    return p < 0 ? chemin : chemin.Mid(p + 1);
}

void SupprimeSeparateurFinal(CString& texte)
{
    int n = texte.GetLength();
    if (n > 0 && (texte[n - 1] == '\\' || texte[n - 1] == '/')) texte = texte.Left(n - 1);
}

void SupprimeSeparateurInitial(CString& texte)
{
    if (texte.GetLength() > 0 && (texte[0] == '\\' || texte[0] == '/')) texte = texte.Mid(1);
}

void SupprimeCaractere(CString& texte, char c) { texte.Remove(c); }

int CompteOccurrences(const CString& texte, const char* cherche)
{
    if (!cherche || !*cherche) return 0;
    const std::string& s = texte.str();
    size_t longueur = std::strlen(cherche);
    int n = 0;
    // The search resumes after the whole match, so "aa" is counted once in "aaa".
    for (size_t p = s.find(cherche); p != std::string::npos; p = s.find(cherche, p + longueur)) ++n;
    return n;
}

int CompteLignes(const CString& texte)
{
    int n = 0;
    for (char c : texte.str())
        if (c == '\n') ++n;
    return n;
}

// Room is requested for the current length only, so a caller may change characters in place but
// not lengthen the text.
char* GetTamponChaine(CString& texte) { return texte.GetBuffer(texte.GetLength()); }

// Cutting "aXbXc" at 'X' gives "a", "Xb", "Xc". Joining the pieces gives back the source text.
void Decoupe(const char* texte, char c, NCListeTabFixe<CString>& liste)
{
    liste.RAZ();
    std::string s = texte ? texte : "";
    if (s.empty()) {
        Ajoute(liste, CString());
        return;
    }
    size_t debut = 0;
    size_t p = s.find(c);
    if (p != 0 && p != std::string::npos) {
        Ajoute(liste, CString(s.substr(0, p)));
        debut = p;
    } else if (p == std::string::npos) {
        Ajoute(liste, CString(s));
        return;
    }
    while (debut < s.size()) {
        // The piece starts with its own c, so the search begins one character later; starting at
        // debut would find the same c again and never advance.
        size_t suivant = s.find(c, debut + 1);
        if (suivant == std::string::npos) suivant = s.size();
        Ajoute(liste, CString(s.substr(debut, suivant - debut)));
        debut = suivant;
    }
}

void DecoupeLignes(const char* texte, NCListeTabFixe<CString>& liste)
{
    liste.RAZ();
    std::string s = texte ? texte : "";
    if (s.empty()) {
        Ajoute(liste, CString());
        return;
    }
    size_t debut = 0;
    while (debut < s.size()) {
        size_t lf = s.find('\n', debut);
        // The LF stays with its line. A text ending with LF therefore gives no empty last line.
        size_t fin = lf == std::string::npos ? s.size() : lf + 1;
        Ajoute(liste, CString(s.substr(debut, fin - debut)));
        debut = fin;
    }
}

int ChercheDernier(const char* texte, const char* cherche, int position)
{
    if (!texte || !cherche || !*cherche) return -1;
    int n = int(std::strlen(texte));
    int m = int(std::strlen(cherche));
    if (position < 0 || position >= n) return -1;
    // The start is bounded twice: the match must end at or before position, and it must fit in the
    // text. In "G1 G1", position 4 finds index 3, while position 3 finds index 0. A cherche longer
    // than the text makes the bound negative and the loop does not run.
    for (int debut = std::min(position - m + 1, n - m); debut >= 0; --debut)
        if (std::strncmp(texte + debut, cherche, size_t(m)) == 0) return debut;
    return -1;
}

// Does not check that mot really stands at position; the caller must have found it there.
bool IsFinDeMot(const char* texte, int position, const char* mot)
{
    if (!texte || !mot || position < 0) return false;
    size_t n = std::strlen(texte);
    size_t m = std::strlen(mot);
    size_t fin = size_t(position) + m;
    if (fin >= n) return true;
    char suivant = texte[fin];
    if (suivant == ' ') return true;
    if (m == 0) return Chiffre(suivant);
    char dernier = mot[m - 1];
    if (dernier == ' ') return true;
    // Only a change between digit and non-digit ends the token, so "X" followed by "Y" does not.
    return Chiffre(dernier) != Chiffre(suivant);
}

bool FinitParChiffre(const CString& texte)
{
    int n = texte.GetLength();
    return n > 0 && Chiffre(texte[n - 1]);
}

bool CommenceParChiffre(const CString& texte) { return texte.GetLength() > 0 && Chiffre(texte[0]); }

CString ExpandeVariables(const char* texte)
{
    std::string r = texte ? texte : "";
    for (int passe = 0; passe < EXPANSIONS_MAX; ++passe) {
        bool apportePourcent = false;
        std::string suivant = ExpandeUneFois(r, apportePourcent);
        bool change = suivant != r;
        r = std::move(suivant);
        // Another pass is useful only if a value brought in a '%'. A variable whose value is its
        // own reference leaves the text unchanged and stops here. The size limit is tested after
        // the pass: it stops further growth but does not shorten the result.
        if (!apportePourcent || !change || r.size() > LONGUEUR_EXPANSION_MAX) break;
    }
    return CString(r);
}

bool IsAvant(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : "") < 0; }

bool NormaliseMot(const char* source, char* sortie)
{
    if (!sortie) return true;
    char* q = sortie;
    for (const char* p = source ? source : ""; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        // The unsigned copy makes bytes above 127 compare as such, so they are dropped; as a plain
        // char they could be negative.
        if (c == ' ' || c == '"' || c < 32 || c > 127) continue;
        *q++ = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : char(c);
    }
    *q = '\0';
    return q == sortie;
}

int LitCleAvantEgal(const char* source, char* sortie)
{
    if (!sortie) return 0;
    char* q = sortie;
    const char* p = source ? source : "";
    for (; *p && *p != '='; ++p)
        if (!Blanc(*p)) *q++ = *p;
    if (*p == '=') {
        *q = '\0';
        // For "AB = 5" sortie receives "AB" and the answer is 4, just after the '='. A found '='
        // gives at least 1, so 0 is free to mean none.
        return int(p - (source ? source : "")) + 1;
    }
    *q = '\0';
    return 0;
}

CString ChampAvantVirgule(const char* source)
{
    std::string s = source ? source : "";
    size_t virgule = s.find(',');
    std::string champ = s.substr(0, virgule);
    // The length is cut before the blanks are trimmed, so the result can be shorter than 199.
    // Leading blanks are kept.
    if (champ.size() > size_t(CHAMP_MAX)) champ.resize(size_t(CHAMP_MAX));
    return SansBlancsFinaux(champ);
}

CString ChampApresVirgule(const char* source)
{
    std::string s = source ? source : "";
    size_t virgule = s.find(',');
    if (virgule == std::string::npos) return CString();
    size_t seconde = s.find(',', virgule + 1);
    // "a,b ,c" gives "b"; without a second comma the field runs to the end of the text.
    std::string champ = s.substr(virgule + 1, seconde == std::string::npos ? std::string::npos : seconde - virgule - 1);
    if (champ.size() > size_t(CHAMP_MAX)) champ.resize(size_t(CHAMP_MAX));
    return SansBlancsFinaux(champ);
}

int LitPremierEntier(const char* source)
{
    if (!source) return 0;
    const char* p = source;
    while (*p && !Chiffre(*p)) ++p;
    return *p ? LitChiffres(p, p + std::strlen(p)) : 0;
}

bool LitEntierSuivant(const char* source, int& position, int& valeur)
{
    valeur = 0;
    if (!source || position < 0) return false;
    size_t n = std::strlen(source);
    size_t p = size_t(position);
    if (p >= n) return false;
    while (p < n && !Chiffre(source[p])) ++p;
    if (p >= n) return false;
    // A run of more than 19 digits is split, and the next call goes on with the remainder. In "N10
    // G2" from 0, the first call gives 10 and position 3, the second 2 and position 6.
    size_t fin = p;
    while (fin < n && Chiffre(source[fin]) && fin - p < size_t(JETON_MAX)) ++fin;
    valeur = LitChiffres(source + p, source + fin);
    position = int(fin);
    return true;
}

void LitNombreJeton(const char* source, int debut, int& suivant, float& valeur)
{
    valeur = 0.0f;
    suivant = debut;
    if (!source || debut < 0) return;
    size_t n = std::strlen(source);
    size_t p = size_t(debut);
    if (p > n) return;
    std::string jeton;
    while (p < n && jeton.size() < size_t(JETON_MAX) && std::strchr("+-.0123456789", source[p])) jeton += source[p++];
    // In "1.5,2" the comma is passed, giving 1.5 and suivant 4. A token stopped by the
    // 19-character limit has no ending character, so the next one is left for the following call.
    if (p < n && jeton.size() < size_t(JETON_MAX)) ++p; // the character that ended the token
    suivant = int(p);
    // An ending character alone still moves suivant by one, so repeated calls advance until the
    // end of the text.
    if (jeton.empty()) return;
    // "%f" in the "C" locale: an optional sign, digits and one point; what follows is ignored.
    float v = 0.0f;
    if (LitNombre(jeton.data(), jeton.data() + jeton.size(), v)) valeur = v;
}

int ChercheMotCle(const char*, int, int&) { return 0; }

const char* TexteMotCle(int) { return nullptr; }
