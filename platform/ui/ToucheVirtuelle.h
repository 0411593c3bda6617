#pragma once
// The one mapping between Qt's keys and Windows virtual-key codes, used by the key messages
// of the windows, the accelerators and the binding records of the OpenGL views.
#include "platform/ui/WinMessages.h"

// Modifier bits given with a Qt key (the values of Qt::KeyboardModifier).
enum : unsigned {
    NC_MODIFICATEUR_SHIFT = 0x02000000u,
    NC_MODIFICATEUR_CONTROL = 0x04000000u,
    NC_MODIFICATEUR_ALT = 0x08000000u,
    NC_MODIFICATEUR_PAVE = 0x20000000u, // the key is on the numeric keypad
};

// The virtual-key code of a Qt key (Qt::Key value) with its modifiers; 0 when Windows has no
// code for it. Letters and digits keep their character codes, the keypad's keys map to the
// keypad codes, punctuation to the codes of its key on a US layout.
UINT ToucheVirtuelleDeCleQt(int cleQt, unsigned modificateurs);
// The code of the left or right key of a pair (VK_LSHIFT, VK_RCONTROL, VK_RMENU...) from the
// X11 key symbol the platform gives (nativeVirtualKey); the left one when it is unknown.
UINT ToucheCoteeDeSymboleNatif(UINT vk, unsigned symboleNatif);
// The Qt key that produces a virtual-key code, for shortcuts shown in menus; 0 for none.
int CleQtDeToucheVirtuelle(UINT vk);
// True for the keys Windows flags as extended in key messages (bit 24 of lParam).
bool IsToucheEtendue(UINT vk, bool pave);
// The lParam of a key message: repeat count, scan code, extended flag, Alt context, previous
// state and transition.
LPARAM ParametreMessageTouche(UINT repetitions, UINT codeBalayage, bool etendue, bool alt, bool dejaEnfoncee,
                              bool relachee);
// The name of a key as menus show it ("Ctrl+N", "F5", "Shift+Del").
const char* NomToucheVirtuelle(UINT vk);
