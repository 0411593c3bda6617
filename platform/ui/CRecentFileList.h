#pragma once
// The recent-file list of the application: paths, most recent first, kept in the profile
// (section "Recent File List", entries "File1" to "FileN") and shown in place of the file
// menu's first recent-file item.
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/CCmdUI.h"

class CRecentFileList {
public:
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize);

    int GetSize() const { return m_nTaille; }
    // The path at an index; empty beyond the list.
    CString operator[](int nIndex) const;
    int GetNombre() const { return int(m_chemins.size()); }
    // Puts the path first (a path already listed, in any case, moves up); the oldest goes.
    void Add(LPCTSTR lpszPathName);
    void Remove(int nIndex);
    void ReadList();
    void WriteList();
    // Replaces the recent-file items of the update's menu by the list.
    void UpdateMenu(CCmdUI* pCmdUI);

private:
    UINT m_nPremier;
    CString m_strSection;
    CString m_strFormat;
    int m_nTaille;
    std::vector<CString> m_chemins;
    CString m_strOriginal;
};
