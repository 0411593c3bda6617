#pragma once
// Shows the menus of the layer with Qt: a menu bar or a popup is filled from the menu's items
// each time it opens, after its owner has had WM_INITMENUPOPUP (the update handlers run
// then); choosing an item posts WM_COMMAND to the owner, hovering it sends WM_MENUSELECT.
#include "platform/ui/WinMessages.h"

class QMenu;
class QMenuBar;

namespace NCMenuQt {
// Fills a popup (a null owner: the chosen item is only returned, as action data).
void Remplit(QMenu* menu, HMENU h, HWND proprietaire);
void RemplitBarre(QMenuBar* barre, HMENU h, HWND proprietaire);
} // namespace NCMenuQt
