/*
 * Edits the batch plans of all users in one list and writes them back user by user on OK. The
 * constructor fills m_gamme, a plan holding one sub-plan element per entry, and m_proprietaires,
 * which names the owner of the entry at the same position. Adding and removing change both, then
 * RemplitListe redraws the control from them, so a row number is also an index into the two. The
 * control is read only for its selection. EnregistreBatchs splits the entries by owner name again.
 */
#include "ui/batch/CBatchListeDlg.h"

#include "platform/ui/CDataExchange.h"

#include <algorithm>

#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeElement.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinFile.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"
#include "ui/batch/FichiersBatchUtilisateur.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CBatchListeDlg, CDialog)

BEGIN_MESSAGE_MAP(CBatchListeDlg, CDialog)
ON_BN_CLICKED(CBatchListeDlg::IDC_AJOUTER, OnAjouter)
ON_BN_CLICKED(CBatchListeDlg::IDC_SUPPRIMER, OnSupprimer)
END_MESSAGE_MAP()

namespace {

// The plan paths of a plan's sub-plan elements, in order.
std::vector<CString> SousGammes(NCGamme& gamme)
{
    std::vector<CString> plans;
    // Null entries and elements of other types are passed over, so a position in the result counts
    // sub-plans only.
    for (auto* n = gamme.GetListe().GetPremier(); n; n = n->Suivant())
        if (n->valeur && n->valeur->GetType() == NCGammeElement::TYPE_GAMME) plans.push_back(n->valeur->GetNom());
    return plans;
}

// The path is kept as the element's name, which is where SousGammes reads it back.
void AjouteSousGamme(NCGamme& gamme, const CString& plan)
{
    if (NCGammeElement* e = gamme.CreerElement(NCGammeElement::TYPE_GAMME)) {
        e->SetNom(plan);
        gamme.AjouteElement(e);
    }
}

} // namespace

// Builds the model before any window exists, one user after the other. Two plans of a user A
// followed by one of a user B give the owners A, A, B. Without a users list the dialog starts with
// no entries.
CBatchListeDlg::CBatchListeDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
    m_gamme.Vide();
    if (!ListeUsersGlobal) return;
    for (auto* n = ListeUsersGlobal->GetListe().GetPremier(); n; n = n->Suivant())
        for (const CString& p : PlansBatchUtilisateur(n->valeur)) {
            AjouteSousGamme(m_gamme, p);
            m_proprietaires.push_back(n->valeur.GetNom());
        }
}

CBatchListeDlg::~CBatchListeDlg() = default;

void CBatchListeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIBELLE, m_libelle);
    DDX_Control(pDX, IDC_LISTE, m_liste);
}

BOOL CBatchListeDlg::OnInitDialog()
{
    // The base call has to come first, since the lines below use the controls bound in
    // DoDataExchange.
    CDialog::OnInitDialog();
    m_ajouter.AttacheBitmap(IDC_AJOUTER, this, 808);
    m_supprimer.AttacheBitmap(IDC_SUPPRIMER, this, 804);
    m_ok.AttacheBitmap(IDOK, this, 842);
    m_annuler.AttacheBitmap(IDCANCEL, this, 841);
    SetWindowText(GetMessage(2, MsgBatch::GROUPE, MsgBatch::BATCH, 0));
    SetDlgItemText(IDOK, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0));
    SetDlgItemText(IDCANCEL, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0));
    m_libelle.SetWindowText(
        GetMessage(2, MsgBatch::GROUPE, MsgBatch::BATCH, MsgBatch::GAMMES_BATCH_CHAQUE_UTILISATEUR));
    m_liste.SetExtendedStyle(0x2021);
    // Clearing the single-selection style lets OnSupprimer work on several rows at once.
    m_liste.ModifyStyle(LVS_SINGLESEL, 0);
    CRect fenetre;
    m_liste.GetWindowRect(fenetre);
    // Column widths are shares of the control's width: 1000 pixels give about 370, 330 and 292,
    // which leaves a few pixels free so that the columns fit side by side.
    const double largeur = fenetre.Width();
    m_liste.InsertColumn(0, GetMessage(2, MsgBatch::GROUPE, MsgBatch::GAMME, 0), LVCFMT_LEFT, int(largeur * 0.37));
    m_liste.InsertColumn(1, GetMessage(2, MsgBatch::GROUPE, MsgBatch::GAMME, MsgBatch::MACHINE), LVCFMT_LEFT,
                         int(largeur * 0.33));
    m_liste.InsertColumn(2, GetMessage(2, MsgBatch::GROUPE, MsgBatch::GAMME, MsgBatch::UTILISATEUR), LVCFMT_LEFT,
                         int(largeur * 0.292));
    // The rows come after the columns because RemplitListe writes texts into columns 1 and 2.
    RemplitListe();
    return TRUE;
}

std::vector<CString> CBatchListeDlg::GetPlans() { return SousGammes(m_gamme); }

void CBatchListeDlg::RemplitListe()
{
    // The entries can change while there is no control to show them; OnInitDialog draws them
    // later.
    if (!m_liste.m_hWnd) return;
    m_liste.DeleteAllItems();
    const std::vector<CString> plans = GetPlans();
    for (size_t i = 0; i < plans.size(); ++i) {
        const int ligne = m_liste.InsertItem(int(i), NCFileSystem::GetNomFichier(plans[i]));
        // The plan as the simulator saves it, with its selection chapter.
        NCGammeSelection plan;
        // This text stays in the row when the plan does not load or holds no machine element.
        CString machine = GetMessage(2, MsgBatch::GROUPE, MsgBatch::PAS_MACHINE, 0);
        CUser* proprietaire = i < m_proprietaires.size() && ListeUsersGlobal
                                  ? ListeUsersGlobal->ChercheUtilisateur(m_proprietaires[i])
                                  : nullptr;
        // An entry may be a bare name, which only its owner's plans folder turns into a full path.
        // With no owner found, the text is used as it stands.
        const CString chemin = proprietaire ? proprietaire->GetCheminComplet(REPERTOIRE_GAMMES, plans[i]) : plans[i];
        if (plan.Charge(chemin) == 0)
            if (NCGammeElement* e = plan.GetPremierElement(NCGammeElement::TYPE_MACHINE))
                machine = NCFileSystem::GetNomFichier(e->GetNom());
        m_liste.SetItemText(ligne, 1, machine);
        m_liste.SetItemText(ligne, 2, i < m_proprietaires.size() ? m_proprietaires[i] : CString());
    }
}

// Rebuilds the plans from m_gamme at each call, so it also sees entries that AjoutePlans added a
// moment before.
bool CBatchListeDlg::IsListe(const CString& chemin)
{
    // Entries name their plans as their owners' batches do (a name alone lies in the owner's
    // plans folder): the same file under the same spelling is listed already.
    const std::vector<CString> plans = GetPlans();
    const CString cherche = CheminHote(chemin);
    for (size_t i = 0; i < plans.size(); ++i) {
        CUser* u = i < m_proprietaires.size() && ListeUsersGlobal
                       ? ListeUsersGlobal->ChercheUtilisateur(m_proprietaires[i])
                       : nullptr;
        // Comparing the texts as written needs no owner, so it still finds an entry whose user is
        // not in the list. The second test resolves the entry in its owner's folder before
        // comparing.
        if (plans[i] == chemin || (u && CheminHote(u->GetCheminComplet(REPERTOIRE_GAMMES, plans[i])) == cherche))
            return true;
    }
    return false;
}

bool CBatchListeDlg::AjoutePlans(const std::vector<CString>& chemins)
{
    // Each new entry is recorded under the current user's name, so nothing can be added without
    // one.
    if (!UtilisateurCourant) return false;
    NCFileSystem fs(false);
    bool ajoute = false;
    for (const CString& chemin : chemins) {
        if (NCFileSystem::GetExtension(chemin).Compare("ovn") != 0 || !fs.Existe(chemin)) continue;
        // The test runs inside the loop, so a path given twice in one call is added the first time
        // and refused the second.
        if (IsListe(chemin)) {
            AfxMessageBox(GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::GAMME_DEJA_BATCH, 0), MB_OK);
            continue;
        }
        AjouteSousGamme(m_gamme, chemin);
        // The owner goes to the end like the element just added, which keeps both at the same
        // position.
        m_proprietaires.push_back(UtilisateurCourant->GetNom());
        ajoute = true;
    }
    // One redraw after the loop is enough, and it matters because RemplitListe opens every listed
    // plan file.
    if (ajoute) RemplitListe();
    return ajoute;
}

void CBatchListeDlg::OnAjouter()
{
    if (!UtilisateurCourant) return;
    const CString dossier = UtilisateurCourant->GetRepertoire(REPERTOIRE_GAMMES);
    CFileDialog choix(TRUE, "ovn", "*.ovn", OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_OVERWRITEPROMPT, ".ovn",
                      this);
    // The structure holds only a pointer to the folder text, so dossier must stay alive until
    // DoModal returns.
    choix.m_ofn.lpstrInitialDir = dossier.c_str();
    if (choix.DoModal() != IDOK) return;
    std::vector<CString> chemins;
    // GetNextPathName moves the position forward itself and sets it to null after the last file,
    // which ends the loop.
    for (POSITION p = choix.GetStartPosition(); p;) chemins.push_back(choix.GetNextPathName(p));
    AjoutePlans(chemins);
}

void CBatchListeDlg::OnSupprimer()
{
    const int nombre = int(GetPlans().size());
    std::vector<int> lignes;
    for (int i = m_liste.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = m_liste.GetNextItem(i, LVNI_SELECTED))
        if (i < nombre) lignes.push_back(i);
    // Sorting through reverse iterators puts the highest row first, because each removal shifts
    // the entries after it. For rows 1 and 3, row 3 goes first and row 1 still means the same
    // entry; the other way round, entry 3 would have moved to 2.
    std::sort(lignes.rbegin(), lignes.rend());
    for (int i : lignes) {
        // Element and owner are removed at the same index; dropping only one would give every
        // later plan the wrong owner.
        m_gamme.SupprimeElement(i);
        m_proprietaires.erase(m_proprietaires.begin() + i);
    }
    if (!lignes.empty()) RemplitListe();
}

// Goes through the users rather than the entries, so a user whose last plan was removed is still
// handled, with an empty vector. Entries keep their list order within each user.
bool CBatchListeDlg::EnregistreBatchs()
{
    if (!ListeUsersGlobal) return false;
    const std::vector<CString> plans = GetPlans();
    bool tous = true;
    for (auto* n = ListeUsersGlobal->GetListe().GetPremier(); n; n = n->Suivant()) {
        CUser& u = n->valeur;
        std::vector<CString> siens;
        for (size_t i = 0; i < plans.size() && i < m_proprietaires.size(); ++i)
            if (m_proprietaires[i] == u.GetNom()) siens.push_back(plans[i]);
        if (!EcritBatchUtilisateur(u, siens)) {
            AfxMessageBox(
                GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::IMPOSSIBLE_ECRIRE_FICHIER_BATCH, 0) +
                    " " + u.GetCheminBatch(),
                MB_OK);
            // The failure is remembered and the loop goes on, so one unwritable file does not hold
            // back the remaining users.
            tous = false;
        }
    }
    return tous;
}

void CBatchListeDlg::OnOK()
{
    EnregistreBatchs();
    CDialog::OnOK();
}
