#include "ui/setup/CPieceDlgNouvelle.h"

#include "platform/ui/WinControles.h"

namespace {
const NCModeleNomObjet kModele{445, CPieceDlgNouvelle::IDC_NOM, 1673, 10, "prt", 64, 14};
}

BEGIN_MESSAGE_MAP(CPieceDlgNouvelle, CNomObjetDlg)
ON_EN_CHANGE(CPieceDlgNouvelle::IDC_NOM, OnChangeNom)
END_MESSAGE_MAP()

CPieceDlgNouvelle::CPieceDlgNouvelle(CUser* utilisateur, const CString& repertoire, CWnd* pParent)
    : CNomObjetDlg(kModele, utilisateur, repertoire, pParent)
{
}

void CPieceDlgNouvelle::OnChangeNom() { GetDlgItemText(m_modele.edit, m_sNom); }
