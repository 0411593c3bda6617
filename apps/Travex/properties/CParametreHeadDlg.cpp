/*
 * Edits the pocket number and simulation mode of each head in a three-column grid. The constructor
 * collects the heads with the values found, and m_tetes then serves both as the row order and as
 * what Annule restores. OnFinEdition writes a finished cell into the entity and refills the grid
 * from the entities, so the saved copies stay as they were. Modes pass through the grid as message
 * texts, turned back into numbers by ModeDeTexte.
 */
#include "apps/Travex/properties/CParametreHeadDlg.h"

#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/properties/OutilsProprietes.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "core/files/TexteValeurs.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "services/messages/CMessage.h"

namespace travex {

BEGIN_MESSAGE_MAP(CParametreHeadDlg, NCPreTranslatePropertyPage)
ON_MESSAGE(NCListCtrl::WM_LISTE_FIN_EDITION, OnFinEdition)
END_MESSAGE_MAP()

CParametreHeadDlg::CParametreHeadDlg(NCMachine* machine, CPropertySheet*)
    : NCPreTranslatePropertyPage(IDD), m_pMachine(machine)
{
    m_psp.dwFlags &= ~PSP_HASHELP;
    if (!machine) return;
    NCCinematique& chaine = machine->GetCinematique();
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        // The heads are picked once, here; Remplit shows this list and doesn't look through the
        // chain again.
        if (e && e->IsTete()) *m_tetes.AjouteElement() = {e, int(e->GetSimulation()), e->GetNumPot()};
    }
}

CString CParametreHeadDlg::TexteMode(unsigned mode)
{
    // The mode is added to the message number of mode 0's text. Mode 2 gives the third text, while
    // 5, or a negative value turned unsigned, falls back to the first.
    return GetMessage(2, MsgTetes::GROUPE, MsgTetes::NORMALE, mode <= 2 ? int(mode) : 0);
}

int CParametreHeadDlg::ModeDeTexte(const CString& texte)
{
    // Compares with the same texts the choice list offers, so a chosen entry gives back its own
    // mode; an unknown text gives 0.
    for (int m = 0; m < 3; ++m)
        if (texte == TexteMode(unsigned(m))) return m;
    return 0;
}

BOOL CParametreHeadDlg::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    m_grille.SubclassDlgItem(IDC_GRILLE, this);
    PrepareGrille(m_grille, {{2, MsgTetes::GROUPE, MsgTetes::TETES, MsgTetes::TETE, 0.4f},
                             {2, MsgTetes::GROUPE, MsgTetes::TETES, MsgTetes::POCHE, 0.25f, 0, LVCFMT_CENTER},
                             {2, MsgTetes::GROUPE, MsgTetes::TETES, MsgTetes::SIMULATION, 0.35f, 4}});
    m_grille.SetTypeColonne(1, LISTCTRL_COL_EDIT);
    // The choices stand in mode order, and the column number 2 must match the one OnFinEdition
    // tests for the mode.
    m_grille.SetListeChoix(2, {TexteMode(0), TexteMode(1), TexteMode(2)});
    m_grille.SetNombreLignesListe(3);
    m_bInitialise = true;
    Remplit();
    return TRUE;
}

void CParametreHeadDlg::Remplit()
{
    if (!m_grille.GetSafeHwnd()) return;
    m_grille.DeleteAllItems();
    for (UINT i = 0; i < m_tetes.GetNombre(); ++i) {
        NCMachineEntite* e = m_tetes.Element(i)->entite;
        const int ligne = m_grille.InsertItem(int(i), LibellePage(e));
        CString pot;
        FormateEntier(pot, e->GetNumPot());
        m_grille.SetItemText(ligne, 1, pot);
        m_grille.SetItemText(ligne, 2, TexteMode(e->GetSimulation()));
    }
}

LRESULT CParametreHeadDlg::OnFinEdition(WPARAM wParam, LPARAM lParam)
{
    const int ligne = int(wParam), colonne = int(lParam);
    if (ligne < 0 || UINT(ligne) >= m_tetes.GetNombre()) return 0;
    NCMachineEntite* e = m_tetes.Element(UINT(ligne))->entite;
    const CString texte = m_grille.GetItemText(ligne, colonne);
    // An empty cell changes nothing, and neither does a pocket text that isn't an integer; the
    // refill below shows the entity's value again.
    if (!texte.IsEmpty()) {
        if (colonne == 2) e->SetSimulation(unsigned(ModeDeTexte(texte)));
        int pot = 0;
        if (colonne == 1 && LitEntierFini(texte, pot)) e->SetNumPot(pot);
    }
    Remplit();
    return 0;
}

void CParametreHeadDlg::Valide()
{
    // The values are already in the entities, so OK only has to mark the machine changed.
    if (m_bInitialise && m_pMachine) m_pMachine->SetModifie(true);
}

void CParametreHeadDlg::Annule()
{
    if (!m_bInitialise) return;
    for (UINT i = 0; i < m_tetes.GetNombre(); ++i) {
        _PARAMETRE_HEAD& t = *m_tetes.Element(i);
        t.entite->SetSimulation(unsigned(t.simulation));
        t.entite->SetNumPot(t.pot);
    }
    NCPreTranslatePropertyPage::OnCancel();
}

} // namespace travex
