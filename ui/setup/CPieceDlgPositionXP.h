#pragma once
// The placement page of the part dialog in plan mode.
#include "ui/setup/CBrutDlgPositionXP.h"

class CPieceDlgPositionXP : public CBrutDlgPositionXP {
public:
    explicit CPieceDlgPositionXP(CObjetDlg* pDialogue) : CBrutDlgPositionXP(pDialogue, 685, false) {}

protected:
    CString Libelle(int n) const override;
};
