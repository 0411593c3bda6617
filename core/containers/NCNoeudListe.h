#pragma once
// Nodes of the linked lists. Every node starts with the untyped next link, so a list cursor
// walks any linked list without knowing its element type.
#include "platform/win32/WinTypes.h"

struct NCLien {
    NCLien* suivant = nullptr;
};

// A value default-constructed (plain types start at zero) and the next link.
template <class T>
struct NCNoeudListeS : NCLien {
    T valeur{};
    NCNoeudListeS* Suivant() const { return static_cast<NCNoeudListeS*>(suivant); }
};

// A value, the next link and the previous link.
template <class T>
struct NCNoeudListeD : NCLien {
    T valeur{};
    NCNoeudListeD* precedent = nullptr;
    NCNoeudListeD* Suivant() const { return static_cast<NCNoeudListeD*>(suivant); }
};
