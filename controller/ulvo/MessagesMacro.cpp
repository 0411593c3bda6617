/*
 * Supplies the texts of the macro language and turns a message number into an error that stops the
 * running macro. TexteMessageMacro is where the decoding and machine lookups both end up, and it
 * hands what its table does not settle to CUlvo::TexteMessage. The two ErreurMacro overloads build
 * on it: they fetch a group 0 text, report it through SignaleErreurUlvo and then throw CArret, so
 * control never returns to their caller.
 */
#include "controller/ulvo/MessagesMacro.h"

#include "controller/values/TexteMacro.h"

#include "controller/ulvo/CUlvo.h"
#include "services/messages/MessagesInterpreteur.h"

namespace {

// Because other message lookups fall back on this table, a row here can serve them too.
// Placeholders must match what the reporter passes, in number, order and type: {0, 31} takes a
// name and then a count, {0, 102} a name, an integer and another text.
constexpr TexteInterne kTextes[] = {
    {0, 18, "SCODE= must be followed by a table number from 0 to 10"},
    {0, 22, "No macro %s"},
    {0, 23, "The action list cannot be read: %s"},
    {0, 25, "Error in the action %s"},
    {0, 26, "Text left after the action %s"},
    {0, 29, "%s: %d argument(s) expected"},
    {0, 31, "The macro %s expects %d argument(s)"},
    {0, 50, "The expression %s cannot be evaluated"},
    {0, 60, "The label %s is defined twice"},
    {0, 61, "Unbalanced bracket in a condition"},
    {0, 62, "Text left inside a bracketed condition: %s"},
    {0, 64, "Unbalanced bracket in the expression %s"},
    {0, 65, "Unterminated string: %s"},
    {0, 66, "Bad character literal: %s"},
    {0, 67, "%s yields no value"},
    {0, 69, "The macro %s is already running 20 times"},
    {0, 70, "Unexpected stop code %d at the end of a block"},
    {0, 71, "THEN expected after the condition"},
    {0, 72, "DO expected after the WHILE condition"},
    {0, 73, "ELSE outside an IF block"},
    {0, 74, "Second ELSE in one IF block"},
    {0, 75, "ELSEIF outside an IF block"},
    {0, 76, "ELSEIF after ELSE"},
    {0, 77, "THEN expected after the ELSEIF condition"},
    {0, 78, "ENDIF outside an IF block"},
    {0, 79, "ENDW outside a WHILE block"},
    {0, 80, "UNTIL outside a REPEAT block"},
    {0, 81, "ENDF outside a FOR block"},
    {0, 82, "BREAK outside a loop"},
    {0, 83, "FOR: no variable, or a step that cannot be evaluated: %s"},
    {0, 84, "FOR: '=' expected after the variable: %s"},
    {0, 85, "FOR: the start cannot be evaluated: %s"},
    {0, 86, "FOR: TO or DOWNTO expected"},
    {0, 87, "FOR: the limit cannot be evaluated: %s"},
    {0, 88, "FOR: DO expected"},
    {0, 89, "FOR: BY or DO expected: %s"},
    {0, 90, "Text left after the statement: %s"},
    {0, 91, "Value error in %s, line %d"},
    {0, 92, "Error in %s, line %d"},
    {0, 93, "Declaration without a name: %s"},
    {0, 94, "The dimension %s cannot be evaluated"},
    {0, 95, "The dimension %s is not an integer"},
    {0, 96, "Subscript brackets do not match: %s"},
    {0, 97, "%s is the name of a function or a macro"},
    {0, 98, "%s is already declared"},
    {0, 99, "The initial value of %s cannot be evaluated"},
    {0, 100, "',' expected between the initial values of %s"},
    {0, 101, "Label not found: %s"},
    {0, 102, "%s: argument %d names no variable: %s"},
    {0, 103, "%s: %d to %d arguments expected"},
    {0, 112, "%s: this function is not available"},
    {0, 115, "A block cannot be decoded while the program is loaded"},
    {0, 116, "The start actions fail while the program is loaded"},
    {0, 137, "A FAST macro cannot declare variables"},
    {0, 140, "No assignment macro for the type %s"},
    {0, 141, "Assignment symbol expected after a whole item of the type %s"},
    {0, 142, "%s: the argument %s names no variable"},
    {0, 143, "%s: the dimensions of the argument and of the parameter %s differ"},
    {0, 153, "Undeclared variable %s"},
    {0, 154, "Bad index range of an automatic declaration: %s"},
    {0, 155, "Bad AUTO declaration: %s"},
    {0, 156, "EQUIV: no variable %s"},
    {0, 157, "EQUIV: ',' or '=' expected between the variables"},
    {0, 172, "PTR( is not closed by ')'"},
    {0, 173, "PTR(%s) cannot be resolved"},
    {0, 174, "PTR(%s) is not a text"},
    {0, 176, "No jump in a statement of the definition: %s"},
    {0, 182, "SETFORMAT: bad format or property number"},
    {0, 183, "GETFORMAT: bad format or property number"},
    {0, 194, "The program %s is defined twice"},
    {0, 197, "INCLUDE: the file name must be in double quotes"},
    {0, 198, "ENDMACRO missing at the end of the file"},
    {0, 214, "A one-line IF needs an ENDIF word"},
    {0, 215, "ELSEIF and ELSE need an ENDIF word"},
    {2, 20, "MACINFO is no longer available"},
};

} // namespace

CString TexteMessageMacro(int groupe, int numero)
{
    CString texte;
    // Last step of the lookup on this side: with no table left to try, the controller's own
    // function receives the same group and number.
    return TexteMessageTable(kTextes, groupe, numero, texte) ? texte : CUlvo::TexteMessage(groupe, numero);
}

// Looks in group 0 only, so {2, 20} can be reached only through the overload with two arguments.
CString TexteMessageMacro(int numero) { return TexteMessageMacro(0, numero); }

// For messages without arguments, such as 73, "ELSE outside an IF block". Code after a call to it
// does not run.
void ErreurMacro(CUlvo* ulvo, int numero)
{
    // The text goes in as an argument of "%s", not as the format, so a percent sign in it is
    // printed as it stands. The temporary CString lives until the end of the statement, which
    // keeps c_str() valid during the call.
    SignaleErreurUlvo(ulvo, "%s", TexteMessageMacro(numero).c_str());
    throw CArret{ARRET_ERREUR};
}

// For messages with exactly one %s, such as 22, "No macro %s". A number like 91, which also needs
// a line, does not fit, since only one argument is passed on.
void ErreurMacro(CUlvo* ulvo, int numero, const char* texte)
{
    // Here the message is itself the format, and texte fills its placeholder.
    SignaleErreurUlvo(ulvo, TexteMessageMacro(numero).c_str(), texte);
    // Thrown after the report, so the message is issued before the stack unwinds.
    throw CArret{ARRET_ERREUR};
}
