/*
 * Picks a text by ID, with a built-in French or English fallback, and fills its numbered
 * placeholders.
 */
#include "platform/ui/TextesCouche.h"

#include "platform/mfc/LangueInterface.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/TraductionsQt.h"

CString TexteCouche(UINT id, const char* anglais, const char* francais)
{
    const NCModuleRessources* r = AfxGetRessources();
    if (r && r->HasChaine(id)) return r->GetChaine(id);
    return LocaleDeLangue(GetLangueInterface()).language() == QLocale::French ? francais : anglais;
}

CString RemplitTexte(CString texte, std::initializer_list<CString> arguments)
{
    // One pass from the left, so that an argument holding "%2" is not replaced again.
    CString rempli;
    for (int i = 0; i < texte.GetLength(); ++i) {
        const char c = texte[i];
        // The digit gives a zero-based rank: '1' is 0, and the end of the text gives -1. With two
        // arguments, "%3" is copied unchanged, and only "%1" to "%9" can match.
        const int rang = i + 1 < texte.GetLength() ? texte[i + 1] - '1' : -1;
        if (c == '%' && rang >= 0 && rang < int(arguments.size())) {
            rempli += *(arguments.begin() + rang);
            ++i;
            continue;
        }
        rempli += c;
    }
    return rempli;
}
