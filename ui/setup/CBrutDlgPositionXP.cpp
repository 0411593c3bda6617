/*
 * Moves a plan element's placement between the page and an NCMiseEnPosition. Rafraichit fills the
 * controls from the edited element, and GetMiseEnPosition builds a new placement from them without
 * touching that element. The table list depends on the machine, so it is refilled whenever the
 * machine changes.
 */
#include "ui/setup/CBrutDlgPositionXP.h"

#include "core/files/TexteValeurs.h"
#include "plan/elements/NCGammeElementMep.h"
#include "platform/ui/WinControles.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/gl/CGLWnd.h"
#include "ui/setup/CObjetDlg.h"
#include "ui/setup/CombosMachineTable.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {
// Translations come first and rotations last: the loops use index i for the first and 3 + i for
// the second.
constexpr int kEdits[6] = {CBrutDlgPositionXP::IDC_TX, CBrutDlgPositionXP::IDC_TY, CBrutDlgPositionXP::IDC_TZ,
                           CBrutDlgPositionXP::IDC_RX, CBrutDlgPositionXP::IDC_RY, CBrutDlgPositionXP::IDC_RZ};
constexpr int kLibelles[9] = {2760, 2761, 2762, 2763, 2764, 2765, 2766, 2773, 2774};
// 180/pi and pi/180: 90 typed in a field is stored as about 1.5708 and shown as 90 again.
constexpr float kDegres = 57.295776f;
constexpr float kRadians = 0.017453292f;
} // namespace

BEGIN_MESSAGE_MAP(CBrutDlgPositionXP, CDialog)
ON_CBN_SELCHANGE(CBrutDlgPositionXP::IDC_MACHINE, OnSelChangeMachine)
END_MESSAGE_MAP()

CBrutDlgPositionXP::CBrutDlgPositionXP(CObjetDlg* pDialogue) : CBrutDlgPositionXP(pDialogue, 668, true) {}

CBrutDlgPositionXP::CBrutDlgPositionXP(CObjetDlg* pDialogue, UINT nIDTemplate, bool combosAuDebut)
    : CDialog(nIDTemplate), m_pDialogue(pDialogue), m_bCombosAuDebut(combosAuDebut)
{
}

CString CBrutDlgPositionXP::Libelle(int n) const
{
    return CatalogueMessages.GetMessage(2, MsgPlacementBrut::GROUPE, n, 0);
}

BOOL CBrutDlgPositionXP::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Label numbers start at 1, the array at 0.
    for (int n = 1; n <= 9; ++n) SetDlgItemText(kLibelles[n - 1], Libelle(n));
    m_machines.SubclassDlgItem(IDC_MACHINE, this);
    m_tables.SubclassDlgItem(IDC_TABLE, this);
    for (int i = 0; i < 6; ++i) {
        m_edits[i].SubclassDlgItem(UINT(kEdits[i]), this);
        m_edits[i].SetEvalueSurEntree(true);
    }
    // Pages created with this flag off start with empty combos, which Rafraichit fills.
    if (m_bCombosAuDebut) {
        RemplitComboMachines(m_machines, 0);
        RemplitComboTables(m_tables, 0, 0);
    }
    return TRUE;
}

void CBrutDlgPositionXP::Rafraichit()
{
    NCGammeElementMep* element = m_pDialogue ? m_pDialogue->GetElementGamme() : nullptr;
    if (!element || !m_hWnd) return;
    const NCMiseEnPosition& mep = element->GetMiseEnPosition();
    for (int i = 0; i < 3; ++i) {
        SetDlgItemText(kEdits[i], TexteReel(mep.GetTranslation(i)));
        float angle = 0.0f;
        mep.GetRotation(angle, i);
        SetDlgItemText(kEdits[3 + i], TexteReel(angle * kDegres));
    }
    // Without an object the angles and translations are shown but the combos keep their content.
    if (!m_pDialogue->HasObjet()) return;
    int table = 0, machine = 0;
    mep.GetNumeros(table, machine);
    RemplitComboMachines(m_machines, machine);
    RemplitComboTables(m_tables, table, machine);
}

void CBrutDlgPositionXP::GetMiseEnPosition(NCMiseEnPosition* mep)
{
    if (!mep) return;
    // Filled locally and copied at the end. Without a window the loop is skipped, and the caller
    // gets a default placement with table and machine 0.
    NCMiseEnPosition lue;
    // A text that does not evaluate is reported and reads as 0.
    for (int i = 0; i < 3 && m_hWnd; ++i) {
        lue.SetTranslation(i, m_edits[i].GetSafeHwnd() ? m_edits[i].GetValeur() : 0.0f);
        lue.SetRotationRadians(i, (m_edits[3 + i].GetSafeHwnd() ? m_edits[3 + i].GetValeur() : 0.0f) * kRadians);
    }
    const int machine = m_machines.m_hWnd ? m_machines.GetCurSel() : -1;
    const int table = m_tables.m_hWnd ? m_tables.GetCurSel() : -1;
    // A combo without window or selection gives -1, which is stored as number 0.
    lue.SetNumeros(table < 0 ? 0 : table, machine < 0 ? 0 : machine);
    *mep = lue;
}

// The old table number has no meaning on another machine, so the selection returns to 0.
void CBrutDlgPositionXP::OnSelChangeMachine() { RemplitComboTables(m_tables, 0, m_machines.GetCurSel()); }

BOOL CBrutDlgPositionXP::PreTranslateMessage(MSG* pMsg)
{
    CGLWnd* apercu = m_pDialogue ? m_pDialogue->GetApercu() : nullptr;
    if (apercu && apercu->TraiteClavier(pMsg)) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}
