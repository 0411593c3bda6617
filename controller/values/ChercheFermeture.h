#pragma once
// Text scanning shared by the controller's readers.

// A blank of program and definition text: a space or a tab.
inline bool IsBlanc(char c) { return c == ' ' || c == '\t'; }
inline const char* SauteBlancs(const char* p)
{
    while (IsBlanc(*p)) ++p;
    return p;
}
inline char* SauteBlancs(char* p)
{
    while (IsBlanc(*p)) ++p;
    return p;
}

// From a double quote, "(" or "[" at texte: the position of the matching closing character
// (the next unescaped double quote for a string; for a bracket the character that brings
// the nesting of () and [] back to zero, skipping strings with escaped quotes and character
// literals). The end of the text when nothing closes; texte itself for any other first
// character.
const char* ChercheFermeture(const char* texte);
char* ChercheFermeture(char* texte);
