#pragma once
// The fixture's definition page (429): box, cylinder, model and profile kinds.
#include "ui/setup/CDefinitionObjetDlg.h"

class CBrideDlgDefinition : public CDefinitionObjetDlg {
public:
    explicit CBrideDlgDefinition(CObjetDlg* pDialogue);

protected:
    BOOL OnInitDialog() override;
};
