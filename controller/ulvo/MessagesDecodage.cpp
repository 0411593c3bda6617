/*
 * Resolves a message key, made of a group and a number, to a text that still holds its printf
 * placeholders. The table below is consulted first; a key it does not settle goes to
 * TexteMessageMacro, which has its own table and then falls back on CUlvo::TexteMessage. Nothing
 * is kept between calls, and filling in the placeholders is left to the code that reports the
 * message.
 */
#include "controller/ulvo/MessagesDecodage.h"

#include "controller/ulvo/MessagesMacro.h"
#include "services/messages/MessagesInterpreteur.h"

namespace {

// The order and type of the placeholders are a contract with the reporting code: {0, 136} takes
// the point and then the slot, both integers, while {0, 190} takes its element count as text. Rows
// that are just "%s" leave the whole wording to the caller.
constexpr TexteInterne kTextes[] = {
    {0, 12, "No block found for %s"},
    {0, 13, "Error in the block %s"},
    {0, 15, "No cycle macro %s"},
    {0, 16, "Error in %s, line %d"},
    {0, 17, "Block: %s"},
    {0, 19, "No sub-code action for %s with the value %d"},
    {0, 24, "Action %s"},
    {0, 27, "Program file not found: %s"},
    {0, 28, "The file %s holds another program than %s"},
    {0, 30, "%s: at least %d argument(s) expected"},
    {0, 33, "%s: %d argument(s) expected"},
    {0, 34, "NEXTI: the pattern must be a text"},
    {0, 35, "NEXTI: %s is not at the reading position"},
    {0, 37, "NEXTI: the value after %s cannot be read with format %d"},
    {0, 38, "NEXTV: the value cannot be read with format %d"},
    {0, 41, "Program %s"},
    {0, 42, "%s: argument %d is not a variable of the expected kind"},
    {0, 43, "The bit number is not an integer"},
    {0, 44, "The bit number must be from 1 to 32"},
    {0, 45, "ATEOB outside a block"},
    {0, 46, "AFTEREOB outside a block"},
    {0, 104, "MKROT: %s is not a frame variable"},
    {0, 105, "Unknown numeric function %d"},
    {0, 106, "CNST: unknown constant %s"},
    {0, 107, "EXPR: text left after the expression %s"},
    {0, 108, "%s"},
    {0, 109, "SUBSTR: the start is outside the text"},
    {0, 110, "INTVAL: the value is neither a number nor a text"},
    {0, 111, "TOKEN: the text cannot be read"},
    {0, 113, "PRFINTER: %s must be an array of 3 columns"},
    {0, 114, "No branch for the character '%c'"},
    {0, 133, "More than nine nested block levels"},
    {0, 135, "The profile slot %d is empty"},
    {0, 136, "The point %d does not exist in the profile slot %d"},
    {0, 138, "MATMUL: argument %d (%s) is not a frame variable"},
    {0, 139, "LEN: %s is not a text"},
    {0, 144, "UPPER: %s is not a text"},
    {0, 145, "%s: argument %d must have 12 elements"},
    {0, 175, "%s: %d or %d arguments expected"},
    {0, 179, "REDEF: no function %s to rename %s"},
    {0, 180, "Argument %d (%s) is not a frame variable"},
    {0, 181, "Argument %d (%s) is not a vector variable"},
    {0, 188, "MATINV: argument %d (%s) is not a frame variable"},
    {0, 190, "%s: argument %d must have %s elements"},
    {0, 191, "COPYVAR: %d elements go past the end of a variable"},
    {0, 193, "BACKISO outside the action list of a code"},
    {0, 196, "GOTOMARK: the mark belongs to another program"},
    {0, 207, "%s"},
    {0, 208, "%s: the arguments must come in pairs"},
    {0, 209, "%s: at most 19 arguments"},
    {0, 211, "a priority must be an integer"},
    {0, 213, "a text is expected"},
    {2, 23, "The initialisation assignment %s failed"},
};

} // namespace

CString TexteMessageDecodage(int groupe, int numero)
{
    CString texte;
    // The condition is evaluated before either branch, so texte is already filled when it is
    // returned. The macro texts are asked only when the table lookup fails.
    return TexteMessageTable(kTextes, groupe, numero, texte) ? texte : TexteMessageMacro(groupe, numero);
}

// Shorthand for group 0. The group matters: 23 alone means {0, 23}, which this table lacks and the
// macro table answers, whereas {2, 23} is the failed initialisation assignment.
CString TexteMessageDecodage(int numero) { return TexteMessageDecodage(0, numero); }
