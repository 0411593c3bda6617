#include "apps/Wendrel/DialoguesAddin.h"

#include "apps/Wendrel/CTransfert.h"
#include "apps/Wendrel/CWendrelAddin.h"
#include "platform/ui/CListBox.h"

BOOL CRenameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_TEXTE, m_texte);
    if (CWnd* edition = GetDlgItem(IDC_TEXTE)) edition->SetFocus();
    return FALSE;
}

void CRenameDlg::OnOK()
{
    GetDlgItemText(IDC_TEXTE, m_texte);
    CDialog::OnOK();
}

INT_PTR LanceDialogueAddin(CDialog& dialogue)
{
    // Our layer reads the template when the dialog runs: the add-in's resources stay
    // current while it runs, then the host's come back.
    CWendrelAddin* addin = CWendrelAddin::GetInstance();
    if (addin) addin->SwitchResources();
    const INT_PTR r = dialogue.DoModal();
    if (addin) addin->RestoreResources();
    return r;
}

BEGIN_MESSAGE_MAP(CAddinUserDlg, CDialog)
ON_LBN_SELCHANGE(CAddinUserDlg::IDC_LISTE, OnSelection)
ON_LBN_DBLCLK(CAddinUserDlg::IDC_LISTE, OnDoubleClic)
ON_BN_CLICKED(CAddinUserDlg::IDC_NOUVEAU, OnNouveau)
END_MESSAGE_MAP()

CAddinUserDlg::CAddinUserDlg() : CDialog(IDD) {}

BOOL CAddinUserDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CWendrelAddin* addin = CWendrelAddin::GetInstance();
    auto* liste = static_cast<CListBox*>(GetDlgItem(IDC_LISTE));
    if (!addin || !liste) return TRUE;
    CAddinSettings& reglages = addin->GetSettings();
    int choisi = 0;
    int i = 0;
    for (const CString& nom : CTransfert::UserNames(reglages.GetUsersDirectory())) {
        liste->AddString(nom);
        if (nom.CompareNoCase(reglages.GetCurrentUser()) == 0) choisi = i;
        ++i;
    }
    if (liste->GetCount() > 0) {
        liste->SetCurSel(choisi);
        OnSelection();
    }
    return TRUE;
}

void CAddinUserDlg::OnSelection()
{
    CWendrelAddin* addin = CWendrelAddin::GetInstance();
    auto* liste = static_cast<CListBox*>(GetDlgItem(IDC_LISTE));
    const int i = liste ? liste->GetCurSel() : LB_ERR;
    if (!addin || i == LB_ERR) return;
    CString nom;
    liste->GetText(i, nom);
    addin->GetSettings().SetStateLine(1, nom);
}

void CAddinUserDlg::OnDoubleClic() { OnOK(); }

void CAddinUserDlg::OnOK()
{
    if (CWendrelAddin* addin = CWendrelAddin::GetInstance())
        addin->GetSettings().WriteStateFile(addin->GetAddinFolder());
    CDialog::OnOK();
}

void CAddinUserDlg::OnNouveau()
{
    CWendrelAddin* addin = CWendrelAddin::GetInstance();
    auto* liste = static_cast<CListBox*>(GetDlgItem(IDC_LISTE));
    if (!addin || !liste) return;
    CRenameDlg saisie("");
    if (LanceDialogueAddin(saisie) != IDOK) return;
    const CString nom = saisie.GetText();
    if (nom.IsEmpty()) return;
    for (int i = 0; i < liste->GetCount(); ++i) {
        CString present;
        liste->GetText(i, present);
        if (present.Left(nom.GetLength()).CompareNoCase(nom) == 0) return;
    }
    liste->SetCurSel(liste->AddString(nom));
    addin->GetSettings().SetStateLine(1, nom);
    CTransfert transfert(addin->GetHote(), addin->GetAddinFolder(), addin->GetSettings());
    transfert.RegisterUser(addin->GetSettings().GetUsersDirectory(), nom);
}
