#pragma once
// The colour chooser of the colour wells: a modal choice over a window, starting from a packed
// colour (red in the low byte, then green, then blue).
#include "platform/win32/WinTypes.h"

class CWnd;

// True with the chosen colour; false (colour unchanged) when the user cancels.
bool ChoisitCouleur(CWnd* parent, DWORD& couleur);
