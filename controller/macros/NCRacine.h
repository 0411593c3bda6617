#pragma once
// An auto-declaration root of a macro: a name prefix (or the word AUTO) from which
// variables are declared on their first use, with the words of their declaration, an
// optional default value, index ranges and, for AUTO, the formats that build the names.
// Copies (the roots of a call instance) share the default value.
#include <memory>

#include "controller/values/CValeur.h"

class NCRacine : public CValeur {
public:
    enum { PLAGES_MAX = 10, FORMATS_MAX = 4 };

    NCRacine() = default;
    NCRacine(const NCRacine& autre);
    NCRacine& operator=(const NCRacine& autre);

    bool IsAuto() const;
    // True when n lies in one of the ranges (or when there are none).
    bool DansPlages(int n) const;
    // What may follow the root's "+" at the text (blanks first): for AUTO the "[f1, f2 ...]"
    // format numbers it needs, for any other root optional "[a-b, c-d ...]" index ranges, kept
    // in the root. The text after them, or null when they are malformed or too many.
    const char* LitSuite(const char* texte);

    std::shared_ptr<CValeur> m_defaut; // named "def", of the declared type; null when none
    int m_nbPlages = 0;
    int m_plages[PLAGES_MAX][2] = {};
    CValeur m_mots; // "GLOBAL ", "NOREC ", "TRIGR=m ", "INT " ... written before the name
    int m_nbFormats = 0;
    int m_formats[FORMATS_MAX] = {};

private:
    void CopieDe(const NCRacine& autre);
};
