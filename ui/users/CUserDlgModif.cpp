/*
 * Fills, shows and reads back the form that edits an existing user, on top of the folder rows that
 * CUserDlgDossiers provides. The constructor notes the current user's name; RemplitUtilisateurs
 * fills the lists and passes that name to AfficheUtilisateur, which a later choice in the user
 * list goes through as well. AfficheUtilisateur sets m_utilisateur_modifie, the user that
 * TexteAutre and OnOK then work on. What is typed stays in the controls until OnOK gathers it in a
 * DefinitionUtilisateur and hands it to ListeUsersGlobal, so choosing another user first replaces
 * unsaved entries.
 */
#include "ui/users/CUserDlgModif.h"

#include "core/files/UtilitairesTexte.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "ui/users/CommandesUtilisateurs.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CUserDlgModif, CUserDlgDossiers)

BEGIN_MESSAGE_MAP(CUserDlgModif, CUserDlgDossiers)
ON_CBN_SELCHANGE(CUserDlgModif::IDC_UTILISATEURS, OnSelchangeUtilisateurs)
END_MESSAGE_MAP()

CUserDlgModif::CUserDlgModif(CWnd* pParent) : CUserDlgDossiers(IDD, true, pParent)
{
    // The raw name is kept, variables unexpanded; the places that search by it expand it first.
    // Without a current user it stays empty.
    if (UtilisateurCourant) m_nom_initial = UtilisateurCourant->GetNomBrut();
}

BOOL CUserDlgModif::OnInitDialog()
{
    CUserDlgDossiers::OnInitDialog();
    // Attaches the member to the control, which has to happen before RemplitUtilisateurs adds
    // names through it.
    m_utilisateurs.SubclassDlgItem(IDC_UTILISATEURS, this);
    SetWindowText(CatalogueMessages.GetMessage(2, MsgUtilisateurModifier::GROUPE, MsgUtilisateurModifier::TITRE, 0));
    const struct {
        int id, c;
    } textes[] = {{1371, MsgUtilisateurModifier::UTILISATEUR_MODIFIER},
                  {1306, MsgUtilisateurModifier::NOM},
                  {IDC_LIBELLE_ADMINISTRATEUR, MsgUtilisateurModifier::ADMINISTRATEUR},
                  {1337, MsgUtilisateurModifier::NOUVEAU_MOT_PASSE},
                  {1369, MsgUtilisateurModifier::CONFIRMATION},
                  {1332, MsgUtilisateurModifier::REPERTOIRE_PRINCIPAL}};
    for (const auto& t : textes)
        SetDlgItemText(t.id, CatalogueMessages.GetMessage(2, MsgUtilisateurModifier::GROUPE, t.c, 0));
    for (int i = 0; i < NombreLignes; ++i) {
        const Ligne& l = Lignes[i];
        // Row labels are consecutive messages from 10 on, in the order of Lignes: row 0 takes
        // message 10, row 3 takes 13. Reordering Lignes means reordering these messages too.
        SetDlgItemText(int(l.libelle), CatalogueMessages.GetMessage(2, MsgUtilisateurModifier::GROUPE, 10 + i, 0));
        SetDlgItemText(int(l.local), CatalogueMessages.GetMessage(2, MsgUtilisateurModifier::GROUPE,
                                                                  MsgUtilisateurModifier::LOCAL, 0));
        SetDlgItemText(int(l.publique), CatalogueMessages.GetMessage(2, MsgUtilisateurModifier::GROUPE,
                                                                     MsgUtilisateurModifier::PUBLIC, 0));
        SetDlgItemText(int(l.autre), CatalogueMessages.GetMessage(2, MsgUtilisateurModifier::GROUPE,
                                                                  MsgUtilisateurModifier::AUTRE, 0));
    }
    // Comes after the texts above, because for a user without administrator rights it replaces the
    // administrator label just set.
    RemplitUtilisateurs();
    return TRUE;
}

void CUserDlgModif::RemplitUtilisateurs()
{
    // With no current user or no directory the lists are left alone and m_utilisateur_modifie
    // stays null, so OnOK has nobody to change.
    if (!UtilisateurCourant || !ListeUsersGlobal) return;
    const bool administrateur = UtilisateurCourant->IsAdministrateur();
    m_utilisateurs.ResetContent();
    if (administrateur) {
        for (UINT i = 0; i < ListeUsersGlobal->GetListe().GetNombre(); ++i)
            m_utilisateurs.AddString(ListeUsersGlobal->GetListe().Element(i)->GetNom());
    } else {
        m_utilisateurs.AddString(UtilisateurCourant->GetNom());
    }
    m_administrateur.ResetContent();
    if (administrateur) {
        // No is added before Yes, giving them the indexes 0 and 1 that AfficheUtilisateur selects
        // by.
        m_administrateur.AddString(
            CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::NON, 0));
        m_administrateur.AddString(
            CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OUI, 0));
    } else {
        // The rights list is hidden and left empty; the label carries the answer instead, its own
        // text followed by No.
        m_administrateur.ShowWindow(SW_HIDE);
        SetDlgItemText(
            IDC_LIBELLE_ADMINISTRATEUR,
            CatalogueMessages.GetMessage(2, MsgUtilisateurModifier::GROUPE, MsgUtilisateurModifier::ADMINISTRATEUR, 0) +
                " " + CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::NON, 0));
    }
    // Selecting an entry from code raises no CBN_SELCHANGE, so the form is filled by the direct
    // call that follows.
    m_utilisateurs.SetCurSel(m_utilisateurs.FindStringExact(-1, ExpandeVariables(m_nom_initial)));
    AfficheUtilisateur(m_nom_initial);
}

void CUserDlgModif::AfficheUtilisateur(const char* nom)
{
    CUser* u = ListeUsersGlobal ? ListeUsersGlobal->ChercheUtilisateur(ExpandeVariables(nom)) : nullptr;
    // Set before the test, so an unknown name also clears the user being modified: the form keeps
    // its old contents, but OnOK then returns without changing anyone.
    m_utilisateur_modifie = u;
    if (!u) return;
    const bool administrateur = UtilisateurCourant && UtilisateurCourant->IsAdministrateur();
    m_administrateur.SetCurSel(u->IsAdministrateur() ? 1 : 0);
    SetDlgItemText(IDC_NOM, u->GetNomBrut());
    // The default user's name stays locked even for an administrator.
    GetDlgItem(IDC_NOM)->EnableWindow(administrateur && !u->IsParDefaut());
    // The stored password is never shown.
    SetDlgItemText(IDC_MOT_DE_PASSE, "");
    // Both boxes start empty and therefore equal, so OnOK's confirmation check passes when no new
    // password is wanted; the stored one is then kept.
    SetDlgItemText(IDC_CONFIRMATION, "");
    SetDlgItemText(IDC_PRINCIPAL, u->GetNomRepertoire(REPERTOIRE_PRINCIPAL));
    GetDlgItem(IDC_PRINCIPAL)->EnableWindow(administrateur);
    GetDlgItem(IDC_PARCOURIR_PRINCIPAL)->EnableWindow(administrateur);
    for (const Ligne& l : Lignes) {
        GetDlgItem(int(l.publique))->EnableWindow(!u->IsParDefaut());
        // 1 is a local folder, shown relative to the main folder, 2 a public one and 3 any other
        // place, shown as its full path.
        switch (u->GetTypeRepertoire(l.slot)) {
        case 1:
            MontreOption(l, 1, u->GetCheminRelatifRepertoire(REPERTOIRE_PRINCIPAL, u->GetRepertoire(l.slot)));
            break;
        case 2: MontreOption(l, 2, FormePublique(l)); break;
        case 3: MontreOption(l, 3, u->GetRepertoire(l.slot)); break;
        default: break;
        }
        // Runs after MontreOption, so these restrictions have the last word on the row's controls.
        // The kind of folder is fixed for every row, while the path and its browse button are
        // disabled for locked slots only.
        if (!administrateur) {
            for (UINT id : {l.local, l.publique, l.autre}) GetDlgItem(int(id))->EnableWindow(FALSE);
            if (ListeUsers::IsSlotVerrouille(l.slot))
                for (UINT id : {l.edition, l.parcourir}) GetDlgItem(int(id))->EnableWindow(FALSE);
        }
    }
}

void CUserDlgModif::OnSelchangeUtilisateurs()
{
    CString nom;
    m_utilisateurs.GetWindowText(nom);
    AfficheUtilisateur(nom);
}

// Reads the box and not the stored user, so a main folder just typed already counts.
CString CUserDlgModif::DossierDepart() const { return Texte(IDC_PRINCIPAL); }

CString CUserDlgModif::TexteAutre(const Ligne& l) const
{
    // Proposes the folder the user has now as the starting path; with no user shown, the row keeps
    // its own text.
    return m_utilisateur_modifie ? m_utilisateur_modifie->GetRepertoire(l.slot) : Texte(l.edition);
}

// Checks the input before touching anything, and each early return leaves the dialog open with its
// entries. The question about the open plan comes last before the change, so a mistyped password
// does not close a plan.
void CUserDlgModif::OnOK()
{
    const CString nom = Texte(IDC_NOM);
    if (nom.IsEmpty()) {
        AvertitUtilisateurs(CatalogueMessages.GetMessage(3, MsgNomUtilisateurVide::GROUPE,
                                                         MsgNomUtilisateurVide::NOM_UTILISATEUR_VIDE, 0));
        return;
    }
    if (!m_utilisateur_modifie || !ListeUsersGlobal) return;
    if (Texte(IDC_MOT_DE_PASSE) != Texte(IDC_CONFIRMATION)) {
        AvertitUtilisateurs(CatalogueMessages.GetMessage(3, MsgNomUtilisateurVide::GROUPE,
                                                         MsgNomUtilisateurVide::MOT_PASSE_CONFIRMATION_DIFFERENT, 0));
        return;
    }
    DefinitionUtilisateur d;
    // The name goes in as typed, matching the raw name the form shows; expanding it here would
    // replace a variable with its present value.
    d.nom = nom;
    d.motDePasse = Texte(IDC_MOT_DE_PASSE);
    CString droits;
    // A hidden rights list gives no rights.
    if (UtilisateurCourant && UtilisateurCourant->IsAdministrateur()) m_administrateur.GetWindowText(droits);
    // For a user without administrator rights droits is still empty, which differs from Yes, so
    // the definition asks for no rights.
    d.administrateur = droits == TexteOui();
    LitDossiers(d, Texte(IDC_PRINCIPAL));
    // Changing the current user may move the folders his open plan lies in, so the plan is closed
    // first. Cancel or a failed save abandons the change. Another user's folders need no such
    // question.
    if (m_utilisateur_modifie == UtilisateurCourant &&
        !FermeGammeOuverte(CatalogueMessages.GetMessage(3, MsgNomUtilisateurVide::GROUPE,
                                                        MsgNomUtilisateurVide::ENREGISTRER_GAMME_OUVERTE_AVANT, 0)))
        return;
    switch (ListeUsersGlobal->ModifieUtilisateur(UtilisateurCourant, m_utilisateur_modifie, d)) {
    case ResultatGestion::Fait: break;
    case ResultatGestion::NomPris:
        AvertitUtilisateurs(
            CatalogueMessages.GetMessage(3, MsgNomUtilisateurVideRepertoirePrincipal::GROUPE,
                                         MsgNomUtilisateurVideRepertoirePrincipal::UTILISATEUR_NOM_EXISTE_DEJA, 0));
        return;
    default:
        AvertitUtilisateurs(CatalogueMessages.GetMessage(3, MsgNomUtilisateurVide::GROUPE,
                                                         MsgNomUtilisateurVide::SEUL_ADMINISTRATEUR_PEUT_FAIRE, 0));
        return;
    }
    // Reached only when the change was made: the directory is written, then the tree is refilled,
    // since names may have changed.
    EnregistreUtilisateurs();
    RafraichitUtilisateurs(true);
    EndDialog(IDOK);
}
