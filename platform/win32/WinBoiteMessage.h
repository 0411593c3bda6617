#pragma once
// The answer a message box gives when nobody is asked: its default button (MB_DEFBUTTON1 to
// 3 of the button set given by the MB_ flags).
#include "platform/win32/WinTypes.h"

int ReponseParDefautBoite(UINT type);
