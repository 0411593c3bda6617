#pragma once
// Dialog units: a quarter of the font's average character width horizontally and an eighth
// of its height vertically, so templates keep their proportions with any font.
#include <QFont>

#include "platform/ui/WinMessages.h"

// The base units (average character width and height in pixels) of a font.
SIZE BaseUnitesDialogue(const QFont& police);
// A rectangle of dialog units in pixels.
RECT UnitesDialogueVersPixels(const RECT& r, SIZE base);
