#pragma once
// One display row of a program view or text window: the text of one program line and where
// it stands in the channel's program tree.
#include "platform/mfc/CString.h"
#include "platform/win32/WinTypes.h"

class NCProgString {
public:
    NCProgString() = default;
    explicit NCProgString(const CString& t) : texte(t) {}

    CString texte;    // without end-of-line characters
    int niveau = 0;   // nesting level of the program (0 for the main program)
    int appel = 0;    // 0 plain row, 1 calls a program shown open below, 2 calls a closed one
    int vide = 0;     // 0 file row, 1 empty row keeping channels level, 2 first row after them
    int courante = 0; // low byte 1 on the view's current row
    int lien = 0;     // link number of the program
    int ligne = 0;    // line in the file, from 0
    BYTE marque = 0;  // 1 when the row carries a mark of marker 0
};
