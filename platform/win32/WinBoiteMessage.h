#pragma once
// The answer a message box gives when nobody is asked: its default button (MB_DEFBUTTON1 to
// 3 of the button set given by the MB_ flags).
#include "platform/win32/WinTypes.h"

int ReponseParDefautBoite(UINT type);

// Logs a box that nobody is asked about on stderr, in the terminal's UTF-8: "caption: text",
// either one alone, or nothing when both are empty (null counts as empty).
void JournalBoite(const char* legende, const char* texte);
