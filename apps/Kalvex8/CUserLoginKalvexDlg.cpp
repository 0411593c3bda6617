/*
 * Fills the login from the global user list, keeps the picked user and profile row as pending
 * choices, and commits them only once the password has been checked. OnInitDialog picks the
 * starting user, and a change of user goes through RemplitProfils, which rebuilds the profile list
 * and forgets the chosen row. The OK button and a double click on a profile both end in Valide,
 * which makes the user current, loads the preferences and builds the profile path. Valide reads
 * the row from m_selection, not from the list box, so the click handlers must keep the two in
 * step.
 */
#include "apps/Kalvex8/CUserLoginKalvexDlg.h"

#include <QLabel>
#include <QPixmap>

#include "apps/Kalvex8/NumerosKalvex8.h"
#include "apps/Kalvex8/ImagesKalvex8.h"
#include "core/preferences/NCPreferenceLib.h"
#include "platform/ui/NCBoitesMessage.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/registry/NCRegistre.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"

namespace kalvex {

BEGIN_MESSAGE_MAP(CUserLoginKalvexDlg, CDialog)
ON_CBN_SELCHANGE(CUserLoginKalvexDlg::IDC_UTILISATEUR, OnSelectionUtilisateur)
ON_LBN_SELCHANGE(CUserLoginKalvexDlg::IDC_PROFILS, OnSelectionProfil)
ON_LBN_DBLCLK(CUserLoginKalvexDlg::IDC_PROFILS, OnDoubleClicProfil)
ON_BN_CLICKED(CUserLoginKalvexDlg::IDC_OK, Valide)
ON_BN_CLICKED(CUserLoginKalvexDlg::IDC_ANNULER, OnBoutonAnnuler)
END_MESSAGE_MAP()

CUserLoginKalvexDlg::CUserLoginKalvexDlg(CWnd* parent) : CDialog(IDD, parent), m_pUtilisateur(UtilisateurCourant) {}

BOOL CUserLoginKalvexDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgKalvexConnexion::GROUPE, 0, 0));
    SetDlgItemText(1184, GetMessage(2, MsgKalvexConnexion::GROUPE, MsgKalvexConnexion::UTILISATEUR, 0));
    SetDlgItemText(6101, GetMessage(2, MsgKalvexConnexion::GROUPE, MsgKalvexConnexion::MOT_PASSE, 0));
    SetDlgItemText(6099, GetMessage(2, MsgKalvexConnexion::GROUPE, MsgKalvexConnexion::PROFILS_UTILISATEUR, 0));
    m_utilisateurs.SubclassDlgItem(IDC_UTILISATEUR, this);
    m_motDePasse.SubclassDlgItem(IDC_MOT_DE_PASSE, this);
    m_profils.SubclassDlgItem(IDC_PROFILS, this);
    m_ok.SubclassDlgItem(IDC_OK, this);
    m_annuler.SubclassDlgItem(IDC_ANNULER, this);
    m_ok.InitialiseOK();
    m_annuler.InitialiseAnnuler();
    if (CWnd* image = GetDlgItem(IDC_IMAGE))
        if (auto* label = qobject_cast<QLabel*>(image->GetWidget())) {
            // The floor of 16 pixels keeps the picture from being empty when the label has no size
            // yet.
            RECT r{};
            image->GetClientRect(&r);
            label->setPixmap(
                QPixmap::fromImage(ImageConnexion(std::max(16, int(r.right)), std::max(16, int(r.bottom)))));
        }
    m_utilisateurs.ResetContent();
    if (!ListeUsersGlobal) return TRUE;
    NCListeDEvolue<CUser>& liste = ListeUsersGlobal->GetListe();
    for (auto* n = liste.GetPremier(); n; n = n->Suivant()) m_utilisateurs.AddString(n->valeur.GetNom());
    int choix = -1;
    // A current user wins over the preselected name, which counts only when nobody is current.
    const CString nom = UtilisateurCourant ? UtilisateurCourant->GetNom() : m_preselection;
    if (!nom.IsEmpty()) {
        for (int i = 0; i < m_utilisateurs.GetCount(); ++i) {
            CString texte;
            m_utilisateurs.GetLBText(i, texte);
            if (texte == nom) choix = i;
        }
    }
    // The last user in the registry, then the first row, are tried only when nobody is current; a
    // current user absent from the list leaves choix at -1 and no row selected.
    if (choix < 0 && !UtilisateurCourant) {
        const CString dernier = RegistreProgramme.LitValeur("LASTUSER", GetCleRegistre(), HKEY_CURRENT_USER);
        for (int i = 0; i < m_utilisateurs.GetCount() && choix < 0; ++i) {
            CString texte;
            m_utilisateurs.GetLBText(i, texte);
            if (texte == dernier) choix = i;
        }
        if (choix < 0) choix = 0;
    }
    m_utilisateurs.SetCurSel(choix);
    CString texte;
    if (choix >= 0) m_utilisateurs.GetLBText(choix, texte);
    // The user is found again by the row's text, so the combo's order need not follow the user
    // list's.
    m_pUtilisateur = choix >= 0 ? ListeUsersGlobal->ChercheUtilisateur(texte) : nullptr;
    RemplitProfils();
    m_motDePasse.SetFocus();
    // FALSE tells the dialog manager that the focus has been set here, on the password.
    return FALSE;
}

void CUserLoginKalvexDlg::RemplitProfils()
{
    m_profils.ResetContent();
    // Both numbers are rows of the list just emptied and would point at another user's profiles.
    m_selection = m_precedent = -1;
    if (!m_pUtilisateur) return;
    NCFileSystem fs;
    CStringList* fichiers = fs.ListeFichiers(m_pUtilisateur->GetRepertoire(REPERTOIRE_OUTILS) + "*.ncp",
                                             NCFileSystem::MasqueFichiers, false);
    if (!fichiers) return;
    for (POSITION pos = fichiers->GetHeadPosition(); pos;)
        m_profils.AddString(NCFileSystem::GetNomFichier(fichiers->GetNext(pos)));
    // The returned list belongs to the caller. The box keeps bare file names, and Valide puts the
    // folder back in front.
    delete fichiers;
}

void CUserLoginKalvexDlg::OnSelectionUtilisateur()
{
    CString texte;
    const int i = m_utilisateurs.GetCurSel();
    if (i >= 0) m_utilisateurs.GetLBText(i, texte);
    m_pUtilisateur = ListeUsersGlobal && i >= 0 ? ListeUsersGlobal->ChercheUtilisateur(texte) : nullptr;
    RemplitProfils();
}

void CUserLoginKalvexDlg::OnSelectionProfil()
{
    m_precedent = m_selection;
    const int courante = m_profils.GetCurSel();
    if (courante == m_selection) {
        // A second click on the chosen profile lets it go.
        m_selection = -1;
        m_profils.SetCurSel(-1);
    } else {
        m_selection = courante;
    }
}

void CUserLoginKalvexDlg::OnDoubleClicProfil()
{
    // The clicks of a double click also pass through OnSelectionProfil, which may have toggled the
    // row off: row 2 chosen, then let go, leaves m_precedent 2 and m_selection -1, and 2 is
    // restored here.
    if (m_precedent != -1 && m_selection == -1) m_selection = m_precedent;
    Valide();
}

void CUserLoginKalvexDlg::Valide()
{
    if (!m_pUtilisateur) {
        EndDialog(IDOK);
        return;
    }
    CString motDePasse;
    m_motDePasse.GetWindowText(motDePasse);
    const bool bon = m_pUtilisateur->VerifieMotDePasse(motDePasse);
    motDePasse.Empty();
    if (!bon) {
        AfxMessageBox(GetMessage(3, MsgKalvexErreurs::GROUPE, MsgKalvexErreurs::RUBRIQUE_SAISIE,
                                 MsgKalvexErreurs::MOT_PASSE_INCORRECT),
                      MB_OK | MB_ICONWARNING);
        m_motDePasse.SetWindowText("");
        return;
    }
    UtilisateurCourant = m_pUtilisateur;
    VerifieRepertoiresUtilisateur();
    if (PreferencesCourantes) PreferencesCourantes->Charge(m_pUtilisateur->GetCheminPreferences());
    if (m_selection != -1) {
        CString nom;
        m_profils.GetText(m_selection, nom);
        // With no row chosen m_profil stays empty, which the caller reads as a new profile.
        m_profil = m_pUtilisateur->GetRepertoire(REPERTOIRE_OUTILS) + nom;
    }
    EndDialog(IDOK);
}

} // namespace kalvex
