/*
 * Keeps check-box states as plain cell texts, so the list's own items are the only store and
 * m_colonnes merely says which columns count. A click goes through CelluleCliquee to find the
 * cell, EtatApresClic to get its next state, and CaseChangee to tell a derived class.
 */
#include "ui/controls/CListCtrlCheckbox.h"

IMPLEMENT_DYNAMIC(CListCtrlCheckbox, CListCtrl)

BEGIN_MESSAGE_MAP(CListCtrlCheckbox, CListCtrl)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {
// The order is fixed by the states: state n is entry n - 1, so GRISEE_COCHEE (3) is entry 2.
const char* const kTextes[] = {"Checked", "UnChecked", "Greyed_Checked", "Greyed_UnChecked"};
}

const char* CListCtrlCheckbox::TexteEtat(int etat) { return etat >= 1 && etat <= 4 ? kTextes[etat - 1] : ""; }

int CListCtrlCheckbox::EtatApresClic(const CString& texte)
{
    if (texte == kTextes[0]) return DECOCHEE;
    if (texte == kTextes[1] || texte.IsEmpty()) return COCHEE;
    if (texte == kTextes[2]) return GRISEE_COCHEE;
    if (texte == kTextes[3]) return GRISEE_DECOCHEE;
    // Any other text gives -1, and OnLButtonDown then leaves the cell alone.
    return -1;
}

void CListCtrlCheckbox::SetColonneCheckbox(int colonne)
{
    // A column already registered returns here, which keeps the states its cells hold.
    if (!m_colonnes.insert(colonne).second) return;
    // Covers only the rows present now. A row added later has an empty cell: GetEtat gives -1 for
    // it, and a first click checks it.
    for (int i = 0; i < GetItemCount(); ++i) SetItemText(i, colonne, kTextes[1]);
}

int CListCtrlCheckbox::GetEtat(int ligne, int colonne) const
{
    if (!IsColonneCheckbox(colonne)) return -1;
    const CString t = GetItemText(ligne, colonne);
    for (int i = 0; i < 4; ++i)
        if (t == kTextes[i]) return i + 1;
    return -1;
}

int CListCtrlCheckbox::SetEtat(int ligne, int colonne, int etat)
{
    if (etat < 1 || etat > 4 || !IsColonneCheckbox(colonne)) return -1;
    SetItemText(ligne, colonne, kTextes[etat - 1]);
    return 0;
}

bool CListCtrlCheckbox::CelluleCliquee(CPoint point, int& ligne, int& colonne) const
{
    LVHITTESTINFO info{};
    info.pt = point;
    SubItemHitTest(&info);
    // Both outputs are written even when the result is false; the row is -1 when the point is on
    // no item.
    ligne = info.iItem;
    colonne = info.iSubItem;
    return ligne >= 0 && IsColonneCheckbox(colonne);
}

void CListCtrlCheckbox::OnLButtonDown(UINT nFlags, CPoint point)
{
    int ligne = -1, colonne = -1;
    if (CelluleCliquee(point, ligne, colonne)) {
        const int etat = EtatApresClic(GetItemText(ligne, colonne));
        if (etat > 0) {
            SetItemText(ligne, colonne, kTextes[etat - 1]);
            // Runs for greyed cells too, as their own state comes back above zero; an override
            // that needs a real change must compare states itself.
            CaseChangee(ligne, colonne);
        }
    }
    CListCtrl::OnLButtonDown(nFlags, point);
}

void CListCtrlCheckbox::CaseChangee(int, int) {}
