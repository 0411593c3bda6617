/*
 * Sets the machine's controller definition and the CALL_MU number and master head of its entities,
 * and tries them on the document's running machine. A file name typed or browsed ends in Verifie,
 * which stores it in the machine, starts the controllers and runs each distinct CALL_MU number on
 * each channel. Its result shows or hides the errors button, which opens the log. Cell edits go
 * straight into the entities without a check. Annule puts back the values the constructor saved by
 * chain index.
 */
#include "apps/Travex/properties/CPilotageLvoDlg.h"

#include <algorithm>
#include <vector>

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/properties/OutilsProprietes.h"
#include "apps/Travex/tree/NCMachineTree.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCMachinePosition.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/setup/CDialogLogerr.h"

namespace travex {

BEGIN_MESSAGE_MAP(CPilotageLvoDlg, NCPreTranslatePropertyPage)
ON_MESSAGE(CGridListCtrl::MSG_DEBUT_EDITION, OnDebutEdition)
ON_MESSAGE(CGridListCtrl::MSG_CELLULE_EDITEE, OnCelluleEditee)
ON_BN_CLICKED(CPilotageLvoDlg::IDC_PARCOURIR, OnParcourir)
ON_BN_CLICKED(CPilotageLvoDlg::IDC_ERREURS, OnErreurs)
ON_EN_KILLFOCUS(CPilotageLvoDlg::IDC_FICHIER, OnQuitteFichier)
END_MESSAGE_MAP()

namespace {

// Gives the path relative to the controllers' folder when there is a current user, and unchanged
// otherwise.
CString Relatif(const CString& chemin)
{
    return UtilisateurCourant ? UtilisateurCourant->GetCheminRelatif(REPERTOIRE_CONTROLEURS, chemin) : chemin;
}

} // namespace

CPilotageLvoDlg::CPilotageLvoDlg(NCMachine* machine, CPropertySheet*)
    : NCPreTranslatePropertyPage(IDD), m_pMachine(machine)
{
    m_psp.dwFlags &= ~PSP_HASHELP;
    if (!machine) return;
    m_memoireFichier = Relatif(machine->GetNomMGI());
    NCCinematique& chaine = machine->GetCinematique();
    // Saves all entities, the root included although it has no row, so that a saved index equals
    // the chain index in Annule.
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        *m_callMu.AjouteElement() = chaine.GetEntiteIndice(i)->GetCallMu();
        *m_maitres.AjouteElement() = chaine.GetEntiteIndice(i)->GetIdTeteMaitre();
    }
}

void CPilotageLvoDlg::DoDataExchange(CDataExchange* pDX)
{
    NCPreTranslatePropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FICHIER, m_fichier);
}

BOOL CPilotageLvoDlg::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    SetWindowText(GetMessage(2, MsgControleur::GROUPE, MsgControleur::CONTROLEUR, 0));
    EcritTextes(*this,
                {{6104, 2, MsgControleur::GROUPE, MsgControleur::CONTROLEUR, MsgControleur::DEFINITION_CONTROLEUR},
                 {IDC_ERREURS, 2, MsgControleur::GROUPE, MsgControleur::RTCP, MsgControleur::ERREURS}});
    m_parcourir.AttacheBitmap(IDC_PARCOURIR, this, 264);
    m_grille.SubclassDlgItem(IDC_GRILLE, this);
    m_grille.InitStyle(0);
    PrepareGrille(m_grille, {{2, MsgControleur::GROUPE, MsgControleur::ENTITE, 0, 0.5f},
                             {2, MsgControleur::GROUPE, MsgControleur::ENTITE, MsgControleur::CALL_MU, 0.25f},
                             {2, MsgControleur::GROUPE, MsgControleur::ENTITE, MsgControleur::TETE_MAITRE, 0.25f, 4}});
    Remplit();
    // The name must be in m_fichier and sent to the edit before Verifie, which starts by reading
    // the edit back; an edit still empty would blank the machine's controller name.
    if (m_pMachine) m_fichier = Relatif(m_pMachine->GetNomMGI());
    m_bInitialise = true;
    UpdateData(FALSE);
    // Opening the page already loads the controller and runs the check, so the errors button is
    // right from the start.
    Verifie();
    return TRUE;
}

void CPilotageLvoDlg::Remplit()
{
    if (!m_grille.GetSafeHwnd() || !m_pMachine) return;
    m_grille.DeleteAllItems();
    NCCinematique& chaine = m_pMachine->GetCinematique();
    // The first entity of the chain (the machine's root) has no row.
    for (UINT i = 1; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        const int ligne = m_grille.InsertItem(int(i - 1), NCMachineTree::LibelleEntite(e));
        CString texte;
        texte.Format("%d", int(e->GetCallMu()));
        m_grille.SetItemText(ligne, 1, texte);
        texte.Empty();
        // A negative identifier stands for no master head and shows as an empty cell.
        if (e->GetIdTeteMaitre() >= 0) texte.Format("%d", e->GetIdTeteMaitre());
        m_grille.SetItemText(ligne, 2, texte);
    }
}

LRESULT CPilotageLvoDlg::OnCelluleEditee(WPARAM wParam, LPARAM lParam)
{
    const int ligne = int(wParam), colonne = int(lParam);
    if (!m_pMachine || ligne < 0) return 0;
    // Rows start at the chain's second entity: row 0 is entity 1, row 4 is entity 5. This must
    // match the i - 1 in Remplit.
    NCMachineEntite* e = m_pMachine->GetCinematique().GetEntiteIndice(UINT(ligne + 1));
    const CString texte = m_grille.GetItemText(ligne, colonne);
    // Emptying a cell leaves the entity's value alone.
    if (!e || texte.IsEmpty()) return 0;
    int v = 0;
    if (!LitEntierFini(texte, v)) return 0;
    if (colonne == 1) e->SetCallMu(unsigned(v));
    if (colonne == 2) e->SetIdTeteMaitre(v);
    return 0;
}

bool CPilotageLvoDlg::ChoisitFichier(const CString& chemin)
{
    m_fichier = chemin;
    // The edit is written first because Verifie takes the name from the edit, not from m_fichier.
    UpdateData(FALSE);
    return Verifie();
}

void CPilotageLvoDlg::OnParcourir()
{
    // The dialog opens in the controllers' folder; the process's current folder stays.
    const CString dossier = UtilisateurCourant ? UtilisateurCourant->GetRepertoire(REPERTOIRE_CONTROLEURS) : CString();
    CFileDialog dialogue(TRUE, "*.lvo", "", OFN_HIDEREADONLY, ".lvo|*.lvo|*.*|*.*||", this);
    // The dialog's structure keeps only a pointer, so dossier has to live until DoModal returns.
    dialogue.m_ofn.lpstrInitialDir = dossier.c_str();
    if (dialogue.DoModal() != IDOK) return;
    ChoisitFichier(dialogue.GetPathName());
}

// Runs when the page opens, when a file is chosen and each time the edit loses focus. With no file
// name, or no running machine, nothing is loaded and the result is true.
bool CPilotageLvoDlg::Verifie()
{
    if (!m_pMachine) return false;
    CWaitCursor attente;
    UpdateData(TRUE);
    if (!m_fichier.IsEmpty()) m_fichier = Relatif(m_fichier);
    bool reussi = true;
    if (IsBibliothequeNative(m_fichier)) {
        // A native driver library would run whatever code it holds: the name is refused and the
        // machine keeps its controller.
        BoiteMessageApplication(
            GetMessage(2, MsgControleur::GROUPE, MsgControleur::RTCP, MsgControleur::BIBLIOTHEQUE_PILOTE_NATIVE_NE) +
                "\n" + m_fichier,
            MB_OK | MB_ICONEXCLAMATION);
        // The edit goes back to the name the machine still has, since SetNomMGI is reached only in
        // the other branch.
        m_fichier = Relatif(m_pMachine->GetNomMGI());
        UpdateData(FALSE);
        reussi = false;
    } else {
        UpdateData(FALSE);
        // The name is stored before the controller is tried, so it stays in the machine even when
        // the start or a CALL_MU fails; Annule is what takes it back.
        m_pMachine->SetNomMGI(m_fichier);
        DocumentTravex* document = GetDocumentMachineCourant();
        NCMachineMove* move = document ? document->GetMachineMove() : nullptr;
        if (!m_fichier.IsEmpty() && move) {
            move->SetControleur(m_fichier);
            reussi = move->DemarreControleurs();
            if (reussi) {
                NCMachinePosition position;
                // One register more than the last index, and at least one: a last register of 7
                // gives 8 registers, and -1 gives 1. All start at zero for the trial.
                const UINT registres = UINT(std::max(1, m_pMachine->GetDernierRegistre() + 1));
                position.SetNbRegistres(registres);
                for (UINT r = 0; r < registres; ++r) position.Set(r, 0.0f);
                std::vector<int> numeros;
                NCCinematique& chaine = m_pMachine->GetCinematique();
                // Zero counts as no CALL_MU number and isn't tried.
                for (UINT i = 0; i < chaine.GetNombre(); ++i)
                    if (const int n = int(chaine.GetEntiteIndice(i)->GetCallMu()); n != 0) numeros.push_back(n);
                // unique removes only neighbouring duplicates, hence the sort first: 5, 2, 5
                // becomes 2, 5, 5 and then 2, 5.
                std::sort(numeros.begin(), numeros.end());
                numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
                // A failure doesn't stop the loops, so the remaining numbers and channels are
                // still tried. Each channel's error file is opened before its first trial, and all
                // are closed after the last.
                for (int canal = 0; canal < move->GetNbCanaux(); ++canal) {
                    move->OuvreFichierErreurs(canal);
                    for (int n : numeros)
                        if (!document->EssaieCallMu(canal, position, n)) reussi = false;
                }
                move->FermeFichiersErreurs();
            }
        }
    }
    if (CWnd* erreurs = GetDlgItem(IDC_ERREURS)) erreurs->ShowWindow(reussi ? SW_HIDE : SW_SHOW);
    return reussi;
}

void CPilotageLvoDlg::OnErreurs()
{
    DocumentTravex* document = GetDocumentMachineCourant();
    NCMachineMove* move = document ? document->GetMachineMove() : nullptr;
    // Without a running machine there is no log name to open.
    if (!move) return;
    // The builder's own dialog and caption; each line of the log once.
    const CDialogLogerr::LignesUniques forme{
        IDD_JOURNAL_ERREURS, GetMessage(2, MsgErreursControleur::GROUPE, MsgErreursControleur::ERREURS_CONTROLEUR, 0)};
    CDialogLogerr journal(move->GetNomFichierErreurs(0), forme, this);
    journal.DoModal();
}

void CPilotageLvoDlg::Valide()
{
    if (m_bInitialise && m_pMachine) m_pMachine->SetModifie(true);
}

void CPilotageLvoDlg::Annule()
{
    if (!m_bInitialise || !m_pMachine) return;
    NCCinematique& chaine = m_pMachine->GetCinematique();
    // The second bound keeps the index inside the saved lists, which have one element per entity
    // found at construction. Values go back by position, so the chain must keep its order while
    // the sheet is open.
    for (UINT i = 0; i < chaine.GetNombre() && i < m_callMu.GetNombre(); ++i) {
        chaine.GetEntiteIndice(i)->SetCallMu(*m_callMu.Element(i));
        chaine.GetEntiteIndice(i)->SetIdTeteMaitre(*m_maitres.Element(i));
    }
    // The name goes back in the relative form saved by the constructor; the machine state is
    // rebuilt after it, once the numbers and master heads are restored too.
    m_pMachine->SetNomMGI(m_memoireFichier);
    ReconstruitEtatMachine();
}

} // namespace travex
