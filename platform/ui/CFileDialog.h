#pragma once
// The file open and save dialogs over Qt's, answered by script in tests and batch runs (see
// NCBoitesMessage.h) and cancelled when there is no display. Paths come back in Windows form.
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/CStringList.h"
#include "platform/ui/WinMessages.h"

class CWnd;

#define OFN_READONLY 0x00000001u
#define OFN_OVERWRITEPROMPT 0x00000002u
#define OFN_HIDEREADONLY 0x00000004u
#define OFN_NOCHANGEDIR 0x00000008u
#define OFN_ALLOWMULTISELECT 0x00000200u
#define OFN_PATHMUSTEXIST 0x00000800u
#define OFN_FILEMUSTEXIST 0x00001000u
#define OFN_EXPLORER 0x00080000u

struct OPENFILENAME {
    DWORD Flags = 0;
    LPCSTR lpstrInitialDir = nullptr;
    LPCSTR lpstrTitle = nullptr;
    DWORD nFilterIndex = 1;
};

class CFileDialog {
public:
    // The filter is "Name|*.ext;*.ext2|Other|*.*||" as in the framework.
    CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                CWnd* pParentWnd = nullptr);
    virtual ~CFileDialog() = default;

    virtual int DoModal();
    CString GetPathName() const { return m_chemins.empty() ? CString() : m_chemins.front(); }
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    // Multiple selection (OFN_ALLOWMULTISELECT).
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;

    OPENFILENAME m_ofn;

    // The filter as Qt's dialog takes it, one "Name (patterns)" an entry: a name that names its
    // patterns already keeps them once; a filter without patterns (a bare ".ext") gives the
    // default extension's files first, then all files.
    static std::vector<CString> FiltresQt(const CString& filtre, const CString& extension);

private:
    static CString NomFichierSansDossier(const CString& chemin);

    BOOL m_bOuvrir;
    CString m_strExtension;
    CString m_strFichier;
    CString m_strFiltre;
    CWnd* m_pParent;
    std::vector<CString> m_chemins;
};
