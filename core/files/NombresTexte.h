#pragma once
// Numbers read from texts in the "C" form whatever the locale, on std::from_chars: what
// sscanf's "%d", "%u", "%f" and "%lg" read in the "C" locale. Leading blanks are skipped and
// an optional sign taken; reals are decimal with an optional exponent, "inf", "infinity"
// and "nan" (any case), or hexadecimal after "0x" (which must then follow); a real too large for its type reads
// +-infinity, one too small +-0. Integers as strtol and strtoul read them (saturated to
// the long range, a minus sign wrapping an unsigned value), then narrowed.
#include <cstddef>

class CString;

// The reader walks the caller's characters: the text must outlive it (a temporary text,
// which would leave it reading freed memory, is refused here).
class NCLecteurNombres {
public:
    explicit NCLecteurNombres(const char* texte);
    NCLecteurNombres(const char* debut, const char* fin);
    explicit NCLecteurNombres(const CString&& texte) = delete;

    // Each reads the next number and advances past it; false (the value unchanged and
    // nothing passed) when no number starts there.
    bool Lit(int& valeur);
    bool Lit(long& valeur);
    bool Lit(unsigned int& valeur);
    bool Lit(float& valeur);
    bool Lit(double& valeur);
    // A character of the format between two conversions: a blank passes any blanks, any
    // other character must come next and is passed. False when it is not there.
    bool Passe(char c);
    void PasseBlancs();

    // The numbers read so far: what sscanf would answer.
    int GetLus() const { return m_nLus; }
    const char* GetPosition() const { return m_pPosition; }
    bool IsFin() const { return m_pPosition >= m_pFin; }

private:
    const char* m_pPosition;
    const char* m_pFin;
    int m_nLus = 0;
};

// Numbers one after the other, each but the first after the separator character (a blank
// passing any blanks), as sscanf reads "%d,%f,%f" with ',' or "%f %f" with ' ': the count
// read before the first failure.
template <class... T>
int LitNombres(const char* texte, char separateur, T&... valeurs)
{
    NCLecteurNombres lecteur(texte);
    bool suite = true;
    bool premier = true;
    auto lit = [&](auto& valeur) {
        if (!suite) return;
        suite = (premier || lecteur.Passe(separateur)) && lecteur.Lit(valeur);
        premier = false;
    };
    (lit(valeurs), ...);
    return lecteur.GetLus();
}

// Where the number at the start of [debut, fin) ends, or null when none starts there, and
// its value (as above).
const char* LitNombre(const char* debut, const char* fin, float& valeur);
const char* LitNombre(const char* debut, const char* fin, double& valeur);
const char* LitNombre(const char* debut, const char* fin, long& valeur);
const char* LitNombre(const char* debut, const char* fin, unsigned long& valeur);

// The number at the start of a text (after blanks), or 0 when none starts it: what strtod
// and strtol (base 10) give in the "C" locale.
double ReelTexte(const char* texte);
long EntierTexte(const char* texte);
// The same with *fin after the number, or at the text when no number starts it: strtod's
// and strtol's (base 10) contract.
double LitReelTexte(const char* texte, const char** fin);
long LitEntierTexte(const char* texte, const char** fin);

bool IsBlancTexte(char c);
