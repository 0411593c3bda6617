/*
 * Scans a text once, copying ordinary characters and switching to path mode where IsDebutChemin
 * finds a mapped drive; path mode turns backslashes into slashes until a forbidden character or
 * the next path start.
 */
#include "platform/win32/TexteAffiche.h"

#include <string>

#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinFile.h"

namespace {

bool IsLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsAlphanumerique(char c) { return IsLettre(c) || (c >= '0' && c <= '9'); }

// Where an absolute stored path starts: a drive letter not inside a word, ':' and a separator.
bool IsDebutChemin(const std::string& t, size_t i)
{
    return i + 2 < t.size() && IsLettre(t[i]) && t[i + 1] == ':' && (t[i + 2] == '\\' || t[i + 2] == '/') &&
           (i == 0 || !IsAlphanumerique(t[i - 1]));
}

bool IsHorsChemin(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '<' || c == '>' || c == '|' || c == '*' || c == '?';
}

} // namespace

CString TexteAffiche(const char* texte)
{
    if (!texte) return CString();
    const std::string t = texte;
    std::string resultat;
    resultat.reserve(t.size());
    for (size_t i = 0; i < t.size();) {
        const std::string racine =
            IsDebutChemin(t, i) ? Utf8VersCp1252(std::string(RacineLecteur(t[i]).str())) : std::string();
        if (racine.empty()) {
            resultat += t[i++];
            continue;
        }
        // The separator after the colon is copied by the loop below, so a root of "/" is left out:
        // "C:\tmp" gives "/tmp", not "//tmp", while a root of "/mnt/d" turns "D:\a" into
        // "/mnt/d/a".
        if (racine != "/") resultat += racine;
        for (i += 2; i < t.size() && !IsHorsChemin(t[i]) && !IsDebutChemin(t, i); ++i)
            resultat += t[i] == '\\' ? '/' : t[i];
    }
    return CString(resultat);
}
