#pragma once
// The name of a new part (".prt" in the user's part folder, or the folder given); the name follows the edit as it is typed.
#include "ui/setup/CNomObjetDlg.h"

class CPieceDlgNouvelle : public CNomObjetDlg {
public:
    enum { IDC_NOM = 1683 };

    explicit CPieceDlgNouvelle(CUser* utilisateur = nullptr, const CString& repertoire = CString(),
                               CWnd* pParent = nullptr);

protected:
    void OnChangeNom();
    DECLARE_MESSAGE_MAP()
};
