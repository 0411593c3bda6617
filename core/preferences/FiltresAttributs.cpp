/*
 * Answers two stateless questions about attribute kind numbers, using fixed ranges.
 */
#include "core/preferences/FiltresAttributs.h"

bool FiltreTypeAttribut(int filtre, int type)
{
    // Tested before the switch, otherwise filters 0 and 1 would accept kind 0.
    if (type == 0) return false;
    const bool objet = type >= 1 && type <= 4;
    switch (filtre) {
    case 0: return true;
    case 1: return type != 9;
    case 2:
    case 3:
    case 8: return objet;
    case 4:
    case 5: return type >= 2 && type <= 4;
    case 6:
    case 7: return type == 2;
    case 9: return objet || type == 7;
    default: return false;
    }
}

bool IsTypeObjetPlace(int type) { return (type >= 7 && type <= 12) || type == 15 || type == 16; }
