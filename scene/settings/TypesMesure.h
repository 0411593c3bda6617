#pragma once
// Conversions of a measure's kind (1 to 6, 0 none) between the measurement dialog's list, the
// measure attribute's code and the interface texts.
#include "platform/mfc/CString.h"

int TypeMesureDepuisListe(int index);
int TypeMesureVersListe(int type);
// Kinds 0 to 5 as the codes 2, 1, 4, 7, 3, 5 of the measure attribute; 0 otherwise.
int CodeAttributMesure(int type);
// The interface text [8,7,14,n] of a kind.
void NomTypeMesure(int type, CString& texte);
