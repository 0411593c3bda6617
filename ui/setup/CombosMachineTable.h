#pragma once
// The machine and table combos of the placement dialogs, filled from the current plan: one
// entry a machine element ("1 name") and one a table of the chosen machine (its name, or its
// number from 1); without a plan or a machine definition a single disabled entry "1".
class CComboBox;

void RemplitComboMachines(CComboBox& combo, int machine);
void RemplitComboTables(CComboBox& combo, int table, int machine);
