#pragma once
// The rows of a variable window as one text, for the window tests: "name=value|" a row, the
// blank row included; and a text typed into a cell.
#include <string>

#include "platform/ui/WinMessages.h"
#include "platform/ui/WinTouches.h"
#include "ui/controls/CInPlaceEdit.h"
#include "ui/programs/NCFenetreVariables.h"

inline std::string Rangees(NCFenetreVariables& f)
{
    std::string t;
    CListVariable& l = f.GetListe();
    for (int i = 0; i < l.GetItemCount(); ++i)
        t += std::string(l.GetItemText(i, 0).c_str()) + "=" + l.GetItemText(i, 1).c_str() + "|";
    return t;
}

// Types a text into a cell through the list's editor and ends the edit with the key (Enter).
inline bool Tape(CListVariable& liste, int ligne, int colonne, const char* texte, UINT touche = VK_RETURN)
{
    liste.EditeCellule(ligne, colonne);
    CInPlaceEdit* editeur = liste.GetEditeur();
    if (!editeur) return false;
    editeur->SetWindowText(texte);
    editeur->SendMessage(WM_CHAR, touche, 0);
    return true;
}
