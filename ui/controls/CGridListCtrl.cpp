/*
 * Turns mouse clicks on a report list into cell edits and writes the result back. OnClic and
 * OnDoubleClic lead to EditeCellule, which makes the cell current, asks PeutEditer and lays a
 * CInPlaceEdit over it. When that editor ends, its notification reaches OnFinEdition, which takes
 * the editor away, submits the text to AccepteTexte and then stores it. A non-null m_pEditeur
 * means an edit is open, and it blocks a second one.
 */
#include "ui/controls/CGridListCtrl.h"

#include <QPoint>
#include <QTreeWidget>
#include <algorithm>

#include "ui/controls/CInPlaceEdit.h"
#include "ui/controls/EditionCellule.h"

IMPLEMENT_DYNAMIC(CGridListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CGridListCtrl, CListCtrl)
ON_NOTIFY_REFLECT(NM_CLICK, OnClic)
ON_NOTIFY_REFLECT(NM_DBLCLK, OnDoubleClic)
ON_NOTIFY_REFLECT(LVN_ENDLABELEDIT, OnFinEdition)
ON_NOTIFY_REFLECT(LVN_ITEMCHANGED, OnChangement)
END_MESSAGE_MAP()

CGridListCtrl::CGridListCtrl() = default;

CGridListCtrl::~CGridListCtrl()
{
    if (m_pEditeur) m_pEditeur->DestroyWindow();
    delete m_pEditeur;
}

void CGridListCtrl::InitStyle(int) { SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES); }

void CGridListCtrl::SelectionneLigne(int ligne)
{
    if (ligne < 0 || ligne >= GetItemCount()) return;
    // Index -1 addresses every row, so the old selection is cleared first and a list allowing
    // several selected rows ends with just this one.
    SetItemState(-1, 0, LVIS_SELECTED);
    SetItemState(ligne, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_nLigne = ligne;
}

int CGridListCtrl::GetLigneCourante() const
{
    // Asks the control itself: m_nLigne keeps the last row selected even after the selection has
    // been cleared, since OnChangement ignores deselection.
    const int ligne = GetNextItem(-1, LVNI_SELECTED);
    return ligne >= 0 && ligne < GetItemCount() ? ligne : -1;
}

void CGridListCtrl::PlaceEditeurCellule(CWnd* editeur, int ligne, int colonne)
{
    // Scrolling comes first because it moves the cell, and the editor is placed from the cell's
    // position. TRUE accepts a row that is only partly visible.
    if (!editeur || !EnsureVisible(ligne, TRUE)) return;
    PlaceSurCellule(*this, editeur, ligne, colonne);
}

bool CGridListCtrl::PeutEditer(int ligne, int colonne)
{
    CWnd* proprietaire = GetParent();
    // An answer of zero, or having no parent, lets the edit start.
    return !proprietaire || proprietaire->SendMessage(MSG_DEBUT_EDITION, WPARAM(ligne), LPARAM(colonne)) == 0;
}

bool CGridListCtrl::EditeCellule(int ligne, int colonne, const CString* texte)
{
    if (m_pEditeur || !m_bEdition || ligne < 0 || ligne >= GetItemCount() || colonne < 0 || colonne >= GetColumnCount())
        return false;
    // The cell becomes current before permission is asked, so a refused edit still moves the
    // current row and column.
    SelectionneLigne(ligne);
    m_nColonne = colonne;
    if (!PeutEditer(ligne, colonne)) return false;
    m_pEditeurFini.reset();
    m_pEditeur = new CInPlaceEdit(ligne, colonne, texte ? *texte : GetItemText(ligne, colonne));
    // The 1 by 1 rectangle is provisional; PlaceEditeurCellule gives the real one once the window
    // exists.
    if (!m_pEditeur->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL, CRect(0, 0, 1, 1), this,
                            ID_EDITEUR)) {
        delete m_pEditeur;
        m_pEditeur = nullptr;
        return false;
    }
    PlaceEditeurCellule(m_pEditeur, ligne, colonne);
    // The editor already sized itself during creation, but against the provisional rectangle, so
    // it measures again from the cell's.
    m_pEditeur->AjusteTaille();
    return true;
}

bool CGridListCtrl::AccepteTexte(int, int, const CString&) { return true; }

void CGridListCtrl::OnClic(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* clic = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
    *pResult = 0;
    if (clic->iItem < 0) return;
    // A second click on the current cell starts its edit.
    const bool meme = clic->iItem == m_nLigne && clic->iSubItem == m_nColonne;
    // The comparison above must precede this update. With row 3, column 0 current, a click on row
    // 3, column 1 only moves the column; the next click there opens the editor.
    m_nColonne = clic->iSubItem;
    if (clic->iItem != m_nLigne) SelectionneLigne(clic->iItem);
    if (meme && !m_pEditeur) EditeCellule(clic->iItem, clic->iSubItem);
}

void CGridListCtrl::OnDoubleClic(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* clic = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
    *pResult = 0;
    // The first click of the pair may already have opened the editor through OnClic, hence the
    // test.
    if (clic->iItem >= 0 && !m_pEditeur) EditeCellule(clic->iItem, clic->iSubItem);
}

void CGridListCtrl::OnFinEdition(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* fin = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = 0;
    if (!m_pEditeur) return;
    const int ligne = fin->item.iItem, colonne = fin->item.iSubItem;
    // A null text means cancelled. An empty string is a real entry and goes on to AccepteTexte.
    const bool texte = fin->item.pszText != nullptr;
    const CString saisi = texte ? CString(fin->item.pszText) : CString();
    CInPlaceEdit* editeur = m_pEditeur;
    // Cleared before the text is judged, because EditeCellule refuses to open while m_pEditeur is
    // set and a refused text has to reopen the cell.
    m_pEditeur = nullptr;
    editeur->DestroyWindow();
    m_pEditeurFini.reset(editeur);
    if (!texte) return;
    if (!AccepteTexte(ligne, colonne, saisi)) {
        // Refused: the editor opens again with the text typed.
        EditeCellule(ligne, colonne, &saisi);
        return;
    }
    SetItemText(ligne, colonne, TexteCellule(saisi));
    *pResult = 1;
    // Sent after the cell is written, so the owner can read the new text from the list.
    if (CWnd* proprietaire = GetParent()) proprietaire->SendMessage(MSG_CELLULE_EDITEE, WPARAM(ligne), LPARAM(colonne));
}

void CGridListCtrl::OnChangement(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* n = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    *pResult = 0;
    // Only a passage from unselected to selected counts. Moving from row 2 to row 5 ignores the
    // notification that row 2 lost its selection and reports row 5 once.
    if (!(n->uNewState & LVIS_SELECTED) || (n->uOldState & LVIS_SELECTED)) return;
    m_nLigne = n->iItem;
    if (CWnd* proprietaire = GetParent()) proprietaire->SendMessage(MSG_LIGNE_COURANTE, WPARAM(n->iItem), 0);
}
