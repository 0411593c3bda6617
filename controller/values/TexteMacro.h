#pragma once
// Character classes, a temporary cut of a text and the error reports shared by the readers
// of the macro language, the dispatcher and the program files.
#include "controller/values/ChercheFermeture.h"
#include "controller/values/CValeur.h"

class CUlvo;

inline bool IsChiffre(char c) { return c >= '0' && c <= '9'; }
inline bool IsLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline char Majuscule(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
// The end of a statement's text: its end, or a line end.
inline bool IsFinTexte(char c) { return c == 0 || c == '\n' || c == '\r'; }
// A text value with at least one character (a defined word or symbol).
inline bool IsTexteDefini(const CValeur& v) { return v.IsTexte() && v.GetChaine()[0] != 0; }

// Ends a text at a place for the time of a nested read and puts the character back.
struct CoupureTexte {
    char* ou;
    char garde;
    explicit CoupureTexte(char* p) : ou(p), garde(p ? *p : 0)
    {
        if (ou) *ou = 0;
    }
    ~CoupureTexte()
    {
        if (ou) *ou = garde;
    }
    CoupureTexte(const CoupureTexte&) = delete;
    CoupureTexte& operator=(const CoupureTexte&) = delete;
};

// Reports message n (with one text when given) through the controller and stops the
// statement with the stop code 3.
[[noreturn]] void ErreurMacro(CUlvo* ulvo, int numero);
[[noreturn]] void ErreurMacro(CUlvo* ulvo, int numero, const char* texte);
