#pragma once
// Renumbering the blocks of an NC program file: the settings of the block-numbering dialog
// and the rewrite of a program with them.
#include "platform/mfc/CString.h"

struct NCNumerotation {
    int debut = 1;
    int increment = 1;
    // Every n-th block is numbered (0 or 1: every block).
    int frequence = 0;
    // Only blocks with a rapid move (G0) are numbered.
    bool seulementG0 = false;
    // Past this number the numbering starts again at debut.
    int maximum = 32767;
    // True: blocks are numbered; false: their numbers are removed.
    bool modifier = false;
};

// One line with its leading block number ("N" and digits, and the blanks after them) taken
// off; the line itself when it has none.
CString RetireNumeroBloc(const CString& ligne);
// True when the line holds a block: not empty, not a tape mark ("%"), not a program number
// ("O" or ":" and digits), not a comment alone ("(" or ";").
bool IsBloc(const CString& ligne);
// True when a word of the line outside comments is G0 or G00.
bool IsBlocG0(const CString& ligne);
// Writes source to cible with every block renumbered or its number removed; false when a
// file cannot be read or written (cible is then left absent).
bool NumeroteBlocs(const char* source, const char* cible, const NCNumerotation& reglages);
