#pragma once
// A push button of a dialog that shows a bitmap of the program's resources beside its text
// (the light grey of the bitmap made transparent).
#include "platform/ui/CButton.h"

class NCBitmapButton : public CButton {
    DECLARE_DYNAMIC(NCBitmapButton)
public:
    NCBitmapButton() = default;
    // Takes the dialog's control and gives it the bitmap; false when the control is missing.
    BOOL AttacheBitmap(UINT nIDControle, CWnd* pParent, UINT nIDBitmap);
    // Another bitmap for the attached button.
    void ChangeBitmap(UINT nIDBitmap);
    UINT GetBitmapId() const { return m_nBitmap; }

private:
    UINT m_nBitmap = 0;
};
