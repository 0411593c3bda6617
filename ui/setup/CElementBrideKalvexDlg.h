#pragma once
// The profile page of a fixture element: the stock's page with the fixture's texts, default
// tolerance and folder.
#include "ui/setup/CElementBrutKalvexDlg.h"

class CElementBrideKalvexDlg : public CElementBrutKalvexDlg {
public:
    explicit CElementBrideKalvexDlg(CDefinitionObjetDlg* pDefinition)
        : CElementBrutKalvexDlg(624, pDefinition, 121, false)
    {
    }
};
