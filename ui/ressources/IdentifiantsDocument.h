#pragma once
// Resource numbers of the process-plan document, its views and frames; its commands are
// named with every other in IdentifiantsCommandes.h.
#include "ui/ressources/IdentifiantsCommandes.h"

// Toolbar (and frame resource) ids of the six kinds of view.
enum : unsigned int {
    ID_BARRE_PROGRAMME = 129,
    ID_BARRE_SCENE = 130,
    ID_BARRE_GAMME = 131,
    ID_BARRE_IMAGE = 512,
};

// Menus and dialogs.
enum : unsigned int {
    IDR_MENU_OBJET = 377,
    IDR_MENU_SCENE = 395,
    IDD_GAMME_BATCH = 439,
    IDD_GESTIONNAIRE_VUES = 848,
};
