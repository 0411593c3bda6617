#pragma once
// Where the suite's programs are installed and where the current user's files are: the
// install folders of the registry, the current user's slot folders and the file names of
// the simulation's work folder.
#include "platform/mfc/CString.h"
#include "services/users/RepertoiresUtilisateur.h"

// REPINTERFACES and REPSOFTWARE of the machine-wide program key (folders ending with '\').
CString GetRepertoireInterfaces();
CString GetRepertoireLogiciels();
CString GetCheminOrvanix8();
CString GetCheminTravex();
CString GetNomProgrammeTravex();

// The current user's slot folder; without a current user the system's temporary folder.
CString GetRepertoireUtilisateur(int n);
// A name made a full path in the current user's slot. Without a current user: an absolute
// name unchanged, slot 16 the name itself, any other name put in the temporary folder.
CString GetCheminUtilisateur(int n, const char* nom);
// A path made relative to the current user's slot. Without a current user: the path
// unchanged (slot 16: its leaf).
CString GetCheminRelatifUtilisateur(int n, const char* chemin);

CString GetCheminModeleOutil(const char* nom);
CString GetCheminRelatifModeleOutil(const char* chemin);
CString GetCheminBride(const char* nom);
CString GetCheminRelatifBride(const char* chemin);
CString GetCheminBrut(const char* nom);
CString GetCheminRelatifBrut(const char* chemin);
CString GetCheminMachine(const char* nom);
CString GetCheminModele(const char* nom);
CString GetCheminRelatifModele(const char* chemin);
CString GetCheminOutil(const char* nom);
CString GetCheminRelatifOutil(const char* chemin);
CString GetCheminTravail(const char* nom);
CString GetCheminTexture(const char* nom);
CString GetCheminRelatifTexture(const char* chemin);

// Files of the work folder (slot 14).
CString GetCheminAlerte();
CString GetCheminAptPrincipal(int machine, int canal);
CString GetCheminErreursBande(int machine, int canal);

// The batch files of a plan (slot 17): the plan's file name without its folder, up to its
// first dot, then ".out" (the result of its run) or ".err".
CString GetCheminSortieBatch(const char* plan);
CString GetCheminErreursBatch(const char* plan);
// "BatchReport.txt" in the work folder (slot 14) of the default user of the users directory;
// empty when the directory has no default user.
CString GetCheminRapportBatch();
