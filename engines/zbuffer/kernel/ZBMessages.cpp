/*
 * Looks up numbered kernel texts and passes them to the display hook, the message box or the
 * standard error stream. The two tables share one lookup and differ only in their fallback texts.
 * Loading errors are kept apart from this, as one last text and a count under a mutex.
 */
#include "engines/zbuffer/kernel/ZBMessages.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "engines/zbuffer/kernel/CRasView.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "platform/win32/WinSon.h"
#include "services/application/CrochetsApplication.h"

ZBCrochetAffiche ZBCrochetAffichage = nullptr;
int ZBBoitesSupprimees = 1;

namespace {

ZBTableMessages g_tableMnu;
ZBTableMessages g_tableTxt;

const ZBFormatsMessages FORMATS_MNU{"[?]", " ", "%d empty file msg.mnu"};
const ZBFormatsMessages FORMATS_TXT{"[?]", " ", "%d empty file msg.txt "};

std::mutex g_verrouChargement;
std::string g_derniereErreur;
int g_nombreErreurs = 0;

} // namespace

// An absent number is formatted into slot 0, which no valid number uses, so a pointer to such a
// text holds only until the next absent number in the same table. In a loaded ".mnu" table without
// text 9, the answer is "9 empty file msg.mnu".
const char* ZBChercheMessage(ZBTableMessages& table, int numero, const ZBFormatsMessages& formats)
{
    if (table.textes.empty() || table.nonCharge) return formats.nonCharge;
    if (numero < 1) return formats.sousUn;
    if (size_t(numero) < table.textes.size() && table.textes[size_t(numero)])
        return table.textes[size_t(numero)]->c_str();
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, formats.absent, numero);
    table.textes[0] = std::string(tampon);
    return table.textes[0]->c_str();
}

const char* ZBMessage(int numero) { return ZBChercheMessage(g_tableMnu, numero, FORMATS_MNU); }

const char* ZBMessageTexte(int numero) { return ZBChercheMessage(g_tableTxt, numero, FORMATS_TXT); }

void ZBAffiche(const char* texte, const char* origine)
{
    if (ZBCrochetAffichage) ZBCrochetAffichage(texte, origine);
}

int ZBSignale(int type, const char* texte)
{
    // An empty or null text stops here, before any beep or box.
    if (!texte || !*texte) return 0;
    if (type == 3) {
        ZBBip();
        ZBAffiche(ZBMessage(869), "ZBSignale");
        return 0;
    }
    if (type == 11) {
        ZBBip();
        return ZBBoiteMessage(ZBMessage(869), texte, true);
    }
    std::fprintf(stderr, "%s\n", texte);
    return 0;
}

int ZBSignaleMessage(int type, int numero) { return ZBSignale(type, ZBMessageTexte(numero)); }

// With boxes switched off the answer is the same 1 as for OK, so callers go on as if the user had
// agreed.
int ZBBoiteMessage(const char* titre, const char* texte, bool annulation)
{
    if (ZBBoitesSupprimees) return 1;
    const UINT boutons = annulation ? MB_OKCANCEL : MB_OK;
    return BoiteMessage(texte, titre, boutons | MB_ICONWARNING) == IDOK ? 1 : 0;
}

void ZBBip() { Beep(2000, 300); }

void ZBCurseur(ZBEtatNoyau& k, int type) { k.ZBCurseurActif = type == 3 ? 0 : 1; }

// The buffer needs 256 bytes, for up to 255 of text and the terminator; null asks for the count
// alone. The lock keeps text and count from the same moment.
int OVN_GetErreurChargement(char* tampon)
{
    std::lock_guard<std::mutex> garde(g_verrouChargement);
    if (tampon) {
        const size_t n = std::min<size_t>(g_derniereErreur.size(), 255);
        std::memcpy(tampon, g_derniereErreur.data(), n);
        tampon[n] = '\0';
    }
    return g_nombreErreurs;
}

void OVN_ResetErreurChargement()
{
    std::lock_guard<std::mutex> garde(g_verrouChargement);
    // Only the count restarts; the last text can still be read after a reset.
    g_nombreErreurs = 0;
}

// Returns the new count. A null text is stored as empty and still counts as an error.
int EnregistreErreurChargement(const char* texte)
{
    std::lock_guard<std::mutex> garde(g_verrouChargement);
    g_derniereErreur.assign(texte ? texte : "");
    if (g_derniereErreur.size() > 255) g_derniereErreur.resize(255);
    return ++g_nombreErreurs;
}
