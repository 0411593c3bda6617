#include "ui/setup/CPieceDlgNouvelle.h"

#include "platform/ui/WinControles.h"

namespace {
const NCModeleNomObjet kModele{445, 1683, 1673, 10, "prt", 64, 14};
}

BEGIN_MESSAGE_MAP(CPieceDlgNouvelle, CNomObjetDlg)
ON_EN_CHANGE(1683, OnChangeNom)
END_MESSAGE_MAP()

CPieceDlgNouvelle::CPieceDlgNouvelle(CUser* utilisateur, const CString& repertoire, CWnd* pParent)
    : CNomObjetDlg(kModele, utilisateur, repertoire, pParent)
{
}

void CPieceDlgNouvelle::OnChangeNom() { GetDlgItemText(m_modele.edit, m_sNom); }
