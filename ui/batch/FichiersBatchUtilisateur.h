#pragma once
// The batch files of one user as the batch dialogs read and write them: the output and error
// files of a plan in the user's batch folder, their line counts, and every user's batch plan
// written whole through a temporary file renamed into place.
#include <vector>

#include "platform/mfc/CString.h"

class CUser;

// The plan's file in the user's batch folder: its leaf cut before its first dot, with the
// extension (".out", ".err").
CString FichierBatchPlan(CUser& utilisateur, const CString& plan, const char* extension);
// The newlines of the file, plus one for a last line without one; 0 when it cannot be opened.
int CompteLignesFichier(const CString& chemin);
// The plans the user's batch plan names, in its order (none: no batch, or one that does not
// load).
std::vector<CString> PlansBatchUtilisateur(CUser& utilisateur);
// The user's batch plan made of these plan paths, in this order (none: the file is removed).
// Written to a temporary file beside it and renamed into place: false, the old file kept,
// when that failed.
bool EcritBatchUtilisateur(CUser& utilisateur, const std::vector<CString>& plans);
