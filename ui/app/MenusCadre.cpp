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
#include "ui/ressources/IdentifiantsCommandes.h"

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

CString Texte(const Cle& c) { return CatalogueMessages.GetMessage(c.a, c.b, c.c, c.d); }

// The popups of the menu bar by their label key [1,n,0,0].
std::vector<Item> Popup(int n, bool administrateur)
{
    switch (n) {
    case 1:
        return {C(ID_FILE_NEW, 1, 1, 1, 0),
                C(ID_FILE_OPEN, 1, 1, 2, 0),
                C(ID_FILE_CLOSE, 1, 1, 3, 0),
                S(),
                P(1, 1, 13, 0,
                  {C(ID_EXPORTE_GAMME, 1, 1, 25, 0), C(ID_EXPORTE_IMAGE_SCENE, 1, 1, 14, 0),
                   C(ID_EXPORTE_XML, 1, 1, 15, 0)}),
                P(1, 1, 26, 0, {C(ID_IMPORTE_GAMME, 1, 1, 31, 0)}),
                S(),
                P(1, 1, 32, 0,
                  {C(ID_IMPRIME_ONGLET_STATUT, 1, 1, 32, 1), C(ID_IMPRIME_ONGLET_INFORMATION, 1, 1, 32, 2),
                   C(ID_IMPRIME_ONGLET_ALERTES, 1, 1, 32, 3), C(ID_IMPRIME_ONGLET_ERREURS, 1, 1, 32, 4),
                   C(ID_IMPRIME_ONGLET_MESURES, 1, 1, 32, 5), C(ID_IMPRIME_ONGLETS_TOUS, 1, 1, 32, 7)}),
                S(),
                C(ID_FILE_SAVE, 1, 1, 4, 0),
                C(ID_FILE_SAVE_AS, 1, 1, 5, 0),
                S(),
                C(ID_CHARGE_VIDEO, 1, 1, 30, 0),
                S(),
                P(1, 1, 7, 0,
                  {C(ID_CHARGE_MACHINE, 1, 1, 8, 0), C(ID_CHARGE_LIBRAIRIE_OUTILS, 1, 1, 9, 0),
                   C(ID_CHARGE_BRUT, 1, 1, 10, 0), C(ID_CHARGE_PIECE, 1, 1, 11, 0), C(ID_CHARGE_BRIDE, 1, 1, 12, 0)}),
                S(),
                C(ID_FILE_MRU_FILE1, 1, 1, 18, 0),
                S(),
                C(ID_APP_EXIT, 1, 1, 24, 0)};
    case 3:
        return {P(1, 3, 1, 0,
                  {C(ID_BASCULE_BARRE_PRINCIPALE, 8, 1, 0, 0), C(ID_BASCULE_BARRE_FENETRES, 8, 2, 0, 0),
                   C(ID_BASCULE_BARRE_CHARGEMENT, 8, 5, 0, 0), C(ID_BASCULE_BARRE_SCENE, 8, 3, 0, 0),
                   C(ID_BASCULE_BARRE_PROGRAMME, 8, 4, 0, 0), C(ID_BASCULE_BARRE_SIMULATION, 8, 6, 0, 0),
                   C(ID_BASCULE_BARRE_MESURE, 8, 7, 0, 0), C(ID_BASCULE_BARRE_DETAIL, 8, 12, 0, 0),
                   C(ID_BASCULE_BARRE_VITESSE, 8, 16, 0, 0), S(), C(ID_PERSONNALISE_BARRES, 1, 3, 3, 0)}),
                C(ID_VIEW_STATUS_BAR, 1, 3, 4, 0),
                S(),
                C(ID_VUE_XY, 1, 3, 5, 0),
                C(ID_VUE_XZ, 1, 3, 6, 0),
                C(ID_VUE_YZ, 1, 3, 7, 0),
                C(ID_VUE_AJUSTEE, 1, 3, 8, 0),
                C(ID_VUE_BOUT_OUTIL, 1, 3, 30, 0),
                S(),
                C(ID_STYLE_FILAIRE, 1, 3, 9, 0),
                C(ID_STYLE_ARETES, 1, 3, 10, 0),
                C(ID_STYLE_OMBRE, 1, 3, 11, 0),
                S(),
                C(ID_VUE_TRAJECTOIRE, 1, 3, 12, 0),
                C(ID_PROGRAMME_TRAJECTOIRE_COMPENSEE, 1, 3, 31, 0),
                S(),
                C(ID_PROGRAMMES_ECLATER, 1, 3, 34, 0),
                C(ID_PROGRAMMES_FERMER, 1, 3, 35, 0),
                S(),
                C(ID_PLEIN_ECRAN, 1, 3, 19, 0),
                S(),
                C(ID_VUE_LOUPE, 1, 3, 27, 0),
                S(),
                P(1, 11, 25, 5, {C(ID_VUE_AJOUTE_SAUVEGARDE, 1, 11, 25, 1), C(ID_VUE_GESTIONNAIRE, 1, 11, 25, 0), S()}),
                S(),
                C(ID_VUE_OMBRES, 1, 11, 29, 0),
                C(ID_VUE_PASSES, 1, 11, 30, 0)};
    case 13:
        return {C(ID_MISE_EN_POSITION, 1, 13, 1, 0), C(ID_MOUVEMENT_AXES, 1, 13, 2, 0), C(ID_LUMIERES, 1, 13, 3, 0)};
    case 4:
        return {C(ID_SIMULATION_DEBUT, 1, 4, 7, 0), C(ID_SIMULATION_USINER, 1, 4, 1, 0),
                C(ID_SIMULATION_PAS_A_PAS, 1, 4, 8, 0), C(ID_SIMULATION_ARRETER, 1, 4, 5, 0),
                C(ID_SIMULATION_PARAMETRES, 1, 4, 9, 0)};
    case 14:
        return {C(ID_SIMULATION_COMPARAISON, 1, 14, 1, 0), C(ID_SIMULATION_MESURE, 1, 14, 2, 0),
                C(ID_SIMULATION_PLANS_COUPE, 1, 14, 3, 0), C(ID_SIMULATION_FILM, 1, 14, 4, 0)};
    case 7:
        return {C(ID_NOUVELLE_SCENE, 1, 7, 11, 0),
                C(ID_NOUVEAU_PROGRAMME, 1, 7, 12, 0),
                C(ID_NOUVEAU_MULTI_PROGRAMME, 1, 7, 13, 0),
                S(),
                C(ID_RAFRAICHIT, 1, 7, 2, 0),
                S(),
                C(ID_WINDOW_CASCADE, 1, 7, 3, 0),
                C(ID_WINDOW_TILE_HORZ, 1, 7, 4, 0),
                C(ID_WINDOW_TILE_VERT, 1, 7, 5, 0),
                C(ID_WINDOW_ARRANGE, 1, 7, 6, 0),
                S(),
                C(ID_BASCULE_WORKSPACE, 1, 7, 8, 0),
                C(ID_BASCULE_INFORMATIONS, 1, 7, 9, 0)};
    case 12:
        return {C(ID_BATCH_AJOUTER, 1, 12, 1, 0), S(), C(ID_BATCH_EXECUTER, 1, 12, 2, 0), S(),
                P(1, 12, 3, 0, {C(ID_BATCH_GENERAL, 1, 12, 3, 1), C(ID_BATCH_GAMME, 1, 12, 3, 2)})};
    case 6: return {C(ID_PREFERENCES, 1, 6, 1, 0), C(ID_RACCOURCIS, 1, 3, 18, 0)};
    case 10: {
        std::vector<Item> items;
        if (administrateur) items = {C(ID_UTILISATEUR_NOUVEAU, 1, 10, 1, 0), C(ID_UTILISATEUR_SUPPRIMER, 1, 10, 2, 0)};
        for (const Item& i : {C(ID_UTILISATEUR_CHANGER, 1, 10, 3, 0), C(ID_UTILISATEUR_MODIFIER, 1, 10, 4, 0),
                              C(ID_UTILISATEUR_INFORMATIONS, 1, 10, 5, 0)})
            items.push_back(i);
        return items;
    }
    case 8: return {C(ID_HELP, 1, 8, 4, 0), S(), C(ID_APP_ABOUT, 1, 8, 5, 0)};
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
        menu.AppendMenu(MF_STRING, ID_VUE_SAUVEGARDE_PREMIERE + j, texte);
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
    {ID_ALLER_A_LIGNE, {1, 2, 8, 1}},
    {ID_CHARGE_MACHINE, {1, 1, 8, 1}},
    {ID_CHARGE_LIBRAIRIE_OUTILS, {1, 1, 9, 1}},
    {ID_CHARGE_BRUT, {1, 1, 10, 1}},
    {ID_CHARGE_BRIDE, {1, 1, 12, 1}},
    {ID_CHARGE_ELEMENTS, {1, 1, 22, 1}},
    {ID_VUE_XY, {1, 3, 5, 1}},
    {ID_VUE_XZ, {1, 3, 6, 1}},
    {ID_VUE_YZ, {1, 3, 7, 1}},
    {ID_PROGRAMME_TRAJECTOIRE_COMPENSEE, {1, 3, 31, 1}},
    {ID_CHERCHE_SUIVANT, {1, 2, 9, 1}},
    {ID_SIMULATION_BLOC_SUIVANT, {1, 4, 2, 1}},
    {ID_SIMULATION_BLOC_PRECEDENT, {1, 4, 3, 1}},
    {ID_NOUVELLE_FENETRE, {1, 7, 7, 1}},
    {ID_EXPORTE_OBJETS, {1, 1, 13, 1}},
    {ID_RACCOURCIS, {1, 3, 18, 1}},
    {ID_CHERCHE_TEXTE, {1, 2, 6, 1}},
    {ID_STYLE_FILAIRE, {1, 3, 9, 1}},
    {ID_STYLE_ARETES, {1, 3, 10, 1}},
    {ID_STYLE_OMBRE, {1, 3, 11, 1}},
    {ID_VUE_OUTILS, {1, 3, 17, 1}},
    {ID_PLEIN_ECRAN, {1, 3, 19, 1}},
    {ID_PREFERENCES, {1, 6, 1, 1}},
    {ID_BASCULE_WORKSPACE, {1, 7, 8, 1}},
    {ID_BASCULE_INFORMATIONS, {1, 7, 9, 1}},
    {ID_BASCULE_BARRE_PRINCIPALE, {1, 3, 22, 1}},
    {ID_UTILISATEUR_NOUVEAU, {1, 10, 1, 0}},
    {ID_SIMULATION_ARRETER, {1, 4, 5, 1}},
    {ID_BASCULE_BARRE_CHARGEMENT, {1, 3, 23, 1}},
    {ID_BASCULE_BARRE_PROGRAMME, {1, 3, 26, 1}},
    {ID_BASCULE_BARRE_SCENE, {1, 3, 25, 1}},
    {ID_BASCULE_BARRE, {1, 3, 24, 1}},
    {ID_UTILISATEUR_MODIFIER, {1, 10, 4, 0}},
    {ID_UTILISATEUR_CHANGER, {1, 10, 3, 0}},
    {ID_REMPLACE_TEXTE, {1, 2, 7, 1}},
    {ID_PERSONNALISE_BARRES, {1, 3, 3, 1}},
    {ID_UTILISATEUR_SUPPRIMER, {1, 10, 2, 0}},
    {ID_CHARGE_PROGRAMMES, {1, 4, 6, 1}},
    {ID_CHARGE_PIECE, {1, 1, 11, 1}},
    {ID_SIMULATION_DEBUT, {1, 4, 7, 1}},
    {ID_SIMULATION_USINER, {1, 4, 1, 1}},
    {ID_SIMULATION_PARAMETRES, {1, 4, 9, 1}},
    {ID_NOUVELLE_SCENE, {1, 7, 11, 1}},
    {ID_NOUVEAU_PROGRAMME, {1, 7, 12, 1}},
    {ID_NOUVEAU_MULTI_PROGRAMME, {1, 7, 13, 1}},
    {ID_EXPORTE_GAMME, {1, 1, 25, 1}},
    {ID_IMPORTE_GAMME, {1, 1, 26, 1}},
    {ID_VUE_LOUPE, {1, 3, 27, 1}},
    {ID_SIMULATION_COMPARAISON, {1, 14, 1, 0}},
    {ID_SIMULATION_MESURE, {1, 14, 2, 0}},
    {ID_EXPORTE_IMAGE_SCENE, {1, 1, 15, 1}},
    {ID_SIMULATION_PAS_A_PAS, {1, 4, 8, 1}},
    {ID_SIMULATION_PLANS_COUPE, {1, 14, 3, 0}},
    {ID_SIMULATION_FILM, {1, 14, 4, 0}},
    {ID_EXPORTE_XML, {1, 1, 14, 1}},
    {ID_BATCH_AJOUTER, {1, 12, 1, 0}},
    {ID_BATCH_EXECUTER, {1, 12, 2, 0}},
    {ID_BATCH_GENERAL, {1, 12, 3, 1}},
    {ID_BATCH_GAMME, {1, 12, 3, 2}},
    {ID_BASCULE_BARRE_DETAIL, {1, 3, 29, 0}},
    {ID_UTILISATEUR_INFORMATIONS, {1, 10, 5, 0}},
    {ID_MISE_EN_POSITION, {1, 13, 1, 0}},
    {ID_MOUVEMENT_AXES, {1, 13, 2, 0}},
    {ID_LUMIERES, {1, 13, 3, 0}},
    {ID_VITESSE_DELAI, {8, 16, 1, 0}},
    {ID_VITESSE_VALEUR_DELAI, {8, 16, 2, 0}},
    {ID_VITESSE_BLOCS, {8, 16, 3, 0}},
    {ID_VITESSE_BLOC_PLUS, {8, 16, 4, 0}},
    {ID_VITESSE_BLOC_MOINS, {8, 16, 5, 0}},
    {ID_BASCULE_BARRE_VITESSE, {1, 3, 32, 0}},
    {ID_VITESSE_MENU_DELAI, {8, 16, 1, 0}},
    {ID_VITESSE_MENU_BLOCS, {8, 16, 3, 0}},
    {ID_VITESSE_MENU_SANS_ATTENTE, {8, 16, 6, 0}},
    {ID_VITESSE_SANS_ATTENTE, {8, 16, 6, 0}},
    {ID_CHARGE_VIDEO, {1, 1, 30, 0}},
    {ID_IMPRIME_ONGLET_STATUT, {1, 1, 32, 1}},
    {ID_IMPRIME_ONGLET_INFORMATION, {1, 1, 32, 2}},
    {ID_IMPRIME_ONGLET_ALERTES, {1, 1, 32, 3}},
    {ID_IMPRIME_ONGLET_ERREURS, {1, 1, 32, 4}},
    {ID_IMPRIME_ONGLET_MESURES, {1, 1, 32, 5}},
    {ID_IMPRIME_ONGLETS_TOUS, {1, 1, 32, 7}},
    {ID_VUE_OMBRES, {1, 11, 29, 0}},
    {ID_VUE_PASSES, {1, 11, 30, 0}},
    {ID_RAFRAICHIT, {1, 7, 2, 1}},
    {ID_FILE_NEW, {1, 1, 1, 1}},
    {ID_FILE_OPEN, {1, 1, 2, 1}},
    {ID_FILE_CLOSE, {1, 1, 3, 1}},
    {ID_FILE_SAVE, {1, 1, 4, 1}},
    {ID_FILE_SAVE_AS, {1, 1, 5, 1}},
    {ID_FILE_PRINT_SETUP, {1, 1, 19, 1}},
    {ID_FILE_PRINT, {1, 1, 21, 1}},
    {ID_FILE_PRINT_PREVIEW, {1, 1, 20, 1}},
    {ID_FILE_MRU_FILE1, {1, 1, 18, 1}},
    {ID_EDIT_COPY, {1, 2, 4, 1}},
    {ID_EDIT_CUT, {1, 2, 3, 1}},
    {ID_EDIT_FIND, {1, 2, 10, 1}},
    {ID_EDIT_PASTE, {1, 2, 5, 1}},
    {ID_EDIT_REPLACE, {1, 2, 11, 1}},
    {ID_EDIT_UNDO, {1, 2, 1, 1}},
    {ID_EDIT_REDO, {1, 2, 2, 1}},
    {ID_WINDOW_ARRANGE, {1, 7, 6, 1}},
    {ID_WINDOW_CASCADE, {1, 7, 3, 1}},
    {ID_WINDOW_TILE_HORZ, {1, 7, 4, 1}},
    {ID_WINDOW_TILE_VERT, {1, 7, 5, 1}},
    {ID_APP_ABOUT, {1, 8, 5, 1}},
    {ID_APP_EXIT, {1, 1, 24, 1}},
    {ID_HELP_INDEX, {1, 8, 1, 1}},
    {ID_HELP, {1, 8, 4, 1}},
    {ID_VIEW_TOOLBAR, {1, 3, 2, 1}},
    {ID_VIEW_STATUS_BAR, {1, 3, 4, 1}},
};

// The tooltip of each toolbar button and of the speed toolbar's controls.
const CommandeCle BULLES[] = {
    {ID_CHARGE_MACHINE, {8, 5, 1, 0}},
    {ID_CHARGE_LIBRAIRIE_OUTILS, {8, 5, 2, 0}},
    {ID_CHARGE_BRUT, {8, 5, 3, 0}},
    {ID_CHARGE_BRIDE, {8, 5, 5, 0}},
    {ID_VUE_XY, {8, 3, 4, 0}},
    {ID_VUE_XZ, {8, 3, 6, 0}},
    {ID_VUE_YZ, {8, 3, 5, 0}},
    {ID_PROGRAMME_TRAJECTOIRE_COMPENSEE, {8, 4, 8, 0}},
    {ID_EXPORTE_OBJETS, {8, 5, 6, 0}},
    {ID_STYLE_FILAIRE, {8, 3, 7, 0}},
    {ID_STYLE_ARETES, {8, 3, 8, 0}},
    {ID_STYLE_OMBRE, {8, 3, 9, 0}},
    {ID_VUE_TRAJECTOIRE, {8, 3, 10, 0}},
    {ID_PROGRAMME_PREMIERE_LIGNE, {8, 4, 1, 0}},
    {ID_PROGRAMME_DERNIERE_LIGNE, {8, 4, 4, 0}},
    {ID_SIMULATION_ARRETER, {8, 6, 3, 0}},
    {ID_PROGRAMME_CHERCHE, {8, 4, 5, 0}},
    {ID_VUE_REPERE_MACHINE, {8, 3, 1, 0}},
    {ID_VUE_AJUSTEE, {8, 3, 3, 0}},
    {ID_VUE_REFERENCE, {8, 3, 14, 0}},
    {ID_CHARGE_PIECE, {8, 5, 4, 0}},
    {ID_PROGRAMME_BLOC_SUIVANT, {8, 4, 3, 0}},
    {ID_PROGRAMME_BLOC_PRECEDENT, {8, 4, 2, 0}},
    {ID_PROGRAMME_DEBUT_TRAJECTOIRE, {8, 4, 6, 0}},
    {ID_PROGRAMME_FIN_TRAJECTOIRE, {8, 4, 7, 0}},
    {ID_PROGRAMME_OUVRE, {8, 4, 9, 0}},
    {ID_PROGRAMME_FERME, {8, 4, 10, 0}},
    {ID_SIMULATION_DEBUT, {8, 6, 1, 0}},
    {ID_SIMULATION_USINER, {8, 6, 4, 0}},
    {ID_SIMULATION_CHARGE_PROGRAMMES, {8, 6, 2, 0}},
    {ID_SIMULATION_PARAMETRES, {8, 6, 5, 0}},
    {ID_VUE_REPERE_PIECE, {8, 3, 2, 0}},
    {ID_NOUVELLE_SCENE, {8, 2, 1, 0}},
    {ID_NOUVEAU_PROGRAMME, {8, 2, 2, 0}},
    {ID_NOUVEAU_MULTI_PROGRAMME, {8, 2, 7, 0}},
    {ID_PROGRAMME_EDITION, {8, 4, 11, 0}},
    {ID_VUE_LOUPE, {8, 3, 12, 0}},
    {ID_SIMULATION_COMPARAISON, {8, 6, 6, 0}},
    {ID_MESURE_EPAISSEUR, {8, 7, 1, 0}},
    {ID_SIMULATION_MESURE, {8, 6, 7, 0}},
    {ID_MESURE_OPTION, {8, 7, 2, 0}},
    {ID_MESURE_POINT, {8, 7, 3, 0}},
    {ID_MESURE_PLAN, {8, 7, 4, 0}},
    {ID_MESURE_EFFACE, {8, 7, 5, 0}},
    {ID_MESURE_DISTANCE, {8, 7, 6, 0}},
    {ID_IMAGE_PREMIERE, {8, 8, 1, 0}},
    {ID_IMAGE_PRECEDENTE, {8, 8, 2, 0}},
    {ID_IMAGE_SUIVANTE, {8, 8, 3, 0}},
    {ID_IMAGE_DERNIERE, {8, 8, 4, 0}},
    {ID_SIMULATION_PAS_A_PAS, {8, 6, 8, 0}},
    {ID_SIMULATION_PLANS_COUPE, {8, 6, 9, 0}},
    {ID_SIMULATION_FILM, {8, 9, 0, 0}},
    {ID_PROGRAMME_SUPPRIME_MARQUES, {8, 4, 12, 0}},
    {ID_MESURE_DIAMETRE, {8, 7, 8, 0}},
    {ID_MESURE_POSITION_OUTIL, {8, 7, 9, 0}},
    {ID_MESURE_ANGLE, {8, 7, 11, 0}},
    {ID_MESURE_CERCLE, {8, 7, 10, 0}},
    {ID_SIMULATION_ZOOM_FENETRE, {8, 12, 0, 0}},
    {ID_MESURE_OUTIL_PLAN, {8, 7, 12, 0}},
    {ID_PROGRAMME_ENREGISTRE, {8, 4, 13, 0}},
    {ID_PROGRAMME_ENREGISTRE_SOUS, {8, 4, 13, 1}},
    {ID_PROGRAMME_ENREGISTRE_TOUT, {8, 4, 13, 2}},
    {ID_MESURE_EDITEUR, {8, 7, 13, 0}},
    {ID_PROGRAMME_ANNULE_COPIE, {8, 4, 16, 0}},
    {ID_ARBRE_GAMME_SEUL, {8, 2, 3, 0}},
    {ID_ARBRE_GAMME_BATCH, {8, 2, 4, 0}},
    {ID_MONTRE_CANAUX, {8, 2, 6, 0}},
    {ID_BATCH_SEUL, {8, 2, 5, 0}},
    {ID_PROGRAMME_NUMEROTATION, {8, 4, 17, 0}},
    {ID_CHARGE_VIDEO, {8, 1, 13, 0}},
    {ID_PROGRAMME_BLOC_COURANT, {8, 4, 18, 0}},
    {ID_VUE_STANDARD, {8, 3, 15, 0}},
    {ID_FILE_NEW, {8, 1, 1, 0}},
    {ID_FILE_OPEN, {8, 1, 2, 0}},
    {ID_FILE_SAVE, {8, 1, 3, 0}},
    {ID_FILE_PRINT, {8, 1, 10, 0}},
    {ID_EDIT_COPY, {8, 1, 6, 0}},
    {ID_EDIT_CUT, {8, 1, 5, 0}},
    {ID_EDIT_PASTE, {8, 1, 7, 0}},
    {ID_EDIT_UNDO, {8, 1, 8, 0}},
    {ID_EDIT_REDO, {8, 1, 9, 0}},
    {ID_HELP, {8, 1, 12, 0}},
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
