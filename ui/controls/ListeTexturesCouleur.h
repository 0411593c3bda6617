#pragma once
// The texture list of the colour dialogs: "no texture", the files of the current user's
// texture folder and its sub-folders (names without folders), then "..." to browse for a file
// that is copied into that folder.
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringList.h"

class CComboBox;
class CWnd;
class NCCouleurBase;

// Fills both the names and the box (the box also gets "..." last).
void RemplitListeTextures(CComboBox& boite, CStringList& noms);
// The entry of the colour's texture, by its name relative to the texture folder (case
// counts); 0 for a plain colour, no name or a name not listed.
int EntreeTexture(const CStringList& noms, const NCCouleurBase& couleur);
// The positive number of the field; false, and the value unchanged, for any other text.
bool LitEchelleTexture(const CWnd& dialogue, int id, float& echelle);
// The file dialog of the "..." entry. A file chosen is copied into the user's texture folder
// under its own name (one already there is used in place), the list and the box are filled
// again, and the file's entry is given (with its name); 0 when nothing was chosen, or when
// the copy failed (after a message).
int ParcourtTexture(CWnd* parent, CComboBox& boite, CStringList& noms, CString& nom);
