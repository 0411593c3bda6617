#pragma once
// The pictures of the report's capture and import dialogs shown in a picture control: a JPEG
// file read by the engine's reader and stretched to the control, or the no-picture bitmap.
#include "platform/mfc/CString.h"

class CStatic;

// The no-picture bitmap of the dialogs.
constexpr unsigned BITMAP_SANS_IMAGE = 675;

// True when the file was read and shown; otherwise the control shows the no-picture bitmap.
bool MontreImage(CStatic& controle, const CString& chemin);
