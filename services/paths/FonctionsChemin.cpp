/*
 * Handles paths mainly as text: NormaliseSeparateurs unifies the separators, Coupe and Elements
 * cut a path into levels, and CheminRelatif and CheminAbsolu compare or join those levels. The
 * functions returning CString& change their argument in place and return that same object. Several
 * functions of the second half delegate to NCFileSystem, while IsRepertoire queries the disk
 * through WinStat.
 */
#include "services/paths/FonctionsChemin.h"

#include <cstring>

#include <sys/stat.h>
#include <vector>

#include "core/containers/NCListe.h"
#include "platform/win32/WinFile.h"
#include "services/filesystem/NCFileSystem.h"

namespace {

// The pieces of a text cut at every backslash.
std::vector<CString> Coupe(const CString& texte)
{
    std::vector<CString> r;
    int debut = 0;
    // The loop runs one step past the end to push the last piece. "a\b\" gives "a", "b" and "",
    // and an empty text gives one empty piece, so the result always has an element.
    for (int i = 0; i <= texte.GetLength(); ++i) {
        if (i < texte.GetLength() && texte[i] != '\\') continue;
        r.push_back(texte.Mid(debut, i - debut));
        debut = i + 1;
    }
    return r;
}

int CompteOccurrencesTexte(const CString& texte, const char* cherche)
{
    CString c(cherche);
    int n = 0;
    for (int i = texte.Find(c); i >= 0; i = texte.Find(c, i + c.GetLength())) ++n;
    return n;
}

} // namespace

void NormaliseSeparateurs(CString& chemin)
{
    if (chemin.IsEmpty()) return;
    chemin.Replace('/', '\\');
    chemin.Remove('"');
}

namespace {

// The elements of a path, as DecomposeChemin gives them.
bool Elements(const char* chemin, std::vector<CString>& r, bool& unc)
{
    CString c(chemin);
    NormaliseSeparateurs(c);
    r.clear();
    if (c.Find('\\') < 0 || c.Left(2) == ".." || c.Left(2) == ".\\") return false;
    unc = c.Left(2) == "\\\\";
    if (unc) {
        c = c.Mid(2);
    } else {
        CString lecteur = c.Left(2);
        // The drive letter is stored in upper case, so "c:\a" and "C:\a" give the same first
        // element.
        lecteur.SetAt(0, char(std::toupper((unsigned char)lecteur[0])));
        r.push_back(lecteur);
        c = c.Mid(3);
    }
    for (const CString& morceau : Coupe(c)) r.push_back(morceau);
    return true;
}

} // namespace

bool DecomposeChemin(const char* chemin, NCListe<CString>& elements, bool& unc)
{
    // Emptied before the path is examined, so a refused path leaves an empty list; unc then keeps
    // its previous value.
    elements.RAZ();
    std::vector<CString> e;
    if (!Elements(chemin, e, unc)) return false;
    for (const CString& morceau : e) *elements.AjouteElement() = morceau;
    return true;
}

// Skips the levels both paths share, then climbs from the base and descends to the target. For
// "C:\a\b\" and "C:\a\c\x.ovn" the common part is "C:" and "a", so one "..\" leaves b, then "c\"
// and "x.ovn" follow. Levels are compared without case, and the result keeps the target's
// spelling.
CString CheminRelatif(const char* base, const char* cible)
{
    CString b(base), t(cible);
    if (b.IsEmpty() || t.IsEmpty()) return t;
    std::vector<CString> B, T;
    bool uncB = false, uncT = false;
    if (!Elements(b, B, uncB) || !Elements(t, T, uncT)) return t;
    if (uncB != uncT || B[0].CompareNoCase(T[0]) != 0) return t;
    size_t nb = B.size(), nt = T.size(), i = 0;
    while (i + 1 < nb) {
        // The base's last element is a file name or empty and is never compared. Stopping at the
        // target's last element keeps T[i] in range and leaves a leaf to return.
        if (B[i].CompareNoCase(T[i]) != 0 || i + 1 == nt) break;
        ++i;
    }
    CString r;
    for (size_t k = i; k + 1 < nb; ++k) r += "..\\";
    for (size_t k = i; k + 1 < nt; ++k) r += T[k] + "\\";
    return r + T[nt - 1];
}

// Drops as many base levels as there are ".." steps, then adds the rest. With "C:\a\b\p.ovn" and
// "..\c\y.ncp", A is C:, a, b and k is 1, so "C:\a\" is kept, R's first element is skipped and
// "c\y.ncp" is appended. The steps are expected at the front of the relative path.
CString CheminAbsolu(const char* base, const char* relatif)
{
    CString b(base), r(relatif);
    NormaliseSeparateurs(b);
    NormaliseSeparateurs(r);
    if (r.IsEmpty() || r.Find(':') == 1 || r.Left(2) == "\\\\") return r;
    int dernier = b.ReverseFind('\\');
    std::vector<CString> A = dernier < 0 ? std::vector<CString>() : Coupe(b.Left(dernier));
    int k = CompteOccurrencesTexte(r, "..");
    CString feuille = r;
    std::vector<CString> R;
    bool avecR = r.Find('\\') >= 0;
    if (avecR) {
        int s = r.ReverseFind('\\');
        feuille = r.Mid(s + 1);
        R = Coupe(r.Left(s));
    }
    // More ".." steps than levels climb no higher than the first level.
    size_t garde = A.size() > size_t(k) ? A.size() - size_t(k) : 0;
    CString resultat;
    for (size_t i = 0; i < garde; ++i) resultat += A[i] + "\\";
    for (size_t i = size_t(k); avecR && i < R.size(); ++i) resultat += R[i] + "\\";
    return resultat + feuille;
}

CString DernierElement(const char* chemin)
{
    CString c(chemin);
    if (c.IsEmpty() || c[c.GetLength() - 1] == '\\') return CString();
    int i = std::max(c.ReverseFind('\\'), c.ReverseFind('/'));
    return i < 0 ? c : c.Mid(i + 1);
}

void GardeNomFichier(CString& chemin)
{
    // Only a backslash is a separator here, whereas DernierElement also cuts at a slash.
    int i = chemin.ReverseFind('\\');
    if (i >= 0) chemin = chemin.Mid(i + 1);
}

CString SansExtension(const char* nom)
{
    CString n(nom);
    // The first dot counts, while ExtensionFichier takes the last: "a.b.c" has the base "a" and
    // the extension "c".
    int i = n.Find('.');
    return i < 0 ? n : n.Left(i);
}

CString ExtensionFichier(const char* nom, bool sansPoint)
{
    CString n(nom);
    int i = n.ReverseFind('.');
    if (i < 0) return CString();
    return n.Mid(sansPoint ? i + 1 : i);
}

CString AjouteExtension(const char* nom, const char* extension)
{
    CString n(nom), e(extension);
    if (e.IsEmpty()) return n;
    // The comparison ignores case and keeps the existing spelling. No dot is supplied, so the
    // extension must bring its own.
    if (n.GetLength() >= e.GetLength() && n.Right(e.GetLength()).CompareNoCase(e) == 0) return n;
    return n + e;
}

CString ChangeExtension(const char* nom, const char* extension)
{
    CString e(extension);
    CString base = SansExtension(nom);
    if (!e.IsEmpty() && e[0] == '.') return base + e;
    return base + "." + e;
}

bool IsFichierZip(const char* nom) { return ExtensionFichier(nom, true) == "zip"; }

CString FiltreFichiers(const char* motif)
{
    CString m(motif);
    if (m.IsEmpty()) return CString();
    // Filter text for a Windows file dialog: label and pattern pairs separated by bars, closed by
    // a double bar.
    return "(" + m + ")|" + m + "|(*)|*||";
}

bool IsCheminAbsolu(const char* chemin)
{
    CString c(chemin);
    if (c.Left(2) == "\\\\") return true;
    return NCFileSystem::IsCheminAbsolu(c);
}

CString& NormaliseChemin(CString& chemin) { return NCFileSystem::NormaliseChemin(chemin); }

CString& NormaliseRepertoire(CString& chemin)
{
    if (chemin.IsEmpty()) return chemin;
    NCFileSystem::NormaliseChemin(chemin);
    // Done after the normalisation, which can itself remove a final backslash.
    if (chemin.IsEmpty() || chemin[chemin.GetLength() - 1] != '\\') chemin += '\\';
    return chemin;
}

CString& NormaliseRepertoireSlash(CString& chemin) { return NCFileSystem::NormaliseRepertoire(chemin); }

bool CreeArborescence(const char* chemin)
{
    NCFileSystem fs(true);
    return fs.CreeArborescence(chemin);
}

bool CreeRepertoire(const char* repertoire)
{
    NCFileSystem fs(true);
    return fs.CreeRepertoire(repertoire);
}

CString CheminRelatifSimple(const char* chemin, const char* base)
{
    CString c(chemin), b(base);
    // A plain, case-sensitive prefix test, so the base should end with a backslash: "C:\a" would
    // turn "C:\ab\x" into "b\x". The arguments are in the opposite order to CheminRelatif.
    if (IsCheminAbsolu(c) && IsCheminAbsolu(b) && c.Find(b) == 0) return c.Mid(b.GetLength());
    return c;
}

bool IsRepertoire(const char* chemin)
{
    struct stat st;
    return WinStat(chemin, &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsNomFeuille(const char* nom)
{
    if (!nom || !*nom || std::strpbrk(nom, "\\/:")) return false;
    return std::strcmp(nom, ".") != 0 && std::strcmp(nom, "..") != 0;
}
