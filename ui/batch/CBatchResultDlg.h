#pragma once
// The results of the last batch run of a chosen user (596): one row a plan of the user's
// consumed batch whose output exists (name, date, error and output lines), from which the plan
// is opened or its report shown. The caller reads the open request after the dialog.
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListCtrl.h"
#include "ui/controls/NCBitmapButton.h"

class CUser;

class CBatchResultDlg : public CDialog {
    DECLARE_DYNAMIC(CBatchResultDlg)
public:
    enum {
        IDD = 596,
        IDC_OUVRIR = 2444,
        IDC_EDITION = 2445,
        IDC_LISTE = 2446,
        IDC_UTILISATEURS = 2455,
    };

    explicit CBatchResultDlg(CWnd* pParent = nullptr);
    ~CBatchResultDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    bool IsOuverture() const { return m_nOuverture == 1; }
    const CString& GetPlanAOuvrir() const { return m_sPlan; }
    CUser* GetUtilisateurPlan() const { return m_pUtilisateur; }
    CListCtrl& GetListe() { return m_liste; }

    // The user named by the users box; null when none.
    CUser* GetUtilisateurChoisi();
    // The plan of row n: the (n+1)-th plan of the user's consumed batch whose output exists.
    CString GetPlanLigne(int ligne);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChangeUtilisateur();
    void OnOuvrir();
    void OnEdition();
    // Shows the report of one plan (the report viewer, modal).
    virtual void MontreRapport(const CString& plan, CUser& utilisateur);
    DECLARE_MESSAGE_MAP()

private:
    void RemplitListe();

    CListCtrl m_liste;
    NCBitmapButton m_ok, m_edition, m_ouvrir;
    CComboBox m_utilisateurs;
    CString m_sPlan;
    BYTE m_nOuverture = 0;
    CUser* m_pUtilisateur = nullptr;
};
