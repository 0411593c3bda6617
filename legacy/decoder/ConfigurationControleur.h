#pragma once
// The controller configuration of a channel: a text file of keyword lines (the keywords are
// texts of the keyword file msg.dat, by number) that names the controller type, which runs
// the syntax reader of its family, and then overrides the family's code table, number
// formats, numbered G and M functions, integer and real settings, syntax characters,
// variable declarations and companion-word definitions. Lines are read whole.
#include <string>

struct NoyauAncien;

// Reads the configuration file of the current channel (the configuration folder followed
// directly by the channel's file name). A file that cannot be opened is recorded as a loading
// error (message 757 and the path).
void LitConfigurationControleur(NoyauAncien& k);
// Reads the configuration lines of a text, as the file reader does (for the reader's tests
// and the fuzz target).
void LitLignesConfiguration(NoyauAncien& k, const std::string& texte);
// The cleaning of a line: control bytes and blanks dropped, "#" ends it, "##" stands for "#".
std::string NettoieLigneConfiguration(const std::string& ligne);

// The syntax reader of a controller type (none for type 2).
void LitSyntaxeControleur(NoyauAncien& k, int type);

// The field readers of a configuration line; each passes over one comma after its field.
// false when nothing was read (the position did not move). A whole number no int holds reads
// as 0 and, when horsPlage is empty, leaves its text there: the line that holds it sets
// nothing and is reported.
bool LitChampEntier(const char* ligne, int& position, int& destination, std::string& horsPlage);
void LitChampReel(const char* ligne, int& position, float& destination);
void LitChampCaractere(const char* ligne, int& position, char& destination);
void LitChampTexte(const char* ligne, int& position, std::string& destination, size_t taille);

// Writes the eight fields of a code-table slot.
void DefinitEntreeCode(NoyauAncien& k, int slot, int fonction, const char* lettres, int format, int parametre,
                       int nombre, int groupesG, int suivant);
// Appends a slot at the end of the chain of the entry of a function name.
void EnchaineCode(NoyauAncien& k, int slot, const char* nomFonction);

// The first code slot of a function number; -2 when its letters begin with "?", -1 none.
int SlotCodeFonction(NoyauAncien& k, int fonction);
