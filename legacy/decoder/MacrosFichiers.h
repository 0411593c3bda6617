#pragma once
// The parametric macros of the program writer: the files "macro.iso" and "macro.apt" of the
// macro folder (MACRO 'name' 'file' ... VAR letter code kind default 'description' ...
// COMMANDE text ... ENDMACRO), their two tables, the expansion of a macro's lines with its
// variables (lower-case letters outside comments) and the value of an entered variable. The
// expanded lines go to the insertion text of the program window (EtatDecodeur::lignesInserees).
#include <cstdio>
#include <string>
#include <vector>

#include "legacy/kernel/Formulaires.h"

struct NoyauAncien;
struct MacroCommande;
struct VariableMacro;

// The macro list and the macro-variable form. The kernel's form layer shows nothing here: a
// front end that shows them sends their events to EvenementListeMacros and
// EvenementVariablesMacro.
struct FormesMacros {
    int liste = -1;           // the list's handle, -1 closed
    int table = 0;            // the table it shows (0 macro.iso, 1 macro.apt)
    std::vector<int> marques; // each row's mark
    FormulaireOuvert variables;
    int ligneVariables = -1; // the row whose macro the form edits
    int controleSaisie = 0;  // the input state of the program window's entry control
};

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

// The macro list of the program's kind (table 0 for a lathe program, else table 1): 0 when
// shown or already open, 1 when it cannot be (an empty table, or not shown).
int OuvreListeMacros(NoyauAncien& k);
void FermeListeMacros(NoyauAncien& k);
// The list's events (a row: 3 closed, 4 activated, 2 selected, 1 refused); 1 accepted.
int EvenementListeMacros(NoyauAncien& k, int liste, int ligne, int evenement);
// The form of a macro's variables (none for a macro without variables).
void OuvreVariablesMacro(NoyauAncien& k, MacroCommande& e, int ligne);
void FermeVariablesMacro(NoyauAncien& k);
// The form's events: 3 cancelled, 4 validated (the values stored, the macro run), 2 a field
// selected (its index, or a control number of 3300 or more); 1.
int EvenementVariablesMacro(NoyauAncien& k, int champ, int evenement);
// The input hint of a field by its variable's input kind.
void AideSaisieVariable(NoyauAncien& k, int champ);
// The status line back: entry control 3, an empty text.
void RepriseMacros(NoyauAncien& k);
// The window commands of the macros (3843, 3844, 3871, 3846, 3847; 3911 validates and 3953
// cancels the variable form).
void CommandeMenuMacros(NoyauAncien& k, int commande);
// The program window's menu actions (the window layer they drive shows nothing here).
void ActionMenu(NoyauAncien& k, int action);
