#include "apps/Travex/document/CNomMachineDlg.h"

#include "services/application/CrochetsApplication.h"
#include "services/messages/CMessage.h"

namespace travex {

CNomMachineDlg::CNomMachineDlg(bool nouveau, bool serie, CWnd* parent)
    : CDialog(IDD, parent), m_bNouveau(nouveau), m_bSerie(serie)
{
}

bool CNomMachineDlg::IsNomValide(const CString& nom)
{
    if (nom.IsEmpty() || nom == "." || nom.Find("..") >= 0) return false;
    for (int i = 0; i < nom.GetLength(); ++i) {
        const unsigned char c = static_cast<unsigned char>(nom[i]);
        if (c < 32 || c == 127) return false;
    }
    // Separators and the characters that a Windows file name cannot hold.
    if (nom.FindOneOf("\\/:*?\"<>|") >= 0) return false;
    // A name a Windows folder cannot take.
    const char last = nom[nom.GetLength() - 1];
    return last != ' ' && last != '.';
}

BOOL CNomMachineDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_ok.AttacheBitmap(IDOK, this, 231);
    m_annuler.AttacheBitmap(IDCANCEL, this, 230);
    const int g = m_bSerie ? 12 : 151;
    SetWindowText(GetMessage(2, g, 0, m_bNouveau ? 0 : 1));
    SetDlgItemText(IDC_LIBELLE, GetMessage(2, g, 1, 0));
    SetDlgItemText(IDOK, GetMessage(6, 1, 1, 0));
    SetDlgItemText(IDCANCEL, GetMessage(6, 1, 2, 0));
    if (CWnd* edition = GetDlgItem(IDC_NOM)) edition->SetFocus();
    return FALSE;
}

void CNomMachineDlg::OnOK()
{
    CString nom;
    GetDlgItemText(IDC_NOM, nom);
    nom.TrimLeft();
    nom.TrimRight();
    if (!IsNomValide(nom)) {
        BoiteMessageApplication(GetMessage(3, 11, 27, 0), MB_OK | MB_ICONEXCLAMATION);
        if (CWnd* edition = GetDlgItem(IDC_NOM)) edition->SetFocus();
        return;
    }
    m_nom = nom;
    CDialog::OnOK();
}

} // namespace travex
