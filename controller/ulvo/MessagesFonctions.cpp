/*
 * Resolves message keys for the function built-ins as the first link of a chain. A key not settled
 * by this table goes to TexteMessageMachine, from there to TexteMessageMacro and finally to
 * CUlvo::TexteMessage. The first table that settles a key wins, so a row added here hides a row
 * with the same key further down. The result is an unformatted text whose placeholders the
 * reporting code fills.
 */
#include "controller/ulvo/MessagesFonctions.h"

#include "controller/ulvo/MessagesMachine.h"
#include "services/messages/MessagesInterpreteur.h"

namespace {

// Rows are not sorted by key, and a number means something only with its group: {1, 6} reports a
// distance through %f, while {2, 6} is absent here and comes from the machine table. Keep each
// row's placeholders in step with the arguments its reporter passes.
constexpr TexteInterne kTextes[] = {
    {0, 117, "The arc of radius %f does not reach its end point"},
    {0, 185, "%s: argument %d (%s) must be an array of 3 elements"},
    {0, 186, "%s: argument %d (%s) must be an array of %d rows of 3"},
    {0, 190, "%s: argument %d must be an array of %s elements"},
    {0, 206, "%s: argument %d must hold at least %s registers"},
    {0, 210, "a value is not a number; 0 is used"},
    {1, 4, "No RTCP configuration %d"},
    {1, 5, "Polynomial interpolation is not available"},
    {1, 6, "The end point is off the circle by %f"},
    {1, 7, "NURBS_Interp: not enough points"},
    {1, 8, "NURBS_Interp: the last knot of the curve is null"},
    {1, 9, "NURBS_Interp: not enough points for the degree"},
    {2, 2, "NURBS_AddPoint: an element of the point cannot be read"},
    {2, 19, "NURBS_Interp: the last knot of the second curve is null"},
    {2, 24, "GetParamCutterComp: unknown parameter"},
    {2, 25, "SetParamCutterComp: unknown parameter"},
    {2, 26, "%s: the axis has no register"},
    {2, 27, "%s: no element drives the axis"},
    {2, 28, "%s: no position %s among %d"},
    {2, 29, "%s: unknown datum"},
    {2, 30, "SETCORAXE: 2 or 3 axes expected"},
    {2, 31, "SETCORAXE: axis %d is not an integer"},
    {2, 32, "SETCORAXE: the trihedron cannot be completed"},
    {2, 33, "SETCIRAXE: 2 or 3 axes expected"},
    {2, 34, "%s: argument %d is not an integer"},
    {2, 35, "SETCIRAXE: the trihedron cannot be completed"},
    {2, 36, "SETLONAXE: 1 to 3 axes expected"},
    {2, 37, "SETLONAXE: axis %d is not an integer"},
    {2, 38, "SetTriedre: 2 to 4 arguments expected"},
    {2, 39, "SetTriedre: the channel has no state"},
    {2, 40, "SetTriedre: unknown trihedron kind"},
    {2, 41, "%s: %d arguments expected"},
    {2, 42, "GetTriedre: unknown trihedron kind or slot"},
    {2, 67, "SetAuto: the switch must be 0, 1 or 2"},
    {2, 68, "GetMotorHead: no motor carries the current head"},
    {2, 69, "GetMotorTable: no motor carries the current table"},
    {2, 70, "SetMotorOn: the channel has no current motor"},
    {2, 71, "SetMotorOn: no such motor"},
    {2, 88, "GetMotorOn: ALL names no single motor"},
    {2, 89, "GetMotorOn: no such motor"},
    {2, 90, "GetMotorOn: the channel has no current motor"},
    {2, 72, "The RTCP conversion failed"},
    {1, 2, "Machine %d has no table %d"},
    {1, 3, "Machine %d has no head %d"},
    {2, 18, "SETCUTCOMLIMIT is not available"},
};

} // namespace

CString TexteMessageFonctions(int groupe, int numero)
{
    CString texte;
    // The key is passed on unchanged. For example, {0, 175} is not listed above, so the machine
    // table supplies "%s: %d or %d arguments expected".
    return TexteMessageTable(kTextes, groupe, numero, texte) ? texte : TexteMessageMachine(groupe, numero);
}
