#pragma once
// The delete-user dialog (405): an administrator removes a user (neither the public user nor
// himself) from the users directory and, when asked, deletes his main folder with all it
// holds; a main folder written with an environment reference is never deleted.
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBitmapButton.h"

class CUser;

class CUserDlgDelete : public CDialog {
    DECLARE_DYNAMIC(CUserDlgDelete)
public:
    enum { IDD = 405, IDC_UTILISATEURS = 1542, IDC_DOSSIERS = 1553 };
    explicit CUserDlgDelete(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    void OnSelchangeUtilisateurs();
    DECLARE_MESSAGE_MAP()

private:
    CUser* Choisi() const;
    CComboBox m_utilisateurs, m_dossiers;
    NCBitmapButton m_ok, m_annuler;
};
