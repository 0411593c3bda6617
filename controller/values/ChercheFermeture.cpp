/*
 * One forward pass with a single nesting counter for both bracket kinds, so "(a]" counts as closed
 * at the "]".
 */
#include "controller/values/ChercheFermeture.h"

namespace {

// The closing quote of the string opening at p, or the end of the text.
const char* FinChaine(const char* p)
{
    for (++p; *p; ++p) {
        // Without the test of p[1], a backslash ending the text would carry p past the terminating
        // zero.
        if (*p == '\\' && p[1]) {
            ++p;
            continue;
        }
        if (*p == '"') return p;
    }
    return p;
}

} // namespace

const char* ChercheFermeture(const char* texte)
{
    if (*texte == '"') return FinChaine(texte);
    if (*texte != '(' && *texte != '[') return texte;
    int niveau = 0;
    const char* p = texte;
    for (; *p; ++p) {
        switch (*p) {
        case '"':
            p = FinChaine(p);
            // An unclosed string leaves p on the terminating zero, and the loop's ++p would step
            // over it.
            if (!*p) return p;
            break;
        case '\'':
            if (p[1] && p[2] == '\'') p += 2; // a character literal
            break;
        case '(':
        case '[': ++niveau; break;
        case ')':
        case ']':
            if (--niveau == 0) return p;
            break;
        }
    }
    return p;
}

char* ChercheFermeture(char* texte) { return const_cast<char*>(ChercheFermeture(static_cast<const char*>(texte))); }
