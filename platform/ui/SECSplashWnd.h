#pragma once
// The docking toolkit's splash window: a bitmap resource in a top-level pop-up without frame,
// centred on the screen, that closes itself after its delay (or at a click).
#include "platform/mfc/CString.h"
#include "platform/win32/WinTypes.h"

class QWidget;

class SECSplashWnd {
public:
    // Shows the picture for that long; false when the resource has no picture or no
    // display is there to show it.
    static bool Affiche(UINT idBitmap, UINT millisecondes, const char* titre);
    // The splash shown now, or null (tests).
    static QWidget* GetFenetre();
};
