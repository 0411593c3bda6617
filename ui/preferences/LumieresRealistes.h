#pragma once
// The ten lighting presets of the realistic rendering, chosen by the preference "index
// lumiere realliste", and how a list of them shows each one.
#include "platform/mfc/CString.h"

enum { NB_LUMIERES_REALISTES = 10 };

// The preset's name for a value 0 to 9; null for any other value.
const char* GetNomLumiereRealiste(unsigned int valeur);
// A list's entry: the value in decimal, a blank and the name ("0 LIGHT_STUDIO_EYE").
CString TexteLumiereRealiste(unsigned int valeur);
// The entry a list of the presets selects for a stored value: the value, or 0 outside 0 to 9.
int ChoixLumiereRealiste(unsigned int valeur);
