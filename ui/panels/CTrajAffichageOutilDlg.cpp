/*
 * Lets the user pick the tools whose toolpaths are shown, through a multiple-selection list.
 * RemplitListe builds one row per tool found in the plan's libraries and records in m_lignes which
 * entry of the plan's tool list the row stands for. Applique goes back through that table to set
 * the visibility flags on OK. The two option check boxes do not wait for OK: their handlers write
 * to the plan at once.
 */
#include "ui/panels/CTrajAffichageOutilDlg.h"

#include "plan/current/NCGammeSelection.h"
#include "plan/current/NCParamTrajectoire.h"
#include "plan/elements/NCGammeElement.h"
#include "tools/library/NCOutilIndice.h"
#include "tools/library/NCOutilLib.h"
#include "tools/model/NCOutil.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

BEGIN_MESSAGE_MAP(CTrajAffichageOutilDlg, NCPreTranslatePropertyPage)
ON_BN_CLICKED(CTrajAffichageOutilDlg::IDC_TOUS, OnTous)
ON_BN_CLICKED(CTrajAffichageOutilDlg::IDC_AUCUN, OnAucun)
ON_BN_CLICKED(CTrajAffichageOutilDlg::IDC_OUTIL_COURANT, OnOutilCourant)
ON_BN_CLICKED(CTrajAffichageOutilDlg::IDC_SANS_OUTIL, OnSansOutil)
END_MESSAGE_MAP()

CTrajAffichageOutilDlg::CTrajAffichageOutilDlg() : NCPreTranslatePropertyPage(IDD) {}

// The parameter is not used: the methods reach the settings through the current plan instead.
CTrajAffichageOutilDlg::CTrajAffichageOutilDlg(NCParamTrajectoire*) : NCPreTranslatePropertyPage(IDD)
{
    m_psp.dwFlags &= ~PSP_HASHELP;
}

BOOL CTrajAffichageOutilDlg::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    // Must come before RemplitListe, which returns without filling anything while m_liste has no
    // window.
    m_liste.SubclassDlgItem(IDC_LISTE, this);
    EcritTextes(
        *this, {{IDC_TOUS, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::OUTILS, MsgParametresUsinage::TOUS},
                {IDC_AUCUN, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::OUTILS, MsgParametresUsinage::AUCUN},
                {IDC_OUTIL_COURANT, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::OUTILS,
                 MsgParametresUsinage::TRAJECTOIRES_OUTILS_CHARGES_SEULEMENT},
                {IDC_SANS_OUTIL, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::OUTILS,
                 MsgParametresUsinage::DEPLACEMENTS_SANS_OUTIL}});
    RemplitListe();
    return TRUE;
}

void CTrajAffichageOutilDlg::RemplitListe()
{
    NCGammeSelection* gamme = GetGammeSelection();
    if (!gamme || !m_liste.GetSafeHwnd()) return;
    NCParamTrajectoire& param = *gamme->GetParamTrajectoire();
    CocheControle(*this, IDC_OUTIL_COURANT, param.m_bOutilCourant);
    m_liste.EnableWindow(!param.m_bOutilCourant);
    CocheControle(*this, IDC_SANS_OUTIL, param.m_bSansOutil);

    // An index into this list is the tool number used by the visibility flags, and it generally
    // differs from the row number.
    NCListeTabFixe<NCOutilIndice> outils(100);
    gamme->ListerOutils(outils);
    m_lignes.Dimensionne(outils.GetNombre());
    m_selection.resize(outils.GetNombre());
    m_liste.ResetContent();
    // Rows in the plan's order of libraries, each in the order of its elements.
    for (NCIterateurGamme it(*gamme, false); !it.EstFini(); it.Suivant()) {
        if (it.GetType() != NCGammeElement::TYPE_OUTIL_LIB) continue;
        NCOutilLib* lib = it.GetElement() ? it.GetElement()->GetOutilLib() : nullptr;
        if (!lib) continue;
        for (int i = 0; i < lib->GetNombre(); ++i) {
            const NCOutil* outil = lib->GetOutil(NCOutilIndice(i));
            if (!outil) continue;
            // Finds the plan entry for this tool: it must be defined, carry the same index in the
            // library, and name the library's element number. A tool with no such entry gets no
            // row.
            for (UINT k = 0; k < outils.GetNombre(); ++k) {
                const NCOutilIndice& o = *outils.Element(k);
                if (!o.m_bDefini || o.m_nNumero != i || o.m_nReserve != it.GetNumero()) continue;
                CString texte;
                texte.Format("lib %d  num %d ref %s", it.GetNumero(), int(outil->GetNum()),
                             outil->GetReference().c_str());
                // The row and its m_lignes element are added together, so row r matches element r
                // as long as the list box appends without sorting. If entry 0 is in library 4 and
                // entry 1 in library 2, and library 2 comes first in the plan, row 0 holds 1 and
                // row 1 holds 0.
                m_liste.AddString(texte);
                *m_lignes.AjouteElement() = int(k);
                // One row per tool, even if a later entry would match as well.
                break;
            }
        }
    }
    // The flags are indexed by plan entry, so each row reads its own through m_lignes; in the case
    // above row 0 takes flag 1.
    NCListeTabFixe<bool>& drapeaux = gamme->GetOutilsAffiches();
    for (UINT r = 0; r < m_lignes.GetNombre(); ++r)
        m_liste.SetSel(int(r), *drapeaux.Element(UINT(*m_lignes.Element(r))));
}

// Gives the plan entry of a row, or -1 for a row outside the table. The cast only allows Element
// to be called from a const method; the value is just read.
int CTrajAffichageOutilDlg::GetOutilLigne(int ligne) const
{
    if (ligne < 0 || UINT(ligne) >= m_lignes.GetNombre()) return -1;
    return *const_cast<NCTab<int>&>(m_lignes).Element(UINT(ligne));
}

void CTrajAffichageOutilDlg::Applique()
{
    NCGammeSelection* gamme = GetGammeSelection();
    if (!gamme || !m_liste.GetSafeHwnd()) return;
    const int n = m_liste.GetSelCount();
    // GetSelCount can return a negative error code, which is treated here as an empty selection.
    m_selection.resize(size_t(n > 0 ? n : 0));
    if (n > 0) m_liste.GetSelItems(n, m_selection.data());
    // The flags are reset before the selected rows set theirs, so a row the user has deselected
    // ends up hidden.
    gamme->GetParamTrajectoire()->RemplitVisibles(false);
    for (int r : m_selection) {
        const int outil = GetOutilLigne(r);
        if (outil >= 0) gamme->GetParamTrajectoire()->SetVisible(UINT(outil), true);
    }
}

// Index -1 addresses all the rows of a multiple-selection list box; the plan itself changes only
// in Applique.
void CTrajAffichageOutilDlg::OnTous() { m_liste.SetSel(-1, TRUE); }

void CTrajAffichageOutilDlg::OnAucun() { m_liste.SetSel(-1, FALSE); }

void CTrajAffichageOutilDlg::OnOutilCourant()
{
    NCGammeSelection* gamme = GetGammeSelection();
    if (!gamme) return;
    const bool coche = IsCoche(*this, IDC_OUTIL_COURANT);
    gamme->GetParamTrajectoire()->m_bOutilCourant = coche;
    // The list is greyed while the option is ticked but keeps its selection, which Applique still
    // reads on OK.
    m_liste.EnableWindow(!coche);
}

void CTrajAffichageOutilDlg::OnSansOutil()
{
    if (NCGammeSelection* gamme = GetGammeSelection())
        gamme->GetParamTrajectoire()->m_bSansOutil = IsCoche(*this, IDC_SANS_OUTIL);
}
