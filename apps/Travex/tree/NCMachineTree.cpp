/*
 * Shows the machine's kinematic chain as a tree and turns mouse, keyboard and menu actions into
 * selections and edits of that chain. Remplit builds the items and records entity and item pairs
 * in m_liens, through which the other methods pass from one to the other; items without an entity
 * carry an ITEM_ value instead. Selections go through SelectionneItem, which keeps the tree, the
 * machine view, the info view and the display panel in step. Edits of the chain rebuild the
 * machine state and then call Remplit, which makes earlier item handles unusable. Items of
 * inactive mountings are listed in m_inactifs and cannot stay selected.
 */
#include "apps/Travex/tree/NCMachineTree.h"

#include <QImage>
#include <QPainter>
#include <QTreeWidget>
#include <algorithm>

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/entities/MachineEntiteParalleleDlg.h"
#include "apps/Travex/entities/MachineEntiteSerieDlg.h"
#include "apps/Travex/panels/CParametreAffichageDlg.h"
#include "apps/Travex/panels/CParametreSolDlg.h"
#include "apps/Travex/panels/CSelectionBrutDlg.h"
#include "apps/Travex/panels/CSelectionOutilDlg.h"
#include "apps/Travex/tree/CommandesEntite.h"
#include "apps/Travex/views/CScene.h"
#include "apps/Travex/views/TravexInfoView.h"
#include "apps/Travex/views/TravexView.h"
#include "platform/ui/CWinApp.h"
#include "machine/model/ChaineMachine.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinTouches.h"
#include "scene/objects/NCSol.h"
#include "scene/objects/NCVueProprieteObjet.h"
#include "services/application/CrochetsApplication.h"
#include "services/messages/CMessage.h"

namespace travex {

// Creation by class name needs the default constructor, so a tree starts without a machine until
// SetMachine gives it one.
IMPLEMENT_DYNCREATE(NCMachineTree, NCTreeCtrl)

BEGIN_MESSAGE_MAP(NCMachineTree, NCTreeCtrl)
ON_WM_CREATE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_KEYDOWN()
ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelectionChangee)
END_MESSAGE_MAP()

namespace {

// The display calls here all pass this one value, so showing, hiding and highlighting from the
// tree apply to all views together.
constexpr int VUES = NCVueProprieteObjet::TOUTES_VUES;

// The panels that keep the tree from acting on a selected entity.
bool PanneauEntiteVisible(DocumentTravex* document)
{
    // No document means no panel. A dialogue counts only if it exists, has a window and that
    // window is visible; one that is created but hidden does not block the tree.
    if (!document) return false;
    auto visible = [](CWnd* w) { return w && w->GetSafeHwnd() && w->IsWindowVisible(); };
    return visible(document->GetDialogueSerie()) || visible(document->GetDialogueParallele());
}

// A missing document counts as busy, so callers that test this first may use the document
// afterwards without another null test.
bool Occupe(DocumentTravex* document) { return !document || document->IsPanneauVisible(); }

} // namespace

NCMachineTree::NCMachineTree() = default;

NCMachineTree::~NCMachineTree() = default;

int NCMachineTree::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The control's window must exist before the image lists can be attached to it. Returning -1
    // makes the window creation fail.
    if (CTreeCtrl::OnCreate(lpCreateStruct) == -1) return -1;
    CreeImages();
    return 0;
}

void NCMachineTree::CreeImages()
{
    // Each list is deleted before it is created, so this can run again on a live tree. A list that
    // fails to load is not attached.
    m_images.DeleteImageList();
    if (m_images.Create(138, LARGEUR_IMAGE, 1, RGB(255, 255, 255))) SetImageList(&m_images, TVSIL_NORMAL);
    m_images_etat.DeleteImageList();
    if (m_images_etat.Create(183, LARGEUR_ETAT, 0, RGB(255, 255, 255))) SetImageList(&m_images_etat, TVSIL_STATE);
    AjusteImages();
}

void NCMachineTree::AjusteImages()
{
    // A machine with mountings gives every item's picture room for a mounting box left of its
    // image; the others keep their images alone.
    m_bBoites = false;
    // The search stops at the first mounting found: one is enough to widen the pictures of the
    // whole tree, which keeps the labels aligned.
    if (m_pMachine) {
        NCCinematique& chaine = m_pMachine->GetCinematique();
        for (UINT i = 0; i < chaine.GetNombre() && !m_bBoites; ++i)
            m_bBoites = chaine.GetEntiteIndice(i) && chaine.GetEntiteIndice(i)->IsMontage();
    }
    // PrepareImage composes pictures of this same width, box room included, so the two must change
    // together. If the widget is not a QTreeWidget, the size is left as it is.
    if (auto* arbre = qobject_cast<QTreeWidget*>(GetWidget()))
        arbre->setIconSize(QSize((m_bBoites ? LARGEUR_ETAT : 0) + LARGEUR_IMAGE, HAUTEUR_IMAGE));
}

// Without a document the machine is taken as serial.
bool NCMachineTree::IsSerie() const
{
    DocumentTravex* document = GetDocumentMachineCourant();
    return !document || document->IsSerie();
}

// Returns an index into the normal image list, or -1 for no picture. The order of the tests
// matters: parallel entities, tables and heads are recognised before their link is looked at,
// since a table with a fixed link would otherwise fall to the default and get -1. Remplit also
// relies on 8 and 9 to know where to add the stock and tool items.
int NCMachineTree::GetImageEntite(NCMachineEntite* entite, bool serie)
{
    if (!entite) return -1;
    if (entite->IsBase()) return 0;
    if (entite->IsParallele()) return 10;
    const int liaison = entite->GetLiaison().GetType();
    // A linkless axis without a parent gets its own picture in a serial machine; the same axis
    // under a parent falls through to 7.
    if (serie && !entite->GetParent() && entite->IsAxe() && liaison == NCLiaison::AUCUNE) return 4;
    if (entite->IsTable()) return 8;
    if (entite->IsTete()) return 9;
    switch (liaison) {
    case NCLiaison::TRANSLATION: return 5;
    case NCLiaison::ROTATION: return 6;
    case NCLiaison::ROTULE: return 11;
    case NCLiaison::AUCUNE: return 7;
    default: return -1;
    }
}

// The label gives the name and the registers used. An entity at register 3 with one degree of
// freedom ends in "3"; with three degrees it ends in "3-5", as 3 + 3 - 1 = 5. A negative register
// shows a message text instead of a number. A null entity gives an empty string.
CString NCMachineTree::LibelleEntite(const NCMachineEntite* entite)
{
    if (!entite) return CString();
    CString texte;
    const int registre = entite->GetRegistre();
    const int degres = entite->GetLiaison().GetNbDegresLiberte();
    if (registre < 0)
        texte.Format("%s : %s", entite->GetNom().c_str(),
                     GetMessage(2, MsgEntiteGeneral::GROUPE, MsgEntiteGeneral::SANS_REGISTRE, 0).c_str());
    else if (degres == 1)
        texte.Format("%s : %d", entite->GetNom().c_str(), registre);
    else
        texte.Format("%s : %d-%d", entite->GetNom().c_str(), registre, registre + degres - 1);
    return texte;
}

// Rebuilds the whole tree from the chain. It must run after each change to the entities, as
// m_liens keeps plain pointers to them and handles to the items.
void NCMachineTree::Remplit()
{
    if (!m_pMachine) {
        VideArbre();
        m_liens.clear();
        m_inactifs.clear();
        return;
    }
    // The cut, copied and dragged items are forgotten along with the selection, because their
    // handles belong to the items about to be removed. A rebuild therefore cancels a pending cut
    // or copy.
    m_itemSelectionne = nullptr;
    m_pEntiteSelectionnee = nullptr;
    m_item_copie = m_item_coupe = m_item_colle = m_item_glisse = m_item_cible = nullptr;
    m_mode_copie = m_mode_deplacement = false;
    // While the flag is set, OnSelectionChangee ignores the notifications the control sends as
    // items are removed and inserted.
    m_bSelectionInterne = true;
    VideArbre();
    m_liens.clear();
    m_inactifs.clear();
    m_etats.clear();
    // The picture width must suit the present machine before any item is inserted.
    AjusteImages();
    const bool serie = IsSerie();
    HTREEITEM racine = InsertItem(GetMessage(17, MsgArbreMachine::GROUPE, MsgArbreMachine::MACHINE, 0), 1, 1);
    // The machine and floor items have no entity, so their item data is the only thing that tells
    // them apart. Entity items carry 0.
    SetItemData(racine, ITEM_MACHINE);
    if (serie) {
        HTREEITEM sol = InsertItem(
            GetMessage(17, MsgArbreMachine::GROUPE, MsgArbreMachine::RUBRIQUE_ENTITES, MsgArbreMachine::SOL), 0, 0);
        SetItemData(sol, ITEM_SOL);
    }
    NCCinematique& chaine = m_pMachine->GetCinematique();
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        // The base gets no item of its own; entities directly under it are placed at the root.
        if (!e || e->IsBase()) continue;
        const int image = GetImageEntite(e, serie);
        NCMachineEntite* parent = e->GetParent();
        HTREEITEM itemParent = TVI_ROOT;
        // A parent is found only if its item has already been inserted, so the nesting relies on
        // parents coming before their children in the chain. Otherwise the child lands at the
        // root.
        if (parent && !parent->IsBase())
            if (HTREEITEM p = ChercheItem(parent)) itemParent = p;
        HTREEITEM item = InsertItem(LibelleEntite(e), image, image, itemParent);
        SetItemData(item, 0);
        if (itemParent != TVI_ROOT) Expand(itemParent, TVE_EXPAND);
        // The pair is recorded before MetAJourEtat is called below, which finds the item through
        // it.
        m_liens.push_back({e, item});
        // A table gets a stock item under it and a head a tool item. AttributItem later goes back
        // from that item to its carrier through the parent item.
        if (image == 8 || image == 9) {
            HTREEITEM sous = InsertItem(GetMessage(17, MsgArbreMachine::GROUPE,
                                                   image == 8 ? MsgArbreMachine::BRUTS : MsgArbreMachine::OUTILS, 0),
                                        image == 8 ? 2 : 3, image == 8 ? 2 : 3, item);
            SetItemData(sous, image == 8 ? ITEM_BRUT : ITEM_OUTIL);
            Expand(item, TVE_EXPAND);
        }
        MetAJourEtat(e);
    }
    m_bSelectionInterne = false;
    SurligneEntite(*m_pMachine, nullptr, VUES);
    // Ends with nothing selected, so the other views drop the entity they were showing, and the
    // machine view becomes active.
    SelectionneItem(nullptr, true);
    RedessineVue();
}

// Returns true only for an inactive mounting. An entity without an item, such as the base, or a
// null one, is left alone and gives false.
bool NCMachineTree::MetAJourEtat(NCMachineEntite* entite)
{
    HTREEITEM item = ChercheItem(entite);
    if (!item) return false;
    bool inactif = false;
    // The value is also the index of the box picture: 0 for no box, 1 for the empty one, 2 for the
    // ticked one.
    UINT etat = 0;
    if (entite->IsMontage()) {
        inactif = !entite->IsMontageActif();
        etat = inactif ? 1 : 2;
    }
    // Only the entity's own item gets a box; its stock or tool item is made pale but has no entry
    // here.
    m_etats[item] = etat;
    // The stock or tool item of a table or head takes its carrier's mark.
    std::vector<HTREEITEM> marques{item};
    for (HTREEITEM sous = GetChildItem(item); sous; sous = GetNextSiblingItem(sous))
        if (!ChercheEntite(sous) && (GetItemData(sous) == ITEM_BRUT || GetItemData(sous) == ITEM_OUTIL))
            marques.push_back(sous);
    for (HTREEITEM h : marques) {
        // The handle is removed before it may be added again, so repeated updates never list an
        // item twice. The lists are brought up to date before the picture is refreshed, since
        // PrepareImage reads them.
        m_inactifs.erase(std::remove(m_inactifs.begin(), m_inactifs.end(), h), m_inactifs.end());
        if (inactif) m_inactifs.push_back(h);
        RafraichitImage(h);
    }
    return inactif;
}

bool NCMachineTree::IsCaseMontage(HTREEITEM item, CPoint point) const
{
    const NCMachineEntite* e = ChercheEntite(item);
    CRect r;
    // The rectangle is asked for the whole row, not the label alone, as the box lies to the left
    // of the text.
    if (!e || !e->IsMontage() || !GetItemRect(item, &r, FALSE)) return false;
    // The box stands first in the item's picture, after the style's small margin.
    return point.x >= r.left && point.x < r.left + LARGEUR_ETAT + 4;
}

// Goes through the whole chain because choosing one mounting changes the mark of the one that was
// active before. The items themselves stay, so the selection and the expanded branches are kept.
void NCMachineTree::MetAJourEtats()
{
    if (!m_pMachine) return;
    NCCinematique& chaine = m_pMachine->GetCinematique();
    for (UINT i = 0; i < chaine.GetNombre(); ++i) MetAJourEtat(chaine.GetEntiteIndice(i));
}

// Null gives false, so callers can pass the result of a hit test directly.
bool NCMachineTree::IsInactif(HTREEITEM item) const
{
    return item && std::find(m_inactifs.begin(), m_inactifs.end(), item) != m_inactifs.end();
}

// Returns null for an entity that has no item, such as the base.
HTREEITEM NCMachineTree::ChercheItem(const NCMachineEntite* entite) const
{
    for (const Lien& l : m_liens)
        if (l.entite == entite) return l.item;
    return nullptr;
}

// Null is a normal answer: the machine, floor, stock and tool items have no entity, and callers
// then look at the item data.
NCMachineEntite* NCMachineTree::ChercheEntite(HTREEITEM item) const
{
    if (!item) return nullptr;
    for (const Lien& l : m_liens)
        if (l.item == item) return l.entite;
    return nullptr;
}

// The single path for changing the selection. A null item, or the item of an inactive mounting,
// clears it. For a stock or tool item, the item is selected but the entity is null.
void NCMachineTree::SelectionneItem(HTREEITEM item, bool active)
{
    if (!m_pMachine) return;
    // The previous highlight is removed before the new entity is worked out and passed to the
    // views.
    EffaceSurlignage(*m_pMachine, VUES);
    SurligneEntite(*m_pMachine, nullptr, VUES);
    m_itemSelectionne = item;
    m_pEntiteSelectionnee = nullptr;
    if (IsInactif(item))
        m_itemSelectionne = nullptr;
    else
        m_pEntiteSelectionnee = ChercheEntite(item);
    DocumentTravex* document = GetDocumentMachineCourant();
    if (document) {
        if (TravexView* vue = document->GetVue()) vue->SetEntiteChoisie(m_pEntiteSelectionnee);
        if (TravexInfoView* info = document->GetVueInfo()) info->AfficheEntite(m_pEntiteSelectionnee);
    }
    if (m_itemSelectionne) {
        m_bSelectionFaite = true;
        // SelectItem sends a change notification; the flag stops OnSelectionChangee from calling
        // back into this method. With no item to select, the control's own selection is not
        // touched.
        m_bSelectionInterne = true;
        SelectItem(m_itemSelectionne);
        m_bSelectionInterne = false;
    }
    SurligneEntite(*m_pMachine, m_pEntiteSelectionnee, VUES);
    CParametreAffichageDlg* affichage = document ? document->GetPanneauAffichage() : nullptr;
    // A visible display panel is told of the new entity; the direct redraw is made only when there
    // is no such panel.
    if (affichage && affichage->GetSafeHwnd() && affichage->IsWindowVisible())
        affichage->SelectionneEntite(m_pEntiteSelectionnee);
    else
        RedessineVue();
    if (active) ActiveVueMachine();
    Invalidate(FALSE);
}

// Selects by entity, for callers that do not know the items. An entity without an item, or an
// inactive mounting, ends as an empty selection.
void NCMachineTree::Selectionne(NCMachineEntite* entite)
{
    if (!m_pMachine) return;
    m_pEntiteSelectionnee = entite;
    HTREEITEM item = entite ? ChercheItem(entite) : nullptr;
    if (IsInactif(item)) item = nullptr;
    SelectionneItem(item, true);
}

void NCMachineTree::OnSelectionChangee(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // Only changes that come from the control itself go on from here; those made by
    // SelectionneItem or during Remplit stop at this test.
    if (m_bSelectionInterne) return;
    if (HTREEITEM item = GetSelectedItem())
        if (item != m_itemSelectionne) SelectionneItem(item, true);
    m_bSelectionFaite = true;
}

// Takes the navigation keys before the control sees them, so that each move goes through
// SelectionneItem and updates the other views. Delete and Return are not handled here and reach
// OnKeyDown.
BOOL NCMachineTree::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_CHAR) return NCTreeCtrl::PreTranslateMessage(pMsg);
    // Characters are swallowed, so the control never starts its own search by typed letters.
    if (pMsg->message == WM_CHAR) return TRUE;
    HTREEITEM courant = GetSelectedItem();
    switch (pMsg->wParam) {
    case VK_PRIOR:
    case VK_NEXT: {
        HTREEITEM h = GetFirstVisibleItem();
        // Page Down follows the visible items to the last one; Page Up stays on the first visible
        // item.
        if (pMsg->wParam == VK_NEXT)
            for (HTREEITEM n = h; n; n = GetNextVisibleItem(n)) h = n;
        SelectionneItem(h, true);
        return TRUE;
    }
    case VK_LEFT:
        if (courant) Expand(courant, TVE_COLLAPSE);
        return TRUE;
    case VK_RIGHT:
        if (courant) Expand(courant, TVE_EXPAND);
        return TRUE;
    case VK_UP:
    case VK_DOWN: {
        HTREEITEM h = courant ? GetNextItem(courant, pMsg->wParam == VK_UP ? TVGN_PREVIOUSVISIBLE : TVGN_NEXTVISIBLE)
                              : GetFirstVisibleItem();
        // At either end of the list there is no neighbour, and the present selection is kept.
        if (h) SelectionneItem(h, true);
        return TRUE;
    }
    case VK_F5: Remplit(); return TRUE;
    default: break;
    }
    return NCTreeCtrl::PreTranslateMessage(pMsg);
}

void NCMachineTree::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Delete is consumed even when nothing is selected or a panel is showing; it is not passed to
    // the control.
    if (nChar == VK_DELETE) {
        if (m_itemSelectionne && !Occupe(GetDocumentMachineCourant())) DemandeSuppression(m_itemSelectionne);
        return;
    }
    if (nChar == VK_RETURN) {
        Proprietes();
        return;
    }
    NCTreeCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

// The tree selects the item itself before the base class handles the click. Clicks that clear the
// selection return early, so the control never selects those items on its own.
void NCMachineTree::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!m_pMachine) return;
    UINT drapeaux = 0;
    HTREEITEM item = HitTest(point, &drapeaux);
    if (!item) {
        SelectionneItem(nullptr, true);
        return;
    }
    // The box of a mounting entity chooses the active mounting.
    if (IsCaseMontage(item, point)) {
        // The selection is cleared first, as the clicked mounting may be inactive. Choosing the
        // mounting updates the marks but does not rebuild the tree.
        SelectionneItem(nullptr, true);
        ChoisitMontageActif(ChercheEntite(item));
        return;
    }
    if (IsInactif(item)) {
        SelectionneItem(nullptr, true);
        return;
    }
    SelectionneItem(item, true);
    NCTreeCtrl::OnLButtonDown(nFlags, point);
}

void NCMachineTree::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // The first call selects the item under the pointer, so Proprietes acts on it. If the click
    // cleared the selection, Proprietes finds nothing to open.
    OnLButtonDown(nFlags, point);
    Proprietes();
}

// An entity opens its panel, except for base 0. Any other item is told apart by its data; the
// machine item matches no case and opens nothing.
void NCMachineTree::Proprietes()
{
    DocumentTravex* document = GetDocumentMachineCourant();
    if (Occupe(document) || !m_itemSelectionne || PanneauEntiteVisible(document)) return;
    if (NCMachineEntite* e = ChercheEntite(m_itemSelectionne)) {
        if (!e->IsBase0()) AfficheProprietesEntite(e);
        return;
    }
    switch (GetItemData(m_itemSelectionne)) {
    case ITEM_SOL: ParametresSol(); break;
    case ITEM_BRUT: ChoisitBrut(); break;
    case ITEM_OUTIL: ChoisitOutil(); break;
    default: break;
    }
}

// The command form of deletion: it works on the selected item and gives way to any panel that is
// showing.
void NCMachineTree::Supprimer()
{
    DocumentTravex* document = GetDocumentMachineCourant();
    if (Occupe(document) || !m_itemSelectionne || PanneauEntiteVisible(document)) return;
    DemandeSuppression(m_itemSelectionne);
}

// Items without an entity and base 0 are passed over without a question. Anything but OK leaves
// the machine as it was.
void NCMachineTree::DemandeSuppression(HTREEITEM item)
{
    NCMachineEntite* e = ChercheEntite(item);
    if (!e || e->IsBase0()) return;
    if (BoiteMessageApplication(GetMessage(3, MsgErreursMachine::GROUPE,
                                           MsgErreursMachine::RUBRIQUE_SUPPRIMER_ENTITE_TOUT_PORTE,
                                           MsgErreursMachine::SUPPRIMER_ENTITE_TOUT_PORTE),
                                MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    if (!SupprimeEntite(e)) return;
    if (DocumentTravex* document = GetDocumentMachineCourant()) {
        document->UpdateAllViews(nullptr);
        document->SetModifiedFlag(TRUE);
    }
    // The links still name the entities just removed, so the tree is rebuilt before it is used
    // again.
    Remplit();
}

// Removes the entity with its descendants and the stocks of their tables. Returns false, with
// nothing removed, for a null entity, no machine or an anchored entity.
bool NCMachineTree::SupprimeEntite(NCMachineEntite* entite)
{
    // Clearing the selection first makes the machine view and the info view let go of the entity
    // before it is removed.
    SelectionneItem(nullptr, false);
    if (!m_pMachine || !entite || IsEntiteAncree(*m_pMachine, entite)) return false;
    DocumentTravex* document = GetDocumentMachineCourant();
    CWnd* cadre = GetCadrePrincipal();
    if (IsMachineParallele(*m_pMachine) && cadre) cadre->SendMessage(WM_COMMAND, ID_RAZ_REGISTRES);
    // The stocks of the tables that go with the entity go too.
    NCCinematique branche(m_pMachine);
    m_pMachine->GetDescendants(entite, branche);
    // The entity joins its own descendants in the list, so a table that is deleted directly also
    // loses its stock.
    branche.Insere(0, entite);
    if (document)
        for (int t = int(m_pMachine->GetNbTables()) - 1; t >= 0; --t)
            if (branche.Indice(m_pMachine->GetTable(t)) >= 0) document->GetBruts().Supprime(UINT(t));
    m_pMachine->SupprimeEntite(entite);
    ReconstruitEtatMachine();
    return true;
}

// Nothing moves until Coller; the item is only remembered. Cut and copy exclude each other, so
// each clears the other's item and mode. With no selection, the mode is switched off.
void NCMachineTree::Couper()
{
    m_item_coupe = m_itemSelectionne;
    m_mode_deplacement = m_item_coupe != nullptr;
    m_mode_copie = false;
    m_item_copie = nullptr;
}

// The mirror of Couper: the source stays in place and a pending cut is dropped.
void NCMachineTree::Copier()
{
    m_item_copie = m_itemSelectionne;
    m_mode_copie = m_item_copie != nullptr;
    m_mode_deplacement = false;
    m_item_coupe = nullptr;
}

// The target is the control's own selected item. Deposer clears the remembered item once it has
// run, so a paste works once for each cut or copy; a refused target leaves it ready for another
// try.
void NCMachineTree::Coller()
{
    HTREEITEM cible = GetSelectedItem();
    CWaitCursor attente;
    if (m_mode_copie && m_item_copie)
        Deposer(m_item_copie, cible, true);
    else if (m_mode_deplacement && m_item_coupe)
        Deposer(m_item_coupe, cible, false);
}

// The common end of paste and drag. All tests come before the first change, so a refused drop
// leaves the selection and the remembered items alone.
void NCMachineTree::Deposer(HTREEITEM source, HTREEITEM cible, bool copie)
{
    if (Occupe(GetDocumentMachineCourant()) || !PeutDeposer(source, cible)) return;
    SelectionneItem(nullptr, false);
    if (copie)
        CopierSous(source, cible);
    else
        Deplacer(source, cible);
    m_item_copie = m_item_coupe = nullptr;
    m_mode_copie = m_mode_deplacement = false;
    if (DocumentTravex* document = GetDocumentMachineCourant()) document->SetModifiedFlag(TRUE);
    Remplit();
    Invalidate(FALSE);
}

// Adds the source branch under the target. An anchored target is refused, but an anchored source
// may be copied since it stays where it is.
void NCMachineTree::CopierSous(HTREEITEM source, HTREEITEM cible)
{
    NCMachineEntite* s = ChercheEntite(source);
    NCMachineEntite* c = ChercheEntite(cible);
    if (!m_pMachine || !s || !c || IsEntiteAncree(*m_pMachine, c)) return;
    m_pMachine->InsereBranche(s, c);
    ReconstruitEtatMachine();
}

// Here the source must not be anchored either, because it leaves its place.
void NCMachineTree::Deplacer(HTREEITEM source, HTREEITEM cible)
{
    NCMachineEntite* s = ChercheEntite(source);
    NCMachineEntite* c = ChercheEntite(cible);
    if (!m_pMachine || !s || !c || IsEntiteAncree(*m_pMachine, s) || IsEntiteAncree(*m_pMachine, c)) return;
    s->SetParent(c);
    // The machine is updated after the new parent is set and before the state is rebuilt from it.
    m_pMachine->MiseAJour();
    ReconstruitEtatMachine();
}

// Only items that stand for an entity can be dragged, apart from base 0; the floor, stock and tool
// items cannot.
bool NCMachineTree::PeutGlisser(HTREEITEM item)
{
    NCMachineEntite* e = ChercheEntite(item);
    return e && !e->IsBase0();
}

// The target must be an entity that is neither a table nor a head. A null target has no entity and
// is refused.
bool NCMachineTree::PeutDeposer(HTREEITEM source, HTREEITEM cible)
{
    if (!m_pMachine || !source || source == cible) return false;
    NCMachineEntite* s = ChercheEntite(source);
    NCMachineEntite* c = ChercheEntite(cible);
    if (!s || !c || c->IsTable() || c->IsTete()) return false;
    int pas = 0;
    // A target below the source is refused, for a copy as for a move. If B hangs under A, moving A
    // under B would make A its own ancestor.
    return !c->EstDescendant(s, pas);
}

// Runs when the button is released; holding Control at that moment turns the move into a copy.
void NCMachineTree::FinGlisser(UINT nFlags, int x, int y)
{
    if (!m_glisse_en_cours) return;
    ArreteGlisser();
    SelectDropTarget(nullptr);
    const bool copie = (nFlags & MK_CONTROL) != 0;
    // The source is kept in a local variable because the members are cleared before Deposer is
    // called. A release outside any item ends the drag without a change.
    HTREEITEM source = m_item_glisse;
    HTREEITEM cible = HitTest(CPoint(x, y));
    m_item_glisse = m_item_cible = nullptr;
    if (cible) Deposer(source, cible, copie);
}

void NCMachineTree::Dupliquer()
{
    NCMachineEntite* e = ChercheEntite(m_itemSelectionne);
    if (e && !e->IsBase0()) AfficheRepetitionEntite(e);
}

// Gives the attribute of the entity that carries the selected stock or tool item. Null when the
// selected item is of another kind, or when there is no carrier or no machine state.
NCAttribut* NCMachineTree::AttributItem(int donnee) const
{
    if (!m_itemSelectionne || int(GetItemData(m_itemSelectionne)) != donnee) return nullptr;
    NCMachineEntite* porteur = ChercheEntite(GetParentItem(m_itemSelectionne));
    DocumentTravex* document = GetDocumentMachineCourant();
    NCEtatMachine* etat = document ? document->GetEtatMachine() : nullptr;
    if (!porteur || !etat) return nullptr;
    return etat->GetEntites().ChercheAttribut(porteur);
}

// Returns the index of the table that carries the selected stock item, or -1. With two tables, the
// stock item under the second one gives 1. That index also serves for the document's stocks.
int NCMachineTree::GetBrutItem() const
{
    if (!m_pMachine || !AttributItem(ITEM_BRUT)) return -1;
    NCMachineEntite* table = ChercheEntite(GetParentItem(m_itemSelectionne));
    for (UINT t = 0; t < m_pMachine->GetNbTables(); ++t)
        if (m_pMachine->GetTable(int(t)) == table) return int(t);
    return -1;
}

// The same search among the heads, for the selected tool item.
int NCMachineTree::GetOutilItem() const
{
    if (!m_pMachine || !AttributItem(ITEM_OUTIL)) return -1;
    NCMachineEntite* tete = ChercheEntite(GetParentItem(m_itemSelectionne));
    for (UINT t = 0; t < m_pMachine->GetNbTetes(); ++t)
        if (m_pMachine->GetTete(int(t)) == tete) return int(t);
    return -1;
}

void NCMachineTree::BasculeBrut()
{
    DocumentTravex* document = GetDocumentMachineCourant();
    const int t = GetBrutItem();
    // The table index comes from the machine, while the stocks come from the state, so it is
    // checked against their number before use.
    if (!document || t < 0 || !document->GetEtat() || UINT(t) >= document->GetEtat()->GetBruts().GetNombre()) return;
    NCAttributBrut& brut = document->GetEtat()->GetBruts()[t];
    brut.SetAffiche(VUES, !brut.IsAffiche(VUES));
    RedessineVue();
}

void NCMachineTree::BasculeOutil()
{
    DocumentTravex* document = GetDocumentMachineCourant();
    const int t = GetOutilItem();
    NCEtatMachine* etat = document ? document->GetEtatMachine() : nullptr;
    if (!etat || t < 0) return;
    // The new visibility is the opposite of the present one. A head without an attribute is
    // skipped.
    if (NCAttributHead* tete = etat->GetAttributTete(t)) tete->SetAffiche(VUES, !tete->IsAffiche(VUES));
    RedessineVue();
}

// The dialogue is modal and works on the document's own stock entry. However it closes, the stocks
// are placed first, then the objects, then the view is redrawn.
void NCMachineTree::ChoisitBrut()
{
    DocumentTravex* document = GetDocumentMachineCourant();
    const int t = GetBrutItem();
    if (!document || t < 0) return;
    GestionBrut* entree = document->GetBruts().Element(UINT(t));
    if (!entree) return;
    CSelectionBrutDlg dialogue(entree);
    dialogue.DoModal();
    document->PlaceBruts();
    document->PlaceObjets();
    RedessineVue();
}

void NCMachineTree::ChoisitOutil()
{
    DocumentTravex* document = GetDocumentMachineCourant();
    const int t = GetOutilItem();
    if (!document || t < 0) return;
    GestionOutil* entree = document->GetOutils().Element(UINT(t));
    if (!entree) return;
    CSelectionOutilDlg dialogue(entree);
    dialogue.DoModal();
    // The tool is mounted on head t after the dialogue ends and before the objects are placed.
    entree->Monte(t);
    document->PlaceObjets();
    RedessineVue();
}

void NCMachineTree::SetMachine(NCMachine* machine)
{
    // The floor dialogues were opened with the old machine's pointer, so they must be gone before
    // another machine takes its place. Setting the same machine again leaves them open.
    if (machine != m_pMachine) {
        // Closed as OK closes them: every change of the floor was applied at once.
        for (HWND h : m_dialoguesSol)
            if (CWnd* dialogue = CWnd::FromHandle(h)) dialogue->DestroyWindow();
        m_dialoguesSol.clear();
    }
    m_pMachine = machine;
}

// The dialogue is not modal, and each call opens a new one. The tree keeps its window handle and
// not its pointer, because the user may close it at any time.
void NCMachineTree::ParametresSol()
{
    if (!m_pMachine) return;
    auto* dialogue = new CParametreSolDlg(m_pMachine, GetParent());
    if (!dialogue->Create(CParametreSolDlg::IDD, GetParent())) {
        // If the window could not be created, the object is deleted here and nothing is recorded.
        delete dialogue;
        return;
    }
    // Handles of dialogues closed since the last call are dropped, so the list does not grow
    // without end.
    std::erase_if(m_dialoguesSol, [](HWND h) { return !IsWindow(h); });
    m_dialoguesSol.push_back(dialogue->GetSafeHwnd());
    dialogue->ShowWindow(SW_SHOW);
}

// Sets the floor's display type to 0, the wireframe entry of the menu; nothing happens without a
// view.
void NCMachineTree::SolFilaire()
{
    DocumentTravex* document = GetDocumentMachineCourant();
    if (TravexView* vue = document ? document->GetVue() : nullptr) {
        vue->GetSceneTravex().GetSol().SetTypeAff(VUES, 0);
        RedessineVue();
    }
}

// The shaded counterpart, with display type 2.
void NCMachineTree::SolOmbre()
{
    DocumentTravex* document = GetDocumentMachineCourant();
    if (TravexView* vue = document ? document->GetVue() : nullptr) {
        vue->GetSceneTravex().GetSol().SetTypeAff(VUES, 2);
        RedessineVue();
    }
}

// Selects the item under the pointer and then builds the menu that suits it. The branches are
// tried in order and the first that fits decides the menu; a case that fits none leaves it empty
// and nothing is shown.
void NCMachineTree::AfficheMenu(UINT, int x, int y)
{
    if (!m_pMachine) return;
    UINT drapeaux = 0;
    HTREEITEM item = HitTest(CPoint(x, y), &drapeaux);
    // An inactive mounting gets no menu, only a cleared selection. It is made active through its
    // box.
    if (IsInactif(item)) {
        SelectionneItem(nullptr, false);
        return;
    }
    // The commands chosen from the menu act on the selection, so the clicked item must be selected
    // first. The views are not activated here, as the menu is about to take the input.
    SelectionneItem(item, false);
    DocumentTravex* document = GetDocumentMachineCourant();
    NCMachineEntite* e = ChercheEntite(item);
    const bool serie = IsSerie();
    const int nombre = m_pMachine->GetNbEntites();
    CMenu menu;
    if (!menu.CreatePopupMenu()) return;
    auto ajoute = [&menu](UINT id, int groupe, int numero) {
        menu.AppendMenu(MF_STRING, id, GetMessage(1, groupe, numero, 0));
    };
    const DWORD_PTR donnee = item ? GetItemData(item) : 0;
    if (item && !e && donnee == ITEM_MACHINE) {
        ActiveVueMachine();
        return;
    }
    if (item && !e && donnee == ITEM_SOL) {
        ActiveVueMachine();
        ajoute(ID_SOL, MsgMenuEntite::GROUPE, MsgMenuEntite::VISIBLE);
        menu.AppendMenu(MF_SEPARATOR);
        ajoute(ID_SOL_FILAIRE, MsgMenuAffichage::GROUPE, MsgMenuAffichage::FILAIRE);
        ajoute(ID_SOL_OMBRE, MsgMenuAffichage::GROUPE, MsgMenuAffichage::OMBRE);
        menu.AppendMenu(MF_SEPARATOR);
        ajoute(ID_PARAMETRES_SOL, MsgMenuEntite::GROUPE, MsgMenuEntite::PARAMETRES_SOL);
    } else if (item && !e && donnee == ITEM_BRUT) {
        ajoute(ID_BASCULE_BRUT, MsgMenuEntite::GROUPE, MsgMenuEntite::VISIBLE);
        ajoute(ID_CHOISIT_BRUT, MsgMenuEntite::GROUPE, MsgMenuEntite::CHOISIR_BRUT);
    } else if (item && !e && donnee == ITEM_OUTIL) {
        ajoute(ID_BASCULE_OUTIL, MsgMenuEntite::GROUPE, MsgMenuEntite::VISIBLE);
        ajoute(ID_CHOISIT_OUTIL, MsgMenuEntite::GROUPE, MsgMenuEntite::CHOISIR_OUTIL);
    } else if (!item && serie && nombre >= 1 && !PanneauEntiteVisible(document)) {
        ajoute(ID_AJOUTE_BATI, MsgMenuMachine::GROUPE, MsgMenuMachine::AJOUTER_BATI);
    } else if ((e || (!item && !serie)) && PanneauEntiteVisible(document)) {
        ajoute(ID_ENTITE_FILAIRE, MsgMenuEntite::GROUPE, MsgMenuEntite::FILAIRE);
        ajoute(ID_ENTITE_FACETTES, MsgMenuEntite::GROUPE, MsgMenuEntite::FACETTES);
        ajoute(ID_ENTITE_OMBRE, MsgMenuEntite::GROUPE, MsgMenuEntite::OMBRE);
        ajoute(ID_ENTITE_TYPE5, MsgMenuEntite::GROUPE, MsgMenuEntite::AFFICHAGE_TRANSPARENT);
        menu.AppendMenu(MF_SEPARATOR);
        ajoute(ID_ENTITE_VISIBILITE, MsgMenuEntite::GROUPE, MsgMenuEntite::VISIBLE);
    } else if (!item && !serie && nombre == 1) {
        ajoute(ID_AJOUTE_AXE, MsgMenuMachine::GROUPE, MsgMenuMachine::AJOUTER_AXE);
        ajoute(ID_AJOUTE_PARALLELE, MsgMenuMachine::GROUPE, MsgMenuMachine::AJOUTER_ENTITE_PARALLELE);
        ajoute(ID_AJOUTE_TABLE, MsgMenuMachine::GROUPE, MsgMenuMachine::AJOUTER_TABLE);
        ajoute(ID_AJOUTE_TETE, MsgMenuMachine::GROUPE, MsgMenuMachine::AJOUTER_TETE);
    } else if (e) {
        if (e->IsMontage()) {
            ajoute(ID_ENTITE_MONTAGE, MsgMenuMachine::GROUPE, MsgMenuMachine::MONTAGE_ACTIF);
            menu.AppendMenu(MF_SEPARATOR);
        }
        // In a serial machine a bedplate can be neither cut nor copied, though something can still
        // be pasted under it.
        if (!(serie && document && document->IsBati(e))) {
            ajoute(ID_ENTITE_COUPER, MsgMenuEdition::GROUPE, MsgMenuEdition::COUPER);
            ajoute(ID_ENTITE_COPIER, MsgMenuEdition::GROUPE, MsgMenuEdition::COPIER);
        }
        ajoute(ID_ENTITE_COLLER, MsgMenuEdition::GROUPE, MsgMenuEdition::COLLER);
        if (!HasCollePossible()) menu.EnableMenuItem(ID_ENTITE_COLLER, MF_GRAYED);
        ajoute(ID_ENTITE_DUPLIQUER, MsgMenuEntite::GROUPE, MsgMenuEntite::DUPLIQUER);
        menu.AppendMenu(MF_SEPARATOR);
        ajoute(ID_AJOUTE_AXE, MsgMenuMachine::GROUPE, MsgMenuMachine::AJOUTER_AXE);
        ajoute(ID_AJOUTE_PARALLELE, MsgMenuMachine::GROUPE, MsgMenuMachine::AJOUTER_ENTITE_PARALLELE);
        ajoute(ID_AJOUTE_TABLE, MsgMenuMachine::GROUPE, MsgMenuMachine::AJOUTER_TABLE);
        ajoute(ID_AJOUTE_TETE, MsgMenuMachine::GROUPE, MsgMenuMachine::AJOUTER_TETE);
        menu.AppendMenu(MF_SEPARATOR);
        ajoute(ID_ENTITE_SUPPRIMER, MsgMenuEdition::GROUPE, MsgMenuEdition::SUPPRIMER);
        menu.AppendMenu(MF_SEPARATOR);
        ajoute(ID_ENTITE_FILAIRE, MsgMenuEntite::GROUPE, MsgMenuEntite::FILAIRE);
        ajoute(ID_ENTITE_FACETTES, MsgMenuEntite::GROUPE, MsgMenuEntite::FACETTES);
        ajoute(ID_ENTITE_OMBRE, MsgMenuEntite::GROUPE, MsgMenuEntite::OMBRE);
        ajoute(ID_ENTITE_TYPE5, MsgMenuEntite::GROUPE, MsgMenuEntite::AFFICHAGE_TRANSPARENT);
        menu.AppendMenu(MF_SEPARATOR);
        ajoute(ID_ENTITE_VISIBILITE, MsgMenuEntite::GROUPE, MsgMenuEntite::VISIBLE);
        menu.AppendMenu(MF_SEPARATOR);
        ajoute(ID_ENTITE_PROPRIETES, MsgMenuEntite::GROUPE, MsgMenuEntite::PROPRIETES);
        menu.AppendMenu(MF_SEPARATOR);
        if (!e->IsTable() && !e->IsTete() && e->GetNbElements() > 0) {
            ajoute(ID_ENTITE_PARAMETRES_AFFICHAGE, MsgMenuEntite::GROUPE, MsgMenuEntite::PARAMETRES_AFFICHAGE);
            menu.AppendMenu(MF_SEPARATOR);
        }
        ajoute(ID_ENTITE_MISE_EN_POSITION, MsgMenuEntite::GROUPE, MsgMenuEntite::MISE_POSITION);
    }
    if (menu.GetMenuItemCount() == 0) return;
    CWnd* cadre = GetParent();
    if (cadre) cadre->SetFocus();
    CPoint ecran(x, y);
    // The hit test takes client coordinates, but the menu is placed in screen coordinates.
    ClientToScreen(&ecran);
    // The parent window, when there is one, receives the chosen command; without a parent the tree
    // itself does.
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, ecran.x, ecran.y, cadre ? cadre : this);
}

// Alters the picture given for an item: pale if it is an inactive mounting or its entity is
// hidden, and widened when the tree shows boxes.
void NCMachineTree::PrepareImage(HTREEITEM item, QImage& image)
{
    NCMachineEntite* e = ChercheEntite(item);
    const bool pale = IsInactif(item) || (e && !e->IsAffiche(VUES));
    if (pale)
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Transparent pixels are left alone. Elsewhere each channel gains 100, up to 255:
                // 50 becomes 150 and 200 becomes 255, while the alpha is kept.
                if (c.alpha() == 0) continue;
                image.setPixelColor(x, y,
                                    QColor(std::min(255, c.red() + 100), std::min(255, c.green() + 100),
                                           std::min(255, c.blue() + 100), c.alpha()));
            }
    // The mounting box (empty for an inactive mounting, ticked for the active one) left of
    // the image; other items keep the room blank.
    if (!m_bBoites) return;
    // The canvas is as high as the taller of the two pictures. It starts transparent, so an item
    // without a box shows an empty space there.
    QImage dessin(LARGEUR_ETAT + image.width(), std::max(image.height(), LARGEUR_ETAT), QImage::Format_ARGB32);
    dessin.fill(Qt::transparent);
    QPainter peintre(&dessin);
    const auto etat = m_etats.find(item);
    // A missing entry and the value 0 both mean no box. The box is drawn after the paling, so an
    // inactive mounting's box keeps its full colours.
    if (etat != m_etats.end() && etat->second > 0)
        if (const QImage* boite = m_images_etat.GetImage(int(etat->second)))
            peintre.drawImage(0, (dessin.height() - boite->height()) / 2, *boite);
    peintre.drawImage(LARGEUR_ETAT, 0, image);
    // The painter must finish with the canvas before it is handed over as the item's picture.
    peintre.end();
    image = dessin;
}

// Gives the size the tree needs to show its present rows without scrolling. Collapsed branches do
// not count, since only visible items are followed.
void NCMachineTree::CalculeTaille(int& largeur, int& hauteur)
{
    // The tree lays its rows out itself: each label's box, measured in the control's font, ends
    // past its indent, its picture (with the mounting box's room) and the style's margins. The
    // rows shown, then the tree's frame around them.
    int droite = 0, haut = 0, bas = 0;
    bool lignes = false;
    for (HTREEITEM item = GetRootItem(); item; item = GetNextVisibleItem(item)) {
        CRect texte, ligne;
        if (!GetItemRect(item, &texte, TRUE) || !GetItemRect(item, &ligne, FALSE)) continue;
        droite = std::max(droite, int(texte.right));
        // The first measured row sets both limits, as starting from 0 would distort them when the
        // rows begin lower or are scrolled. Rows from 18 to 36 and from 36 to 54 give 54 - 18 =
        // 36.
        haut = lignes ? std::min(haut, int(ligne.top)) : int(ligne.top);
        bas = lignes ? std::max(bas, int(ligne.bottom)) : int(ligne.bottom);
        lignes = true;
    }
    // With no measurable row, the height is that of two rows of pictures with a small margin.
    CRect taille(0, 0, droite, lignes ? bas - haut : 2 * (HAUTEUR_IMAGE + 2));
    CalcWindowRect(&taille);
    // The width never falls below 200, even for short labels; the frame is already counted in it.
    largeur = std::max(int(taille.Width()), 200);
    hauteur = taille.Height();
}

} // namespace travex
