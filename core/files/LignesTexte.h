#pragma once
// Whole lines of text files, whatever their length (a fixed buffer would cut a long line
// into pieces and lose what our own writers wrote): the one line reader of every text
// reader.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The next line of the open file without its line feed; false at the end of the file.
// finDeLigne, when given, tells whether the line ended with a line feed (the last line of
// a file may not).
bool LitLigneBrute(FILE* f, std::string& ligne, bool* finDeLigne = nullptr);

// The same as a view on the reader's buffer of the calling thread, valid until its next
// line is read.
bool LitLigneVue(FILE* f, std::string_view& ligne, bool* finDeLigne = nullptr);

// The same as a range of the reader's buffer that the caller may change, valid until the
// thread's next line is read.
bool LitLigneTampon(FILE* f, char*& debut, char*& fin, bool* finDeLigne = nullptr);

// The same without the carriage returns that end the line (CR LF files read in binary
// mode); false at the end of the file or without a file.
bool LitLigneFichier(FILE* f, std::string& ligne);

// The lines of a text in memory as LitLigneBrute reads them from a file (carriage returns
// kept; a last line without a line feed counts when it is not empty).
std::vector<std::string_view> DecoupeLignes(std::string_view texte);
