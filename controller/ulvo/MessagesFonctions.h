#pragma once
// The texts of the messages the kinematics, axis, synchronisation, motor, NURBS, profile and
// block-move built-ins report: the catalogue text when it takes the same arguments as the
// built-in text, else the built-in text; the other machine built-ins' texts for every other
// number.
#include "platform/mfc/CString.h"

CString TexteMessageFonctions(int groupe, int numero);
inline CString TexteMessageFonctions(int numero) { return TexteMessageFonctions(0, numero); }
