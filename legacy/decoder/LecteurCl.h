#pragma once
// The CL file reader: cutter-location files (CLDATA) in five layouts — 1 and 2 blocked
// records of IBM floats and EBCDIC text, 3 and 5 framed records of IEEE doubles, 4 text —
// read record by record into the command record, each statement written as a line of APT
// source to the listing, circles followed by their points gathered into one arc command.
//
// Words are 8 bytes. A keyword word holds 0 (or 0x6C000000) in its first 32-bit unit and a
// non-zero keyword number in its second; any other word is a value. In the IEEE layouts a
// value is a double stored with its high 32-bit half first, so that the first unit of a value
// is never taken for a keyword. Multi-byte fields are in the machine's order unless the
// byte-reversal flag is set. Every record and block length is checked against what is left
// of its block and of the word buffer: a length that does not fit stops the reading.
#include <cstdint>
#include <string>

struct NoyauAncien;

// Opens a CL file (host path) in a layout for reading, and an APT listing beside it (host
// path; empty: none). 0, or 1 when the CL file cannot be opened.
int OuvreFichierCl(NoyauAncien& k, const std::string& chemin, int disposition, const std::string& listing);
// Closes the CL file and its listing: false when a listing was open and could not be
// written whole.
bool FermeFichierCl(NoyauAncien& k);
// True once the file's end (FINI, or the end of the data) is reached or the reading stopped.
bool FinFichierCl(NoyauAncien& k);
// Reads one physical record into the word buffer.
void LitEnregistrementCl(NoyauAncien& k);
// Converts the statement in the word buffer into the command record (code 0: none); reads a
// record first when a point list ran past the buffer. 1 at the end of the file.
int LitInstructionCl(NoyauAncien& k);
// Reads, lists and executes the whole open CL file; the number of statements executed.
int ExecuteFichierCl(NoyauAncien& k);

// The float of a value word; 0 for a keyword word.
float ReelCl(NoyauAncien& k, const unsigned char* mot);
// An IBM System/360 single float to IEEE (exact; too small exponents give 0).
float IbmVersIeee(uint32_t ibm);
// Text words to ASCII in place: characters 1 to 6 of every 8 kept, EBCDIC in layouts 1 and 2.
void EbcdicVersAscii(NoyauAncien& k, std::string& texte);
void EcritLigneApt(NoyauAncien& k, const char* ligne);
// The arc command of the gathered CL arc (9003).
int EmetArcCl(NoyauAncien& k);
// The working folders of the CL path (stored texts ending with "\").
void FixeDossierAptsrc(NoyauAncien& k);
void FixeDossierClfile(NoyauAncien& k);
