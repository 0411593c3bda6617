#pragma once
// The information dialog (631): the company details at the head of the users directory and
// the current user's name and e-mail address. Only an administrator changes the company and
// the name; any user his e-mail address.
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBitmapButton.h"

class CUserDlgInfo : public CDialog {
    DECLARE_DYNAMIC(CUserDlgInfo)
public:
    enum { IDD = 631, IDC_NOM_UTILISATEUR = 2604, IDC_EMAIL_UTILISATEUR = 2606 };
    explicit CUserDlgInfo(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    NCBitmapButton m_ok, m_annuler;
};
