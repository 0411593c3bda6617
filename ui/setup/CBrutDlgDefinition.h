#pragma once
// The stock's definition page (315): box, cylinder, model, saved-simulation and profile kinds.
#include "ui/setup/CDefinitionObjetDlg.h"

class CBrutDlgDefinition : public CDefinitionObjetDlg {
public:
    explicit CBrutDlgDefinition(CObjetDlg* pDialogue);
};
