/*
 * Edits the machine's special positions in a grid, one row per position and one column per
 * register of the entities that move. The edits go straight into the machine's own list, and row i
 * is element i of it, so rows and list must change together. Selecting or editing a row leads to
 * Applique, which puts the position into the machine state and places the entities, so the view
 * shows it. Initialise saves both the list and the state's position, and OnCancel puts both back.
 */
#include "apps/Travex/panels/CPositionSpecialeDlg.h"

#include <algorithm>
#include <cstdlib>

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "core/files/TexteValeurs.h"
#include "machine/model/ChaineMachine.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtatMachine.h"
#include "platform/ui/CDC.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

namespace {

// The opposite of a zero, or a typed "-0", is the zero: it is shown and saved as 0.
float SansZeroNegatif(float v) { return v == 0.0f ? 0.0f : v; }

} // namespace

BEGIN_MESSAGE_MAP(CPositionSpecialeDlg, NCPreTranslateDialog)
ON_MESSAGE(CGridListCtrl::MSG_CELLULE_EDITEE, OnCelluleEditee)
ON_BN_CLICKED(CPositionSpecialeDlg::IDC_NOUVEAU, OnNouveau)
ON_BN_CLICKED(CPositionSpecialeDlg::IDC_SUPPRIME, OnSupprime)
ON_BN_CLICKED(CPositionSpecialeDlg::IDC_HAUT, OnHaut)
ON_BN_CLICKED(CPositionSpecialeDlg::IDC_BAS, OnBas)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CPositionSpecialeDlg::CPositionSpecialeDlg(NCEtatMachine* etat) : NCPreTranslateDialog(IDD) { Initialise(etat); }

// The machine is reached through the state's move object; if either is null, m_pMachine is null
// and the editing methods do nothing. The grid is not refilled here, that is RemplitListe's work.
void CPositionSpecialeDlg::Initialise(NCEtatMachine* etat)
{
    m_pEtat = etat;
    NCMachineMove* move = etat ? etat->GetMachineMove() : nullptr;
    m_pMachine = move ? move->GetMachine() : nullptr;
    if (etat) m_sauvegarde = etat->GetPosition();
    m_liste.Vide();
    if (m_pMachine) {
        NCListeS<NCMachinePosition>& positions = m_pMachine->GetPositionsSpeciales();
        for (UINT i = 0; i < positions.GetNombre(); ++i) *m_liste.AjouteElement() = *positions.Element(i);
    }
    // No row is current, so the first one selected counts as a change in OnNotify.
    m_nLigne = -1;
}

BOOL CPositionSpecialeDlg::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgPositionsSpeciales::GROUPE, MsgPositionsSpeciales::POSITIONS_SPECIALES, 0));
    const int boutons[6][2] = {{IDC_NOUVEAU, 250}, {IDC_SUPPRIME, 251}, {IDC_HAUT, 248},
                               {IDC_BAS, 249},     {IDOK, 231},         {IDCANCEL, 230}};
    for (int i = 0; i < 6; ++i) m_boutons[i].AttacheBitmap(UINT(boutons[i][0]), this, UINT(boutons[i][1]));
    EcritTextes(*this, {{1245, 2, MsgPositionsSpeciales::GROUPE, MsgPositionsSpeciales::POSITIONS, 0},
                        {IDOK, 6, MsgBoutons::GROUPE, MsgBoutons::OK, 0},
                        {IDCANCEL, 6, MsgBoutons::GROUPE, MsgBoutons::ANNULER, 0}});
    m_grille.SubclassDlgItem(IDC_GRILLE, this);
    m_grille.SetExtendedStyle(m_grille.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_grille.InitStyle(0);
    RemplitListe();
    return TRUE;
}

NCMachinePosition* CPositionSpecialeDlg::Position(int i)
{
    // Gives null for -1 (no row), for an index past the end and when there is no machine; callers
    // rely on this as their range check.
    if (!m_pMachine || i < 0 || UINT(i) >= m_pMachine->GetPositionsSpeciales().GetNombre()) return nullptr;
    return m_pMachine->GetPositionsSpeciales().Element(UINT(i));
}

void CPositionSpecialeDlg::RemplitListe()
{
    // Before the dialog has its window there is no grid to fill.
    if (!m_grille.GetSafeHwnd()) return;
    // m_colonnes is emptied together with the grid's columns because they go in pairs: entry k
    // describes grid column k + 1, column 0 being the name.
    m_colonnes.Vide();
    m_grille.DeleteAllItems();
    while (m_grille.GetColumnCount() > 0) m_grille.DeleteColumn(0);
    m_grille.InsertColumn(
        0, GetMessage(2, MsgPositionsSpeciales::GROUPE, MsgPositionsSpeciales::POSITIONS, MsgPositionsSpeciales::NOM),
        LVCFMT_LEFT, 100);
    if (m_pMachine) {
        CClientDC dc(&m_grille);
        // Titles are measured in the grid's own font, otherwise the widths would not fit the text
        // drawn.
        dc.SelectObject(m_grille.GetFont());
        NCCinematique& chaine = m_pMachine->GetCinematique();
        for (UINT i = 0; i < chaine.GetNombre(); ++i) {
            NCMachineEntite* e = chaine.GetEntiteIndice(i);
            const int degres = e->GetLiaison().GetNbDegresLiberte();
            // Only entities with a register and at least one degree of freedom get columns.
            if (e->GetRegistre() < 0 || degres <= 0) continue;
            for (int d = 0; d < degres; ++d) {
                CString titre;
                // An entity's degrees use consecutive registers: first register 3 with two degrees
                // gives the titles "name : 3" and "name : 4".
                titre.Format("%s : %u", e->GetNom().c_str(), unsigned(e->GetRegistre() + d));
                const int largeur = std::max(60, int(dc.GetTextExtent(titre).cx));
                m_grille.InsertColumn(m_grille.GetColumnCount(), titre, LVCFMT_LEFT, largeur);
                *m_colonnes.AjouteElement() = {d, e};
            }
        }
    }
    RemplitLignes();
    if (m_grille.GetItemCount() > 0) {
        // The first position is applied at once, so the machine takes it as soon as the list is
        // filled.
        m_grille.SelectionneLigne(0);
        Applique(0, nullptr);
    }
}

void CPositionSpecialeDlg::RemplitLignes()
{
    // Only the rows are rebuilt; the columns stay, and choosing a row is left to the caller.
    m_grille.DeleteAllItems();
    if (!m_pMachine) return;
    NCListeS<NCMachinePosition>& positions = m_pMachine->GetPositionsSpeciales();
    for (UINT i = 0; i < positions.GetNombre(); ++i) {
        m_grille.InsertItem(int(i), "");
        AfficheLigne(int(i), *positions.Element(i));
    }
}

void CPositionSpecialeDlg::AfficheLigne(int ligne, NCMachinePosition& position)
{
    m_grille.SetItemText(ligne, 0, position.GetNom());
    for (UINT k = 0; k < m_colonnes.GetNombre(); ++k) {
        const _RegEntite& c = *m_colonnes.Element(k);
        CString texte;
        // The register is the entity's first one plus the degree's offset, the same sum that
        // titles the column and that OnCelluleEditee writes to.
        FormateReel(texte, position.Ref(UINT(c.entite->GetRegistre() + c.decalage)));
        m_grille.SetItemText(ligne, int(k) + 1, texte);
    }
}

void CPositionSpecialeDlg::Applique(int ligne, NCMachineEntite* entite)
{
    NCMachinePosition* position = Position(ligne);
    // Recorded before anything else, so that a later notification for the same row is not taken as
    // a change.
    m_nLigne = ligne;
    if (!position || !m_pEtat) return;
    m_pEtat->GetPosition() = *position;
    // An entity is passed only after one of its registers was edited. A plain selection passes
    // null and leaves the stored position untouched.
    if (entite)
        if (DocumentTravex* document = GetDocumentMachineCourant()) {
            // The controller's CALL_MU may move the registers that depend on this one.
            document->ExecuteCallMu(m_pEtat->GetPosition(), int(entite->GetCallMu()), true);
            // The copy back from the state replaces the whole position, so the name is put aside
            // and set again.
            const CString nom = position->GetNom();
            *position = m_pEtat->GetPosition();
            position->SetNom(nom);
        }
    m_pEtat->PlaceEntites();
    PlaceObjetsCourants();
    RedessineVue();
}

void CPositionSpecialeDlg::RestaurePosition()
{
    if (!m_pEtat) return;
    // Returns the state to the position saved by Initialise, then places everything again as
    // Applique does.
    m_pEtat->GetPosition() = m_sauvegarde;
    m_pEtat->PlaceEntites();
    PlaceObjetsCourants();
    RedessineVue();
}

BOOL CPositionSpecialeDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* n = reinterpret_cast<const NMHDR*>(lParam);
    const BOOL traite = NCPreTranslateDialog::OnNotify(wParam, lParam, pResult);
    if (n && n->code == LVN_ITEMCHANGED && n->hwndFrom == m_grille.GetSafeHwnd()) {
        const int ligne = m_grille.GetLigneCourante();
        // The row must differ from the current one and exist in the grid; the notification can
        // also come while rows are being removed.
        if (ligne != m_nLigne && ligne >= 0 && ligne < m_grille.GetItemCount()) Applique(ligne, nullptr);
    }
    return traite;
}

LRESULT CPositionSpecialeDlg::OnCelluleEditee(WPARAM wParam, LPARAM lParam)
{
    const int ligne = int(wParam), colonne = int(lParam);
    NCMachinePosition* position = Position(ligne);
    if (!position) return 0;
    const CString texte = m_grille.GetItemText(ligne, colonne);
    // An emptied cell changes neither name nor register; the old content is shown again below.
    if (!texte.IsEmpty()) {
        if (colonne == 0) position->SetNom(texte);
        // Grid column 3 is entry 2 of m_colonnes, since the name takes column 0.
        if (colonne >= 1 && UINT(colonne - 1) < m_colonnes.GetNombre()) {
            const _RegEntite& c = *m_colonnes.Element(UINT(colonne - 1));
            // A register a parallel head drives is not edited on its own.
            // A text that is no finite figure leaves the register as it was, shown again below.
            float& valeur = position->Ref(UINT(c.entite->GetRegistre() + c.decalage));
            // The order matters: the reading writes through the reference straight into the stored
            // position, so the register must be known to be free first.
            if (IsRegistreLibre(*m_pMachine, c.entite->GetRegistre()) && LitReelFini(texte, valeur)) {
                valeur = SansZeroNegatif(valeur);
                Applique(ligne, c.entite);
            }
        }
    }
    // The whole row is written again, because CALL_MU may have changed other registers and a
    // refused text must give way to the stored value.
    AfficheLigne(ligne, *position);
    return 0;
}

void CPositionSpecialeDlg::OnNouveau()
{
    if (!m_pMachine) return;
    NCMachinePosition* p = m_pMachine->GetPositionsSpeciales().AjouteElement();
    // Registers count from 0, so a last register of 5 needs 6 values; with no register (-1) there
    // is still one.
    const UINT registres = UINT(std::max(0, m_pMachine->GetDernierRegistre()) + 1);
    p->SetNbRegistres(registres);
    const NCMachinePosition& zero = m_pMachine->GetZeroMachine();
    // A new position starts at the opposite of the machine zero: a zero of 12.5 gives -12.5, and 0
    // stays 0 rather than -0.
    for (UINT r = 0; r < registres; ++r) p->Set(r, SansZeroNegatif(-zero.Get(r)));
    p->SetNom("");
    const int ligne = int(m_pMachine->GetPositionsSpeciales().GetNombre()) - 1;
    // The element was appended, so its index is also the index of the new last row.
    m_grille.InsertItem(ligne, "");
    AfficheLigne(ligne, *p);
    m_grille.SelectionneLigne(ligne);
    Applique(ligne, nullptr);
}

void CPositionSpecialeDlg::OnSupprime()
{
    if (!m_pMachine || !Position(m_nLigne)) return;
    // Kept apart because m_nLigne can move through OnNotify while the rows are refilled and
    // selected.
    const int ligne = m_nLigne;
    m_pMachine->GetPositionsSpeciales().Supprime(UINT(ligne));
    RemplitLignes();
    const int reste = m_grille.GetItemCount();
    if (reste > 0) {
        // The row that moves up into the gap is chosen, or the one before if the last was removed:
        // of 4 rows, removing row 1 selects row 1 and removing row 3 selects row 2.
        const int choisie = ligne < reste ? ligne : ligne - 1;
        m_grille.SelectionneLigne(choisie);
        Applique(choisie, nullptr);
    } else {
        // With no position left to show, the state goes back to the one it had at Initialise.
        m_nLigne = -1;
        RestaurePosition();
    }
}

void CPositionSpecialeDlg::OnHaut()
{
    if (m_nLigne < 1) return;
    m_grille.SelectionneLigne(m_nLigne - 1);
    Applique(m_nLigne - 1, nullptr);
}

void CPositionSpecialeDlg::OnBas()
{
    if (m_nLigne < 0 || m_nLigne + 1 >= m_grille.GetItemCount()) return;
    m_grille.SelectionneLigne(m_nLigne + 1);
    Applique(m_nLigne + 1, nullptr);
}

void CPositionSpecialeDlg::OnOK()
{
    // The list already holds the edits, so only the machine's modified mark is needed. The dialog
    // is hidden, not destroyed.
    if (m_pMachine) m_pMachine->SetModifie(true);
    ShowWindow(SW_HIDE);
}

void CPositionSpecialeDlg::OnCancel()
{
    if (m_pMachine) {
        NCListeS<NCMachinePosition>& positions = m_pMachine->GetPositionsSpeciales();
        // The edited list is emptied first, then refilled in the saved order, which undoes
        // additions, removals and changed values alike.
        positions.Vide();
        for (UINT i = 0; i < m_liste.GetNombre(); ++i) *positions.AjouteElement() = *m_liste.Element(i);
    }
    RestaurePosition();
    ShowWindow(SW_HIDE);
}

} // namespace travex
