/*
 * Shows the simulations of a document as rows of a tree placed in a pane of the host, and turns
 * menu commands into changes on them. A method's row carries its SC_Simulation pointer as item
 * data and the root carries 0, which is how the menu and the commands tell them apart.
 * CreateForAssembly builds the windows, FillTree loads the simulations and adds the rows, and
 * Destroy ends with the view deleting itself. The view holds the simulation list, and the tree
 * works on it through a pointer.
 */
#include "apps/Wendrel/CMethodTreeView.h"

#include "apps/Wendrel/CSimulationPage.h"
#include "apps/Wendrel/CWendrelAddin.h"
#include "apps/Wendrel/DialoguesAddin.h"
#include "apps/Wendrel/EvenementsHote.h"
#include "apps/Wendrel/OutilsArbre.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/NCBoitesMessage.h"

namespace {

enum { ImageRacine = 0, ImageRacineChoisie = 1, ImageMethode = 2, ImageMethodeChoisie = 3 };

} // namespace

BEGIN_MESSAGE_MAP(CMethodTree, CTreeCtrl)
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CMethodTree::CMethodTree() = default;

void CMethodTree::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    CTreeCtrl::OnLButtonDown(nFlags, point);
}

void CMethodTree::OnRButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    // The tree control's own handling of this button sends NM_RCLICK to its parent, where
    // CMethodTreeView::OnNotify opens the menu.
    CTreeCtrl::OnRButtonDown(nFlags, point);
}

void CMethodTree::ContextMenu(CPoint ecran)
{
    CPoint client = ecran;
    ScreenToClient(&client);
    const HTREEITEM h = HitTest(client);
    if (!h) {
        SelectItem(nullptr);
        return;
    }
    // The commands act on the selected item, so the clicked row has to be selected before the menu
    // appears.
    SelectItem(h);
    CWendrelAddin* addin = CWendrelAddin::GetInstance();
    if (addin) addin->SwitchResources();
    CMenu menu;
    const bool charge = menu.LoadMenu(IDR_MENU);
    // Restoring comes before the test of the load, so a menu that fails to load does not leave the
    // resources switched.
    if (addin) addin->RestoreResources();
    if (!charge) return;
    // The root, with item data 0, gets submenu 0 and a method gets submenu 1. The tree is the
    // menu's owner window, so the choice arrives in its OnCommand.
    if (CMenu* sous = menu.GetSubMenu(GetItemData(h) == 0 ? 0 : 1))
        sous->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, ecran.x, ecran.y, this);
}

BOOL CMethodTree::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case ID_NOUVELLE: OnNewMethod(); return TRUE;
    case ID_SUPPRIMER: OnDeleteMethod(); return TRUE;
    case ID_RENOMMER: OnRename(); return TRUE;
    case ID_PROPRIETES: OnProperties(); return TRUE;
    default: return CTreeCtrl::OnCommand(wParam, lParam);
    }
}

void CMethodTree::OnNewMethod()
{
    if (!m_simulations || !m_racine) return;
    SC_Simulation* s = m_simulations->NewSimulation();
    if (!s) return;
    const CString nom = UniqueChildName(*this, m_racine, "Sans Nom");
    const HTREEITEM h = InsertChild(*this, m_racine, ImageMethode, ImageMethodeChoisie, nom);
    // Without this pointer the new row would pass for the root: wrong submenu, and delete, rename
    // and properties would ignore it.
    SetItemData(h, DWORD_PTR(s));
    Expand(m_racine, TVE_EXPAND);
}

void CMethodTree::OnDeleteMethod()
{
    const HTREEITEM h = GetSelectedItem();
    auto* s = h ? reinterpret_cast<SC_Simulation*>(GetItemData(h)) : nullptr;
    // The root's 0 comes out as a null pointer, so the root cannot be deleted.
    if (!s || !m_simulations) return;
    // The row goes only once the simulation is deleted; a refused deletion leaves both in place.
    if (m_simulations->DeleteSimulation(s)) DeleteItem(h);
}

void CMethodTree::OnRename()
{
    const HTREEITEM h = GetSelectedItem();
    auto* s = h ? reinterpret_cast<SC_Simulation*>(GetItemData(h)) : nullptr;
    if (!s) return;
    CRenameDlg dialogue(s->GetName());
    if (LanceDialogueAddin(dialogue) != IDOK) return;
    const CString nom = dialogue.GetText();
    // A name of blanks only would leave the method a blank row in the tree, named otherwise in
    // the document ("Sans Nom n"): the method keeps its name.
    CString sansBlancs = nom;
    sansBlancs.TrimLeft();
    sansBlancs.TrimRight();
    // The trimmed copy serves this test alone: blanks around a valid name are kept as typed.
    if (sansBlancs.IsEmpty() || FindChildText(*this, GetParentItem(h), nom)) return;
    SetItemText(h, nom);
    s->SetName(nom);
    s->Save();
}

void CMethodTree::OnProperties()
{
    const HTREEITEM h = GetSelectedItem();
    auto* s = h ? reinterpret_cast<SC_Simulation*>(GetItemData(h)) : nullptr;
    CWendrelAddin* addin = CWendrelAddin::GetInstance();
    // SelectSimulation stands last so that it runs only with valid pointers; if it fails, no page
    // is shown.
    if (!s || !m_simulations || !addin || !m_simulations->SelectSimulation(s)) return;
    HoteApplication* hote = addin->GetHote();
    HoteDocument* document = hote ? hote->GetDocumentActif() : nullptr;
    if (document && document->GetType() == CWendrelAddin::TypeAssemblage) document->PrepareAssemblage(false);
    CSimulationPage::ShowFor(*addin, s);
}

BEGIN_MESSAGE_MAP(CMethodTreeView, CWnd)
ON_WM_PAINT()
ON_WM_SIZE()
END_MESSAGE_MAP()

CMethodTreeView::CMethodTreeView(CWendrelAddin& addin)
    : m_addin(addin), m_simulations(addin.GetAttributes(), addin.GetSettings())
{
    // The list is declared before the tree in the class, so it is destroyed after the tree that
    // points to it.
    m_arbre.m_simulations = &m_simulations;
}

CMethodTreeView::~CMethodTreeView() = default;

CMethodTreeView* CMethodTreeView::CreateForAssembly(CWendrelAddin& addin)
{
    // A view is returned on every path, even when the host gives no document or pane. It then has
    // no window, which the other methods allow for by testing m_hWnd or m_fenetreHote.
    auto* vue = new CMethodTreeView(addin);
    HoteApplication* hote = addin.GetHote();
    HoteDocument* document = hote ? hote->GetDocumentActif() : nullptr;
    if (!document) return vue;
    HoteVueArbre* vueHote = nullptr;
    if (!document->CreeVueArbre(nullptr, "TstNewADD Feature Manager View", 1, &vueHote)) return vue;
    if (!vueHote) {
        NCBoitesMessage::Affiche(nullptr, "ICreateFeatureMgrView returned S_OK and NULL pointer", nullptr, MB_OK);
        return vue;
    }
    vue->m_sink = new CFeatMgrViewEvents(addin, vue);
    vue->m_sink->Connect(vueHote);
    vue->m_fenetreHote = vueHote->GetFenetre();
    if (vue->m_fenetreHote) {
        RECT r;
        vue->m_fenetreHote->GetClientRect(&r);
        vue->Create(nullptr, "", WS_CHILD | WS_VISIBLE, r, vue->m_fenetreHote, 1);
        vue->m_arbre.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, r, vue, 1);
    }
    return vue;
}

void CMethodTreeView::Ajuste()
{
    // Windows does not resize a child with its parent, so the view is fitted to the host's pane
    // again at each paint. A client rectangle starts at 0,0, which lets the same one serve for the
    // view and for the tree inside it.
    if (!m_fenetreHote || !m_hWnd) return;
    RECT r;
    m_fenetreHote->GetClientRect(&r);
    MoveWindow(&r);
    if (m_arbre.m_hWnd) m_arbre.MoveWindow(&r);
}

void CMethodTreeView::OnPaint()
{
    Ajuste();
    CWnd::OnPaint();
}

void CMethodTreeView::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the view is being created, before the tree has a window.
    if (m_arbre.m_hWnd) m_arbre.MoveWindow(0, 0, cx, cy);
}

BOOL CMethodTreeView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* nm = reinterpret_cast<const NMHDR*>(lParam);
    if (nm && nm->code == NM_RCLICK && nm->hwndFrom == m_arbre.m_hWnd) {
        CPoint p;
        // The notification header holds no position, so the cursor is asked for it, in the screen
        // coordinates ContextMenu expects.
        GetCursorPos(&p);
        m_arbre.ContextMenu(p);
        if (pResult) *pResult = 1;
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}

void CMethodTreeView::FillTree()
{
    if (m_simulations.IsLoaded()) return;
    m_simulations.Load();
    // The simulations are loaded even when there is no tree to show them.
    if (!m_arbre.m_hWnd) return;
    m_arbre.m_racine = m_arbre.InsertItem(TitreRacine, ImageRacine, ImageRacineChoisie, TVI_ROOT, TVI_FIRST);
    m_arbre.SetItemData(m_arbre.m_racine, 0);
    // The first null simulation ends the loop. One for which no row comes back stays in the list
    // without being shown.
    for (int i = 0; SC_Simulation* s = m_simulations.GetSimulation(i); ++i)
        if (HTREEITEM h =
                InsertChildIfAbsent(m_arbre, m_arbre.m_racine, s->GetName(), ImageMethode, ImageMethodeChoisie))
            m_arbre.SetItemData(h, DWORD_PTR(s));
    m_arbre.Expand(m_arbre.m_racine, TVE_EXPAND);
}

void CMethodTreeView::Destroy(bool supprimeSink)
{
    if (CFeatMgrViewEvents* sink = m_sink) {
        // The sink is detached and told to forget the view before anything is torn down, since it
        // may outlive the view when supprimeSink is false.
        m_sink = nullptr;
        sink->ForgetView();
        if (supprimeSink) delete sink;
    }
    HoteApplication* hote = m_addin.GetHote();
    HoteDocument* document = hote ? hote->GetDocumentActif() : nullptr;
    if (document && m_fenetreHote) document->RetireFenetreVueArbre(m_fenetreHote);
    if (m_hWnd) DestroyWindow();
    // The view must have been made with new, as CreateForAssembly does, and the caller must not
    // touch its pointer afterwards.
    delete this;
}
