#pragma once
// The forms of the variables menu: the list of the variables of one kind, the entry form of
// one variable, the two display modes; and the display names of variable kinds and numbers.
// The kernel's form layer shows nothing here and answers as cancelled; the forms are built
// and their events handled all the same.
#include <string>
#include <vector>

#include "legacy/kernel/Formulaires.h"

struct NoyauAncien;

// The entry form of one variable and the display-mode list, kept open while a front end shows
// them (it sends their events to EvenementSaisieVariable and EvenementModes).
struct FormesVariables {
    FormulaireOuvert saisie; // the number field, then the value field
    int genre = 1;           // the kind the entry form edits
    int proprietaire = 0;    // the menu event that opened it
    int modes = -1;          // the display-mode list's handle, -1 closed
    int choix[7] = {};       // its marks
};

void FormulaireVariables(NoyauAncien& k, int genre);
// The kind chosen, then the entry form opened: 0, 1 when the choice was cancelled.
int FormulaireSaisieVariable(NoyauAncien& k, int evenement);
// 3 closes the form; 2 on the number field shows the variable's value; 4 defines or removes
// the variable (a value of "delete", "non" or nothing removes it). 0 after 4, else 1.
int EvenementSaisieVariable(NoyauAncien& k, int champ, int evenement);
void FormulaireModes(NoyauAncien& k);
// 2 marks a choice alone in its group; 4 stores the marked modes; 3 and 4 close the list. 1.
int EvenementModes(NoyauAncien& k, int choix, int evenement);
// The name of a variable kind (the default when it has none).
std::string NomGenreVariable(NoyauAncien& k, int genre, int numero, const char* defaut);
// The text of a variable's number after its kind's name.
std::string NomVariableDeclaree(NoyauAncien& k, int genre, int numero);
// The index of the configuration's declaration that holds a parameter number, or -1.
int DeclarationDuNumero(NoyauAncien& k, int numero);
