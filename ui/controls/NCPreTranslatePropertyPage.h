#pragma once
// A property page whose Return key moves to the next control (or acts as OK on the control
// of id 1), so that typing a value never closes the sheet.
#include "platform/ui/CPropertyPage.h"

class NCPreTranslatePropertyPage : public CPropertyPage {
public:
    explicit NCPreTranslatePropertyPage(UINT nIDTemplate, UINT nIDCaption = 0) : CPropertyPage(nIDTemplate, nIDCaption)
    {
    }
    BOOL PreTranslateMessage(MSG* pMsg) override;
};
