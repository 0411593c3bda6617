/*
 * Asks for a machine name and keeps it only if it can serve as a folder name. The two constructor
 * flags affect just the title and the label; the check is the same in each case. OnOK trims the
 * text, passes it to IsNomValide and stores it before closing.
 */
#include "apps/Travex/document/CNomMachineDlg.h"

#include "apps/Travex/common/NumerosTravex.h"
#include "services/application/CrochetsApplication.h"
#include "services/messages/CMessage.h"

namespace travex {

CNomMachineDlg::CNomMachineDlg(bool nouveau, bool serie, CWnd* parent)
    : CDialog(IDD, parent), m_bNouveau(nouveau), m_bSerie(serie)
{
}

bool CNomMachineDlg::IsNomValide(const CString& nom)
{
    // Two dots in a row are refused anywhere, so "a..b" fails as well as "..".
    if (nom.IsEmpty() || nom == "." || nom.Find("..") >= 0) return false;
    for (int i = 0; i < nom.GetLength(); ++i) {
        // Where char is signed, an accented letter such as 0xE9 would be negative and pass for a
        // control character; as unsigned it is 233 and is accepted.
        const unsigned char c = static_cast<unsigned char>(nom[i]);
        if (c < 32 || c == 127) return false;
    }
    // Separators and the characters that a Windows file name cannot hold.
    if (nom.FindOneOf("\\/:*?\"<>|") >= 0) return false;
    // A name a Windows folder cannot take.
    const char last = nom[nom.GetLength() - 1];
    // The index is valid because the empty name was refused above. "M1." fails here.
    return last != ' ' && last != '.';
}

BOOL CNomMachineDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_ok.AttacheBitmap(IDOK, this, 231);
    m_annuler.AttacheBitmap(IDCANCEL, this, 230);
    if (m_bSerie) {
        SetWindowText(GetMessage(2, MsgNouvelleMachineSerie::GROUPE, MsgNouvelleMachineSerie::NOUVELLE_MACHINE_SERIE,
                                 m_bNouveau ? 0 : MsgNouvelleMachineSerie::ENREGISTRER_MACHINE_SERIE_SOUS));
        SetDlgItemText(IDC_LIBELLE,
                       GetMessage(2, MsgNouvelleMachineSerie::GROUPE, MsgNouvelleMachineSerie::NOM_MACHINE, 0));
    } else {
        SetWindowText(GetMessage(2, MsgNouvelleMachineParallele::GROUPE,
                                 MsgNouvelleMachineParallele::NOUVELLE_MACHINE_PARALLELE,
                                 m_bNouveau ? 0 : MsgNouvelleMachineParallele::ENREGISTRER_MACHINE_PARALLELE_SOUS));
        SetDlgItemText(IDC_LIBELLE,
                       GetMessage(2, MsgNouvelleMachineParallele::GROUPE, MsgNouvelleMachineParallele::NOM_MACHINE, 0));
    }
    SetDlgItemText(IDOK, GetMessage(6, MsgBoutons::GROUPE, MsgBoutons::OK, 0));
    SetDlgItemText(IDCANCEL, GetMessage(6, MsgBoutons::GROUPE, MsgBoutons::ANNULER, 0));
    if (CWnd* edition = GetDlgItem(IDC_NOM)) edition->SetFocus();
    // FALSE tells the dialog manager to leave the focus on the name field set above.
    return FALSE;
}

void CNomMachineDlg::OnOK()
{
    CString nom;
    GetDlgItemText(IDC_NOM, nom);
    nom.TrimLeft();
    nom.TrimRight();
    // The trimmed text is tested, so " M1 " is accepted as "M1". A refused name leaves the dialog
    // open and m_nom unchanged.
    if (!IsNomValide(nom)) {
        BoiteMessageApplication(
            GetMessage(3, MsgErreursFichiers::GROUPE, MsgErreursFichiers::NOM_MACHINE_NOM_SIMPLE, 0),
            MB_OK | MB_ICONEXCLAMATION);
        if (CWnd* edition = GetDlgItem(IDC_NOM)) edition->SetFocus();
        return;
    }
    m_nom = nom;
    CDialog::OnOK();
}

} // namespace travex
