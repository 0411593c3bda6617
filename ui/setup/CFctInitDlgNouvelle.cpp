/*
 * Asks for the name of a new variable file and leaves the making of it to a separate step. OnOK
 * accepts or refuses the typed name and keeps the outcome in m_sNom, while CreeFichier turns a
 * name into an empty file on disk. An empty name is accepted and means no file: the dialog closes
 * with IDOK, and CreeFichier answers it with an empty path.
 */
#include "ui/setup/CFctInitDlgNouvelle.h"

#include "platform/ui/NCBoitesMessage.h"
#include "platform/win32/OuvreFichier.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/paths/FonctionsChemin.h"
#include "services/users/CUser.h"
#include "ui/setup/CFctInitDlg.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CFctInitDlgNouvelle, CDialog)

CFctInitDlgNouvelle::CFctInitDlgNouvelle(const CString& repertoire, CWnd* pParent)
    : CDialog(IDD, pParent), m_sRepertoire(repertoire)
{
    if (m_sRepertoire.IsEmpty() && UtilisateurCourant)
        m_sRepertoire = UtilisateurCourant->GetRepertoire(REPERTOIRE_INITIALISATIONS);
    // OnOK appends the name straight to this text, so the folder has to be in its normal form
    // first.
    NCFileSystem::NormaliseRepertoire(m_sRepertoire);
}

BOOL CFctInitDlgNouvelle::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_boutons.Attache(this);
    SetWindowText(
        GetMessage(2, MsgNouveauFichierVariables::GROUPE, MsgNouveauFichierVariables::NOUVEAU_FICHIER_VARIABLES, 0));
    EcritTextes(*this, {{IDC_LIBELLE, 2, MsgNouveauFichierVariables::GROUPE, MsgNouveauFichierVariables::NOM, 0},
                        {IDOK, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0},
                        {IDCANCEL, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0}});
    return TRUE;
}

void CFctInitDlgNouvelle::OnOK()
{
    m_sNom = TexteControle(*this, IDC_NOM);
    if (m_sNom.IsEmpty()) {
        CDialog::OnOK();
        return;
    }
    const CString extension = NCFileSystem::GetExtension(m_sNom);
    // Only a leaf name: the file is made in the folder and nowhere else.
    if ((!extension.IsEmpty() && extension.CompareNoCase("var") != 0) || !IsNomFeuille(m_sNom)) {
        // A refusal skips the base OnOK, so the dialog stays open, and clears m_sNom, so a later
        // Cancel leaves no refused name behind.
        SetDlgItemText(IDC_NOM, "");
        m_sNom.Empty();
        AfxMessageBox(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::EXTENSION_PAS_ACCEPTEE_DONNEZ, 0),
                      MB_OK | MB_ICONWARNING);
        return;
    }
    if (extension.IsEmpty()) m_sNom += ".var";
    // Tested with the extension in place: "essai" is refused when essai.var exists.
    if (NCFileSystem(true).Existe(m_sRepertoire + m_sNom)) {
        SetDlgItemText(IDC_NOM, "");
        m_sNom.Empty();
        AfxMessageBox(GetMessage(3, MsgFichierExisteDeja::GROUPE, MsgFichierExisteDeja::FICHIER_EXISTE_DEJA, 0),
                      MB_OK | MB_ICONWARNING);
        return;
    }
    CDialog::OnOK();
}

CString CFctInitDlgNouvelle::CreeFichier(const CString& nom)
{
    if (nom.IsEmpty() || !UtilisateurCourant) return CString();
    // Everything from the first dot on is replaced: "essai.txt" gives essai.var, while ".var" has
    // no base and gives an empty result.
    const int point = nom.Find('.');
    const CString base = point >= 0 ? nom.Left(point) : nom;
    if (base.IsEmpty() || !IsNomFeuille(base)) return CString();
    const CString chemin = UtilisateurCourant->GetRepertoire(REPERTOIRE_INITIALISATIONS) + base + ".var";
    // An existing file is returned untouched, since opening it with "wb" would empty it.
    if (NCFileSystem(true).Existe(chemin)) return chemin;
    FILE* f = OuvreFichier(chemin, "wb");
    if (!f) return CString();
    fclose(f);
    return chemin;
}
