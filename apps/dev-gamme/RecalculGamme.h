#pragma once
// The developer program's work: a plan file opened as the current plan, its elements loaded,
// the plan recalculated, and where its records, logs and statistics went printed.
#include <csignal>
#include <cstdio>

#include "platform/mfc/CString.h"

class NCGamme;
struct ReglagesSimulation;

// The outcome of one plan, from the best to the worst.
enum ResultatGamme {
    GAMME_CALCULEE = 0,     // the plan ran and every result was written
    GAMME_NON_CALCULEE = 1, // the plan could not be opened, loaded or run, or a result not written
    GAMME_ERREURS = 2,      // the plan ran and its channels reported errors
};

// The program's exit status for two outcomes together: not calculated beats errors beats
// calculated.
int PireResultat(int a, int b);

// Logs in the user of that name; false (with a message) when there is no such user.
bool ConnecteUtilisateur(const char* nom, FILE* sortie);

// Opens, loads and recalculates the plan file (a host path) of the installation in use, and
// keeps the run's files in the work folder's sub-folder named after the plan: the main
// programs, error logs and statistics the run wrote, and the end point of every motion
// record of the plan's store (of every global motion of a merged store), one line
// "x y z ..." of machine 0's registers, in "<plan>.mouvements.txt", and every point of those
// motions in "<plan>.trajet.txt" (EcritMouvements). The runs of one user
// take turns in the work folder (a lock), whose run files are removed before each run, so
// that only this run's files are kept; a kept file is always whole, and the folder holds
// nothing of an earlier run. Prints what happened, every error with the file it concerns, and
// the kept paths. With simulation settings, a plan that ran is then simulated (SimuleGamme).
int RecalculeGamme(const char* fichier, FILE* sortie, const ReglagesSimulation* simulation = nullptr);

// The end point of every motion record of the store of the plan, as written above: the
// number of end points, or -1 (with the reason) when a file could not be written whole.
// With trajet, every point of those motions too (each sub-step of a circular or grouped
// record), one line "n x y z ..." a point, n the motion's line in fichier.
int EcritMouvements(NCGamme& gamme, const CString& fichier, CString& erreur, const CString* trajet = nullptr);

// The signal that asked the program to stop (0 while none): a running plan stops at its
// channels' next check, and no plan starts after it.
extern volatile std::sig_atomic_t SignalArret;
