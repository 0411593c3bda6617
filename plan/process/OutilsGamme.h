#pragma once
// The tool assemblies a channel can use: those of the current plan's tool libraries that
// come before a plan position and belong to the channel's machine and channel, in plan
// order. An assembly found remembers where: its index across those libraries and the plan
// position of its library.
#include "platform/mfc/CString.h"

class NCOutilLibElement;

struct NCPlaceOutil {
    int position = -1; // the plan position the libraries must precede; every one when < 0
    int machine = 0;
    int canal = 0;
};

struct NCOutilTrouve {
    NCOutilLibElement* element = nullptr;
    int indice = 0;      // across the libraries, from 0
    int positionLib = 0; // plan position of the element's library
};

// The first assembly whose tool has that number ("num"); none when absent or no current plan.
NCOutilTrouve ChercheOutilLibElement(const NCPlaceOutil& place, int numero);
// The first whose tool's name ("reference") equals the name without regard to case.
NCOutilTrouve ChercheOutilLibElementNom(const NCPlaceOutil& place, const char* nom);
// The assembly at that row (from 0) across the libraries.
NCOutilTrouve ChercheOutilLibElementRang(const NCPlaceOutil& place, int rang);
// The number of those assemblies.
int CompteOutilLibElements(const NCPlaceOutil& place);
