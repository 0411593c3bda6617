/*
 * Runs a tree whose items can be copied, cut, pasted, dragged, renamed and deleted. The menu
 * commands only mark an item and a mode, and the paste does the work. A drag goes from
 * CommenceGlisser through OnMouseMove, which picks target and mode, to FinGlisser, which drops
 * inside this tree or offers texts to another one. Both routes share the mode flags and the same
 * branch copy, and a move is a copy followed by deletion of the original. Remembered item handles
 * must be forgotten before their items are deleted, so deletions go through SupprimeItem or
 * VideArbre.
 */
#include "ui/controls/NCTreeCtrl.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "core/preferences/NCPreferenceLib.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/WinTouches.h"

IMPLEMENT_DYNCREATE(NCTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(NCTreeCtrl, CTreeCtrl)
ON_WM_CREATE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_RBUTTONDOWN()
ON_WM_KEYDOWN()
ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnDebutGlisser)
ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, OnDebutEdition)
ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, OnFinEdition)
ON_COMMAND(ID_ARBRE_COPIER, OnCopier)
ON_COMMAND(ID_ARBRE_COUPER, OnCouper)
ON_COMMAND(ID_ARBRE_COLLER, OnColler)
ON_COMMAND(ID_ARBRE_ANNULER, OnAnnuler)
ON_COMMAND(ID_ARBRE_NOUVEAU, OnNouveau)
ON_COMMAND(ID_ARBRE_RENOMMER, OnRenommer)
ON_COMMAND(ID_ARBRE_SUPPRIMER, OnRien)
ON_COMMAND(ID_ARBRE_PROPRIETES, OnRien)
END_MESSAGE_MAP()

namespace {
// Hit-test bits that count as being on an item; AfficheMenu opens its menu only when at least one
// is set.
constexpr UINT kSurItem = 0x46;
}

NCTreeCtrl::NCTreeCtrl() = default;

NCTreeCtrl::~NCTreeCtrl() = default;

int NCTreeCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTreeCtrl::OnCreate(lpCreateStruct) == -1) return -1;
    // The base must have created the control first, since filling inserts items. The call is
    // virtual, so a derived tree supplies its own content here.
    Remplit();
    return 0;
}

void NCTreeCtrl::CreeImages()
{
    m_images.DeleteImageList();
    if (m_images.Create(775, 16, 50, RGB(0, 0, 0))) SetImageList(&m_images, TVSIL_NORMAL);
    m_overlay_pret = true;
}

void NCTreeCtrl::ChargeImages(CImageList& images, CImageList& etats, UINT bitmap, UINT bitmapGrand)
{
    // Without loaded preferences the small 16-pixel icons are used. Images and state icons take
    // the same size, 16 or 22, so that rows stay aligned.
    const bool grandes = PreferencesCourantes && PreferencesCourantes->IsGrandesIconesArbres();
    images.DeleteImageList();
    if (images.Create(grandes ? bitmapGrand : bitmap, grandes ? 22 : 16, 50, RGB(0, 0, 0)))
        SetImageList(&images, TVSIL_NORMAL);
    etats.DeleteImageList();
    if (etats.Create(grandes ? 782 : 781, grandes ? 22 : 16, 0, RGB(255, 0, 0))) SetImageList(&etats, TVSIL_STATE);
}

// Placeholder content of the base: 10 roots with 3 children each, 40 items in all. VideArbre comes
// first so that a refill does not add to the old rows.
void NCTreeCtrl::Remplit()
{
    CreeImages();
    VideArbre();
    for (int i = 0; i < 10; ++i) {
        CString racine;
        racine.Format("Root Item %d", i);
        HTREEITEM r = InsertItem(racine, 13, 13);
        for (int j = 0; j < 3; ++j) {
            CString enfant;
            enfant.Format("Child Item %d", j);
            InsertItem(enfant, 9, 9, r);
        }
    }
}

void NCTreeCtrl::Rafraichit(HTREEITEM item, bool complet)
{
    CreeImages();
    // A full refill deletes the old items, so the item passed in is ignored here and must not be
    // selected afterwards.
    if (complet) {
        Remplit();
        return;
    }
    HTREEITEM choisi = item ? item : GetSelectedItem();
    if (choisi) SelectItem(choisi);
}

void NCTreeCtrl::Redessine()
{
    if (m_hWnd) {
        Invalidate(TRUE);
        UpdateWindow();
    }
}

CString NCTreeCtrl::GetLibelle(HTREEITEM item) const { return GetItemText(item); }

CString NCTreeCtrl::GetTexteGlisse(HTREEITEM item) const { return GetItemText(item); }

bool NCTreeCtrl::DeposeTexte(CString, int, HTREEITEM, bool, bool) { return false; }

bool NCTreeCtrl::PeutGlisser(HTREEITEM) { return true; }

bool NCTreeCtrl::PeutDeposer(HTREEITEM source, HTREEITEM cible)
{
    // Only a move is restricted: dropping a branch into its own descendants would delete the fresh
    // copy along with the original. With A > B > C, moving A onto C climbs to B, then A, and is
    // refused. A target equal to the source passes here, and DeplaceBranche then leaves it alone.
    if (!m_mode_deplacement || !source) return true;
    for (HTREEITEM p = cible ? GetParentItem(cible) : nullptr; p; p = GetParentItem(p))
        if (p == source) return false;
    return true;
}

void NCTreeCtrl::DeposeVers(NCTreeCtrl* fenetre, const CString& texte, int type)
{
    if (!fenetre) return;
    // During a drag this handle belongs to the receiving tree, where OnMouseMove found it, so it
    // must not be used on this one.
    const HTREEITEM cible = m_item_cible;
    if (GetNbSelection() >= 2) {
        const std::vector<HTREEITEM> rangs = GetSelection();
        for (size_t i = 0; i < rangs.size(); ++i) {
            // The receiver is asked to reset and refresh only with the last row: three rows pass
            // false, false, true. In this multi-row case the text argument is not used.
            const bool dernier = i + 1 == rangs.size();
            fenetre->DeposeTexte(GetTexteGlisse(rangs[i]), type, cible, dernier, dernier);
        }
        return;
    }
    fenetre->DeposeTexte(texte.IsEmpty() ? GetTexteGlisse(m_item_glisse) : texte, type, cible, true, true);
}

HTREEITEM NCTreeCtrl::InsereCopie(HTREEITEM item, HTREEITEM parent, HTREEITEM apres)
{
    if (!IsValide(item)) return nullptr;
    int image = 0, choisie = 0;
    GetItemImage(item, image, choisie);
    // A null parent means the top level and a null predecessor the last place.
    HTREEITEM copie =
        InsertItem(GetItemText(item), image, choisie, parent ? parent : TVI_ROOT, apres ? apres : TVI_LAST);
    if (!copie) return nullptr;
    // The datum is copied as a plain value: if it is a pointer, original and copy refer to the
    // same object.
    SetItemData(copie, GetItemData(item));
    SetItemState(copie, GetItemState(item, TVIS_STATEIMAGEMASK), TVIS_STATEIMAGEMASK);
    return copie;
}

int NCTreeCtrl::GetNbSelection() const
{
    int n = 0;
    for (HTREEITEM h : m_selection)
        if (IsValide(h)) ++n;
    // A single remembered row does not count as a multi-selection: three rows of which two are no
    // longer valid give 0, not 1.
    return n >= 2 ? n : 0;
}

std::vector<HTREEITEM> NCTreeCtrl::GetSelection() const
{
    std::vector<HTREEITEM> rangs;
    if (GetNbSelection() >= 2) {
        for (HTREEITEM h : m_selection)
            if (IsValide(h)) rangs.push_back(h);
        return rangs;
    }
    // Fewer than two valid rows: the caret item stands in, and the list is empty when there is
    // none.
    if (HTREEITEM h = GetSelectedItem()) rangs.push_back(h);
    return rangs;
}

void NCTreeCtrl::SetSelectionMultiple(const std::vector<HTREEITEM>& items)
{
    // The old highlights are removed before the list is replaced, because afterwards nothing would
    // tell which rows to clear. Invalid handles are skipped.
    for (HTREEITEM h : m_selection)
        if (IsValide(h)) SetItemState(h, 0, TVIS_SELECTED);
    m_selection = items;
    for (HTREEITEM h : m_selection)
        if (IsValide(h)) SetItemState(h, TVIS_SELECTED, TVIS_SELECTED);
    // The first row becomes the caret, so commands that read GetSelectedItem act on it. An empty
    // list leaves the caret where it is.
    if (!items.empty() && IsValide(items.front())) SelectItem(items.front());
}

// Copies the item, then recurses into its children in order. When parent is the item itself, the
// copy becomes one of the children being walked; the test against it keeps it from being copied
// into itself.
HTREEITEM NCTreeCtrl::CopieBranche(HTREEITEM item, HTREEITEM parent)
{
    HTREEITEM copie = InsereCopie(item, parent, TVI_LAST);
    if (!copie) return nullptr;
    for (HTREEITEM enfant = GetChildItem(item); enfant; enfant = GetNextSiblingItem(enfant))
        if (enfant != copie) CopieBranche(enfant, copie);
    return copie;
}

void NCTreeCtrl::DeplaceBranche(HTREEITEM item, HTREEITEM parent)
{
    if (!IsValide(item) || item == parent) return;
    // The original is deleted only once its copy exists, so a failed insertion loses nothing. The
    // moved branch has new handles; the old ones are dead.
    if (CopieBranche(item, parent)) SupprimeItem(item);
}

// Takes the first child again each time, because a deleted child can no longer lead to its
// sibling. An override of SupprimeItem must really remove the item, or the loop does not end.
void NCTreeCtrl::SupprimeEnfants(HTREEITEM item)
{
    while (HTREEITEM enfant = GetChildItem(item)) SupprimeItem(enfant);
}

void NCTreeCtrl::SupprimeItem(HTREEITEM item)
{
    if (!IsValide(item)) return;
    // The item's descendants may be remembered too.
    for (HTREEITEM enfant = GetChildItem(item); enfant; enfant = GetNextSiblingItem(enfant)) OublieItem(enfant);
    // Must precede DeleteItem: forgetting walks the children, which needs the branch still in the
    // tree.
    OublieItem(item);
    DeleteItem(item);
}

// Drops each reference to the item and, recursively, to its descendants. The matching mode goes
// with the handle: once a cut item is deleted, move mode is off and a later paste does nothing.
void NCTreeCtrl::OublieItem(HTREEITEM item)
{
    if (!item) return;
    if (m_item_glisse == item) {
        m_item_glisse = nullptr;
        m_glisse_en_cours = false;
    }
    if (m_item_cible == item) m_item_cible = nullptr;
    if (m_item_copie == item) {
        m_item_copie = nullptr;
        m_mode_copie = false;
    }
    if (m_item_coupe == item) {
        m_item_coupe = nullptr;
        m_mode_deplacement = false;
    }
    if (m_item_colle == item) m_item_colle = nullptr;
    m_selection.erase(std::remove(m_selection.begin(), m_selection.end(), item), m_selection.end());
    for (HTREEITEM enfant = GetChildItem(item); enfant; enfant = GetNextSiblingItem(enfant)) OublieItem(enfant);
}

void NCTreeCtrl::VideArbre()
{
    // Cleared before the items go, so that code reached during the deletion finds no dead handle.
    // Permission to edit labels is withdrawn too, so a caller that wants it must grant it again
    // after a refill.
    m_item_copie = m_item_coupe = m_item_colle = m_item_glisse = m_item_cible = nullptr;
    m_glisse_en_cours = m_mode_copie = m_mode_deplacement = m_edition_permise = false;
    m_selection.clear();
    DeleteAllItems();
}

void NCTreeCtrl::AutoriseEdition(bool oui)
{
    m_edition_permise = oui;
    // The window style lets the control start an edit and the flag lets OnDebutEdition accept it;
    // both are needed for editing by click.
    if (m_hWnd) ModifyStyle(oui ? 0 : TVS_EDITLABELS, oui ? TVS_EDITLABELS : 0);
}

void NCTreeCtrl::SetOverlay(HTREEITEM item, int index)
{
    // The overlay index sits in bits 8 to 11 of the item state: index 3 gives 0x0300, and 0
    // removes the overlay. Indexes from 0 to 15 fit the mask.
    if (IsValide(item)) SetItemState(item, UINT(index) << 8, 0x0F00);
}

HTREEITEM NCTreeCtrl::GetRacine(HTREEITEM item) const
{
    if (!item) return nullptr;
    while (HTREEITEM p = GetParentItem(item)) item = p;
    return item;
}

CString NCTreeCtrl::GetTexte(HTREEITEM item) const { return item ? GetItemText(item) : CString("<null>"); }

NCTreeCtrl* NCTreeCtrl::ArbreSous(CPoint ecran)
{
    // Expects screen coordinates. The cast gives null for a window that is not a tree of this
    // family, so callers must test the result.
    QWidget* w = QApplication::widgetAt(ecran.x, ecran.y);
    return w ? dynamic_cast<NCTreeCtrl*>(NCPont::FenetreDeObjet(w)) : nullptr;
}

// ---- commands ----

void NCTreeCtrl::OnCopier()
{
    m_item_copie = GetSelectedItem();
    if (!m_item_copie) return;
    // Copy and cut exclude each other: starting one cancels the other. Nothing in the tree changes
    // until the paste.
    m_mode_copie = true;
    m_mode_deplacement = false;
    m_item_coupe = nullptr;
}

void NCTreeCtrl::OnCouper()
{
    m_item_coupe = GetSelectedItem();
    if (!m_item_coupe) return;
    m_mode_deplacement = true;
    m_mode_copie = false;
    m_item_copie = nullptr;
}

void NCTreeCtrl::OnColler()
{
    // With no item selected the target is null, and the branch is pasted at the top level.
    m_item_colle = GetSelectedItem();
    if (m_mode_copie && PeutDeposer(m_item_copie, m_item_colle)) {
        CopieBranche(m_item_copie, m_item_colle);
        // A pending copy or cut serves for one paste. When PeutDeposer refuses the target, it
        // stays pending and another target can be tried.
        m_mode_copie = false;
        m_item_copie = nullptr;
    } else if (m_mode_deplacement && PeutDeposer(m_item_coupe, m_item_colle)) {
        DeplaceBranche(m_item_coupe, m_item_colle);
        m_mode_deplacement = false;
        m_item_coupe = nullptr;
    }
}

void NCTreeCtrl::OnAnnuler()
{
    m_mode_copie = m_mode_deplacement = false;
    m_item_copie = m_item_coupe = nullptr;
}

void NCTreeCtrl::OnNouveau()
{
    // The new item is a copy of the selected one without its children, placed last among its
    // siblings.
    if (HTREEITEM h = GetSelectedItem()) InsereCopie(h, GetParentItem(h), TVI_LAST);
}

void NCTreeCtrl::OnRenommer()
{
    HTREEITEM h = GetSelectedItem();
    if (!h) return;
    // OnDebutEdition refuses an edit while this flag is off, so it is raised just around the call
    // that starts the edit.
    m_edition_permise = true;
    EditLabel(h);
    m_edition_permise = false;
}

// ---- mouse, keys, notices ----

void NCTreeCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    HTREEITEM h = HitTest(point);
    // The list starts from the caret item: with A selected, Ctrl+click on B gives A and B, and a
    // second one on B leaves A. The base handler is not called, so it cannot treat the click as a
    // plain selection.
    if ((nFlags & MK_CONTROL) && h) {
        // Ctrl+click: the row joins or leaves the multi-selection.
        std::vector<HTREEITEM> rangs = GetSelection();
        auto it = std::find(rangs.begin(), rangs.end(), h);
        if (it != rangs.end())
            rangs.erase(it);
        else
            rangs.push_back(h);
        SetSelectionMultiple(rangs);
        return;
    }
    if (!m_selection.empty()) SetSelectionMultiple({});
    CTreeCtrl::OnLButtonDown(nFlags, point);
}

void NCTreeCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    FinGlisser(nFlags, point.x, point.y);
    CTreeCtrl::OnLButtonUp(nFlags, point);
}

void NCTreeCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_glisse_en_cours) {
        // Computed from the window of the previous move, so it must come before m_fenetre_survol
        // is replaced. It tells whether the pointer is just returning from elsewhere, when the
        // other tree's drop highlight has to be cleared.
        m_sur_source = !m_fenetre_survol || m_fenetre_survol == this;
        CPoint ecran = point;
        ClientToScreen(&ecran);
        NCTreeCtrl* sous = ArbreSous(ecran);
        if (sous == this && !m_sur_source) {
            if (auto* autre = dynamic_cast<NCTreeCtrl*>(m_fenetre_survol)) autre->SelectDropTarget(nullptr);
        }
        m_fenetre_survol = sous;
        // Over its own tree a drag moves the item; anywhere else it copies, so the source keeps
        // its rows.
        if (sous == this) {
            m_mode_copie = false;
            m_mode_deplacement = true;
        } else {
            m_mode_copie = true;
            m_mode_deplacement = false;
            if (GetDropHilightItem()) SelectDropTarget(nullptr);
        }
        if (sous) {
            // Each tree tests hits in its own client coordinates, hence the way through screen
            // coordinates.
            CPoint local = ecran;
            sous->ScreenToClient(&local);
            m_item_cible = sous->HitTest(local);
            sous->SelectDropTarget(m_item_cible);
        }
        return;
    }
    CTreeCtrl::OnMouseMove(nFlags, point);
}

void NCTreeCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnRButtonDown(nFlags, point);
    AfficheMenu(nFlags, point.x, point.y);
}

void NCTreeCtrl::AfficheMenu(UINT nFlags, int x, int y)
{
    // Selects the row under the pointer first, because the menu commands work on the selected
    // item. Calling the base handler directly leaves the multi-selection as it is.
    CTreeCtrl::OnLButtonDown(nFlags, CPoint(x, y));
    UINT drapeaux = 0;
    if (!HitTest(CPoint(x, y), &drapeaux) || !(drapeaux & kSurItem)) return;
    CMenu menu;
    if (!menu.CreatePopupMenu()) return;
    menu.AppendMenu(MF_STRING, ID_ARBRE_COUPER, "_Couper");
    menu.AppendMenu(MF_STRING, ID_ARBRE_COPIER, "_Copier");
    menu.AppendMenu(MF_STRING, ID_ARBRE_COLLER, "_Coller");
    menu.AppendMenu(MF_STRING, ID_ARBRE_COLLER_RACCOURCI, "_Coller le raccourci");
    menu.AppendMenu(MF_STRING, ID_ARBRE_ANNULER, "_Annuler");
    menu.AppendMenu(MF_STRING, ID_ARBRE_NOUVEAU, "_Nouveau");
    menu.AppendMenu(MF_STRING, ID_ARBRE_RENOMMER, "_Renommer");
    menu.AppendMenu(MF_STRING, ID_ARBRE_SUPPRIMER, "_Supprimer");
    menu.AppendMenu(MF_STRING, ID_ARBRE_PROPRIETES, "_Propriétés");
    // While a copy or cut is pending, only finishing or cancelling it makes sense, so cut and copy
    // are greyed; otherwise paste and cancel are.
    if (m_item_copie || m_item_coupe) {
        menu.EnableMenuItem(ID_ARBRE_COUPER, MF_GRAYED);
        menu.EnableMenuItem(ID_ARBRE_COPIER, MF_GRAYED);
        if (m_item_coupe) menu.EnableMenuItem(ID_ARBRE_COLLER_RACCOURCI, MF_GRAYED);
    } else {
        menu.EnableMenuItem(ID_ARBRE_COLLER, MF_GRAYED);
        menu.EnableMenuItem(ID_ARBRE_ANNULER, MF_GRAYED);
    }
    CPoint ecran(x, y);
    ClientToScreen(&ecran);
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, ecran.x, ecran.y, this);
}

void NCTreeCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_CONTROL) {
        m_mode_copie = true;
        m_mode_deplacement = false;
        return;
    }
    // Ends the drag without a drop. Outside a drag, Escape goes on to the base handler.
    if (nChar == VK_ESCAPE && m_glisse_en_cours) {
        ArreteGlisser();
        return;
    }
    if (nChar == VK_DELETE && IsSuppressionParTouche()) {
        if (HTREEITEM h = GetSelectedItem()) {
            if (HTREEITEM suivant = GetNextVisibleItem(h)) SelectItem(suivant);
            SupprimeItem(h);
        }
        return;
    }
    CTreeCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

bool NCTreeCtrl::CommenceGlisser(HTREEITEM item)
{
    // Refuses a second drag while one runs, a dead handle, or an item that a derived tree will not
    // let go.
    if (m_glisse_en_cours || !IsValide(item) || !PeutGlisser(item)) return false;
    m_fenetre_source = this;
    m_item_glisse = item;
    m_fenetre_survol = nullptr;
    m_sur_source = true;
    // With the capture, moves and the button release reach this tree even when the pointer is over
    // another window.
    SetCapture();
    m_glisse_en_cours = true;
    m_mode_deplacement = true;
    m_mode_copie = false;
    return true;
}

void NCTreeCtrl::OnDebutGlisser(NMHDR* n, LRESULT* resultat)
{
    *resultat = 0;
    CommenceGlisser(reinterpret_cast<NMTREEVIEW*>(n)->itemNew.hItem);
}

void NCTreeCtrl::ArreteGlisser()
{
    m_glisse_en_cours = false;
    ReleaseCapture();
}

void NCTreeCtrl::DeposeInterne()
{
    // A null target drops the branch at the top level.
    if (PeutDeposer(m_item_glisse, m_item_cible)) {
        if (m_mode_copie) {
            m_item_copie = m_item_glisse;
            CopieBranche(m_item_glisse, m_item_cible);
            m_item_copie = nullptr;
            m_mode_copie = false;
        } else if (m_mode_deplacement) {
            m_item_coupe = m_item_glisse;
            DeplaceBranche(m_item_glisse, m_item_cible);
            m_item_coupe = nullptr;
            m_mode_deplacement = false;
        }
    }
    m_item_glisse = m_item_cible = nullptr;
    Redessine();
}

void NCTreeCtrl::FinGlisser(UINT, int x, int y)
{
    if (!m_glisse_en_cours) return;
    // Ending the drag first means that a nested or repeated call returns at the test above.
    ArreteGlisser();
    CPoint ecran(x, y);
    ClientToScreen(&ecran);
    // When no tree lies under the release point, the one recorded by the last move is kept. If
    // that is null as well, nothing is dropped.
    if (NCTreeCtrl* sous = ArbreSous(ecran)) m_fenetre_survol = sous;
    if (auto* arbre = dynamic_cast<NCTreeCtrl*>(m_fenetre_survol)) {
        arbre->SelectDropTarget(nullptr);
        if (arbre == this) {
            DeposeInterne();
        } else {
            // With no text given, DeposeVers takes it from the dragged item, so m_item_glisse may
            // be cleared only afterwards.
            DeposeVers(arbre, CString(), -1);
            m_item_glisse = m_item_cible = nullptr;
            m_mode_copie = false;
            m_item_copie = nullptr;
        }
    }
    Redessine();
}

void NCTreeCtrl::OnDebutEdition(NMHDR* n, LRESULT* resultat)
{
    auto* info = reinterpret_cast<NMTVDISPINFO*>(n);
    // A nonzero result cancels the edit before the edit box opens.
    if (!m_edition_permise) {
        *resultat = 1;
        return;
    }
    m_libelle_avant = GetItemText(info->item.hItem);
    *resultat = 0;
}

// A nonzero result makes the control keep the text the user typed.
void NCTreeCtrl::OnFinEdition(NMHDR*, LRESULT* resultat) { *resultat = 1; }
