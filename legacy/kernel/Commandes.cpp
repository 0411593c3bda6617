/*
 * Keeps commands in lists chosen by the high byte of their 16-bit code, and carries a chosen
 * command to its reader. Declaring finds or creates an item, and the menu builders then copy a
 * group behind the fixed items of list 0x11 or show the general list. A choice must pass the
 * permission test, then waits in the single request slot of k.menus until CommandePrend consumes
 * it. Item pointers are handed out and kept, which relies on a deque leaving its elements in place
 * when it grows at the end.
 */
#include "legacy/kernel/Commandes.h"

#include <algorithm>

#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ServicesNoyau.h"

namespace {

// High bytes that own a list. Any other goes to the general list: 0x2D01 does, since 0x2D is
// absent.
constexpr int GROUPES[] = {0x0F, 0x11, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2E};

bool EstGroupe(int h) { return std::find(std::begin(GROUPES), std::end(GROUPES), h) != std::end(GROUPES); }

ItemCommande* ChercheDans(std::deque<ItemCommande>& items, int code)
{
    for (ItemCommande& i : items)
        if ((i.code & 0xFFFF) == (code & 0xFFFF)) return &i;
    return nullptr;
}

bool CodeExclu(int code)
{
    switch (code) {
    case 9998:
    case 9999:
    case 10000:
    case 10001:
    case 10006:
    case 10007:
    case 10009:
    case 10010:
    case 11270:
    case 11271:
    case 11290:
    case 11794: return true;
    default: return false;
    }
}

} // namespace

ItemCommande* CommandeCherche(NoyauAncien& k, int code)
{
    const int h = (code >> 8) & 0xFF;
    if (EstGroupe(h)) {
        auto g = k.menus.groupes.find(h);
        if (g != k.menus.groupes.end())
            if (ItemCommande* i = ChercheDans(g->second, code)) return i;
    }
    // Also reached when the code's own group exists but lacks it.
    return ChercheDans(k.menus.general, code);
}

ItemCommande* CommandeRetrouve(NoyauAncien& k, ItemCommande* item)
{
    if (!item) return nullptr;
    ItemCommande* trouve = CommandeCherche(k, item->code);
    return trouve ? trouve : item;
}

// Codes of family 0x0F hold no state and give back 0x0F00. Otherwise the shown copy in the current
// menu and the declared item both get the value, so that they agree.
int CommandeEtat(NoyauAncien& k, int valeur, ItemCommande* item)
{
    if (!item) return 0;
    const int code = item->code & 0xFFFF;
    if (((code >> 8) & 0xFF) == 0x0F) return code & 0xFF00;
    if (CodeExclu(code) || !k.menus.menuCourant) return code;
    DescripteurMenu& m = k.menus.courant;
    for (int i = 0; m.items && i < m.nombre && i < int(m.items->size()); ++i) {
        ItemCommande& it = (*m.items)[size_t(i)];
        if (it.montre && (it.code & 0xFFFF) == code) {
            it.etat = valeur;
            break;
        }
    }
    ItemCommande* r = CommandeRetrouve(k, item);
    r->etat = valeur;
    return r->code;
}

int CommandePermise(NoyauAncien& k, const ItemCommande* item)
{
    if (!item) return 0;
    const int c = item->code & 0xFFFF;
    const int h = (c >> 8) & 0xFF;
    if (c == 0 || !k.affichage) return 0;
    const int mode = k.modeAffichage;
    if (mode == 19) {
        if (c == 9995 || c == 9996) return 1;
    } else if (mode == 14) {
        if (c == 9218 || c == 9995 || c == 9996) return 1;
    } else if (k.enCours != 1) {
        return c == 4364 || c == 9218 || c == 9219 ? 0 : 1;
    } else if (mode != 0) {
        if (h == 0x28 || h == 0x29 || h == 0x2A || h == 0x2B || h == 0x2C || h == 0x2E || h == 0x22 || h == 0x23 ||
            h == 0x25 || h == 0x27)
            return 0;
        if (h == 0x11 && c >= 4354 && c <= 4360) return 0;
        return 1;
    } else {
        if (k.genreEnregistrementCourant == 3 && (c == 4364 || c == 4365)) return 0;
        if (k.genreEnregistrementCourant == 7 && c == 9743) return 0;
        return 1;
    }
    // Reached only in modes 19 and 14, for codes not named above: the second hex digit must be F,
    // so 3898 (0x0F3A) passes and 4364 (0x110C) does not.
    return (c & 0x0F00) == 0x0F00 ? 1 : 0;
}

int CommandeChoisie(NoyauAncien& k, ItemCommande* item, int valeur, int)
{
    if (!CommandePermise(k, item)) return 0;
    CommandeEnAttente(k, valeur, item);
    return 1;
}

// There is one slot: a new request replaces one not yet taken. The item is held by pointer and
// must outlive the request.
void CommandeEnAttente(NoyauAncien& k, int valeur, ItemCommande* item) { k.menus.attente = {1, valeur, item}; }

// Skips the permission test, and declares an unknown code with an empty text so that the request
// has an item.
void CommandeEnAttenteCode(NoyauAncien& k, int valeur, int code)
{
    ItemCommande* item = CommandeCherche(k, code);
    if (!item) item = DeclareCommande(k, code, "");
    CommandeEnAttente(k, valeur, item);
}

int CommandeAnnule(NoyauAncien& k)
{
    if (!k.menus.attente.drapeau) return 0;
    k.erreursRun = -2;
    return 1;
}

int CommandePrend(NoyauAncien& k)
{
    CommandeAttente& a = k.menus.attente;
    if (!a.drapeau) return 0;
    // Cleared before the code is examined, so a request is consumed even when the result is 0.
    a.drapeau = 0;
    const int code = a.item ? a.item->code & 0xFFFF : 0;
    if (code == 3898) return 1;
    if (code == 3953) {
        FermeListeChoix(k);
        ConstruitPalette(k, 0);
        return 1;
    }
    return 0;
}

void MenuPrincipal(NoyauAncien& k, const char* titre)
{
    std::deque<ItemCommande>& g = k.menus.general;
    if (g.size() < 4) g.resize(4);
    g[0].texte = titre ? titre : "";
    for (ItemCommande& i : g) i.montre = 0;
    g[0].montre = g[3].montre = 1;
    // Mirrors the fourth item's offset from the right edge: width 800 and x 30 give 770.
    g[0].x = k.largeurFenetre - g[3].x;
    MenuDescripteur(k, 1, &k.menus.principal, 6, int(g.size()), &g, CommandeChoisie);
    CurseurAttente(k);
}

void MenuDescripteur(NoyauAncien&, int, DescripteurMenu* d, int valeur, int nombre, std::deque<ItemCommande>* items,
                     RappelMenu rappel)
{
    *d = DescripteurMenu{};
    d->nombre = nombre;
    d->items = items;
    d->un = 1;
    d->valeur = valeur;
    d->rappel = rappel;
    // The display that would receive the items is an empty hook here.
}

int MenuNombre(NoyauAncien& k) { return k.menus.menuCourant ? k.menus.courant.nombre : 0; }

int MenuCopieGroupe(NoyauAncien& k, int nombre, const ItemCommande* items)
{
    std::deque<ItemCommande>& s = k.menus.groupes[0x11];
    const int fixes = k.menus.nbFixes;
    if (int(s.size()) < fixes) s.resize(size_t(fixes));
    s.resize(size_t(fixes + std::max(0, nombre)));
    int tete = -1;
    for (int i = 0; i < nombre; ++i) {
        ItemCommande& copie = s[size_t(fixes + i)];
        copie = items[i];
        if (items[i].tete == 1) tete = fixes + i;
        // A copied link would still point into the source, so it is rebound to the latest head
        // copied. With 2 fixed items, a head at source index 0 lands in s[2], and its followers
        // link there.
        copie.lienTete = items[i].lienTete && tete >= 0 ? &s[size_t(tete)] : nullptr;
    }
    k.menus.courant.nombre = int(s.size());
    k.menus.courant.items = &s;
    return nombre;
}

int MenuSousGroupe(NoyauAncien& k, int type)
{
    FermeListeChoix(k);
    static const int groupes[12] = {0, 0, 0x22, 0x23, 0x24, 0, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B};
    const int g = type >= 0 && type < 12 ? groupes[type] : 0;
    std::vector<ItemCommande> copie;
    // Types 0, 1, 5 and those out of range have no group, which leaves just the fixed items in the
    // menu.
    if (g) copie.assign(k.menus.groupes[g].begin(), k.menus.groupes[g].end());
    MenuCopieGroupe(k, int(copie.size()), copie.data());
    k.menus.menuCourant = true;
    return k.affichage ? k.menus.nbFixes : 0;
}

ItemCommande* DeclareCommande(NoyauAncien& k, int code, const char* texte, int tete)
{
    const int h = (code >> 8) & 0xFF;
    std::deque<ItemCommande>& items = EstGroupe(h) ? k.menus.groupes[h] : k.menus.general;
    // A code already declared keeps its first text and head mark; the new arguments are ignored.
    if (ItemCommande* i = ChercheDans(items, code)) return i;
    ItemCommande item;
    item.code = code & 0xFFFF;
    item.texte = texte ? texte : "";
    item.tete = tete;
    item.montre = 1;
    // The general array keeps its first four items for the main menu.
    if (&items == &k.menus.general && items.size() < 4) items.resize(4);
    items.push_back(item);
    return &items.back();
}
