/*
 * Edits the motor flags of a machine's entities through check boxes, and its revolution tolerance
 * through a bounded number field. Remplit walks the kinematic chain, makes one row per motorisable
 * entity and saves each flag in m_moteurs, the list Annule later replays. A tick reaches OnNotify,
 * which calls InverseMoteur to flip the entity and then refresh the numbering page. The flags go
 * into the entities at once, while the tolerance waits in its field until Valide. m_bRemplissage
 * marks the check changes made by the code itself, so that they aren't taken for clicks.
 */
#include "apps/Travex/properties/CMoteurDlg.h"

#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/properties/CNumerotationLvoDlg.h"
#include "apps/Travex/properties/OutilsProprietes.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "core/files/TexteValeurs.h"
#include "core/preferences/NCTolDefautLib.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

namespace {

float LitChamp(CWnd& champ)
{
    CString texte;
    champ.GetWindowText(texte);
    return LitReel(texte);
}

} // namespace

BEGIN_MESSAGE_MAP(CMoteurDlg, NCPreTranslatePropertyPage)
ON_EN_KILLFOCUS(CMoteurDlg::IDC_TOLERANCE, OnQuitteTolerance)
END_MESSAGE_MAP()

CMoteurDlg::CMoteurDlg(NCMachine* machine, CPropertySheet*, CNumerotationLvoDlg* numerotation)
    : NCPreTranslatePropertyPage(IDD), m_pMachine(machine), m_pNumerotation(numerotation)
{
    m_psp.dwFlags &= ~PSP_HASHELP;
    const NCTolDefautLib bornes;
    m_tolerance.SetRange(bornes.GetToleranceMin(), bornes.GetToleranceMax());
    m_tolerance.SetPas(0.1f);
    // Annule's tolerance is taken here, before the page has a window; the motor flags are only
    // saved later, by Remplit.
    if (machine) m_fTolerance = machine->GetToleranceMachineRevol();
}

BOOL CMoteurDlg::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    EcritTextes(*this, {{3089, 2, MsgMoteurs::GROUPE, MsgMoteurs::TOLERANCE_REVOLUTION, 0}});
    m_grille.SubclassDlgItem(IDC_GRILLE, this);
    m_tolerance.SubclassDlgItem(IDC_TOLERANCE, this);
    // The check box style comes before Remplit, because SetCheck has no box to set without it.
    m_grille.SetExtendedStyle(m_grille.GetExtendedStyle() | LVS_EX_CHECKBOXES);
    PrepareGrille(m_grille, {{2, MsgMoteurs::GROUPE, MsgMoteurs::MOTORISE, 0, 0.98f}});
    Remplit();
    return TRUE;
}

// Each call also renews m_moteurs, so a call made after a flag was flipped makes that flipped
// state the one Annule gives back.
void CMoteurDlg::Remplit()
{
    m_bRemplissage = true;
    m_grille.EnableWindow(TRUE);
    m_grille.DeleteAllItems();
    m_moteurs.Vide();
    if (m_pMachine) {
        NCCinematique& chaine = m_pMachine->GetCinematique();
        for (UINT i = 0; i < chaine.GetNombre(); ++i) {
            NCMachineEntite* e = chaine.GetEntiteIndice(i);
            if (!IsMotorisable(e)) continue;
            const int ligne = m_grille.InsertItem(m_grille.GetItemCount(), LibellePage(e));
            m_grille.SetItemData(ligne, DWORD_PTR(e));
            m_grille.SetCheck(ligne, e->IsMoteur());
            *m_moteurs.AjouteElement() = e->IsMoteur();
        }
        m_tolerance.SetValeur(m_pMachine->GetToleranceMachineRevol());
    }
    m_bInitialise = true;
    m_bRemplissage = false;
}

void CMoteurDlg::InverseMoteur(int ligne)
{
    if (ligne < 0 || ligne >= m_grille.GetItemCount()) return;
    auto* e = reinterpret_cast<NCMachineEntite*>(m_grille.GetItemData(ligne));
    if (!e) return;
    e->SetMoteur(!e->IsMoteur());
    // SetCheck can send LVN_ITEMCHANGED back to OnNotify; the flag keeps that notice from starting
    // another flip.
    m_bRemplissage = true;
    m_grille.SetCheck(ligne, e->IsMoteur());
    m_bRemplissage = false;
    // The motor flag decides whether an axis that is neither table nor head has a numbering row,
    // so that page's list is rebuilt before its grid is refilled.
    if (m_pNumerotation) {
        m_pNumerotation->Reconstruit();
        m_pNumerotation->Remplit();
    }
}

BOOL CMoteurDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* n = reinterpret_cast<const NMHDR*>(lParam);
    if (n && n->code == LVN_ITEMCHANGED && n->hwndFrom == m_grille.GetSafeHwnd()) {
        // A click on a check box: the entity's flag follows the box.
        const auto* changement = reinterpret_cast<const NMLISTVIEW*>(lParam);
        const int ligne = changement->iItem;
        // This notice also comes for selection and focus changes, and with row -1 for all rows
        // together; only a box that differs from its entity's flag leads to a flip.
        if (!m_bRemplissage && ligne >= 0 && ligne < m_grille.GetItemCount()) {
            auto* e = reinterpret_cast<NCMachineEntite*>(m_grille.GetItemData(ligne));
            if (e && e->IsMoteur() != (m_grille.GetCheck(ligne) != FALSE)) InverseMoteur(ligne);
        }
        *pResult = 0;
        return TRUE;
    }
    if (IdSpin(lParam) == IDC_SPIN) {
        const float pas = PasSpin(lParam, m_tolerance.GetPas());
        const float v = LitChamp(m_tolerance) + pas;
        // A step that would leave the range is dropped, not clamped: with a maximum of 5, a field
        // at 4.95 and a step of 0.1, 5.05 is refused and 4.95 stays.
        if (v >= m_tolerance.GetMin() && v <= m_tolerance.GetMax()) m_tolerance.SetValeur(v);
        *pResult = 0;
        return TRUE;
    }
    return NCPreTranslatePropertyPage::OnNotify(wParam, lParam, pResult);
}

void CMoteurDlg::OnQuitteTolerance()
{
    float v = LitChamp(m_tolerance);
    if (v <= m_tolerance.GetMin()) v = m_tolerance.GetMin();
    if (v >= m_tolerance.GetMax()) v = m_tolerance.GetMax();
    m_tolerance.SetValeur(v);
}

void CMoteurDlg::Valide()
{
    if (!m_bInitialise || !m_pMachine) return;
    // SetTolerances takes three values together, so the two this page doesn't edit are read from
    // the machine and passed back as they are.
    m_pMachine->SetTolerances(m_pMachine->GetToleranceMachine(), m_tolerance.GetValeur(),
                              m_pMachine->GetToleranceCollision());
    m_pMachine->SetModifie(true);
}

void CMoteurDlg::Annule()
{
    if (!m_bInitialise || !m_pMachine) return;
    m_pMachine->SetTolerances(m_pMachine->GetToleranceMachine(), m_fTolerance, m_pMachine->GetToleranceCollision());
    NCCinematique& chaine = m_pMachine->GetCinematique();
    // k counts motorisable entities only, as Remplit did when saving. If entities 1 and 3 of the
    // chain are motorisable, saved flag 0 goes to entity 1 and flag 1 to entity 3; the chain's
    // order must therefore stay the same in between.
    UINT k = 0;
    for (UINT i = 0; i < chaine.GetNombre() && k < m_moteurs.GetNombre(); ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        if (IsMotorisable(e)) e->SetMoteur(*m_moteurs.Element(k++));
    }
}

} // namespace travex
