// The main frame's menus, status-bar prompts and tooltips, every text taken from the message
// catalogue in the user's language: the menu resources give the structure only, and the
// popups are rebuilt from the tables below.
#include <algorithm>
#include <vector>

#include "plan/process/NCGamme.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CMultiDocTemplate.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/SECShortcutDlg.h"
#include "scene/gl/NCGLVue.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "ui/app/CMainFrame.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// The four numbers that find a text in the message catalogue, in the order GetMessage takes them.
// In this file the first is 1 for the menu groups and 8 for the toolbar groups, the second is the
// group, and the last two go from a heading to a text beneath it.
struct Cle {
    int a, b, c, d;
};

// An item: a command and its label, a separator (no command, no label), or a popup (its
// label and its items).
struct Item {
    // Stays zero for separators and for popups alike, so a zero id does not by itself tell which
    // kind of item this is.
    UINT id = 0;
    Cle cle{0, 0, 0, 0};
    // Popups nest through this list to any depth. The vector owns its elements, so copying an item
    // copies the whole branch below it.
    std::vector<Item> sous;
    // Tells a popup, even one with an empty list, from a separator, since both have a zero id. It
    // must therefore be tested before the id.
    bool popup = false;
};

// C makes a command, S a separator and P a popup. They fill Item by position, so the fields must
// stay in the order id, cle, sous, popup, or these braces would put values in the wrong members.
Item C(UINT id, int a, int b, int c, int d) { return Item{id, {a, b, c, d}, {}, false}; }
Item S() { return Item{}; }
// The list is taken by value and then moved into the item, which saves one deep copy of the
// sub-items.
Item P(int a, int b, int c, int d, std::vector<Item> sous) { return Item{0, {a, b, c, d}, std::move(sous), true}; }

// No text is kept in the tables or in the items. The catalogue is asked again on every call, so a
// rebuild shows whatever it returns at that moment, and a change of language needs no change to
// the tables.
CString Texte(const Cle& c) { return CatalogueMessages.GetMessage(c.a, c.b, c.c, c.d); }

// The popups of the menu bar by their label key [1,n,0,0].
std::vector<Item> Popup(int n, bool administrateur)
{
    // The result is plain data built anew on each call, and no menu is touched until Ajoute walks
    // it. The case labels are the same group numbers that the position tables hold, so one number
    // gives a popup its label, its place in the bar and its items.
    switch (n) {
    case MsgFichier::GROUPE:
        // The print items show how the keys nest: [1, MsgFichier::GROUPE, IMPRIMER, 0] labels the
        // popup, and the same key ending in ONGLET_ETAT labels its first item. ID_FILE_MRU_FILE1
        // is the standard id of the first recent-file entry, and this is the only such entry the
        // table creates.
        return {
            C(ID_FILE_NEW, 1, MsgFichier::GROUPE, MsgFichier::NOUVEAU, 0),
            C(ID_FILE_OPEN, 1, MsgFichier::GROUPE, MsgFichier::OUVRIR, 0),
            C(ID_FILE_CLOSE, 1, MsgFichier::GROUPE, MsgFichier::FERMER, 0),
            S(),
            P(1, MsgFichier::GROUPE, MsgFichier::EXPORTER, 0,
              {C(ID_EXPORTE_GAMME, 1, MsgFichier::GROUPE, MsgFichier::ARCHIVE_GAMME, 0),
               C(ID_EXPORTE_IMAGE_SCENE, 1, MsgFichier::GROUPE, MsgFichier::IMAGE_SCENE, 0),
               C(ID_EXPORTE_XML, 1, MsgFichier::GROUPE, MsgFichier::RAPPORT_XML, 0)}),
            P(1, MsgFichier::GROUPE, MsgFichier::IMPORTER, 0,
              {C(ID_IMPORTE_GAMME, 1, MsgFichier::GROUPE, MsgFichier::ARCHIVE_GAMME_IMPORT, 0)}),
            S(),
            P(1, MsgFichier::GROUPE, MsgFichier::IMPRIMER, 0,
              {C(ID_IMPRIME_ONGLET_STATUT, 1, MsgFichier::GROUPE, MsgFichier::IMPRIMER, MsgFichier::ONGLET_ETAT),
               C(ID_IMPRIME_ONGLET_INFORMATION, 1, MsgFichier::GROUPE, MsgFichier::IMPRIMER,
                 MsgFichier::ONGLET_INFORMATIONS),
               C(ID_IMPRIME_ONGLET_ALERTES, 1, MsgFichier::GROUPE, MsgFichier::IMPRIMER, MsgFichier::ONGLET_ALERTES),
               C(ID_IMPRIME_ONGLET_ERREURS, 1, MsgFichier::GROUPE, MsgFichier::IMPRIMER, MsgFichier::ONGLET_ERREURS),
               C(ID_IMPRIME_ONGLET_MESURES, 1, MsgFichier::GROUPE, MsgFichier::IMPRIMER, MsgFichier::ONGLET_MESURES),
               C(ID_IMPRIME_ONGLETS_TOUS, 1, MsgFichier::GROUPE, MsgFichier::IMPRIMER, MsgFichier::TOUS_ONGLETS)}),
            S(),
            C(ID_FILE_SAVE, 1, MsgFichier::GROUPE, MsgFichier::ENREGISTRER, 0),
            C(ID_FILE_SAVE_AS, 1, MsgFichier::GROUPE, MsgFichier::ENREGISTRER_SOUS, 0),
            S(),
            C(ID_CHARGE_VIDEO, 1, MsgFichier::GROUPE, MsgFichier::CHARGER_VIDEO, 0),
            S(),
            P(1, MsgFichier::GROUPE, MsgFichier::CHARGER, 0,
              {C(ID_CHARGE_MACHINE, 1, MsgFichier::GROUPE, MsgFichier::MACHINE, 0),
               C(ID_CHARGE_LIBRAIRIE_OUTILS, 1, MsgFichier::GROUPE, MsgFichier::LIBRAIRIE_OUTILS, 0),
               C(ID_CHARGE_BRUT, 1, MsgFichier::GROUPE, MsgFichier::BRUT, 0),
               C(ID_CHARGE_PIECE, 1, MsgFichier::GROUPE, MsgFichier::PIECE, 0),
               C(ID_CHARGE_BRIDE, 1, MsgFichier::GROUPE, MsgFichier::BRIDE, 0)}),
            S(),
            C(ID_FILE_MRU_FILE1, 1, MsgFichier::GROUPE, MsgFichier::GAMME_RECENTE, 0),
            S(),
            C(ID_APP_EXIT, 1, MsgFichier::GROUPE, MsgFichier::QUITTER, 0)};
    case MsgMenuAffichage::GROUPE:
        // The toolbar toggles take their labels from the toolbar groups, under 8, while the
        // customise item beside them uses a menu text. Further down, the saved-views popup gets
        // two commands and a closing separator, after which AjouteVuesSauvees appends one entry
        // per view. ReconstruitMenus finds that popup by its label key, so the key must be changed
        // in both places together.
        return {P(1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::BARRES_OUTILS, 0,
                  {C(ID_BASCULE_BARRE_PRINCIPALE, 8, MsgBarrePrincipale::GROUPE, MsgBarrePrincipale::PRINCIPALE, 0),
                   C(ID_BASCULE_BARRE_FENETRES, 8, MsgBarreFenetres::GROUPE, MsgBarreFenetres::FENETRES, 0),
                   C(ID_BASCULE_BARRE_CHARGEMENT, 8, MsgBarreChargement::GROUPE, MsgBarreChargement::CHARGEMENT, 0),
                   C(ID_BASCULE_BARRE_SCENE, 8, MsgScene::GROUPE, MsgScene::SCENE, 0),
                   C(ID_BASCULE_BARRE_PROGRAMME, 8, MsgBarreProgramme::GROUPE, MsgBarreProgramme::PROGRAMME, 0),
                   C(ID_BASCULE_BARRE_SIMULATION, 8, MsgSimulation::GROUPE, MsgSimulation::SIMULATION, 0),
                   C(ID_BASCULE_BARRE_MESURE, 8, MsgBarreMesure::GROUPE, MsgBarreMesure::MESURE, 0),
                   C(ID_BASCULE_BARRE_DETAIL, 8, MsgBarreDetail::GROUPE, MsgBarreDetail::DETAIL, 0),
                   C(ID_BASCULE_BARRE_VITESSE, 8, MsgVitesseSimulation::GROUPE,
                     MsgVitesseSimulation::VITESSE_SIMULATION, 0),
                   S(), C(ID_PERSONNALISE_BARRES, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::PERSONNALISER, 0)}),
                C(ID_VIEW_STATUS_BAR, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::BARRE_ETAT, 0),
                S(),
                C(ID_VUE_XY, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::VUE_XY, 0),
                C(ID_VUE_XZ, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::VUE_XZ, 0),
                C(ID_VUE_YZ, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::VUE_YZ, 0),
                C(ID_VUE_AJUSTEE, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::VUE_AJUSTEE, 0),
                C(ID_VUE_BOUT_OUTIL, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::VUE_DEPUIS_BOUT_OUTIL, 0),
                S(),
                C(ID_STYLE_FILAIRE, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::FILAIRE, 0),
                C(ID_STYLE_ARETES, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::ARETES_CACHEES, 0),
                C(ID_STYLE_OMBRE, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::OMBRE, 0),
                S(),
                C(ID_VUE_TRAJECTOIRE, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::TRAJECTOIRE, 0),
                C(ID_PROGRAMME_TRAJECTOIRE_COMPENSEE, 1, MsgMenuAffichage::GROUPE,
                  MsgMenuAffichage::TRAJECTOIRE_CORRIGEE, 0),
                S(),
                C(ID_PROGRAMMES_ECLATER, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::OUVRIR_TOUS_PROGRAMMES, 0),
                C(ID_PROGRAMMES_FERMER, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::FERMER_TOUS_PROGRAMMES, 0),
                S(),
                C(ID_PLEIN_ECRAN, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::PLEIN_ECRAN, 0),
                S(),
                C(ID_VUE_LOUPE, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::LOUPE, 0),
                S(),
                P(1, MsgMenusVue::GROUPE, MsgMenusVue::GESTIONNAIRE_VUES, MsgMenusVue::VUES_SAUVEGARDEES,
                  {C(ID_VUE_AJOUTE_SAUVEGARDE, 1, MsgMenusVue::GROUPE, MsgMenusVue::GESTIONNAIRE_VUES,
                     MsgMenusVue::AJOUTER_VUE),
                   C(ID_VUE_GESTIONNAIRE, 1, MsgMenusVue::GROUPE, MsgMenusVue::GESTIONNAIRE_VUES, 0), S()}),
                S(),
                C(ID_VUE_OMBRES, 1, MsgMenusVue::GROUPE, MsgMenusVue::OMBRES, 0),
                C(ID_VUE_PASSES, 1, MsgMenusVue::GROUPE, MsgMenusVue::PASSES_SUPPLEMENTAIRES, 0)};
    case MsgMenuConfiguration::GROUPE:
        // This popup, like the simulation and analysis ones, is listed in POPUPS_GAMME only, so
        // the relabelling gives its name to the plan bars and not to the frame's own bar.
        return {C(ID_MISE_EN_POSITION, 1, MsgMenuConfiguration::GROUPE, MsgMenuConfiguration::MISE_POSITION, 0),
                C(ID_MOUVEMENT_AXES, 1, MsgMenuConfiguration::GROUPE, MsgMenuConfiguration::DEPLACEMENT_AXES, 0),
                C(ID_LUMIERES, 1, MsgMenuConfiguration::GROUPE, MsgMenuConfiguration::LUMIERES, 0)};
    case MsgMenuSimulation::GROUPE:
        // These five commands also have rows in INVITES and BULLES under the same ids. A command
        // added here without such rows still works as a menu item, but GetTexteInvite and
        // GetTexteBulle return an empty string for it.
        return {C(ID_SIMULATION_DEBUT, 1, MsgMenuSimulation::GROUPE, MsgMenuSimulation::DEBUT, 0),
                C(ID_SIMULATION_USINER, 1, MsgMenuSimulation::GROUPE, MsgMenuSimulation::USINER_TF5, 0),
                C(ID_SIMULATION_PAS_A_PAS, 1, MsgMenuSimulation::GROUPE, MsgMenuSimulation::PAS_PAS, 0),
                C(ID_SIMULATION_ARRETER, 1, MsgMenuSimulation::GROUPE, MsgMenuSimulation::ARRETER, 0),
                C(ID_SIMULATION_PARAMETRES, 1, MsgMenuSimulation::GROUPE, MsgMenuSimulation::PARAMETRES_USINAGE, 0)};
    case MsgMenuAnalyse::GROUPE:
        // INVITES uses these same four keys as status-bar prompts, with no separate prompt text.
        // Changing one of these labels in the catalogue therefore changes the prompt too.
        return {C(ID_SIMULATION_COMPARAISON, 1, MsgMenuAnalyse::GROUPE, MsgMenuAnalyse::COMPARAISON, 0),
                C(ID_SIMULATION_MESURE, 1, MsgMenuAnalyse::GROUPE, MsgMenuAnalyse::MESURE, 0),
                C(ID_SIMULATION_PLANS_COUPE, 1, MsgMenuAnalyse::GROUPE, MsgMenuAnalyse::PLANS_COUPE, 0),
                C(ID_SIMULATION_FILM, 1, MsgMenuAnalyse::GROUPE, MsgMenuAnalyse::FILM, 0)};
    case MsgMenuFenetre::GROUPE:
        // The cascade, tile and arrange items carry the standard MFC ids for arranging child
        // windows, while the others are the program's own commands. Replacing a standard id by a
        // private one would cut the item off from the framework's handling of it.
        return {C(ID_NOUVELLE_SCENE, 1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::NOUVELLE_SCENE, 0),
                C(ID_NOUVEAU_PROGRAMME, 1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::NOUVEAU_PROGRAMME, 0),
                C(ID_NOUVEAU_MULTI_PROGRAMME, 1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::NOUVELLE_FENETRE_CANAUX, 0),
                S(),
                C(ID_RAFRAICHIT, 1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::RAFRAICHIR, 0),
                S(),
                C(ID_WINDOW_CASCADE, 1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::CASCADE, 0),
                C(ID_WINDOW_TILE_HORZ, 1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::MOSAIQUE_HORIZONTALE, 0),
                C(ID_WINDOW_TILE_VERT, 1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::MOSAIQUE_VERTICALE, 0),
                C(ID_WINDOW_ARRANGE, 1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::REORGANISER_ICONES, 0),
                S(),
                C(ID_BASCULE_WORKSPACE, 1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::ESPACE_TRAVAIL, 0),
                C(ID_BASCULE_INFORMATIONS, 1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::INFORMATIONS, 0)};
    case MsgMenuBatch::GROUPE:
        // Ajoute draws a separator exactly where a table has an S(), and neither adds nor merges
        // any. An item removed from a table must take its separator with it, or two lines will
        // follow each other.
        return {C(ID_BATCH_AJOUTER, 1, MsgMenuBatch::GROUPE, MsgMenuBatch::AJOUTER, 0), S(),
                C(ID_BATCH_EXECUTER, 1, MsgMenuBatch::GROUPE, MsgMenuBatch::EXECUTER, 0), S(),
                P(1, MsgMenuBatch::GROUPE, MsgMenuBatch::VISUALISER, 0,
                  {C(ID_BATCH_GENERAL, 1, MsgMenuBatch::GROUPE, MsgMenuBatch::VISUALISER, MsgMenuBatch::GENERAL),
                   C(ID_BATCH_GAMME, 1, MsgMenuBatch::GROUPE, MsgMenuBatch::VISUALISER, MsgMenuBatch::GAMMES)})};
    case MsgMenuOptions::GROUPE:
        // The shortcuts command sits in the options popup, but its label and its prompt come from
        // the view group. The group in a key says where the text is filed in the catalogue, not in
        // which popup the item appears.
        return {C(ID_PREFERENCES, 1, MsgMenuOptions::GROUPE, MsgMenuOptions::PREFERENCES, 0),
                C(ID_RACCOURCIS, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::RACCOURCIS_CLAVIER, 0)};
    case MsgMenuUtilisateur::GROUPE: {
        std::vector<Item> items;
        // An administrator gets five items, the others three. The right comes in as a parameter
        // and is fixed into the built menu, so a change of user shows only once ReconstruitMenus
        // has run again, which is why OnChangeUtilisateur calls MetAJourMenus after a successful
        // dialogue.
        if (administrateur)
            items = {
                C(ID_UTILISATEUR_NOUVEAU, 1, MsgMenuUtilisateur::GROUPE, MsgMenuUtilisateur::AJOUTER_UTILISATEUR, 0),
                C(ID_UTILISATEUR_SUPPRIMER, 1, MsgMenuUtilisateur::GROUPE, MsgMenuUtilisateur::SUPPRIMER_UTILISATEUR,
                  0)};
        // The temporary list lives until the loop ends. Its elements are const, so push_back
        // copies each one. Appending keeps these common commands below the administrator's two
        // when those are present.
        for (const Item& i :
             {C(ID_UTILISATEUR_CHANGER, 1, MsgMenuUtilisateur::GROUPE, MsgMenuUtilisateur::CHANGER_UTILISATEUR, 0),
              C(ID_UTILISATEUR_MODIFIER, 1, MsgMenuUtilisateur::GROUPE, MsgMenuUtilisateur::MODIFIER_UTILISATEURS, 0),
              C(ID_UTILISATEUR_INFORMATIONS, 1, MsgMenuUtilisateur::GROUPE,
                MsgMenuUtilisateur::INFORMATIONS_UTILISATEUR, 0)})
            items.push_back(i);
        return items;
    }
    case MsgMenuAide::GROUPE:
        return {C(ID_HELP, 1, MsgMenuAide::GROUPE, MsgMenuAide::AIDE, 0), S(),
                C(ID_APP_ABOUT, 1, MsgMenuAide::GROUPE, MsgMenuAide::PROPOS_ORVANIX8, 0)};
    // A number without a case gives an empty list, and ReconstruitMenus would then leave that
    // popup with no items at all. All ten numbers in POPUPS_GAMME have a case, so a popup added to
    // that table needs one here too.
    default: return {};
    }
}

// The menu bar's popups by position: without a plan (menu 128) and with one (menu 131).
const int POPUPS_SANS_GAMME[] = {MsgFichier::GROUPE,   MsgMenuAffichage::GROUPE, MsgMenuFenetre::GROUPE,
                                 MsgMenuBatch::GROUPE, MsgMenuOptions::GROUPE,   MsgMenuUtilisateur::GROUPE,
                                 MsgMenuAide::GROUPE};
// Both tables are matched by position with the popups of the menu resources, so the order here
// must follow the resource: position 2 is the window popup without a plan and the configuration
// popup with one. This table also holds every number of the shorter one, which lets
// ReconstruitMenus search it alone for both kinds of bar.
const int POPUPS_GAMME[] = {MsgFichier::GROUPE,        MsgMenuAffichage::GROUPE, MsgMenuConfiguration::GROUPE,
                            MsgMenuSimulation::GROUPE, MsgMenuAnalyse::GROUPE,   MsgMenuFenetre::GROUPE,
                            MsgMenuBatch::GROUPE,      MsgMenuOptions::GROUPE,   MsgMenuUtilisateur::GROUPE,
                            MsgMenuAide::GROUPE};

// The label of a command; with a table of keys, the keys it gives the command after the tab
// instead of the catalogue's (the shortcuts dialog may have moved them).
CString Libelle(const Item& i, const std::vector<ACCEL>* touches)
{
    CString texte = Texte(i.cle);
    // A null table means that the catalogue text is used whole, including any key written after
    // its tab. The frame's own menu takes this path.
    if (!touches) return texte;
    // The catalogue's key is cut off even when no key is found afterwards, so a command that has
    // lost its key does not go on showing the old one. For example, "Open\tCtrl+O" becomes "Open",
    // and then "Open\tF3" if the table gives F3 to the command. A text without a tab is left
    // whole.
    if (const int tab = texte.Find('\t'); tab >= 0) texte = texte.Left(tab);
    // The first entry for the command wins, so of two keys for one command only the one nearer the
    // top of the table is shown. Entries are matched by command id alone, and the modifiers matter
    // only for the text that TexteRaccourci writes.
    for (const ACCEL& a : *touches)
        if (a.cmd == i.id) return texte + "\t" + SECShortcutDlg::TexteRaccourci(a);
    return texte;
}

// Adds the items after whatever the menu already holds, in table order, and calls itself for
// nested popups. It removes nothing, so the caller must empty the menu first if the items are to
// replace the old ones. The table of keys is passed down unchanged, so nested commands show their
// keys too.
void Ajoute(CMenu& menu, const std::vector<Item>& items, const std::vector<ACCEL>* touches)
{
    for (const Item& i : items) {
        if (i.popup) {
            // Owns the new popup only until Detach below. A fresh object is made for each nested
            // popup, as its handle ends up in a different entry.
            CMenu sous;
            sous.CreatePopupMenu();
            // The popup is filled before it is attached, so the parent receives it complete.
            Ajoute(sous, i.sous, touches);
            // Detach takes the handle away from the local object, whose destructor would otherwise
            // destroy the popup at the end of this block and leave the parent with a dead handle.
            // From here on the parent menu owns it and destroys it along with itself. The label is
            // taken straight from the catalogue, because keys belong to commands and a popup has
            // no id to match.
            menu.AppendMenu(MF_POPUP | MF_STRING, UINT_PTR(sous.Detach()), Texte(i.cle));
        } else if (i.id == 0) {
            menu.AppendMenu(MF_SEPARATOR);
        } else {
            menu.AppendMenu(MF_STRING, i.id, Libelle(i, touches));
        }
    }
}

// The keys of the plan windows: the table of the first plan template that has one.
bool TouchesGamme(std::vector<ACCEL>& touches)
{
    // Returns true as soon as a table is found, and leaves the caller's vector untouched when it
    // returns false. One table serves all the plan bars: ReconstruitMenus writes its keys into the
    // menus of each template, not just into those of the template it came from.
    CWinApp* app = AfxGetApp();
    // GetNextDocTemplate moves the position on while it returns the current template, which is why
    // the loop header has no step. With no application the position starts null, so app is not
    // used in the body. The cast passes over templates that are not of the multi-document kind.
    for (POSITION p = app ? app->GetFirstDocTemplatePosition() : nullptr; p;)
        if (auto* modele = dynamic_cast<CMultiDocTemplate*>(app->GetNextDocTemplate(p)))
            if (modele->m_hAccelTable) {
                touches = SECShortcutDlg::EntreesTable(modele->m_hAccelTable);
                return true;
            }
    return false;
}

// The saved views of the current plan after the first three items of their popup.
void AjouteVuesSauvees(CMenu& menu)
{
    // The views come from the current plan, whichever bar is being rebuilt, so with several plan
    // bars each one lists the same views. The frame's own bar has a view popup as well and passes
    // through here too. With no current plan the popup keeps just its fixed items.
    NCGamme* gamme = GetGammeCourante();
    if (!gamme) return;
    NCGLListeVues& vues = gamme->GetListeVues();
    // Fetched once before the loop, since the text in front of the number is the same for each
    // view.
    const CString numero =
        CatalogueMessages.GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::GESTIONNAIRE_VUES, MsgMenusVue::NUMERO);
    // At most sixteen views are listed, so the ids used run from ID_VUE_SAUVEGARDE_PREMIERE to
    // that value plus 15. Raising the limit widens this range, which must stay clear of other
    // commands. Further views remain in the plan's list but get no menu entry.
    for (UINT j = 0; j < vues.GetNombre() && j < 16; ++j) {
        const NCGLVue* vue = vues.Element(j);
        CString texte;
        // A missing or unnamed view still gets an entry, so the offset of the id stays equal to
        // the index in the list. View 2 named "Top" gives the prefix followed by "2 : Top", and
        // without a name just the prefix and "2". Format takes variable arguments, hence the
        // explicit c_str() and int conversions to match %s and %d.
        if (vue && !vue->m_sNom.IsEmpty())
            texte.Format("%s%d : %s", numero.c_str(), int(j), vue->m_sNom.c_str());
        else
            texte.Format("%s%d", numero.c_str(), int(j));
        // The index travels in the id: the entry of view 3 sends ID_VUE_SAUVEGARDE_PREMIERE + 3.
        // Numbering starts at 0 both here and in the text shown. The ids reflect the list as it
        // was at the last rebuild, so a change to the list needs a new one.
        menu.AppendMenu(MF_STRING, ID_VUE_SAUVEGARDE_PREMIERE + j, texte);
    }
}

// The menu bars the frame shows: its own (no plan) and the plan templates' shared ones.
std::vector<std::pair<HMENU, bool>> BarresMenus(HMENU defaut)
{
    // The flag is true for a plan bar. It picks the position table in RenommeBarreMenus and
    // decides in ReconstruitMenus whether the plan windows' keys are shown. The handles are
    // borrowed from the frame and the templates, so callers must not destroy them.
    std::vector<std::pair<HMENU, bool>> barres;
    // The frame's bar goes in first and with false. Should a template share that very handle, the
    // duplicate test below keeps this entry, and the bar is treated as one without a plan.
    if (defaut) barres.emplace_back(defaut, false);
    CWinApp* app = AfxGetApp();
    // Several templates may share one menu handle, and it is listed just once. A second visit
    // would rebuild the same popups again and count them twice in the result of ReconstruitMenus.
    // Templates without a shared menu are passed over.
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
    // Must come first: ReconstruitMenus recognises a popup by the label written here. If the
    // labels were still in another language, it would match none of them and leave the old items
    // in place.
    RenommeBarreMenus();
    ReconstruitMenus();
}

void CMainFrame::RenommeBarreMenus()
{
    for (const auto& [barre, gamme] : BarresMenus(m_hMenuDefault)) {
        CMenu* menu = CMenu::FromHandle(barre);
        if (!menu) continue;
        // The flag and the table must agree, as a position means a different popup in each kind of
        // bar. Both lengths are taken with std::size, so a table can grow without a count to
        // update.
        const int* popups = gamme ? POPUPS_GAMME : POPUPS_SANS_GAMME;
        const int nombre = gamme ? int(std::size(POPUPS_GAMME)) : int(std::size(POPUPS_SANS_GAMME));
        // Bounded by the table and by the real menu. Entries beyond the table keep the label from
        // the resource, and a bar shorter than the table is not read past its end.
        for (int i = 0; i < nombre && i < int(menu->GetMenuItemCount()); ++i) {
            CMenu* sous = menu->GetSubMenu(i);
            // An entry that opens no popup is skipped but still uses up its position, so the table
            // stays in step with the resource.
            if (!sous) continue;
            // The entry is addressed by position because a popup has no command id to look up. Its
            // own submenu handle is passed back, so the entry goes on opening the same popup under
            // its new text. The key [1, n, 0, 0] must be the one that ReconstruitMenus compares
            // with.
            menu->ModifyMenu(UINT(i), MF_BYPOSITION | MF_POPUP | MF_STRING, UINT_PTR(sous->m_hMenu),
                             CatalogueMessages.GetMessage(1, popups[i], 0, 0));
        }
    }
    // New labels can be longer or shorter and make the bar wrap into a different number of rows,
    // which moves the edge of the client area. The layout is therefore computed again, not just
    // the bar redrawn.
    RecalcLayout();
    DrawMenuBar();
}

// Empties and refills each known popup in place. The popup handles stay the same, so the bars need
// not be attached again. Returns the number of popups visited, including those whose label was not
// recognised.
int CMainFrame::ReconstruitMenus()
{
    // Without a current user this is false, and the users popup gets its short form.
    const bool administrateur = UtilisateurCourant && UtilisateurCourant->IsAdministrateur();
    // A plan's menus name the plan windows' keys; the frame's own menu keeps its fixed ones.
    std::vector<ACCEL> touches;
    // A table that is found but empty is not the same as no table. In the first case Libelle
    // receives an empty list and strips the catalogue's keys from the plan menus; in the second it
    // receives null and leaves them as written.
    const bool avecTouches = TouchesGamme(touches);
    int visites = 0;
    for (const auto& [barre, gamme] : BarresMenus(m_hMenuDefault)) {
        CMenu* menu = CMenu::FromHandle(barre);
        if (!menu) continue;
        // Every entry of the bar is tried, with no limit from the position tables, because here a
        // popup is recognised by its label and not by its place.
        for (int i = 0; i < int(menu->GetMenuItemCount()); ++i) {
            CMenu* sous = menu->GetSubMenu(i);
            if (!sous) continue;
            ++visites;
            CString libelle;
            menu->GetMenuString(UINT(i), libelle, MF_BYPOSITION);
            // The popup is known by its label, the catalogue text the relabelling wrote.
            int n = 0;
            // Zero stands for "not found", so a group number of zero could not be used in the
            // table. The whole text is compared, and there is no early exit: if two groups had the
            // same label, the later one in the table would win.
            for (int k : POPUPS_GAMME)
                if (libelle == CatalogueMessages.GetMessage(1, k, 0, 0)) n = k;
            // Leaving before the deletion keeps the items of an unknown popup as they are. For a
            // known one, the loop below deletes the first entry until none is left. DeleteMenu,
            // unlike RemoveMenu, also destroys nested popups, so those handed over by Ajoute in an
            // earlier rebuild do not pile up.
            if (n == 0) continue;
            while (sous->GetMenuItemCount() > 0) sous->DeleteMenu(0, MF_BYPOSITION);
            // The keys are passed only for a plan bar and only if a table was found. Otherwise the
            // null pointer makes Libelle keep the catalogue's own keys.
            Ajoute(*sous, Popup(n, administrateur), gamme && avecTouches ? &touches : nullptr);
            // The rest of the body deals with the saved views, whose popup is nested in the view
            // popup and in no other.
            if (n != MsgMenuAffichage::GROUPE) continue;
            // The saved views of the view popup.
            for (int j = 0; j < int(sous->GetMenuItemCount()); ++j) {
                CString texte;
                sous->GetMenuString(UINT(j), texte, MF_BYPOSITION);
                // The nested popup is found by its text and not by a fixed index, so items can be
                // added to the view popup or moved without changing this loop. Commands and
                // separators fail the comparison and are passed over.
                if (texte != CatalogueMessages.GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::GESTIONNAIRE_VUES,
                                                          MsgMenusVue::VUES_SAUVEGARDEES))
                    continue;
                // Null if the entry with this text opens no popup. The views have to be added
                // after Ajoute has run, since it is Ajoute that creates this popup with the fixed
                // items that precede them.
                if (CMenu* vues = sous->GetSubMenu(j)) AjouteVuesSauvees(*vues);
            }
        }
    }
    // Redrawn here as well, so that a rebuild run without the relabelling also leaves the bar up
    // to date on screen.
    DrawMenuBar();
    // With the frame's bar and one plan bar laid out as in the two tables, this is 7 + 10 = 17.
    return visites;
}

namespace {

// One row of INVITES or BULLES. Chercher reads the rows from the top, so their order is free, but
// a second row for the same command would never be reached.
struct CommandeCle {
    UINT id;
    // A prompt often shares the first three numbers of the menu label and differs in the fourth:
    // ID_FILE_NEW is labelled [1, MsgFichier::GROUPE, NOUVEAU, 0] and its prompt ends in
    // CREE_NOUVELLE_GAMME. Where the fourth stays 0, as for ID_BATCH_AJOUTER, the prompt is the
    // label text itself.
    Cle cle;
};

// The status-bar prompt of each command.
const CommandeCle INVITES[] = {
    {ID_ALLER_A_LIGNE, {1, MsgMenuEdition::GROUPE, MsgMenuEdition::RUBRIQUE_VA_LIGNE, MsgMenuEdition::VA_LIGNE}},
    {ID_CHARGE_MACHINE, {1, MsgFichier::GROUPE, MsgFichier::MACHINE, MsgFichier::OUVRE_INSTALLATION_MACHINE}},
    {ID_CHARGE_LIBRAIRIE_OUTILS,
     {1, MsgFichier::GROUPE, MsgFichier::LIBRAIRIE_OUTILS, MsgFichier::OUVRE_LIBRAIRIE_OUTILS}},
    {ID_CHARGE_BRUT, {1, MsgFichier::GROUPE, MsgFichier::BRUT, MsgFichier::OUVRE_BRUT}},
    {ID_CHARGE_BRIDE, {1, MsgFichier::GROUPE, MsgFichier::BRIDE, MsgFichier::OUVRE_BRIDE}},
    {ID_CHARGE_ELEMENTS,
     {1, MsgFichier::GROUPE, MsgFichier::RUBRIQUE_CHARGE_ELEMENTS_GAMME, MsgFichier::CHARGE_ELEMENTS_GAMME}},
    {ID_VUE_XY, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::VUE_XY, MsgMenuAffichage::REGARDE_SCENE_SELON_Z}},
    {ID_VUE_XZ, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::VUE_XZ, MsgMenuAffichage::REGARDE_SCENE_SELON_Y}},
    {ID_VUE_YZ, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::VUE_YZ, MsgMenuAffichage::REGARDE_SCENE_SELON_X}},
    {ID_PROGRAMME_TRAJECTOIRE_COMPENSEE,
     {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::TRAJECTOIRE_CORRIGEE,
      MsgMenuAffichage::MONTRE_TRAJECTOIRE_CORRIGEE}},
    {ID_CHERCHE_SUIVANT,
     {1, MsgMenuEdition::GROUPE, MsgMenuEdition::RUBRIQUE_CHERCHE_OCCURRENCE_SUIVANTE,
      MsgMenuEdition::CHERCHE_OCCURRENCE_SUIVANTE}},
    {ID_SIMULATION_BLOC_SUIVANT,
     {1, MsgMenuSimulation::GROUPE, MsgMenuSimulation::RUBRIQUE_EXECUTE_BLOC_SUIVANT,
      MsgMenuSimulation::EXECUTE_BLOC_SUIVANT}},
    {ID_SIMULATION_BLOC_PRECEDENT,
     {1, MsgMenuSimulation::GROUPE, MsgMenuSimulation::RUBRIQUE_EXECUTE_BLOC_PRECEDENT,
      MsgMenuSimulation::EXECUTE_BLOC_PRECEDENT}},
    {ID_NOUVELLE_FENETRE,
     {1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::RUBRIQUE_OUVRE_NOUVELLE_FENETRE,
      MsgMenuFenetre::OUVRE_NOUVELLE_FENETRE}},
    {ID_EXPORTE_OBJETS, {1, MsgFichier::GROUPE, MsgFichier::EXPORTER, MsgFichier::EXPORTE_OBJETS_SCENE}},
    {ID_RACCOURCIS,
     {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::RACCOURCIS_CLAVIER, MsgMenuAffichage::MODIFIE_RACCOURCIS_CLAVIER}},
    {ID_CHERCHE_TEXTE,
     {1, MsgMenuEdition::GROUPE, MsgMenuEdition::RUBRIQUE_CHERCHE_TEXTE, MsgMenuEdition::CHERCHE_TEXTE}},
    {ID_STYLE_FILAIRE,
     {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::FILAIRE, MsgMenuAffichage::DESSINE_OBJETS_FILAIRE}},
    {ID_STYLE_ARETES,
     {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::ARETES_CACHEES, MsgMenuAffichage::DESSINE_OBJETS_SANS_ARETES}},
    {ID_STYLE_OMBRE, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::OMBRE, MsgMenuAffichage::DESSINE_OBJETS_OMBRES}},
    {ID_VUE_OUTILS,
     {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::RUBRIQUE_MONTRE_OUTILS, MsgMenuAffichage::MONTRE_OUTILS}},
    {ID_PLEIN_ECRAN,
     {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::PLEIN_ECRAN, MsgMenuAffichage::MONTRE_FENETRES_TOUT_ECRAN}},
    {ID_PREFERENCES, {1, MsgMenuOptions::GROUPE, MsgMenuOptions::PREFERENCES, MsgMenuOptions::MODIFIE_PREFERENCES}},
    {ID_BASCULE_WORKSPACE,
     {1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::ESPACE_TRAVAIL, MsgMenuFenetre::MONTRE_CACHE_ESPACE_TRAVAIL}},
    {ID_BASCULE_INFORMATIONS,
     {1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::INFORMATIONS, MsgMenuFenetre::MONTRE_CACHE_PANNEAU_INFORMATIONS}},
    {ID_BASCULE_BARRE_PRINCIPALE,
     {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::RUBRIQUE_MONTRE_CACHE_BARRE_PRINCIPALE,
      MsgMenuAffichage::MONTRE_CACHE_BARRE_PRINCIPALE}},
    {ID_UTILISATEUR_NOUVEAU, {1, MsgMenuUtilisateur::GROUPE, MsgMenuUtilisateur::AJOUTER_UTILISATEUR, 0}},
    {ID_SIMULATION_ARRETER,
     {1, MsgMenuSimulation::GROUPE, MsgMenuSimulation::ARRETER, MsgMenuSimulation::MET_SIMULATION_PAUSE}},
    {ID_BASCULE_BARRE_CHARGEMENT,
     {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::RUBRIQUE_MONTRE_CACHE_BARRE_CHARGEMENT,
      MsgMenuAffichage::MONTRE_CACHE_BARRE_CHARGEMENT}},
    {ID_BASCULE_BARRE_PROGRAMME,
     {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::RUBRIQUE_MONTRE_CACHE_BARRE_PROGRAMME,
      MsgMenuAffichage::MONTRE_CACHE_BARRE_PROGRAMME}},
    {ID_BASCULE_BARRE_SCENE,
     {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::RUBRIQUE_MONTRE_CACHE_BARRE_SCENE,
      MsgMenuAffichage::MONTRE_CACHE_BARRE_SCENE}},
    {ID_BASCULE_BARRE,
     {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::RUBRIQUE_MONTRE_CACHE_BARRE_OUTILS,
      MsgMenuAffichage::MONTRE_CACHE_BARRE_OUTILS}},
    {ID_UTILISATEUR_MODIFIER, {1, MsgMenuUtilisateur::GROUPE, MsgMenuUtilisateur::MODIFIER_UTILISATEURS, 0}},
    {ID_UTILISATEUR_CHANGER, {1, MsgMenuUtilisateur::GROUPE, MsgMenuUtilisateur::CHANGER_UTILISATEUR, 0}},
    {ID_REMPLACE_TEXTE,
     {1, MsgMenuEdition::GROUPE, MsgMenuEdition::RUBRIQUE_REMPLACE_TEXTE, MsgMenuEdition::REMPLACE_TEXTE}},
    {ID_PERSONNALISE_BARRES,
     {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::PERSONNALISER, MsgMenuAffichage::PERSONNALISE_BARRES_OUTILS}},
    {ID_UTILISATEUR_SUPPRIMER, {1, MsgMenuUtilisateur::GROUPE, MsgMenuUtilisateur::SUPPRIMER_UTILISATEUR, 0}},
    {ID_CHARGE_PROGRAMMES,
     {1, MsgMenuSimulation::GROUPE, MsgMenuSimulation::RUBRIQUE_CHARGE_PROGRAMMES,
      MsgMenuSimulation::CHARGE_PROGRAMMES}},
    {ID_CHARGE_PIECE, {1, MsgFichier::GROUPE, MsgFichier::PIECE, MsgFichier::OUVRE_PIECE}},
    {ID_SIMULATION_DEBUT,
     {1, MsgMenuSimulation::GROUPE, MsgMenuSimulation::DEBUT, MsgMenuSimulation::RETOUR_DEBUT_SIMULATION}},
    {ID_SIMULATION_USINER,
     {1, MsgMenuSimulation::GROUPE, MsgMenuSimulation::USINER_TF5, MsgMenuSimulation::LANCE_SIMULATION}},
    {ID_SIMULATION_PARAMETRES,
     {1, MsgMenuSimulation::GROUPE, MsgMenuSimulation::PARAMETRES_USINAGE,
      MsgMenuSimulation::MODIFIE_PARAMETRES_USINAGE}},
    {ID_NOUVELLE_SCENE,
     {1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::NOUVELLE_SCENE, MsgMenuFenetre::OUVRE_NOUVELLE_FENETRE_SCENE}},
    {ID_NOUVEAU_PROGRAMME,
     {1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::NOUVEAU_PROGRAMME, MsgMenuFenetre::OUVRE_NOUVELLE_FENETRE_PROGRAMME}},
    {ID_NOUVEAU_MULTI_PROGRAMME,
     {1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::NOUVELLE_FENETRE_CANAUX, MsgMenuFenetre::OUVRE_FENETRE_TOUS_CANAUX}},
    {ID_EXPORTE_GAMME, {1, MsgFichier::GROUPE, MsgFichier::ARCHIVE_GAMME, MsgFichier::EXPORTE_GAMME_ARCHIVE}},
    {ID_IMPORTE_GAMME, {1, MsgFichier::GROUPE, MsgFichier::IMPORTER, MsgFichier::IMPORTE_ARCHIVE_GAMME}},
    {ID_VUE_LOUPE, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::LOUPE, MsgMenuAffichage::AGRANDIT_ZONE_TRACEE}},
    {ID_SIMULATION_COMPARAISON, {1, MsgMenuAnalyse::GROUPE, MsgMenuAnalyse::COMPARAISON, 0}},
    {ID_SIMULATION_MESURE, {1, MsgMenuAnalyse::GROUPE, MsgMenuAnalyse::MESURE, 0}},
    {ID_EXPORTE_IMAGE_SCENE, {1, MsgFichier::GROUPE, MsgFichier::RAPPORT_XML, MsgFichier::ECRIT_IMAGE_SCENE_JPEG}},
    {ID_SIMULATION_PAS_A_PAS,
     {1, MsgMenuSimulation::GROUPE, MsgMenuSimulation::PAS_PAS, MsgMenuSimulation::LANCE_SIMULATION_PAS_PAS}},
    {ID_SIMULATION_PLANS_COUPE, {1, MsgMenuAnalyse::GROUPE, MsgMenuAnalyse::PLANS_COUPE, 0}},
    {ID_SIMULATION_FILM, {1, MsgMenuAnalyse::GROUPE, MsgMenuAnalyse::FILM, 0}},
    {ID_EXPORTE_XML, {1, MsgFichier::GROUPE, MsgFichier::IMAGE_SCENE, MsgFichier::ECRIT_RAPPORT_XML_GAMME}},
    {ID_BATCH_AJOUTER, {1, MsgMenuBatch::GROUPE, MsgMenuBatch::AJOUTER, 0}},
    {ID_BATCH_EXECUTER, {1, MsgMenuBatch::GROUPE, MsgMenuBatch::EXECUTER, 0}},
    {ID_BATCH_GENERAL, {1, MsgMenuBatch::GROUPE, MsgMenuBatch::VISUALISER, MsgMenuBatch::GENERAL}},
    {ID_BATCH_GAMME, {1, MsgMenuBatch::GROUPE, MsgMenuBatch::VISUALISER, MsgMenuBatch::GAMMES}},
    {ID_BASCULE_BARRE_DETAIL, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::MONTRE_CACHE_BARRE_DETAIL, 0}},
    {ID_UTILISATEUR_INFORMATIONS, {1, MsgMenuUtilisateur::GROUPE, MsgMenuUtilisateur::INFORMATIONS_UTILISATEUR, 0}},
    {ID_MISE_EN_POSITION, {1, MsgMenuConfiguration::GROUPE, MsgMenuConfiguration::MISE_POSITION, 0}},
    {ID_MOUVEMENT_AXES, {1, MsgMenuConfiguration::GROUPE, MsgMenuConfiguration::DEPLACEMENT_AXES, 0}},
    {ID_LUMIERES, {1, MsgMenuConfiguration::GROUPE, MsgMenuConfiguration::LUMIERES, 0}},
    {ID_VITESSE_DELAI, {8, MsgVitesseSimulation::GROUPE, MsgVitesseSimulation::DELAI_ENTRE_AFFICHAGES, 0}},
    {ID_VITESSE_VALEUR_DELAI, {8, MsgVitesseSimulation::GROUPE, MsgVitesseSimulation::DELAI_AFFICHAGE, 0}},
    {ID_VITESSE_BLOCS, {8, MsgVitesseSimulation::GROUPE, MsgVitesseSimulation::BLOCS_ENTRE_AFFICHAGES, 0}},
    {ID_VITESSE_BLOC_PLUS, {8, MsgVitesseSimulation::GROUPE, MsgVitesseSimulation::BLOC_PLUS, 0}},
    {ID_VITESSE_BLOC_MOINS, {8, MsgVitesseSimulation::GROUPE, MsgVitesseSimulation::BLOC_MOINS, 0}},
    {ID_BASCULE_BARRE_VITESSE, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::MONTRE_CACHE_BARRE_VITESSE, 0}},
    {ID_VITESSE_MENU_DELAI, {8, MsgVitesseSimulation::GROUPE, MsgVitesseSimulation::DELAI_ENTRE_AFFICHAGES, 0}},
    {ID_VITESSE_MENU_BLOCS, {8, MsgVitesseSimulation::GROUPE, MsgVitesseSimulation::BLOCS_ENTRE_AFFICHAGES, 0}},
    {ID_VITESSE_MENU_SANS_ATTENTE, {8, MsgVitesseSimulation::GROUPE, MsgVitesseSimulation::SANS_ATTENTE, 0}},
    {ID_VITESSE_SANS_ATTENTE, {8, MsgVitesseSimulation::GROUPE, MsgVitesseSimulation::SANS_ATTENTE, 0}},
    {ID_CHARGE_VIDEO, {1, MsgFichier::GROUPE, MsgFichier::CHARGER_VIDEO, 0}},
    {ID_IMPRIME_ONGLET_STATUT, {1, MsgFichier::GROUPE, MsgFichier::IMPRIMER, MsgFichier::ONGLET_ETAT}},
    {ID_IMPRIME_ONGLET_INFORMATION, {1, MsgFichier::GROUPE, MsgFichier::IMPRIMER, MsgFichier::ONGLET_INFORMATIONS}},
    {ID_IMPRIME_ONGLET_ALERTES, {1, MsgFichier::GROUPE, MsgFichier::IMPRIMER, MsgFichier::ONGLET_ALERTES}},
    {ID_IMPRIME_ONGLET_ERREURS, {1, MsgFichier::GROUPE, MsgFichier::IMPRIMER, MsgFichier::ONGLET_ERREURS}},
    {ID_IMPRIME_ONGLET_MESURES, {1, MsgFichier::GROUPE, MsgFichier::IMPRIMER, MsgFichier::ONGLET_MESURES}},
    {ID_IMPRIME_ONGLETS_TOUS, {1, MsgFichier::GROUPE, MsgFichier::IMPRIMER, MsgFichier::TOUS_ONGLETS}},
    {ID_VUE_OMBRES, {1, MsgMenusVue::GROUPE, MsgMenusVue::OMBRES, 0}},
    {ID_VUE_PASSES, {1, MsgMenusVue::GROUPE, MsgMenusVue::PASSES_SUPPLEMENTAIRES, 0}},
    {ID_RAFRAICHIT,
     {1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::RAFRAICHIR, MsgMenuFenetre::REDESSINE_TOUTES_FENETRES_DEPUIS}},
    {ID_FILE_NEW, {1, MsgFichier::GROUPE, MsgFichier::NOUVEAU, MsgFichier::CREE_NOUVELLE_GAMME}},
    {ID_FILE_OPEN, {1, MsgFichier::GROUPE, MsgFichier::OUVRIR, MsgFichier::OUVRE_GAMME}},
    {ID_FILE_CLOSE, {1, MsgFichier::GROUPE, MsgFichier::FERMER, MsgFichier::FERME_GAMME}},
    {ID_FILE_SAVE, {1, MsgFichier::GROUPE, MsgFichier::ENREGISTRER, MsgFichier::ENREGISTRE_GAMME}},
    {ID_FILE_SAVE_AS, {1, MsgFichier::GROUPE, MsgFichier::ENREGISTRER_SOUS, MsgFichier::ENREGISTRE_GAMME_SOUS_AUTRE}},
    {ID_FILE_PRINT_SETUP,
     {1, MsgFichier::GROUPE, MsgFichier::RUBRIQUE_CHOISIT_IMPRIMANTE, MsgFichier::CHOISIT_IMPRIMANTE}},
    {ID_FILE_PRINT, {1, MsgFichier::GROUPE, MsgFichier::RUBRIQUE_IMPRIME, MsgFichier::IMPRIME}},
    {ID_FILE_PRINT_PREVIEW,
     {1, MsgFichier::GROUPE, MsgFichier::RUBRIQUE_MONTRE_PAGE_IMPRIMEE, MsgFichier::MONTRE_PAGE_IMPRIMEE}},
    {ID_FILE_MRU_FILE1, {1, MsgFichier::GROUPE, MsgFichier::GAMME_RECENTE, MsgFichier::OUVRE_CETTE_GAMME}},
    {ID_EDIT_COPY,
     {1, MsgMenuEdition::GROUPE, MsgMenuEdition::RUBRIQUE_COPIE_SELECTION, MsgMenuEdition::COPIE_SELECTION}},
    {ID_EDIT_CUT,
     {1, MsgMenuEdition::GROUPE, MsgMenuEdition::RUBRIQUE_COUPE_SELECTION, MsgMenuEdition::COUPE_SELECTION}},
    {ID_EDIT_FIND,
     {1, MsgMenuEdition::GROUPE, MsgMenuEdition::RUBRIQUE_EFFACE_SELECTION, MsgMenuEdition::EFFACE_SELECTION}},
    {ID_EDIT_PASTE, {1, MsgMenuEdition::GROUPE, MsgMenuEdition::RUBRIQUE_COLLE, MsgMenuEdition::COLLE}},
    {ID_EDIT_REPLACE,
     {1, MsgMenuEdition::GROUPE, MsgMenuEdition::RUBRIQUE_SELECTIONNE_TOUT, MsgMenuEdition::SELECTIONNE_TOUT}},
    {ID_EDIT_UNDO,
     {1, MsgMenuEdition::GROUPE, MsgMenuEdition::RUBRIQUE_ANNULE_DERNIERE_MODIFICATION,
      MsgMenuEdition::ANNULE_DERNIERE_MODIFICATION}},
    {ID_EDIT_REDO,
     {1, MsgMenuEdition::GROUPE, MsgMenuEdition::RUBRIQUE_RETABLIT_MODIFICATION,
      MsgMenuEdition::RETABLIT_MODIFICATION}},
    {ID_WINDOW_ARRANGE,
     {1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::REORGANISER_ICONES, MsgMenuFenetre::REORGANISE_ICONES_FENETRES}},
    {ID_WINDOW_CASCADE, {1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::CASCADE, MsgMenuFenetre::DISPOSE_FENETRES_CASCADE}},
    {ID_WINDOW_TILE_HORZ,
     {1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::MOSAIQUE_HORIZONTALE, MsgMenuFenetre::DISPOSE_FENETRES_UNES_DESSUS}},
    {ID_WINDOW_TILE_VERT,
     {1, MsgMenuFenetre::GROUPE, MsgMenuFenetre::MOSAIQUE_VERTICALE, MsgMenuFenetre::DISPOSE_FENETRES_COTE_COTE}},
    {ID_APP_ABOUT, {1, MsgMenuAide::GROUPE, MsgMenuAide::PROPOS_ORVANIX8, MsgMenuAide::MONTRE_VERSION_PROGRAMME}},
    {ID_APP_EXIT, {1, MsgFichier::GROUPE, MsgFichier::QUITTER, MsgFichier::QUITTE_PROGRAMME}},
    {ID_HELP_INDEX, {1, MsgMenuAide::GROUPE, MsgMenuAide::RUBRIQUE_MONTRE_INDEX_AIDE, MsgMenuAide::MONTRE_INDEX_AIDE}},
    {ID_HELP, {1, MsgMenuAide::GROUPE, MsgMenuAide::AIDE, MsgMenuAide::MONTRE_AIDE}},
    {ID_VIEW_TOOLBAR,
     {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::RUBRIQUE_MONTRE_CACHE_BARRE_STANDARD,
      MsgMenuAffichage::MONTRE_CACHE_BARRE_STANDARD}},
    {ID_VIEW_STATUS_BAR,
     {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::BARRE_ETAT, MsgMenuAffichage::MONTRE_CACHE_BARRE_ETAT}},
};

// The tooltip of each toolbar button and of the speed toolbar's controls.
const CommandeCle BULLES[] = {
    {ID_CHARGE_MACHINE, {8, MsgBarreChargement::GROUPE, MsgBarreChargement::CHARGER_MACHINE, 0}},
    {ID_CHARGE_LIBRAIRIE_OUTILS, {8, MsgBarreChargement::GROUPE, MsgBarreChargement::CHARGER_LIBRAIRIE_OUTILS, 0}},
    {ID_CHARGE_BRUT, {8, MsgBarreChargement::GROUPE, MsgBarreChargement::CHARGER_BRUT, 0}},
    {ID_CHARGE_BRIDE, {8, MsgBarreChargement::GROUPE, MsgBarreChargement::CHARGER_BRIDE, 0}},
    {ID_VUE_XY, {8, MsgScene::GROUPE, MsgScene::VUE_XY, 0}},
    {ID_VUE_XZ, {8, MsgScene::GROUPE, MsgScene::VUE_XZ, 0}},
    {ID_VUE_YZ, {8, MsgScene::GROUPE, MsgScene::VUE_YZ, 0}},
    {ID_PROGRAMME_TRAJECTOIRE_COMPENSEE, {8, MsgBarreProgramme::GROUPE, MsgBarreProgramme::TRAJECTOIRE_CORRIGEE, 0}},
    {ID_EXPORTE_OBJETS, {8, MsgBarreChargement::GROUPE, MsgBarreChargement::EXPORTER_OBJETS, 0}},
    {ID_STYLE_FILAIRE, {8, MsgScene::GROUPE, MsgScene::FILAIRE, 0}},
    {ID_STYLE_ARETES, {8, MsgScene::GROUPE, MsgScene::ARETES_CACHEES, 0}},
    {ID_STYLE_OMBRE, {8, MsgScene::GROUPE, MsgScene::OMBRE, 0}},
    {ID_VUE_TRAJECTOIRE, {8, MsgScene::GROUPE, MsgScene::TRAJECTOIRE, 0}},
    {ID_PROGRAMME_PREMIERE_LIGNE, {8, MsgBarreProgramme::GROUPE, MsgBarreProgramme::PREMIERE_LIGNE, 0}},
    {ID_PROGRAMME_DERNIERE_LIGNE, {8, MsgBarreProgramme::GROUPE, MsgBarreProgramme::DERNIERE_LIGNE, 0}},
    {ID_SIMULATION_ARRETER, {8, MsgSimulation::GROUPE, MsgSimulation::PAUSE, 0}},
    {ID_PROGRAMME_CHERCHE, {8, MsgBarreProgramme::GROUPE, MsgBarreProgramme::CHERCHER, 0}},
    {ID_VUE_REPERE_MACHINE, {8, MsgScene::GROUPE, MsgScene::REPERE_MACHINE, 0}},
    {ID_VUE_AJUSTEE, {8, MsgScene::GROUPE, MsgScene::VUE_AJUSTEE, 0}},
    {ID_VUE_REFERENCE, {8, MsgScene::GROUPE, MsgScene::REFERENCE_AFFICHAGE, 0}},
    {ID_CHARGE_PIECE, {8, MsgBarreChargement::GROUPE, MsgBarreChargement::CHARGER_PIECE, 0}},
    {ID_PROGRAMME_BLOC_SUIVANT, {8, MsgBarreProgramme::GROUPE, MsgBarreProgramme::BLOC_SUIVANT, 0}},
    {ID_PROGRAMME_BLOC_PRECEDENT, {8, MsgBarreProgramme::GROUPE, MsgBarreProgramme::BLOC_PRECEDENT, 0}},
    {ID_PROGRAMME_DEBUT_TRAJECTOIRE, {8, MsgBarreProgramme::GROUPE, MsgBarreProgramme::DEBUT_PLAGE_TRAJECTOIRE, 0}},
    {ID_PROGRAMME_FIN_TRAJECTOIRE, {8, MsgBarreProgramme::GROUPE, MsgBarreProgramme::FIN_PLAGE_TRAJECTOIRE, 0}},
    {ID_PROGRAMME_OUVRE, {8, MsgBarreProgramme::GROUPE, MsgBarreProgramme::OUVRIR_PROGRAMME, 0}},
    {ID_PROGRAMME_FERME, {8, MsgBarreProgramme::GROUPE, MsgBarreProgramme::FERMER_PROGRAMME, 0}},
    {ID_SIMULATION_DEBUT, {8, MsgSimulation::GROUPE, MsgSimulation::RETOUR_DEBUT, 0}},
    {ID_SIMULATION_USINER, {8, MsgSimulation::GROUPE, MsgSimulation::USINER, 0}},
    {ID_SIMULATION_CHARGE_PROGRAMMES, {8, MsgSimulation::GROUPE, MsgSimulation::CHARGER_PROGRAMMES, 0}},
    {ID_SIMULATION_PARAMETRES, {8, MsgSimulation::GROUPE, MsgSimulation::PARAMETRES_USINAGE, 0}},
    {ID_VUE_REPERE_PIECE, {8, MsgScene::GROUPE, MsgScene::REPERE_PIECE, 0}},
    {ID_NOUVELLE_SCENE, {8, MsgBarreFenetres::GROUPE, MsgBarreFenetres::NOUVELLE_FENETRE_SCENE, 0}},
    {ID_NOUVEAU_PROGRAMME, {8, MsgBarreFenetres::GROUPE, MsgBarreFenetres::NOUVELLE_FENETRE_PROGRAMME, 0}},
    {ID_NOUVEAU_MULTI_PROGRAMME, {8, MsgBarreFenetres::GROUPE, MsgBarreFenetres::FENETRE_TOUS_CANAUX, 0}},
    {ID_PROGRAMME_EDITION, {8, MsgBarreProgramme::GROUPE, MsgBarreProgramme::MODIFIER_PROGRAMME, 0}},
    {ID_VUE_LOUPE, {8, MsgScene::GROUPE, MsgScene::LOUPE, 0}},
    {ID_SIMULATION_COMPARAISON, {8, MsgSimulation::GROUPE, MsgSimulation::COMPARAISON_PIECE, 0}},
    {ID_MESURE_EPAISSEUR, {8, MsgBarreMesure::GROUPE, MsgBarreMesure::EPAISSEUR, 0}},
    {ID_SIMULATION_MESURE, {8, MsgSimulation::GROUPE, MsgSimulation::MESURE, 0}},
    {ID_MESURE_OPTION, {8, MsgBarreMesure::GROUPE, MsgBarreMesure::OPTION_MESURE, 0}},
    {ID_MESURE_POINT, {8, MsgBarreMesure::GROUPE, MsgBarreMesure::POINT, 0}},
    {ID_MESURE_PLAN, {8, MsgBarreMesure::GROUPE, MsgBarreMesure::PLAN, 0}},
    {ID_MESURE_EFFACE, {8, MsgBarreMesure::GROUPE, MsgBarreMesure::EFFACER_MESURES, 0}},
    {ID_MESURE_DISTANCE, {8, MsgBarreMesure::GROUPE, MsgBarreMesure::DISTANCE, 0}},
    {ID_IMAGE_PREMIERE, {8, MsgBarreImages::GROUPE, MsgBarreImages::PREMIERE_IMAGE, 0}},
    {ID_IMAGE_PRECEDENTE, {8, MsgBarreImages::GROUPE, MsgBarreImages::IMAGE_PRECEDENTE, 0}},
    {ID_IMAGE_SUIVANTE, {8, MsgBarreImages::GROUPE, MsgBarreImages::IMAGE_SUIVANTE, 0}},
    {ID_IMAGE_DERNIERE, {8, MsgBarreImages::GROUPE, MsgBarreImages::DERNIERE_IMAGE, 0}},
    {ID_SIMULATION_PAS_A_PAS, {8, MsgSimulation::GROUPE, MsgSimulation::PAS_PAS, 0}},
    {ID_SIMULATION_PLANS_COUPE, {8, MsgSimulation::GROUPE, MsgSimulation::PLANS_COUPE, 0}},
    {ID_SIMULATION_FILM, {8, MsgImages::GROUPE, MsgImages::IMAGES, 0}},
    {ID_PROGRAMME_SUPPRIME_MARQUES, {8, MsgBarreProgramme::GROUPE, MsgBarreProgramme::SUPPRIMER_MARQUES_ARRET, 0}},
    {ID_MESURE_DIAMETRE, {8, MsgBarreMesure::GROUPE, MsgBarreMesure::DIAMETRE, 0}},
    {ID_MESURE_POSITION_OUTIL, {8, MsgBarreMesure::GROUPE, MsgBarreMesure::POSITION_OUTIL, 0}},
    {ID_MESURE_ANGLE, {8, MsgBarreMesure::GROUPE, MsgBarreMesure::ANGLE, 0}},
    {ID_MESURE_CERCLE, {8, MsgBarreMesure::GROUPE, MsgBarreMesure::CERCLE, 0}},
    {ID_SIMULATION_ZOOM_FENETRE, {8, MsgBarreDetail::GROUPE, MsgBarreDetail::DETAIL, 0}},
    {ID_MESURE_OUTIL_PLAN, {8, MsgBarreMesure::GROUPE, MsgBarreMesure::OUTIL_PLAN, 0}},
    {ID_PROGRAMME_ENREGISTRE, {8, MsgBarreProgramme::GROUPE, MsgBarreProgramme::AFFICHAGE_TRAJECTOIRE, 0}},
    {ID_PROGRAMME_ENREGISTRE_SOUS,
     {8, MsgBarreProgramme::GROUPE, MsgBarreProgramme::AFFICHAGE_TRAJECTOIRE, MsgBarreProgramme::TRAJECTOIRE_OUTIL}},
    {ID_PROGRAMME_ENREGISTRE_TOUT,
     {8, MsgBarreProgramme::GROUPE, MsgBarreProgramme::AFFICHAGE_TRAJECTOIRE, MsgBarreProgramme::TRAJECTOIRE_PHASE}},
    {ID_MESURE_EDITEUR, {8, MsgBarreMesure::GROUPE, MsgBarreMesure::TYPES_COMPARAISON, 0}},
    {ID_PROGRAMME_ANNULE_COPIE, {8, MsgBarreProgramme::GROUPE, MsgBarreProgramme::VARIABLES_CANAL, 0}},
    {ID_ARBRE_GAMME_SEUL, {8, MsgBarreFenetres::GROUPE, MsgBarreFenetres::ARBRE_GAMME_SEUL, 0}},
    {ID_ARBRE_GAMME_BATCH, {8, MsgBarreFenetres::GROUPE, MsgBarreFenetres::ARBRE_GAMME_BATCH, 0}},
    {ID_MONTRE_CANAUX, {8, MsgBarreFenetres::GROUPE, MsgBarreFenetres::MONTRER_CANAUX, 0}},
    {ID_BATCH_SEUL, {8, MsgBarreFenetres::GROUPE, MsgBarreFenetres::BATCH_SEUL, 0}},
    {ID_PROGRAMME_NUMEROTATION, {8, MsgBarreProgramme::GROUPE, MsgBarreProgramme::NUMEROTATION_BLOCS, 0}},
    {ID_CHARGE_VIDEO, {8, MsgBarrePrincipale::GROUPE, MsgBarrePrincipale::CHARGER_VIDEO, 0}},
    {ID_PROGRAMME_BLOC_COURANT, {8, MsgBarreProgramme::GROUPE, MsgBarreProgramme::BLOC_COURANT, 0}},
    {ID_VUE_STANDARD, {8, MsgScene::GROUPE, MsgScene::VUE_STANDARD, 0}},
    {ID_FILE_NEW, {8, MsgBarrePrincipale::GROUPE, MsgBarrePrincipale::NOUVELLE_GAMME, 0}},
    {ID_FILE_OPEN, {8, MsgBarrePrincipale::GROUPE, MsgBarrePrincipale::OUVRIR_GAMME, 0}},
    {ID_FILE_SAVE, {8, MsgBarrePrincipale::GROUPE, MsgBarrePrincipale::ENREGISTRER_GAMME, 0}},
    {ID_FILE_PRINT, {8, MsgBarrePrincipale::GROUPE, MsgBarrePrincipale::IMPRIMER, 0}},
    {ID_EDIT_COPY, {8, MsgBarrePrincipale::GROUPE, MsgBarrePrincipale::COUPER, 0}},
    {ID_EDIT_CUT, {8, MsgBarrePrincipale::GROUPE, MsgBarrePrincipale::COPIER, 0}},
    {ID_EDIT_PASTE, {8, MsgBarrePrincipale::GROUPE, MsgBarrePrincipale::COLLER, 0}},
    {ID_EDIT_UNDO, {8, MsgBarrePrincipale::GROUPE, MsgBarrePrincipale::ANNULER, 0}},
    {ID_EDIT_REDO, {8, MsgBarrePrincipale::GROUPE, MsgBarrePrincipale::RETABLIR, 0}},
    {ID_HELP, {8, MsgBarrePrincipale::GROUPE, MsgBarrePrincipale::AIDE, 0}},
};

// Returns the key of the first row with this command, or null if there is none. The pointer leads
// into a constant table that lives as long as the program, so callers may use it without copying
// and must not free it.
const Cle* Chercher(const CommandeCle* table, size_t n, UINT id)
{
    // A plain scan from the top, so the tables need no sorting. The count must be that of the
    // table passed, which is why both callers take it with std::size.
    for (size_t i = 0; i < n; ++i)
        if (table[i].id == id) return &table[i].cle;
    return nullptr;
}

} // namespace

// Same method as GetTexteBulle, with the other table. A command may be in one and not the other:
// ID_BATCH_AJOUTER has a prompt but no tooltip, ID_MESURE_ANGLE a tooltip but no prompt.
CString CMainFrame::GetTexteInvite(UINT id)
{
    const Cle* c = Chercher(INVITES, std::size(INVITES), id);
    // An unknown command gives an empty string and not an error. The caller cannot tell it from a
    // row whose catalogue text is empty.
    return c ? Texte(*c) : CString();
}

// The tooltip is a text of its own, filed under the toolbar groups: for ID_CHARGE_VIDEO it is [8,
// MsgBarrePrincipale::GROUPE, CHARGER_VIDEO, 0], while the prompt comes from the file menu's group
// under 1. A change to one leaves the other as it was.
CString CMainFrame::GetTexteBulle(UINT id)
{
    const Cle* c = Chercher(BULLES, std::size(BULLES), id);
    // The text is looked up at each call, so tooltips follow the catalogue without a step like
    // MetAJourMenus, which the menus need because they store their labels.
    return c ? Texte(*c) : CString();
}
