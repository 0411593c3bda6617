#pragma once
// Beeps. There is no tone generator here: a beep rings the terminal bell of the standard
// error stream when that stream is a terminal.
#include "platform/win32/WinTypes.h"

BOOL Beep(DWORD frequence, DWORD duree);
