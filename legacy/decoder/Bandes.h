#pragma once
// NC tapes: the folders they are found in, the tape stack (one level a call, at most 20), the
// per-level index of sequence numbers and labels, the searches and moves inside a tape, the
// extraction of program sections into numbered section files, and the insertion of macro
// files. Tapes are read in binary mode so that positions are byte positions; lines are read
// whole, a carriage return before the line feed dropped.
#include <cstdio>
#include <string>

struct NoyauAncien;

void InitRepertoireBandes(NoyauAncien& k);
void InitRepertoireMemoire(NoyauAncien& k);

// Opens a tape as a new level: 0, or 1 when it cannot be opened (message 757). Mode 2
// ignores the blocks before the program-start character.
int OuvreBande(NoyauAncien& k, const char* chemin, int mode);
// Makes the run's record table the size a tape needs (from the tape's), when it is smaller.
void PrepareTableEnregistrements(NoyauAncien& k, const char* bande);
// Pushes an open file as a new level (its kind given); 0, or 1 when the stack is full.
int EmpileBande(NoyauAncien& k, FILE* f, const char* chemin, int genre);
// Closes the current level and goes back to the one below.
void DepileBande(NoyauAncien& k);
// Closes every level.
void FermeBandes(NoyauAncien& k);

// Opens a tape, macro, sub-program or configuration file for reading, when it is a regular file: a folder
// reads as nothing, a device such as /dev/zero without end and a pipe blocks the run, so they
// are refused as files that cannot be read (null).
FILE* OuvreFichierBande(const char* chemin);
// Whether OuvreFichierBande opens the file, which it closes again.
bool FichierBandeLisible(const char* chemin);
// One line of a tape, ended by LF, CR LF or a CR alone; false at its end.
bool LitLigneBande(FILE* f, std::string& ligne);
// As LitLigneBande, at most `limite` characters of the line at a time (the rest of a longer
// line is the next piece); `fin` gets the line end as read ("\n", "\r\n" or "\r"), empty for
// a piece that was cut or a last line without an end.
bool LitMorceauBande(FILE* f, std::string& ligne, size_t limite, std::string& fin);

void LibereIndexSequences(NoyauAncien& k, int niveau);
void AjouteSequence(NoyauAncien& k, int niveau, int numero, long position);
// The position of a sequence number (direction -1 backward, 1 forward, 0 anywhere), or -1.
long ChercheSequence(NoyauAncien& k, int niveau, int numero, int direction);
// The level searches are made on: the given one, or the nearest lower one not of kind 4.
int NiveauRecherche(NoyauAncien& k, int niveau);

// Section files: the path of section n; extraction of the lines between two numbers, from a
// number to "M99", between the markers of EPP. 1 (0 for the markers) when done.
void NomSection(NoyauAncien& k, int n, std::string& out);
// Notes a section file the run wrote (or had written); once every level is closed,
// EffaceSections removes the files noted.
void NoteSection(NoyauAncien& k, const std::string& nom);
void EffaceSections(NoyauAncien& k);
// The base of a run's section names, after the tape (its path without the extension): in the
// tape's folder when a file can be made there, else in a folder of the run's own under the
// user's temporary folder, which EffaceSections removes with the files.
std::string BaseSections(NoyauAncien& k, const std::string& baseBande);
int ExtraitSection(NoyauAncien& k, int niveau, int premier, int dernier);
int ExtraitSousProgramme(NoyauAncien& k, int niveau, int numero);
int ExtraitEntreMarques(NoyauAncien& k, int niveau, int drapeaux);
// Opens the current section file as a new level of kind 4 (the extraction's result); 0 when
// done.
int EntreSection(NoyauAncien& k);

// Moves inside a tape.
int SautSequence(NoyauAncien& k, int niveau, int numero, int direction);
int SautEtiquette(NoyauAncien& k, int niveau, int direction);
void SauteVersSinon(NoyauAncien& k, int niveau, int fonction);
void SauteFinBoucle(NoyauAncien& k, int niveau, int boucle, int fonction);
void PositionneBande(NoyauAncien& k, int niveau, long position);

// Copies a macro file of the channel's macro folder into the next section file: 0, 1 (the
// request is 7), 2 (the section file cannot be opened), 5 (no macro file).
int InsereMacro(NoyauAncien& k, const char* nom);
