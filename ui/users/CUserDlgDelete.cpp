/*
 * Fills one list with the users that may be removed and a second with no and yes for the main
 * folder, then carries out the removal on OK. The selection handler and OK both turn the shown
 * name back into a user through the same lookup, so no user pointer is kept between events. The
 * removal itself is left to the global list, and its result decides whether the directory is saved
 * and the tree updated, or the person is only warned.
 */
#include "ui/users/CUserDlgDelete.h"

#include "core/files/UtilitairesTexte.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/ListeUsers.h"
#include "ui/trees/CTreeUsers.h"
#include "ui/users/CUserDlgDossiers.h"
#include "ui/users/CommandesUtilisateurs.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CUserDlgDelete, CDialog)

BEGIN_MESSAGE_MAP(CUserDlgDelete, CDialog)
ON_CBN_SELCHANGE(CUserDlgDelete::IDC_UTILISATEURS, OnSelchangeUtilisateurs)
END_MESSAGE_MAP()

CUserDlgDelete::CUserDlgDelete(CWnd* pParent) : CDialog(IDD, pParent) {}

BOOL CUserDlgDelete::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_ok.AttacheBitmap(IDOK, NCBitmapButton::GAUCHE, 842, this);
    m_annuler.AttacheBitmap(IDCANCEL, NCBitmapButton::GAUCHE, 841, this);
    m_utilisateurs.SubclassDlgItem(IDC_UTILISATEURS, this);
    m_dossiers.SubclassDlgItem(IDC_DOSSIERS, this);
    SetWindowText(CatalogueMessages.GetMessage(2, MsgSupprimerUtilisateur::GROUPE,
                                               MsgSupprimerUtilisateur::SUPPRIMER_UTILISATEUR, 0));
    SetDlgItemText(1541, CatalogueMessages.GetMessage(2, MsgSupprimerUtilisateur::GROUPE,
                                                      MsgSupprimerUtilisateur::UTILISATEUR, 0));
    SetDlgItemText(1552, CatalogueMessages.GetMessage(2, MsgSupprimerUtilisateur::GROUPE,
                                                      MsgSupprimerUtilisateur::SUPPRIMER_REPERTOIRES, 0));
    SetDlgItemText(IDOK, CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0));
    SetDlgItemText(IDCANCEL,
                   CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0));
    // Without a users directory the list stays empty; Choisi then gives null and OK closes the
    // dialog without changing anything.
    if (ListeUsersGlobal) {
        for (UINT i = 0; i < ListeUsersGlobal->GetListe().GetNombre(); ++i) {
            const CUser* u = ListeUsersGlobal->GetListe().Element(i);
            // The current user is left out by comparing pointers, so UtilisateurCourant must point
            // into this same list. The box holds the raw name, which Choisi expands again before
            // it searches.
            if (!u->IsParDefaut() && u != UtilisateurCourant) m_utilisateurs.AddString(u->GetNomBrut());
        }
    }
    ElargitListeNoms(m_utilisateurs);
    m_utilisateurs.SetCurSel(0);
    // No must be entry 0 and Yes entry 1: OnOK takes index 1 as the wish to delete the folder.
    m_dossiers.AddString(CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::NON, 0));
    m_dossiers.AddString(CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OUI, 0));
    m_dossiers.SetCurSel(0);
    // SetCurSel sends no selection notification, so the handler is called here to set the folder
    // list for the first user.
    OnSelchangeUtilisateurs();
    return TRUE;
}

CUser* CUserDlgDelete::Choisi() const
{
    CString nom;
    m_utilisateurs.GetWindowText(nom);
    return ListeUsersGlobal && !nom.IsEmpty() ? ListeUsersGlobal->ChercheUtilisateur(ExpandeVariables(nom)) : nullptr;
}

void CUserDlgDelete::OnSelchangeUtilisateurs()
{
    CUser* u = Choisi();
    if (!u) return;
    // Only a main folder that can go with its user may be chosen for deletion.
    if (!ListeUsersGlobal->IsDossierSupprimable(*u)) {
        // The index goes back to No before the list is disabled, because OnOK reads the index and
        // does not look at the enabled state.
        m_dossiers.SetCurSel(0);
        m_dossiers.EnableWindow(FALSE);
    } else {
        m_dossiers.EnableWindow(TRUE);
    }
}

void CUserDlgDelete::OnOK()
{
    CUser* u = Choisi();
    const bool avecDossiers = m_dossiers.GetCurSel() == 1;
    EndDialog(IDOK);
    if (!u) return;
    // Name and folder are copied before the removal, since u must not be used once
    // SupprimeUtilisateur has run, while the warnings and the tree search still need both.
    const CString nom = u->GetNom();
    const CString dossier = u->GetRepertoire(REPERTOIRE_PRINCIPAL);
    bool supprimeDossiers = avecDossiers;
    if (avecDossiers) {
        // No keeps the folders and still deletes the user.
        const int reponse = BoiteMessageApplication(
            CatalogueMessages.GetMessage(3, MsgSupprimerRepertoireTout::GROUPE,
                                         MsgSupprimerRepertoireTout::SUPPRIMER_REPERTOIRE_TOUT_CONTENU, 0) +
                dossier + " ?",
            MB_YESNOCANCEL | MB_ICONWARNING);
        if (reponse == IDCANCEL) return;
        supprimeDossiers = reponse == IDYES;
    }
    switch (ListeUsersGlobal->SupprimeUtilisateur(UtilisateurCourant, nom, supprimeDossiers)) {
    case ResultatGestion::Fait: break;
    // A folder that stayed on disk does not undo the removal: this case breaks out to the save and
    // the tree update, whereas the cases below return before them.
    case ResultatGestion::DossierNonSupprime:
        AvertitUtilisateurs(
            CatalogueMessages.GetMessage(3, MsgSupprimerRepertoireTout::GROUPE,
                                         MsgSupprimerRepertoireTout::IMPOSSIBLE_SUPPRIMER_TOUT_REPERTOIRE, 0) +
            dossier + "!");
        break;
    case ResultatGestion::DossierProtege:
        AvertitUtilisateurs(
            CatalogueMessages.GetMessage(3, MsgSupprimerRepertoireTout::GROUPE,
                                         MsgSupprimerRepertoireTout::REPERTOIRE_PRINCIPAL_CONTIENT_REPERTOIRES, 0));
        return;
    case ResultatGestion::Introuvable: return;
    default:
        AvertitUtilisateurs(CatalogueMessages.GetMessage(3, MsgNomUtilisateurVide::GROUPE,
                                                         MsgNomUtilisateurVide::SEUL_ADMINISTRATEUR_PEUT_FAIRE, 0));
        return;
    }
    EnregistreUtilisateurs();
    if (CTreeUsers* arbre = ArbreUtilisateurs())
        if (HTREEITEM racine = arbre->ChercheRacine(nom)) arbre->SupprimeItem(racine);
    RafraichitUtilisateurs(false);
}
