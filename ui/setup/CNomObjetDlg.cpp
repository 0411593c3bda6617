/*
 * Asks for the name of a new object and accepts it only if its extension fits the kind, it is a
 * plain file name and no such file exists in the target folder. A refusal empties the edit and
 * leaves the dialog open. IDOK alone doesn't prove that a name was given, so the caller must also
 * test GetNom.
 */
#include "ui/setup/CNomObjetDlg.h"

#include "platform/ui/WinControles.h"
#include "platform/ui/NCBoitesMessage.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/users/CUser.h"
#include "ui/controls/UtilitairesControles.h"
#include "ui/ressources/NumerosFenetres.h"

CNomObjetDlg::CNomObjetDlg(const NCModeleNomObjet& modele, CUser* utilisateur, const CString& repertoire, CWnd* pParent)
    : CDialog(modele.dialogue, pParent), m_modele(modele),
      m_pUtilisateur(utilisateur ? utilisateur : UtilisateurCourant), m_sRepertoire(repertoire)
{
    // A folder given by the caller wins; otherwise the user's folder for this kind is used.
    if (m_sRepertoire.IsEmpty() && m_pUtilisateur) m_sRepertoire = m_pUtilisateur->GetRepertoire(modele.repertoire);
    // OnOK appends the name directly to this string, so it must be normalised first.
    NCFileSystem::NormaliseRepertoire(m_sRepertoire);
}

BOOL CNomObjetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(CatalogueMessages.GetMessage(2, m_modele.cleTitre, 0, 0));
    SetDlgItemText(m_modele.libelle,
                   CatalogueMessages.GetMessage(2, m_modele.cleTitre, MsgDialogueNomObjet::LIBELLE, 0));
    SetDlgItemText(IDOK, CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0));
    SetDlgItemText(IDCANCEL,
                   CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0));
    m_ok.AttacheBitmap(IDOK, NCBitmapButton::GAUCHE, 842, this);
    m_annuler.AttacheBitmap(IDCANCEL, NCBitmapButton::GAUCHE, 841, this);
    if (!m_sNom.IsEmpty()) SetDlgItemText(m_modele.edit, m_sNom);
    return TRUE;
}

// m_sNom is emptied too, so that GetNom can't return a refused name.
void CNomObjetDlg::Refuse(const CString& message, UINT type)
{
    SetDlgItemText(m_modele.edit, "");
    m_sNom.Empty();
    AfxMessageBox(message, type);
}

void CNomObjetDlg::OnOK()
{
    GetDlgItemText(m_modele.edit, m_sNom);
    if (m_sNom.IsEmpty()) {
        EndDialog(IDOK);
        return;
    }
    const CString extension = NCFileSystem::GetExtension(m_sNom);
    // For a kind with extension abc, cale becomes cale.abc, cale.abc stays as typed and cale.xyz
    // is refused.
    if (!extension.IsEmpty() && extension != m_modele.extension) {
        Refuse(CatalogueMessages.GetMessage(3, MsgErreursFenetres::GROUPE,
                                            MsgErreursFenetres::EXTENSION_PAS_ACCEPTEE_DONNEZ, 0),
               MB_OK);
        return;
    }
    CString nom = m_sNom;
    if (extension.IsEmpty()) nom += CString(".") + m_modele.extension;
    // The caller writes the new object at this name in the folder: a folder part or a way
    // out of the folder would write elsewhere.
    if (!IsNomFeuilleSur(nom)) {
        // The text is joined before the call, so it still holds the name that Refuse empties.
        Refuse(CatalogueMessages.GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::NOM_REFUSE_SEUL_NOM, 0) +
                   m_sNom,
               MB_OK);
        return;
    }
    NCFileSystem fs;
    if (fs.Existe(m_sRepertoire + nom)) {
        Refuse(CatalogueMessages.GetMessage(3, m_modele.cleExiste, MsgDialogueNomObjet::EXISTE, 0),
               MB_OK | MB_ICONWARNING);
        return;
    }
    // The completed name replaces the typed one only after the last check.
    m_sNom = nom;
    EndDialog(IDOK);
}
