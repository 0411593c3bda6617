/*
 * Turns clicks, resizes and menu choices on a two-column list into messages to its parent window,
 * which is asked before an edit opens and told when one ends with a text. A click goes through
 * Selectionne and then Clic, which either reports the row's image or opens the editor through
 * EditeCellule and PlaceEditeur; OnFinEdition closes it. The current row and column, kept between
 * clicks, decide whether a click only selects or also edits. A non-null m_pEditeur means an edit
 * is open, and no second one starts meanwhile.
 */
#include "ui/programs/CListVariable.h"

#include <QApplication>
#include <QHeaderView>
#include <QTreeWidget>

#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMenu.h"
#include "services/application/ObjetsProgramme.h"

IMPLEMENT_DYNAMIC(CListVariable, CListCtrl)

BEGIN_MESSAGE_MAP(CListVariable, CListCtrl)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_RBUTTONDOWN()
ON_NOTIFY_REFLECT(NM_CLICK, OnClic)
ON_NOTIFY_REFLECT(NM_DBLCLK, OnDoubleClic)
ON_NOTIFY_REFLECT(LVN_ENDLABELEDIT, OnFinEdition)
ON_COMMAND(ID_VARIABLES_TRANSMET, OnTransmet)
ON_COMMAND(ID_VARIABLES_RETIRE, OnRetire)
ON_COMMAND(ID_VARIABLES_RETIRE_TOUT, OnRetireTout)
ON_COMMAND(ID_VARIABLES_SUPPRIME_DEBOGUEUR, OnSupprimeDebogueur)
END_MESSAGE_MAP()

CListVariable::~CListVariable()
{
    // Only an editor still open is deleted here; a finished one belongs to m_pEditeurFini.
    delete m_pEditeur;
    m_pEditeur = nullptr;
}

BOOL CListVariable::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CListCtrl::Create(dwStyle & ~WS_HSCROLL, rect, pParentWnd, nID);
}

int CListVariable::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListCtrl::OnCreate(lpCreateStruct) == -1) return -1;
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_pImages = std::make_unique<CImageList>();
    if (m_pImages->Create(BITMAP_IMAGES, LARGEUR_IMAGE, LARGEUR_IMAGE, RGB(255, 255, 255)))
        SetImageList(m_pImages.get(), LVSIL_SMALL);
    if (auto* vue = qobject_cast<QTreeWidget*>(GetWidget())) {
        // Only the divider after the name column moves, and the value column takes up the
        // change; a double click on a divider does not fit a column to its texts.
        QHeaderView* entete = vue->header();
        // Lets a column shrink to nothing, in step with the lower bound of 0 in DiviseurDeplace.
        entete->setMinimumSectionSize(0);
        QObject::disconnect(entete, &QHeaderView::sectionHandleDoubleClicked, nullptr, nullptr);
        // The value column does not exist yet at creation, so its resize mode is set once the
        // header counts two sections.
        QObject::connect(entete, &QHeaderView::sectionCountChanged, entete, [entete](int, int nombre) {
            if (nombre >= 2) entete->setSectionResizeMode(1, QHeaderView::Fixed);
        });
        // The handler captures the window handle, not the object, and looks the list up again on
        // each call; a failed lookup does nothing.
        const HWND h = m_hWnd;
        QObject::connect(entete, &QHeaderView::sectionResized, vue, [h](int colonne, int avant, int apres) {
            // Width changes made by code, with no left button held, are ignored. So is the resize
            // of column 1 that DiviseurDeplace itself causes, which would otherwise come back
            // here.
            if (colonne != 0 || !(QApplication::mouseButtons() & Qt::LeftButton)) return;
            if (auto* l = dynamic_cast<CListVariable*>(CWnd::FromHandle(h))) l->DiviseurDeplace(avant, apres);
        });
    }
    return 0;
}

void CListVariable::DiviseurDeplace(int avant, int apres)
{
    if (GetColumnCount() < 2) return;
    m_nLargeurDebutGlisse = avant;
    // Dragging from 100 to 130 with a value column of 200 gives 200 + 100 - 130 = 170. The result
    // stops at 0, past which the total width does grow.
    SetColumnWidth(1, std::max(0, GetColumnWidth(1) + m_nLargeurDebutGlisse - apres));
    Invalidate();
}

void CListVariable::OnSize(UINT nType, int cx, int cy)
{
    if (cx > 0 && cy > 0 && GetColumnCount() >= 2) {
        const int largeur = cx - GetColumnWidth(0);
        // The width is not set here but posted to the parent, so it is handled after this resize
        // has finished. With cx 300 and a name column of 120, the message carries 180; nothing is
        // posted when the column already fits.
        if (GetColumnWidth(1) != largeur)
            if (CWnd* proprietaire = GetParent())
                proprietaire->PostMessage(MSG_LARGEUR_VALEUR, 0, LPARAM(largeur & 0xFFFF));
    }
    CListCtrl::OnSize(nType, cx, cy);
}

bool CListVariable::IsSurImage(int ligne, int colonne, CPoint point) const
{
    if (colonne != 0 || ligne < 0) return false;
    LVITEM item{};
    item.mask = LVIF_IMAGE;
    item.iItem = ligne;
    // Image index 0 counts as no image, so such a row has nothing to unfold and a click there is
    // an ordinary cell click.
    if (!GetItem(&item) || item.iImage <= 0) return false;
    CRect cellule;
    if (!GetSubItemRect(ligne, 0, LVIR_ICON, cellule)) return false;
    // The image sits at the start of the name cell, after a small margin.
    return point.x >= cellule.left && point.x < cellule.left + LARGEUR_IMAGE + 8;
}

void CListVariable::Selectionne(int ligne)
{
    if (ligne < 0 || ligne >= GetItemCount()) return;
    // The search resumes after row i, so clearing that row's selection does not disturb the loop.
    for (int i = GetNextItem(-1, LVNI_SELECTED); i >= 0; i = GetNextItem(i, LVNI_SELECTED))
        if (i != ligne) SetItemState(i, 0, LVIS_SELECTED);
    SetItemState(ligne, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CListVariable::Clic(int ligne, int colonne, CPoint point)
{
    // Compared before the current cell is overwritten: a first click on row 2, column 1 makes it
    // current, and a second one there opens the editor. A click outside the rows stores -1, so the
    // next click on a cell only selects again.
    const bool dejaCourante = ligne == m_nLigneCourante && colonne == m_nColonneCourante;
    m_nLigneCourante = ligne;
    m_nColonneCourante = colonne;
    if (ligne < 0) return;
    if (IsSurImage(ligne, colonne, point)) {
        NMITEMACTIVATE clic{};
        clic.hdr.hwndFrom = m_hWnd;
        clic.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
        clic.iItem = ligne;
        clic.iSubItem = colonne;
        clic.ptAction = point;
        // Sent, not posted, because lParam points to a local structure that must outlive the
        // handling. An image click never goes on to edit the name.
        if (CWnd* proprietaire = GetParent()) proprietaire->SendMessage(MSG_DEPLIE, 0, LPARAM(&clic));
        return;
    }
    if (dejaCourante && (GetItemState(ligne, LVIS_FOCUSED) & LVIS_FOCUSED) && !m_pEditeur) EditeCellule(ligne, colonne);
}

void CListVariable::OnClic(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* n = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
    Selectionne(n->iItem);
    Clic(n->iItem, n->iSubItem, n->ptAction);
    *pResult = 0;
}

void CListVariable::OnDoubleClic(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* n = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
    Selectionne(n->iItem);
    // Making the cell current beforehand lets Clic see it as already current, so a double click
    // opens the editor without an earlier single click.
    m_nLigneCourante = n->iItem;
    m_nColonneCourante = n->iSubItem;
    Clic(n->iItem, n->iSubItem, n->ptAction);
    *pResult = 0;
}

void CListVariable::EditeCellule(int ligne, int colonne)
{
    if (m_pEditeur) return;
    // On an empty list -1 stays -1, and the call ends further down without an editor.
    if (ligne == -1) ligne = GetItemCount() - 1;
    m_nLigneCourante = ligne;
    m_nColonneCourante = colonne;
    // A row past the end is not submitted to the owner and starts with an empty text.
    const bool existe = ligne >= 0 && ligne < GetItemCount();
    if (existe) {
        Selectionne(ligne);
        CWnd* proprietaire = GetParent();
        const UINT question = colonne == 0 ? MSG_EDITE_NOM : MSG_EDITE_VALEUR;
        // The owner receives the row's item data, not its index. If it refuses, or there is no
        // parent, the row stays selected and current but no editor opens.
        if (!proprietaire || !proprietaire->SendMessage(question, 0, LPARAM(GetItemData(ligne)))) return;
    }
    // Only this call opens an editor: the list's own label editing never starts.
    if (ligne < 0) return;
    // Read after the owner has answered, so a cell text it changed while answering is the one
    // edited.
    const CString texte = existe ? GetItemText(ligne, colonne) : CString();
    m_pEditeurFini.reset();
    m_pEditeur = new CInPlaceEdit(ligne, colonne, texte);
    if (!m_pEditeur->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOVSCROLL, CRect(0, 0, 1, 1), this, ID_EDITEUR)) {
        delete m_pEditeur;
        // Back to null after a failed creation, otherwise every later edit would be turned away as
        // already open.
        m_pEditeur = nullptr;
        return;
    }
    PlaceEditeur(ligne, colonne);
    m_pEditeur->AjusteTaille();
}

void CListVariable::PlaceEditeur(int ligne, int colonne)
{
    if (!EnsureVisible(ligne, TRUE)) return;
    int avant = 0;
    for (int i = 0; i < colonne; ++i) avant += GetColumnWidth(i);
    const int largeur = GetColumnWidth(colonne);
    CRect rangee, client;
    GetItemRect(ligne, rangee, LVIR_BOUNDS);
    GetClientRect(client);
    // The cell is inset to leave its borders visible: with columns of 100 and 200 and a row
    // starting at 0, column 1 gives 104 to 297, then cut at the client edge.
    CRect cellule(rangee.left + avant + 4, rangee.top, rangee.left + avant + largeur - 3, rangee.bottom);
    cellule.right = std::min(cellule.right, client.right);
    // The list's rows lie in its viewport, below the header.
    if (auto* vue = qobject_cast<QTreeWidget*>(GetWidget())) {
        const QPoint origine = vue->viewport()->mapTo(vue, QPoint(0, 0));
        cellule.OffsetRect(origine.x(), origine.y());
    }
    m_pEditeur->MoveWindow(cellule);
}

void CListVariable::OnFinEdition(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* fin = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    if (m_pEditeur) {
        // The typed text goes into the cell before the owner judges it; a null text means the edit
        // was cancelled and leaves the cell alone.
        if (fin->item.pszText) SetItemText(fin->item.iItem, fin->item.iSubItem, fin->item.pszText);
        CInPlaceEdit* editeur = m_pEditeur;
        // Cleared before the window is destroyed, so that code running during the destruction
        // finds no open editor.
        m_pEditeur = nullptr;
        editeur->DestroyWindow();
        m_pEditeurFini.reset(editeur);
        SetFocus();
    }
    // A cancelled edit ends here with result 1, and the owner is not told.
    if (!fin->item.pszText) {
        *pResult = 1;
        return;
    }
    CWnd* proprietaire = GetParent();
    *pResult = proprietaire ? proprietaire->SendMessage(MSG_FIN_EDITION, 0, LPARAM(fin)) : 1;
}

void CListVariable::ConstruitMenu(CMenu& menu) const
{
    menu.CreatePopupMenu();
    // Entries acting on the selection appear only when a row is selected, so the menu can stay
    // empty; the debugger mode, handled by the default case, always has one.
    const bool selection = GetNextItem(-1, LVNI_SELECTED) >= 0;
    switch (m_nMode) {
    case MODE_SURVEILLANCE:
        if (selection) menu.AppendMenu(MF_STRING, ID_VARIABLES_TRANSMET, CatalogueMessages.GetMessage(8, 16, 7, 1));
        break;
    case MODE_SELECTION:
        if (selection) menu.AppendMenu(MF_STRING, ID_VARIABLES_RETIRE, CatalogueMessages.GetMessage(8, 16, 7, 2));
        if (GetItemCount() > 1)
            menu.AppendMenu(MF_STRING, ID_VARIABLES_RETIRE_TOUT, CatalogueMessages.GetMessage(8, 16, 7, 3));
        break;
    default: menu.AppendMenu(MF_STRING, ID_VARIABLES_SUPPRIME_DEBOGUEUR, "_Remove"); break;
    }
}

void CListVariable::OnRButtonDown(UINT nFlags, CPoint point)
{
    // The base class goes first, so the menu reflects any selection change it makes.
    CListCtrl::OnRButtonDown(nFlags, point);
    CMenu menu;
    ConstruitMenu(menu);
    if (menu.GetMenuItemCount() == 0) return;
    CPoint ecran = point;
    ClientToScreen(&ecran);
    CWnd* cible = this;
    // In debugger mode the command goes straight to the enclosing frame; in the other modes it
    // comes back to this list, whose handlers pass it to the parent.
    if (m_nMode == MODE_DEBOGUEUR)
        if (CWnd* cadre = GetParentFrame()) cible = cadre;
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, ecran.x, ecran.y, cible);
}

void CListVariable::OnTransmet()
{
    if (CWnd* p = GetParent()) p->SendMessage(MSG_TRANSMET_SELECTION);
}

void CListVariable::OnRetire()
{
    if (CWnd* p = GetParent()) p->SendMessage(MSG_RETIRE_SELECTION);
}

void CListVariable::OnRetireTout()
{
    if (CWnd* p = GetParent()) p->SendMessage(MSG_RETIRE_TOUT);
}

void CListVariable::OnSupprimeDebogueur()
{
    // Reached when the command arrives at the list itself; it is sent on to the frame under the
    // same identifier.
    if (CWnd* p = GetParentFrame()) p->SendMessage(WM_COMMAND, ID_VARIABLES_SUPPRIME_DEBOGUEUR);
}
