#pragma once
// The profile editor's commands, named once: menus, toolbars, accelerators, context menus and
// message maps use these names. The file commands are the framework's (ID_FILE_NEW ...).
#include "platform/ui/WinIdentifiants.h"

namespace kalvex {

enum : unsigned int {
    ID_PREFERENCES = 32771,
    ID_TRACE_SEGMENT = 32776,
    ID_TRACE_ARC = 32777,
    ID_COUPANT = 32778,
    ID_REINITIALISE = 32779,
    ID_SENS_ARC = 32781,
    ID_ANNULE = 32783,
    ID_REFAIT = 32784,
    ID_GRILLE = 32785,
    ID_COTES = 32787,
    ID_FERME_PROFIL = 32788,
    ID_COLINEAIRE = 32789,
    ID_TANGENT = 32790,
    ID_PERPENDICULAIRE = 32791,
    ID_DIVISE = 32793,
    ID_SUPPRIME = 32794,
    ID_POINTS = 32798,
    ID_DEPLACE_POINT = 32800,
    ID_TRANSFORME = 32809,
    ID_CHANFREIN = 32810,
    ID_COTES_REVOLUTION = 32811,
    ID_BARRE_FICHIER = 32812,
    ID_BARRE_AFFICHAGE = 32813,
    ID_BARRE_DESSIN = 32814,
    ID_BARRE_SELECTION = 32815,
    ID_REVOLUTION = 32816,
    ID_PROFONDEUR = 32818,
    ID_AIMANT = 32819,
    ID_AIDE_ANGULAIRE = 32820,
    ID_VUE3D_IMAGE = 32822,
    ID_VUE3D_FILAIRE = 32823,
    ID_VUE3D_ISOMETRIQUE = 32825,
    ID_VUE3D_FACETTES = 32826,
    ID_VUE3D_AJUSTEE = 32827,
    ID_BARRE_VUE3D = 32828,
    ID_VUE2D_AJUSTEE = 32829,
};

// The mouse cursors of the editing modes (the main frame's table).
enum : unsigned int {
    CURSEUR_DEPLACE = 148,
    CURSEUR_DESSIN = 150,
    CURSEUR_SELECTION = 151,
    CURSEUR_TRANSLATION = 152,
    CURSEUR_ROTATION = 153,
    CURSEUR_PRIS = 155,
    CURSEUR_DEFAUT = 176,
    CURSEUR_ZOOM = 178,
    CURSEUR_AUTRE = 179,
};

} // namespace kalvex
