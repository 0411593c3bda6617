/*
 * Keeps the process's menus in one table indexed by handle, with CMenu objects acting as views
 * onto its entries. Each operation looks its handle up again through Donnees, so a handle whose
 * menu is destroyed simply fails. Items are found by position or command through Trouve, and
 * popups are entries of their own, linked by handle and destroyed with the menu that holds them.
 * TrackPopupMenu hands the finished menu to a registered responder or to a QMenu, and returns the
 * choice or posts it as a command.
 */
#include "platform/ui/CMenu.h"

#include <algorithm>

#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/CWnd.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCMenuQt.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/NCSystemeFenetres.h"

IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace {

// One table entry. Adding or removing items may move the others, so a reference to an item must
// not be kept across such a change.
struct DonneesMenu {
    std::vector<CMenu::Element> elements;
    // Owned by the entry, so a pointer obtained from FromHandle is valid until the menu is
    // destroyed.
    std::unique_ptr<CMenu> objet; // the object FromHandle gives
};

// The menus of the process by handle, as the window system keeps them; handles are never
// reused. Menus live on the interface thread only.
struct TableMenus {
    std::map<uintptr_t, std::unique_ptr<DonneesMenu>> menus;
    uintptr_t prochain = 0x20000;
};

TableMenus& Table()
{
    static TableMenus t;
    return t;
}

// Null for a null handle, an unknown one or one already destroyed. The rest of the code relies on
// this as its validity test.
DonneesMenu* Donnees(HMENU h)
{
    auto& m = Table().menus;
    auto i = m.find(reinterpret_cast<uintptr_t>(h));
    return i == m.end() ? nullptr : i->second.get();
}

// Handles run 0x20000, 0x20004, 0x20008 and so on. As none is given out twice, an old handle
// cannot reach a newer menu.
HMENU NouveauMenu()
{
    TableMenus& t = Table();
    const uintptr_t h = t.prochain;
    t.prochain += 4;
    t.menus[h] = std::make_unique<DonneesMenu>();
    return reinterpret_cast<HMENU>(h);
}

// The entry leaves the table before its popups are destroyed. A popup reached twice, or one that
// leads back to this menu, is therefore not found the second time and the recursion ends.
void Detruit(HMENU h)
{
    DonneesMenu* d = Donnees(h);
    if (!d) return;
    std::vector<HMENU> sousMenus;
    for (const CMenu::Element& e : d->elements)
        if (e.sousMenu) sousMenus.push_back(e.sousMenu);
    std::unique_ptr<DonneesMenu> garde = std::move(Table().menus[reinterpret_cast<uintptr_t>(h)]);
    Table().menus.erase(reinterpret_cast<uintptr_t>(h));
    // Emptied so that the object no longer names a menu that has left the table; the object itself
    // goes with the entry when this function returns.
    if (garde->objet) garde->objet->m_hMenu = nullptr;
    for (HMENU s : sousMenus) Detruit(s);
}

HMENU ConstruitDepuisRessource(const std::vector<NCElementMenu>& elements)
{
    const HMENU h = NouveauMenu();
    DonneesMenu* d = Donnees(h);
    for (const NCElementMenu& e : elements) {
        CMenu::Element item;
        item.id = e.id;
        item.texte = e.texte;
        item.etat = e.drapeaux;
        if (e.drapeaux & MF_POPUP) {
            item.sousMenu = ConstruitDepuisRessource(e.enfants);
            // A popup has no command of its own; Nouveau uses the same value for popups.
            item.id = UINT(-1);
        }
        d = Donnees(h);
        d->elements.push_back(item);
    }
    return h;
}

// The index of an item by position or by command (searching popups too); the menu that holds it.
bool Trouve(HMENU h, UINT position, UINT drapeaux, HMENU& menu, size_t& index)
{
    // When nothing is found, menu and index are left as they were, so callers must test the result
    // before using them.
    DonneesMenu* d = Donnees(h);
    if (!d) return false;
    // A position counts within this menu alone; popups are not entered.
    if (drapeaux & MF_BYPOSITION) {
        if (position >= d->elements.size()) return false;
        menu = h;
        index = position;
        return true;
    }
    // The whole level is searched before any popup, so an item here wins over one with the same
    // command deeper down. Popups and separators never match by command.
    for (size_t i = 0; i < d->elements.size(); ++i) {
        const CMenu::Element& e = d->elements[i];
        if (!(e.etat & (MF_POPUP | MF_SEPARATOR)) && e.id == position) {
            menu = h;
            index = i;
            return true;
        }
    }
    for (const CMenu::Element& e : d->elements)
        if (e.sousMenu && Trouve(e.sousMenu, position, drapeaux, menu, index)) return true;
    return false;
}

CMenu::Element Nouveau(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR texte)
{
    CMenu::Element e;
    // Only the bits that describe the item are kept. MF_BYPOSITION | MF_CHECKED is stored as
    // MF_CHECKED, since the first says how to find a place and not what the item is.
    e.etat = nFlags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP | MF_MENUBARBREAK | MF_MENUBREAK);
    if (nFlags & MF_POPUP) {
        // With MF_POPUP the identifier argument carries the popup's handle. The popup then belongs
        // to the item, and destroying the containing menu destroys it too.
        e.sousMenu = reinterpret_cast<HMENU>(nIDNewItem);
        e.id = UINT(-1);
    } else {
        e.id = UINT(nIDNewItem);
    }
    if (!(nFlags & MF_SEPARATOR)) e.texte = texte ? texte : "";
    return e;
}

} // namespace

// An object handed out by FromHandle does not own its menu and must leave it alone; any other
// destroys the menu it still holds. Call Detach first to keep that menu alive.
CMenu::~CMenu()
{
    if (!m_bTemporaire && m_hMenu) DestroyMenu();
}

// The object is made on the first request and returned again for the same handle. It is distinct
// from the CMenu that created the menu, and callers must not delete it.
CMenu* CMenu::FromHandle(HMENU h)
{
    DonneesMenu* d = Donnees(h);
    if (!d) return nullptr;
    if (!d->objet) {
        d->objet = std::make_unique<CMenu>();
        d->objet->m_hMenu = h;
        d->objet->m_bTemporaire = true;
    }
    return d->objet.get();
}

BOOL CMenu::CreateMenu()
{
    // Refusing when a menu is already held avoids losing the only handle to it.
    if (m_hMenu) return FALSE;
    m_hMenu = NouveauMenu();
    return TRUE;
}

BOOL CMenu::CreatePopupMenu() { return CreateMenu(); }

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    if (m_hMenu) return FALSE;
    // Each load builds a separate copy from the resource, so changes to one menu do not affect
    // another loaded from the same identifier.
    m_hMenu = ::LoadMenu(nIDResource);
    return m_hMenu != nullptr;
}

BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu) return FALSE;
    const HMENU h = m_hMenu;
    m_hMenu = nullptr;
    Detruit(h);
    return TRUE;
}

// Accepts only a handle present in the table, and only while this object holds none. Attaching
// also hands over the duty to destroy the menu.
BOOL CMenu::Attach(HMENU h)
{
    if (m_hMenu || !Donnees(h)) return FALSE;
    m_hMenu = h;
    return TRUE;
}

HMENU CMenu::Detach()
{
    const HMENU h = m_hMenu;
    m_hMenu = nullptr;
    return h;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    DonneesMenu* d = Donnees(m_hMenu);
    if (!d) return FALSE;
    d->elements.push_back(Nouveau(nFlags, nIDNewItem, lpszNewItem));
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    HMENU menu = m_hMenu;
    size_t index = 0;
    DonneesMenu* d = Donnees(m_hMenu);
    if (!d) return FALSE;
    // A position at or past the end appends: in a menu of three items, 3 and UINT(-1) both add a
    // fourth.
    if ((nFlags & MF_BYPOSITION) && nPosition >= d->elements.size()) {
        d->elements.push_back(Nouveau(nFlags, nIDNewItem, lpszNewItem));
        return TRUE;
    }
    // By command, the new item goes in front of the one found, in the menu that holds it, which
    // may be a nested popup.
    if (!Trouve(m_hMenu, nPosition, nFlags, menu, index)) return FALSE;
    DonneesMenu* cible = Donnees(menu);
    cible->elements.insert(cible->elements.begin() + long(index), Nouveau(nFlags, nIDNewItem, lpszNewItem));
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    HMENU menu = nullptr;
    size_t index = 0;
    if (!Trouve(m_hMenu, nPosition, nFlags, menu, index)) return FALSE;
    CMenu::Element& e = Donnees(menu)->elements[index];
    const HMENU ancien = e.sousMenu;
    // The whole item is replaced, so a check mark or greyed state survives only if nFlags repeats
    // it. The old popup's handle is saved just above because this assignment overwrites it.
    e = Nouveau(nFlags, nIDNewItem, lpszNewItem);
    // A popup given again with the same handle is kept; one that is replaced is destroyed with its
    // contents.
    if (ancien && ancien != e.sousMenu) Detruit(ancien);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    HMENU menu = nullptr;
    size_t index = 0;
    if (!Trouve(m_hMenu, nPosition, nFlags, menu, index)) return FALSE;
    DonneesMenu* d = Donnees(menu);
    const HMENU sous = d->elements[index].sousMenu;
    d->elements.erase(d->elements.begin() + long(index));
    // The popup goes after its item has been erased, so no item is left naming a destroyed menu.
    if (sous) Detruit(sous);
    return TRUE;
}

// Unlike DeleteMenu, this leaves a removed popup alive in the table. The caller needs its handle
// to reuse or destroy it.
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags)
{
    HMENU menu = nullptr;
    size_t index = 0;
    if (!Trouve(m_hMenu, nPosition, nFlags, menu, index)) return FALSE;
    DonneesMenu* d = Donnees(menu);
    d->elements.erase(d->elements.begin() + long(index));
    return TRUE;
}

// Replaces the bits of the mask in an item's state; the previous bits, or -1 for no such item.
static UINT ChangeEtat(HMENU h, UINT position, UINT drapeaux, UINT masque)
{
    HMENU menu = nullptr;
    size_t index = 0;
    if (!Trouve(h, position, drapeaux, menu, index)) return UINT(-1);
    CMenu::Element& e = Donnees(menu)->elements[index];
    const UINT avant = e.etat & masque;
    // Bits outside the mask survive. Enabling an item in state MF_CHECKED | MF_GRAYED returns
    // MF_GRAYED and leaves MF_CHECKED.
    e.etat = (e.etat & ~masque) | (drapeaux & masque);
    return avant;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    return ChangeEtat(m_hMenu, nIDEnableItem, nEnable, MF_GRAYED | MF_DISABLED);
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    return ChangeEtat(m_hMenu, nIDCheckItem, nCheck, MF_CHECKED);
}

// Works on this menu's own items and does not enter popups. For the range 10 to 12 and item 11, 11
// is checked while 10 and 12 are cleared. If the chosen item is absent the result is FALSE, yet
// the others in the range have been cleared.
BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags)
{
    DonneesMenu* d = Donnees(m_hMenu);
    if (!d) return FALSE;
    bool trouve = false;
    for (size_t i = 0; i < d->elements.size(); ++i) {
        CMenu::Element& e = d->elements[i];
        const UINT cle = (nFlags & MF_BYPOSITION) ? UINT(i) : e.id;
        if (cle < nIDFirst || cle > nIDLast) continue;
        const bool coche = cle == nIDItem;
        trouve = trouve || coche;
        e.etat = coche ? (e.etat | MF_CHECKED) : (e.etat & ~MF_CHECKED);
    }
    return trouve;
}

UINT CMenu::GetMenuItemCount() const
{
    const DonneesMenu* d = Donnees(m_hMenu);
    return d ? UINT(d->elements.size()) : UINT(-1);
}

// UINT(-1) stands for a popup, a bad position or a missing menu, and 0 for a separator.
UINT CMenu::GetMenuItemID(int nPos) const
{
    const DonneesMenu* d = Donnees(m_hMenu);
    if (!d || nPos < 0 || size_t(nPos) >= d->elements.size()) return UINT(-1);
    const CMenu::Element& e = d->elements[size_t(nPos)];
    if (e.etat & MF_POPUP) return UINT(-1);
    if (e.etat & MF_SEPARATOR) return 0;
    return e.id;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    HMENU menu = nullptr;
    size_t index = 0;
    if (!Trouve(m_hMenu, nID, nFlags, menu, index)) return UINT(-1);
    return Donnees(menu)->elements[index].etat;
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    HMENU menu = nullptr;
    size_t index = 0;
    rString.Empty();
    if (!Trouve(m_hMenu, nIDItem, nFlags, menu, index)) return 0;
    rString = Donnees(menu)->elements[index].texte;
    return rString.GetLength();
}

// The copy is cut to fit and always terminated: Ouvrir with nMaxCount 4 gives Ouv and returns 3.
// Without a usable buffer the full length is returned, which lets a caller measure first.
int CMenu::GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const
{
    CString texte;
    GetMenuString(nIDItem, texte, nFlags);
    if (!lpString || nMaxCount <= 0) return texte.GetLength();
    const int n = std::min(texte.GetLength(), nMaxCount - 1);
    std::memcpy(lpString, texte.c_str(), size_t(n));
    lpString[n] = 0;
    return n;
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    const DonneesMenu* d = Donnees(m_hMenu);
    if (!d || nPos < 0 || size_t(nPos) >= d->elements.size()) return nullptr;
    // An item without a popup holds no handle, so FromHandle finds nothing and the result is null.
    return FromHandle(d->elements[size_t(nPos)].sousMenu);
}

// Points straight into the table: it shows later changes and must not be used after the menu is
// destroyed.
const std::vector<CMenu::Element>* CMenu::GetElements() const
{
    const DonneesMenu* d = Donnees(m_hMenu);
    return d ? &d->elements : nullptr;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT)
{
    if (!Donnees(m_hMenu)) return FALSE;
    const HWND proprietaire = pWnd ? pWnd->m_hWnd : nullptr;
    // Sent rather than posted, so the owner can update the items before a choice is made.
    if (proprietaire) ::SendMessage(proprietaire, WM_INITMENUPOPUP, WPARAM(this), MAKELPARAM(0, FALSE));
    // A negative value means undecided. The responder is asked first; if it gives no answer, a run
    // without display settles on 0, meaning no choice, and otherwise the user picks from a QMenu.
    int choix = -1;
    NCSystemeFenetres& systeme = NCSystemeFenetres::Instance();
    if (NCRepondeurBoites* repondeur = systeme.GetRepondeur()) choix = repondeur->ChoisitMenu(*this);
    if (choix < 0 && systeme.IsSansAffichage()) choix = 0;
    if (choix < 0) {
        QMenu menu;
        NCMenuQt::Remplit(&menu, m_hMenu, nullptr);
        QAction* action = menu.exec(QPoint(x, y));
        choix = action ? int(action->data().toUInt()) : 0;
    }
    // With TPM_RETURNCMD the caller gets the command itself, 0 if the menu was dismissed, and no
    // WM_COMMAND is posted.
    if (nFlags & TPM_RETURNCMD) return BOOL(choix);
    // Posted, so the command runs after this method has returned to its caller.
    if (choix > 0 && proprietaire) ::PostMessage(proprietaire, WM_COMMAND, MAKEWPARAM(choix, 0), 0);
    return TRUE;
}

// Null when no resources are registered or they hold no such menu. The caller owns the menu
// returned.
HMENU LoadMenu(UINT nIDResource)
{
    const NCModuleRessources* r = NCSystemeFenetres::Instance().GetRessources();
    const std::vector<NCElementMenu>* elements = r ? r->GetMenu(nIDResource) : nullptr;
    return elements ? ConstruitDepuisRessource(*elements) : nullptr;
}

// A CMenu that created or attached this handle still holds it afterwards, but its operations then
// find no menu and fail.
BOOL DestroyMenu(HMENU h)
{
    if (!Donnees(h)) return FALSE;
    Detruit(h);
    return TRUE;
}

BOOL IsMenu(HMENU h) { return Donnees(h) != nullptr; }
