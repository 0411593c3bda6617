#pragma once
// The placement page of the fixture dialog in plan mode.
#include "ui/setup/CBrutDlgPositionXP.h"

class CBrideDlgPositionXP : public CBrutDlgPositionXP {
public:
    explicit CBrideDlgPositionXP(CObjetDlg* pDialogue) : CBrutDlgPositionXP(pDialogue, 676, false) {}

protected:
    CString Libelle(int n) const override;
};
