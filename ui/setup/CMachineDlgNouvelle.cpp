/*
 * Turns typed text into an acceptable name for a file or folder, inside one folder fixed at
 * construction. OnOK trims the text and passes it to VerifieNom, which may complete it and answers
 * with a refusal text or an empty one. A refusal goes through Refuse and leaves the dialog open,
 * while an accepted name is stored and closes it. Nothing is created on disk here.
 */
#include "ui/setup/CMachineDlgNouvelle.h"

#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/users/CUser.h"
#include "ui/ressources/NumerosFenetres.h"

const char* const CMachineDlgNouvelle::EXTENSION = "mch";

namespace {

// An explicit folder wins over the user's own. VerifieNom appends the name to this result without
// adding a separator, so the normalising step must stay.
CString DossierMachines(CUser* utilisateur, const CString& dossier)
{
    CString d = dossier;
    if (d.IsEmpty())
        d = utilisateur ? utilisateur->GetRepertoire(REPERTOIRE_MACHINES)
                        : GetRepertoireUtilisateur(REPERTOIRE_MACHINES);
    NCFileSystem::NormaliseRepertoire(d);
    return d;
}

} // namespace

// m_dossier is computed from m_pUtilisateur, which works because the header declares the user
// before the folder; swapping those two members would read the pointer before it is set.
CMachineDlgNouvelle::CMachineDlgNouvelle(CUser* utilisateur, const CString& dossier, CWnd* parent)
    : CDialog(IDD, parent), m_pUtilisateur(utilisateur ? utilisateur : UtilisateurCourant),
      m_dossier(DossierMachines(m_pUtilisateur, dossier))
{
}

CMachineDlgNouvelle::CMachineDlgNouvelle(int mode, CWnd* parent)
    : CDialog(IDD, parent), m_nMode(mode == MODE_CINEMATIQUE ? MODE_CINEMATIQUE : MODE_INSTALLATION),
      m_pUtilisateur(UtilisateurCourant), m_dossier(DossierMachines(nullptr, CString()))
{
}

BOOL CMachineDlgNouvelle::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_boutons.Attache(this);
    SetWindowText(GetMessage(2, MsgNouvelleInstallationMachine::GROUPE,
                             MsgNouvelleInstallationMachine::NOUVELLE_INSTALLATION_MACHINE, m_nMode));
    SetDlgItemText(IDC_LIBELLE, GetMessage(2, MsgNouvelleInstallationMachine::GROUPE,
                                           MsgNouvelleInstallationMachine::NOM_INSTALLATION, m_nMode));
    SetDlgItemText(IDOK, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0));
    SetDlgItemText(IDCANCEL, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0));
    if (CWnd* nom = GetDlgItem(IDC_NOM)) nom->SetFocus();
    // FALSE keeps the focus just given to the name field; TRUE would let the dialog choose the
    // control itself.
    return FALSE;
}

CString CMachineDlgNouvelle::VerifieNom(CString& nom) const
{
    // An empty name is accepted as it is, and leaving here also keeps nom[0] below from indexing
    // an empty string.
    if (nom.IsEmpty()) return CString();
    // The name stays inside the folder: no drive, no leading separator, no climbing, no
    // wildcard.
    if (NCFileSystem::IsCheminAbsolu(nom) || nom[0] == '\\' || nom[0] == '/' || nom.Find("..") >= 0 ||
        nom.FindOneOf(":*?\"<>|") >= 0)
        return GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::EXTENSION_PAS_ACCEPTEE_DONNEZ, 0);
    // The extension is compared exactly: "MCH" is another extension.
    const CString extension = NCFileSystem::GetExtension(nom);
    if (!extension.IsEmpty() && extension != EXTENSION)
        return GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::EXTENSION_PAS_ACCEPTEE_DONNEZ, 0);
    // In installation mode "tour" becomes "tour.mch" in the caller's own string. This comes before
    // the existence test so that the test sees the final file name.
    if (m_nMode == MODE_INSTALLATION && extension.IsEmpty()) nom += CString(".") + EXTENSION;
    NCFileSystem fs;
    const CString chemin = m_dossier + nom;
    if (m_nMode == MODE_INSTALLATION && fs.Existe(chemin))
        return GetMessage(3, MsgFichierExisteDeja::GROUPE, MsgFichierExisteDeja::FICHIER_EXISTE_DEJA, 0);
    if (m_nMode == MODE_CINEMATIQUE && fs.IsRepertoire(chemin))
        return GetMessage(3, MsgFichierExisteDeja::GROUPE, MsgFichierExisteDeja::FICHIER_EXISTE_DEJA,
                          MsgFichierExisteDeja::CINEMATIQUE_NOM_EXISTE_DEJA);
    return CString();
}

void CMachineDlgNouvelle::Refuse(const CString& message)
{
    // Both the field and the stored name are emptied, so GetNom cannot return an earlier name
    // after a refusal.
    SetDlgItemText(IDC_NOM, "");
    m_nom.Empty();
    BoiteMessageApplication(message, MB_OK | MB_ICONWARNING);
    if (CWnd* nom = GetDlgItem(IDC_NOM)) nom->SetFocus();
}

void CMachineDlgNouvelle::OnOK()
{
    CString nom;
    GetDlgItemText(IDC_NOM, nom);
    nom.TrimLeft();
    nom.TrimRight();
    const CString refus = VerifieNom(nom);
    if (!refus.IsEmpty()) {
        Refuse(refus);
        return;
    }
    m_nom = nom;
    EndDialog(IDOK);
}
