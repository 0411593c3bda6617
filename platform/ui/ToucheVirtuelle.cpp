/*
 * Translates key codes between Qt and Windows and builds what a Windows key message needs from
 * them. Codes that run in parallel in both systems are computed by range; the others are looked up
 * in two tables, one for the numeric keypad and one for the rest. Both tables serve both
 * directions, and several Qt keys share one virtual-key code, so a round trip may return a
 * different Qt key.
 */
#include "platform/ui/ToucheVirtuelle.h"

#include <Qt>

#include "platform/ui/WinTouches.h"

namespace {

// One pair of the tables. Searches stop at the first match, so when several Qt keys share a code,
// the order of the rows decides which one CleQtDeToucheVirtuelle returns: VK_OEM_1 gives the
// semicolon, not the colon.
struct Correspondance {
    int cle;
    UINT vk;
};

// Keys whose code does not follow from their character.
const Correspondance kTouches[] = {
    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_Print, VK_SNAPSHOT},
    {Qt::Key_SysReq, VK_SNAPSHOT},
    {Qt::Key_Clear, VK_CLEAR},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_End, VK_END},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Meta, VK_LWIN},
    {Qt::Key_Alt, VK_MENU},
    {Qt::Key_AltGr, VK_MENU},
    {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL},
    {Qt::Key_Menu, VK_APPS},
    {Qt::Key_Help, VK_HELP},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_Select, VK_SELECT},
    {Qt::Key_Execute, VK_EXECUTE},
    {Qt::Key_Printer, VK_PRINT},
    // Punctuation: the code of the key that bears it on a US layout.
    {Qt::Key_Semicolon, VK_OEM_1},
    {Qt::Key_Colon, VK_OEM_1},
    {Qt::Key_Equal, VK_OEM_PLUS},
    {Qt::Key_Plus, VK_OEM_PLUS},
    {Qt::Key_Comma, VK_OEM_COMMA},
    {Qt::Key_Less, VK_OEM_COMMA},
    {Qt::Key_Minus, VK_OEM_MINUS},
    {Qt::Key_Underscore, VK_OEM_MINUS},
    {Qt::Key_Period, VK_OEM_PERIOD},
    {Qt::Key_Greater, VK_OEM_PERIOD},
    {Qt::Key_Slash, VK_OEM_2},
    {Qt::Key_Question, VK_OEM_2},
    {Qt::Key_QuoteLeft, VK_OEM_3},
    {Qt::Key_AsciiTilde, VK_OEM_3},
    {Qt::Key_BracketLeft, VK_OEM_4},
    {Qt::Key_BraceLeft, VK_OEM_4},
    {Qt::Key_Backslash, VK_OEM_5},
    {Qt::Key_Bar, VK_OEM_5},
    {Qt::Key_BracketRight, VK_OEM_6},
    {Qt::Key_BraceRight, VK_OEM_6},
    {Qt::Key_Apostrophe, VK_OEM_7},
    {Qt::Key_QuoteDbl, VK_OEM_7},
    // Shifted digits of a US layout.
    {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
};

// Keys of the numeric keypad.
const Correspondance kPave[] = {
    {Qt::Key_0, VK_NUMPAD0},      {Qt::Key_1, VK_NUMPAD1},         {Qt::Key_2, VK_NUMPAD2},
    {Qt::Key_3, VK_NUMPAD3},      {Qt::Key_4, VK_NUMPAD4},         {Qt::Key_5, VK_NUMPAD5},
    {Qt::Key_6, VK_NUMPAD6},      {Qt::Key_7, VK_NUMPAD7},         {Qt::Key_8, VK_NUMPAD8},
    {Qt::Key_9, VK_NUMPAD9},      {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},
    {Qt::Key_Minus, VK_SUBTRACT}, {Qt::Key_Period, VK_DECIMAL},    {Qt::Key_Comma, VK_DECIMAL},
    {Qt::Key_Slash, VK_DIVIDE},   {Qt::Key_Enter, VK_RETURN},
};

} // namespace

UINT ToucheVirtuelleDeCleQt(int cle, unsigned modificateurs)
{
    // The keypad table comes first, because the same Qt key means another code there: Key_5 gives
    // VK_NUMPAD5 with the keypad bit and '5' without it. Keypad keys missing from that table, such
    // as Home, fall through to the general one.
    if (modificateurs & NC_MODIFICATEUR_PAVE)
        for (const Correspondance& c : kPave)
            if (c.cle == cle) return c.vk;
    // Qt's values for letters and digits are the uppercase character codes, which are also the
    // Windows codes.
    if (cle >= Qt::Key_A && cle <= Qt::Key_Z) return UINT(cle);
    if (cle >= Qt::Key_0 && cle <= Qt::Key_9) return UINT(cle);
    if (cle >= Qt::Key_F1 && cle <= Qt::Key_F24) return UINT(VK_F1 + (cle - Qt::Key_F1));
    for (const Correspondance& c : kTouches)
        if (c.cle == cle) return c.vk;
    return 0;
}

// Only the Shift, Control and Alt codes are split by side; any other code comes back unchanged,
// whatever the symbol.
UINT ToucheCoteeDeSymboleNatif(UINT vk, unsigned symbole)
{
    // X11 key symbols of the right-hand keys.
    const bool droite = symbole == 0xffe2u || symbole == 0xffe4u || symbole == 0xffeau || symbole == 0xfe03u;
    switch (vk) {
    case VK_SHIFT: return droite ? VK_RSHIFT : VK_LSHIFT;
    case VK_CONTROL: return droite ? VK_RCONTROL : VK_LCONTROL;
    case VK_MENU: return droite ? VK_RMENU : VK_LMENU;
    default: return vk;
    }
}

// The keypad bit is not part of the result, so VK_NUMPAD5 and '5' both give Key_5.
int CleQtDeToucheVirtuelle(UINT vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return int(vk);
    if (vk >= VK_F1 && vk <= VK_F24) return Qt::Key_F1 + int(vk - VK_F1);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return Qt::Key_0 + int(vk - VK_NUMPAD0);
    // VK_RETURN is skipped here so that it finds Key_Return in the general table and not the
    // keypad's Key_Enter.
    for (const Correspondance& c : kPave)
        if (c.vk == vk && vk != VK_RETURN) return c.cle;
    for (const Correspondance& c : kTouches)
        if (c.vk == vk) return c.cle;
    return 0;
}

// Navigation keys are extended when off the keypad, while Enter is extended only on it. The
// unsided VK_CONTROL and VK_MENU give false, so a right-hand key must be passed with its sided
// code, as ToucheCoteeDeSymboleNatif returns it.
bool IsToucheEtendue(UINT vk, bool pave)
{
    switch (vk) {
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: return !pave;
    case VK_RCONTROL:
    case VK_RMENU:
    case VK_DIVIDE:
    case VK_NUMLOCK:
    case VK_SNAPSHOT:
    case VK_LWIN:
    case VK_RWIN:
    case VK_APPS: return true;
    case VK_RETURN: return pave;
    default: return false;
    }
}

LPARAM ParametreMessageTouche(UINT repetitions, UINT codeBalayage, bool etendue, bool alt, bool dejaEnfoncee,
                              bool relachee)
{
    // The masks keep a large count or scan code from spilling into the neighbouring bits. A first
    // press with count 1 and scan code 0x1E gives 0x001E0001; its release, with the previous state
    // and transition bits set, gives 0xC01E0001.
    DWORD l = (repetitions & 0xFFFFu) | ((codeBalayage & 0xFFu) << 16);
    if (etendue) l |= 1u << 24;
    if (alt) l |= 1u << 29;
    if (dejaEnfoncee) l |= 1u << 30;
    if (relachee) l |= 1u << 31;
    return LPARAM(l);
}

// Names a single key, without modifiers. The result points to static text that the caller must not
// free; a code without a name, such as VK_F13, gives an empty string and not null.
const char* NomToucheVirtuelle(UINT vk)
{
    static const struct {
        UINT vk;
        const char* nom;
    } noms[] = {{VK_BACK, "Backspace"}, {VK_TAB, "Tab"},        {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},
                {VK_SPACE, "Space"},    {VK_PRIOR, "PgUp"},     {VK_NEXT, "PgDn"},    {VK_END, "End"},
                {VK_HOME, "Home"},      {VK_LEFT, "Left"},      {VK_UP, "Up"},        {VK_RIGHT, "Right"},
                {VK_DOWN, "Down"},      {VK_INSERT, "Ins"},     {VK_DELETE, "Del"},   {VK_F1, "F1"},
                {VK_F2, "F2"},          {VK_F3, "F3"},          {VK_F4, "F4"},        {VK_F5, "F5"},
                {VK_F6, "F6"},          {VK_F7, "F7"},          {VK_F8, "F8"},        {VK_F9, "F9"},
                {VK_F10, "F10"},        {VK_F11, "F11"},        {VK_F12, "F12"},      {VK_ADD, "Num +"},
                {VK_SUBTRACT, "Num -"}, {VK_MULTIPLY, "Num *"}, {VK_DIVIDE, "Num /"}, {VK_PAUSE, "Pause"}};
    for (const auto& n : noms)
        if (n.vk == vk) return n.nom;
    // Tables of ready-made strings, since a returned pointer must outlive the call.
    static const char* const lettres[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static const char* const alphabet[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                           "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    if (vk >= '0' && vk <= '9') return lettres[vk - '0'];
    if (vk >= 'A' && vk <= 'Z') return alphabet[vk - 'A'];
    return "";
}
