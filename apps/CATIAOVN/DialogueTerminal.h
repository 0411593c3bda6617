#pragma once
// The CATIA V4 decoder's terminal dialogue (also run from a command file), over the run's
// record.
#include <string>
#include <vector>

#include "apps/CATIAOVN/SessionDecodeur.h"

// The terminal dialogue with the arguments from "-0" on; the exit status.
int oldMain(SessionCatia& s, int argc, char** argv);
// The choice of an entry: -1 for none.
int quel_choix(SessionCatia& s, const std::vector<std::string>& table, const char* titre);
// The whole program (ExecutionCatiaovn.cpp): a new run's record handed to the terminal
// dialogue or to a window by the arguments; the exit status.
int ExecuteCatiaovn(int argc, char** argv);
