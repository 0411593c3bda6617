#include "apps/Travex/frame/CMainFrame.h"

#include <map>

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/common/DocumentTravex.h"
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

CMainFrame* cadrePrincipal = nullptr;

struct Cle {
    int a, b, c, d;
};

// The toolbars: id, title key, resource of the buttons and images.
struct Barre {
    UINT id;
    Cle titre;
};
const Barre BARRES[4] = {{ID_BARRE_PRINCIPALE, {8, 1, 0, 0}},
                         {ID_BARRE_OUTILS_VUE, {8, 3, 3, 0}},
                         {ID_BARRE_OUTILS_MACHINE, {8, 4, 0, 0}},
                         {ID_BARRE_OUTILS_GEOMETRIE, {8, 5, 0, 0}}};

// The toolbar that each toggle command shows or hides.
int IndiceBarre(UINT commande)
{
    switch (commande) {
    case ID_BARRE_VUE: return 1;
    case ID_BARRE_MACHINE: return 2;
    case ID_BARRE_GEOMETRIE: return 3;
    default: return -1;
    }
}

const std::map<UINT, Cle>& TablePrompts()
{
    static const std::map<UINT, Cle> table = {
        {ID_FILE_NEW, {1, 1, 1, 1}},
        {ID_NOUVELLE_MACHINE_PARALLELE, {1, 1, 10, 1}},
        {ID_FILE_OPEN, {1, 1, 2, 1}},
        {ID_FILE_SAVE, {1, 1, 3, 1}},
        {ID_FILE_CLOSE, {1, 1, 9, 0}},
        {ID_IMPORTE_MACHINE_OVN6, {1, 1, 5, 0}},
        {ID_FILE_SAVE_AS, {1, 1, 4, 1}},
        {ID_FILE_MRU_FILE1, {1, 1, 6, 0}},
        {ID_FILE_MRU_FILE1 + 1, {1, 1, 6, 0}},
        {ID_FILE_MRU_FILE1 + 2, {1, 1, 6, 0}},
        {ID_FILE_MRU_FILE1 + 3, {1, 1, 6, 0}},
        {ID_APP_EXIT, {1, 1, 7, 0}},
        {ID_VIEW_TOOLBAR, {1, 3, 1, 1}},
        {ID_BARRE_VUE, {1, 3, 2, 1}},
        {ID_BARRE_MACHINE, {1, 3, 2, 3}},
        // The same key as the view toolbar's.
        {ID_BARRE_GEOMETRIE, {1, 3, 2, 1}},
        {ID_VIEW_STATUS_BAR, {1, 3, 4, 1}},
        {ID_VUE_ISO, {1, 3, 8, 1}},
        {ID_VUE_XY, {1, 3, 5, 1}},
        {ID_VUE_YZ, {1, 3, 7, 1}},
        {ID_VUE_XZ, {1, 3, 6, 1}},
        {ID_VUE_ZOOM_FENETRE, {1, 3, 27, 1}},
        {ID_AFFICHAGE_FILAIRE, {1, 3, 9, 1}},
        {ID_AFFICHAGE_FACETTES, {1, 3, 10, 1}},
        {ID_AFFICHAGE_OMBRE, {1, 3, 11, 1}},
        {ID_REPERE_RGB, {1, 3, 13, 1}},
        {ID_SOL, {1, 3, 14, 1}},
        {ID_AFFICHE_BRUTS, {17, 0, 4, 0}},
        {ID_AFFICHE_OUTILS, {17, 0, 5, 0}},
        {ID_OMBRE_PORTEE, {1, 3, 16, 1}},
        {ID_NAVIGATION, {1, 3, 16, 1}},
        {ID_UNE_LUMIERE, {1, 3, 16, 1}},
        {ID_DEUX_LUMIERES, {1, 3, 16, 1}},
        {ID_AJOUTE_BATI, {1, 4, 4, 1}},
        {ID_AJOUTE_AXE, {1, 4, 1, 1}},
        {ID_AJOUTE_PARALLELE, {1, 4, 8, 1}},
        {ID_AJOUTE_TABLE, {1, 4, 2, 1}},
        {ID_AJOUTE_TETE, {1, 4, 3, 1}},
        {ID_INSERE_CINEMATIQUE, {1, 4, 6, 1}},
        {ID_RENUMEROTE_REGISTRES, {1, 4, 9, 1}},
        {ID_RAZ_REGISTRES, {1, 4, 10, 1}},
        {ID_DIALOGUE_POSITION, {1, 3, 12, 1}},
        {ID_POSITIONS_SPECIALES, {1, 4, 16, 1}},
        {ID_PROPRIETES_MACHINE, {1, 4, 18, 1}},
        {ID_PARAMETRES_AFFICHAGE, {1, 4, 20, 1}},
        {ID_POINT_MILIEU, {1, 7, 1, 1}},
        {ID_POINT_TROIS_POINTS, {1, 7, 1, 2}},
        {ID_ARETE_DEUX_POINTS, {1, 7, 2, 1}},
        {ID_CHANGE_UTILISATEUR, {1, 5, 0, 1}},
        {ID_APP_ABOUT, {1, 6, 0, 1}},
        {ID_PROPRIETES, {1, 11, 8, 0}},
    };
    return table;
}

struct ElementMenu {
    UINT id; // 0 a separator
    Cle texte;
};

// The items of each popup of the menu bar, by the popup's title key.
struct Popup {
    Cle titre;
    std::vector<ElementMenu> elements;
};

const std::vector<Popup>& TableMenus()
{
    static const std::vector<Popup> menus = {
        {{1, 1, 0, 0},
         {{ID_FILE_NEW, {1, 1, 1, 0}},
          {ID_NOUVELLE_MACHINE_PARALLELE, {1, 1, 10, 0}},
          {ID_FILE_OPEN, {1, 1, 2, 0}},
          {ID_FILE_SAVE, {1, 1, 3, 0}},
          {ID_FILE_CLOSE, {1, 1, 9, 0}},
          {0, {}},
          {ID_IMPORTE_MACHINE_OVN6, {1, 1, 5, 0}},
          {ID_FILE_SAVE_AS, {1, 1, 4, 0}},
          {0, {}},
          {ID_FILE_MRU_FILE1, {1, 1, 6, 0}},
          {0, {}},
          {ID_APP_EXIT, {1, 1, 7, 0}}}},
        {{1, 3, 0, 0},
         {{ID_VIEW_TOOLBAR, {1, 3, 1, 0}},
          {ID_BARRE_VUE, {1, 3, 2, 0}},
          {ID_BARRE_MACHINE, {1, 3, 2, 2}},
          {ID_BARRE_GEOMETRIE, {1, 3, 2, 4}},
          {ID_VIEW_STATUS_BAR, {1, 3, 4, 0}},
          {0, {}},
          {ID_VUE_ISO, {1, 3, 8, 0}},
          {ID_VUE_XY, {1, 3, 5, 0}},
          {ID_VUE_XZ, {1, 3, 6, 0}},
          {ID_VUE_YZ, {1, 3, 7, 0}},
          {0, {}},
          {ID_VUE_ZOOM_FENETRE, {1, 3, 27, 0}},
          {0, {}},
          {ID_AFFICHAGE_FILAIRE, {1, 3, 9, 0}},
          {ID_AFFICHAGE_FACETTES, {1, 3, 10, 0}},
          {ID_AFFICHAGE_OMBRE, {1, 3, 11, 0}},
          {0, {}},
          {ID_REPERE_RGB, {1, 3, 13, 0}},
          {ID_SOL, {1, 3, 14, 0}},
          {ID_AFFICHE_BRUTS, {17, 0, 4, 0}},
          {ID_AFFICHE_OUTILS, {17, 0, 5, 0}},
          {0, {}},
          {ID_OMBRE_PORTEE, {1, 3, 16, 0}},
          {ID_NAVIGATION, {1, 3, 17, 0}},
          {0, {}},
          {ID_UNE_LUMIERE, {1, 3, 18, 0}},
          {ID_DEUX_LUMIERES, {1, 3, 19, 0}}}},
        {{1, 4, 0, 0},
         {{ID_AJOUTE_BATI, {1, 4, 4, 0}},
          {ID_AJOUTE_AXE, {1, 4, 1, 0}},
          {ID_AJOUTE_PARALLELE, {1, 4, 8, 0}},
          {ID_AJOUTE_TABLE, {1, 4, 2, 0}},
          {ID_AJOUTE_TETE, {1, 4, 3, 0}},
          {0, {}},
          {ID_INSERE_CINEMATIQUE, {1, 4, 6, 0}},
          {0, {}},
          {ID_RENUMEROTE_REGISTRES, {1, 4, 9, 0}},
          {ID_RAZ_REGISTRES, {1, 4, 10, 0}},
          {0, {}},
          {ID_DIALOGUE_POSITION, {1, 3, 12, 0}},
          {0, {}},
          {ID_POSITIONS_SPECIALES, {1, 4, 16, 0}},
          {0, {}},
          {ID_PROPRIETES_MACHINE, {2, 149, 0, 0}},
          {0, {}},
          {ID_PARAMETRES_AFFICHAGE, {1, 4, 20, 0}}}},
        {{1, 5, 0, 0}, {{ID_CHANGE_UTILISATEUR, {1, 5, 0, 1}}}},
        {{1, 6, 0, 0}, {{ID_APP_ABOUT, {1, 6, 0, 1}}}},
    };
    return menus;
}

// The popup positions of the menu resource and their title keys; position 6 is removed.
const Cle TITRES_POPUPS[6] = {{1, 1, 0, 0}, {1, 3, 0, 0}, {1, 4, 0, 0}, {1, 7, 0, 0}, {1, 5, 0, 0}, {1, 6, 0, 0}};

CString Texte(const Cle& c) { return GetMessage(c.a, c.b, c.c, c.d); }

void RemplitPopup(CMenu& menu, const std::vector<ElementMenu>& elements)
{
    while (menu.GetMenuItemCount() > 0) menu.DeleteMenu(0, MF_BYPOSITION);
    for (const ElementMenu& e : elements) {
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
    CMenu points, aretes;
    points.CreatePopupMenu();
    points.AppendMenu(MF_STRING, ID_POINT_MILIEU, Texte({1, 7, 1, 1}));
    points.AppendMenu(MF_STRING, ID_POINT_TROIS_POINTS, Texte({1, 7, 1, 2}));
    aretes.CreatePopupMenu();
    aretes.AppendMenu(MF_STRING, ID_ARETE_DEUX_POINTS, Texte({1, 7, 2, 1}));
    menu.AppendMenu(MF_POPUP, UINT_PTR(points.Detach()), Texte({1, 7, 1, 0}));
    menu.AppendMenu(MF_POPUP, UINT_PTR(aretes.Detach()), Texte({1, 7, 2, 0}));
}

} // namespace

CMainFrame* CMainFrame::GetInstance() { return cadrePrincipal; }

CMainFrame::CMainFrame() { cadrePrincipal = this; }

CMainFrame::~CMainFrame()
{
    if (cadrePrincipal == this) cadrePrincipal = nullptr;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_barreEtat.Create(this)) return -1;
    const UINT indicateurs[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    if (!m_barreEtat.SetIndicators(indicateurs, 4)) return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    for (int i = 0; i < 4; ++i) {
        CToolBar& barre = m_barres[i];
        if (!barre.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS,
                            CRect(0, 0, 0, 0), BARRES[i].id) ||
            !barre.LoadToolBar(BARRES[i].id))
            return -1;
        barre.SetWindowText(Texte(BARRES[i].titre));
        barre.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&barre, AFX_IDW_DOCKBAR_TOP);
    }
    AppliqueGrandesIcones();
    return 0;
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (!m_externe.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
    if (!m_externe.CreateView(0, 1, RUNTIME_CLASS(TravexView), SIZE{100, 100}, pContext)) return FALSE;
    m_externe.SetColumnInfo(0, 250, 100);
    if (!m_interne.CreateStatic(&m_externe, 2, 1, WS_CHILD | WS_VISIBLE | WS_BORDER, m_externe.IdFromRowCol(0, 0)))
        return FALSE;
    const bool arbre = m_interne.CreateView(0, 0, RUNTIME_CLASS(NCMachineTreeView), SIZE{200, 200}, pContext);
    const bool info = m_interne.CreateView(1, 0, RUNTIME_CLASS(TravexInfoView), SIZE{200, 200}, pContext);
    m_bVolets = arbre && info;
    return m_bVolets ? TRUE : FALSE;
}

TravexView* CMainFrame::GetScene() const
{
    return m_externe.GetSafeHwnd() ? dynamic_cast<TravexView*>(m_externe.GetPane(0, 1)) : nullptr;
}

NCMachineTreeView* CMainFrame::GetVue() const
{
    return m_interne.GetSafeHwnd() ? dynamic_cast<NCMachineTreeView*>(m_interne.GetPane(0, 0)) : nullptr;
}

TravexInfoView* CMainFrame::GetInfo() const
{
    return m_interne.GetSafeHwnd() ? dynamic_cast<TravexInfoView*>(m_interne.GetPane(1, 0)) : nullptr;
}

void CMainFrame::AjusteVolets()
{
    NCMachineTreeView* vue = GetVue();
    if (!vue) return;
    int largeur = 0, hauteur = 0;
    vue->GetArbre().CalculeTaille(largeur, hauteur);
    m_externe.SetColumnInfo(0, largeur, 0);
    m_interne.SetRowInfo(0, hauteur, 0);
    m_externe.RecalcLayout();
    m_interne.RecalcLayout();
    if (CDocument* document = GetActiveDocument()) document->UpdateAllViews(nullptr);
}

void CMainFrame::AppliqueGrandesIcones()
{
    m_bGrandesIcones = PreferencesCourantes && PreferencesCourantes->IsGrandesIconesToolbars();
    // The large strips are the small ones' resource id + 100, drawn 22 x 24. The buttons are cut
    // from the strip at the image size, so the size follows the strip.
    const SIZE petite{16, 16}, grande{22, 24};
    for (int i = 0; i < 4; ++i) {
        CToolBar& barre = m_barres[i];
        if (!barre.GetSafeHwnd()) continue;
        if (m_bGrandesIcones) {
            barre.SetSizes(SIZE{grande.cx + 7, grande.cy + 7}, grande);
            if (barre.LoadBitmap(BARRES[i].id + 100)) continue;
        }
        barre.SetSizes(SIZE{petite.cx + 7, petite.cy + 7}, petite);
        barre.LoadBitmap(BARRES[i].id);
    }
}

void CMainFrame::OnUpdateFrameTitle(BOOL)
{
    if (DocumentTravex* document = GetDocumentMachineCourant()) document->MetAJourTitre();
}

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
    return i == table.end() ? Texte({6, 4, 2, 0}) : Texte(i->second);
}

void CMainFrame::GetMessageString(UINT nID, CString& rMessage) const { rMessage = TexteCommande(nID); }

BOOL CMainFrame::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    const BOOL resultat = CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
    if (resultat) MetAJourMenus();
    return resultat;
}

void CMainFrame::MetAJourMenus()
{
    RenommeBoutonsMenu();
    ReconstruitMenus();
}

void CMainFrame::RenommeBoutonsMenu()
{
    CMenu* barre = GetMenu();
    if (!barre) return;
    // The resource's seventh popup is never shown.
    while (barre->GetMenuItemCount() > 6) barre->RemoveMenu(6, MF_BYPOSITION);
    for (int i = 0; i < int(barre->GetMenuItemCount()) && i < 6; ++i) {
        CMenu* popup = barre->GetSubMenu(i);
        if (!popup) continue;
        barre->ModifyMenu(UINT(i), MF_BYPOSITION | MF_POPUP, UINT_PTR(popup->GetSafeHmenu()), Texte(TITRES_POPUPS[i]));
    }
    RecalcLayout();
    DrawMenuBar();
}

void CMainFrame::ReconstruitMenus()
{
    CMenu* barre = GetMenu();
    if (!barre) return;
    for (int i = 0; i < int(barre->GetMenuItemCount()); ++i) {
        CMenu* popup = barre->GetSubMenu(i);
        if (!popup) continue;
        CString titre;
        barre->GetMenuString(UINT(i), titre, MF_BYPOSITION);
        if (titre == Texte({1, 7, 0, 0})) {
            RemplitGeometrie(*popup);
            continue;
        }
        for (const Popup& p : TableMenus())
            if (titre == Texte(p.titre)) {
                RemplitPopup(*popup, p.elements);
                break;
            }
    }
    DrawMenuBar();
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
        if (TravexView* vue = GetScene()) {
            if (vue->GetSceneTravex().IsSelectionActive()) vue->FinSelection();
            return TRUE;
        }
    return CFrameWnd::PreTranslateMessage(pMsg);
}

void CMainFrame::OnClose()
{
    if (auto* document = dynamic_cast<DocumentTravex*>(GetActiveDocument())) {
        if (document->IsPanneauVisible()) return;
        if (document->IsModified() && document->DemandeSauvegarde() == IDCANCEL) return;
        document->SetModifiedFlag(FALSE);
    }
    CFrameWnd::OnClose();
}

void CMainFrame::OnBarre(UINT nID)
{
    const int i = IndiceBarre(nID);
    if (i < 0 || !m_barres[i].GetSafeHwnd()) return;
    ShowControlBar(&m_barres[i], !m_barres[i].IsWindowVisible(), FALSE);
}

void CMainFrame::OnUpdateBarre(CCmdUI* pCmdUI)
{
    const int i = IndiceBarre(pCmdUI->m_nID);
    pCmdUI->SetCheck(i >= 0 && m_barres[i].GetSafeHwnd() && m_barres[i].IsWindowVisible());
}

} // namespace travex
