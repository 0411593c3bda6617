#pragma once
// The name of a new fixture (".clp" in the user's fixture folder, or the folder given).
#include "ui/setup/CNomObjetDlg.h"

class CBrideDlgNouveau : public CNomObjetDlg {
public:
    explicit CBrideDlgNouveau(CUser* utilisateur = nullptr, const CString& repertoire = CString(),
                              CWnd* pParent = nullptr);
};
