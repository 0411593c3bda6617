#include "platform/win32/WinBoiteMessage.h"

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
    if (jeu > 5) jeu = 0;
    if (defaut > 2) defaut = 0;
    return boutons[jeu][defaut];
}
