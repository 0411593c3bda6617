#pragma once
// The model files of a machine's elements kept together with its machine file: those that lie
// outside the machine's folder are listed and copied into it, CAD files are replaced by the
// suite's collision facet files, and every reference is re-pointed when the machine is saved
// at another path. Only set elements read from a model file (kind 3) are concerned, the
// display set of each element first, then its collision set.
#include "core/containers/NCListeS.h"
#include "platform/mfc/CString.h"

class NCMachine;

// Empties both lists, then appends the absolute paths of the model files outside the
// machine file's folder: CAD files (format codes 1 to 7, 12, 18 to 20) to cao, facet and
// drawing files (8 to 11) to facettes; the suite's own formats are not listed. The count of
// cao.
int ChercheFichiersExternes(NCMachine& machine, NCListeS<CString>& cao, NCListeS<CString>& facettes);
// Copies each listed file into the machine's folder, under its leaf name (a CADDS part "_pd"
// under its folder's name and "\_pd"), and points the first element that uses it at the copy.
// A name that would leave the machine's folder is not copied.
void CopieFichiersDansMachine(NCMachine& machine, NCListeS<CString>& fichiers);
// Turns each listed CAD file into a collision facet file named after the machine file and the
// element's number ("<machine file>_<number>_col") and points the first element that uses it
// at it; the paths whose conversion failed go to echecs.
void ConvertitFichiersCollision(NCMachine& machine, NCListeS<CString>& fichiers, NCListeS<CString>& echecs);
// Re-points every model reference for a machine file about to be written at nouveauChemin: a
// file at a place relative to the old machine file is expected at the same place relative to
// the new one. The machine keeps its file path.
void ChangeCheminMachine(NCMachine& machine, const CString& nouveauChemin);
