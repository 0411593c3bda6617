/*
 * Fills a report list from the controller's macros and carries check box changes back to them.
 * Remplit stores each CMacro pointer as the item data of its row; the list reports a change to the
 * static RappelDebug, which gets the window back from the owner pointer and lets ChangeDebug read
 * the row's macro.
 */
#include "ui/programs/CMacWin.h"

#include "controller/macros/CMacro.h"
#include "controller/ulvo/CUlvo.h"

IMPLEMENT_DYNAMIC(CMacWin, CWnd)

BEGIN_MESSAGE_MAP(CMacWin, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

int CMacWin::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_liste.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 0, 0), this, ID_LISTE)) return -1;
    m_liste.InsertColumn(0, "_Name", LVCFMT_LEFT, 200);
    m_liste.InsertColumn(1, "_Debug", LVCFMT_LEFT, 80);
    m_liste.SetProprietaire(this);
    m_liste.SetRappel(RappelDebug);
    return 0;
}

void CMacWin::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimised window reports a zero size, and a size message can arrive before the list has
    // its window.
    if (cx && cy && m_liste.m_hWnd) m_liste.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER);
}

void CMacWin::Remplit(CUlvo* ulvo)
{
    m_liste.DeleteAllItems();
    const int n = ulvo ? ulvo->GetDefinition().GetNombreMacros() : 0;
    for (int i = 0; i < n; ++i) {
        CMacro* m = ulvo->GetDefinition().GetMacro(i);
        // A null macro still gets a row, so that row i stays macro i.
        m_liste.InsertItem(i, m ? m->GetTexteNom() : "");
        m_liste.SetItemData(i, DWORD_PTR(m));
    }
    m_liste.SetColonneCheckbox(COLONNE_DEBUG);
    for (int i = 0; i < n; ++i) {
        const CMacro* m = ulvo->GetDefinition().GetMacro(i);
        m_liste.SetEtat(i, COLONNE_DEBUG, m && m->IsDebug() ? CListCtrlCheckbox::COCHEE : CListCtrlCheckbox::DECOCHEE);
    }
}

void CMacWin::ChangeDebug(int ligne, int colonne)
{
    auto* m = reinterpret_cast<CMacro*>(m_liste.GetItemData(ligne));
    if (!m) return;
    const int etat = m_liste.GetEtat(ligne, colonne);
    // A state that is neither of these two leaves the flag as it was.
    if (etat == CListCtrlCheckbox::COCHEE) m->SetDebug(true);
    if (etat == CListCtrlCheckbox::DECOCHEE) m->SetDebug(false);
}

void CMacWin::RappelDebug(void* proprietaire, int ligne, int colonne)
{
    static_cast<CMacWin*>(proprietaire)->ChangeDebug(ligne, colonne);
}
