/*
 * Adds a table choice to the reference dialog. On opening, the base fills the element list, then
 * this class fills a combo box with the tables of the plan's machine and selects the stored one.
 * On OK, the base stores the reference and calls ApresReference(), which writes the table number
 * back to the mount element.
 */
#include "ui/simulation/CFctMontageDlg.h"

#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeMontage.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CComboBox.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CFctMontageDlg, CFctReferenceDlg)

CFctMontageDlg::CFctMontageDlg(NCGamme* gamme, int position, CWnd* pParent)
    : CFctReferenceDlg(IDD, IDC_LISTE, gamme, position, pParent)
{
}

void CFctMontageDlg::EcritTextesDialogue()
{
    SetWindowText(GetMessage(2, MsgMontage::GROUPE, MsgMontage::MONTAGE, 0));
    EcritTextes(*this, {{IDC_GROUPE, 2, MsgMontage::GROUPE, MsgMontage::ELEMENT_MONTER, 0},
                        {IDC_LIBELLE_TABLE, 2, MsgMontage::GROUPE, MsgMontage::TABLE_INITIALE, 0},
                        {IDOK, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0},
                        {IDCANCEL, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0}});
}

BOOL CFctMontageDlg::OnInitDialog()
{
    // Runs first because the base writes the texts, through EcritTextesDialogue(), and fills the
    // element list.
    CFctReferenceDlg::OnInitDialog();
    CComboBox* tables = ListeControle(*this, IDC_TABLE);
    if (!tables) return TRUE;
    auto* element =
        m_pGamme ? static_cast<NCGammeMachine*>(m_pGamme->GetElement(0, NCGammeElement::TYPE_MACHINE)) : nullptr;
    NCMachine* machine = element ? element->GetMachine() : nullptr;
    const int n = machine ? int(machine->GetNbTables()) : 0;
    for (int i = 0; i < n; ++i) {
        NCMachineEntite* table = machine->GetTable(i);
        CString nom = table ? table->GetNom() : CString();
        if (nom.IsEmpty()) nom.Format("%d", i + 1);
        tables->AddString(nom);
    }
    // With no machine in the plan the combo still offers a single row, so selecting row 0 stores
    // table 1.
    if (!machine) tables->AddString("1");
    tables->SetCurSel(0);
    tables->EnableWindow(n > 1);
    auto* montage = static_cast<NCGammeMontage*>(GetElement());
    // Table numbers start at 1 and combo rows at 0: table 3 selects row 2. With only two tables,
    // row 2 is out of range and the first row stays selected.
    if (montage && montage->GetNumeroTable() - 1 >= 0 && montage->GetNumeroTable() - 1 < tables->GetCount())
        tables->SetCurSel(montage->GetNumeroTable() - 1);
    return TRUE;
}

void CFctMontageDlg::ApresReference()
{
    CComboBox* tables = ListeControle(*this, IDC_TABLE);
    if (auto* montage = static_cast<NCGammeMontage*>(GetElement()))
        montage->SetNumeroTable((tables ? tables->GetCurSel() : 0) + 1);
}
