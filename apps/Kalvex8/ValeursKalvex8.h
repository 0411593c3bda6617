#pragma once
// Numbers in the editor's dialogs and panes: written rounded half away from zero to a number
// of decimals (the preferences' by default) without trailing zeros, read with the C library's
// conversion (a text that is no number reads as 0).
#include "platform/ui/CWnd.h"

namespace kalvex {

CString TexteReel(float valeur, int decimales = -1);
void EcritReel(CWnd& fenetre, int id, float valeur, int decimales = -1);
float LitReel(const CWnd& fenetre, int id);
int LitEntier(const CWnd& fenetre, int id);
// The edit's number into valeur when it is a finite one; "nan", "inf" or a figure past a
// float's range leaves valeur as it was (false).
bool LitReelFini(const CWnd& fenetre, int id, float& valeur);

// An extrusion depth typed by the user: a finite length other than zero ("nan", "inf" or a
// figure past a float's range would build a solid with no extent). False, and the value left
// as it was, for any other text.
bool LitProfondeurExtrusion(const CString& texte, float& profondeur);

} // namespace kalvex
