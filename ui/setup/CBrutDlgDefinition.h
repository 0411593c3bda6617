#pragma once
// The stock's definition page (315): box, cylinder, model, saved simulation and profile kinds.
// The pages of the model, saved-simulation and profile kinds are not offered yet: their
// buttons set the kind and show no page.
#include "ui/setup/CDefinitionObjetDlg.h"

class CBrutDlgDefinition : public CDefinitionObjetDlg {
public:
    explicit CBrutDlgDefinition(CObjetDlg* pDialogue);
};
