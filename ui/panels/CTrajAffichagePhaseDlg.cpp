/*
 * Shows one row for each phase of the current plan and writes the selection back to the plan's
 * phase flags. OnInitDialog attaches the list and fills it through RemplitListe; Applique goes the
 * other way with the same flag list. The All and None buttons change the selection alone, so the
 * plan stays as it was until Applique runs.
 */
#include "ui/panels/CTrajAffichagePhaseDlg.h"

#include "plan/current/NCGammeSelection.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/panels/ListesTrajAffichage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

BEGIN_MESSAGE_MAP(CTrajAffichagePhaseDlg, NCPreTranslatePropertyPage)
ON_BN_CLICKED(CTrajAffichagePhaseDlg::IDC_TOUTES, OnToutes)
ON_BN_CLICKED(CTrajAffichagePhaseDlg::IDC_AUCUNE, OnAucune)
END_MESSAGE_MAP()

CTrajAffichagePhaseDlg::CTrajAffichagePhaseDlg() : NCPreTranslatePropertyPage(IDD) {}

CTrajAffichagePhaseDlg::CTrajAffichagePhaseDlg(NCParamTrajectoire*) : NCPreTranslatePropertyPage(IDD)
{
    // Drops the page's help flag, so the sheet offers no Help for it.
    m_psp.dwFlags &= ~PSP_HASHELP;
}

BOOL CTrajAffichagePhaseDlg::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    // The list must be attached before RemplitListe, which returns at once while it has no window.
    m_liste.SubclassDlgItem(IDC_LISTE, this);
    EcritTextes(
        *this,
        {{IDC_TOUTES, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PHASES, MsgParametresUsinage::TOUTES},
         {IDC_AUCUNE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PHASES, MsgParametresUsinage::AUCUNE}});
    RemplitListe();
    return TRUE;
}

void CTrajAffichagePhaseDlg::RemplitListe()
{
    NCGammeSelection* gamme = GetGammeSelection();
    if (!m_liste.GetSafeHwnd()) return;
    std::vector<CString> noms;
    if (NCListePhases* phases = gamme ? gamme->GetPhases() : nullptr)
        for (UINT i = 0; i < phases->GetNombre(); ++i) noms.push_back(*phases->Element(i));
    if (gamme) RemplitListeDrapeaux(m_liste, noms, gamme->GetPhasesAffichees());
    // The row count decides, so a plan without phases greys the page and its three controls.
    const bool actif = m_liste.GetCount() > 0;
    EnableWindow(actif);
    ActiveControles(*this, {IDC_LISTE, IDC_TOUTES, IDC_AUCUNE}, actif);
}

void CTrajAffichagePhaseDlg::Applique()
{
    NCGammeSelection* gamme = GetGammeSelection();
    if (gamme && m_liste.GetSafeHwnd()) AppliqueListeDrapeaux(m_liste, gamme->GetPhasesAffichees(), m_selection);
}

// Index -1 addresses every row of a multiple-selection list box.
void CTrajAffichagePhaseDlg::OnToutes() { m_liste.SetSel(-1, TRUE); }

void CTrajAffichagePhaseDlg::OnAucune() { m_liste.SetSel(-1, FALSE); }
