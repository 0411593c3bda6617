#pragma once
// The property-sheet base of the simulator's sheets: OK and Cancel carry the catalogue's
// texts, and the Help button is dropped.
#include "platform/ui/CPropertySheet.h"

class NCPropertySheet : public CPropertySheet {
public:
    NCPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    BOOL OnInitDialog() override;
};
