#pragma once
// The tools of a library left without a shape by their profile file: a tool kind drawn from a
// profile file gets an empty outline when the file is missing or refused, and the simulation
// would run it as if it had none.
#include "platform/mfc/CString.h"

class NCOutilLib;

// One line a tool (its number and reference), its profile file and why the file was not
// taken, then each value the file was refused for, with its line; empty when every tool of the
// library has its outline.
CString ProfilsOutilsNonLus(NCOutilLib& lib);
