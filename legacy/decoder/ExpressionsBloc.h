#pragma once
// Evaluation in place of an expression laid out as block words: operand words (numbers,
// variable references, texts), operator words and function words, identified by the code
// functions of their rows. Operators apply in two priority levels; conditions give 1 (true)
// or -1 (false); consuming a word sets its code to -1. The cursor is a word index shared by
// the routines: the word whose operand is being read.
#include <string>

struct NoyauAncien;
struct VariableControleur;

// Result codes of EvalueOperateur.
enum {
    OPE_AUCUN = 0,
    OPE_AFFECTE = 1,
    OPE_ARITHMETIQUE = 2,
    OPE_CONDITION = 3,
    OPE_SEPARATEUR = 4,
    OPE_INDEFINI = -3,
};

int EvalueOperateur(NoyauAncien& k, float& accumulateur, int& curseur, float facteur, float& condition,
                    int& drapeauTexte, std::string& texte, int haute);
// 1 a number; 0 a variable scaled above 1.001; -3 undefined; -4 a text.
int LitOperande(NoyauAncien& k, int& curseur, float& valeur, int& drapeauTexte, std::string& texte, int mode);
int OperateurPrioritaire(NoyauAncien& k, int& curseur, float& valeur);
int FonctionUnaire(NoyauAncien& k, int& curseur, float& valeur);
// The variable a word references (mode 0 create silently, 1 create, 2 look up only).
VariableControleur* ChercheVariable(NoyauAncien& k, int mot, int mode);
int SigneVariable(NoyauAncien& k, int& curseur, float& valeur, float facteur);
int EstFonctionRepere(int fonction);
// The code function of a word of the block (-1 for a word without code).
int FonctionMot(NoyauAncien& k, int i);
void ConsommeMot(NoyauAncien& k, int i);
