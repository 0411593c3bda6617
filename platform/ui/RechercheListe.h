#pragma once
// The searches that list and combo boxes share: the place of a text in a sorted list and the
// lookup of a text from after a start index, wrapping round (prefix or exact, without regard
// to case), as Windows does them.
#include <functional>

#include "platform/mfc/CString.h"

// The index before which a text goes so that the list stays sorted without regard to case.
int PositionTriee(int nombre, const std::function<CString(int)>& texte, const char* nouveau);
// The first index after debut (from the start when debut is -1) whose text begins with (or,
// exact, equals) the one given; -1 when none does.
int ChercheTexte(int nombre, const std::function<CString(int)>& texte, int debut, const char* cherche, bool exact);
