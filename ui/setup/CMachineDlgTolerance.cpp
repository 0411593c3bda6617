/*
 * Shows nine trajectory tolerances and a filter box for channel 0, and edits them in m_copie
 * rather than in the channel. Everything is driven by the CHAMPS table: the same index gives a
 * row, its edit and its spin, and the row tells Affichee and Stocke which member to read or write
 * and whether to convert degrees. AfficheMachine fills the copy and the controls, OnModification
 * brings the controls back into the copy, and EcritMachine puts the copy into the channel.
 * AfficheMachine must therefore have found a channel before EcritMachine is called.
 */
#include "ui/setup/CMachineDlgTolerance.h"

#include "machine/running/NCMachineMove.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinTouches.h"
#include "ui/ressources/NumerosFenetres.h"
#include "ui/setup/CMachineDlg.h"
#include "ui/controls/ControlesSimulation.h"

namespace {

// Affichee multiplies by the first factor and Stocke by the second; they are inverses up to float
// rounding, so an angle survives a trip through the page.
constexpr float DEGRES = 57.295776f;
constexpr float RADIANS = 0.017453292f;

// One tolerance edit: its ids, the tolerance it shows (none for the point count, an
// integer), its range and step as shown, whether it shows an angle.
struct Champ {
    int edit, spin;
    // A pointer to member, not an address: the row names the field, and the caller gives the
    // structure to apply it to.
    float NCToleranceMachine::*cellule;
    // In the unit of the edit, so in degrees for an angle: a range of 0.1 to 30 means about
    // 0.00175 to 0.524 radians in the structure.
    float min, max, pas;
    bool angle;
};

using T = NCToleranceMachine;

// In the order the page reads them back.
constexpr Champ CHAMPS[CMachineDlgTolerance::NOMBRE_EDITS] = {
    {CMachineDlgTolerance::IDC_DECOUPAGE_G2G3, 2610, &T::m_fDecoupageG2G3, 0.00001f, 1.0f, 0.01f, false},
    {CMachineDlgTolerance::IDC_DECOUPAGE_ROTATIF, 2613, &T::m_fDecoupageRotatif, 0.1f, 30.0f, 0.1f, true},
    {CMachineDlgTolerance::IDC_DECOUPAGE_ROTATIF_RAPIDE, 2616, &T::m_fDecoupageRotatifRapide, 0.1f, 30.0f, 1.0f, true},
    {CMachineDlgTolerance::IDC_DECOUPAGE_NURBS, 2634, &T::m_fDecoupageNurbs, 0.00001f, 1.0f, 0.01f, false},
    {CMachineDlgTolerance::IDC_DECOUPAGE_TRICEPT, 2649, &T::m_fDecoupageLineaireTricept, 0.1f, 10.0f, 1.0f, false},
    {CMachineDlgTolerance::IDC_POINTS_MAX, 2637, nullptr, 5.0f, 10000.0f, 100.0f, false},
    {CMachineDlgTolerance::IDC_ERREUR_INTERPOLATION, 2640, &T::m_fErreurMaxiInterpo, 0.00001f, 1.0f, 0.01f, false},
    {CMachineDlgTolerance::IDC_MOUVEMENT_MINI, 2643, &T::m_fMouvementMini, 0.00001f, 1.0f, 0.01f, false},
    {CMachineDlgTolerance::IDC_MOUVEMENT_MINI_RAYON, 2646, &T::m_fMouvementMiniCorrectionRayon, 0.00001f, 1.0f, 0.01f,
     false},
};

// The value as the edit shows it.
float Affichee(const Champ& c, const NCToleranceMachine& t)
{
    const float valeur = c.cellule ? t.*c.cellule : float(t.m_nNombrePointsMax);
    return c.angle ? valeur * DEGRES : valeur;
}

// The inverse of Affichee; both must change together. The point count is truncated, so 99.9 is
// stored as 99.
void Stocke(const Champ& c, float lu, NCToleranceMachine& t)
{
    if (c.cellule)
        t.*c.cellule = c.angle ? lu * RADIANS : lu;
    else
        t.m_nNombrePointsMax = int(lu);
}

} // namespace

// Leaving an edit is what commits it, so half-typed values are not read. A new edit needs an entry
// here as well as a CHAMPS row, its id and a larger NOMBRE_EDITS.
BEGIN_MESSAGE_MAP(CMachineDlgTolerance, CDialog)
ON_EN_KILLFOCUS(CMachineDlgTolerance::IDC_DECOUPAGE_G2G3, OnModification)
ON_EN_KILLFOCUS(CMachineDlgTolerance::IDC_DECOUPAGE_ROTATIF, OnModification)
ON_EN_KILLFOCUS(CMachineDlgTolerance::IDC_DECOUPAGE_ROTATIF_RAPIDE, OnModification)
ON_EN_KILLFOCUS(CMachineDlgTolerance::IDC_DECOUPAGE_NURBS, OnModification)
ON_EN_KILLFOCUS(CMachineDlgTolerance::IDC_DECOUPAGE_TRICEPT, OnModification)
ON_EN_KILLFOCUS(CMachineDlgTolerance::IDC_POINTS_MAX, OnModification)
ON_EN_KILLFOCUS(CMachineDlgTolerance::IDC_ERREUR_INTERPOLATION, OnModification)
ON_EN_KILLFOCUS(CMachineDlgTolerance::IDC_MOUVEMENT_MINI, OnModification)
ON_EN_KILLFOCUS(CMachineDlgTolerance::IDC_MOUVEMENT_MINI_RAYON, OnModification)
ON_BN_CLICKED(CMachineDlgTolerance::IDC_FILTRE, OnModification)
END_MESSAGE_MAP()

BOOL CMachineDlgTolerance::OnInitDialog()
{
    CDialog::OnInitDialog();
    EcritTextes(*this, {{4124, 2, MsgTolerancesMachine::GROUPE, MsgTolerancesMachine::RUBRIQUE_DECOUPAGE_MOUVEMENTS,
                         MsgTolerancesMachine::DECOUPAGE_MOUVEMENTS},
                        {2608, 2, MsgTolerancesMachine::GROUPE, MsgTolerancesMachine::RUBRIQUE_DECOUPAGE_MOUVEMENTS,
                         MsgTolerancesMachine::ARCS_G2_G3},
                        {2611, 2, MsgTolerancesMachine::GROUPE, MsgTolerancesMachine::RUBRIQUE_DECOUPAGE_MOUVEMENTS,
                         MsgTolerancesMachine::MOUVEMENTS_ROTATIFS_DEGRES},
                        {2614, 2, MsgTolerancesMachine::GROUPE, MsgTolerancesMachine::RUBRIQUE_DECOUPAGE_MOUVEMENTS,
                         MsgTolerancesMachine::MOUVEMENTS_ROTATIFS_RAPIDE_DEGRES},
                        {2632, 2, MsgTolerancesMachine::GROUPE, MsgTolerancesMachine::RUBRIQUE_DECOUPAGE_MOUVEMENTS,
                         MsgTolerancesMachine::ERREUR_CORDALE_NURBS},
                        {2647, 2, MsgTolerancesMachine::GROUPE, MsgTolerancesMachine::RUBRIQUE_DECOUPAGE_MOUVEMENTS,
                         MsgTolerancesMachine::MOUVEMENTS_LINEAIRES_TETES_PARALLELES},
                        {2635, 2, MsgTolerancesMachine::GROUPE, MsgTolerancesMachine::RUBRIQUE_DECOUPAGE_MOUVEMENTS,
                         MsgTolerancesMachine::NOMBRE_MAXIMAL_POINTS},
                        {2638, 2, MsgTolerancesMachine::GROUPE, MsgTolerancesMachine::RUBRIQUE_DECOUPAGE_MOUVEMENTS,
                         MsgTolerancesMachine::ERREUR_MAXIMALE_INTERPOLATION_CIRCULAIRE},
                        {2641, 2, MsgTolerancesMachine::GROUPE, MsgTolerancesMachine::RUBRIQUE_DECOUPAGE_MOUVEMENTS,
                         MsgTolerancesMachine::LONGUEUR_ARC_MINIMALE},
                        {2644, 2, MsgTolerancesMachine::GROUPE, MsgTolerancesMachine::RUBRIQUE_DECOUPAGE_MOUVEMENTS,
                         MsgTolerancesMachine::MOUVEMENT_MINIMAL_CORRECTION_RAYON},
                        {2650, 2, MsgTolerancesMachine::GROUPE, MsgTolerancesMachine::RUBRIQUE_DECOUPAGE_MOUVEMENTS,
                         MsgTolerancesMachine::FILTRE_TRAJECTOIRE},
                        {4157, 2, MsgTolerancesMachine::GROUPE, MsgTolerancesMachine::RUBRIQUE_DECOUPAGE_MOUVEMENTS,
                         MsgTolerancesMachine::CONTROLES_TRAJECTOIRE}});
    // CHAMPS must have exactly NOMBRE_EDITS rows: a forgotten one would be zero-filled and would
    // subclass control 0.
    for (int i = 0; i < NOMBRE_EDITS; ++i) {
        m_edits[i].SubclassDlgItem(UINT(CHAMPS[i].edit), this);
        m_spins[i].SubclassDlgItem(UINT(CHAMPS[i].spin), this);
        // AfficheMachine gives the range to the spin while OnModification tests it on the edit.
        // This is the link the page makes between the two, so it comes before the first display.
        m_spins[i].SetEdit(&m_edits[i]);
    }
    AfficheMachine();
    return TRUE;
}

BOOL CMachineDlgTolerance::PreTranslateMessage(MSG* pMsg)
{
    // Return moves to the next field: typing a value never closes the dialog.
    if (pMsg && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        CWnd* focus = CWnd::GetFocus();
        // Control 1 is IDOK: with the focus on that button Return keeps its usual effect.
        if (!focus || focus->GetDlgCtrlID() != 1) {
            // Moving the focus makes the edit being left send EN_KILLFOCUS, so Return also commits
            // the typed value through OnModification.
            NextDlgCtrl();
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CMachineDlgTolerance::AfficheMachine()
{
    NCMachineMove* machine = CMachineDlg::Depuis(this);
    NCMachineCanal* canal = machine ? machine->GetCanal(0) : nullptr;
    // Without a channel or a window the copy and the controls stay as they were.
    if (!canal || !GetSafeHwnd()) return;
    // Replaces the whole copy, including edits not yet written to the channel.
    m_copie = *canal->GetTolerances();
    for (int i = 0; i < NOMBRE_EDITS; ++i) {
        const Champ& c = CHAMPS[i];
        m_spins[i].SetRangeValeurs(c.min, c.max);
        m_spins[i].SetPasValeur(c.pas);
        m_edits[i].SetValeur(Affichee(c, m_copie));
    }
    CocheControle(*this, IDC_FILTRE, m_copie.m_bFiltreTrajectoire);
}

// The handler isn't told which control changed, so it reads them all again.
void CMachineDlgTolerance::OnModification()
{
    NCMachineMove* machine = CMachineDlg::Depuis(this);
    if (!machine) return;
    for (int i = 0; i < NOMBRE_EDITS; ++i) {
        const Champ& c = CHAMPS[i];
        CNumEdit& edit = m_edits[i];
        if (!edit.GetSafeHwnd()) continue;
        // With a range of 0.1 to 30 and 0.0873 radians in the copy, typing 45 stores nothing and
        // puts about 5 back in the edit.
        if (edit.IsDansBornes())
            Stocke(c, edit.GetValeur(), m_copie);
        else
            edit.SetValeur(Affichee(c, m_copie)); // out of its range: the stored value again
    }
    m_copie.m_bFiltreTrajectoire = IsCoche(*this, IDC_FILTRE);
    // The installation is marked as modified now, although the values reach the channel only in
    // EcritMachine.
    machine->SetModifie(true);
}

bool CMachineDlgTolerance::EcritMachine()
{
    NCMachineMove* machine = CMachineDlg::Depuis(this);
    NCMachineCanal* canal = machine ? machine->GetCanal(0) : nullptr;
    if (!canal) return false;
    NCToleranceMachine& t = *canal->GetTolerances();
    // The assignment below replaces the whole structure, and this page has no edit for the
    // singularity. If the channel holds 0.02 and the copy an older 0.01, the channel keeps 0.02.
    const float singularite = t.m_fSingularite;
    t = m_copie;
    t.m_fSingularite = singularite;
    return true;
}
