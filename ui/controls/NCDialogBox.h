#pragma once
// The question dialog (461): one question, one line typed as the answer. The caller's text is
// shown first and becomes the answer on OK; Cancel leaves it as it was.
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBitmapButton.h"

class NCDialogBox : public CDialog {
    DECLARE_DYNAMIC(NCDialogBox)
public:
    enum { IDD = 461, IDC_QUESTION = 1793, IDC_REPONSE = 1794 };
    NCDialogBox(const char* titre, const char* question, CString* reponse, CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    NCBitmapButton m_ok, m_annuler;
    CString m_question;
    CString m_titre;
    CString* m_pReponse;
};
