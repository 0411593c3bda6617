/*
 * Rewrites an NC program line by line, replacing or removing the leading block numbers.
 * NumeroteBlocs reads the source in batches and passes each line that IsBloc accepts through
 * RetireNumeroBloc, so an old number is gone before IsBlocG0 and the settings decide on a new one.
 * Other lines are copied as they stand.
 */
#include "ui/programs/NumerotationBlocs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/win32/FichierSortie.h"
#include "ui/programs/NCTextFile.h"

namespace {

int PremierSignificatif(const CString& ligne)
{
    int i = 0;
    while (i < ligne.GetLength() && (ligne[i] == ' ' || ligne[i] == '\t')) ++i;
    return i;
}

// The cast matters: isdigit is undefined for a negative char, such as an accented letter where
// char is signed.
bool IsChiffre(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

} // namespace

CString RetireNumeroBloc(const CString& ligne)
{
    const int i = PremierSignificatif(ligne);
    if (i >= ligne.GetLength() || std::toupper(static_cast<unsigned char>(ligne[i])) != 'N') return ligne;
    int j = i + 1;
    while (j < ligne.GetLength() && IsChiffre(ligne[j])) ++j;
    // An N with no digit after it is a word, not a number, so the line stays whole.
    if (j == i + 1) return ligne;
    while (j < ligne.GetLength() && (ligne[j] == ' ' || ligne[j] == '\t')) ++j;
    // The indent survives: "  N120 G1" gives i = 2 and j = 7, hence "  G1".
    return ligne.Left(i) + ligne.Mid(j);
}

bool IsBloc(const CString& ligne)
{
    const int i = PremierSignificatif(ligne);
    if (i >= ligne.GetLength()) return false;
    const char c = char(std::toupper(static_cast<unsigned char>(ligne[i])));
    if (c == '%' || c == '(' || c == ';') return false;
    if ((c == 'O' || c == ':') && i + 1 < ligne.GetLength() && IsChiffre(ligne[i + 1])) return false;
    return true;
}

bool IsBlocG0(const CString& ligne)
{
    // Depth rather than a flag, so in "(A (B) G0)" the G0 still counts as comment.
    int commentaire = 0;
    for (int i = 0, n = ligne.GetLength(); i < n; ++i) {
        const char c = ligne[i];
        if (c == '(') ++commentaire;
        if (c == ')' && commentaire > 0) --commentaire;
        if (c == ';') return false;
        if (commentaire > 0 || std::toupper(static_cast<unsigned char>(c)) != 'G') continue;
        if (i > 0 && std::isalnum(static_cast<unsigned char>(ligne[i - 1]))) continue;
        int j = i + 1;
        while (j < n && ligne[j] == '0') ++j;
        // One or two zeros, then neither digit nor point: G0 and G00 pass, while G01, G000 and
        // G0.5 do not.
        if (j > i + 1 && j - i - 1 <= 2 && (j >= n || (!IsChiffre(ligne[j]) && ligne[j] != '.'))) return true;
    }
    return false;
}

bool NumeroteBlocs(const char* source, const char* cible, const NCNumerotation& r)
{
    NCTextFile fichier;
    if (!fichier.Charge(source)) return false;
    // Written beside the target and put in its place once whole: a failed write keeps the
    // file there (the source itself, when renumbered where it is).
    FichierSortie sortie;
    if (!sortie.OuvreCible(cible)) return false;
    FILE* f = sortie.GetFlux();
    const int debut = std::max(0, r.debut), increment = std::max(1, r.increment);
    // A frequence of 0 becomes 1, which also keeps the modulo below from dividing by zero.
    const int maximum = std::max(debut, r.maximum), frequence = std::max(1, r.frequence);
    int numero = debut, blocs = 0;
    bool ok = true;
    const int n = int(fichier.GetNbLignes());
    for (int premiere = 0; ok && premiere < n; premiere += 1000) {
        NCListeProgString lignes;
        ok = fichier.LitLignes(premiere, 1000, lignes);
        for (UINT i = 0; ok && i < lignes.GetNombre(); ++i) {
            const CString& texte = lignes.Element(i)->texte;
            CString ligne = texte;
            if (IsBloc(texte)) {
                ligne = RetireNumeroBloc(texte);
                // With frequence 3, blocks 0, 3 and 6 qualify. The count includes blocks that
                // seulementG0 then leaves unnumbered.
                const bool numerote = r.modifier && blocs % frequence == 0 && (!r.seulementG0 || IsBlocG0(ligne));
                ++blocs;
                if (numerote) {
                    const int marge = PremierSignificatif(ligne);
                    CString numeroTexte;
                    numeroTexte.Format("N%d ", numero);
                    ligne = ligne.Left(marge) + numeroTexte + ligne.Mid(marge);
                    // Compared by subtraction so the sum cannot overflow. With debut 10, increment
                    // 10 and maximum 30, the numbers run 10, 20, 30, 10.
                    numero = numero > maximum - increment ? debut : numero + increment;
                }
            }
            ok = std::fputs(LPCTSTR(ligne), f) >= 0 && std::fputc('\n', f) != EOF;
        }
    }
    return ok && sortie.Termine();
}
