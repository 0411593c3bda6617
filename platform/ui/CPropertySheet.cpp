/*
 * Builds a tabbed dialog from a template made in memory, creates the window of a page on its first
 * showing and sizes everything around the largest page. Tab clicks and SetActivePage both have the
 * active page validate, then go through Montre, which creates, places and swaps pages. m_pages is
 * in tab order, so one index serves both, and m_nActive is that index or -1 when no page is shown.
 * The sheet never deletes its pages: it destroys their windows and clears their link to it.
 */
#include "platform/ui/CPropertySheet.h"

#include <QWidget>
#include <algorithm>

#include "platform/ui/CPropertyPage.h"
#include "platform/ui/CTabCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/UnitesDialogue.h"
#include "platform/ui/WinIdentifiants.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

namespace {

constexpr int MARGE = 6, ECART = 6, LARGEUR_BOUTON = 75, HAUTEUR_BOUTON = 23;

// Null when there are no resources, no page or no dialog under the page's template number.
const NCModeleDialogue* ModelePage(const CPropertyPage* page)
{
    const NCModuleRessources* r = AfxGetRessources();
    return r && page ? r->GetDialogue(page->m_nIDTemplate) : nullptr;
}

QFont PoliceModele(const NCModeleDialogue& modele, const QFont& parDefaut)
{
    // Without a positive point size the template's font is ignored, name included.
    if (modele.taillePolice <= 0) return parDefaut;
    QFont police(QtDeTexte(modele.police));
    police.setPointSize(modele.taillePolice);
    return police;
}

} // namespace

CPropertySheet::CPropertySheet() { m_psh.dwSize = sizeof(m_psh); }

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) : CPropertySheet()
{
    m_nIDCaption = nIDCaption;
    m_pParentWnd = pParentWnd;
    m_psh.nStartPage = iSelectPage;
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage) : CPropertySheet()
{
    m_strCaption = pszCaption ? pszCaption : "";
    m_pParentWnd = pParentWnd;
    m_psh.nStartPage = iSelectPage;
}

CPropertySheet::~CPropertySheet()
{
    // Unlinked first, so a page that outlives the sheet does not call RemovePage on a destroyed
    // object.
    for (CPropertyPage* p : m_pages) p->SetSheet(nullptr);
    if (m_hWnd) DestroyWindow();
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    if (!pPage || GetPageIndex(pPage) >= 0) return;
    // A page belongs to one sheet at a time; leaving the other one also destroys the page's
    // window, which is made again here when shown.
    if (CPropertySheet* autre = pPage->GetSheet()) autre->RemovePage(pPage);
    m_pages.push_back(pPage);
    pPage->SetSheet(this);
    if (CTabCtrl* onglets = GetTabControl()) onglets->InsertItem(GetPageCount() - 1, pPage->GetTitreOnglet());
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) { RemovePage(GetPageIndex(pPage)); }

void CPropertySheet::RemovePage(int nPage)
{
    // Also catches the -1 that the pointer overload passes for a page not in this sheet.
    if (nPage < 0 || nPage >= GetPageCount()) return;
    CPropertyPage* page = m_pages[size_t(nPage)];
    const bool active = nPage == m_nActive;
    m_pages.erase(m_pages.begin() + nPage);
    page->SetSheet(nullptr);
    if (page->m_hWnd) page->DestroyWindow();
    // Keeps the same page active: removing page 1 while page 3 is shown makes the index 2.
    if (m_nActive > nPage) --m_nActive;
    CTabCtrl* onglets = GetTabControl();
    if (onglets) onglets->DeleteItem(nPage);
    if (active) {
        // Cleared before Montre, which would otherwise take the page that slid into this index for
        // the old one. Removing the last of three pages then shows min(2, 1) = 1.
        m_nActive = -1;
        if (onglets && GetPageCount() > 0) Montre(std::min(nPage, GetPageCount() - 1));
    }
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[size_t(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* pPage) const
{
    const auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
    return it == m_pages.end() ? -1 : int(it - m_pages.begin());
}

int CPropertySheet::GetActiveIndex() const
{
    if (m_hWnd && m_nActive >= 0) return m_nActive;
    // A start page beyond the end falls back to 0, and with no pages at all GetPage(0) gives null.
    return int(m_psh.nStartPage) < GetPageCount() ? int(m_psh.nStartPage) : 0;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(GetActiveIndex()); }

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount()) return FALSE;
    // Without a window there is nothing to validate or show, so the choice is only noted for
    // OnInitDialog.
    if (!m_hWnd) {
        m_psh.nStartPage = UINT(nPage);
        return TRUE;
    }
    if (nPage == m_nActive) return TRUE;
    if (CPropertyPage* active = GetPage(m_nActive))
        if (!active->OnKillActive()) return FALSE;
    return Montre(nPage) ? TRUE : FALSE;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT nStyle)
{
    m_strCaption = lpszText ? lpszText : "";
    if (nStyle & PSH_PROPTITLE) m_strCaption = CString("Properties for ") + m_strCaption;
    if (m_hWnd) SetWindowText(m_strCaption);
}

CTabCtrl* CPropertySheet::GetTabControl() const
{
    CWnd* w = m_hWnd ? GetDlgItem(AFX_IDC_TAB_CONTROL) : nullptr;
    return w && w->IsKindOf(RUNTIME_CLASS(CTabCtrl)) ? static_cast<CTabCtrl*>(w) : nullptr;
}

BOOL CPropertySheet::PressButton(int nButton)
{
    int id = 0;
    switch (nButton) {
    case PSBTN_OK: id = IDOK; break;
    case PSBTN_CANCEL: id = IDCANCEL; break;
    case PSBTN_APPLYNOW: id = ID_APPLY_NOW; break;
    case PSBTN_HELP: id = IDHELP; break;
    default: return FALSE;
    }
    if (!m_hWnd) return FALSE;
    CWnd* bouton = GetDlgItem(id);
    if (bouton && !bouton->IsWindowEnabled()) return FALSE;
    // OnCommand recognises Apply and Help only when lParam holds a control handle, so the button's
    // handle goes with the command.
    return PostMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(bouton ? bouton->m_hWnd : nullptr));
}

bool CPropertySheet::Modele(DWORD style, NCModeleDialogue& modele) const
{
    if (m_pages.empty()) return false;
    // Checked for all pages before any window exists, so a missing template makes the creation
    // fail at once rather than when its tab is chosen.
    for (const CPropertyPage* p : m_pages)
        if (!ModelePage(p)) return false;
    const NCModeleDialogue& premiere = *ModelePage(m_pages.front());
    modele.style = style;
    modele.titre = m_strCaption;
    const NCModuleRessources* r = AfxGetRessources();
    if (modele.titre.IsEmpty() && m_nIDCaption && r) modele.titre = r->GetChaine(m_nIDCaption);
    modele.police = premiere.police;
    modele.taillePolice = premiere.taillePolice;
    modele.controles.push_back({AFX_IDC_TAB_CONTROL, "SysTabControl32", "", {}, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0});
    if (style & WS_CHILD) return true;
    const auto bouton = [&](int id, const char* texte, DWORD plus) {
        modele.controles.push_back({id, "Button", texte, {}, WS_CHILD | WS_VISIBLE | WS_TABSTOP | plus, 0});
    };
    bouton(IDOK, "OK", BS_DEFPUSHBUTTON);
    bouton(IDCANCEL, "Cancel", 0);
    bouton(ID_APPLY_NOW, "&Apply", (m_psh.dwFlags & PSH_NOAPPLYNOW) ? 0 : WS_DISABLED);
    bouton(IDHELP, "Help", 0);
    return true;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    if (dwStyle == DWORD(-1)) dwStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    NCModeleDialogue modele;
    if (m_hWnd || !Modele(dwStyle, modele)) return FALSE;
    modele.styleEtendu = dwExStyle;
    m_nActive = -1;
    return CreateIndirect(modele, pParentWnd);
}

INT_PTR CPropertySheet::DoModal()
{
    NCModeleDialogue modele;
    if (m_hWnd || !Modele(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, modele)) return -1;
    return ExecuteModele(modele);
}

RECT CPropertySheet::ZonePages() const
{
    RECT zone{};
    CTabCtrl* onglets = GetTabControl();
    if (!onglets || !onglets->GetWidget()) return zone;
    // Qt gives the geometry relative to the parent widget, hence in the sheet's coordinates;
    // AdjustRect then takes off the tabs and borders.
    const QRect g = onglets->GetWidget()->geometry();
    zone = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    onglets->AdjustRect(FALSE, &zone);
    // These margins of 2 on each side use up the 4 pixels that Dispose adds to the width and
    // height.
    zone.left += 2;
    zone.top += 2;
    zone.right -= 2;
    zone.bottom -= 2;
    return zone;
}

void CPropertySheet::Dispose()
{
    CTabCtrl* onglets = GetTabControl();
    if (!onglets) return;
    // The tab control holds the largest page; the buttons sit in a row under it at the right.
    SIZE pages{0, 0};
    const QFont police = GetWidget()->font();
    for (const CPropertyPage* p : m_pages) {
        const NCModeleDialogue* m = ModelePage(p);
        if (!m) continue;
        // Dialog units depend on the font, so each page is measured with its own before the sizes
        // are compared.
        const RECT r = UnitesDialogueVersPixels(m->rect, BaseUnitesDialogue(PoliceModele(*m, police)));
        pages.cx = std::max<LONG>(pages.cx, r.right - r.left);
        pages.cy = std::max<LONG>(pages.cy, r.bottom - r.top);
    }
    RECT barre{0, 0, 0, 0};
    // Adjusting an empty rectangle yields the border offsets alone. With top 22 and bottom -2, a
    // page 200 high needs 200 + 22 + 2 + 4 = 228.
    onglets->AdjustRect(FALSE, &barre);
    const bool enfant = (GetStyle() & WS_CHILD) != 0;
    const int marge = enfant ? 0 : MARGE;
    const int largeur = int(pages.cx) + 4, hauteur = int(pages.cy + barre.top - barre.bottom) + 4;
    onglets->MoveWindow(marge, marge, largeur, hauteur);
    int bas = marge + hauteur;
    if (!enfant) {
        std::vector<CWnd*> boutons;
        for (const int id : {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP}) {
            CWnd* b = GetDlgItem(id);
            if (!b) continue;
            bool visible = true;
            if (id == ID_APPLY_NOW) visible = !(m_psh.dwFlags & PSH_NOAPPLYNOW);
            if (id == IDHELP) {
                // Help is shown if the sheet or at least one page has help; Montre then enables or
                // disables it for the page shown.
                visible = (m_psh.dwFlags & PSH_HASHELP) != 0;
                for (const CPropertyPage* p : m_pages) visible = visible || (p->m_psp.dwFlags & PSP_HASHELP);
            }
            b->ShowWindow(visible ? SW_SHOW : SW_HIDE);
            if (visible) boutons.push_back(b);
        }
        // Aligns the last button with the right edge of the tabs. For a width of 400 and three
        // buttons, x = 6 + 400 - 225 - 12 = 169, and the row ends at 169 + 237 = 406.
        int x = marge + largeur - int(boutons.size()) * LARGEUR_BOUTON - (int(boutons.size()) - 1) * ECART;
        const int y = bas + ECART;
        for (CWnd* b : boutons) {
            b->MoveWindow(x, y, LARGEUR_BOUTON, HAUTEUR_BOUTON);
            x += LARGEUR_BOUTON + ECART;
        }
        bas = y + HAUTEUR_BOUTON;
    }
    GetWidget()->resize(marge + largeur + marge, bas + marge);
}

BOOL CPropertySheet::OnInitDialog()
{
    CDialog::OnInitDialog();
    CTabCtrl* onglets = GetTabControl();
    if (!onglets) return TRUE;
    for (int i = 0; i < GetPageCount(); ++i) onglets->InsertItem(i, m_pages[size_t(i)]->GetTitreOnglet());
    Dispose();
    if (!(GetStyle() & WS_CHILD)) CenterWindow(m_pParentWnd);
    const int premiere = int(m_psh.nStartPage) < GetPageCount() ? int(m_psh.nStartPage) : 0;
    // A start page that cannot be shown gives way to the first page; the sheet opens even if that
    // one fails too.
    if (!Montre(premiere) && premiere != 0) Montre(0);
    NoteModification();
    return TRUE;
}

// Works in a fixed order: make the page, place it, hide the old one, show the new one, then ask
// OnSetActive. A refusal there brings back the old page, index and tab. OnKillActive is not called
// here, so a caller that needs the old page validated must do it first.
bool CPropertySheet::Montre(int nPage)
{
    CPropertyPage* page = GetPage(nPage);
    if (!page) return false;
    if (!page->m_hWnd) {
        const NCModeleDialogue* m = ModelePage(page);
        if (!m) return false;
        NCModeleDialogue enfant = *m;
        // The page must sit inside the sheet, so popup and caption styles go; WS_VISIBLE goes too,
        // so that it does not appear before it is placed.
        enfant.style =
            (enfant.style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | WS_VISIBLE)) |
            WS_CHILD;
        // Right and bottom become width and height before left and top are zeroed: (10, 10, 210,
        // 110) becomes (0, 0, 200, 100).
        enfant.rect.right -= enfant.rect.left;
        enfant.rect.bottom -= enfant.rect.top;
        enfant.rect.left = enfant.rect.top = 0;
        // Set again for each new window, since a page can be made anew when its sheet is reopened;
        // OnSetActive then skips its reload once.
        page->NoteCreation();
        if (!page->CreateIndirect(enfant, this)) return false;
        // Creating the page runs its own initialisation, which may change the list, so the index
        // must still lead to the same page.
        if (GetPage(nPage) != page) return false;
    }
    const RECT zone = ZonePages();
    page->MoveWindow(int(zone.left), int(zone.top), int(zone.right - zone.left), int(zone.bottom - zone.top));
    CPropertyPage* ancienne = GetPage(m_nActive);
    const int ancienIndex = m_nActive;
    if (ancienne && ancienne != page) ancienne->ShowWindow(SW_HIDE);
    // Set before OnSetActive, so a page that asks the sheet for the active page from there finds
    // itself.
    m_nActive = nPage;
    page->GetWidget()->raise();
    page->ShowWindow(SW_SHOW);
    if (!page->OnSetActive()) {
        page->ShowWindow(SW_HIDE);
        m_nActive = ancienIndex;
        if (ancienne) ancienne->ShowWindow(SW_SHOW);
        if (CTabCtrl* onglets = GetTabControl()) onglets->SetCurSel(ancienIndex);
        return false;
    }
    if (CTabCtrl* onglets = GetTabControl()) onglets->SetCurSel(nPage);
    if (CWnd* aide = GetDlgItem(IDHELP)) aide->EnableWindow((page->m_psp.dwFlags & PSP_HASHELP) != 0);
    return true;
}

bool CPropertySheet::Applique()
{
    if (CPropertyPage* active = GetPage(m_nActive))
        if (!active->OnKillActive()) return false;
    // A copy keeps the iteration valid if an OnApply adds or removes pages.
    const std::vector<CPropertyPage*> pages = m_pages;
    for (CPropertyPage* p : pages) {
        // A page without a window was not shown in this run and has no edits to apply.
        if (!p->m_hWnd) continue;
        if (!p->OnApply()) {
            // Looked up again because OnApply may have shifted the indexes. Pages ahead of the
            // refusing one have already applied and stay so.
            const int i = GetPageIndex(p);
            if (i >= 0 && i != m_nActive) Montre(i);
            return false;
        }
    }
    // OnApply clears the page's flag without telling the sheet, so the Apply button is brought up
    // to date here, once for all pages.
    NoteModification();
    return true;
}

void CPropertySheet::NoteModification()
{
    CWnd* appliquer = m_hWnd ? GetDlgItem(ID_APPLY_NOW) : nullptr;
    if (!appliquer) return;
    const bool modifiee = std::any_of(m_pages.begin(), m_pages.end(),
                                      [](const CPropertyPage* p) { return p->m_hWnd && p->IsModifiee(); });
    appliquer->EnableWindow(modifiee ? TRUE : FALSE);
}

void CPropertySheet::OnOK()
{
    if (Applique()) EndDialog(IDOK);
}

void CPropertySheet::OnCancel()
{
    // Asked before the first OnReset, so a refusal leaves all pages untouched.
    if (CPropertyPage* active = GetPage(m_nActive))
        if (!active->OnQueryCancel()) return;
    const std::vector<CPropertyPage*> pages = m_pages;
    for (CPropertyPage* p : pages)
        if (p->m_hWnd) p->OnReset();
    EndDialog(IDCANCEL);
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A nonzero lParam means the command comes from a control; OK, Cancel and the rest go on to
    // CDialog.
    if (lParam && HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == ID_APPLY_NOW) {
            Applique();
            return TRUE;
        }
        if (LOWORD(wParam) == IDHELP) {
            // Help reaches the page as a plain ID_HELP command with no control handle, so its
            // message map can handle it like a menu command.
            if (CPropertyPage* active = GetPage(m_nActive)) active->SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* entete = reinterpret_cast<const NMHDR*>(lParam);
    if (entete && entete->idFrom == AFX_IDC_TAB_CONTROL && GetTabControl()) {
        // Sent before the tab moves: a TRUE result keeps the current tab when the page's data does
        // not validate.
        if (entete->code == TCN_SELCHANGING) {
            CPropertyPage* active = GetPage(m_nActive);
            *pResult = active && !active->OnKillActive() ? TRUE : FALSE;
            return TRUE;
        }
        if (entete->code == TCN_SELCHANGE) {
            // The tab has already moved and the old page has validated, so only the pages are
            // swapped; on failure the selection returns to the page still shown.
            const int choisie = GetTabControl()->GetCurSel();
            if (!Montre(choisie)) GetTabControl()->SetCurSel(m_nActive);
            *pResult = 0;
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

void CPropertySheet::OnDestroy()
{
    // Forgets the index along with the windows, so the next creation does not start with a page
    // marked as shown.
    m_nActive = -1;
    CDialog::OnDestroy();
}
