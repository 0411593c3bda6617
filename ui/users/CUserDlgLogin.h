#pragma once
// The login dialog (319): the user says who he is among the users of the directory, proves
// it with his password and logs in by opening one of his plans, starting a new plan or
// simply entering. Choosing a name makes that user current and loads his preferences, so
// that the plan list and the workspace box show his data; logging in writes LASTUSER and
// saves his preference file. Nobody logs in without his password.
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "platform/mfc/CStringList.h"
#include "ui/controls/NCBitmapButton.h"

class CUser;

class CUserDlgLogin : public CDialog {
    DECLARE_DYNAMIC(CUserDlgLogin)
public:
    enum { IDD = 319 };
    enum {
        IDC_USER = 1361,
        IDC_PASSWORD = 1534,
        IDC_LISTE_GAMMES = 1536,
        IDC_OUVRIR = 1537,
        IDC_NOUVEAU = 1540,
        IDC_SUPPRIMER = 1542,
        IDC_ESPACE = 1882,
    };

    explicit CUserDlgLogin(CWnd* pParent = nullptr);

    // The user shown first instead of LASTUSER (the command line's -u, DDE USER); a name
    // missing from the directory falls back to LASTUSER.
    void SetPreselection(const char* nom) { m_preselection = nom; }

    BOOL OnInitDialog() override;
    // Chooses the user of that name, loads his preferences and lists his plans; he becomes
    // the current user only once his password is checked (no such user: none chosen).
    void ChoisitUtilisateur(const char* nom);
    CUser* GetUtilisateurChoisi() const { return m_pChoisi; }

    CString m_utilisateur;
    CString m_mot_de_passe;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnSelchangeUser();
    void OnDblclkListe();
    void OnOuvrir();
    void OnNouveau();
    void OnSupprimer();
    void OnEspace();
    // A dialog that goes while it is the main window would post a quit that ends the next
    // loop; it gives the main window back to the frame first.
    void OnDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    CUser* m_pChoisi = nullptr;
    enum class Connexion { Ouvrir, Nouveau, Entrer };
    // Reads and checks the password; a wrong one empties the box and shows [3,3,1]. With
    // cacher, the main frame is the main window and the dialog is hidden meanwhile, and both
    // come back on failure.
    bool VerifieMotDePasse(bool cacher);
    void Reprend();
    // The selected plan made a full path (a shortcut replaced by its target); empty when none.
    CString GammeSelectionnee() const;
    void Connecte(Connexion action);

    CComboBox m_users;
    CEdit m_motDePasse;
    CListBox m_gammes;
    CButton m_espace;
    NCBitmapButton m_ok, m_annuler, m_ouvrir, m_nouveau, m_supprimer;
    CString m_preselection;
};

// The plans of a user as the login lists them: ".ovn" files then shortcuts of the plans
// folder and its subfolders that open as plans, relative to the folder, in byte order.
CStringList* ListeGammesUtilisateur(const CUser& utilisateur);
