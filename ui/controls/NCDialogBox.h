#pragma once
// A question and an edit field (461): the field starts with the text given when it is not
// empty, and OK copies it back into that text.
#include "platform/ui/CDialog.h"

class NCDialogBox : public CDialog {
    DECLARE_DYNAMIC(NCDialogBox)
public:
    enum { IDD = 461, IDC_QUESTION = 2301, IDC_TEXTE = 2302 };

    NCDialogBox(const CString& titre, const CString& question, CString* texte, CWnd* pParent = nullptr);
    ~NCDialogBox() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_sTitre;
    CString m_sQuestion;
    CString* m_pTexte;
};
