#pragma once
// The numbered variables of the emulated controller: two stores (0 the variables read from
// files and forms, 1 the working copy of a run) of records by kind and number, their values
// through links and integer targets, the per-axis arrays their system numbers mirror, the
// variable file (read and written back) and the variables menu.
#include <string>

struct NoyauAncien;
struct VariableControleur;

VariableControleur* TrouveVariable(NoyauAncien& k, int magasin, int genre, int numero);
// A new variable (value 0); none when the store is full (message 105).
VariableControleur* CreeVariable(NoyauAncien& k, int magasin, int genre, int numero, float echelle);
float ValeurVariable(NoyauAncien& k, const VariableControleur* v);
// The value of a variable of the working store by kind and number (0 when it does not exist,
// and for number 0 of kinds 1, 2, 5 and 6).
float ValeurVariableParNumero(NoyauAncien& k, int genre, int numero);
// The value of the variable whose number was read: 0 for a number no int holds (no variable).
float ValeurVariableLue(NoyauAncien& k, int genre, float numero);
float ValeurVariable(NoyauAncien& k, int genre, int numero);
// The scale of a variable (1000 for the parameter ranges of a NUM channel).
float EchelleVariable(NoyauAncien& k, int genre, int numero);
// 3 when kind 4 is folded into kind 3 (one bank), else 4.
int BanqueParametres(NoyauAncien& k);

VariableControleur* DefinitVariable(NoyauAncien& k, int magasin, int genre, int numero, float valeur);
void AffecteVariable(NoyauAncien& k, VariableControleur* v, float valeur);
inline void VariableEcrit(NoyauAncien& k, VariableControleur* v, float valeur) { AffecteVariable(k, v, valeur); }
void ViderVariables(NoyauAncien& k, int magasin);
void RecopieVariables(NoyauAncien& k);
void SupprimeVariable(NoyauAncien& k, int genre, int numero);
void BasculeSelonVariable10000(NoyauAncien& k);
int ValeurOutilVariable(NoyauAncien& k, int outil, int numero, int* out);
// A released variable: value 0 and a record of kind 18.
void RelacheVariable(NoyauAncien& k, VariableControleur* v);

// The working-store lookups of the block decoder: mode 2 only looks, other modes create.
VariableControleur* VariableCherche(NoyauAncien& k, int mode, int famille, int numero);
VariableControleur* ParametreVariable(NoyauAncien& k, int mode, int famille, int numero, float valeur);
float VariableValeur(NoyauAncien& k, const VariableControleur* v);
// The variable that stands for an undefined value (FANUC #0), and the test of a variable
// linked to it.
VariableControleur* VariableIndefinie(NoyauAncien& k);
bool EstIndefinie(NoyauAncien& k, const VariableControleur* v);

// The trace group of a variable that holds an origin value (54 to 59), or -1; the 1-based
// axis of a variable of an axis range given by setting k (11, 12, 13), or 0.
int GroupeOrigineVariable(NoyauAncien& k, const VariableControleur* v);
int RangAxeVariable(NoyauAncien& k, const VariableControleur* v, int reglage);

// The variable file.
void LitFichierVariables(NoyauAncien& k, const char* chemin);
void EcritFichierVariables(NoyauAncien& k, const char* chemin);
// Folders and paths of variable files.
void DossierVariables(NoyauAncien& k, std::string& out);
void DossierAbsoluVariables(NoyauAncien& k, std::string& out);
void NomRelatifVariables(NoyauAncien& k, std::string& out, const char* chemin);
void CheminVariables(NoyauAncien& k, std::string& out, const char* nom);
// The variables menu (command identifiers 8704 to 8715).
void MenuVariables(NoyauAncien& k, int commande);
