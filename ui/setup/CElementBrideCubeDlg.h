#pragma once
// The box page of a fixture element (no fetch buttons).
#include "ui/setup/CElementBrutCubeDlg.h"

class CElementBrideCubeDlg : public CElementBrutCubeDlg {
public:
    explicit CElementBrideCubeDlg(CDefinitionObjetDlg* pDefinition) : CElementBrutCubeDlg(431, pDefinition) {}
};
