#pragma once
// The CAD-model page of a fixture element: the stock's page without the element check.
#include "ui/setup/CElementBrutModeleDlg.h"

class CElementBrideModeleDlg : public CElementBrutModeleDlg {
public:
    explicit CElementBrideModeleDlg(CDefinitionObjetDlg* pDefinition) : CElementBrutModeleDlg(432, pDefinition, false)
    {
    }
};
