#pragma once
// Small text functions shared by the whole program: path pieces, cutting texts into pieces
// or lines, searching a program text backwards and testing token ends, expanding %NAME%
// environment references, counting, comparing names, and the token readers of the older
// line formats. They keep no state and report nothing but their results.
#include "core/containers/NCListeTabFixe.h"
#include "platform/mfc/CString.h"

// Turns every '/' of chemin into '\' (in the caller's string); the text after the last '\',
// or the whole path when it has none.
CString ExtraitNomFichier(CString& chemin);

// Removes one '\' or '/' at the end (at the start), if there is one.
void SupprimeSeparateurFinal(CString& texte);
void SupprimeSeparateurInitial(CString& texte);

// Removes every occurrence of c.
void SupprimeCaractere(CString& texte, char c);

// Non-overlapping occurrences of cherche (0 for an empty cherche).
int CompteOccurrences(const CString& texte, const char* cherche);

// Number of LF characters.
int CompteLignes(const CString& texte);

// The string's writable buffer at its current length.
char* GetTamponChaine(CString& texte);

// Cuts the text just before every c: the text before the first c (left out when the text
// starts with c), then pieces that start with their c. An empty text gives one empty piece.
void Decoupe(const char* texte, char c, NCListeTabFixe<CString>& liste);

// Every piece up to and including an LF, then the rest when it is not empty. An empty text
// gives one empty line.
void DecoupeLignes(const char* texte, NCListeTabFixe<CString>& liste);

// Start of the last occurrence of cherche whose last character lies at or before position;
// -1 when there is none, cherche is empty or position is not within the text.
int ChercheDernier(const char* texte, const char* cherche, int position);

// Whether the occurrence of mot at position ends a token: it reaches the end of the text,
// the next character is a blank, mot ends with a blank, or exactly one of mot's last
// character and the next character is a digit ("G1" in "G10" is not a token, in "G1X" it is).
bool IsFinDeMot(const char* texte, int position, const char* mot);

bool FinitParChiffre(const CString& texte);
bool CommenceParChiffre(const CString& texte);

// Replaces every %NAME% by the value of the environment variable NAME, left to right; stops,
// leaving the rest as it is, at a '%' without a closing '%' or at a name that is not set.
// A result holding a '%' brought in by a value is expanded again, at most 16 times and while
// each pass changes the text, so a variable leading back to itself cannot loop for ever.
CString ExpandeVariables(const char* texte);

// True when a sorts before b by character codes.
bool IsAvant(const char* a, const char* b);

// Token readers of the older line formats. Output buffers hold at least the source's
// length + 1.

// Copies source without blanks, '"' and characters below 32 or above 127, 'A'-'Z' made
// lower case; true when nothing was copied.
bool NormaliseMot(const char* source, char* sortie);

// Copies the characters before the first '=' without blanks; the index after that '=', or 0
// when there is none (sortie then holds every non-blank character).
int LitCleAvantEgal(const char* source, char* sortie);

// The text up to the first ',' (or the end), trailing blanks removed; at most 199 characters.
CString ChampAvantVirgule(const char* source);
// The text between the first and the second ',' (or the end), trailing blanks removed;
// empty without a ','; at most 199 characters.
CString ChampApresVirgule(const char* source);

// The number that starts at the first digit (a sign before it is not read); 0 without digit.
int LitPremierEntier(const char* source);

// From position: skips characters that are not digits, reads up to 19 digits and moves
// position past them. False (value 0, position unchanged) when no digit follows.
bool LitEntierSuivant(const char* source, int& position, int& valeur);

// From debut: collects up to 19 characters among "+-.0123456789" and reads them as a
// number (0 when they do not make one); suivant is the position after the character that
// ended the token (the end of the text is not passed).
void LitNombreJeton(const char* source, int debut, int& suivant, float& valeur);

// The old keyword dictionary is empty: the test answers 0 (position not written) and the
// text is none.
int ChercheMotCle(const char* jeton, int code, int& position);
const char* TexteMotCle(int code);
