#pragma once
// Text scanning shared by the controller's readers.

// From a double quote, "(" or "[" at texte: the position of the matching closing character
// (the next unescaped double quote for a string; for a bracket the character that brings
// the nesting of () and [] back to zero, skipping strings with escaped quotes and character
// literals). The end of the text when nothing closes; texte itself for any other first
// character.
const char* ChercheFermeture(const char* texte);
char* ChercheFermeture(char* texte);
