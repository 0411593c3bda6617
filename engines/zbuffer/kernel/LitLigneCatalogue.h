#pragma once
// Reads one line of a message catalogue stored as 8-bit text or as 16-bit little-endian text
// with a byte-order mark, into a 16-bit string. Lines are read whole.
#include <cstdio>
#include <string>

// False at the end of the file, on a read failure or for no file; otherwise the line without
// its line end (and, in 16-bit files, without the byte-order mark of the first line).
bool LitLigneCatalogue(FILE* fichier, bool seize, bool premiere, std::u16string& ligne);
