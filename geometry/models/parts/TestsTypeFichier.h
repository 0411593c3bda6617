#pragma once
// Content tests of CAD files: 1 when the content of the open file (opened "rb" by the
// caller, who closes it) fits the format, 0 otherwise.
#include <cstdio>

// The first line, read from the current position with a limit of 89 characters, has 'S'
// in column 73.
int EstFichierIges(FILE* fichier);
// After a rewind, the first 9 bytes are "ISO-10303".
int EstFichierStep(FILE* fichier);
// After a rewind, the big-endian words (32-bit when the top bit of the first 16-bit word is
// set, else 16-bit) at indices 16, 24, 32, 40 and 48 hold 1 to 5.
int EstFichierCadds(FILE* fichier);
// After a rewind, the first 10 bytes are "#VRML V2.0" or "#VRML V1.0".
int EstFichierVrml(FILE* fichier);

// Byte order of the CADDS words: two bytes exchanged, four bytes reversed, in place.
void InverseOctets2(void* mot);
void InverseOctets4(void* mot);
