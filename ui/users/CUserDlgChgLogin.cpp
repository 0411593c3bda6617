/*
 * Lets someone pick another user and, once the choice is accepted, switches the running program
 * over to that user. OnInitDialog fills the list from ListeUsersGlobal, the handlers copy the
 * controls into m_utilisateur and m_mot_de_passe, and OnOK checks these before calling Change.
 * Change replaces the global UtilisateurCourant first, because the preferences, tree and document
 * path that follow are all taken from it.
 */
#include "ui/users/CUserDlgChgLogin.h"

#include "core/preferences/NCPreferenceLib.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CDocTemplate.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/registry/NCRegistre.h"
#include "services/registry/VersionLogiciel.h"
#include "services/users/ListeUsers.h"
#include "platform/ui/CWinApp.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/controls/ServicesConnexion.h"
#include "ui/trees/CTreeUsers.h"
#include "ui/users/CUserDlgDossiers.h"
#include "ui/users/CommandesUtilisateurs.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CUserDlgChgLogin, CDialog)

BEGIN_MESSAGE_MAP(CUserDlgChgLogin, CDialog)
ON_CBN_SELCHANGE(CUserDlgChgLogin::IDC_USER, OnSelchangeUser)
ON_EN_KILLFOCUS(CUserDlgChgLogin::IDC_PASSWORD, OnKillfocusPassword)
END_MESSAGE_MAP()

CUserDlgChgLogin::CUserDlgChgLogin(CWnd* pParent) : CDialog(IDD, pParent) {}

BOOL CUserDlgChgLogin::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_ok.AttacheBitmap(IDOK, NCBitmapButton::GAUCHE, 842, this);
    m_annuler.AttacheBitmap(IDCANCEL, NCBitmapButton::GAUCHE, 841, this);
    // Binds m_users to the combo box; the calls that fill and read the list below depend on it.
    m_users.SubclassDlgItem(IDC_USER, this);
    SetWindowText(
        CatalogueMessages.GetMessage(2, MsgChangerUtilisateur::GROUPE, MsgChangerUtilisateur::CHANGER_UTILISATEUR, 0));
    SetDlgItemText(
        1314, CatalogueMessages.GetMessage(2, MsgChangerUtilisateur::GROUPE, MsgChangerUtilisateur::UTILISATEUR, 0));
    SetDlgItemText(1337,
                   CatalogueMessages.GetMessage(2, MsgChangerUtilisateur::GROUPE, MsgChangerUtilisateur::MOT_PASSE, 0));
    SetDlgItemText(IDOK, CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0));
    SetDlgItemText(IDCANCEL,
                   CatalogueMessages.GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0));
    if (ListeUsersGlobal)
        for (UINT i = 0; i < ListeUsersGlobal->GetListe().GetNombre(); ++i)
            m_users.AddString(ListeUsersGlobal->GetListe().Element(i)->GetNom());
    ElargitListeNoms(m_users);
    // An exact search keeps a longer name with the same beginning from being picked. If the name
    // is absent, the search gives -1 and SetCurSel(-1) leaves nothing selected.
    if (UtilisateurCourant) m_users.SetCurSel(m_users.FindStringExact(-1, UtilisateurCourant->GetNom()));
    // SetCurSel sends no CBN_SELCHANGE, so the name is copied by hand; otherwise confirming
    // without touching the list would look up an empty name.
    m_users.GetWindowText(m_utilisateur);
    // OnOK does not check the password for an administrator, so its label and field are hidden.
    if (UtilisateurCourant && UtilisateurCourant->IsAdministrateur()) {
        GetDlgItem(1337)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_PASSWORD)->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void CUserDlgChgLogin::OnSelchangeUser() { m_users.GetWindowText(m_utilisateur); }

void CUserDlgChgLogin::OnKillfocusPassword() { GetDlgItemText(IDC_PASSWORD, m_mot_de_passe); }

void CUserDlgChgLogin::OnOK()
{
    // Read again because Enter confirms the dialog without the field losing the focus, in which
    // case OnKillfocusPassword has not run.
    GetDlgItemText(IDC_PASSWORD, m_mot_de_passe);
    if (UtilisateurCourant && ListeUsersGlobal) {
        // An unknown name gives null, which is tested before the password and ends in the same
        // message as a wrong one.
        CUser* choisi = ListeUsersGlobal->ChercheUtilisateur(m_utilisateur);
        // An administrator takes over any user; anyone else needs that user's password.
        if (!choisi || (!UtilisateurCourant->IsAdministrateur() && !choisi->VerifieMotDePasse(m_mot_de_passe)))
            AvertitUtilisateurs(CatalogueMessages.GetMessage(3, MsgMotPasseIncorrect::GROUPE,
                                                             MsgMotPasseIncorrect::MOT_PASSE_INCORRECT, 0));
        else
            Change();
    }
    // Reached after a refusal as well as after a change: the password is cleared and the dialog
    // closes with IDOK either way, so that result does not tell the caller whether the user
    // changed.
    m_mot_de_passe.Empty();
    NCServicesConnexion* app = GetServicesConnexion();
    if (NCCadreDocument* cadre = app ? app->GetCadreConnexion() : nullptr) cadre->AppliqueGrandesIcones();
    EndDialog(IDOK);
}

// Relies on OnOK having found both globals set and the name in the list; nothing is checked again
// here.
void CUserDlgChgLogin::Change()
{
    // Copied before the switch, since the tree needs the former name further down.
    const CString ancien = UtilisateurCourant->GetNom();
    UtilisateurCourant = ListeUsersGlobal->ChercheUtilisateur(m_utilisateur);
    VerifieRepertoiresUtilisateur();
    if (PreferencesCourantes) PreferencesCourantes->Charge(UtilisateurCourant->GetCheminPreferences());
    // A failed write only warns; the switch goes on.
    if (!EcritDernierUtilisateur(m_utilisateur))
        AvertitUtilisateurs(CatalogueMessages.GetMessage(
            3, MsgImpossibleCreerCle::GROUPE, MsgImpossibleCreerCle::IMPOSSIBLE_ECRIRE_REGISTRE_REGLAGES, 0));
    NCServicesConnexion* app = GetServicesConnexion();
    NCCadreDocument* cadre = app ? app->GetCadreConnexion() : nullptr;
    // Without a frame the switch ends here, with user and preferences already replaced. Past this
    // line app is not null either, since the frame came from it.
    if (!cadre) return;
    app->SetCleEspaces(GetCleRegistre() + m_utilisateur);
    CWinApp* application = AfxGetApp();
    // Each addition goes to the top of the list: the last value ends first.
    for (int i = 0; i < 4; ++i) {
        // Reads Workspace0 to Workspace3 under the new user's own key.
        CString fichier =
            RegistreProgramme.LitValeur(CString("Workspace") + char('0' + i),
                                        GetCleRegistre() + m_utilisateur + "\\__MRUFileList\\", HKEY_CURRENT_USER);
        // A stored "a.wsp" is listed as "a.ovn"; empty values are skipped.
        fichier.Replace(".wsp", ".ovn");
        if (!fichier.IsEmpty()) application->AddToRecentFileList(fichier);
    }
    if (CTreeUsers* arbre = ArbreUtilisateurs()) {
        // When all users are shown, the former user's root is folded and refilled; otherwise only
        // the current user is displayed.
        if (PreferencesCourantes && PreferencesCourantes->m_bAllUsers) {
            arbre->AfficheTousUtilisateurs();
            if (HTREEITEM racine = arbre->ChercheRacine(ancien)) {
                arbre->Replie(racine);
                arbre->RemplitItem(racine);
            }
        } else {
            arbre->AfficheUtilisateurCourant();
        }
        // Done for both displays: the new user's root is filled before it is unfolded.
        if (HTREEITEM racine = arbre->ChercheRacine(UtilisateurCourant->GetNom())) {
            arbre->RemplitItem(racine);
            arbre->Deploie(racine);
        }
    }
    cadre->MetAJourMenus();
    // A null path makes the template create a new document, which then gets a path built from its
    // title in the new user's folder.
    if (CDocTemplate* modele = app->GetModeleGamme())
        if (CDocument* gamme = modele->OpenDocumentFile(nullptr)) {
            const CString chemin = UtilisateurCourant->GetCheminComplet(REPERTOIRE_GAMMES, gamme->GetTitle());
            // FALSE keeps SetPathName from touching the recent files; the next line adds the path
            // itself, after the loop above, so it ends at the top.
            gamme->SetPathName(chemin, FALSE);
            application->AddToRecentFileList(chemin);
        }
}
