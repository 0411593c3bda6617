/*
 * Edits which program tags are drawn and how the direction arrows appear. OnInitDialog attaches
 * the list, then RemplitListe loads the tag rows, the arrow check and the spacing from the current
 * plan. Tag rows stay a mere selection until Applique copies them to the plan's flags, while
 * OnFleches, OnPas and OnDistance write to the plan's toolpath settings directly. Each handler
 * fetches the current plan anew and tolerates its absence.
 */
#include "ui/panels/CTrajAffichageSymboleDlg.h"

#include <cstdlib>

#include "core/files/TexteValeurs.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/current/NCParamTrajectoire.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/panels/ListesTrajAffichage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

BEGIN_MESSAGE_MAP(CTrajAffichageSymboleDlg, NCPreTranslatePropertyPage)
ON_BN_CLICKED(CTrajAffichageSymboleDlg::IDC_TOUS, OnTous)
ON_BN_CLICKED(CTrajAffichageSymboleDlg::IDC_AUCUN, OnAucun)
ON_BN_CLICKED(CTrajAffichageSymboleDlg::IDC_FLECHES, OnFleches)
ON_EN_KILLFOCUS(CTrajAffichageSymboleDlg::IDC_DISTANCE, OnDistance)
ON_NOTIFY(UDN_DELTAPOS, CTrajAffichageSymboleDlg::IDC_SPIN, OnPas)
END_MESSAGE_MAP()

CTrajAffichageSymboleDlg::CTrajAffichageSymboleDlg() : NCPreTranslatePropertyPage(IDD) {}

CTrajAffichageSymboleDlg::CTrajAffichageSymboleDlg(NCParamTrajectoire*) : NCPreTranslatePropertyPage(IDD)
{
    // Drops the page's help flag, so the sheet offers no Help for it.
    m_psp.dwFlags &= ~PSP_HASHELP;
}

BOOL CTrajAffichageSymboleDlg::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    // RemplitListe gives up while the list has no window, so the attachment comes first.
    m_liste.SubclassDlgItem(IDC_LISTE, this);
    EcritTextes(
        *this,
        {{IDC_TOUS, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::SYMBOLES, MsgParametresUsinage::TOUS_2},
         {IDC_AUCUN, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::SYMBOLES, MsgParametresUsinage::AUCUN_2},
         {IDC_LIBELLE_DISTANCE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::SYMBOLES,
          MsgParametresUsinage::DISTANCE_ENTRE_FLECHES},
         {IDC_GROUPE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::SYMBOLES,
          MsgParametresUsinage::FLECHES_DIRECTION},
         {IDC_UNITE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::SYMBOLES, MsgParametresUsinage::MM},
         {IDC_FLECHES, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::SYMBOLES,
          MsgParametresUsinage::AFFICHER_FLECHES}});
    RemplitListe();
    return TRUE;
}

void CTrajAffichageSymboleDlg::RemplitListe()
{
    NCGammeSelection* gamme = GetGammeSelection();
    // Without a plan the controls and the members keep their present values.
    if (!gamme || !m_liste.GetSafeHwnd()) return;
    std::vector<CString> noms;
    if (NCListeBalises* balises = gamme->GetBalises())
        for (UINT i = 0; i < balises->GetNombre(); ++i) noms.push_back(balises->Element(i)->nom);
    // Runs even when the plan has no tag list: the names are then empty and the box is just
    // cleared.
    RemplitListeDrapeaux(m_liste, noms, gamme->GetBalisesAffichees());
    const NCParamTrajectoire& param = *gamme->GetParamTrajectoire();
    m_bFleches = param.m_bFleches;
    CocheControle(*this, IDC_FLECHES, m_bFleches);
    m_fDistance = param.m_fDistanceFleches;
    EcritDistance(m_fDistance);
}

void CTrajAffichageSymboleDlg::EcritDistance(float distance)
{
    // Goes through the shared number formatter, so the loaded value and the stepped value look
    // alike in the edit.
    CString texte;
    FormateReel(texte, distance);
    SetDlgItemText(IDC_DISTANCE, texte);
}

void CTrajAffichageSymboleDlg::Applique()
{
    NCGammeSelection* gamme = GetGammeSelection();
    if (gamme && m_liste.GetSafeHwnd()) AppliqueListeDrapeaux(m_liste, gamme->GetBalisesAffichees(), m_selection);
}

void CTrajAffichageSymboleDlg::OnTous() { m_liste.SetSel(-1, TRUE); }

void CTrajAffichageSymboleDlg::OnAucun() { m_liste.SetSel(-1, FALSE); }

void CTrajAffichageSymboleDlg::OnFleches()
{
    NCGammeSelection* gamme = GetGammeSelection();
    if (!gamme) return;
    m_bFleches = IsCoche(*this, IDC_FLECHES);
    // The plan takes the new state before the scenes are refreshed, so that the redraw can use it.
    gamme->GetParamTrajectoire()->m_bFleches = m_bFleches;
    GetServicesVues().RafraichitScenes();
}

void CTrajAffichageSymboleDlg::OnPas(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pas = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    // The step starts from the text in the edit, not from m_fDistance, so a value still being
    // typed counts. From 100, one step gives 101 or 99; from 20, a downward step leaves 20.
    float v = LitReelSaisi(TexteControle(*this, IDC_DISTANCE));
    // A text that is no distance ("inf", "nan", a word) steps from the smallest one.
    if (v <= 0.0f) v = DISTANCE_MIN;
    // The upper arrow proposes a negative step.
    if (pas->iDelta < 0)
        v += 1.0f;
    else if (pas->iDelta > 0 && v > DISTANCE_MIN)
        v -= 1.0f;
    EcritDistance(v);
    m_fDistance = v;
    if (NCGammeSelection* gamme = GetGammeSelection()) gamme->GetParamTrajectoire()->m_fDistanceFleches = v;
    *pResult = 0;
}

void CTrajAffichageSymboleDlg::OnDistance()
{
    float v = LitReelSaisi(TexteControle(*this, IDC_DISTANCE));
    // Written as a negated comparison so that a NaN, for which every comparison is false, also
    // falls back to the minimum. 12 becomes 20, and 35 is kept.
    if (!(v >= DISTANCE_MIN)) {
        // This text must stay equal to DISTANCE_MIN, which is the value stored just below.
        SetDlgItemText(IDC_DISTANCE, "20");
        v = DISTANCE_MIN;
    }
    m_fDistance = v;
    if (NCGammeSelection* gamme = GetGammeSelection()) gamme->GetParamTrajectoire()->m_fDistanceFleches = v;
}
