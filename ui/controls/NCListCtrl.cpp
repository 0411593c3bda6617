/*
 * Opens, places and retires the in-place editors of the list's cells. A click passes through
 * OnLButtonDown to EditeCellule, which for text and key columns sends the parent a
 * LVN_BEGINLABELEDIT notification; reflected back to the list, it reaches OnDebutEdition, which
 * builds the editor. Choice columns skip that detour and open their drop-down directly. The end of
 * an edit arrives in OnFinEdition, which stores the text, parks the editor in m_finis and tells
 * the parent. Types, choices and captured keys sit in maps keyed by column, so a column never set
 * up has no editor.
 */
#include "ui/controls/NCListCtrl.h"

#include <QFontMetrics>
#include <QTreeWidget>
#include <algorithm>

#include "platform/ui/TexteQt.h"
#include "platform/ui/WinControles.h"
#include "services/messages/CMessage.h"
#include "ui/controls/CInPlaceEdit.h"
#include "ui/controls/CInPlaceKeyCapt.h"
#include "ui/controls/CInPlaceList.h"
#include "ui/controls/EditionCellule.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(NCListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(NCListCtrl, CListCtrl)
ON_WM_LBUTTONDOWN()
ON_NOTIFY_REFLECT(LVN_BEGINLABELEDIT, OnDebutEdition)
ON_NOTIFY_REFLECT(LVN_ENDLABELEDIT, OnFinEdition)
ON_MESSAGE(CInPlaceKeyCapt::WM_INPLACE_TOUCHE, OnTouche)
END_MESSAGE_MAP()

NCListCtrl::NCListCtrl() = default;

// Defined here, where the three editor classes are complete types, because the unique_ptr members
// need that to delete them.
NCListCtrl::~NCListCtrl() { FermeEditeurs(); }

void NCListCtrl::SetTypeColonne(int colonne, LISTCTRL_COL_TYPE type) { m_types[colonne] = type; }

LISTCTRL_COL_TYPE NCListCtrl::GetTypeColonne(int colonne) const
{
    // A column that was never given a type counts as LISTCTRL_COL_NONE, so a click in it opens
    // nothing.
    const auto it = m_types.find(colonne);
    return it == m_types.end() ? LISTCTRL_COL_NONE : it->second;
}

void NCListCtrl::SetListeChoix(int colonne, const std::vector<CString>& choix)
{
    m_choix[colonne] = choix;
    SetTypeColonne(colonne, LISTCTRL_COL_LIST);
}

const std::vector<CString>& NCListCtrl::GetListeChoix(int colonne) const
{
    // The shared empty list gives a column without choices something to refer to that outlives the
    // call.
    static const std::vector<CString> aucun;
    const auto it = m_choix.find(colonne);
    return it == m_choix.end() ? aucun : it->second;
}

// Measures the bare text with no allowance for borders: in a column 80 wide a choice of 80 counts
// as too wide, one of 79 does not. Without a window there is no font to measure with and the
// answer is false.
bool NCListCtrl::IsListeChoixLarge(int colonne) const
{
    QWidget* w = GetWidget();
    if (!w) return false;
    const QFontMetrics mesure(w->font());
    const int largeur = GetColumnWidth(colonne);
    for (const CString& c : GetListeChoix(colonne))
        if (mesure.horizontalAdvance(QtDeTexte(c.c_str())) >= largeur) return true;
    return false;
}

void NCListCtrl::SetEvenement(int ligne, int colonne, UINT touche, UINT modificateur)
{
    // Kept by column, then by row number, whatever the column's type; GetEvenement gives it back
    // only while the column is a key column.
    m_evenements[colonne][ligne] = NCListCtrl_KeyEvent{touche, modificateur};
}

NCListCtrl_KeyEvent NCListCtrl::GetEvenement(int ligne, int colonne) const
{
    if (GetTypeColonne(colonne) != LISTCTRL_COL_KEY) return {};
    const auto c = m_evenements.find(colonne);
    if (c == m_evenements.end()) return {};
    const auto l = c->second.find(ligne);
    return l == c->second.end() ? NCListCtrl_KeyEvent{} : l->second;
}

// Turns a virtual key code into its displayed name: F keys are computed, the other special keys
// come from the message catalogue at index n, and printable codes left over stand for themselves.
// Code 65 matches no case, so n stays -1 and the result is "A".
CString NCListCtrl::GetNomTouche(UINT v)
{
    int n = -1;
    // No key (0) and Escape (27) have an empty name, which GetTexteTouche then leaves out along
    // with its plus sign.
    if (v == 0 || v == 27) return CString();
    // 112 gives F1 and 135 gives F24.
    if (v >= 112 && v <= 135) {
        CString f;
        f.Format("F%u", v - 111);
        return f;
    }
    switch (v) {
    case 8: n = 3; break;
    case 9: n = 4; break;
    case 12: n = 5; break;
    case 13: n = 6; break;
    case 16: n = 1; break;
    case 17: n = 2; break;
    case 18: n = 43; break;
    case 20: n = 7; break;
    case 164: n = 44; break;
    case 165: n = 45; break;
    default:
        // The three ranges fill consecutive catalogue indexes: 32 to 47 give 8 to 23, 91 to 93
        // give 24 to 26, and 96 to 111 give 27 to 42. They go before the printable test below, so
        // a code such as 42 takes its catalogue name and not its character.
        if (v >= 32 && v <= 47) n = int(v) - 24;
        if (v >= 91 && v <= 93) n = int(v) - 67;
        if (v >= 96 && v <= 111) n = int(v) - 69;
    }
    if (n >= 0) return GetMessage(17, MsgTouche::GROUPE, MsgTouche::TOUCHE, n);
    // Digits and capital letters name themselves.
    if (v >= 32 && v <= 126) return CString(char(v), 1);
    // A code with no name of its own, such as 200, gets the catalogue's text 0.
    return GetMessage(17, MsgTouche::GROUPE, MsgTouche::TOUCHE, 0);
}

CString NCListCtrl::GetTexteTouche(UINT touche, UINT modificateur)
{
    const CString cle = GetNomTouche(touche);
    const CString mod = GetNomTouche(modificateur);
    if (!cle.IsEmpty() && !mod.IsEmpty()) return mod + " + " + cle;
    return mod + cle;
}

void NCListCtrl::FermeEditeurs()
{
    // Deletes the editors whose edit has ended, so this must not be called from inside the message
    // handling of one of them.
    m_finis.clear();
    // The windows are destroyed while their objects still exist; the objects are deleted only
    // after the loop.
    for (CWnd* e : {static_cast<CWnd*>(m_pListe.get()), static_cast<CWnd*>(m_pEdition.get()),
                    static_cast<CWnd*>(m_pTouche.get())})
        if (e && e->m_hWnd) e->DestroyWindow();
    m_pListe.reset();
    m_pEdition.reset();
    m_pTouche.reset();
}

bool NCListCtrl::HitTestCellule(CPoint point, int& ligne, int& colonne) const
{
    LVHITTESTINFO info{};
    info.pt = point;
    // A miss leaves ligne at -1, and colonne means nothing then.
    ligne = SubItemHitTest(&info);
    colonne = info.iSubItem;
    return ligne >= 0;
}

void NCListCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    CListCtrl::OnLButtonDown(nFlags, point);
    FermeEditeurs();
    int ligne = -1, colonne = 0;
    if (!HitTestCellule(point, ligne, colonne)) return;
    // A row still without the focus here is only selected and focused; no editor opens on this
    // click.
    if (!(GetItemState(ligne, LVIS_FOCUSED) & LVIS_FOCUSED)) {
        SetItemState(ligne, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        return;
    }
    EditeCellule(ligne, colonne);
}

void NCListCtrl::EditeCellule(int ligne, int colonne)
{
    FermeEditeurs();
    // A row out of range still closes whatever editor was open.
    if (ligne < 0 || ligne >= GetItemCount()) return;
    CWnd* parent = GetParent();
    switch (GetTypeColonne(colonne)) {
    case LISTCTRL_COL_EDIT:
    case LISTCTRL_COL_KEY: {
        const CString texte = GetItemText(ligne, colonne);
        NMLVDISPINFO cellule{};
        cellule.hdr.hwndFrom = m_hWnd;
        cellule.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
        cellule.hdr.code = LVN_BEGINLABELEDIT;
        cellule.item.mask = LVIF_TEXT;
        cellule.item.iItem = ligne;
        cellule.item.iSubItem = colonne;
        // Points into the local texte, which lives until SendMessage returns; a receiver that
        // needs the text longer has to copy it, as OnDebutEdition does.
        cellule.item.pszText = const_cast<LPSTR>(texte.c_str());
        cellule.item.cchTextMax = texte.GetLength();
        cellule.item.lParam = LPARAM(GetItemData(ligne));
        if (parent) parent->SendMessage(WM_NOTIFY, WPARAM(GetDlgCtrlID()), LPARAM(&cellule));
        break;
    }
    case LISTCTRL_COL_LIST:
        if (parent) parent->SendMessage(WM_LISTE_DEBUT_EDITION, WPARAM(ligne), LPARAM(colonne));
        OuvreListe(ligne, colonne, GetListeChoix(colonne));
        break;
    case LISTCTRL_COL_NONE: break;
    }
}

BOOL NCListCtrl::PlaceEditeurCellule(CWnd* editeur, int ligne, int colonne)
{
    return PlaceSurCellule(*this, editeur, ligne, colonne) ? TRUE : FALSE;
}

CInPlaceList* NCListCtrl::OuvreListe(int ligne, int colonne, const std::vector<CString>& choix)
{
    // Gives null when the row cannot be brought into view, the column does not exist or it is too
    // narrow: a width of 9 is refused, 10 is accepted.
    if (!EnsureVisible(ligne, FALSE) || colonne >= GetColumnCount() || GetColumnWidth(colonne) < 10) return nullptr;
    m_pListe = std::make_unique<CInPlaceList>(ligne, colonne, choix, -1);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT;
    if (IsListeChoixLarge(colonne)) style |= WS_HSCROLL;
    // Created at a token size of 1 by 1; PlaceEditeurCellule then lays it over the cell.
    if (!m_pListe->Create(style, CRect(0, 0, 1, 1), this, CInPlaceList::ID_EDITEUR)) {
        m_pListe.reset();
        return nullptr;
    }
    PlaceEditeurCellule(m_pListe.get(), ligne, colonne);
    // The -1 starts the search at the top of the list, so the drop-down opens on the cell's
    // present text when that is one of the choices.
    m_pListe->SelectString(-1, GetItemText(ligne, colonne));
    return m_pListe.get();
}

// The result stays 1 until an editor has been created and placed, and only then becomes 0. The
// type is read after the parent has been told, so a type the parent changes while handling that
// message decides which editor opens.
void NCListCtrl::OnDebutEdition(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* cellule = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = 1;
    const int ligne = cellule->item.iItem, colonne = cellule->item.iSubItem;
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_LISTE_DEBUT_EDITION, WPARAM(ligne), LPARAM(colonne));
    // The editor starts from the text carried by the notification, not from the cell read again.
    const CString texte = cellule->item.pszText ? CString(cellule->item.pszText) : CString();
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOVSCROLL | ES_MULTILINE;
    CWnd* editeur = nullptr;
    if (GetTypeColonne(colonne) == LISTCTRL_COL_EDIT) {
        m_pEdition = std::make_unique<CInPlaceEdit>(ligne, colonne, texte);
        if (m_pEdition->Create(style, CRect(0, 0, 1, 1), this, ID_EDITEUR)) editeur = m_pEdition.get();
    } else if (GetTypeColonne(colonne) == LISTCTRL_COL_KEY) {
        m_pTouche = std::make_unique<CInPlaceKeyCapt>(
            ligne, colonne, GetMessage(7, MsgAppuyerTouche::GROUPE, MsgAppuyerTouche::APPUYER_TOUCHE, 0));
        if (m_pTouche->Create(style, CRect(0, 0, 1, 1), this, ID_EDITEUR)) editeur = m_pTouche.get();
    }
    // Reached without an editor when the column has neither free text nor a key, or when the
    // window could not be created.
    if (!editeur) return;
    PlaceEditeurCellule(editeur, ligne, colonne);
    if (m_pEdition) m_pEdition->AjusteTaille();
    *pResult = 0;
}

// The parent is told in every case, even when no editor was open or the text is null, so it cannot
// take the message as proof that the cell changed.
void NCListCtrl::OnFinEdition(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* fin = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    const int ligne = fin->item.iItem, colonne = fin->item.iSubItem;
    *pResult = 0;
    // The editor whose edit ends is destroyed, and deleted once its message is handled.
    auto retire = [this](auto& editeur) {
        if (editeur->m_hWnd) editeur->DestroyWindow();
        // The move leaves the member null, so a second end notification for the same editor finds
        // nothing to store.
        m_finis.push_back(std::move(editeur));
    };
    switch (GetTypeColonne(colonne)) {
    case LISTCTRL_COL_EDIT:
        if (!m_pEdition) break;
        // A null text keeps the cell as it was, but the editor is retired all the same.
        if (fin->item.pszText) SetItemText(ligne, colonne, fin->item.pszText);
        retire(m_pEdition);
        *pResult = 1;
        break;
    case LISTCTRL_COL_LIST:
        // Escape leaves the drop-down open until the next click.
        if (!fin->item.pszText || !m_pListe) break;
        SetItemText(ligne, colonne, fin->item.pszText);
        retire(m_pListe);
        break;
    case LISTCTRL_COL_KEY:
        if (!m_pTouche) break;
        // The cell's text comes from the key and modifier the editor holds, not from the
        // notification; OnTouche records the codes themselves.
        SetItemText(ligne, colonne, GetTexteTouche(m_pTouche->GetTouche(), m_pTouche->GetModificateur()));
        retire(m_pTouche);
        *pResult = 1;
        break;
    case LISTCTRL_COL_NONE: break;
    }
    // Sent after the cell is written, so the parent reads the new text.
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_LISTE_FIN_EDITION, WPARAM(ligne), LPARAM(colonne));
}

LRESULT NCListCtrl::OnTouche(WPARAM wParam, LPARAM)
{
    // wParam carries the address of the captured key; its fields are copied into the map, so it
    // need only last for the call.
    if (const auto* t = reinterpret_cast<const CInPlaceKeyCapt::Touche*>(wParam))
        SetEvenement(t->ligne, t->colonne, t->touche, t->modificateur);
    return 0;
}
