// The main frame's menus, status-bar prompts and tooltips, every text taken from the message
// catalogue in the user's language: the menu resources give the structure only, and the
// popups are rebuilt from the tables below.
#include <algorithm>
#include <vector>

#include "plan/process/NCGamme.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CMultiDocTemplate.h"
#include "platform/ui/CWinApp.h"
#include "scene/gl/NCGLVue.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "ui/app/CMainFrame.h"

namespace {

struct Cle {
    int a, b, c, d;
};

// An item: a command and its label, a separator (no command, no label), or a popup (its
// label and its items).
struct Item {
    UINT id = 0;
    Cle cle{0, 0, 0, 0};
    std::vector<Item> sous;
    bool popup = false;
};

Item C(UINT id, int a, int b, int c, int d) { return Item{id, {a, b, c, d}, {}, false}; }
Item S() { return Item{}; }
Item P(int a, int b, int c, int d, std::vector<Item> sous) { return Item{0, {a, b, c, d}, std::move(sous), true}; }

// The identity of a saved view's item, the first of sixteen.
constexpr UINT ID_VUE_SAUVEE_PREMIERE = 33212;

CString Texte(const Cle& c) { return CatalogueMessages.GetMessage(c.a, c.b, c.c, c.d); }

// The popups of the menu bar by their label key [1,n,0,0].
std::vector<Item> Popup(int n, bool administrateur)
{
    switch (n) {
    case 1:
        return {C(57600, 1, 1, 1, 0),
                C(57601, 1, 1, 2, 0),
                C(57602, 1, 1, 3, 0),
                S(),
                P(1, 1, 13, 0, {C(33058, 1, 1, 25, 0), C(33091, 1, 1, 14, 0), C(33121, 1, 1, 15, 0)}),
                P(1, 1, 26, 0, {C(33060, 1, 1, 31, 0)}),
                S(),
                P(1, 1, 32, 0,
                  {C(33235, 1, 1, 32, 1), C(33236, 1, 1, 32, 2), C(33237, 1, 1, 32, 3), C(33238, 1, 1, 32, 4),
                   C(33239, 1, 1, 32, 5), C(33241, 1, 1, 32, 7)}),
                S(),
                C(57603, 1, 1, 4, 0),
                C(57604, 1, 1, 5, 0),
                S(),
                C(33201, 1, 1, 30, 0),
                S(),
                P(1, 1, 7, 0,
                  {C(32809, 1, 1, 8, 0), C(32810, 1, 1, 9, 0), C(32811, 1, 1, 10, 0), C(33029, 1, 1, 11, 0),
                   C(32813, 1, 1, 12, 0)}),
                S(),
                C(57616, 1, 1, 18, 0),
                S(),
                C(57665, 1, 1, 24, 0)};
    case 3:
        return {P(1, 3, 1, 0,
                  {C(32957, 8, 1, 0, 0), C(33056, 8, 2, 0, 0), C(32969, 8, 5, 0, 0), C(32971, 8, 3, 0, 0),
                   C(32970, 8, 4, 0, 0), C(33063, 8, 6, 0, 0), C(33072, 8, 7, 0, 0), C(33146, 8, 12, 0, 0),
                   C(33192, 8, 16, 0, 0), S(), C(33004, 1, 3, 3, 0)}),
                C(59393, 1, 3, 4, 0),
                S(),
                C(32818, 1, 3, 5, 0),
                C(32819, 1, 3, 6, 0),
                C(32820, 1, 3, 7, 0),
                C(33017, 1, 3, 8, 0),
                C(33155, 1, 3, 30, 0),
                S(),
                C(32874, 1, 3, 9, 0),
                C(32875, 1, 3, 10, 0),
                C(32876, 1, 3, 11, 0),
                S(),
                C(32901, 1, 3, 12, 0),
                C(32830, 1, 3, 31, 0),
                S(),
                C(33242, 1, 3, 34, 0),
                C(33243, 1, 3, 35, 0),
                S(),
                C(32881, 1, 3, 19, 0),
                S(),
                C(33062, 1, 3, 27, 0),
                S(),
                P(1, 11, 25, 5, {C(33210, 1, 11, 25, 1), C(33211, 1, 11, 25, 0), S()}),
                S(),
                C(33249, 1, 11, 29, 0),
                C(33250, 1, 11, 30, 0)};
    case 13: return {C(33157, 1, 13, 1, 0), C(33158, 1, 13, 2, 0), C(33159, 1, 13, 3, 0)};
    case 4:
        return {C(33041, 1, 4, 7, 0), C(33042, 1, 4, 1, 0), C(33098, 1, 4, 8, 0), C(32967, 1, 4, 5, 0),
                C(33044, 1, 4, 9, 0)};
    case 14: return {C(33064, 1, 14, 1, 0), C(33073, 1, 14, 2, 0), C(33104, 1, 14, 3, 0), C(33108, 1, 14, 4, 0)};
    case 7:
        return {C(33052, 1, 7, 11, 0),
                C(33053, 1, 7, 12, 0),
                C(33054, 1, 7, 13, 0),
                S(),
                C(43004, 1, 7, 2, 0),
                S(),
                C(57650, 1, 7, 3, 0),
                C(57651, 1, 7, 4, 0),
                C(57652, 1, 7, 5, 0),
                C(57649, 1, 7, 6, 0),
                S(),
                C(32908, 1, 7, 8, 0),
                C(32910, 1, 7, 9, 0)};
    case 12:
        return {C(33128, 1, 12, 1, 0), S(), C(33129, 1, 12, 2, 0), S(),
                P(1, 12, 3, 0, {C(33131, 1, 12, 3, 1), C(33132, 1, 12, 3, 2)})};
    case 6: return {C(32882, 1, 6, 1, 0), C(32858, 1, 3, 18, 0)};
    case 10: {
        std::vector<Item> items;
        if (administrateur) items = {C(32961, 1, 10, 1, 0), C(33005, 1, 10, 2, 0)};
        for (const Item& i : {C(32997, 1, 10, 3, 0), C(32990, 1, 10, 4, 0), C(33154, 1, 10, 5, 0)}) items.push_back(i);
        return items;
    }
    case 8: return {C(57670, 1, 8, 4, 0), S(), C(57664, 1, 8, 5, 0)};
    default: return {};
    }
}

// The menu bar's popups by position: without a plan (menu 128) and with one (menu 131).
const int POPUPS_SANS_GAMME[] = {1, 3, 7, 12, 6, 10, 8};
const int POPUPS_GAMME[] = {1, 3, 13, 4, 14, 7, 12, 6, 10, 8};

void Ajoute(CMenu& menu, const std::vector<Item>& items)
{
    for (const Item& i : items) {
        if (i.popup) {
            CMenu sous;
            sous.CreatePopupMenu();
            Ajoute(sous, i.sous);
            menu.AppendMenu(MF_POPUP | MF_STRING, UINT_PTR(sous.Detach()), Texte(i.cle));
        } else if (i.id == 0) {
            menu.AppendMenu(MF_SEPARATOR);
        } else {
            menu.AppendMenu(MF_STRING, i.id, Texte(i.cle));
        }
    }
}

// The saved views of the current plan after the first three items of their popup.
void AjouteVuesSauvees(CMenu& menu)
{
    NCGamme* gamme = GetGammeCourante();
    if (!gamme) return;
    NCGLListeVues& vues = gamme->GetListeVues();
    const CString numero = CatalogueMessages.GetMessage(1, 11, 25, 3);
    for (UINT j = 0; j < vues.GetNombre() && j < 16; ++j) {
        const NCGLVue* vue = vues.Element(j);
        CString texte;
        if (vue && !vue->m_sNom.IsEmpty())
            texte.Format("%s%d : %s", numero.c_str(), int(j), vue->m_sNom.c_str());
        else
            texte.Format("%s%d", numero.c_str(), int(j));
        menu.AppendMenu(MF_STRING, ID_VUE_SAUVEE_PREMIERE + j, texte);
    }
}

// The menu bars the frame shows: its own (no plan) and the plan templates' shared ones.
std::vector<std::pair<HMENU, bool>> BarresMenus(HMENU defaut)
{
    std::vector<std::pair<HMENU, bool>> barres;
    if (defaut) barres.emplace_back(defaut, false);
    CWinApp* app = AfxGetApp();
    for (POSITION p = app ? app->GetFirstDocTemplatePosition() : nullptr; p;)
        if (auto* modele = dynamic_cast<CMultiDocTemplate*>(app->GetNextDocTemplate(p)))
            if (modele->m_hMenuShared && std::none_of(barres.begin(), barres.end(),
                                                      [&](const auto& b) { return b.first == modele->m_hMenuShared; }))
                barres.emplace_back(modele->m_hMenuShared, true);
    return barres;
}

} // namespace

void CMainFrame::MetAJourMenus()
{
    RenommeBarreMenus();
    ReconstruitMenus();
}

void CMainFrame::RenommeBarreMenus()
{
    for (const auto& [barre, gamme] : BarresMenus(m_hMenuDefault)) {
        CMenu* menu = CMenu::FromHandle(barre);
        if (!menu) continue;
        const int* popups = gamme ? POPUPS_GAMME : POPUPS_SANS_GAMME;
        const int nombre = gamme ? int(std::size(POPUPS_GAMME)) : int(std::size(POPUPS_SANS_GAMME));
        for (int i = 0; i < nombre && i < int(menu->GetMenuItemCount()); ++i) {
            CMenu* sous = menu->GetSubMenu(i);
            if (!sous) continue;
            menu->ModifyMenu(UINT(i), MF_BYPOSITION | MF_POPUP | MF_STRING, UINT_PTR(sous->m_hMenu),
                             CatalogueMessages.GetMessage(1, popups[i], 0, 0));
        }
    }
    RecalcLayout();
    DrawMenuBar();
}

int CMainFrame::ReconstruitMenus()
{
    const bool administrateur = UtilisateurCourant && UtilisateurCourant->IsAdministrateur();
    int visites = 0;
    for (const auto& [barre, gamme] : BarresMenus(m_hMenuDefault)) {
        CMenu* menu = CMenu::FromHandle(barre);
        if (!menu) continue;
        for (int i = 0; i < int(menu->GetMenuItemCount()); ++i) {
            CMenu* sous = menu->GetSubMenu(i);
            if (!sous) continue;
            ++visites;
            CString libelle;
            menu->GetMenuString(UINT(i), libelle, MF_BYPOSITION);
            // The popup is known by its label, the catalogue text the relabelling wrote.
            int n = 0;
            for (int k : POPUPS_GAMME)
                if (libelle == CatalogueMessages.GetMessage(1, k, 0, 0)) n = k;
            if (n == 0) continue;
            while (sous->GetMenuItemCount() > 0) sous->DeleteMenu(0, MF_BYPOSITION);
            Ajoute(*sous, Popup(n, administrateur));
            if (n != 3) continue;
            // The saved views of the view popup.
            for (int j = 0; j < int(sous->GetMenuItemCount()); ++j) {
                CString texte;
                sous->GetMenuString(UINT(j), texte, MF_BYPOSITION);
                if (texte != CatalogueMessages.GetMessage(1, 11, 25, 5)) continue;
                if (CMenu* vues = sous->GetSubMenu(j)) AjouteVuesSauvees(*vues);
            }
        }
    }
    DrawMenuBar();
    return visites;
}

namespace {

struct CommandeCle {
    UINT id;
    Cle cle;
};

// The status-bar prompt of each command.
const CommandeCle INVITES[] = {
    {32794, {1, 2, 8, 1}},  {32809, {1, 1, 8, 1}},   {32810, {1, 1, 9, 1}},   {32811, {1, 1, 10, 1}},
    {32813, {1, 1, 12, 1}}, {32816, {1, 1, 22, 1}},  {32818, {1, 3, 5, 1}},   {32819, {1, 3, 6, 1}},
    {32820, {1, 3, 7, 1}},  {32830, {1, 3, 31, 1}},  {32838, {1, 2, 9, 1}},   {32840, {1, 4, 2, 1}},
    {32841, {1, 4, 3, 1}},  {32854, {1, 7, 7, 1}},   {32856, {1, 1, 13, 1}},  {32858, {1, 3, 18, 1}},
    {32872, {1, 2, 6, 1}},  {32874, {1, 3, 9, 1}},   {32875, {1, 3, 10, 1}},  {32876, {1, 3, 11, 1}},
    {32878, {1, 3, 17, 1}}, {32881, {1, 3, 19, 1}},  {32882, {1, 6, 1, 1}},   {32908, {1, 7, 8, 1}},
    {32910, {1, 7, 9, 1}},  {32957, {1, 3, 22, 1}},  {32961, {1, 10, 1, 0}},  {32967, {1, 4, 5, 1}},
    {32969, {1, 3, 23, 1}}, {32970, {1, 3, 26, 1}},  {32971, {1, 3, 25, 1}},  {32972, {1, 3, 24, 1}},
    {32990, {1, 10, 4, 0}}, {32997, {1, 10, 3, 0}},  {33002, {1, 2, 7, 1}},   {33004, {1, 3, 3, 1}},
    {33005, {1, 10, 2, 0}}, {33028, {1, 4, 6, 1}},   {33029, {1, 1, 11, 1}},  {33041, {1, 4, 7, 1}},
    {33042, {1, 4, 1, 1}},  {33044, {1, 4, 9, 1}},   {33052, {1, 7, 11, 1}},  {33053, {1, 7, 12, 1}},
    {33054, {1, 7, 13, 1}}, {33058, {1, 1, 25, 1}},  {33060, {1, 1, 26, 1}},  {33062, {1, 3, 27, 1}},
    {33064, {1, 14, 1, 0}}, {33073, {1, 14, 2, 0}},  {33091, {1, 1, 15, 1}},  {33098, {1, 4, 8, 1}},
    {33104, {1, 14, 3, 0}}, {33108, {1, 14, 4, 0}},  {33121, {1, 1, 14, 1}},  {33128, {1, 12, 1, 0}},
    {33129, {1, 12, 2, 0}}, {33131, {1, 12, 3, 1}},  {33132, {1, 12, 3, 2}},  {33146, {1, 3, 29, 0}},
    {33154, {1, 10, 5, 0}}, {33157, {1, 13, 1, 0}},  {33158, {1, 13, 2, 0}},  {33159, {1, 13, 3, 0}},
    {33184, {8, 16, 1, 0}}, {33185, {8, 16, 2, 0}},  {33186, {8, 16, 3, 0}},  {33187, {8, 16, 4, 0}},
    {33188, {8, 16, 5, 0}}, {33192, {1, 3, 32, 0}},  {33193, {8, 16, 1, 0}},  {33194, {8, 16, 3, 0}},
    {33195, {8, 16, 6, 0}}, {33196, {8, 16, 6, 0}},  {33201, {1, 1, 30, 0}},  {33235, {1, 1, 32, 1}},
    {33236, {1, 1, 32, 2}}, {33237, {1, 1, 32, 3}},  {33238, {1, 1, 32, 4}},  {33239, {1, 1, 32, 5}},
    {33241, {1, 1, 32, 7}}, {33249, {1, 11, 29, 0}}, {33250, {1, 11, 30, 0}}, {43004, {1, 7, 2, 1}},
    {57600, {1, 1, 1, 1}},  {57601, {1, 1, 2, 1}},   {57602, {1, 1, 3, 1}},   {57603, {1, 1, 4, 1}},
    {57604, {1, 1, 5, 1}},  {57606, {1, 1, 19, 1}},  {57607, {1, 1, 21, 1}},  {57609, {1, 1, 20, 1}},
    {57616, {1, 1, 18, 1}}, {57634, {1, 2, 4, 1}},   {57635, {1, 2, 3, 1}},   {57636, {1, 2, 10, 1}},
    {57637, {1, 2, 5, 1}},  {57641, {1, 2, 11, 1}},  {57643, {1, 2, 1, 1}},   {57644, {1, 2, 2, 1}},
    {57649, {1, 7, 6, 1}},  {57650, {1, 7, 3, 1}},   {57651, {1, 7, 4, 1}},   {57652, {1, 7, 5, 1}},
    {57664, {1, 8, 5, 1}},  {57665, {1, 1, 24, 1}},  {57666, {1, 8, 1, 1}},   {57670, {1, 8, 4, 1}},
    {59392, {1, 3, 2, 1}},  {59393, {1, 3, 4, 1}},
};

// The tooltip of each toolbar button and of the speed toolbar's controls.
const CommandeCle BULLES[] = {
    {32809, {8, 5, 1, 0}},  {32810, {8, 5, 2, 0}},  {32811, {8, 5, 3, 0}},  {32813, {8, 5, 5, 0}},
    {32818, {8, 3, 4, 0}},  {32819, {8, 3, 6, 0}},  {32820, {8, 3, 5, 0}},  {32830, {8, 4, 8, 0}},
    {32856, {8, 5, 6, 0}},  {32874, {8, 3, 7, 0}},  {32875, {8, 3, 8, 0}},  {32876, {8, 3, 9, 0}},
    {32901, {8, 3, 10, 0}}, {32965, {8, 4, 1, 0}},  {32966, {8, 4, 4, 0}},  {32967, {8, 6, 3, 0}},
    {33000, {8, 4, 5, 0}},  {33006, {8, 3, 1, 0}},  {33017, {8, 3, 3, 0}},  {33018, {8, 3, 14, 0}},
    {33029, {8, 5, 4, 0}},  {33034, {8, 4, 3, 0}},  {33035, {8, 4, 2, 0}},  {33036, {8, 4, 6, 0}},
    {33037, {8, 4, 7, 0}},  {33038, {8, 4, 9, 0}},  {33039, {8, 4, 10, 0}}, {33041, {8, 6, 1, 0}},
    {33042, {8, 6, 4, 0}},  {33043, {8, 6, 2, 0}},  {33044, {8, 6, 5, 0}},  {33046, {8, 3, 2, 0}},
    {33052, {8, 2, 1, 0}},  {33053, {8, 2, 2, 0}},  {33054, {8, 2, 7, 0}},  {33057, {8, 4, 11, 0}},
    {33062, {8, 3, 12, 0}}, {33064, {8, 6, 6, 0}},  {33071, {8, 7, 1, 0}},  {33073, {8, 6, 7, 0}},
    {33074, {8, 7, 2, 0}},  {33075, {8, 7, 3, 0}},  {33076, {8, 7, 4, 0}},  {33077, {8, 7, 5, 0}},
    {33078, {8, 7, 6, 0}},  {33079, {8, 8, 1, 0}},  {33080, {8, 8, 2, 0}},  {33081, {8, 8, 3, 0}},
    {33082, {8, 8, 4, 0}},  {33098, {8, 6, 8, 0}},  {33104, {8, 6, 9, 0}},  {33108, {8, 9, 0, 0}},
    {33111, {8, 4, 12, 0}}, {33112, {8, 7, 8, 0}},  {33113, {8, 7, 9, 0}},  {33114, {8, 7, 11, 0}},
    {33116, {8, 7, 10, 0}}, {33117, {8, 12, 0, 0}}, {33122, {8, 7, 12, 0}}, {33123, {8, 4, 13, 0}},
    {33124, {8, 4, 13, 1}}, {33125, {8, 4, 13, 2}}, {33148, {8, 7, 13, 0}}, {33151, {8, 4, 16, 0}},
    {33176, {8, 2, 3, 0}},  {33177, {8, 2, 4, 0}},  {33178, {8, 2, 6, 0}},  {33180, {8, 2, 5, 0}},
    {33183, {8, 4, 17, 0}}, {33201, {8, 1, 13, 0}}, {33203, {8, 4, 18, 0}}, {33232, {8, 3, 15, 0}},
    {57600, {8, 1, 1, 0}},  {57601, {8, 1, 2, 0}},  {57603, {8, 1, 3, 0}},  {57607, {8, 1, 10, 0}},
    {57634, {8, 1, 6, 0}},  {57635, {8, 1, 5, 0}},  {57637, {8, 1, 7, 0}},  {57643, {8, 1, 8, 0}},
    {57644, {8, 1, 9, 0}},  {57670, {8, 1, 12, 0}},
};

const Cle* Chercher(const CommandeCle* table, size_t n, UINT id)
{
    for (size_t i = 0; i < n; ++i)
        if (table[i].id == id) return &table[i].cle;
    return nullptr;
}

} // namespace

CString CMainFrame::GetTexteInvite(UINT id)
{
    const Cle* c = Chercher(INVITES, std::size(INVITES), id);
    return c ? Texte(*c) : CString();
}

CString CMainFrame::GetTexteBulle(UINT id)
{
    const Cle* c = Chercher(BULLES, std::size(BULLES), id);
    return c ? Texte(*c) : CString();
}
