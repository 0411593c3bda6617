/*
 * Checks a typed file name, then saves a new NCOutilLib under it with the two correction modes
 * picked from lists. The constructor settles the folder, OnInitDialog fills the texts and lists,
 * and OnOK does the work in order: name, extension, existing file, modes, save. A refused name or
 * a failed save returns before EndDialog, so the dialog stays open. GetNom and the mode getters
 * give the user's choices once the dialog has ended with IDOK.
 */
#include "ui/tools/COutilsDlgNouvelleLibrairie.h"

#include <cerrno>
#include <cstring>

#include "platform/ui/CComboBox.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/WinIdentifiants.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "tools/library/NCOutilLib.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

COutilsDlgNouvelleLibrairie::COutilsDlgNouvelleLibrairie(CUser* utilisateur, const CString& dossier, CWnd* parent)
    : CDialog(IDD, parent), m_dossier(dossier), m_pUtilisateur(utilisateur ? utilisateur : UtilisateurCourant)
{
    if (m_dossier.IsEmpty() && m_pUtilisateur) m_dossier = m_pUtilisateur->GetRepertoire(REPERTOIRE_OUTILS);
    // OnOK joins the folder and the name with no separator between them, so it counts on the
    // folder being put in its normal form here.
    NCFileSystem::NormaliseRepertoire(m_dossier);
}

BOOL COutilsDlgNouvelleLibrairie::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_boutons.Attache(this);
    SetWindowText(
        GetMessage(2, MsgNouvelleLibrairieOutils::GROUPE, MsgNouvelleLibrairieOutils::NOUVELLE_LIBRAIRIE_OUTILS, 0));
    EcritTextes(
        *this,
        {{IDOK, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0},
         {IDCANCEL, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0},
         {IDC_LIBELLE_NOM, 2, MsgNouvelleLibrairieOutils::GROUPE, MsgNouvelleLibrairieOutils::NOM, 0},
         {IDC_GROUPE, 2, MsgNouvelleLibrairieOutils::GROUPE, MsgNouvelleLibrairieOutils::COMPENSATION_DEFAUT, 0},
         {IDC_LIBELLE_RAYON, 2, MsgNouvelleLibrairieOutils::GROUPE, MsgNouvelleLibrairieOutils::RAYON, 0},
         {IDC_LIBELLE_LONGUEUR, 2, MsgNouvelleLibrairieOutils::GROUPE, MsgNouvelleLibrairieOutils::LONGUEUR, 0}});
    if (CComboBox* rayon = ListeControle(*this, IDC_RAYON)) {
        rayon->ResetContent();
        // Texts 5 to 8 are added in order for indexes 0 to 3, and OnOK uses the index itself as
        // the mode: adding or moving a row changes the number that is stored.
        for (int c = 5; c <= 8; ++c) rayon->AddString(GetMessage(2, MsgNouvelleLibrairieOutils::GROUPE, c, 0));
        rayon->SetCurSel(0);
    }
    if (CComboBox* longueur = ListeControle(*this, IDC_LONGUEUR)) {
        longueur->ResetContent();
        for (int c = 9; c <= 11; ++c) longueur->AddString(GetMessage(2, MsgNouvelleLibrairieOutils::GROUPE, c, 0));
        longueur->SetCurSel(0);
    }
    return TRUE;
}

// Clears m_nom along with the field, so that GetNom returns nothing if the user cancels after a
// refusal.
void COutilsDlgNouvelleLibrairie::RefuseNom(int a, int b, int c, int d)
{
    SetDlgItemText(IDC_NOM, "");
    m_nom.Empty();
    AfxMessageBox(GetMessage(a, b, c, d), MB_OK | MB_ICONWARNING);
}

void COutilsDlgNouvelleLibrairie::OnOK()
{
    GetDlgItemText(IDC_NOM, m_nom);
    m_nom.TrimLeft();
    m_nom.TrimRight();
    // A library is one file of the folder: the name is a plain file name.
    if (m_nom.IsEmpty() || m_nom.FindOneOf("\\/:*?\"<>|") >= 0 || m_nom == "." || m_nom == "..") {
        RefuseNom(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::TAPEZ_NOM_FICHIER_LIBRAIRIE, 0);
        return;
    }
    const CString extension = NCFileSystem::GetExtension(m_nom);
    if (!extension.IsEmpty() && extension != "lib") {
        RefuseNom(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::EXTENSION_PAS_ACCEPTEE_DONNEZ, 0);
        return;
    }
    // "tour" becomes "tour.lib" before the test for an existing file, so both spellings meet the
    // same file.
    if (extension.IsEmpty()) m_nom += ".lib";
    const CString chemin = m_dossier + m_nom;
    NCFileSystem fs;
    if (fs.Existe(chemin)) {
        RefuseNom(3, MsgNomFichierExiste::GROUPE, MsgNomFichierExiste::FICHIER_NOM_EXISTE_DEJA, 0);
        return;
    }
    const CComboBox* rayon = ListeControle(*this, IDC_RAYON);
    const int r = rayon ? rayon->GetCurSel() : -1;
    // Index 0, 2 or 3 is kept; index 1, no selection (-1) or a missing list gives 1.
    m_nModeRayon = r == 0 || r == 2 || r == 3 ? r : 1;
    const CComboBox* longueur = ListeControle(*this, IDC_LONGUEUR);
    const int l = longueur ? longueur->GetCurSel() : -1;
    // Here 0 is the fallback for no selection or a missing list.
    m_nModeLongueur = l == 1 || l == 2 ? l : 0;

    NCOutilLib lib;
    lib.SetModeCorrectionRayon(m_nModeRayon);
    lib.SetModeCorrectionLongueur(m_nModeLongueur);
    lib.SetModifie(true);
    // A library that cannot be written (its folder gone or read-only) is said, and the dialog
    // stays open for another name or a cancel.
    errno = 0;
    if (lib.SauveSous(chemin) != 0) {
        // Copied at once, because the calls that build the message may change errno. It was zeroed
        // before the save, so 0 here means that no system reason is known and an empty one is
        // passed.
        const int erreur = errno;
        AfxMessageBox(TexteEchecEcriture(chemin, erreur ? std::strerror(erreur) : ""), MB_OK | MB_ICONWARNING);
        return;
    }
    GetServicesVues().RafraichitArbreUtilisateur(false);
    EndDialog(IDOK);
}
