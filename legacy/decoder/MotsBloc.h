#pragma once
// Small services of the block translation: lookups in the code table and in the words of the
// current block, the label table of the program levels, the plane axis orders, the
// companion-word check, the translation that brings the programmed position onto the tool,
// the named heap blocks and a few resets.
struct NoyauAncien;

// The letters of the first slot of a function; null when none.
const char* LettresCodeFonction(NoyauAncien& k, int fonction);
// The format of the first slot whose letters equal the text; the format of slot 1 when none.
int FormatParLettres(NoyauAncien& k, const char* lettres);
int FonctionDuSlot(NoyauAncien& k, int slot);
int FonctionVariableLettre(char lettre);
// The unit factor of a slot's format (1.0 outside 0 to 199).
float FacteurMot(NoyauAncien& k, int slot, int decimales);
// The axis index of the last axis word of the block (X 0, Y 1, Z 2, V 3, W 4, U 5); -1 none.
int AxeMotsBloc(NoyauAncien& k);
// 0 when the block holds a word of the function: its value out, the word consumed.
int LitMotBloc(NoyauAncien& k, int fonction, float* valeur);
// Appends a word of a function (value 0, flags cleared); the new word count.
int AjouteMotBloc(NoyauAncien& k, int fonction);
// Compares the start of a text with letters (capitals when lettresEnCapitales is set, blanks and
// control characters not taken); *nombre the characters taken. 0 when it begins with them.
int MotAuDebut(NoyauAncien& k, const char* texte, const char* lettres, int nbLettres, int* nombre);

// Labels of the current level.
void NoteLabel(NoyauAncien& k, int numero);
long PositionLabel(NoyauAncien& k, int numero);

// Plane axis orders.
void OrdrePlan(NoyauAncien& k, int code);
void OrdrePlan2(NoyauAncien& k, int code);
int AxesPlanTeste(NoyauAncien& k, int premier, int second);
void AxesPlan(NoyauAncien& k, int premier, int second);
int AxesPlanTeste2(NoyauAncien& k, int premier, int second);

// Checks and translations.
void SignaleCompagnonsManquants(NoyauAncien& k);
void TranslationVersPosition(NoyauAncien& k);

// Named blocks.
int NouveauBlocNomme(NoyauAncien& k, const char* nom, int valeur, int taille, int* indice);
void RazBlocsNommes(NoyauAncien& k);
int IndexVariableNom(NoyauAncien& k, const char* nom);

void RazAxesCycle(NoyauAncien& k);
void RazFinNiveau(NoyauAncien& k);
