/*
 * Keeps an ordered list of paths in memory and moves it to and from the application's profile and
 * into a menu. ReadList fills the list, Add and Remove change it in memory only, and WriteList
 * stores it. UpdateMenu builds its menu items from the same list.
 */
#include "platform/ui/CRecentFileList.h"

#include <algorithm>

#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"

// A size of zero or less becomes 1, so Add has room for the path it puts first.
CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize)
    : m_nPremier(nStart), m_strSection(lpszSection), m_strFormat(lpszEntryFormat), m_nTaille(nSize > 0 ? nSize : 1)
{
}

CString CRecentFileList::operator[](int nIndex) const
{
    if (nIndex < 0 || size_t(nIndex) >= m_chemins.size()) return CString();
    return m_chemins[size_t(nIndex)];
}

void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    if (!lpszPathName || !*lpszPathName) return;
    // The old entry goes before the new one is inserted: with four slots holding A, B, C, D,
    // adding c gives c, A, B, D and nothing drops off the end.
    std::erase_if(m_chemins, [&](const CString& c) { return c.CompareNoCase(lpszPathName) == 0; });
    m_chemins.insert(m_chemins.begin(), CString(lpszPathName));
    if (int(m_chemins.size()) > m_nTaille) m_chemins.resize(size_t(m_nTaille));
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex >= 0 && size_t(nIndex) < m_chemins.size()) m_chemins.erase(m_chemins.begin() + nIndex);
}

void CRecentFileList::ReadList()
{
    CWinApp* app = AfxGetApp();
    if (!app) return;
    m_chemins.clear();
    for (int i = 0; i < m_nTaille; ++i) {
        CString entree;
        // Entry numbers start one above m_nPremier, so a start of 0 makes the first entry number
        // 1. WriteList must use the same numbering.
        entree.Format(m_strFormat, int(m_nPremier) + i + 1);
        const CString chemin = app->GetProfileString(m_strSection, entree);
        // Empty entries are skipped and the list closes up: with only entries 1 and 3 filled,
        // their paths get indexes 0 and 1.
        if (!chemin.IsEmpty()) m_chemins.push_back(chemin);
    }
}

void CRecentFileList::WriteList()
{
    CWinApp* app = AfxGetApp();
    if (!app || !app->m_pszRegistryKey || !*app->m_pszRegistryKey) return;
    for (int i = 0; i < m_nTaille; ++i) {
        CString entree;
        entree.Format(m_strFormat, int(m_nPremier) + i + 1);
        // Slots past the end of the list are written too, with a null value, so that a longer list
        // stored earlier leaves no old paths behind.
        if (size_t(i) < m_chemins.size())
            app->WriteProfileString(m_strSection, entree, m_chemins[size_t(i)]);
        else
            app->WriteProfileString(m_strSection, entree, nullptr);
    }
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    CMenu* menu = pCmdUI->m_pMenu;
    // The text is taken once, before the deletion below removes the item that carries it; the
    // empty list needs it later.
    if (m_strOriginal.IsEmpty() && menu) menu->GetMenuString(pCmdUI->m_nID, m_strOriginal, MF_BYCOMMAND);
    if (m_chemins.empty()) {
        // An empty list shows the item as the menu gave it, disabled.
        if (!m_strOriginal.IsEmpty()) pCmdUI->SetText(m_strOriginal);
        pCmdUI->Enable(FALSE);
        return;
    }
    if (!menu) return;
    // The items of the list take the place of the first one, in order.
    const UINT premier = pCmdUI->m_nID;
    // Every identifier the list can occupy is deleted, not just those in use now, since the
    // previous update may have shown more paths.
    for (int i = 0; i < m_nTaille; ++i) menu->DeleteMenu(premier + UINT(i), MF_BYCOMMAND);
    for (size_t i = 0; i < m_chemins.size(); ++i) {
        CString nom = m_chemins[i];
        const int barre = std::max(nom.ReverseFind('\\'), nom.ReverseFind('/'));
        if (barre >= 0 && nom.GetLength() > 40) nom = nom.Mid(barre + 1);
        nom.Replace("&", "&&");
        CString texte;
        texte.Format("&%d %s", int(i) + 1, nom.c_str());
        menu->InsertMenu(pCmdUI->m_nIndex + UINT(i), MF_BYPOSITION | MF_STRING, premier + UINT(i), texte);
    }
    // The index is left on the last inserted item: three paths inserted at 5 occupy 5 to 7, and
    // the index becomes 7. The list is not empty here, so the subtraction cannot wrap.
    pCmdUI->m_nIndex += UINT(m_chemins.size()) - 1;
    pCmdUI->m_nIndexMax = menu->GetMenuItemCount();
    pCmdUI->m_bEnableChanged = TRUE;
}
