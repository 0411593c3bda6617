#pragma once
// The parametric macros of the program writer: the files "macro.iso" and "macro.apt" of the
// macro folder (MACRO 'name' 'file' ... VAR letter code kind default 'description' ...
// COMMANDE text ... ENDMACRO), their two tables, the expansion of a macro's lines with its
// variables (lower-case letters outside comments) and the value of an entered variable. The
// expanded lines go to the insertion text of the program window (EtatDecodeur::lignesInserees).
#include <cstdio>
#include <string>

struct NoyauAncien;
struct MacroCommande;
struct VariableMacro;

// The macro folder: the legacy root folder followed by "macro\" (the working-folder setting
// gives no value in this system).
void DossierMacros(NoyauAncien& k, std::string& out);
// Loads "macro.iso" (table 0) then "macro.apt" (table 1) from a folder ending with "\".
void ChargeMacros(NoyauAncien& k, const std::string& dossier);
// The MACRO ... ENDMACRO groups from the stream's position (the position is kept).
int CompteMacros(FILE* f);
// Reads the next macro into the entry: 1 when read, 0 otherwise (texts 104 to 106).
int LitMacro(NoyauAncien& k, FILE* f, MacroCommande& e);
void LibereMacros(NoyauAncien& k);
bool MacrosDisponibles(NoyauAncien& k);
// One template line with the macro's variables in place of their letters.
void DevelopLigneMacro(NoyauAncien& k, const MacroCommande& e, const std::string& ligne, std::string& out);
// Expands the macro (its command text, else its file's lines) into the insertion text.
void ExecuteMacro(NoyauAncien& k, MacroCommande& e);
// An entered value: a number when it holds only + - . digits and E, else a text.
void LitValeurVariable(VariableMacro& v, const std::string& texte);
