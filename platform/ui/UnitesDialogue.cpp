/*
 * Measures a font to get its dialog base units, then scales rectangles by them.
 */
#include "platform/ui/UnitesDialogue.h"

#include <QFontMetrics>

SIZE BaseUnitesDialogue(const QFont& police)
{
    const QFontMetrics mesure(police);
    const int largeur =
        mesure.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Rounds to nearest: 390 pixels give 15, then 16 / 2 = 8.
    return SIZE{(largeur / 26 + 1) / 2, mesure.height()};
}

RECT UnitesDialogueVersPixels(const RECT& r, SIZE base)
{
    // The 64-bit product cannot overflow.
    auto x = [&](LONG v) { return LONG((int64_t(v) * base.cx) / 4); };
    auto y = [&](LONG v) { return LONG((int64_t(v) * base.cy) / 8); };
    return RECT{x(r.left), y(r.top), x(r.right), y(r.bottom)};
}
