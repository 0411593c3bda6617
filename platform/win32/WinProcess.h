#pragma once
// Processes as the engine starts them: from an argument vector, never through a shell, with
// no descriptor of the caller but the standard three, polled for their exit code. A watcher
// thread reaps each child, so a process that nobody waits for leaves nothing behind.
#include <string>
#include <vector>

#include "platform/win32/WinTypes.h"

#ifndef INFINITE
#define INFINITE 0xFFFFFFFFu
#endif
#ifndef STILL_ACTIVE
#define STILL_ACTIVE 259u
#endif

struct NCProcessus;
typedef NCProcessus* HPROCESSUS;

// Starts the program at a stored (Windows-form) path with the arguments; the ".exe" that
// program names carry is dropped on this platform. Null when it cannot be started.
HPROCESSUS LanceProcessus(const char* programme, const std::vector<std::string>& arguments);
// The file a stored program name stands for: the suite's programs are installed without the
// ".exe" their names carry, which goes unless a file of the exact name exists.
std::string ProgrammeInstalle(const char* programme);
// The same from a host path, taken as it stands.
HPROCESSUS LanceProcessusHote(const std::string& chemin, const std::vector<std::string>& arguments);
// As LanceProcessus, handing the program a short text (at most 4,096 bytes) through the one
// descriptor it inherits beside the standard three: the read end of a pipe that holds the
// text, whose number the child finds in the environment variable named. The text is in no
// argument and no environment value. Null when the program cannot be started.
HPROCESSUS LanceProcessusAvecTexte(const char* programme, const std::vector<std::string>& arguments,
                                   const char* variable, const std::string& texte);
// In the started program: the text handed by LanceProcessusAvecTexte, read whole. The
// descriptor is closed and the variable removed, so the text is read once and no program
// started later inherits it. Empty when the variable names no pipe.
std::string LitTexteHerite(const char* variable);
// STILL_ACTIVE while the process runs, then its exit code (1 when a signal ended it).
BOOL GetExitCodeProcess(HPROCESSUS processus, DWORD* code);
// Runs the program at a host path to its end and gives what it wrote on its standard output
// and error (together, at most 1 MB kept): its exit code, -1 when a signal ended it, -2 when
// it could not be started.
int ExecuteProcessusHote(const std::string& chemin, const std::vector<std::string>& arguments, std::string& sortie);
// The host path of a program looked up in the folders of PATH (a name with a '/' taken as it
// stands); empty when there is none that can be run.
std::string ChercheProgramme(const std::string& nom);
// Waits for the end of the process: its exit code, or -1 when a signal ended it.
int AttendProcessus(HPROCESSUS processus);
// Releases the handle; the process itself runs on.
void FermeProcessus(HPROCESSUS processus);
void Sleep(DWORD millisecondes);
