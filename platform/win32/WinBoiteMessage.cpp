/*
 * Picks a message box's default button from its flags and writes the box's text to stderr.
 */
#include "platform/win32/WinBoiteMessage.h"

#include <cstdio>
#include <string>

#include "platform/win32/WinCodePage.h"

int ReponseParDefautBoite(UINT type)
{
    static const int boutons[][3] = {
        {IDOK, IDOK, IDOK},            // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},    // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},  // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},       // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},           // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL}, // MB_RETRYCANCEL
    };
    UINT jeu = type & 0x0Fu;
    UINT defaut = (type >> 8) & 0x0Fu;
    // The low four bits choose the row and bits 8 to 11 the column; values outside the table fall
    // back to 0. With type 0x104, row 4 and column 1 give IDNO.
    if (jeu > 5) jeu = 0;
    if (defaut > 2) defaut = 0;
    return boutons[jeu][defaut];
}

void JournalBoite(const char* legende, const char* texte)
{
    const std::string l = legende ? Cp1252VersUtf8(legende) : std::string();
    const std::string t = texte ? Cp1252VersUtf8(texte) : std::string();
    if (!l.empty() && !t.empty())
        std::fprintf(stderr, "%s: %s\n", l.c_str(), t.c_str());
    else if (!l.empty() || !t.empty())
        std::fprintf(stderr, "%s\n", l.empty() ? t.c_str() : l.c_str());
}
