#pragma once
// A combo box whose drop-down list widens to its longest inserted text, so that long entries
// can be read even when the closed box is narrow.
#include "platform/ui/CComboBox.h"

class NCComboBox : public CComboBox {
    DECLARE_DYNAMIC(NCComboBox)
public:
    // Inserts the text at the index (-1 appends) and widens the drop-down list to it; the
    // insertion's result (negative on failure).
    int InsereChaine(int index, const char* texte);
};
