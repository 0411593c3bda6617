#pragma once
// The developer program's work: a plan file opened as the current plan, its elements loaded,
// the plan recalculated, and where its records, logs and statistics went printed.
#include <cstdio>

#include "platform/mfc/CString.h"

class NCGamme;

// Logs in the user of that name; false (with a message) when there is no such user.
bool ConnecteUtilisateur(const char* nom, FILE* sortie);

// Opens, loads and recalculates the plan file (a host path). Writes the end point of every
// motion record of the plan's store (of every global motion of a merged store), one line
// "x y z ..." of machine 0's registers, into
// the work folder file named after the plan ("<plan>.mouvements.txt"). The run's files (that
// one, the main programs, error logs and statistics) are also kept in the work folder's
// sub-folder named after the plan, since the next plan's run writes the same names, and the
// kept copies are the paths printed. 0 when the plan ran,
// 1 when it could not be opened or holds no machine, 2 when a channel logged errors.
int RecalculeGamme(const char* fichier, FILE* sortie);

// The end point of every motion record of the store of the plan, as written above.
int EcritMouvements(NCGamme& gamme, const CString& fichier);
