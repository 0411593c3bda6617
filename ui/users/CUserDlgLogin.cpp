/*
 * Asks who is working and with which plan, then enters, opens a plan, starts a new one or deletes
 * one. Choosing a name sets m_pChoisi, loads that user's preferences and lists his plans. The
 * actions first go through the password check, which is where m_pChoisi becomes
 * UtilisateurCourant. Connecte then finishes the login: it updates the trees, records the last
 * user, saves the preferences and closes the dialog. The dialog may be hidden during this, so a
 * failure has to bring it back.
 */
#include "ui/users/CUserDlgLogin.h"

#include "core/preferences/NCPreferenceLib.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/registry/NCRegistre.h"
#include "services/registry/VersionLogiciel.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/controls/ServicesConnexion.h"
#include "ui/trees/CTreeUsers.h"
#include "ui/users/CommandesUtilisateurs.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CUserDlgLogin, CDialog)

BEGIN_MESSAGE_MAP(CUserDlgLogin, CDialog)
ON_CBN_SELCHANGE(CUserDlgLogin::IDC_USER, OnSelchangeUser)
ON_LBN_DBLCLK(CUserDlgLogin::IDC_LISTE_GAMMES, OnDblclkListe)
ON_BN_CLICKED(CUserDlgLogin::IDC_OUVRIR, OnOuvrir)
ON_BN_CLICKED(CUserDlgLogin::IDC_NOUVEAU, OnNouveau)
ON_BN_CLICKED(CUserDlgLogin::IDC_SUPPRIMER, OnSupprimer)
ON_BN_CLICKED(CUserDlgLogin::IDC_ESPACE, OnEspace)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

void Avertit(const CString& texte) { BoiteMessageApplication(texte, MB_OK | MB_ICONWARNING); }

CString Message(int a, int b, int c) { return CatalogueMessages.GetMessage(a, b, c, 0); }

// The file a list entry stands for: its full path in the plans folder, a shortcut replaced
// by its target.
CString FichierEntree(const CUser& u, const CString& entree)
{
    NCFileSystem fs;
    // The entry is relative to the plans folder, as ListeGammesUtilisateur left it, so the full
    // path is built before the shortcut test and its resolution.
    CString chemin = fs.GetCheminAbsolu(u.GetCheminComplet(REPERTOIRE_GAMMES, entree));
    if (NCFileSystem::IsRaccourci(chemin)) chemin = fs.ResoudRaccourci(chemin);
    return chemin;
}

} // namespace

// Returns a new list that the caller must delete; it is empty, not null, when nothing is found.
// Entries are paths relative to the plans folder, and a shortcut stays listed under its own name.
CStringList* ListeGammesUtilisateur(const CUser& u)
{
    NCFileSystem fs;
    const CString dossier = u.GetRepertoire(REPERTOIRE_GAMMES);
    CStringList* liste =
        fs.ListeFichiers2Motifs(dossier + "*.ovn", dossier + "*.lnk", NCFileSystem::MasqueFichiers, true);
    if (!liste) liste = new CStringList;
    // The list is walked from the tail, and GetPrev moves pos on before the current node is
    // touched, so removing that node does not disturb the walk.
    POSITION pos = liste->GetTailPosition();
    while (pos) {
        const POSITION courante = pos;
        const CString entree = liste->GetPrev(pos);
        CString fichier = entree;
        if (NCFileSystem::IsRaccourci(fichier)) fichier = fs.ResoudRaccourci(fichier);
        NCGamme essai;
        // The type is checked on the target of a shortcut, not on the shortcut itself. One that
        // resolves to nothing is dropped, as is a file for which VerifieType gives anything but 0.
        if (fichier.IsEmpty() || essai.VerifieType(fichier) != 0)
            liste->RemoveAt(courante);
        else
            liste->SetAt(courante, u.GetCheminRelatif(REPERTOIRE_GAMMES, entree));
    }
    NCFileSystem::TrieListe(*liste, true);
    return liste;
}

CUserDlgLogin::CUserDlgLogin(CWnd* pParent) : CDialog(IDD, pParent) {}

// The base OnInitDialog triggers this exchange, which attaches the control members to their
// windows; the lists and the check box cannot be used before it has run.
void CUserDlgLogin::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_USER, m_users);
    DDX_Control(pDX, IDC_PASSWORD, m_motDePasse);
    DDX_Control(pDX, IDC_LISTE_GAMMES, m_gammes);
    DDX_Control(pDX, IDC_ESPACE, m_espace);
}

BOOL CUserDlgLogin::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetVersionLogiciel());
    m_ok.AttacheBitmap(IDOK, NCBitmapButton::GAUCHE, 842, this);
    m_annuler.AttacheBitmap(IDCANCEL, NCBitmapButton::GAUCHE, 841, this);
    m_ouvrir.AttacheBitmap(IDC_OUVRIR, NCBitmapButton::GAUCHE, 865, this);
    m_nouveau.AttacheBitmap(IDC_NOUVEAU, NCBitmapButton::GAUCHE, 853, this);
    m_supprimer.AttacheBitmap(IDC_SUPPRIMER, NCBitmapButton::GAUCHE, 867, this);
    const struct {
        int id, a, b, c;
    } textes[] = {{1314, 2, MsgConnexion::GROUPE, MsgConnexion::UTILISATEUR},
                  {1337, 2, MsgConnexion::GROUPE, MsgConnexion::MOT_PASSE},
                  {1539, 2, MsgConnexion::GROUPE, MsgConnexion::GAMMES},
                  {IDC_OUVRIR, 2, MsgConnexion::GROUPE, MsgConnexion::OUVRIR},
                  {IDC_NOUVEAU, 2, MsgConnexion::GROUPE, MsgConnexion::NOUVELLE},
                  {IDC_SUPPRIMER, 2, MsgConnexion::GROUPE, MsgConnexion::SUPPRIMER},
                  {IDOK, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK},
                  {IDCANCEL, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER},
                  {IDC_ESPACE, 2, MsgConnexion::GROUPE, MsgConnexion::CHARGER_ESPACE_TRAVAIL_GAMME}};
    for (const auto& t : textes)
        if (CWnd* w = GetDlgItem(t.id)) w->SetWindowText(Message(t.a, t.b, t.c));

    m_users.ResetContent();
    if (ListeUsersGlobal)
        for (UINT i = 0; i < ListeUsersGlobal->GetListe().GetNombre(); ++i)
            m_users.AddString(ListeUsersGlobal->GetListe().Element(i)->GetNom());
    // The user to select is sought in three steps: the preselection, then the last user recorded
    // in the registry, then the first entry. A negative index means not found, so an unknown
    // preselection also falls back to the registry.
    int choix = m_preselection.IsEmpty() ? -1 : m_users.FindStringExact(-1, m_preselection);
    if (choix < 0)
        choix =
            m_users.FindStringExact(-1, RegistreProgramme.LitValeur("LASTUSER", GetCleRegistre(), HKEY_CURRENT_USER));
    m_users.SetCurSel(choix < 0 ? 0 : choix);
    m_users.GetWindowText(m_utilisateur);
    ChoisitUtilisateur(m_utilisateur);
    return TRUE;
}

void CUserDlgLogin::ChoisitUtilisateur(const char* nom)
{
    CUser* u = ListeUsersGlobal ? ListeUsersGlobal->ChercheUtilisateur(nom) : nullptr;
    // Set even when the name is unknown: with a null choice the password check fails, so the
    // previously chosen user cannot be entered by mistake.
    m_pChoisi = u;
    if (!u) return;
    VerifieRepertoiresUtilisateur(u);
    // Must come before the workspace box is set below, which shows m_bWorkspace of the preferences
    // just loaded.
    if (PreferencesCourantes) PreferencesCourantes->Charge(u->GetCheminPreferences());

    m_gammes.ResetContent();
    CStringList* liste = ListeGammesUtilisateur(*u);
    // The widest entry becomes the horizontal extent, because a list box does not work out its own
    // scroll width.
    int largeur = 0;
    CClientDC dc(this);
    for (POSITION pos = liste->GetHeadPosition(); pos;) {
        const CString& entree = liste->GetNext(pos);
        m_gammes.AddString(entree);
        largeur = std::max(largeur, int(dc.GetTextExtent(entree).cx));
    }
    delete liste;
    m_gammes.SetHorizontalExtent(largeur);
    m_gammes.SetCurSel(0);
    m_espace.SetCheck(PreferencesCourantes && PreferencesCourantes->m_bWorkspace ? BST_CHECKED : BST_UNCHECKED);
}

void CUserDlgLogin::OnSelchangeUser()
{
    m_users.GetWindowText(m_utilisateur);
    ChoisitUtilisateur(m_utilisateur);
}

// Compares the typed password with the chosen user's and makes him current on success. With cacher
// the dialog is hidden first and stays hidden on success, so the caller must call Reprend if it
// then gives up; on failure it is shown again here.
bool CUserDlgLogin::VerifieMotDePasse(bool cacher)
{
    m_motDePasse.GetWindowText(m_mot_de_passe);
    if (cacher) {
        NCServicesConnexion* services = GetServicesConnexion();
        // The application's main window is moved to the frame before the dialog disappears;
        // Reprend makes the dialog the main window again.
        AfxGetApp()->m_pMainWnd = services ? services->GetFenetreCadre() : nullptr;
        ShowWindow(SW_HIDE);
    }
    // The chosen user becomes current only with his password.
    if (m_pChoisi && m_pChoisi->VerifieMotDePasse(m_mot_de_passe)) {
        UtilisateurCourant = m_pChoisi;
        return true;
    }
    m_motDePasse.SetWindowText("");
    m_mot_de_passe.Empty();
    Avertit(Message(3, MsgMotPasseIncorrect::GROUPE, MsgMotPasseIncorrect::MOT_PASSE_INCORRECT));
    if (cacher) Reprend();
    return false;
}

void CUserDlgLogin::OnDestroy()
{
    CWinApp* app = AfxGetApp();
    NCServicesConnexion* services = GetServicesConnexion();
    // The main window must not keep pointing to a dialog that is being destroyed. If it was
    // already moved to the frame, it is left alone.
    if (app && app->m_pMainWnd == this) app->m_pMainWnd = services ? services->GetFenetreCadre() : nullptr;
    CDialog::OnDestroy();
}

void CUserDlgLogin::Reprend()
{
    AfxGetApp()->m_pMainWnd = this;
    ShowWindow(SW_SHOW);
}

CString CUserDlgLogin::GammeSelectionnee() const
{
    const int i = m_gammes.GetCurSel();
    // An empty result stands for no selection or no chosen user; Connecte tests for it before
    // opening.
    if (i < 0 || !m_pChoisi) return CString();
    CString entree;
    m_gammes.GetText(i, entree);
    return FichierEntree(*m_pChoisi, entree);
}

// To be called after a successful check with hiding. The parts that need the services or the frame
// are skipped when these are absent, but the last user and the preferences are still written.
void CUserDlgLogin::Connecte(Connexion action)
{
    NCServicesConnexion* app = GetServicesConnexion();
    if (action == Connexion::Ouvrir) {
        const CString gamme = GammeSelectionnee();
        if (gamme.IsEmpty()) {
            // Nothing is recorded or saved yet at this point, so the dialog simply comes back for
            // another choice.
            Avertit(Message(3, MsgMotPasseIncorrect::GROUPE, MsgMotPasseIncorrect::CHOISISSEZ_GAMME_OUVRIR));
            Reprend();
            return;
        }
        if (NCServicesFichiers* fichiers = app ? GetServicesFichiers() : nullptr)
            fichiers->OuvreGamme(gamme, m_espace.GetCheck() == BST_CHECKED);
    }
    NCCadreDocument* cadre = app ? app->GetCadreConnexion() : nullptr;
    CTreeUsers* arbre = cadre ? ArbreUtilisateurs() : nullptr;
    if (arbre) {
        // The trees of the workspace pane show the user who logged in.
        if (action == Connexion::Ouvrir) {
            arbre->Remplit();
        } else {
            cadre->RafraichitArbreUtilisateur(true);
            cadre->RafraichitArbreFonctions(true);
        }
        if (HTREEITEM racine = UtilisateurCourant ? arbre->ChercheRacine(UtilisateurCourant->GetNom()) : nullptr)
            arbre->Deploie(racine);
    }
    // A registry failure is only reported; the login goes on.
    if (!EcritDernierUtilisateur(m_utilisateur))
        Avertit(Message(3, MsgImpossibleCreerCle::GROUPE, MsgImpossibleCreerCle::IMPOSSIBLE_ECRIRE_REGISTRE_REGLAGES));
    // The box state noted by OnEspace reaches the user's preferences file here.
    if (PreferencesCourantes && UtilisateurCourant)
        PreferencesCourantes->SauveSous(UtilisateurCourant->GetCheminPreferences());
    // The new plan is started only after the preferences have been saved.
    if (action == Connexion::Nouveau && app) app->NouvelleGamme();
    if (cadre) cadre->AppliqueGrandesIcones();
    EndDialog(IDOK);
}

void CUserDlgLogin::OnOK()
{
    if (VerifieMotDePasse(true)) Connecte(Connexion::Entrer);
}

void CUserDlgLogin::OnOuvrir()
{
    if (VerifieMotDePasse(true)) Connecte(Connexion::Ouvrir);
}

void CUserDlgLogin::OnNouveau()
{
    if (VerifieMotDePasse(true)) Connecte(Connexion::Nouveau);
}

void CUserDlgLogin::OnDblclkListe()
{
    // This first check leaves the dialog visible. OnOuvrir repeats it with hiding, which works
    // because a success does not clear the password edit.
    if (!VerifieMotDePasse(false)) return;
    m_gammes.EnableWindow(FALSE);
    OnOuvrir();
}

void CUserDlgLogin::OnSupprimer()
{
    if (!VerifieMotDePasse(false)) return;
    const int i = m_gammes.GetCurSel();
    if (i < 0) return;
    CString entree;
    m_gammes.GetText(i, entree);
    // The file path is used for the deletion, while the question shows the entry as it stands in
    // the list.
    const CString fichier = GammeSelectionnee();
    if (BoiteMessageApplication(
            CatalogueMessages.GetMessage(6, MsgProgrammesGammeOnt::GROUPE, MsgProgrammesGammeOnt::SUPPRIMER_GAMME, 0) +
                entree + " ?",
            MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    NCFileSystem fs;
    if (!fs.SupprimeFichier(fichier)) {
        Avertit(Message(3, MsgMotPasseIncorrect::GROUPE, MsgMotPasseIncorrect::MOT_PASSE_INCORRECT) + fichier);
        return;
    }
    // The workspace file lies beside the plan under the same name: part.ovn has 8 characters, the
    // first 5 give part. and the result is part.wsp. This holds only for a three-letter extension.
    const CString espace = fichier.Left(fichier.GetLength() - 3) + "wsp";
    // A plan without a workspace file is normal, so its absence is not an error.
    if (fs.Existe(espace) && !fs.SupprimeFichier(espace)) {
        Avertit(Message(3, MsgMotPasseIncorrect::GROUPE, MsgMotPasseIncorrect::MOT_PASSE_INCORRECT) + espace);
        return;
    }
    m_gammes.DeleteString(UINT(i));
    // The entry above becomes selected. After the first entry is deleted the index is -1, which
    // clears the selection, and GammeSelectionnee then returns an empty path.
    m_gammes.SetCurSel(i - 1);
}

void CUserDlgLogin::OnEspace()
{
    // Changes the preferences in memory only; they reach the disk when Connecte saves them.
    if (PreferencesCourantes) PreferencesCourantes->m_bWorkspace = m_espace.GetCheck() == BST_CHECKED;
}
