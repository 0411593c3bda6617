#pragma once
// A user's own folders, to which the commands that open, save and run a user's files are
// confined, and their creation readable by their owner only.
#include <string>
#include <vector>

#include "platform/mfc/CString.h"

class CUser;

// Whether a path (stored or host form) lies inside one of the user's folders once every link
// on it and on the folders is resolved; the file itself need not exist yet.
bool IsDansRepertoiresUtilisateur(const CUser& utilisateur, const char* chemin);

// The host path with every link and ".." on it resolved; empty when it cannot be.
CString CheminReel(const char* chemin);

// Whether a file may be read for the user: the path, every link and ".." on it resolved, lies
// inside one of his folders or one of the installation's shared folders, those of the public
// user that a slot may share (all but his main, saved-states, work and batch folders, which
// hold his own files and outputs).
bool IsLectureAutorisee(const CUser& utilisateur, const char* chemin);

// The folders a file may be written in for the user (his own: partages false) or read from
// (his own and the installation's shared ones: partages true), as host paths with every link
// on them resolved; a folder that does not resolve, or a root one, is left out.
std::vector<std::string> DossiersReels(const CUser& utilisateur, bool partages);

// Whether a host path, every link and ".." on it resolved, lies inside one of those folders.
bool IsHoteDansDossiers(const std::vector<std::string>& dossiers, const char* cheminHote);

// The stored path of a file a command names, inside the user's folders: a relative name in the
// folder of slot n, an absolute one (stored or host form) as it is, a shortcut replaced by its
// target. A name with a ".." part is refused. False, with an empty path, for a name refused or
// lying outside the user's folders.
bool ResoudDansRepertoiresUtilisateur(const CUser& utilisateur, int n, const char* nom, CString& chemin);

// Creates a user's folder and the folders above it that are missing, each new one with mode
// 0700; false when the folder is not there afterwards.
bool CreeRepertoireUtilisateur(const char* dossier);
