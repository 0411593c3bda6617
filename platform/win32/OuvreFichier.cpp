/*
 * Finds, opens and tests files by path, following shortcut files that stand for a file or one of
 * its folders. OuvreFichier tries the path itself first, while OuvreFichierUnicode and
 * AccesFichier start from the shortcut. The splitting functions at the end work on the text of a
 * path alone, and the shortcut search uses them to climb from folder to folder.
 */
#include "platform/win32/OuvreFichier.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/WinShellLink.h"

namespace {

// The extension of the leaf name (after the last backslash or slash) is "lnk", case
// included.
bool FeuilleEstRaccourci(const CString& chemin)
{
    const std::string& s = chemin.str();
    size_t separateur = s.find_last_of("\\/");
    std::string feuille = separateur == std::string::npos ? s : s.substr(separateur + 1);
    size_t point = feuille.rfind('.');
    return point != std::string::npos && feuille.compare(point + 1, std::string::npos, "lnk") == 0;
}

// A shortcut file is a regular file: a pipe or a device by that name is no shortcut, and is not
// waited on or read.
bool RaccourciLisible(const CString& chemin)
{
    FILE* f = OuvreFichierRegulier(CheminHote(chemin).c_str());
    if (!f) return false;
    std::fclose(f);
    return true;
}

// The shortcut tried before the path by the wide opener and the access test.
CString NomRaccourci(const char* chemin)
{
    if (IsRaccourci(chemin)) return CString(chemin);
    return CString(chemin) + ".lnk";
}

} // namespace

FILE* OuvreFichier(const char* chemin, const char* mode)
{
    if (!chemin || !mode) return nullptr;
    if (FILE* f = WinFopen(chemin, mode)) return f;
    // With no shortcut found the same path comes back and is tried again, so a null result and its
    // errno come from this second attempt.
    return WinFopen(ResoudCheminRaccourci(chemin), mode);
}

CString ResoudCheminRaccourci(const char* chemin)
{
    CString source(chemin);
    // A readable file wins over a shortcut beside it. A folder does not count as one, so its path
    // goes on to the search.
    if (FichierLisible(source)) return source;
    CString raccourci = FeuilleEstRaccourci(source) ? source : source + ".lnk";
    if (RaccourciLisible(raccourci)) return ResoudRaccourci(raccourci);

    // The nearest folder with a shortcut wins. For "C:\a\b\c.txt" with only "C:\a.lnk" present,
    // "C:\a\b.lnk" fails, the tail grows to "b\c.txt", and the result is the shortcut's target
    // followed by "\b\c.txt".
    CString dossier = RepertoireDuChemin(source);
    CString queue = NomFichierDuChemin(source);
    while (!dossier.IsEmpty()) {
        CString lien = dossier + ".lnk";
        if (RaccourciLisible(lien)) return ResoudRaccourci(lien) + "\\" + queue;
        int separateur = dossier.ReverseFind('\\');
        if (separateur < 0) break;
        queue = dossier.Mid(separateur + 1) + "\\" + queue;
        dossier = dossier.Left(separateur);
    }
    return source;
}

FILE* OuvreFichierUnicode(const char* chemin, const char* mode)
{
    if (!chemin || !mode) return nullptr;
    CString raccourci = NomRaccourci(chemin);
    // Here "x.txt.lnk" wins over an existing "x.txt", the reverse of OuvreFichier, and shortcuts
    // to parent folders are not searched.
    CString cible = RaccourciLisible(raccourci) ? ResoudRaccourci(raccourci) : CString(chemin);
    std::wstring cheminLarge = Cp1252VersWide(cible.str());
    std::wstring modeLarge = Cp1252VersWide(mode);
    return WinWfopen(cheminLarge.c_str(), modeLarge.c_str());
}

int AccesFichier(const char* chemin, int mode)
{
    if (!chemin) return -1;
    CString raccourci = NomRaccourci(chemin);
    // The shortcut and its target must both pass; a shortcut whose target is gone leaves the
    // answer to the path itself.
    if (WinAccess(raccourci, mode) == 0 && WinAccess(ResoudRaccourci(raccourci), mode) == 0) return 0;
    return WinAccess(chemin, mode);
}

bool FichierLisible(const char* chemin)
{
    if (!chemin || !*chemin) return false;
    const CString hote = CheminHote(chemin);
    if (hote.IsEmpty()) return false;
    // Without O_NONBLOCK, opening a pipe that has no writer would wait. A folder also opens
    // read-only, hence the fstat below.
    const int fd = ::open(hote.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat s {};
    const bool lisible = ::fstat(fd, &s) == 0 && !S_ISDIR(s.st_mode);
    ::close(fd);
    return lisible;
}

FILE* OuvreFichierRegulier(const char* cheminHote, bool* absent)
{
    if (absent) *absent = false;
    if (!cheminHote || !*cheminHote) {
        if (absent) *absent = true;
        return nullptr;
    }
    struct stat s {};
    // Checked before opening, since opening a device can act on it, and again on the descriptor in
    // case the name changed meanwhile.
    if (::stat(cheminHote, &s) == 0 && !S_ISREG(s.st_mode)) return nullptr;
    const int fd = ::open(cheminHote, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Tells a missing file from one that exists but cannot be opened.
        if (absent) *absent = errno == ENOENT || errno == ENOTDIR;
        return nullptr;
    }
    const int drapeaux = ::fcntl(fd, F_GETFL);
    // O_NONBLOCK served only the open; the caller's stream gets the ordinary blocking mode.
    if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || drapeaux == -1 ||
        ::fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK) == -1) {
        ::close(fd);
        return nullptr;
    }
    FILE* f = ::fdopen(fd, "rb");
    if (!f) ::close(fd);
    return f;
}

// Case is ignored, unlike in FeuilleEstRaccourci: "A.LNK" is a shortcut here, but
// ResoudCheminRaccourci looks for "A.LNK.lnk".
bool IsRaccourci(const char* chemin)
{
    if (!chemin) return false;
    const char* point = std::strrchr(chemin, '.');
    return point && CString(point + 1).CompareNoCase("lnk") == 0;
}

CString ResoudRaccourci(const char* chemin)
{
    if (!chemin || !*chemin) return CString();
    return LitCibleRaccourci(chemin);
}

// Each buffer given must hold the whole source and its terminator, as either part may take all of
// it.
void DecoupeCheminBase(const char* source, char* repertoire, char* feuille)
{
    if (!source) source = "";
    // The folder runs up to and including the last backslash or ':'.
    size_t longueurDossier = 0;
    for (size_t i = 0; source[i]; ++i)
        if (source[i] == '\\' || source[i] == ':') longueurDossier = i + 1;
    if (repertoire) {
        size_t n = longueurDossier;
        // The backslash is dropped but a colon stays: "C:\a\b.txt" gives "C:\a" and "b.txt", "C:b"
        // gives "C:" and "b".
        if (n > 0 && source[n - 1] == '\\') --n;
        std::memcpy(repertoire, source, n);
        repertoire[n] = '\0';
    }
    if (feuille) std::strcpy(feuille, source + longueurDossier);
}

void DecoupeChemin(const char* chemin, CString* repertoire, CString* feuille)
{
    CString source(chemin);
    int longueur = source.GetLength();
    CString dossier;
    CString nom;
    DecoupeCheminBase(source, dossier.GetBuffer(longueur + 1), nom.GetBuffer(longueur + 1));
    dossier.ReleaseBuffer();
    nom.ReleaseBuffer();
    if (repertoire) *repertoire = dossier;
    if (feuille) *feuille = nom;
}

CString NomFichierDuChemin(const char* chemin)
{
    CString feuille;
    DecoupeChemin(chemin, nullptr, &feuille);
    return feuille;
}

CString RepertoireDuChemin(const char* chemin)
{
    CString dossier;
    DecoupeChemin(chemin, &dossier, nullptr);
    return dossier;
}

CString RepertoireParent(const char* chemin)
{
    CString s(chemin);
    if (s.IsEmpty()) return s;
    if (s[s.GetLength() - 1] == '\\') s = s.Left(s.GetLength() - 1);
    int separateur = std::max(s.ReverseFind('\\'), s.ReverseFind('/'));
    if (separateur < 0) return CString();
    // The separator is kept, unlike in RepertoireDuChemin: "C:\a\b\" gives "C:\a\", and "C:\"
    // gives an empty string.
    return s.Left(separateur + 1);
}
