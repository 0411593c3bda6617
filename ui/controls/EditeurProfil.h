#pragma once

#include <string>
#include <vector>

#include "platform/mfc/CString.h"

// The suite's profile editor, beside our own programs.
CString ProgrammeEditeurProfil();

// Starts the profile editor with the arguments (an argument list, never a shell line) and waits
// for it, since it changes the file the caller shows. The logged-in user, when the arguments
// name that user, goes with a one-time hand-off (no password asked again). When it cannot
// start, the warning carries the command line it tried. True when it ended with code 0.
bool EditeProfil(const std::vector<std::string>& arguments);
