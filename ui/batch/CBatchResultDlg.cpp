/*
 * Shows what the last batch run of a chosen user produced and lets one plan be opened or its
 * report read. The users box decides whose files are looked at, and each change of it rebuilds the
 * rows. PlansAvecSortie supplies both the rows and the lookup from a row back to its plan, so the
 * two agree on numbering. OnOuvrir only records the request and closes the dialog, leaving the
 * opening to the caller, while OnEdition shows the report on top and keeps the dialog open.
 */
#include "ui/batch/CBatchResultDlg.h"

#include "platform/ui/CDataExchange.h"

#include <vector>

#include "engines/batch/FichiersBatch.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/process/NCGamme.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"
#include "ui/batch/CBatchEditorDlg.h"
#include "ui/batch/FichiersBatchUtilisateur.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CBatchResultDlg, CDialog)

BEGIN_MESSAGE_MAP(CBatchResultDlg, CDialog)
ON_CBN_SELCHANGE(CBatchResultDlg::IDC_UTILISATEURS, OnChangeUtilisateur)
ON_BN_CLICKED(CBatchResultDlg::IDC_OUVRIR, OnOuvrir)
ON_BN_CLICKED(CBatchResultDlg::IDC_EDITION, OnEdition)
END_MESSAGE_MAP()

namespace {

// The plans of the user's consumed batch whose output exists, in order.
std::vector<CString> PlansAvecSortie(CUser& u)
{
    std::vector<CString> plans;
    NCGamme batch;
    const CString copie = u.GetCheminBatchTemporaire();
    // With no path, no file or a file that does not load, the result is empty and the list simply
    // has no rows.
    if (copie.IsEmpty() || !FichiersBatch::Existe(copie) || batch.Charge(copie) != 0) return plans;
    // A plan counts only if its ".out" file exists. With plans A, B and C where B has no output,
    // the result is A, C.
    for (auto* n = batch.GetListe().GetPremier(); n; n = n->Suivant())
        if (n->valeur && n->valeur->GetType() == NCGammeElement::TYPE_GAMME &&
            FichiersBatch::Existe(FichierBatchPlan(u, n->valeur->GetNom(), ".out")))
            plans.push_back(n->valeur->GetNom());
    return plans;
}

CString Nombre(int n)
{
    CString t;
    t.Format("%d", n);
    return t;
}

} // namespace

CBatchResultDlg::CBatchResultDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CBatchResultDlg::~CBatchResultDlg() = default;

void CBatchResultDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LISTE, m_liste);
    DDX_Control(pDX, IDC_UTILISATEURS, m_utilisateurs);
}

BOOL CBatchResultDlg::OnInitDialog()
{
    // Has to run before the controls bound in DoDataExchange are used.
    CDialog::OnInitDialog();
    m_ok.AttacheBitmap(IDOK, this, 842);
    m_edition.AttacheBitmap(IDC_EDITION, this, 898);
    m_ouvrir.AttacheBitmap(IDC_OUVRIR, this, 865);
    SetWindowText(GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::RESULTATS_BATCH, 0));
    SetDlgItemText(IDOK, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0));
    SetDlgItemText(IDC_EDITION, GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::RAPPORT, 0));
    SetDlgItemText(IDC_OUVRIR,
                   GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::RAPPORT, MsgResultatsBatch::OUVRIR));
    if (ListeUsersGlobal)
        for (auto* n = ListeUsersGlobal->GetListe().GetPremier(); n; n = n->Suivant())
            m_utilisateurs.AddString(n->valeur.GetNom());
    // The current user is selected before RemplitListe runs, because the rows depend on the
    // selection. With no current user nothing is selected here.
    if (UtilisateurCourant) m_utilisateurs.SelectString(-1, UtilisateurCourant->GetNom());
    m_liste.SetExtendedStyle(0x21);
    CRect fenetre;
    m_liste.GetWindowRect(fenetre);
    // The four shares add up to 0.998 of the width: 1000 pixels give about 300, 350, 174 and 174.
    const double largeur = fenetre.Width();
    m_liste.InsertColumn(0, GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::GAMME_1, 0), LVCFMT_LEFT,
                         int(largeur * 0.30));
    m_liste.InsertColumn(1,
                         GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::GAMME_1, MsgResultatsBatch::DATE),
                         LVCFMT_LEFT, int(largeur * 0.35));
    m_liste.InsertColumn(
        2, GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::GAMME_1, MsgResultatsBatch::LIGNES_ERREUR),
        LVCFMT_LEFT, int(largeur * 0.174));
    m_liste.InsertColumn(
        3, GetMessage(2, MsgResultatsBatch::GROUPE, MsgResultatsBatch::GAMME_1, MsgResultatsBatch::LIGNES_SORTIE),
        LVCFMT_LEFT, int(largeur * 0.174));
    // Called directly because a selection made from code sends no CBN_SELCHANGE message.
    RemplitListe();
    return TRUE;
}

CUser* CBatchResultDlg::GetUtilisateurChoisi()
{
    // A box without a window counts as no selection, the same as -1 from GetCurSel.
    const int choix = m_utilisateurs.m_hWnd ? m_utilisateurs.GetCurSel() : -1;
    if (choix < 0 || !ListeUsersGlobal) return nullptr;
    CString nom;
    // The user is found by the entry's text, not its position, so the order of the box need not
    // follow that of the users list.
    m_utilisateurs.GetLBText(choix, nom);
    return ListeUsersGlobal->ChercheUtilisateur(nom);
}

void CBatchResultDlg::RemplitListe()
{
    // Clearing comes before the user test, so the rows of the previous user disappear even when no
    // user is found.
    m_liste.DeleteAllItems();
    CUser* u = GetUtilisateurChoisi();
    if (!u) return;
    NCFileSystem fs(false);
    int ligne = 0;
    for (const CString& plan : PlansAvecSortie(*u)) {
        const CString sortie = FichierBatchPlan(*u, plan, ".out"), erreurs = FichierBatchPlan(*u, plan, ".err");
        m_liste.InsertItem(ligne, NCFileSystem::GetNomFichier(plan));
        time_t date = 0;
        // The date is that of the output file; if it cannot be read, the cell stays empty.
        m_liste.SetItemText(ligne, 1,
                            fs.GetDateModification(sortie, date) ? FichiersBatch::TexteDate(date) : CString());
        // Column 2 counts the lines of the ".err" file and column 3 those of the ".out" file,
        // matching the column titles set in OnInitDialog.
        m_liste.SetItemText(ligne, 2, Nombre(CompteLignesFichier(erreurs)));
        m_liste.SetItemText(ligne, 3, Nombre(CompteLignesFichier(sortie)));
        ++ligne;
    }
}

void CBatchResultDlg::OnChangeUtilisateur() { RemplitListe(); }

// Applies the same filter in the same order as RemplitListe, so the row number indexes the result
// directly. If the plans with output are A and C, row 1 gives C. A negative row, as when nothing
// is selected, or one past the end gives an empty text.
CString CBatchResultDlg::GetPlanLigne(int ligne)
{
    CUser* u = GetUtilisateurChoisi();
    if (!u || ligne < 0) return CString();
    const std::vector<CString> plans = PlansAvecSortie(*u);
    return size_t(ligne) < plans.size() ? plans[size_t(ligne)] : CString();
}

void CBatchResultDlg::OnOuvrir()
{
    CUser* u = GetUtilisateurChoisi();
    const CString plan = u ? GetPlanLigne(m_liste.GetNextItem(-1, LVNI_SELECTED)) : CString();
    // An empty plan also covers a null user, and the test stops there, so u is used only when it
    // is set. The file checked is the plan itself, as its output may exist without it.
    if (plan.IsEmpty() || !FichiersBatch::Existe(u->GetCheminComplet(REPERTOIRE_GAMMES, plan))) return;
    m_nOuverture = 1;
    m_sPlan = u->GetCheminComplet(REPERTOIRE_GAMMES, plan);
    // The pointer is the one found in the users list; the dialog does not own it.
    m_pUtilisateur = u;
    // The code is the same IDOK as for the OK button, so only m_nOuverture tells the caller that a
    // plan has to be opened. It must therefore be set before this call.
    EndDialog(IDOK);
}

void CBatchResultDlg::OnEdition()
{
    CUser* u = GetUtilisateurChoisi();
    const CString plan = u ? GetPlanLigne(m_liste.GetNextItem(-1, LVNI_SELECTED)) : CString();
    if (plan.IsEmpty() || !FichiersBatch::Existe(u->GetCheminComplet(REPERTOIRE_GAMMES, plan))) return;
    // The plan is passed as the batch names it, not as the full path just tested, with its user
    // alongside.
    MontreRapport(plan, *u);
}

void CBatchResultDlg::MontreRapport(const CString& plan, CUser& utilisateur)
{
    CBatchEditorDlg rapport(0, plan, &utilisateur, this);
    rapport.DoModal();
}

void CBatchResultDlg::OnOK() { CDialog::OnOK(); }
