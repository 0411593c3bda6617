/*
 * Builds the program's main window around a splitter layout, a status bar, four dockable toolbars
 * and a menu bar whose texts come from the message catalogue. Constant tables hold message keys,
 * not texts, and tie each command to its prompt, menu item or toolbar, so the methods mostly walk
 * a table and look the words up when they need them. Creation runs through the framework: loading
 * the frame makes the window, its panes and its bars, and the menus are filled last. Afterwards
 * the accessors hand the panes to the rest of the program, and the handlers deal with toolbar
 * toggles, Escape and closing.
 */
#include "apps/Travex/frame/CMainFrame.h"

#include <map>

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/tree/NCMachineTree.h"
#include "apps/Travex/tree/NCMachineTreeView.h"
#include "apps/Travex/views/CScene.h"
#include "apps/Travex/views/TravexInfoView.h"
#include "apps/Travex/views/TravexView.h"
#include "core/preferences/NCPreferenceLib.h"
#include "platform/ui/CCreateContext.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/WinTouches.h"
#include "services/messages/CMessage.h"

namespace travex {

// The runtime class lets the framework create the frame by itself, which requires the constructor
// without arguments.
IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_COMMAND_RANGE(ID_BARRE_VUE, ID_BARRE_VUE, OnBarre)
ON_COMMAND_RANGE(ID_BARRE_MACHINE, ID_BARRE_GEOMETRIE, OnBarre)
ON_UPDATE_COMMAND_UI_RANGE(ID_BARRE_VUE, ID_BARRE_VUE, OnUpdateBarre)
ON_UPDATE_COMMAND_UI_RANGE(ID_BARRE_MACHINE, ID_BARRE_GEOMETRIE, OnUpdateBarre)
END_MESSAGE_MAP()

namespace {

// A plain pointer to the most recently constructed frame, which doesn't own it. It is null before
// the first frame exists and after that frame is destroyed.
CMainFrame* cadrePrincipal = nullptr;

// A message key: its four numbers are passed to GetMessage in this order.
struct Cle {
    int a, b, c, d;
};

// The toolbars: id, title key, resource of the buttons and images.
struct Barre {
    // One number serves as the bar's window id, its toolbar resource and its small image strip;
    // the large strip is found from it too.
    UINT id;
    Cle titre;
};
// The order is shared with m_barres and with the indices IndiceBarre returns, so a bar must be
// moved in all of them together.
const Barre BARRES[4] = {{ID_BARRE_PRINCIPALE, {8, MsgBarrePrincipale::GROUPE, MsgBarrePrincipale::PRINCIPALE, 0}},
                         {ID_BARRE_OUTILS_VUE, {8, MsgBarreVue::GROUPE, MsgBarreVue::VUE, 0}},
                         {ID_BARRE_OUTILS_MACHINE, {8, MsgBarreMachine::GROUPE, MsgBarreMachine::MACHINE, 0}},
                         {ID_BARRE_OUTILS_GEOMETRIE, {8, MsgBarreGeometrie::GROUPE, MsgBarreGeometrie::GEOMETRIE, 0}}};

// The toolbar that each toggle command shows or hides.
int IndiceBarre(UINT commande)
{
    // Index 0, the main bar, has no command here. Callers must test for -1 before they index
    // m_barres.
    switch (commande) {
    case ID_BARRE_VUE: return 1;
    case ID_BARRE_MACHINE: return 2;
    case ID_BARRE_GEOMETRIE: return 3;
    default: return -1;
    }
}

// Gives the message key of the prompt shown for each command. It is built once, on the first call,
// and as it stores keys it stays valid if the catalogue's texts change.
const std::map<UINT, Cle>& TablePrompts()
{
    // Each id should appear once, since a map holds a single entry per key. The four recent-file
    // ids are consecutive and share one prompt.
    static const std::map<UINT, Cle> table = {
        {ID_FILE_NEW,
         {1, MsgMenuFichier::GROUPE, MsgMenuFichier::NOUVELLE_MACHINE_SERIE, MsgMenuFichier::CREE_MACHINE_SERIE}},
        {ID_NOUVELLE_MACHINE_PARALLELE,
         {1, MsgMenuFichier::GROUPE, MsgMenuFichier::NOUVELLE_MACHINE_PARALLELE,
          MsgMenuFichier::CREE_MACHINE_PARALLELE}},
        {ID_FILE_OPEN, {1, MsgMenuFichier::GROUPE, MsgMenuFichier::OUVRIR, MsgMenuFichier::OUVRE_MACHINE_CONTROL_KIN}},
        {ID_FILE_SAVE, {1, MsgMenuFichier::GROUPE, MsgMenuFichier::ENREGISTRER, MsgMenuFichier::ENREGISTRE_MACHINE}},
        {ID_FILE_CLOSE, {1, MsgMenuFichier::GROUPE, MsgMenuFichier::FERMER, 0}},
        {ID_IMPORTE_MACHINE_OVN6, {1, MsgMenuFichier::GROUPE, MsgMenuFichier::IMPORTER_MACHINE, 0}},
        {ID_FILE_SAVE_AS,
         {1, MsgMenuFichier::GROUPE, MsgMenuFichier::ENREGISTRER_SOUS, MsgMenuFichier::ENREGISTRE_MACHINE_SOUS_AUTRE}},
        {ID_FILE_MRU_FILE1, {1, MsgMenuFichier::GROUPE, MsgMenuFichier::OUVRE_MACHINE, 0}},
        {ID_FILE_MRU_FILE1 + 1, {1, MsgMenuFichier::GROUPE, MsgMenuFichier::OUVRE_MACHINE, 0}},
        {ID_FILE_MRU_FILE1 + 2, {1, MsgMenuFichier::GROUPE, MsgMenuFichier::OUVRE_MACHINE, 0}},
        {ID_FILE_MRU_FILE1 + 3, {1, MsgMenuFichier::GROUPE, MsgMenuFichier::OUVRE_MACHINE, 0}},
        {ID_APP_EXIT, {1, MsgMenuFichier::GROUPE, MsgMenuFichier::QUITTER, 0}},
        {ID_VIEW_TOOLBAR,
         {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::BARRE_PRINCIPALE, MsgMenuAffichage::AFFICHE_OU_MASQUE_BARRE}},
        {ID_BARRE_VUE,
         {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::BARRE_VUE, MsgMenuAffichage::AFFICHE_OU_MASQUE_BARRE}},
        {ID_BARRE_MACHINE,
         {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::BARRE_VUE, MsgMenuAffichage::AFFICHE_OU_MASQUE_BARRE_MACHINE}},
        // The same key as the view toolbar's.
        {ID_BARRE_GEOMETRIE,
         {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::BARRE_VUE, MsgMenuAffichage::AFFICHE_OU_MASQUE_BARRE}},
        {ID_VIEW_STATUS_BAR,
         {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::BARRE_ETAT, MsgMenuAffichage::AFFICHE_OU_MASQUE_BARRE}},
        {ID_VUE_ISO,
         {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::VUE_ISOMETRIQUE,
          MsgMenuAffichage::REGARDE_MACHINE_VUE_ISOMETRIQUE}},
        {ID_VUE_XY, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::VUE_XY, MsgMenuAffichage::REGARDE_PLAN_XY}},
        {ID_VUE_YZ, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::VUE_YZ, MsgMenuAffichage::REGARDE_PLAN_YZ}},
        {ID_VUE_XZ, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::VUE_XZ, MsgMenuAffichage::REGARDE_PLAN_XZ}},
        {ID_VUE_ZOOM_FENETRE,
         {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::ZOOM_FENETRE, MsgMenuAffichage::ZOOME_RECTANGLE_VUE}},
        {ID_AFFICHAGE_FILAIRE,
         {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::FILAIRE, MsgMenuAffichage::DESSINE_MACHINE_FILAIRE}},
        {ID_AFFICHAGE_FACETTES,
         {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::FACETTES, MsgMenuAffichage::DESSINE_FACETTES_MACHINE}},
        {ID_AFFICHAGE_OMBRE,
         {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::OMBRE, MsgMenuAffichage::DESSINE_MACHINE_OMBREE}},
        {ID_REPERE_RGB,
         {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::REPERE_RGB, MsgMenuAffichage::AFFICHE_OU_MASQUE_REPERE}},
        {ID_SOL, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::SOL, MsgMenuAffichage::AFFICHE_OU_MASQUE_SOL}},
        {ID_AFFICHE_BRUTS, {17, MsgArbreMachine::GROUPE, MsgArbreMachine::BRUTS, 0}},
        {ID_AFFICHE_OUTILS, {17, MsgArbreMachine::GROUPE, MsgArbreMachine::OUTILS, 0}},
        {ID_OMBRE_PORTEE,
         {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::OMBRE_PORTEE, MsgMenuAffichage::CHANGE_ECLAIRAGE_VUE}},
        {ID_NAVIGATION,
         {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::OMBRE_PORTEE, MsgMenuAffichage::CHANGE_ECLAIRAGE_VUE}},
        {ID_UNE_LUMIERE,
         {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::OMBRE_PORTEE, MsgMenuAffichage::CHANGE_ECLAIRAGE_VUE}},
        {ID_DEUX_LUMIERES,
         {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::OMBRE_PORTEE, MsgMenuAffichage::CHANGE_ECLAIRAGE_VUE}},
        {ID_AJOUTE_BATI,
         {1, MsgMenuMachine::GROUPE, MsgMenuMachine::AJOUTER_BATI, MsgMenuMachine::AJOUTE_BATI_FIXE_SOUS}},
        {ID_AJOUTE_AXE,
         {1, MsgMenuMachine::GROUPE, MsgMenuMachine::AJOUTER_AXE, MsgMenuMachine::AJOUTE_AXE_SOUS_ENTITE}},
        {ID_AJOUTE_PARALLELE,
         {1, MsgMenuMachine::GROUPE, MsgMenuMachine::AJOUTER_ENTITE_PARALLELE,
          MsgMenuMachine::AJOUTE_ENTITE_DEPLACEE_VERINS}},
        {ID_AJOUTE_TABLE,
         {1, MsgMenuMachine::GROUPE, MsgMenuMachine::AJOUTER_TABLE, MsgMenuMachine::AJOUTE_TABLE_SOUS_ENTITE}},
        {ID_AJOUTE_TETE,
         {1, MsgMenuMachine::GROUPE, MsgMenuMachine::AJOUTER_TETE, MsgMenuMachine::AJOUTE_TETE_SOUS_ENTITE}},
        {ID_INSERE_CINEMATIQUE,
         {1, MsgMenuMachine::GROUPE, MsgMenuMachine::INSERER_CINEMATIQUE, MsgMenuMachine::COPIE_CHAINE_AUTRE_MACHINE}},
        {ID_RENUMEROTE_REGISTRES,
         {1, MsgMenuMachine::GROUPE, MsgMenuMachine::RENUMEROTER_REGISTRES,
          MsgMenuMachine::NUMEROTE_REGISTRES_PARTIR_0}},
        {ID_RAZ_REGISTRES,
         {1, MsgMenuMachine::GROUPE, MsgMenuMachine::REGISTRES_ZERO, MsgMenuMachine::MET_TOUS_REGISTRES_MACHINE}},
        {ID_DIALOGUE_POSITION,
         {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::POSITIONS_AXES, MsgMenuAffichage::DEPLACE_AXES_MACHINE}},
        {ID_POSITIONS_SPECIALES,
         {1, MsgMenuMachine::GROUPE, MsgMenuMachine::POSITIONS_SPECIALES,
          MsgMenuMachine::MODIFIE_POSITIONS_SPECIALES_MACHINE}},
        {ID_PROPRIETES_MACHINE,
         {1, MsgMenuMachine::GROUPE, MsgMenuMachine::RUBRIQUE_MODIFIE_PROPRIETES_MACHINE,
          MsgMenuMachine::MODIFIE_PROPRIETES_MACHINE}},
        {ID_PARAMETRES_AFFICHAGE,
         {1, MsgMenuMachine::GROUPE, MsgMenuMachine::PARAMETRES_AFFICHAGE, MsgMenuMachine::REGLE_COULEURS_ELEMENTS}},
        {ID_POINT_MILIEU, {1, MsgMenuGeometrie::GROUPE, MsgMenuGeometrie::POINT, MsgMenuGeometrie::MILIEU_DEUX_POINTS}},
        {ID_POINT_TROIS_POINTS,
         {1, MsgMenuGeometrie::GROUPE, MsgMenuGeometrie::POINT, MsgMenuGeometrie::CENTRE_TROIS_POINTS}},
        {ID_ARETE_DEUX_POINTS,
         {1, MsgMenuGeometrie::GROUPE, MsgMenuGeometrie::ARETE, MsgMenuGeometrie::ENTRE_DEUX_POINTS}},
        {ID_CHANGE_UTILISATEUR,
         {1, MsgMenuUtilisateur::GROUPE, MsgMenuUtilisateur::UTILISATEUR, MsgMenuUtilisateur::CHANGER_UTILISATEUR}},
        {ID_APP_ABOUT, {1, MsgMenuAide::GROUPE, MsgMenuAide::AIDE, MsgMenuAide::A_PROPOS_TRAVEX}},
        {ID_PROPRIETES, {1, MsgMenuEntite::GROUPE, MsgMenuEntite::PROPRIETES, 0}},
    };
    return table;
}

// One line of a popup. The key of a separator is left empty and is never looked up.
struct ElementMenu {
    UINT id; // 0 a separator
    Cle texte;
};

// The items of each popup of the menu bar, by the popup's title key.
struct Popup {
    // Compared as displayed text with the titles on the menu bar, so it must give the same words
    // as the matching entry of TITRES_POPUPS.
    Cle titre;
    // Items are appended in this order, separators included.
    std::vector<ElementMenu> elements;
};

// Describes five of the six popups. The geometry popup is left out because its items sit in
// sub-popups, which this flat list can't express; RemplitGeometrie builds it instead.
const std::vector<Popup>& TableMenus()
{
    static const std::vector<Popup> menus = {
        {{1, MsgMenuFichier::GROUPE, MsgMenuFichier::FICHIER, 0},
         {{ID_FILE_NEW, {1, MsgMenuFichier::GROUPE, MsgMenuFichier::NOUVELLE_MACHINE_SERIE, 0}},
          {ID_NOUVELLE_MACHINE_PARALLELE, {1, MsgMenuFichier::GROUPE, MsgMenuFichier::NOUVELLE_MACHINE_PARALLELE, 0}},
          {ID_FILE_OPEN, {1, MsgMenuFichier::GROUPE, MsgMenuFichier::OUVRIR, 0}},
          {ID_FILE_SAVE, {1, MsgMenuFichier::GROUPE, MsgMenuFichier::ENREGISTRER, 0}},
          {ID_FILE_CLOSE, {1, MsgMenuFichier::GROUPE, MsgMenuFichier::FERMER, 0}},
          {0, {}},
          {ID_IMPORTE_MACHINE_OVN6, {1, MsgMenuFichier::GROUPE, MsgMenuFichier::IMPORTER_MACHINE, 0}},
          {ID_FILE_SAVE_AS, {1, MsgMenuFichier::GROUPE, MsgMenuFichier::ENREGISTRER_SOUS, 0}},
          {0, {}},
          {ID_FILE_MRU_FILE1, {1, MsgMenuFichier::GROUPE, MsgMenuFichier::OUVRE_MACHINE, 0}},
          {0, {}},
          {ID_APP_EXIT, {1, MsgMenuFichier::GROUPE, MsgMenuFichier::QUITTER, 0}}}},
        {{1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::AFFICHAGE, 0},
         {{ID_VIEW_TOOLBAR, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::BARRE_PRINCIPALE, 0}},
          {ID_BARRE_VUE, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::BARRE_VUE, 0}},
          {ID_BARRE_MACHINE,
           {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::BARRE_VUE, MsgMenuAffichage::BARRE_MACHINE}},
          {ID_BARRE_GEOMETRIE,
           {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::BARRE_VUE, MsgMenuAffichage::BARRE_GEOMETRIE}},
          {ID_VIEW_STATUS_BAR, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::BARRE_ETAT, 0}},
          {0, {}},
          {ID_VUE_ISO, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::VUE_ISOMETRIQUE, 0}},
          {ID_VUE_XY, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::VUE_XY, 0}},
          {ID_VUE_XZ, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::VUE_XZ, 0}},
          {ID_VUE_YZ, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::VUE_YZ, 0}},
          {0, {}},
          {ID_VUE_ZOOM_FENETRE, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::ZOOM_FENETRE, 0}},
          {0, {}},
          {ID_AFFICHAGE_FILAIRE, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::FILAIRE, 0}},
          {ID_AFFICHAGE_FACETTES, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::FACETTES, 0}},
          {ID_AFFICHAGE_OMBRE, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::OMBRE, 0}},
          {0, {}},
          {ID_REPERE_RGB, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::REPERE_RGB, 0}},
          {ID_SOL, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::SOL, 0}},
          {ID_AFFICHE_BRUTS, {17, MsgArbreMachine::GROUPE, MsgArbreMachine::BRUTS, 0}},
          {ID_AFFICHE_OUTILS, {17, MsgArbreMachine::GROUPE, MsgArbreMachine::OUTILS, 0}},
          {0, {}},
          {ID_OMBRE_PORTEE, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::OMBRE_PORTEE, 0}},
          {ID_NAVIGATION, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::NAVIGATION, 0}},
          {0, {}},
          {ID_UNE_LUMIERE, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::LUMIERE, 0}},
          {ID_DEUX_LUMIERES, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::DEUX_LUMIERES, 0}}}},
        {{1, MsgMenuMachine::GROUPE, MsgMenuMachine::MACHINE, 0},
         {{ID_AJOUTE_BATI, {1, MsgMenuMachine::GROUPE, MsgMenuMachine::AJOUTER_BATI, 0}},
          {ID_AJOUTE_AXE, {1, MsgMenuMachine::GROUPE, MsgMenuMachine::AJOUTER_AXE, 0}},
          {ID_AJOUTE_PARALLELE, {1, MsgMenuMachine::GROUPE, MsgMenuMachine::AJOUTER_ENTITE_PARALLELE, 0}},
          {ID_AJOUTE_TABLE, {1, MsgMenuMachine::GROUPE, MsgMenuMachine::AJOUTER_TABLE, 0}},
          {ID_AJOUTE_TETE, {1, MsgMenuMachine::GROUPE, MsgMenuMachine::AJOUTER_TETE, 0}},
          {0, {}},
          {ID_INSERE_CINEMATIQUE, {1, MsgMenuMachine::GROUPE, MsgMenuMachine::INSERER_CINEMATIQUE, 0}},
          {0, {}},
          {ID_RENUMEROTE_REGISTRES, {1, MsgMenuMachine::GROUPE, MsgMenuMachine::RENUMEROTER_REGISTRES, 0}},
          {ID_RAZ_REGISTRES, {1, MsgMenuMachine::GROUPE, MsgMenuMachine::REGISTRES_ZERO, 0}},
          {0, {}},
          {ID_DIALOGUE_POSITION, {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::POSITIONS_AXES, 0}},
          {0, {}},
          {ID_POSITIONS_SPECIALES, {1, MsgMenuMachine::GROUPE, MsgMenuMachine::POSITIONS_SPECIALES, 0}},
          {0, {}},
          {ID_PROPRIETES_MACHINE, {2, MsgProprietesMachine::GROUPE, MsgProprietesMachine::PROPRIETES_MACHINE, 0}},
          {0, {}},
          {ID_PARAMETRES_AFFICHAGE, {1, MsgMenuMachine::GROUPE, MsgMenuMachine::PARAMETRES_AFFICHAGE, 0}}}},
        {{1, MsgMenuUtilisateur::GROUPE, MsgMenuUtilisateur::UTILISATEUR, 0},
         {{ID_CHANGE_UTILISATEUR,
           {1, MsgMenuUtilisateur::GROUPE, MsgMenuUtilisateur::UTILISATEUR, MsgMenuUtilisateur::CHANGER_UTILISATEUR}}}},
        {{1, MsgMenuAide::GROUPE, MsgMenuAide::AIDE, 0},
         {{ID_APP_ABOUT, {1, MsgMenuAide::GROUPE, MsgMenuAide::AIDE, MsgMenuAide::A_PROPOS_TRAVEX}}}},
    };
    return menus;
}

// The popup positions of the menu resource and their title keys; position 6 is removed.
const Cle TITRES_POPUPS[6] = {{1, MsgMenuFichier::GROUPE, MsgMenuFichier::FICHIER, 0},
                              {1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::AFFICHAGE, 0},
                              {1, MsgMenuMachine::GROUPE, MsgMenuMachine::MACHINE, 0},
                              {1, MsgMenuGeometrie::GROUPE, MsgMenuGeometrie::GEOMETRIE, 0},
                              {1, MsgMenuUtilisateur::GROUPE, MsgMenuUtilisateur::UTILISATEUR, 0},
                              {1, MsgMenuAide::GROUPE, MsgMenuAide::AIDE, 0}};

// Looks the text up at each call and caches nothing, so rebuilding the menus is enough to pick up
// changed texts.
CString Texte(const Cle& c) { return GetMessage(c.a, c.b, c.c, c.d); }

// Replaces the whole content of a popup. Deleting position 0 again and again empties it, because
// the remaining items move up each time, and DeleteMenu also destroys any sub-popup an item held.
// The popup's own handle survives, so the menu bar stays attached to it.
void RemplitPopup(CMenu& menu, const std::vector<ElementMenu>& elements)
{
    while (menu.GetMenuItemCount() > 0) menu.DeleteMenu(0, MF_BYPOSITION);
    for (const ElementMenu& e : elements) {
        // The id must be tested before the text is fetched, as a separator has no valid key.
        if (e.id == 0)
            menu.AppendMenu(MF_SEPARATOR);
        else
            menu.AppendMenu(MF_STRING, e.id, Texte(e.texte));
    }
}

// The geometry popup: two sub-popups.
void RemplitGeometrie(CMenu& menu)
{
    while (menu.GetMenuItemCount() > 0) menu.DeleteMenu(0, MF_BYPOSITION);
    // These locals own their menus until they are detached; a sub-popup still attached when the
    // function ends would be destroyed with its CMenu.
    CMenu points, aretes;
    points.CreatePopupMenu();
    points.AppendMenu(
        MF_STRING, ID_POINT_MILIEU,
        Texte({1, MsgMenuGeometrie::GROUPE, MsgMenuGeometrie::POINT, MsgMenuGeometrie::MILIEU_DEUX_POINTS}));
    points.AppendMenu(
        MF_STRING, ID_POINT_TROIS_POINTS,
        Texte({1, MsgMenuGeometrie::GROUPE, MsgMenuGeometrie::POINT, MsgMenuGeometrie::CENTRE_TROIS_POINTS}));
    aretes.CreatePopupMenu();
    aretes.AppendMenu(
        MF_STRING, ID_ARETE_DEUX_POINTS,
        Texte({1, MsgMenuGeometrie::GROUPE, MsgMenuGeometrie::ARETE, MsgMenuGeometrie::ENTRE_DEUX_POINTS}));
    // Detach hands the menu handle over to the parent popup, which destroys it when the item is
    // deleted at the next refill. With MF_POPUP, the id argument carries that handle instead of a
    // command.
    menu.AppendMenu(MF_POPUP, UINT_PTR(points.Detach()),
                    Texte({1, MsgMenuGeometrie::GROUPE, MsgMenuGeometrie::POINT, 0}));
    menu.AppendMenu(MF_POPUP, UINT_PTR(aretes.Detach()),
                    Texte({1, MsgMenuGeometrie::GROUPE, MsgMenuGeometrie::ARETE, 0}));
}

} // namespace

// May return null, so callers need to test the result when they can run before the frame is built
// or after it is gone.
CMainFrame* CMainFrame::GetInstance() { return cadrePrincipal; }

CMainFrame::CMainFrame() { cadrePrincipal = this; }

CMainFrame::~CMainFrame()
{
    // The comparison matters if two frames overlap: destroying the older one must not erase the
    // pointer to the newer.
    if (cadrePrincipal == this) cadrePrincipal = nullptr;
}

// Creates the bars once the window exists. Returning -1 at any step makes the framework abandon
// the window, so a missing toolbar resource stops the frame from opening.
int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base class comes first: the bars need a valid parent window, and the base handler is
    // also what calls OnCreateClient, so the panes exist before the bars.
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_barreEtat.Create(this)) return -1;
    // The separator makes the first, stretching pane, where command prompts appear; the other
    // three show the Caps, Num and Scroll Lock states. The count passed below must match the
    // array.
    const UINT indicateurs[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    if (!m_barreEtat.SetIndicators(indicateurs, 4)) return -1;
    // The frame has to accept docking before a bar can be docked to it.
    EnableDocking(CBRS_ALIGN_ANY);
    for (int i = 0; i < 4; ++i) {
        CToolBar& barre = m_barres[i];
        // The empty rectangle is enough, because docking and the frame's layout set the real size
        // later.
        if (!barre.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS,
                            CRect(0, 0, 0, 0), BARRES[i].id) ||
            !barre.LoadToolBar(BARRES[i].id))
            return -1;
        // The title is what a bar shows in its caption when it floats.
        barre.SetWindowText(Texte(BARRES[i].titre));
        barre.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&barre, AFX_IDW_DOCKBAR_TOP);
    }
    // Runs after the loop because it needs the bars' windows, and because it replaces the images
    // that LoadToolBar has just installed.
    AppliqueGrandesIcones();
    return 0;
}

// Splits the client area in two stages: an outer splitter with the scene in its right column, and
// in its left column an inner splitter with the machine tree above the information pane. Returning
// FALSE makes the creation of the frame fail.
BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // Taking the first pane id lets the frame's layout give this splitter the room left by the
    // bars.
    if (!m_externe.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
    if (!m_externe.CreateView(0, 1, RUNTIME_CLASS(TravexView), SIZE{100, 100}, pContext)) return FALSE;
    // The left column starts 250 wide with a minimum of 100; AjusteVolets later replaces both
    // figures.
    m_externe.SetColumnInfo(0, 250, 100);
    // The inner splitter takes the id of the outer cell (0, 0), which is how the outer splitter
    // recognises it as its pane and resizes it.
    if (!m_interne.CreateStatic(&m_externe, 2, 1, WS_CHILD | WS_VISIBLE | WS_BORDER, m_externe.IdFromRowCol(0, 0)))
        return FALSE;
    // Both views are attempted before the result is tested, so a failure of the tree doesn't
    // prevent the information pane from being created.
    const bool arbre = m_interne.CreateView(0, 0, RUNTIME_CLASS(NCMachineTreeView), SIZE{200, 200}, pContext);
    const bool info = m_interne.CreateView(1, 0, RUNTIME_CLASS(TravexInfoView), SIZE{200, 200}, pContext);
    m_bVolets = arbre && info;
    return m_bVolets ? TRUE : FALSE;
}

// Null while the splitter has no window, or if the pane holds another type of view. The guard is
// needed because GetPane can only be asked of a splitter that has been created.
TravexView* CMainFrame::GetScene() const
{
    return m_externe.GetSafeHwnd() ? dynamic_cast<TravexView*>(m_externe.GetPane(0, 1)) : nullptr;
}

// The upper pane of the inner splitter, under the same conditions as GetScene.
NCMachineTreeView* CMainFrame::GetVue() const
{
    return m_interne.GetSafeHwnd() ? dynamic_cast<NCMachineTreeView*>(m_interne.GetPane(0, 0)) : nullptr;
}

// The lower pane of the inner splitter, null in the same cases as the tree.
TravexInfoView* CMainFrame::GetInfo() const
{
    return m_interne.GetSafeHwnd() ? dynamic_cast<TravexInfoView*>(m_interne.GetPane(1, 0)) : nullptr;
}

// Fits the left panes to the tree's content. The tree measures the width and height it needs; the
// width goes to the left column and the height to the upper row, so the scene and the information
// pane share what is left.
void CMainFrame::AjusteVolets()
{
    NCMachineTreeView* vue = GetVue();
    if (!vue) return;
    int largeur = 0, hauteur = 0;
    vue->GetArbre().CalculeTaille(largeur, hauteur);
    // The minimum drops to 0 too, so a tree needing only 80 gets a column of 80 despite the 100
    // set at creation.
    m_externe.SetColumnInfo(0, largeur, 0);
    m_interne.SetRowInfo(0, hauteur, 0);
    // The outer layout goes first because it sets the size of the inner splitter, which then
    // divides that size between its rows.
    m_externe.RecalcLayout();
    m_interne.RecalcLayout();
    // Passing null excludes no view, so each view of the document is refreshed for its new size.
    if (CDocument* document = GetActiveDocument()) document->UpdateAllViews(nullptr);
}

// Picks the large or small images for the four bars from the user's preference. It can be called
// again when the preference changes, as it resets both the sizes and the strip.
void CMainFrame::AppliqueGrandesIcones()
{
    // Without loaded preferences the small icons are used.
    m_bGrandesIcones = PreferencesCourantes && PreferencesCourantes->IsGrandesIconesToolbars();
    // The large strips are the small ones' resource id + 100, drawn 22 x 24. The buttons are cut
    // from the strip at the image size, so the size follows the strip.
    const SIZE petite{16, 16}, grande{22, 24};
    for (int i = 0; i < 4; ++i) {
        CToolBar& barre = m_barres[i];
        if (!barre.GetSafeHwnd()) continue;
        if (m_bGrandesIcones) {
            // A button is its image plus 7 in each direction, so 22 x 24 gives 29 x 31 and 16 x 16
            // gives 23 x 23. The margin leaves room for the button's border, and the toolbar class
            // requires one.
            barre.SetSizes(SIZE{grande.cx + 7, grande.cy + 7}, grande);
            // If the large strip can't be loaded, control falls through to the small one, which
            // also undoes the large sizes just set. m_bGrandesIcones still reports the preference
            // in that case.
            if (barre.LoadBitmap(BARRES[i].id + 100)) continue;
        }
        barre.SetSizes(SIZE{petite.cx + 7, petite.cy + 7}, petite);
        barre.LoadBitmap(BARRES[i].id);
    }
}

// Replaces the framework's own title, and the argument is ignored. The document composes the text;
// with no current document the title stays as it is.
void CMainFrame::OnUpdateFrameTitle(BOOL)
{
    if (DocumentTravex* document = GetDocumentMachineCourant()) document->MetAJourTitre();
}

// Expects the toolbar's own id, as in BARRES, and not the command that toggles it:
// ID_BARRE_OUTILS_VUE finds a bar, ID_BARRE_VUE is not in the table. The result belongs to the
// frame and is null for an unknown id.
CToolBar* CMainFrame::GetBarre(UINT id)
{
    for (int i = 0; i < 4; ++i)
        if (BARRES[i].id == id) return &m_barres[i];
    return nullptr;
}

CString CMainFrame::TexteCommande(UINT id)
{
    const auto& table = TablePrompts();
    const auto i = table.find(id);
    // A command absent from the table gets the "ready" text, so the status bar is never left with
    // the prompt of an earlier command.
    return i == table.end() ? Texte({6, MsgEtat::GROUPE, MsgEtat::PRET, 0}) : Texte(i->second);
}

// The framework calls this when it needs the status bar text of a command, which makes the table
// replace the resource's strings.
void CMainFrame::GetMessageString(UINT nID, CString& rMessage) const { rMessage = TexteCommande(nID); }

BOOL CMainFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    const BOOL resultat = CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
    // The menus can be renamed and filled only now, because GetMenu has nothing to return until
    // the base class has loaded the frame's resource.
    if (resultat) MetAJourMenus();
    return resultat;
}

void CMainFrame::MetAJourMenus()
{
    // Renaming has to come first: ReconstruitMenus recognises each popup by its title, and would
    // leave alone one that still carries the resource's wording.
    RenommeBoutonsMenu();
    ReconstruitMenus();
}

// Sets the titles by position, trusting the resource to keep its popups in the order of
// TITRES_POPUPS.
void CMainFrame::RenommeBoutonsMenu()
{
    CMenu* barre = GetMenu();
    if (!barre) return;
    // The resource's seventh popup is never shown.
    while (barre->GetMenuItemCount() > 6) barre->RemoveMenu(6, MF_BYPOSITION);
    // Both limits are needed: the bar may hold fewer than six popups, and the title array has no
    // seventh entry.
    for (int i = 0; i < int(barre->GetMenuItemCount()) && i < 6; ++i) {
        CMenu* popup = barre->GetSubMenu(i);
        if (!popup) continue;
        // The popup's own handle is passed back, so the entry keeps its submenu and only its title
        // changes.
        barre->ModifyMenu(UINT(i), MF_BYPOSITION | MF_POPUP, UINT_PTR(popup->GetSafeHmenu()), Texte(TITRES_POPUPS[i]));
    }
    // New titles can change how many rows the bar takes, hence the new layout. DrawMenuBar is
    // needed because changes to a menu bar don't appear until it is redrawn.
    RecalcLayout();
    DrawMenuBar();
}

// Refills each popup that it recognises by title. One that matches neither the geometry title nor
// an entry of TableMenus keeps the items it had.
void CMainFrame::ReconstruitMenus()
{
    CMenu* barre = GetMenu();
    if (!barre) return;
    for (int i = 0; i < int(barre->GetMenuItemCount()); ++i) {
        CMenu* popup = barre->GetSubMenu(i);
        if (!popup) continue;
        CString titre;
        barre->GetMenuString(UINT(i), titre, MF_BYPOSITION);
        // Tested before the table, since the geometry popup has no entry there. The titles are
        // compared in the current language, which works because RenommeBoutonsMenu took them from
        // the same keys.
        if (titre == Texte({1, MsgMenuGeometrie::GROUPE, MsgMenuGeometrie::GEOMETRIE, 0})) {
            RemplitGeometrie(*popup);
            continue;
        }
        for (const Popup& p : TableMenus())
            if (titre == Texte(p.titre)) {
                // The first match wins, so two popups translated by the same word would both
                // receive the first one's items.
                RemplitPopup(*popup, p.elements);
                break;
            }
    }
    DrawMenuBar();
}

// Catches Escape before it reaches the focused control or the accelerators, so a selection in the
// scene can be ended wherever the focus is.
BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
        if (TravexView* vue = GetScene()) {
            // The key is consumed even when no selection is active. Without a scene view it
            // follows the normal path.
            if (vue->GetSceneTravex().IsSelectionActive()) vue->FinSelection();
            return TRUE;
        }
    return CFrameWnd::PreTranslateMessage(pMsg);
}

// Decides whether the window may close. The order counts: a visible panel blocks the closing at
// once, with no question about saving, and only then is a modified document offered for saving.
void CMainFrame::OnClose()
{
    if (auto* document = dynamic_cast<DocumentTravex*>(GetActiveDocument())) {
        if (document->IsPanneauVisible()) return;
        // The question is asked only for a modified document, and only Cancel keeps the window
        // open; the other answers let the closing go on.
        if (document->IsModified() && document->DemandeSauvegarde() == IDCANCEL) return;
        // Clearing the flag keeps the base class, which checks for modified documents itself, from
        // asking the same question again.
        document->SetModifiedFlag(FALSE);
    }
    CFrameWnd::OnClose();
}

// Switches a bar to the opposite of its present visibility. An id with no bar, or a bar whose
// window was never created, does nothing.
void CMainFrame::OnBarre(UINT nID)
{
    const int i = IndiceBarre(nID);
    if (i < 0 || !m_barres[i].GetSafeHwnd()) return;
    // The last argument asks for the change at once, without waiting for the next idle layout.
    ShowControlBar(&m_barres[i], !m_barres[i].IsWindowVisible(), FALSE);
}

void CMainFrame::OnUpdateBarre(CCmdUI* pCmdUI)
{
    const int i = IndiceBarre(pCmdUI->m_nID);
    // The index is tested first because the later terms use it on m_barres. The mark follows the
    // bar's real state, so it is also right after the user closes a floating bar by its caption.
    pCmdUI->SetCheck(i >= 0 && m_barres[i].GetSafeHwnd() && m_barres[i].IsWindowVisible());
}

} // namespace travex
