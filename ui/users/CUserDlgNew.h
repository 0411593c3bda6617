#pragma once
// The new-user dialog (318): an administrator creates a user of the users directory with
// his rights, password and folders; the folders are made on disk, the user gets a first
// preference file with the default preferences, and the user tree shows him.
#include "ui/users/CUserDlgDossiers.h"

class CUserDlgNew : public CUserDlgDossiers {
    DECLARE_DYNAMIC(CUserDlgNew)
public:
    enum { IDD = 318 };
    explicit CUserDlgNew(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    CUser* GetNouvelUtilisateur() const { return m_nouvel_utilisateur; }

protected:
    void OnOK() override;
    void OnKillfocusNom();
    CString DossierDepart() const override;
    DECLARE_MESSAGE_MAP()

private:
    CUser* m_nouvel_utilisateur = nullptr;
};
