#pragma once
// A radio button in the text and background colours its dialog chooses.
#include "platform/ui/CButton.h"
#include "ui/controls/NCControleColore.h"

class NCRadioButton : public NCControleColore<CButton> {
    DECLARE_DYNAMIC(NCRadioButton)
};
