#pragma once
// Tools left without a shape by their profile file: a tool kind drawn from a profile file gets
// an empty outline when the file is missing or refused, and the simulation would run it as if
// it had none.
#include "platform/mfc/CString.h"

class NCOutil;
class NCOutilLib;

// One line naming the tool (its number and reference, and the library when one is named), its
// profile file and why the file was not taken, then each value the file was refused for, with
// its line; empty when the tool has its outline or is not drawn from a profile file.
CString ProfilOutilNonLu(NCOutil& outil, const CString& librairie);
// The lines of every tool of the library left without its outline, one after the other.
CString ProfilsOutilsNonLus(NCOutilLib& lib);
