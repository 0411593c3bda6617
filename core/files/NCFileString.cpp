/*
 * Splits a raw line into kind, key and value, and converts the value between text and typed data.
 * Analyse works from the raw text, while the writers replace the value alone and leave the raw
 * text as it was. The single-number readers leave their target unchanged when no number is found;
 * the array readers fill what they can and return true regardless. Angles are converted from
 * degrees on reading and back to degrees on writing.
 */
#include "core/files/NCFileString.h"

#include "core/files/NombresTexte.h"

#include "core/colours/NCCouleur.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/files/NCUIntV.h"
#include "core/geometry/NCVecteur2D.h"
#include "core/geometry/NCVecteur3D.h"
#include "core/files/TexteValeurs.h"

namespace {

// strchr also matches the NUL that ends the set, so a NUL character is ruled out first.
bool DansEnsemble(char c, const char* ensemble) { return c != '\0' && std::strchr(ensemble, c) != nullptr; }

std::string_view RogneFin(std::string_view s, const char* ensemble)
{
    while (!s.empty() && DansEnsemble(s.back(), ensemble)) s.remove_suffix(1);
    return s;
}

std::string_view RogneDebut(std::string_view s, const char* ensemble)
{
    while (!s.empty() && DansEnsemble(s.front(), ensemble)) s.remove_prefix(1);
    return s;
}

// Reads one number from the text between debut and fin (excluded).
template <typename T>
bool LitMorceau(const std::string& texte, size_t debut, size_t fin, T& valeur)
{
    // An empty piece leaves valeur as it was. Callers must keep fin within the text, because
    // memchr reads up to it.
    if (debut >= texte.size() || fin <= debut) return false;
    // The piece ends at its first NUL, as a C text would.
    const char* d = texte.data() + debut;
    const char* f = static_cast<const char*>(std::memchr(d, '\0', fin - debut));
    NCLecteurNombres lecteur(d, f ? f : texte.data() + fin);
    return lecteur.Lit(valeur);
}

// Reads one number of the value; false (valeur unchanged) when none starts it.
template <typename T>
bool LitValeur(const CString& texte, T& valeur)
{
    NCLecteurNombres lecteur(texte);
    return lecteur.Lit(valeur);
}

// Reads n elements separated by ';'. Without a ';' after the start, the element is not read
// and neither are the following ones: the writers end every element with ';'.
template <typename T>
bool LitTableau(const std::string& texte, T* valeurs, int n)
{
    size_t debut = 0;
    for (int i = 0; i < n; ++i) {
        size_t fin = debut <= texte.size() ? texte.find(';', debut) : std::string::npos;
        if (fin == std::string::npos) break;
        // An unreadable piece keeps the element's previous value but still uses up its place:
        // "1;;3;" sets elements 0 and 2, and "1;2" sets element 0 only.
        LitMorceau(texte, debut, fin, valeurs[i]);
        debut = fin + 1;
    }
    return true;
}

} // namespace

NCFileString::~NCFileString() = default;

void NCFileString::Efface()
{
    CString::Empty();
    m_nType = TYPE_NonAnalyse;
    m_nLigne = 0;
    m_sCle.Empty();
    m_sValeur.Empty();
}

void NCFileString::Analyse()
{
    std::string_view texte(str());
    m_nType = TYPE_NonAnalyse;
    m_sCle.Empty();
    m_sValeur.Empty();

    // Tested before the single bracket, which would match these lines too.
    if (texte.starts_with("[[")) {
        m_nType = TYPE_EnTete;
        m_sCle = "EnTete";
        // The set mixes the bracket with blanks and line ends, so "[[Abc]] " gives the value "Abc"
        // in one pass.
        m_sValeur = CString(RogneFin(texte.substr(2), "] \t\n\r"));
    } else if (texte.starts_with("[")) {
        m_nType = TYPE_Chapitre;
        m_sCle = CString(RogneFin(texte.substr(1), "] \t\n\r"));
    } else {
        m_nType = TYPE_Cle;
        // The first '=' splits the line: "Nom = a=b" gives the key "nom" and the value "a=b".
        // Further '=' signs directly after it are trimmed, so a value cannot begin with one.
        // Without any '=', the whole line becomes the key and the value stays empty.
        size_t egal = texte.find('=');
        std::string_view cle = egal == std::string_view::npos ? texte : texte.substr(0, egal);
        m_sCle = CString(RogneDebut(RogneFin(cle, " =\t"), " \t"));
        if (egal != std::string_view::npos)
            m_sValeur = CString(RogneFin(RogneDebut(texte.substr(egal + 1), " =\t"), " \n\r\t"));
    }
    // Applies to all three kinds, so even "EnTete" is stored as "entete" and comparisons with a
    // key need lower case.
    m_sCle.MakeLower();
}

bool NCFileString::LitEntier(int& valeur) const { return LitValeur(m_sValeur, valeur); }

bool NCFileString::LitNonSigne(unsigned int& valeur) const { return LitValeur(m_sValeur, valeur); }

bool NCFileString::LitReel(float& valeur) const { return LitValeur(m_sValeur, valeur); }

bool NCFileString::LitDouble(double& valeur) const { return LitValeur(m_sValeur, valeur); }

bool NCFileString::LitBooleen(bool& valeur) const
{
    int lu = 0;
    if (!LitValeur(m_sValeur, lu)) return false;
    // Any non-zero integer counts as true, so 2 does as well as 1.
    valeur = lu != 0;
    return true;
}

bool NCFileString::LitAngle(float& radians) const
{
    float degres = 0;
    if (!LitValeur(m_sValeur, degres)) return false;
    radians = float(double(degres) * NCDegresVersRadians);
    return true;
}

namespace {

// "%f<s>%f<s>%f" with the separator s: the count read.
int LitTroisReels(const CString& texte, char separateur, float& a, float& b, float& c)
{
    // The chain stops at the first failure, and the variables after that point keep the caller's
    // values.
    NCLecteurNombres l(texte);
    (void)(l.Lit(a) && l.Passe(separateur) && l.Lit(b) && l.Passe(separateur) && l.Lit(c));
    return l.GetLus();
}

} // namespace

bool NCFileString::LitVecteur3D(NCVecteur3D& v) const
{
    float a = 0, b = 0, c = 0;
    int lus = LitTroisReels(m_sValeur, ' ', a, b, c);
    if (lus < 3) {
        // The comma form is read into separate variables, so an attempt that gets no further than
        // the space form cannot disturb its results.
        float va = 0, vb = 0, vc = 0;
        int virgules = LitTroisReels(m_sValeur, ',', va, vb, vc);
        if (virgules > lus) {
            lus = virgules;
            a = va;
            b = vb;
            c = vc;
        }
    }
    bool lu = true;
    if (lus == 3) {
        v.x = a;
        v.y = b;
        v.z = c;
    } else if (lus == 1) {
        // A single number fills the three axes: "5" gives 5, 5, 5.
        v.x = v.y = v.z = a;
    } else {
        // With two numbers or none the vector is zeroed, so unlike with the single-number readers
        // its previous content is lost on failure.
        v.x = v.y = v.z = 0;
        lu = false;
    }
    v.Modifie();
    return lu;
}

bool NCFileString::LitVecteur2D(NCVecteur2D& v) const
{
    float a = 0, b = 0;
    NCLecteurNombres l(m_sValeur);
    // Both numbers go to locals first, so a missing second one leaves v untouched.
    if (!(l.Lit(a) && l.Lit(b))) return false;
    v.x = a;
    v.y = b;
    return true;
}

bool NCFileString::LitUIntV(NCUIntV& v) const
{
    // The value stays invalid unless both numbers are read and the first is not 0: "1 42" gives a
    // valid 42, "0 42" an invalid one. The result is true either way.
    v.SetInvalide();
    int valide = 0;
    unsigned int valeur = 0;
    NCLecteurNombres l(m_sValeur);
    if (l.Lit(valide) && l.Lit(valeur) && valide != 0) {
        v.SetValide();
        v.SetValeur(valeur);
        v.SetValide();
    }
    return true;
}

bool NCFileString::LitPlages(int n, int* plages) const
{
    for (int i = 0; i < n; ++i) plages[i] = 0;
    const std::string& texte = m_sValeur.str();
    size_t debut = 0;
    // Only pieces ended by ';' are handled, so "2;5" sets index 2 alone.
    for (size_t fin = texte.find(';'); fin != std::string::npos; fin = texte.find(';', debut)) {
        std::string morceau = texte.substr(debut, fin - debut);
        debut = fin + 1;
        int a = 0;
        int b = 0;
        // The bounds are the text before the first dot and after the last one: "5..7" gives 5 and
        // 7. The leading :: selects the free function over the member of the same name.
        size_t points = morceau.find("..");
        if (points == std::string::npos) {
            a = b = ::LitEntier(morceau.c_str());
        } else {
            a = ::LitEntier(morceau.substr(0, morceau.find('.')).c_str());
            b = ::LitEntier(morceau.substr(morceau.rfind('.') + 1).c_str());
        }
        // A start of -1 and a reversed range such as "7..5" are skipped, and the following pieces
        // are still read.
        if (a == -1 || b < a) continue;
        // Only the indexes of the table are set; the range is clipped, not walked.
        int premier = a < 0 ? 0 : a;
        // With n = 7, "5..9" sets indexes 5 and 6; a lone "9" gives premier 9 above dernier 6 and
        // sets nothing.
        int dernier = b >= n ? n - 1 : b;
        for (int i = premier; i <= dernier; ++i) plages[i] = 1;
    }
    return true;
}

bool NCFileString::LitTabReels(float* valeurs, int n) const
{
    const std::string& texte = m_sValeur.str();
    size_t debut = 0;
    for (int i = 0; i < n; ++i) {
        size_t fin = std::string::npos;
        if (debut <= texte.size()) {
            fin = texte.find(';', debut);
            // Falls back to a space, then to the end of the text, so "1 2 3" and "1;2;3" both fill
            // three elements. Unlike in LitTableau, the last one needs no separator.
            if (fin == std::string::npos) fin = texte.find(' ', debut);
        }
        if (fin == std::string::npos) fin = texte.size();
        // Once debut is past the end the piece is rejected, and the remaining elements keep their
        // values.
        LitMorceau(texte, debut, fin, valeurs[i]);
        debut = fin + 1;
    }
    return true;
}

bool NCFileString::LitTabEntiers(int* valeurs, int n) const { return LitTableau(m_sValeur.str(), valeurs, n); }

bool NCFileString::LitTabDoubles(double* valeurs, int n) const { return LitTableau(m_sValeur.str(), valeurs, n); }

bool NCFileString::LitTabAngles(float* radians, int n) const
{
    const std::string& texte = m_sValeur.str();
    size_t debut = 0;
    for (int i = 0; i < n; ++i) {
        size_t fin = debut <= texte.size() ? texte.find(';', debut) : std::string::npos;
        if (fin == std::string::npos) break;
        float degres = 0;
        // Converted through a local, so an unreadable piece leaves its angle alone and the array
        // never holds degrees.
        if (LitMorceau(texte, debut, fin, degres)) radians[i] = float(double(degres) * NCDegresVersRadians);
        debut = fin + 1;
    }
    return true;
}

bool NCFileString::LitTexte(CString& texte) const
{
    texte = m_sValeur;
    return true;
}

bool NCFileString::GetTexteApres(const char* motCle, CString& texte) const
{
    if (!motCle || !*motCle) return false;
    // The search is in the key, so on an analysed line motCle must be in lower case.
    int position = m_sCle.Find(motCle);
    if (position < 0) return false;
    // The position found in the key is applied to the raw text, which keeps its case, so both must
    // start at the same character. For "Origine 12" and "origine", 0 + 7 + 1 = 8 gives "12".
    int coupe = position + int(std::strlen(motCle)) + 1;
    // A keyword with nothing after it still succeeds, with an empty text.
    texte = coupe < GetLength() ? Mid(coupe) : CString();
    return true;
}

bool NCFileString::GetEntierApres(const char* motCle, int& valeur) const
{
    CString texte;
    if (!GetTexteApres(motCle, texte)) return false;
    return LitValeur(texte, valeur);
}

void NCFileString::SetEntier(int valeur) { m_sValeur.Format("%d", valeur); }

void NCFileString::SetNonSigne(unsigned int valeur) { m_sValeur.Format("%u", valeur); }

// Six decimals are kept, so 0.0000001 is written as 0.000000; the exponent form in SetDouble keeps
// such small values.
void NCFileString::SetReel(float valeur) { m_sValeur.Format("%f", double(valeur)); }

void NCFileString::SetDouble(double valeur) { m_sValeur.Format("%e", valeur); }

void NCFileString::SetAngle(float radians) { m_sValeur.Format("%f", double(radians) * NCRadiansVersDegres); }

void NCFileString::SetVecteur3D(const NCVecteur3D& v)
{
    m_sValeur.Format("%f %f %f", double(v.x), double(v.y), double(v.z));
}

void NCFileString::SetVecteur2D(const NCVecteur2D& v) { m_sValeur.Format("%f %f", double(v.x), double(v.y)); }

void NCFileString::SetUIntV(const NCUIntV& v) { m_sValeur.Format("%d %u", v.IsValide() ? 1 : 0, v.GetValeur()); }

void NCFileString::SetPlages(int n, const int* plages)
{
    m_sValeur.Empty();
    for (int i = 0; i < n; ++i) {
        if (plages[i] == 0) continue;
        // Each run of non-zero flags becomes one piece: 0,1,1,1,0,1 gives "1..3;5;", the form
        // LitPlages reads.
        int fin = i;
        while (fin + 1 < n && plages[fin + 1] != 0) ++fin;
        if (fin == i)
            m_sValeur.AppendFormat("%u;", unsigned(i));
        else
            m_sValeur.AppendFormat("%u..%u;", unsigned(i), unsigned(fin));
        // Resumes at the end of the run, and the loop's own increment then moves past it.
        i = fin;
    }
}

void NCFileString::SetTabReels(const float* valeurs, int n)
{
    m_sValeur.Empty();
    for (int i = 0; i < n; ++i) m_sValeur.AppendFormat("%f;", double(valeurs[i]));
}

void NCFileString::SetTabEntiers(const int* valeurs, int n)
{
    m_sValeur.Empty();
    // The last element gets its ';' too, because LitTableau drops one without it: 4 and 5 give
    // "4;5;".
    for (int i = 0; i < n; ++i) m_sValeur.AppendFormat("%d;", valeurs[i]);
}

void NCFileString::SetTabDoubles(const double* valeurs, int n)
{
    m_sValeur.Empty();
    for (int i = 0; i < n; ++i) m_sValeur.AppendFormat("%e;", valeurs[i]);
}

void NCFileString::SetTabAngles(const float* radians, int n)
{
    m_sValeur.Empty();
    for (int i = 0; i < n; ++i) m_sValeur.AppendFormat("%f;", double(radians[i]) * NCRadiansVersDegres);
}

bool NCFileString::LitCouleur(NCCouleur& c) const { return c.LitTexteLigne(m_sValeur); }

void NCFileString::SetCouleur(NCCouleur& c) { SetTexte(c.GetTexteLigne()); }
