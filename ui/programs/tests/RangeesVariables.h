#pragma once
// The rows of a variable window as one text, for the window tests: "name=value|" a row, the
// blank row included.
#include <string>

#include "ui/programs/NCFenetreVariables.h"

inline std::string Rangees(NCFenetreVariables& f)
{
    std::string t;
    CListVariable& l = f.GetListe();
    for (int i = 0; i < l.GetItemCount(); ++i)
        t += std::string(l.GetItemText(i, 0).c_str()) + "=" + l.GetItemText(i, 1).c_str() + "|";
    return t;
}
