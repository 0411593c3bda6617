#pragma once
// The name of a new stock (".rgh" in the user's stock folder, or the folder given).
#include "ui/setup/CNomObjetDlg.h"

class CBrutDlgNouveau : public CNomObjetDlg {
public:
    explicit CBrutDlgNouveau(CUser* utilisateur = nullptr, const CString& repertoire = CString(),
                             CWnd* pParent = nullptr);
};
