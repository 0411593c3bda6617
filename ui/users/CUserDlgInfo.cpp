/*
 * Shows the company details and the current user's name and e-mail address, and writes them back
 * on OK. A table of edit ids and member pointers drives both directions for the company, so the
 * two loops cannot fall out of step. Administrator rights are worked out separately on opening and
 * on OK: the first decides what can be edited, the second what is stored.
 */
#include "ui/users/CUserDlgInfo.h"

#include "services/application/ObjetsProgramme.h"
#include "services/users/ListeUsers.h"
#include "ui/users/CUserDlgDossiers.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CUserDlgInfo, CDialog)

namespace {

// The company edits and the directory's value each shows, in the order OK writes them back.
struct Champ {
    // The id must exist in the dialog, because OnInitDialog uses the result of GetDlgItem without
    // testing it.
    int edition;
    // A pointer to member, applied to the global directory when the dialog is filled or read; a
    // new company field needs only its member, its edit and a line in the table below.
    CString ListeUsers::*valeur;
};
const Champ Champs[] = {
    {2601, &ListeUsers::m_sAdresseSociete}, {2608, &ListeUsers::m_sCodePostalSociete},
    {2603, &ListeUsers::m_sFaxSociete},     {2600, &ListeUsers::m_sNomSociete},
    {2602, &ListeUsers::m_sTelSociete},     {2610, &ListeUsers::m_sVilleSociete},
    {2605, &ListeUsers::m_sEMailSociete},
};

} // namespace

CUserDlgInfo::CUserDlgInfo(CWnd* pParent) : CDialog(IDD, pParent) {}

BOOL CUserDlgInfo::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_ok.AttacheBitmap(IDOK, NCBitmapButton::GAUCHE, 842, this);
    m_annuler.AttacheBitmap(IDCANCEL, NCBitmapButton::GAUCHE, 841, this);
    SetWindowText(CatalogueMessages.GetMessage(2, MsgInformations::GROUPE, MsgInformations::INFORMATIONS, 0));
    // Each entry gives a control and the last two numbers of its message; 0 as the last one
    // selects the heading of a block, as for 2592 and 2598.
    const struct {
        int id, b, c;
    } textes[] = {{2592, MsgInformations::SOCIETE, 0},
                  {2593, MsgInformations::SOCIETE, MsgInformations::NOM},
                  {2594, MsgInformations::SOCIETE, MsgInformations::ADRESSE},
                  {2607, MsgInformations::SOCIETE, MsgInformations::CODE_POSTAL},
                  {2609, MsgInformations::SOCIETE, MsgInformations::VILLE},
                  {2595, MsgInformations::SOCIETE, MsgInformations::TELEPHONE},
                  {2596, MsgInformations::SOCIETE, MsgInformations::FAX},
                  {2597, MsgInformations::SOCIETE, MsgInformations::E_MAIL},
                  {2598, MsgInformations::UTILISATEUR, 0},
                  {1306, MsgInformations::UTILISATEUR, MsgInformations::NOM_2},
                  {2599, MsgInformations::UTILISATEUR, MsgInformations::E_MAIL_2}};
    for (const auto& t : textes)
        SetDlgItemText(t.id, CatalogueMessages.GetMessage(2, MsgInformations::GROUPE, t.b, t.c));
    SetDlgItemText(IDOK, CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0));
    SetDlgItemText(IDCANCEL,
                   CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0));
    // Without a current user nobody counts as administrator, so the company edits and the name
    // stay disabled.
    const bool administrateur = UtilisateurCourant && UtilisateurCourant->IsAdministrateur();
    for (const Champ& c : Champs) {
        if (ListeUsersGlobal) SetDlgItemText(c.edition, ListeUsersGlobal->*c.valeur);
        // The values are shown to everyone; only the editing depends on the rights.
        GetDlgItem(c.edition)->EnableWindow(administrateur);
    }
    if (UtilisateurCourant) {
        SetDlgItemText(IDC_NOM_UTILISATEUR, UtilisateurCourant->GetNom());
        SetDlgItemText(IDC_EMAIL_UTILISATEUR, UtilisateurCourant->GetWeb());
    }
    GetDlgItem(IDC_NOM_UTILISATEUR)->EnableWindow(administrateur);
    return TRUE;
}

void CUserDlgInfo::OnOK()
{
    // What a user without full rights cannot change is written back as it was shown.
    const bool administrateur = UtilisateurCourant && UtilisateurCourant->IsAdministrateur();
    CString t;
    if (ListeUsersGlobal && administrateur)
        for (const Champ& c : Champs) {
            GetDlgItemText(c.edition, t);
            ListeUsersGlobal->*c.valeur = t;
        }
    if (UtilisateurCourant) {
        if (administrateur) {
            GetDlgItemText(IDC_NOM_UTILISATEUR, t);
            // A name another user has is refused, as in the modify dialog.
            const CUser* homonyme = ListeUsersGlobal ? ListeUsersGlobal->ChercheUtilisateur(t) : nullptr;
            // Finding the current user himself is no clash, which lets an unchanged name through.
            if (homonyme && homonyme != UtilisateurCourant) {
                AvertitUtilisateurs(CatalogueMessages.GetMessage(
                    3, MsgNomUtilisateurVideRepertoirePrincipal::GROUPE,
                    MsgNomUtilisateurVideRepertoirePrincipal::UTILISATEUR_NOM_EXISTE_DEJA, 0));
                // Returning before EndDialog keeps the dialog open, so that another name can be
                // typed.
                return;
            }
            // The edit was filled from GetNom, so comparing with GetNom again means an untouched
            // name causes no rename.
            if (t != UtilisateurCourant->GetNom()) UtilisateurCourant->Renomme(t);
        }
        // Read outside the administrator branch, because this edit is open to any user.
        GetDlgItemText(IDC_EMAIL_UTILISATEUR, t);
        UtilisateurCourant->SetWeb(t);
    }
    // A failed save has already been reported by this call, and the dialog closes all the same.
    EnregistreUtilisateurs();
    EndDialog(IDOK);
}
