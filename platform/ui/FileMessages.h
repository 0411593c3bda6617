#pragma once
// What waits in the interface thread's queue, as GetQueueStatus and GetInputState tell it:
// long computations ask whether the user clicked or typed without handling the input. Qt
// hands input over only by delivering it, so the look delivers the waiting events with the
// input ones held back, then puts those back in the queue in their order; other waiting
// events (painting, timers, messages sent from other threads) are handled on the way.
#include "platform/win32/WinTypes.h"

#define QS_KEY 0x0001u
#define QS_MOUSEMOVE 0x0002u
#define QS_MOUSEBUTTON 0x0004u
#define QS_MOUSE (QS_MOUSEMOVE | QS_MOUSEBUTTON)
#define QS_INPUT (QS_MOUSE | QS_KEY)

// The kinds of input among flags that wait, in both words (new and current alike).
DWORD GetQueueStatus(UINT flags);
// True when a mouse button or a key waits.
BOOL GetInputState();
