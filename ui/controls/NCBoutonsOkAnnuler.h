#pragma once
// The OK and Cancel picture buttons of a dialog: bitmaps 842 and 841 at the left of the
// control's text.
#include "ui/controls/NCBitmapButton.h"

struct NCBoutonsOkAnnuler {
    NCBitmapButton ok;
    NCBitmapButton annuler;
    void Attache(CWnd* dialogue)
    {
        ok.AttacheBitmap(IDOK, NCBitmapButton::GAUCHE, 842, dialogue);
        annuler.AttacheBitmap(IDCANCEL, NCBitmapButton::GAUCHE, 841, dialogue);
    }
};
