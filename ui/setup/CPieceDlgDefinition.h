#pragma once
// The part's definition page (621): the part is a CAD model; its one kind button sets it.
#include "ui/setup/CDefinitionObjetDlg.h"

class CPieceDlgDefinition : public CDefinitionObjetDlg {
public:
    explicit CPieceDlgDefinition(CObjetDlg* pDialogue);
    void ChangeType(int type) override;
};
