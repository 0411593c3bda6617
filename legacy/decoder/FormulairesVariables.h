#pragma once
// The forms of the variables menu: the list of the variables of one kind, the entry form of
// one variable, the two display modes; and the display names of variable kinds and numbers.
// The kernel's form layer shows nothing here and answers as cancelled; the forms are built
// and their events handled all the same.
#include <string>

struct NoyauAncien;

void FormulaireVariables(NoyauAncien& k, int genre);
int FormulaireSaisieVariable(NoyauAncien& k, int evenement);
int EvenementSaisieVariable(NoyauAncien& k, int champ, int evenement);
void FormulaireModes(NoyauAncien& k);
int EvenementModes(NoyauAncien& k, int choix, int evenement);
// The name of a variable kind (the default when it has none).
std::string NomGenreVariable(NoyauAncien& k, int genre, int numero, const char* defaut);
// The text of a variable's number after its kind's name.
std::string NomVariableDeclaree(NoyauAncien& k, int genre, int numero);
// The index of the configuration's declaration that holds a parameter number, or -1.
int DeclarationDuNumero(NoyauAncien& k, int numero);
