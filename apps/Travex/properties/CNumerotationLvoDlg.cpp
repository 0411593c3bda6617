/*
 * Keeps a grid of controller numbers in step with the machine's entities and can put the first
 * numbers back. Reconstruit fills two lists from the chain: m_lignes, which mirrors the grid rows,
 * and m_memoire, which only grows and serves Annule. It runs at construction and again whenever
 * the motor page flips a flag, possibly before this page has a window. Edits go straight into the
 * entity, and Remplit reads the number back from there, not from the copy in m_lignes.
 */
#include "apps/Travex/properties/CNumerotationLvoDlg.h"

#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/properties/OutilsProprietes.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "core/files/TexteValeurs.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"

namespace travex {

BEGIN_MESSAGE_MAP(CNumerotationLvoDlg, NCPreTranslatePropertyPage)
ON_MESSAGE(CGridListCtrl::MSG_DEBUT_EDITION, OnDebutEdition)
ON_MESSAGE(CGridListCtrl::MSG_CELLULE_EDITEE, OnCelluleEditee)
END_MESSAGE_MAP()

namespace {

// A table or head stays numbered when its motor flag goes off; another axis loses its row.
bool IsNumerote(const NCMachineEntite* e) { return e && (e->IsTable() || e->IsTete() || e->IsMoteur()); }

bool Contient(NCListeS<_NUM_LVO>& liste, const NCMachineEntite* e)
{
    for (UINT i = 0; i < liste.GetNombre(); ++i)
        if (liste.Element(i)->entite == e) return true;
    return false;
}

} // namespace

CNumerotationLvoDlg::CNumerotationLvoDlg(NCMachine* machine, CPropertySheet*)
    : NCPreTranslatePropertyPage(IDD), m_pMachine(machine)
{
    m_psp.dwFlags &= ~PSP_HASHELP;
    Reconstruit();
}

void CNumerotationLvoDlg::Reconstruit()
{
    if (!m_pMachine) return;
    NCCinematique& chaine = m_pMachine->GetCinematique();
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        if (!IsNumerote(e)) continue;
        const _NUM_LVO r{e, e->GetNumUlvo()};
        // The memory keeps the first number seen. An axis found with 4, renumbered 7, then
        // demotorised loses its row but still gets 4 back from Annule, even if it was listed again
        // meanwhile.
        if (!Contient(m_memoire, e)) *m_memoire.AjouteElement() = r;
        if (!Contient(m_lignes, e)) *m_lignes.AjouteElement() = r;
    }
    // Going down from the last row lets a removal shift only rows already checked; with an empty
    // list the test fails before any access.
    for (UINT i = m_lignes.GetNombre(); i-- > 0;)
        if (!IsNumerote(m_lignes.Element(i)->entite)) m_lignes.Supprime(i);
}

BOOL CNumerotationLvoDlg::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    m_grille.SubclassDlgItem(IDC_GRILLE, this);
    m_grille.InitStyle(0);
    PrepareGrille(m_grille, {{2, MsgNumerotation::GROUPE, MsgNumerotation::NUMEROTATION, MsgNumerotation::ENTITE, 0.5f},
                             {2, MsgNumerotation::GROUPE, MsgNumerotation::NUMEROTATION,
                              MsgNumerotation::NUMERO_CONTROLEUR, 0.5f, 4}});
    // Set before Remplit, which returns at once while this is false.
    m_bInitialise = true;
    Remplit();
    return TRUE;
}

void CNumerotationLvoDlg::Remplit()
{
    if (!m_bInitialise || !m_grille.GetSafeHwnd()) return;
    m_grille.DeleteAllItems();
    for (UINT i = 0; i < m_lignes.GetNombre(); ++i) {
        NCMachineEntite* e = m_lignes.Element(i)->entite;
        const int ligne = m_grille.InsertItem(int(i), LibellePage(e));
        CString n;
        FormateEntier(n, e->GetNumUlvo());
        m_grille.SetItemText(ligne, 1, n);
    }
}

LRESULT CNumerotationLvoDlg::OnCelluleEditee(WPARAM wParam, LPARAM lParam)
{
    const int ligne = int(wParam);
    // Only column 1 holds a number, and the row is used directly as an index into m_lignes, so
    // grid and list must keep the same order.
    if (lParam != 1 || ligne < 0 || UINT(ligne) >= m_lignes.GetNombre()) return 0;
    const CString texte = m_grille.GetItemText(ligne, 1);
    int numero = 0;
    if (LitEntierFini(texte, numero)) m_lignes.Element(UINT(ligne))->entite->SetNumUlvo(numero);
    // The refill also replaces text that wasn't read as an integer with the number the entity
    // still has.
    Remplit();
    return 0;
}

void CNumerotationLvoDlg::Valide()
{
    if (m_bInitialise && m_pMachine) m_pMachine->SetModifie(true);
}

void CNumerotationLvoDlg::Annule()
{
    if (!m_bInitialise) return;
    for (UINT i = 0; i < m_memoire.GetNombre(); ++i)
        m_memoire.Element(i)->entite->SetNumUlvo(m_memoire.Element(i)->numero);
    NCPreTranslatePropertyPage::OnCancel();
}

} // namespace travex
