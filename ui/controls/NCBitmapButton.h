#pragma once
// The picture button the dialogs declare: a bitmap button whose bitmap is loaded with its
// colour table remapped to the system colours of its first loading (black, dark grey, light
// grey and white become the button text, shadow, face and highlight colours), so that its
// greys follow the user's colour scheme; it keeps those colours after a system colour change.
#include "ui/controls/NCSECBitmapButton.h"

class NCBitmapButton : public stingray::foundation::NCSECBitmapButton {
public:
    NCBitmapButton() = default;
    using NCSECBitmapButton::AttacheBitmap;
    // The dialog's control with that bitmap, the caption at the right of the bitmap, or the
    // bitmap centred when the control has no text.
    BOOL AttacheBitmap(UINT nIDControle, CWnd* pParent, UINT nIDBitmap);

protected:
    BOOL ChargeBitmap() override;
    void OnSysColorChange() {}
    DECLARE_MESSAGE_MAP()
};
