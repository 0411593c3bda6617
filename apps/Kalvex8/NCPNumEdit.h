#pragma once
// The numeric edit box of the profile editor's input dialogs: the suite's numeric edit box
// with its keystroke filter, the decimal point going where the caret is.
#include "ui/controls/CNumEdit.h"

namespace kalvex {

class NCPNumEdit : public CNumEdit {
public:
    // Whether the character, typed into text with the selection [debut, fin) and the value
    // maximum, is taken; the filter of OnChar.
    static bool AccepteCaractere(const CString& texte, int debut, int fin, unsigned int caractere, float maximum);

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};

} // namespace kalvex
