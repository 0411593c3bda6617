/*
 * Edits a plan's tolerance values in place: what the user enters goes straight into the
 * NCGammeTolerance passed to the constructor, and the page keeps no copy of the old values.
 * OnInitDialog binds the edits and spins, sets their range and fills them from the plan. After
 * that, leaving an edit or stepping its spin both end in LitTolerance, which corrects the edit and
 * then stores its value. RegleActivation runs at initialisation and at each activation of the
 * page, to follow the element's type and the simulation thread.
 */
#include "ui/simulation/CSimulationDlgTolerances.h"

#include "core/files/TexteValeurs.h"
#include "core/preferences/NCPreferenceLib.h"
#include "core/preferences/NCTolDefautLib.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "plan/process/NCGammeTolerance.h"
#include "platform/ui/CComboBox.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

BEGIN_MESSAGE_MAP(CSimulationDlgTolerances, NCPreTranslatePropertyPage)
ON_EN_KILLFOCUS(IDC_EBAUCHE, OnEbauche)
ON_EN_KILLFOCUS(IDC_SEMI_FINITION, OnSemiFinition)
ON_EN_KILLFOCUS(IDC_FINITION, OnFinition)
ON_BN_CLICKED(IDC_FILTRE, OnFiltre)
ON_CBN_SELCHANGE(IDC_PRECISION, OnPrecision)
ON_WM_VSCROLL()
END_MESSAGE_MAP()

namespace {

// EDITS, SPINS, m_edits and m_spins run in parallel: index i must mean the same tolerance in all
// four, since the loops and LitTolerance go from one to another by index alone. A tolerance added
// here also needs a case in Valeur and the loops' count of 3 raised.
constexpr int EDITS[] = {CSimulationDlgTolerances::IDC_EBAUCHE, CSimulationDlgTolerances::IDC_SEMI_FINITION,
                         CSimulationDlgTolerances::IDC_FINITION};
constexpr int SPINS[] = {CSimulationDlgTolerances::IDC_SPIN_EBAUCHE, CSimulationDlgTolerances::IDC_SPIN_SEMI_FINITION,
                         CSimulationDlgTolerances::IDC_SPIN_FINITION};

void BornesTolerance(float& minimum, float& maximum)
{
    // Stands in when there are no current preferences or they hold no default tolerances. lib may
    // point to this local object, so the bounds are copied out and the pointer must not outlive
    // the call.
    NCTolDefautLib defaut;
    const NCTolDefautLib* lib = PreferencesCourantes && PreferencesCourantes->GetTolDefautLib()
                                    ? PreferencesCourantes->GetTolDefautLib()
                                    : &defaut;
    minimum = lib->GetToleranceMin();
    maximum = lib->GetToleranceMax();
}

} // namespace

CSimulationDlgTolerances::CSimulationDlgTolerances(NCGammeTolerance* tolerances, NCGammeSimulation* element,
                                                   int preferences)
    : NCPreTranslatePropertyPage(IDD), m_pTolerances(tolerances), m_pElement(element), m_bPreferences(preferences)
{
}

// Maps an edit's identifier to the plan field it edits, so that reading and writing share one
// table. Null means the page has no tolerances or the identifier is not one of the three edits.
float* CSimulationDlgTolerances::Valeur(int id)
{
    if (!m_pTolerances) return nullptr;
    switch (id) {
    case IDC_EBAUCHE: return &m_pTolerances->m_fEbauche;
    case IDC_SEMI_FINITION: return &m_pTolerances->m_fSemiFinition;
    case IDC_FINITION: return &m_pTolerances->m_fFinition;
    default: return nullptr;
    }
}

BOOL CSimulationDlgTolerances::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    EcritTextes(
        *this,
        {{IDC_LIBELLE_TOLERANCE, 2, MsgTolerancesSimulation::GROUPE,
          MsgTolerancesSimulation::TOLERANCE_ENLEVEMENT_MATIERE, 0},
         {IDC_LIBELLE_EBAUCHE, 2, MsgTolerancesSimulation::GROUPE, MsgTolerancesSimulation::EBAUCHE, 0},
         {IDC_LIBELLE_SEMI_FINITION, 2, MsgTolerancesSimulation::GROUPE, MsgTolerancesSimulation::SEMI_FINITION, 0},
         {IDC_LIBELLE_FINITION, 2, MsgTolerancesSimulation::GROUPE, MsgTolerancesSimulation::FINITION, 0},
         {IDC_FILTRE, 2, MsgTolerancesSimulation::GROUPE, MsgTolerancesSimulation::FILTRAGE_TRAJECTOIRES, 0},
         {IDC_LIBELLE_PRECISION, 2, MsgTolerancesSimulation::GROUPE, MsgTolerancesSimulation::DEGRE_PRECISION, 0}});
    float minimum = 0, maximum = 0;
    BornesTolerance(minimum, maximum);
    // The range and step are set here, before the plan's values are put in further down.
    for (int i = 0; i < 3; ++i) {
        m_edits[i].SubclassDlgItem(UINT(EDITS[i]), this);
        m_spins[i].SubclassDlgItem(UINT(SPINS[i]), this);
        m_spins[i].SetEdit(&m_edits[i]);
        m_spins[i].SetRangeValeurs(minimum, maximum);
        m_spins[i].SetPasValeur(0.1f);
    }
    if (CComboBox* liste = ListeControle(*this, IDC_PRECISION)) {
        liste->ResetContent();
        for (int degre = 1; degre <= 4; ++degre) {
            CString texte;
            FormateEntier(texte, degre);
            liste->AddString(texte);
        }
        // Degree 1 is preselected so that the list shows a choice even when the page has no
        // tolerances.
        liste->SetCurSel(0);
    }
    if (m_pTolerances) {
        // Valeur cannot return null here: m_pTolerances was just tested and EDITS holds just the
        // identifiers it knows.
        for (int i = 0; i < 3; ++i) m_spins[i].SetValeur(*Valeur(EDITS[i]));
        CocheControle(*this, IDC_FILTRE, m_pTolerances->m_bFiltreTrajectoire);
        // A degree outside 1 to 4 has no row in the list, so it is reset to 1 in the plan itself,
        // merely by opening the page. The row is the whole part less one: 3.0 selects row 2, which
        // reads "3".
        if (m_pTolerances->m_fDellow < 1.0f || m_pTolerances->m_fDellow > 4.0f) m_pTolerances->m_fDellow = 1.0f;
        if (CComboBox* liste = ListeControle(*this, IDC_PRECISION)) liste->SetCurSel(int(m_pTolerances->m_fDellow) - 1);
    }
    RegleActivation();
    return TRUE;
}

BOOL CSimulationDlgTolerances::OnSetActive()
{
    const BOOL r = NCPreTranslatePropertyPage::OnSetActive();
    // Repeated at each activation because the element's type or the simulation thread may have
    // changed while another page was shown.
    RegleActivation();
    return r;
}

void CSimulationDlgTolerances::RegleActivation()
{
    if (m_bPreferences) return;
    const bool thread = IsThreadSimulation();
    ActiveControle(*this, IDC_FILTRE, true);
    // The precision degree needs an element of the rapid-cut type; without an element it stays
    // disabled. Unlike the filter, it is also locked while a simulation thread exists, as are the
    // three tolerances.
    const bool dellow = m_pElement && m_pElement->GetTypeSimulation() == NCGammeSimulation::SIMULATION_COUPE_RAPIDE;
    ActiveControles(*this, {IDC_PRECISION, IDC_LIBELLE_PRECISION}, dellow && !thread);
    ActiveControles(*this,
                    {IDC_LIBELLE_TOLERANCE, IDC_LIBELLE_EBAUCHE, IDC_LIBELLE_SEMI_FINITION, IDC_LIBELLE_FINITION,
                     IDC_EBAUCHE, IDC_SEMI_FINITION, IDC_FINITION, IDC_SPIN_EBAUCHE, IDC_SPIN_SEMI_FINITION,
                     IDC_SPIN_FINITION},
                    !thread);
}

void CSimulationDlgTolerances::LitTolerance(int id)
{
    float* valeur = Valeur(id);
    CNumEdit* edit = nullptr;
    for (int i = 0; i < 3; ++i)
        if (EDITS[i] == id) edit = &m_edits[i];
    // Nothing is stored without a plan value, a matching edit or an edit window to read from.
    if (!valeur || !edit || !edit->GetSafeHwnd()) return;
    // The test below is written as a negation because comparisons with NaN are false, which sends
    // it to the correction too. With bounds of 0.01 and 5, a typed 9 fails the upper test. The
    // value stored is read back from the edit afterwards, not taken from lu, so the plan holds
    // what is shown.
    const float lu = edit->GetValeur();
    // Out of the bounds, or no figure at all ("nan"): the bound, or the lower one, is shown.
    if (!(lu >= edit->GetMin() && lu <= edit->GetMax())) edit->SetValeur(lu, CNumEdit::SOURCE_SAISIE);
    *valeur = edit->GetValeur();
}

// The sender is recognised by its address, so it must be one of the m_spins objects themselves;
// scrolling from another source, or with a null pointer, changes nothing.
void CSimulationDlgTolerances::OnVScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    // A spin stepped its edit: that tolerance is stored as if the edit was left.
    for (int i = 0; i < 3; ++i)
        if (pScrollBar && reinterpret_cast<CWnd*>(pScrollBar) == &m_spins[i]) LitTolerance(EDITS[i]);
}

void CSimulationDlgTolerances::OnFiltre()
{
    if (m_pTolerances) m_pTolerances->m_bFiltreTrajectoire = IsCoche(*this, IDC_FILTRE);
}

void CSimulationDlgTolerances::OnPrecision()
{
    CComboBox* liste = ListeControle(*this, IDC_PRECISION);
    // Row 0 is degree 1, so row 2 stores 3.0. A negative selection means that no row is chosen,
    // and the plan keeps its degree.
    if (m_pTolerances && liste && liste->GetCurSel() >= 0) m_pTolerances->m_fDellow = float(liste->GetCurSel() + 1);
}
