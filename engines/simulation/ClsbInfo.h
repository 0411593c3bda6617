#pragma once
// One tool's holder clash in a run's summary: the tool's number, the text of its library's
// element, the stick-out the assembly was built with and the one its holder needed.
#include "platform/mfc/CString.h"

struct ClsbInfo {
    int outil = -1;
    CString element;
    float debut = 0.0f;
    float fin = 0.0f;
};
