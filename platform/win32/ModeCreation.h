#pragma once
// The mode of a new file or folder: in a folder that only its owner may enter (a user's
// folder, 0700), its owner's only too (0600, 0700); elsewhere the usual mode, the process's
// umask applying as ever.
#include <string>
#include <sys/types.h>

mode_t ModeCreation(const std::string& cheminHote, mode_t habituel);
