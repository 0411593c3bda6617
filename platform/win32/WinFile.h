#pragma once
// The one seam between stored Windows-form paths and the host file system, and the C
// run-time file functions on top of it.
//
// A stored path keeps the Windows form: 8-bit Windows-1252 text, backslashes (a '/' is
// accepted too), drive letters. At the seam a backslash becomes '/', a drive "X:" maps
// through the drive table, the text becomes UTF-8, and when the exact name does not exist
// each component is matched without regard to case in its parent folder.
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "platform/mfc/CString.h"

// The drive table comes from ORVANIX_DRIVES, e.g. "C=/;D=/mnt/d". "C:" is the file-system
// root unless the table names it; a letter the table does not name maps nowhere.
// Returns the host folder of a drive letter, empty when the letter is not mapped.
CString RacineLecteur(char lettre);

// Host path (UTF-8) of a stored path; empty when the path names an unmapped drive.
CString CheminHote(const char* chemin);
CString CheminHoteW(const wchar_t* chemin);

// The key two host names (UTF-8) share when they are equal without regard to case, as the
// seam matches a missing component.
std::wstring CleSansCasse(const std::string& nom);

// Windows-form path (Windows-1252) of a host path: an absolute host path goes through the
// drive whose folder is its longest leading part; a relative one only changes separators.
CString CheminWindows(const char* cheminHote);

// The stored path of a path given on a command line: well-formed UTF-8 is a host path as a
// shell gives it (CheminWindows); other text is a stored path already (Windows-1252), as the
// suite's programs hand their paths on.
CString CheminArgument(const char* chemin);
// The stored path a setting of the environment names (ORVANIX_HOME and the like), taken as a
// command line's path is: a shell sets UTF-8, the suite's programs publish stored paths.
// Empty when the setting is unset.
CString CheminEnvironnement(const char* nom);

// fopen with the Windows modes. Text mode ('t', or no 'b') drops the CR of each CR LF when
// reading; writes are not translated, so text files are written with LF. The flags 'c',
// 'n', 'S', 'R', 'T', 'D', 'N' and a ", ccs=..." suffix are accepted and ignored. A folder
// does not open. Descriptors are not inherited by child processes.
FILE* WinFopen(const char* chemin, const char* mode);
FILE* WinWfopen(const wchar_t* chemin, const wchar_t* mode);

// _access: mode 0 existence, 2 write, 4 read, 6 both; 0 when granted, -1 otherwise.
int WinAccess(const char* chemin, int mode);
int WinAccessW(const wchar_t* chemin, int mode);

// _stat through the seam; 0 on success, -1 otherwise.
int WinStat(const char* chemin, struct stat* etat);

// Creates an empty file of a name no other caller holds in the folder (a stored path ending
// with a backslash or not): prefix, six unique characters, suffix. Its stored path, or empty
// when the folder does not take it. The caller removes it.
CString CreeFichierTemporaire(const char* dossier, const char* prefixe, const char* suffixe);
