/*
 * Rebuilds both combo boxes from scratch on each call, so a dialog can call again without doubling
 * the entries. Rows serve as indices into the plan's machine elements and into the machine's
 * tables, which ties the two lists together: after another machine is chosen, the table combo has
 * to be refilled with that row.
 */
#include "ui/setup/CombosMachineTable.h"

#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CComboBox.h"

namespace {
void Unique(CComboBox& combo)
{
    combo.AddString("1");
    combo.SetCurSel(0);
    combo.EnableWindow(FALSE);
}
} // namespace

void RemplitComboMachines(CComboBox& combo, int machine)
{
    combo.ResetContent();
    NCGamme* gamme = GetGammeCourante();
    if (!gamme) {
        Unique(combo);
        return;
    }
    const int n = gamme->GetNbElements(NCGammeElement::TYPE_MACHINE);
    for (int i = 0; i < n; ++i) {
        CString texte;
        texte.Format("%d %s", i + 1, gamme->GetElement(i, NCGammeElement::TYPE_MACHINE)->GetNom().c_str());
        combo.AddString(texte.c_str());
    }
    // An index out of range, such as 2 with two machines, selects row 0.
    combo.SetCurSel(machine >= 0 && machine < n ? machine : 0);
    combo.EnableWindow(n > 1);
}

void RemplitComboTables(CComboBox& combo, int table, int machine)
{
    combo.ResetContent();
    NCGamme* gamme = GetGammeCourante();
    // The range is checked before GetElement is called, so a machine row of -1 leaves element
    // null.
    auto* element = gamme && machine >= 0 && machine < gamme->GetNbElements(NCGammeElement::TYPE_MACHINE)
                        ? static_cast<NCGammeMachine*>(gamme->GetElement(machine, NCGammeElement::TYPE_MACHINE))
                        : nullptr;
    NCMachine* definition = element ? element->GetMachine() : nullptr;
    if (!definition) {
        Unique(combo);
        return;
    }
    const int n = int(definition->GetNbTables());
    for (int i = 0; i < n; ++i) {
        NCMachineEntite* entite = definition->GetTable(i);
        CString texte = entite ? entite->GetNom() : CString();
        if (texte.IsEmpty()) texte.Format("%d", i + 1);
        combo.AddString(texte.c_str());
    }
    combo.SetCurSel(table >= 0 && table < n ? table : 0);
    combo.EnableWindow(n > 1);
}
