#pragma once
// The small scanners shared by the word readers: an identifier, one argument of a call list,
// a word appended by its function, a keyword compared with the next characters of the block,
// and the stop hook of block execution.
struct NoyauAncien;

// Copies letters, "_", digits and "-" (with avecChiffres) and "%" (Bosch220 variant); the
// destination holds at most taille - 1 characters.
void CopieIdentificateur(NoyauAncien& k, const char* source, int avecChiffres, char* destination, int taille = 180);
// One argument of "(a,b,...)" from *position (on the "(" or the "," before it): -1 at the
// closing parenthesis or the end of the text, 0 a number, 1 a name, 3 a quoted text. The
// destination holds at most taille - 1 characters.
int LitArgumentAppel(const char* texte, int* position, char* destination, int taille = 180);
// Appends a word of a function (its first code row) and returns the new word count.
int AjouteMotCode(NoyauAncien& k, int fonction);
int ArretDemande(NoyauAncien& k);
