#pragma once
// What the handlers of the built-in functions share: the argument values split from the
// argument text, the common error reports (each followed by throw 3), the evaluation of a
// value in the macro that evaluates the call, the lookup of a variable named by a value and
// the assignment of a variable as the language makes it.
#include <string>

#include "controller/expressions/DecoupeArguments.h"
#include "controller/values/CValeur.h"

class CMacro;
class CMacroVar;
class CUlvo;

// The values of a handler, split from the argument text: at most N of them.
template <int N>
struct ArgumentsFonction {
    CValeur v[N];
    int n = 0;
    explicit ArgumentsFonction(const CValeur* argument);
};
template <int N>
ArgumentsFonction<N>::ArgumentsFonction(const CValeur* argument)
{
    n = DecoupeArguments(argument, v, N);
}

[[noreturn]] void ErreurNombre(CUlvo* ulvo, const char* nom, int attendu);                          // 29
[[noreturn]] void ErreurNombres(CUlvo* ulvo, const char* nom, int minimum, int maximum);            // 103
[[noreturn]] void ErreurValeur(CUlvo* ulvo, const char* nom, int position);                         // 36
[[noreturn]] void ErreurVariable(CUlvo* ulvo, const char* nom, int position, const CValeur& texte); // 102
[[noreturn]] void ErreurForme(CUlvo* ulvo, const char* nom, int position, const char* elements);    // 190
// A message of the decoding catalogue followed by throw 3.
[[noreturn]] void ErreurMessage(CUlvo* ulvo, int numero);

// The value's text as written (a character as a one-character text; a number printed).
std::string TexteEcrit(const CValeur& v);
// The value evaluated by the macro (a quoted text only loses its quotes); throws 36 with
// the name and the position when it cannot be evaluated.
void Evalue(CMacro* macro, CValeur& v, const char* nom, int position);
int EvalueEntier(CMacro* macro, CValeur& v, const char* nom, int position);
double EvalueReel(CMacro* macro, CValeur& v, const char* nom, int position);
// Evaluated to a character or a string; its text.
std::string EvalueTexte(CMacro* macro, CValeur& v, const char* nom, int position);

// A variable reference written in the value's text; false when the text names none.
struct ReferenceVariable {
    CMacroVar* variable = nullptr;
    CValeur* element = nullptr;
    int positions[5] = {};
};
bool TrouveReference(CMacro* macro, const CValeur& v, ReferenceVariable& r);
// The same, or message 102 with the name, the position and the text, then throw 3.
ReferenceVariable Reference(CMacro* macro, const CValeur& v, const char* nom, int position);
// The variable of exactly that name (the value's text), or message 102 and throw 3.
CMacroVar* VariableNommee(CMacro* macro, const CValeur& v, const char* nom, int position);
// Assigns an element as the language does: through the built-in variable's handler, or
// the write trigger, or plainly.
void Ecrit(CMacro* macro, const ReferenceVariable& r, const CValeur& valeur, const char* texte);

// The controller of the macro that runs the call, and the macro that evaluates its values
// (the top of the call stack, else the calling macro).
CUlvo* Controleur(CMacro* macro);
CMacro* Evaluateur(CMacro* macro);

// When the calling macro traces (a RECORD macro, not the local context, with an open
// recording file), a line is written to the recording file and counted.
void TraceEnregistrement(CMacro* macro, const char* format, const char* texte);
