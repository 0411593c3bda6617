/*
 * Fetches category 16 texts and keeps the built-in one unless both formats reduce to the same
 * string of conversion letters. A table search supplies the built-in text, the catalogue is then
 * asked, and the comparison decides between the two.
 */
#include "services/messages/MessagesInterpreteur.h"

#include <cstring>
#include <string>

#include "services/messages/CMessage.h"
#include "services/messages/NumerosInterpreteur.h"

CString GetMessageInterpreteur(int numero) { return GetMessage(16, MsgInterpreteur::GROUPE, numero, 0); }

CString GetMessageInterpreteur(int groupe, int numero) { return GetMessage(16, groupe, numero, 0); }

namespace {

// The conversions of a format, one letter each: i int, l long, f double, s text, p pointer;
// false for a format that cannot be checked.
bool Conversions(const char* f, std::string& sorte)
{
    sorte.clear();
    if (!f) return false;
    for (const char* p = f; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        // p stays on the second "%", which the loop's own step then passes.
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0'", *p)) ++p;
        while (*p >= '0' && *p <= '9') ++p;
        if (*p == '.') {
            ++p;
            while (*p >= '0' && *p <= '9') ++p;
        }
        if (*p == '*') return false;
        int longueur = 0; // 0 none, 1 "l", 2 "ll" or other sizes
        while (*p && std::strchr("hlLqjzt", *p)) {
            // "h" and "ll" both give 2, which the tests below refuse; "%ld" gives 1 and is kept
            // apart from "%d".
            longueur += *p == 'l' ? 1 : 2;
            ++p;
        }
        // Must precede the strchr tests: strchr also finds the terminating zero, so a text ending
        // in "%" would pass as an integer and the loop would step past its end.
        if (!*p) return false;
        if (std::strchr("diouxXc", *p)) {
            if (longueur > 1) return false;
            sorte += longueur == 1 && *p != 'c' ? 'l' : 'i';
        } else if (std::strchr("fFeEgGaA", *p)) {
            if (longueur > 1) return false;
            sorte += 'f';
        } else if (*p == 's') {
            if (longueur) return false;
            sorte += 's';
        } else {
            return false; // %n, %p and anything unknown
        }
    }
    return true;
}

} // namespace

bool ConversionsCompatibles(const char* format, const char* modele)
{
    std::string a, b;
    return Conversions(format, a) && Conversions(modele, b) && a == b;
}

CString TexteMessageSur(int groupe, int numero, const char* interne)
{
    const CString texte = GetMessageInterpreteur(groupe, numero);
    // The default text has no conversions, so it would match a built-in text without any; hence
    // the test by name.
    if (texte.IsEmpty() || texte == "Unknown message" || !ConversionsCompatibles(texte, interne)) return interne;
    return texte;
}

bool TexteMessageTable(std::span<const TexteInterne> table, int groupe, int numero, CString& texte)
{
    for (const TexteInterne& t : table)
        if (t.groupe == groupe && t.numero == numero) {
            // The first matching entry wins; without a match, texte keeps its former value.
            texte = TexteMessageSur(groupe, numero, t.texte);
            return true;
        }
    return false;
}
