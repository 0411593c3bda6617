#pragma once
// Small helpers of the controls and of long computations: list and combo widths fitted to
// their texts, filtered file lists, the texture list of the colour pages, the message pump,
// the mouse-click test, the wait cursor and the check of a file name typed. They run on the interface thread.
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringList.h"

class CComboBox;
class CListBox;
class CUser;

// The widest item text of the control in its own font, in pixels; 0 when empty.
int LargeurMaxListBox(CListBox& liste);
int LargeurMaxComboBox(CComboBox& combo);
// The horizontal extent of the list, or the dropped width of the combo box, widened to its
// widest text; never narrowed.
void AjusteLargeurListBox(CListBox& liste);
void AjusteLargeurComboBox(CComboBox& combo);
// The entries of the folder matching each of the ";"-separated patterns in turn (an empty
// text stands for "*.*"); the caller owns the list.
CStringList* ListeFichiersFiltres(const CString& dossier, const CString& motifs, int masque, bool recursif);
// The texture list of the colour pages: the catalogue text [2,54,6,2], then the name of
// every file of the user's texture folder and its sub-folders; the number of files plus one.
int ListeTextures(const CUser& utilisateur, CStringList& liste);
// Every waiting window message handled; 0.
int TraiteMessagesEnAttente();
// True when a mouse-button press, release or double click waits in the interface thread's
// queue; the click is left there.
bool IsClicSouris();
void CurseurAttente();
void RestaureCurseur();
// A name typed or given for a file or folder: one leaf, no folder part, no way out.
bool IsNomFeuilleSur(const CString& nom);
