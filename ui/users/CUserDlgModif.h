#pragma once
// The modify-user dialog (397): an administrator changes any user (name, rights, password,
// main folder and where each folder lies), any other user only himself, without his rights,
// his main folder or the kind of his folders. A folder whose place changes moves there.
#include "ui/users/CUserDlgDossiers.h"

class CUserDlgModif : public CUserDlgDossiers {
    DECLARE_DYNAMIC(CUserDlgModif)
public:
    enum { IDD = 397, IDC_UTILISATEURS = 1372 };
    explicit CUserDlgModif(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    // Fills the user and rights lists and shows the current user.
    void RemplitUtilisateurs();
    // Shows the user of that name in the form (no such user: the form stays as it is).
    void AfficheUtilisateur(const char* nom);
    CUser* GetUtilisateurModifie() const { return m_utilisateur_modifie; }

protected:
    void OnOK() override;
    void OnSelchangeUtilisateurs();
    CString DossierDepart() const override;
    CString TexteAutre(const Ligne& l) const override;
    DECLARE_MESSAGE_MAP()

private:
    CString m_nom_initial;
    CUser* m_utilisateur_modifie = nullptr;
    CComboBox m_utilisateurs;
};
