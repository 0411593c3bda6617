/*
 * Lets a user log in and, if he wishes, open one of his machines. Choosing a name looks up the
 * user and refills the machine list; the choice stays in this dialog until OnOK has checked the
 * password. Only then do UtilisateurCourant, the preferences and the open document change. When a
 * document is already open in a running main window, its unsaved changes are dealt with first.
 */
#include "apps/Travex/document/CUserLoginTravexDlg.h"

#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/document/MachinesRecentes.h"
#include "apps/Travex/document/TravexDoc.h"
#include "core/preferences/NCPreferenceLib.h"
#include "platform/ui/CWinApp.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/registry/NCRegistre.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"

namespace travex {

BEGIN_MESSAGE_MAP(CUserLoginTravexDlg, CDialog)
ON_CBN_SELCHANGE(CUserLoginTravexDlg::IDC_USER, OnSelchangeUser)
ON_LBN_SELCHANGE(CUserLoginTravexDlg::IDC_MACHINES, OnSelchangeMachine)
ON_LBN_DBLCLK(CUserLoginTravexDlg::IDC_MACHINES, OnDblclkMachine)
ON_BN_CLICKED(CUserLoginTravexDlg::IDC_OK, OnOK)
ON_BN_CLICKED(CUserLoginTravexDlg::IDC_ANNULER, OnAnnuler)
END_MESSAGE_MAP()

CUserLoginTravexDlg::CUserLoginTravexDlg(CWnd* parent) : CDialog(IDD, parent), m_pUtilisateur(UtilisateurCourant) {}

BOOL CUserLoginTravexDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_users.SubclassDlgItem(IDC_USER, this);
    m_machines.SubclassDlgItem(IDC_MACHINES, this);
    SetDlgItemText(IDC_LIBELLE_USER, GetMessage(2, MsgConnexion::GROUPE, MsgConnexion::UTILISATEUR, 0));
    SetDlgItemText(IDC_LIBELLE_PASSWORD, GetMessage(2, MsgConnexion::GROUPE, MsgConnexion::MOT_PASSE, 0));
    SetDlgItemText(IDC_LIBELLE_MACHINES, GetMessage(2, MsgConnexion::GROUPE, MsgConnexion::MACHINES, 0));
    m_users.ResetContent();
    if (ListeUsersGlobal)
        for (UINT i = 0; i < ListeUsersGlobal->GetListe().GetNombre(); ++i)
            m_users.AddString(ListeUsersGlobal->GetListe().Element(i)->GetNom());
    CString nom;
    if (UtilisateurCourant)
        nom = UtilisateurCourant->GetNom();
    else
        nom = RegistreProgramme.LitValeur("LASTUSER", GetCleRegistre(), HKEY_CURRENT_USER);
    // Preselects the current user, or else the last one recorded in the registry. An unknown or
    // empty name falls back on the first entry, which is why the name is read again from the combo
    // below.
    int i = nom.IsEmpty() ? -1 : m_users.FindStringExact(-1, nom);
    if (i < 0 && m_users.GetCount() > 0) i = 0;
    if (i >= 0) {
        m_users.SetCurSel(i);
        m_users.GetLBText(i, nom);
        ChoisitUtilisateur(nom);
    }
    SetWindowText(TexteVersion() + " - " + GetMessage(2, MsgAPropos::GROUPE, MsgAPropos::COMPILE, 0) + " " +
                  DateVersion());
    m_ok.AttacheBitmap(IDC_OK, this, 231);
    m_annuler.AttacheBitmap(IDC_ANNULER, this, 230);
    SetDlgItemText(IDC_OK, GetMessage(6, MsgBoutons::GROUPE, MsgBoutons::OK, 0));
    SetDlgItemText(IDC_ANNULER, GetMessage(6, MsgBoutons::GROUPE, MsgBoutons::ANNULER, 0));
    if (CWnd* motDePasse = GetDlgItem(IDC_PASSWORD)) motDePasse->SetFocus();
    return FALSE;
}

// The user is found by name and not by combo index, so the combo and the global list need not
// share the same order. An unknown name leaves no user and an empty machine list.
void CUserLoginTravexDlg::ChoisitUtilisateur(const char* nom)
{
    m_pUtilisateur = ListeUsersGlobal ? ListeUsersGlobal->ChercheUtilisateur(nom) : nullptr;
    RemplitMachines();
}

void CUserLoginTravexDlg::RemplitMachines()
{
    m_machines.ResetContent();
    // Both indexes refer to rows of the old list, so they are reset with it.
    m_nMachine = m_nPrecedente = -1;
    if (!m_pUtilisateur) return;
    CString dossier = m_pUtilisateur->GetRepertoire(REPERTOIRE_MACHINES);
    NCFileSystem::NormaliseRepertoire(dossier);
    NCFileSystem fs;
    CStringList* sous = fs.ListeFichiers(dossier + "*.*", 16, false);
    for (POSITION p = sous ? sous->GetHeadPosition() : nullptr; p;) {
        CString chemin = sous->GetNext(p);
        CString d = chemin;
        NCFileSystem::NormaliseRepertoire(d);
        // Only a sub-folder holding a control.kin is listed, under its leaf name; OnOK rebuilds
        // the full path from that name.
        if (fs.Existe(d + "control.kin")) m_machines.AddString(NCFileSystem::GetNomFichier(chemin));
    }
    // The returned list belongs to this method; a null one skips the loop and makes this delete
    // harmless.
    delete sous;
    m_machines.SetCurSel(-1);
}

void CUserLoginTravexDlg::OnSelchangeUser()
{
    const int i = m_users.GetCurSel();
    if (i < 0) return;
    CString nom;
    m_users.GetLBText(i, nom);
    ChoisitUtilisateur(nom);
}

// A click on the selected machine deselects it, which allows a login without a machine. The list
// has already moved its own selection by now, so m_nMachine supplies the earlier one: 2 then 2
// again gives -1, while 2 then 5 gives 5.
void CUserLoginTravexDlg::OnSelchangeMachine()
{
    m_nPrecedente = m_nMachine;
    const int i = m_machines.GetCurSel();
    if (i >= 0 && i == m_nMachine) {
        m_machines.SetCurSel(-1);
        m_nMachine = -1;
    } else {
        m_nMachine = i;
    }
}

void CUserLoginTravexDlg::OnDblclkMachine()
{
    // On a double click the first click may have deselected the row. If row 2 was selected, that
    // click leaves m_nPrecedente at 2 and m_nMachine at -1; row 2 is restored here so that OnOK
    // opens it.
    if (m_nPrecedente >= 0 && m_nMachine < 0) {
        m_nMachine = m_nPrecedente;
        m_machines.SetCurSel(m_nMachine);
    }
    OnOK();
}

void CUserLoginTravexDlg::OnOK()
{
    MachinesRecentes* app = GetListeMachinesRecentes();
    TravexDoc* document = GetTravexDocCourant();
    const bool enCours = AfxGetMainWnd() != nullptr && document;
    if (enCours) {
        // Done while UtilisateurCourant is still the previous user, before the login replaces him.
        if (app) app->SauveMachinesRecentes();
        // Cancelling the save question abandons the login, with the user and the document left as
        // they were.
        if (document->IsModified() && document->DemandeSauvegarde() == IDCANCEL) {
            EndDialog(IDCANCEL);
            return;
        }
    }
    // IDOK alone does not mean that somebody is logged in: with no user chosen, UtilisateurCourant
    // becomes null.
    if (!m_pUtilisateur) {
        UtilisateurCourant = nullptr;
        EndDialog(IDOK);
        return;
    }
    CString motDePasse;
    GetDlgItemText(IDC_PASSWORD, motDePasse);
    if (!m_pUtilisateur->VerifieMotDePasse(motDePasse)) {
        BoiteMessageApplication(GetMessage(3, MsgErreursConnexion::GROUPE, MsgErreursConnexion::MOT_PASSE_INCORRECT, 0),
                                MB_OK | MB_ICONEXCLAMATION);
        // The dialog stays open with the field emptied, and UtilisateurCourant is not changed.
        SetDlgItemText(IDC_PASSWORD, "");
        return;
    }
    UtilisateurCourant = m_pUtilisateur;
    VerifieRepertoiresUtilisateur();
    if (PreferencesCourantes) PreferencesCourantes->Charge(m_pUtilisateur->GetCheminPreferences());
    if (m_nMachine >= 0) {
        CString nom;
        m_machines.GetText(m_nMachine, nom);
        CString dossier = m_pUtilisateur->GetRepertoire(REPERTOIRE_MACHINES);
        NCFileSystem::NormaliseRepertoire(dossier);
        // A machine "M1" gives a path ending in "M1\control.kin". Without an open document the
        // path is only stored, for the caller to read with GetCheminMachine.
        m_cheminMachine = dossier + nom + "\\control.kin";
        if (app) app->ChargeMachinesRecentes();
        if (enCours) document->OuvreMachine(m_cheminMachine, true);
    } else if (enCours) {
        // A login without a machine closes the one that was open.
        document->FermeMachine();
    }
    if (enCours) MetAJourInterface();
    EndDialog(IDOK);
}

} // namespace travex
