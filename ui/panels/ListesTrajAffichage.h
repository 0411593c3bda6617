#pragma once
// The list boxes of the toolpath display pages that show one row a flag (phases, tags): row i
// stands for flag i of the plan's display flags.
#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "platform/mfc/CString.h"

class CListBox;

// One row a text, in order; row i selected when flag i is set (the flags grown to hold it).
void RemplitListeDrapeaux(CListBox& liste, const std::vector<CString>& textes, NCListeTabFixe<bool>& drapeaux);
// Every existing flag i takes whether row i is selected; the buffer receives the selected rows.
void AppliqueListeDrapeaux(CListBox& liste, NCListeTabFixe<bool>& drapeaux, std::vector<int>& selection);
