#pragma once
// What the in-place cell editors and their lists share: the end-of-edit record an editor
// sends to the dialog that holds its list, and the rectangle of a cell an editor is laid over.
#include "platform/mfc/CString.h"
#include "platform/ui/WinControles.h"

class CListCtrl;
class CWnd;

// The LVN_ENDLABELEDIT record of a cell, sent from the list; a null text means cancelled.
NMLVDISPINFO RecordFinEdition(CWnd* liste, UINT idEntete, int ligne, int colonne, const char* texte, int longueur);
// LVN_ENDLABELEDIT from the editor of a cell to its list's parent, naming the list as its
// sender and the editor's own id; a null text means cancelled. The length given is written
// as the text's size.
void EnvoieFinEdition(CWnd& editeur, UINT idEntete, int ligne, int colonne, const char* texte, int longueur);
// The editor moved over the cell (inside the list's client area); false without a row.
bool PlaceSurCellule(CListCtrl& liste, CWnd* editeur, int ligne, int colonne);
