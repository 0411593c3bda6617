#pragma once
// The cylinder page of a fixture element (no fetch buttons).
#include "ui/setup/CElementBrutCylindreDlg.h"

class CElementBrideCylindreDlg : public CElementBrutCylindreDlg {
public:
    explicit CElementBrideCylindreDlg(CDefinitionObjetDlg* pDefinition) : CElementBrutCylindreDlg(499, pDefinition) {}
};
