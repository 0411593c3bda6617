#pragma once
// The sheet that holds the comparison's colour-scale page inside the comparison dialog. It
// is a child of the dialog, which deletes it.
#include <memory>

#include "platform/ui/CPropertySheet.h"

class CComparaisonDlgGenerale;
class CScene;
class NCComparParam;

class CComparaisonDlg : public CPropertySheet {
public:
    CComparaisonDlg(NCComparParam* parametres, CWnd* parent, CScene* scene);
    ~CComparaisonDlg() override;

    BOOL OnInitDialog() override;
    CComparaisonDlgGenerale& GetPage() { return *m_pPage; }

private:
    std::unique_ptr<CComparaisonDlgGenerale> m_pPage;
    CString m_sTitre;
};
