#pragma once
// The folder chooser of the application: the layer's chooser with, when asked, a check box
// under the folder list, shown ticked, whose state the caller reads after OK.
#include "platform/ui/SECDirSelectDlg.h"

class CDirSelectDlg : public SECDirSelectDlg {
    DECLARE_DYNAMIC(CDirSelectDlg)
public:
    enum { IDC_CASE = 1153 };

    CDirSelectDlg(const CString& titre, const CString& initial, bool caseACocher, CWnd* pParent = nullptr);
    ~CDirSelectDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    bool IsCoche() const { return m_bCoche; }

protected:
    NCModeleDialogue Modele() const override;

private:
    bool m_bCase;
    bool m_bCoche = true;
};
