/*
 * Each typed text is put to the parent page, whose answer decides whether the cell takes it.
 */
#include "ui/setup/CListOrgs.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CListOrgs, CGridListCtrl)

bool CListOrgs::PeutEditer(int ligne, int colonne) { return colonne > 0 && ligne != m_nLigneVerrouillee; }

bool CListOrgs::AccepteTexte(int ligne, int colonne, const CString& texte)
{
    CWnd* page = GetParent();
    if (!page) return true;
    NMLVDISPINFO fin{};
    fin.hdr.hwndFrom = m_hWnd;
    fin.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
    fin.hdr.code = LVN_ENDLABELEDIT;
    fin.item.mask = LVIF_TEXT;
    fin.item.iItem = ligne;
    fin.item.iSubItem = colonne;
    // The page may read this pointer only during the call, which SendMessage completes before
    // returning.
    fin.item.pszText = const_cast<LPSTR>(texte.c_str());
    fin.item.cchTextMax = texte.GetLength();
    return page->SendMessage(MSG_VALEUR, 0, LPARAM(&fin)) != 0;
}

CString CListOrgs::TexteCellule(const CString& texte) const
{
    CString t;
    // "12.3456" gives "12.346"; a text without a leading number gives "0.000".
    t.Format("%.3lf", std::strtod(texte.c_str(), nullptr));
    return t;
}
