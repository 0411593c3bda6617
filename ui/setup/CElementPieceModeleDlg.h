#pragma once
// The CAD-model page of the part: the stock's page, checked with the part model's tolerance.
#include "ui/setup/CElementBrutModeleDlg.h"

class CElementPieceModeleDlg : public CElementBrutModeleDlg {
public:
    explicit CElementPieceModeleDlg(CDefinitionObjetDlg* pDefinition) : CElementBrutModeleDlg(617, pDefinition, true) {}
};
