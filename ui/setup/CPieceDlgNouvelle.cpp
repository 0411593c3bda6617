/*
 * Asks for a new part's name, giving the shared name dialog the part's folder, extension and
 * messages.
 */
#include "ui/setup/CPieceDlgNouvelle.h"

#include "platform/ui/WinControles.h"
#include "services/users/RepertoiresUtilisateur.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {
const NCModeleNomObjet kModele{445,
                               CPieceDlgNouvelle::IDC_NOM,
                               1673,
                               REPERTOIRE_PIECES,
                               "prt",
                               MsgNouvellePiece::GROUPE,
                               MsgPieceExisteDeja::GROUPE};
}

BEGIN_MESSAGE_MAP(CPieceDlgNouvelle, CNomObjetDlg)
ON_EN_CHANGE(CPieceDlgNouvelle::IDC_NOM, OnChangeNom)
END_MESSAGE_MAP()

CPieceDlgNouvelle::CPieceDlgNouvelle(CUser* utilisateur, const CString& repertoire, CWnd* pParent)
    : CNomObjetDlg(kModele, utilisateur, repertoire, pParent)
{
}

// Runs at each change of the name field, so m_sNom follows the text as it is typed, an emptied
// field included.
void CPieceDlgNouvelle::OnChangeNom() { GetDlgItemText(m_modele.edit, m_sNom); }
