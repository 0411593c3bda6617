#pragma once
// Bitmap resources of the programs as a compiled-in table: each program registers its
// table of packed DIBs (info header, colour table, pixels) at start-up, and resources are
// found by their integer identifier, as FindResource / LoadResource would.
#include <cstddef>

#include "platform/win32/WinTypes.h"

struct NCRessourceBitmap {
    int identifiant;
    const BYTE* donnees; // packed DIB
    size_t taille;       // bytes of donnees
};

// Adds a table (not copied: it must live as long as the program); a later table wins for an
// identifier registered twice.
void EnregistreRessourcesBitmap(const NCRessourceBitmap* table, size_t nombre);
// Removes a table registered before (tests).
void RetireRessourcesBitmap(const NCRessourceBitmap* table);
// The resource of that identifier, or null.
const NCRessourceBitmap* TrouveRessourceBitmap(int identifiant);
