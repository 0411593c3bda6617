#pragma once
// The change of user (357): the person at the program becomes another user without leaving
// it. The chosen user's password is asked unless the current user is an administrator; on
// success the chosen user is current with his preferences, recorded as the last user, and
// the main window takes his workspace key, his recent files and his user tree.
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBitmapButton.h"

class CUserDlgChgLogin : public CDialog {
    DECLARE_DYNAMIC(CUserDlgChgLogin)
public:
    enum { IDD = 357, IDC_USER = 1361, IDC_PASSWORD = 1534 };
    explicit CUserDlgChgLogin(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

    CString m_utilisateur;
    CString m_mot_de_passe;

protected:
    void OnOK() override;
    void OnSelchangeUser();
    void OnKillfocusPassword();
    DECLARE_MESSAGE_MAP()

private:
    // The chosen user made current (steps after the password check).
    void Change();
    CComboBox m_users;
    NCBitmapButton m_ok, m_annuler;
};
