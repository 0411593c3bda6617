/*
 * Builds the main window of the profile editor and serves its frame-level commands. OnCreate makes
 * the toolbars, status bar, menus and shortcuts, then loads the profile preferences;
 * OnCreateClient nests three splitters that hold the 2D view, the 3D view, the message pane and
 * the definition pane. Parallel tables tie a toolbar to its buttons, its command and its window
 * id, and a table of message keys gives the commands their help text. Resizing is ignored until
 * the panes exist. OnClose asks for confirmation, then saves the preferences and the visible
 * toolbars before the window goes.
 */
#include "apps/Kalvex8/CMainFrame.h"

#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "apps/Kalvex8/NumerosKalvex8.h"
#include "apps/Kalvex8/CDefinitionView.h"
#include "apps/Kalvex8/COptionPreferencesDlg.h"
#include "apps/Kalvex8/IdentifiantsKalvex8.h"
#include "apps/Kalvex8/ImagesKalvex8.h"
#include "apps/Kalvex8/Kalvex8View.h"
#include "apps/Kalvex8/Kalvex8View3D.h"
#include "apps/Kalvex8/NCPRichEditView.h"
#include "apps/Kalvex8/NCProfilPreference.h"
#include "core/preferences/NCPreferenceLib.h"
#include "platform/ui/CCreateContext.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/NCAccelerateurs.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/TexteQt.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/WinFile.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"

namespace kalvex {

// The 3D bar's command has entries of its own in the map, apart from the range that covers the
// other four bars. That range needs its identifiers to be consecutive. Both the ANSI and the wide
// tooltip requests reach one handler, which tells them apart by their code.
IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_CLOSE()
ON_COMMAND(ID_PREFERENCES, OnPreferences)
ON_COMMAND_RANGE(ID_BARRE_FICHIER, ID_BARRE_SELECTION, OnBarre)
ON_UPDATE_COMMAND_UI_RANGE(ID_BARRE_FICHIER, ID_BARRE_SELECTION, OnUpdateBarre)
ON_COMMAND_RANGE(ID_BARRE_VUE3D, ID_BARRE_VUE3D, OnBarre)
ON_UPDATE_COMMAND_UI(ID_BARRE_VUE3D, OnUpdateBarre)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnTexteInfoBulle)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnTexteInfoBulle)
END_MESSAGE_MAP()

namespace {

// Must stay 0: the button tables go straight to SetButtons, which takes 0 as a separator.
constexpr UINT kSeparateur = 0;

// The five toolbars: their buttons (0 a separator) and the command that shows each.
const std::vector<UINT> kBoutons[CMainFrame::NOMBRE_BARRES] = {
    {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, kSeparateur, ID_ANNULE, ID_REFAIT},
    {ID_VUE2D_AJUSTEE, kSeparateur, ID_POINTS, ID_GRILLE, ID_AIMANT, kSeparateur, ID_COTES, ID_COTES_REVOLUTION,
     kSeparateur, ID_REINITIALISE, kSeparateur, ID_DEPLACE_POINT},
    {ID_TRACE_SEGMENT, ID_TRACE_ARC, kSeparateur, ID_AIDE_ANGULAIRE, kSeparateur, ID_COUPANT, ID_SENS_ARC, kSeparateur,
     ID_FERME_PROFIL},
    {ID_COLINEAIRE, ID_PERPENDICULAIRE, ID_CHANFREIN, kSeparateur, ID_TANGENT, kSeparateur, ID_DIVISE, ID_TRANSFORME,
     kSeparateur, ID_SUPPRIME},
    {ID_REVOLUTION, kSeparateur, ID_VUE3D_ISOMETRIQUE, ID_VUE3D_AJUSTEE, kSeparateur, ID_VUE3D_FILAIRE,
     ID_VUE3D_FACETTES, ID_VUE3D_IMAGE}};
// Same order as kBoutons, kIdBarres and m_barres: one index denotes one bar in all of them, and
// index + 1 is its number in the title messages and in the saved layout. A bar inserted in one
// table must be inserted in the others.
const UINT kCommandesBarres[CMainFrame::NOMBRE_BARRES] = {ID_BARRE_FICHIER, ID_BARRE_AFFICHAGE, ID_BARRE_DESSIN,
                                                          ID_BARRE_SELECTION, ID_BARRE_VUE3D};
// The ids must differ from one another and from the status bar's, since the frame finds its
// control bars by id.
const UINT kIdBarres[CMainFrame::NOMBRE_BARRES] = {AFX_IDW_CONTROLBAR_FIRST + 10, AFX_IDW_CONTROLBAR_FIRST + 11,
                                                   AFX_IDW_CONTROLBAR_FIRST + 12, AFX_IDW_CONTROLBAR_FIRST + 13,
                                                   AFX_IDW_CONTROLBAR_FIRST + 14};
// The leading separator makes pane 0 the stretching text pane, where AfficheCoordonnees writes;
// the key indicators follow it.
const UINT kIndicateurs[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// The help text of a command: its menu item's key.
struct CleCommande {
    UINT id;
    // The four arguments of GetMessage, in their order.
    int a, b, c, d;
};
// ConstruitMenus repeats these keys, so a changed menu text key has to be changed in both places.
// A command absent from here, such as those that show a toolbar, gets no status text and no
// tooltip.
const CleCommande kCles[] = {{ID_FILE_NEW, 4, 1, 1, 0},
                             {ID_FILE_OPEN, 4, 1, 2, 0},
                             {ID_FILE_SAVE, 4, 1, 3, 0},
                             {ID_FILE_SAVE_AS, 4, 1, 4, 0},
                             {ID_FILE_CLOSE, 4, 1, 5, 0},
                             {ID_APP_EXIT, 4, 1, 7, 0},
                             {ID_ANNULE, 4, 7, 1, 0},
                             {ID_REFAIT, 4, 7, 2, 0},
                             {ID_TRACE_SEGMENT, 4, 4, 1, 0},
                             {ID_TRACE_ARC, 4, 4, 2, 0},
                             {ID_SENS_ARC, 4, 4, 3, 0},
                             {ID_COUPANT, 4, 4, 4, 0},
                             {ID_AIDE_ANGULAIRE, 4, 4, 8, 0},
                             {ID_FERME_PROFIL, 4, 4, 5, 0},
                             {ID_REINITIALISE, 4, 4, 6, 0},
                             {ID_DEPLACE_POINT, 4, 4, 7, 0},
                             {ID_COLINEAIRE, 4, 3, 1, 0},
                             {ID_PERPENDICULAIRE, 4, 3, 2, 0},
                             {ID_CHANFREIN, 4, 3, 3, 0},
                             {ID_TANGENT, 4, 3, 4, 0},
                             {ID_DIVISE, 4, 3, 5, 0},
                             {ID_TRANSFORME, 4, 3, 6, 0},
                             {ID_SUPPRIME, 4, 3, 7, 0},
                             {ID_POINTS, 4, 2, 3, 0},
                             {ID_GRILLE, 4, 2, 4, 0},
                             {ID_AIMANT, 4, 2, 8, 0},
                             {ID_COTES, 4, 2, 5, 0},
                             {ID_COTES_REVOLUTION, 4, 2, 6, 0},
                             {ID_VUE2D_AJUSTEE, 4, 2, 9, 6},
                             {ID_REVOLUTION, 4, 2, 7, 0},
                             {ID_VUE3D_ISOMETRIQUE, 4, 2, 9, 1},
                             {ID_VUE3D_AJUSTEE, 4, 2, 9, 2},
                             {ID_VUE3D_FILAIRE, 4, 2, 9, 3},
                             {ID_VUE3D_FACETTES, 4, 2, 9, 4},
                             {ID_VUE3D_IMAGE, 4, 2, 9, 5},
                             {ID_PREFERENCES, 4, 5, 1, 0},
                             {ID_APP_ABOUT, 4, 6, 1, 0},
                             {ID_VIEW_TOOLBAR, 4, 2, 1, 0},
                             {ID_VIEW_STATUS_BAR, 4, 2, 2, 0}};

// Draws the icons of a bar side by side in one transparent strip. Separators take no place in it,
// because the toolbar numbers its images over real buttons alone. The first bar has six entries
// with one separator, so at size 16 the strip is 80 by 16 and the fourth button's icon starts at x
// = 48.
QImage Bande(const std::vector<UINT>& boutons, int taille)
{
    int n = 0;
    for (UINT id : boutons) n += id != kSeparateur;
    // A bar without buttons still gets a strip one icon wide, as an image of zero width could not
    // be painted on.
    QImage bande(taille * (n ? n : 1), taille, QImage::Format_ARGB32);
    bande.fill(Qt::transparent);
    QPainter p(&bande);
    int i = 0;
    for (UINT id : boutons)
        if (id != kSeparateur) p.drawImage(taille * i++, 0, IconeCommande(id, taille));
    return bande;
}

// An identifier not listed gives the ordinary arrow; turning and holding share the closed hand.
Qt::CursorShape FormeCurseur(UINT id)
{
    switch (id) {
    case CURSEUR_DEPLACE: return Qt::OpenHandCursor;
    case CURSEUR_DESSIN: return Qt::CrossCursor;
    case CURSEUR_SELECTION: return Qt::PointingHandCursor;
    case CURSEUR_TRANSLATION: return Qt::SizeAllCursor;
    case CURSEUR_ROTATION: return Qt::ClosedHandCursor;
    case CURSEUR_PRIS: return Qt::ClosedHandCursor;
    case CURSEUR_ZOOM: return Qt::SizeVerCursor;
    case CURSEUR_AUTRE: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
    }
}

// The cursor is set on the widget and also on the focus surface when there is one, as that is a
// window with a cursor of its own. A null window is accepted, so the result of a pane getter can
// be passed unchecked.
void PoseCurseur(CWnd* fenetre, Qt::CursorShape forme)
{
    if (!fenetre) return;
    if (QWidget* w = fenetre->GetWidget()) w->setCursor(forme);
    if (QWindow* surface = fenetre->GetSurfaceFocus()) surface->setCursor(forme);
}

} // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

// Supplies a size where the caller gave none; a positive width or height is kept.
BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.cx <= 0) cs.cx = 1100;
    if (cs.cy <= 0) cs.cy = 760;
    return CFrameWnd::PreCreateWindow(cs);
}

// Returning -1 makes the creation of the window fail, which happens when a toolbar or the status
// bar cannot be made.
int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // The frame needs its dock sites before a bar can be docked in it.
    EnableDocking(CBRS_ALIGN_ANY);
    for (int i = 0; i < NOMBRE_BARRES; ++i) {
        CToolBar& barre = m_barres[i];
        if (!barre.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY,
                            CRect(0, 0, 0, 0), kIdBarres[i]) ||
            !barre.SetButtons(kBoutons[i].data(), int(kBoutons[i].size())))
            return -1;
        // The title is what the user sees on the bar once it floats.
        barre.SetWindowText(GetMessage(5, i + 1, 0, 0));
        barre.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&barre, AFX_IDW_DOCKBAR_TOP);
    }
    // Comes after the loop because it sizes all the bars. Without current preferences the small
    // icons are used.
    ChoisitIcones(PreferencesCourantes && PreferencesCourantes->IsGrandesIconesToolbars());
    if (!m_barreEtat.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_barreEtat.SetIndicators(kIndicateurs, int(std::size(kIndicateurs))))
        return -1;
    SetTitle(GetMessage(9, MsgKalvexCadre::GROUPE, MsgKalvexCadre::RUBRIQUE_TITRE, MsgKalvexCadre::TITRE));
    ConstruitMenus();
    // With FVIRTKEY the key is a virtual key code, which for a letter equals its capital; a
    // lowercase letter here would denote another key.
    const ACCEL raccourcis[] = {
        {FVIRTKEY | FCONTROL, 'N', WORD(ID_FILE_NEW)},  {FVIRTKEY | FCONTROL, 'O', WORD(ID_FILE_OPEN)},
        {FVIRTKEY | FCONTROL, 'S', WORD(ID_FILE_SAVE)}, {FVIRTKEY | FCONTROL, 'Z', WORD(ID_ANNULE)},
        {FVIRTKEY | FCONTROL, 'Y', WORD(ID_REFAIT)},    {FVIRTKEY, VK_F6, WORD(ID_NEXT_PANE)},
        {FVIRTKEY | FSHIFT, VK_F6, WORD(ID_PREV_PANE)},
    };
    m_hAccelTable = CreateAcceleratorTable(raccourcis, int(std::size(raccourcis)));
    NCProfilPreference& preferences = GetPreferencesProfil();
    // The default colours go first: set after the load, they would overwrite any colour it
    // brought.
    preferences.CouleursParDefaut();
    preferences.Charge(CString());
    return 0;
}

void CMainFrame::ChoisitIcones(bool grandes)
{
    const int taille = grandes ? 22 : 16;
    for (int i = 0; i < NOMBRE_BARRES; ++i) {
        // A button must exceed its image by 7 in width and 6 in height, the room a toolbar needs
        // for its borders: 22 gives buttons of 29 by 28, and 16 gives 23 by 22.
        m_barres[i].SetSizes(SIZE{taille + 7, taille + 6}, SIZE{taille, taille});
        m_barres[i].SetImages(Bande(kBoutons[i], taille));
    }
}

// Builds the whole menu bar from message keys, then swaps it for the one in place. The popups are
// local objects, so each handle is detached when it is handed over; otherwise the destructor would
// destroy a menu still in use.
void CMainFrame::ConstruitMenus()
{
    struct Item {
        UINT id; // 0 a separator
        int a, b, c, d;
    };
    // An item with id 0 becomes a separator; a first key of 0 would give an empty text.
    const auto ajoute = [](CMenu& menu, std::initializer_list<Item> items) {
        for (const Item& i : items) {
            if (i.id == 0)
                menu.AppendMenu(MF_SEPARATOR);
            else
                menu.AppendMenu(MF_STRING, i.id, i.a ? GetMessage(i.a, i.b, i.c, i.d) : CString());
        }
    };
    const auto popup = [&ajoute](CMenu& menu, std::initializer_list<Item> items) {
        menu.CreatePopupMenu();
        ajoute(menu, items);
    };
    CMenu barre;
    barre.CreateMenu();
    CMenu fichier, edition, affichage, barres, dessin, selection, options, aide;
    // The recent-file entry is a placeholder that the framework replaces with the list of files.
    popup(fichier, {{ID_FILE_NEW, 4, 1, 1, 0},
                    {ID_FILE_OPEN, 4, 1, 2, 0},
                    {ID_FILE_SAVE, 4, 1, 3, 0},
                    {ID_FILE_SAVE_AS, 4, 1, 4, 0},
                    {ID_FILE_CLOSE, 4, 1, 5, 0},
                    {0, 0, 0, 0, 0},
                    {ID_FILE_MRU_FILE1, 4, 1, 6, 0},
                    {0, 0, 0, 0, 0},
                    {ID_APP_EXIT, 4, 1, 7, 0}});
    popup(edition, {{ID_ANNULE, 4, 7, 1, 0}, {ID_REFAIT, 4, 7, 2, 0}});
    popup(barres, {{ID_BARRE_FICHIER, 5, 1, 0, 0},
                   {ID_BARRE_AFFICHAGE, 5, 2, 0, 0},
                   {ID_BARRE_DESSIN, 5, 3, 0, 0},
                   {ID_BARRE_SELECTION, 5, 4, 0, 0},
                   {ID_BARRE_VUE3D, 5, 5, 0, 0}});
    // Created by hand rather than through popup, because the toolbar submenu has to come before
    // the other items.
    affichage.CreatePopupMenu();
    affichage.AppendMenu(MF_POPUP, UINT_PTR(barres.Detach()),
                         GetMessage(4, MsgKalvexMenuAffichage::GROUPE, MsgKalvexMenuAffichage::BARRES_OUTILS, 0));
    ajoute(affichage, {{ID_VIEW_STATUS_BAR, 4, 2, 2, 0},
                       {0, 0, 0, 0, 0},
                       {ID_POINTS, 4, 2, 3, 0},
                       {ID_GRILLE, 4, 2, 4, 0},
                       {ID_AIMANT, 4, 2, 8, 0},
                       {ID_COTES, 4, 2, 5, 0},
                       {ID_COTES_REVOLUTION, 4, 2, 6, 0},
                       {0, 0, 0, 0, 0},
                       {ID_VUE2D_AJUSTEE, 4, 2, 9, 6},
                       {0, 0, 0, 0, 0},
                       {ID_REVOLUTION, 4, 2, 7, 0},
                       {0, 0, 0, 0, 0},
                       {ID_VUE3D_ISOMETRIQUE, 4, 2, 9, 1},
                       {ID_VUE3D_AJUSTEE, 4, 2, 9, 2},
                       {0, 0, 0, 0, 0},
                       {ID_VUE3D_FILAIRE, 4, 2, 9, 3},
                       {ID_VUE3D_FACETTES, 4, 2, 9, 4},
                       {ID_VUE3D_IMAGE, 4, 2, 9, 5}});
    popup(dessin, {{ID_TRACE_SEGMENT, 4, 4, 1, 0},
                   {ID_TRACE_ARC, 4, 4, 2, 0},
                   {0, 0, 0, 0, 0},
                   {ID_SENS_ARC, 4, 4, 3, 0},
                   {ID_COUPANT, 4, 4, 4, 0},
                   {0, 0, 0, 0, 0},
                   {ID_AIDE_ANGULAIRE, 4, 4, 8, 0},
                   {0, 0, 0, 0, 0},
                   {ID_FERME_PROFIL, 4, 4, 5, 0},
                   {ID_REINITIALISE, 4, 4, 6, 0},
                   {0, 0, 0, 0, 0},
                   {ID_DEPLACE_POINT, 4, 4, 7, 0}});
    popup(selection, {{ID_COLINEAIRE, 4, 3, 1, 0},
                      {ID_PERPENDICULAIRE, 4, 3, 2, 0},
                      {ID_CHANFREIN, 4, 3, 3, 0},
                      {0, 0, 0, 0, 0},
                      {ID_TANGENT, 4, 3, 4, 0},
                      {0, 0, 0, 0, 0},
                      {ID_DIVISE, 4, 3, 5, 0},
                      {ID_TRANSFORME, 4, 3, 6, 0},
                      {0, 0, 0, 0, 0},
                      {ID_SUPPRIME, 4, 3, 7, 0}});
    popup(options, {{ID_PREFERENCES, 4, 5, 1, 0}});
    popup(aide, {{ID_APP_ABOUT, 4, 6, 1, 0}});
    // The array order is the order on screen; b is the menu's number in the messages, which
    // differs from it: the second menu has number 7.
    const struct {
        CMenu* menu;
        int b;
    } titres[] = {{&fichier, 1},   {&edition, 7}, {&affichage, 2}, {&dessin, 4},
                  {&selection, 3}, {&options, 5}, {&aide, 6}};
    for (const auto& t : titres) barre.AppendMenu(MF_POPUP, UINT_PTR(t.menu->Detach()), GetMessage(4, t.b, 0, 0));
    // SetMenu does not free the menu it replaces, so the old one is destroyed here and the bar can
    // be rebuilt without a leak.
    if (CMenu* ancien = GetMenu()) ancien->DestroyMenu();
    SetMenu(CMenu::FromHandle(barre.Detach()));
}

// Splits the window into two columns, then each column into two rows: messages above the 2D view
// on the left, 3D view above the definition pane on the right. A failure at any point returns
// FALSE and so stops the creation of the frame.
BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    RECT r{};
    GetClientRect(&r);
    // The client area can still be empty at this stage; the fallback then gives usable first
    // sizes. With 1100 by 700 the columns are 800 and 300, the right rows 240 and 460, the left
    // rows 40 and 660.
    const int w = r.right > 0 ? int(r.right) : 1100, h = r.bottom > 0 ? int(r.bottom) : 700;
    if (!m_voletA.CreateStatic(this, 1, 2)) return FALSE;
    // An inner splitter must carry the id of the outer cell it fills, or the outer splitter would
    // not find its pane.
    if (!m_voletB.CreateStatic(&m_voletA, 2, 1, WS_CHILD | WS_VISIBLE, m_voletA.IdFromRowCol(0, 1)) ||
        !m_voletB.CreateView(0, 0, RUNTIME_CLASS(Kalvex8View3D), SIZE{100, 100}, pContext) ||
        !m_voletB.CreateView(1, 0, RUNTIME_CLASS(CDefinitionView), SIZE{100, 100}, pContext))
        return FALSE;
    if (!m_voletC.CreateStatic(&m_voletA, 2, 1, WS_CHILD | WS_VISIBLE, m_voletA.IdFromRowCol(0, 0)) ||
        !m_voletC.CreateView(0, 0, RUNTIME_CLASS(NCPRichEditView), SIZE{300, 200}, pContext) ||
        !m_voletC.CreateView(1, 0, RUNTIME_CLASS(Kalvex8View), SIZE{300, 50}, pContext))
        return FALSE;
    m_voletA.SetRowInfo(0, h, 0);
    m_voletA.SetColumnInfo(0, w - 300, 50);
    m_voletA.SetColumnInfo(1, 300, 50);
    // In a low window the 3D view keeps at least 50; at a height of 500 the difference would be
    // 40.
    m_voletB.SetRowInfo(0, h - 460 > 50 ? h - 460 : 50, 50);
    m_voletB.SetRowInfo(1, 460, 50);
    m_voletB.SetColumnInfo(0, w, 50);
    m_voletC.SetRowInfo(0, 40, 10);
    m_voletC.SetRowInfo(1, h - 40, 10);
    m_voletC.SetColumnInfo(0, w, 50);
    // The outer splitter is laid out first, since it gives the inner ones the space they divide.
    m_voletA.RecalcLayout();
    m_voletB.RecalcLayout();
    m_voletC.RecalcLayout();
    if (Kalvex8View* vue = GetVue2D()) {
        SetActiveView(vue);
        vue->SetFocus();
    }
    // Set once all the panes exist; it opens the way for OnSize.
    m_initialise = true;
    return TRUE;
}

void CMainFrame::OnSize(UINT nType, int cx, int cy)
{
    CFrameWnd::OnSize(nType, cx, cy);
    // Size messages can arrive before the splitters are made, and a minimized window has no useful
    // size to share out.
    if (!m_initialise || nType == SIZE_MINIMIZED) return;
    DimensionneVolets();
}

// Gives the right column 300, the definition pane 460 and the message pane 40, and leaves the rest
// to the 3D and 2D views. As this runs at each resize, splitter positions dragged by the user are
// reset.
void CMainFrame::DimensionneVolets()
{
    RECT fenetre{}, client{};
    GetWindowRect(&fenetre);
    m_voletA.GetClientRect(&client);
    // Widths and inner heights start from the whole window, the outer row from the splitter's
    // client area. A window of 1100 by 760 asks for 800 on the left, 300 for the 3D view and 720
    // for the 2D view.
    const int w = fenetre.right - fenetre.left, h = fenetre.bottom - fenetre.top, hc = client.bottom;
    m_voletA.SetRowInfo(0, hc, 0);
    // When the difference is 50 or less, the former size is kept, so a small window does not ask
    // for a tiny or negative pane.
    if (w - 300 > 50) m_voletA.SetColumnInfo(0, w - 300, 50);
    m_voletA.SetColumnInfo(1, 300, 50);
    m_voletA.RecalcLayout();
    if (h - 460 > 50) m_voletB.SetRowInfo(0, h - 460, 50);
    m_voletB.SetRowInfo(1, 460, 50);
    m_voletB.SetColumnInfo(0, w, 50);
    m_voletB.RecalcLayout();
    m_voletC.SetRowInfo(0, 40, 10);
    if (h - 40 > 50) m_voletC.SetRowInfo(1, h - 40, 10);
    m_voletC.SetColumnInfo(0, w, 50);
    m_voletC.RecalcLayout();
}

// The rows and columns in these getters must match those used in OnCreateClient; a pane of another
// class gives null through the cast.
Kalvex8View* CMainFrame::GetVue2D() const { return dynamic_cast<Kalvex8View*>(m_voletC.GetPane(1, 0)); }
Kalvex8View3D* CMainFrame::GetVue3D() const { return dynamic_cast<Kalvex8View3D*>(m_voletB.GetPane(0, 0)); }
NCPRichEditView* CMainFrame::GetMessages() const { return dynamic_cast<NCPRichEditView*>(m_voletC.GetPane(0, 0)); }
CDefinitionView* CMainFrame::GetDefinition() const { return dynamic_cast<CDefinitionView*>(m_voletB.GetPane(1, 0)); }

void CMainFrame::AfficheCoordonnees(const NCVecteur3D& point)
{
    const NCProfilPreference& p = GetPreferencesProfil();
    CString texte;
    // The temporary strings behind c_str live until Format returns. A point at 12.5 and -3 shows
    // as 12.500 and -3.000, after the axis names from the preferences.
    texte.Format(
        "%s : %s=%.3f , %s=%.3f",
        GetMessage(1, MsgKalvexBarreEtat::GROUPE, MsgKalvexBarreEtat::RUBRIQUE_CURSEUR, MsgKalvexBarreEtat::CURSEUR)
            .c_str(),
        p.NomAxeHorizontal(true).c_str(), double(point.x), p.NomAxeVertical(true).c_str(), double(point.y));
    // Without a status bar window there is nowhere to write, and the text is dropped.
    if (m_barreEtat.m_hWnd) m_barreEtat.SetPaneText(0, texte);
}

// Searches the key table from its start and returns an empty string for an unknown command, which
// OnTexteInfoBulle relies on.
CString CMainFrame::TexteCommande(UINT id)
{
    // The menu item's text, shown in the status line and the tooltips without its mnemonic '&'.
    for (const CleCommande& c : kCles)
        if (c.id == id) return TexteDeQt(QtSansMnemonique(GetMessage(c.a, c.b, c.c, c.d)));
    return CString();
}

void CMainFrame::GetMessageString(UINT nID, CString& rMessage) const { rMessage = TexteCommande(nID); }

BOOL CMainFrame::OnTexteInfoBulle(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    const UINT id = UINT(pNMHDR->idFrom);
    const CString texte = TexteCommande(id);
    // FALSE reports the request as not handled, so the framework can go on with its own treatment.
    if (texte.IsEmpty()) return FALSE;
    if (pNMHDR->code == TTN_NEEDTEXTA) {
        auto* info = reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR);
        // A text too long for the buffer is cut, and snprintf still ends it with a zero.
        std::snprintf(info->szText, sizeof info->szText, "%s", texte.c_str());
    } else {
        auto* info = reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR);
        // One place is kept for the final zero.
        const int n = int(std::size(info->szText)) - 1;
        int i = 0;
        // The cast to unsigned keeps accented letters right: the byte 0xE9 becomes 0x00E9, where a
        // signed char would be widened to a negative value.
        for (; i < n && i < texte.GetLength(); ++i) info->szText[i] = wchar_t(static_cast<unsigned char>(texte[i]));
        info->szText[i] = 0;
    }
    *pResult = 0;
    return TRUE;
}

void CMainFrame::OnBarre(UINT id)
{
    // Toggles the bar that belongs to the command; FALSE asks for the change at once, without
    // delay.
    for (int i = 0; i < NOMBRE_BARRES; ++i)
        if (kCommandesBarres[i] == id) ShowControlBar(&m_barres[i], !m_barres[i].IsWindowVisible(), FALSE);
}

void CMainFrame::OnUpdateBarre(CCmdUI* pCmdUI)
{
    for (int i = 0; i < NOMBRE_BARRES; ++i)
        if (kCommandesBarres[i] == pCmdUI->m_nID) pCmdUI->SetCheck(m_barres[i].IsWindowVisible() ? 1 : 0);
}

void CMainFrame::OnPreferences()
{
    COptionPreferencesDlg preferences;
    preferences.DoModal();
}

// Without a window the cursor goes to both the 2D and the 3D view; otherwise to the given window
// alone.
void CMainFrame::AppliqueCurseur(UINT id, CWnd* fenetre)
{
    const Qt::CursorShape forme = FormeCurseur(id);
    if (fenetre) return PoseCurseur(fenetre, forme);
    PoseCurseur(GetVue2D(), forme);
    PoseCurseur(GetVue3D(), forme);
}

void CMainFrame::OnClose()
{
    // Any answer but yes returns before the base class is called, so the window stays open and
    // nothing is saved.
    if (AfxMessageBox(GetMessage(9, MsgKalvexCadre::GROUPE, MsgKalvexCadre::RUBRIQUE_PROFIL,
                                 MsgKalvexCadre::QUITTER_EDITEUR_PROFILS),
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    GetPreferencesProfil().SauveSous(CString());
    // The layout of the bars: which of them show.
    if (UtilisateurCourant) {
        FichierSortie disposition;
        if (disposition.OuvreCible(UtilisateurCourant->GetRepertoire(REPERTOIRE_TRAVAIL) + "kalvex8.wsp")) {
            for (int i = 0; i < NOMBRE_BARRES; ++i) {
                CString ligne;
                // One line per bar, numbered from 1: a visible first bar gives "barre1 = 1".
                ligne.Format("barre%d = %d", i + 1, m_barres[i].IsWindowVisible() ? 1 : 0);
                disposition.EcritLigne(ligne);
            }
            disposition.Termine();
        }
    }
    // Comes last, since closing destroys the toolbars whose visibility has just been read.
    CFrameWnd::OnClose();
}

} // namespace kalvex
