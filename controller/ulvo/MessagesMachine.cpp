/*
 * Resolves message keys for the machine built-ins and also serves as the second link for
 * TexteMessageFonctions. Its own table comes first, and unsettled keys continue to
 * TexteMessageMacro with group and number unchanged. A row changed here therefore shows in
 * messages asked for through either function, unless the function table has the same key.
 */
#include "controller/ulvo/MessagesMachine.h"

#include "controller/ulvo/MessagesMacro.h"
#include "services/messages/MessagesInterpreteur.h"

namespace {

// {0, 103} also exists in the macro table with the same wording; this row answers first on this
// path, so a change to one must be repeated in the other to keep them alike. {2, 3} and {2, 4}
// share a text but remain separate keys.
constexpr TexteInterne kTextes[] = {
    {0, 36, "%s: argument %d has the wrong type"},
    {0, 47, "%s: value not allowed for %s"},
    {0, 103, "%s: %d to %d arguments expected"},
    {0, 175, "%s: %d or %d arguments expected"},
    {0, 199, "VARENV: unknown key %s"},
    {2, 3, "The variable %s cannot be read"},
    {2, 4, "The variable %s cannot be read"},
    {2, 5, "Constant cutting speed without a driven motor"},
    {2, 6, "Constant cutting speed with a zero radius"},
    {2, 7, "The principal trihedron is not valid for the machine"},
    {2, 8, "The second circular trihedron cannot be derived"},
    {2, 9, "The circular trihedron is not valid for the machine"},
    {2, 10, "The radius-compensation trihedron is not valid for the machine"},
    {2, 11, "The length-correction trihedron is not valid for the machine"},
    {2, 12, "No head or table number %d"},
    {2, 13, "No RTCP configuration %d for the channels of the machine"},
    {2, 14, "Axis copy without a machine state"},
    {2, 15, "MOTOR cannot be read"},
    {2, 16, "No motor number %d"},
    {2, 17, "The state of kind %d cannot be recorded"},
    {2, 43, "Tool %d is in none of the tool libraries"},
    {2, 45, "GetOutilHead: no head %d"},
    {2, 46, "SetToolHead: no head %d"},
    {2, 47, "No element %d"},
    {2, 48, "The element is not carried by a table"},
    {2, 49, "%s: no table %d"},
    {2, 50, "No accessory below the head"},
    {2, 51, "GetAccessoryHead: no head %d"},
    {2, 52, "No accessory below the table"},
    {2, 53, "GetAccessoryTable: no table %d"},
    {2, 54, "The entity is not an accessory"},
    {2, 56, "One machine only is known to the channel"},
    {2, 58, "A corrector without a tool is written"},
    {2, 59, "Axis %d has no register in the channel"},
    {2, 60, "No motor carries the current head"},
    {2, 61, "No motor carries the current table"},
    {2, 62, "TOOLDEF: no current tool"},
    {2, 63, "TOOLDEF_FR: no current tool"},
    {2, 64, "TOOLDEF_TR: no current tool"},
    {2, 65, "TLAXIS must be 1, 2 or 3"},
    {2, 66, "_MU cannot be written"},
};

} // namespace

CString TexteMessageMachine(int groupe, int numero)
{
    CString texte;
    // A key such as {2, 20} is absent above and is answered by the macro table.
    return TexteMessageTable(kTextes, groupe, numero, texte) ? texte : TexteMessageMacro(groupe, numero);
}
