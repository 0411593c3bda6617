/*
 * Gives the check-box list grid lines and passes cell changes to a callback, along with the stored
 * owner pointer.
 */
#include "ui/programs/CListCtrlCheckboxB.h"

IMPLEMENT_DYNAMIC(CListCtrlCheckboxB, CListCtrlCheckbox)

BEGIN_MESSAGE_MAP(CListCtrlCheckboxB, CListCtrlCheckbox)
ON_WM_CREATE()
END_MESSAGE_MAP()

int CListCtrlCheckboxB::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListCtrlCheckbox::OnCreate(lpCreateStruct) == -1) return -1;
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_GRIDLINES);
    return 0;
}

void CListCtrlCheckboxB::CaseChangee(int ligne, int colonne)
{
    // Without a callback the change goes unreported.
    if (m_rappel) m_rappel(m_pProprietaire, ligne, colonne);
}
