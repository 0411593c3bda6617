#pragma once
// The machine builder's login: the user chooses his name, types his password and may choose
// one of his machines (a sub-folder of his machines folder holding a control.kin). Nobody is
// logged in without his password.
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "ui/controls/NCBitmapButton.h"

class CUser;

namespace travex {

class CUserLoginTravexDlg : public CDialog {
public:
    enum {
        IDD = 162,
        IDC_OK = 6090,
        IDC_ANNULER = 6089,
        IDC_IMAGE = 1182,
        IDC_LIBELLE_USER = 1184,
        IDC_USER = 1183,
        IDC_LIBELLE_PASSWORD = 6101,
        IDC_PASSWORD = 1027,
        IDC_LIBELLE_MACHINES = 6099,
        IDC_MACHINES = 6100,
    };

    explicit CUserLoginTravexDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    CUser* GetUtilisateurChoisi() const { return m_pUtilisateur; }
    int GetMachineChoisie() const { return m_nMachine; }
    // The control.kin of the machine chosen at OK; empty when none.
    const CString& GetCheminMachine() const { return m_cheminMachine; }
    // The user of that name becomes the chosen one and his machines are listed.
    void ChoisitUtilisateur(const char* nom);

protected:
    void OnSelchangeUser();
    void OnSelchangeMachine();
    void OnDblclkMachine();
    void OnAnnuler() { EndDialog(IDCANCEL); }
    DECLARE_MESSAGE_MAP()

private:
    void RemplitMachines();

    CUser* m_pUtilisateur = nullptr;
    int m_nMachine = -1;
    int m_nPrecedente = -1;
    CString m_cheminMachine;
    CComboBox m_users;
    CListBox m_machines;
    NCBitmapButton m_ok;
    NCBitmapButton m_annuler;
};

} // namespace travex
