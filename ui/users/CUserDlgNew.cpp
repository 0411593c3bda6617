/*
 * Prepares an empty form with default folders, then turns it into a user of the directory. Leaving
 * the name box derives the main folder from the users' root and the name, and OnOK checks the
 * entries before CreeUtilisateur decides on rights and on names already taken. Only after a
 * successful creation are the directory and a first preference file written. m_nouvel_utilisateur
 * holds the result for the caller and is null until then.
 */
#include "ui/users/CUserDlgNew.h"

#include "core/files/UtilitairesTexte.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/registry/NCRegistre.h"
#include "services/registry/VersionLogiciel.h"
#include "ui/preferences/NCPreferenceLibOVN.h"
#include "ui/users/CommandesUtilisateurs.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CUserDlgNew, CUserDlgDossiers)

BEGIN_MESSAGE_MAP(CUserDlgNew, CUserDlgDossiers)
ON_EN_KILLFOCUS(CUserDlgDossiers::IDC_NOM, OnKillfocusNom)
END_MESSAGE_MAP()

namespace {

// The users' root folder of the installation.
CString RacineUtilisateurs()
{
    CString racine = RegistreProgramme.LitValeur("REPUSERS", GetCleRegistre(), HKEY_LOCAL_MACHINE);
    // OnKillfocusNom and OnOK append a name directly to this path, so they depend on the
    // normalised form ending with a separator.
    return NCFileSystem::NormaliseRepertoire(racine);
}

} // namespace

CUserDlgNew::CUserDlgNew(CWnd* pParent) : CUserDlgDossiers(IDD, false, pParent) {}

BOOL CUserDlgNew::OnInitDialog()
{
    CUserDlgDossiers::OnInitDialog();
    SetWindowText(
        CatalogueMessages.GetMessage(2, MsgNouvelUtilisateur::GROUPE, MsgNouvelUtilisateur::NOUVEL_UTILISATEUR, 0));
    const struct {
        int id, c;
    } textes[] = {{1306, MsgNouvelUtilisateur::NOM},
                  {IDC_LIBELLE_ADMINISTRATEUR, MsgNouvelUtilisateur::ADMINISTRATEUR},
                  {1337, MsgNouvelUtilisateur::MOT_PASSE},
                  {1369, MsgNouvelUtilisateur::CONFIRMATION},
                  {1332, MsgNouvelUtilisateur::REPERTOIRE_PRINCIPAL}};
    for (const auto& t : textes)
        SetDlgItemText(t.id, CatalogueMessages.GetMessage(2, MsgNouvelUtilisateur::GROUPE, t.c, 0));
    for (int i = 0; i < NombreLignes; ++i) {
        const Ligne& l = Lignes[i];
        // Row labels start at message 9 in this group, against 10 in the modify dialog: row 0
        // takes 9, row 3 takes 12.
        SetDlgItemText(int(l.libelle), CatalogueMessages.GetMessage(2, MsgNouvelUtilisateur::GROUPE, 9 + i, 0));
        SetDlgItemText(int(l.local),
                       CatalogueMessages.GetMessage(2, MsgNouvelUtilisateur::GROUPE, MsgNouvelUtilisateur::LOCAL, 0));
        SetDlgItemText(int(l.publique),
                       CatalogueMessages.GetMessage(2, MsgNouvelUtilisateur::GROUPE, MsgNouvelUtilisateur::PUBLIC, 0));
        SetDlgItemText(int(l.autre),
                       CatalogueMessages.GetMessage(2, MsgNouvelUtilisateur::GROUPE, MsgNouvelUtilisateur::AUTRE, 0));
        // Rows with these slots start as public (option 2) with the path from FormePublique; the
        // others start as local (option 1) with their default text. Slot 7, for example, starts
        // public. It is only a proposal, as OnOK reads the rows back.
        const bool publique = l.slot == 2 || l.slot == 7 || l.slot == 13 || l.slot == 15 || l.slot == 18;
        MontreOption(l, publique ? 2 : 1, publique ? FormePublique(l) : TexteDefaut(l));
    }
    m_administrateur.ResetContent();
    m_administrateur.AddString(
        CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::NON, 0));
    m_administrateur.AddString(
        CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OUI, 0));
    // Index 0 is No, added first, so a new user gets administrator rights only by an explicit
    // choice.
    m_administrateur.SetCurSel(0);
    return TRUE;
}

// Starts from the users' root, whatever the main folder box holds.
CString CUserDlgNew::DossierDepart() const { return RacineUtilisateurs(); }

void CUserDlgNew::OnKillfocusNom() { SetDlgItemText(IDC_PRINCIPAL, RacineUtilisateurs() + Texte(IDC_NOM) + "\\"); }

void CUserDlgNew::OnOK()
{
    // Expanded before the test, so a name made only of variables that expand to nothing counts as
    // empty. The expanded form is also the one stored, unlike in the modify dialog.
    const CString nom = ExpandeVariables(Texte(IDC_NOM));
    if (nom.IsEmpty()) {
        AvertitUtilisateurs(CatalogueMessages.GetMessage(3, MsgNomUtilisateurVideRepertoirePrincipal::GROUPE,
                                                         MsgNomUtilisateurVideRepertoirePrincipal::NOM_UTILISATEUR_VIDE,
                                                         0));
        return;
    }
    // Kept as typed: the expansions below serve the tests only, so variables in the path reach
    // LitDossiers intact.
    CString principal = Texte(IDC_PRINCIPAL);
    if (ExpandeVariables(principal).IsEmpty()) {
        AvertitUtilisateurs(
            CatalogueMessages.GetMessage(3, MsgNomUtilisateurVideRepertoirePrincipal::GROUPE,
                                         MsgNomUtilisateurVideRepertoirePrincipal::REPERTOIRE_PRINCIPAL_VIDE, 0));
        return;
    }
    if (ExpandeVariables(principal) == RacineUtilisateurs()) principal += nom;
    if (Texte(IDC_MOT_DE_PASSE) != Texte(IDC_CONFIRMATION)) {
        AvertitUtilisateurs(CatalogueMessages.GetMessage(
            3, MsgNomUtilisateurVideRepertoirePrincipal::GROUPE,
            MsgNomUtilisateurVideRepertoirePrincipal::MOT_PASSE_CONFIRMATION_DIFFERENT, 0));
        return;
    }
    if (!ListeUsersGlobal) return;
    DefinitionUtilisateur d;
    d.nom = nom;
    d.motDePasse = Texte(IDC_MOT_DE_PASSE);
    CString droits;
    m_administrateur.GetWindowText(droits);
    d.administrateur = droits == TexteOui();
    LitDossiers(d, principal);
    ResultatGestion resultat;
    // The current user is passed along because the directory, not this dialog, decides whether he
    // may create users; the reason for a failure comes back in resultat.
    m_nouvel_utilisateur = ListeUsersGlobal->CreeUtilisateur(UtilisateurCourant, d, &resultat);
    // A refused request or a name already taken says why and keeps the dialog open.
    switch (resultat) {
    case ResultatGestion::Refuse:
        AvertitUtilisateurs(CatalogueMessages.GetMessage(3, MsgNomUtilisateurVide::GROUPE,
                                                         MsgNomUtilisateurVide::SEUL_ADMINISTRATEUR_PEUT_FAIRE, 0));
        return;
    case ResultatGestion::NomPris:
        AvertitUtilisateurs(
            CatalogueMessages.GetMessage(3, MsgNomUtilisateurVideRepertoirePrincipal::GROUPE,
                                         MsgNomUtilisateurVideRepertoirePrincipal::UTILISATEUR_NOM_EXISTE_DEJA, 0));
        return;
    default: break;
    }
    // EndDialog only marks the modal loop to end; the dialog object stays valid and the lines
    // below still run before DoModal returns.
    EndDialog(IDOK);
    // Results other than the two refusals above also close the dialog, so the pointer is tested
    // before anything is saved.
    if (!m_nouvel_utilisateur) return;
    EnregistreUtilisateurs();
    NCPreferenceLibOVN defaut;
    // Writes default preferences to the new user's own path, so that a file is there when he first
    // logs in.
    defaut.SauveSous(m_nouvel_utilisateur->GetCheminPreferences());
    if (PreferencesCourantes && PreferencesCourantes->m_bAllUsers) RafraichitUtilisateurs(false);
}
