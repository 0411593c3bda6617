#pragma once
// The commands of the machine builder, named once: its menus, toolbars, context menus and
// the windows that carry them all use these names. The framework's own commands (new, open,
// save, close, recent files, exit, about, toolbars, status bar) keep their framework names.
#include "platform/ui/WinIdentifiants.h"

namespace travex {

enum : unsigned {
    // File.
    ID_NOUVELLE_MACHINE_PARALLELE = 32850,
    ID_IMPORTE_MACHINE_OVN6 = 32846,
    // View: toolbars, orientations, display types and aids of the machine view.
    ID_BARRE_VUE = 32820,
    ID_BARRE_MACHINE = 32877,
    ID_BARRE_GEOMETRIE = 32878,
    ID_VUE_ISO = 32811,
    ID_VUE_XY = 32812,
    ID_VUE_YZ = 32813,
    ID_VUE_XZ = 32814,
    ID_VUE_ZOOM_FENETRE = 32815,
    ID_AFFICHAGE_FILAIRE = 32816,
    ID_AFFICHAGE_FACETTES = 32817,
    ID_AFFICHAGE_OMBRE = 32818,
    ID_REPERE_RGB = 32843,
    ID_SOL = 32845,
    ID_AFFICHE_BRUTS = 32864,
    ID_AFFICHE_OUTILS = 32865,
    ID_OMBRE_PORTEE = 32884,
    ID_NAVIGATION = 32885,
    ID_UNE_LUMIERE = 32886,
    ID_DEUX_LUMIERES = 32887,
    // Machine.
    ID_AJOUTE_BATI = 32834,
    ID_AJOUTE_AXE = 32810,
    ID_AJOUTE_PARALLELE = 32849,
    ID_AJOUTE_TABLE = 32822,
    ID_AJOUTE_TETE = 32821,
    ID_INSERE_CINEMATIQUE = 32844,
    ID_RENUMEROTE_REGISTRES = 32854,
    ID_RAZ_REGISTRES = 32853,
    ID_DIALOGUE_POSITION = 32808,
    ID_POSITIONS_AXES = 32809,
    ID_POSITIONS_SPECIALES = 32891,
    ID_PROPRIETES_MACHINE = 32896,
    ID_PARAMETRES_AFFICHAGE = 32901,
    ID_PROPRIETES = 32796,
    // Geometry.
    ID_POINT_MILIEU = 32874,
    ID_POINT_TROIS_POINTS = 32875,
    ID_ARETE_DEUX_POINTS = 32876,
    // User.
    ID_CHANGE_UTILISATEUR = 32833,
    // Debug: redraw rate of the machine view.
    ID_TEST_AFFICHAGE = 32890,
    // The entity commands of the tree's and the view's context menus.
    ID_ENTITE_PROPRIETES = 32806,
    ID_ENTITE_SUPPRIMER = 32804,
    ID_ENTITE_DUPLIQUER = 32839,
    ID_ENTITE_COUPER = 32792,
    ID_ENTITE_COPIER = 32791,
    ID_ENTITE_COLLER = 32797,
    ID_ENTITE_MISE_EN_POSITION = 32828,
    ID_ENTITE_PARAMETRES_AFFICHAGE = 32902,
    ID_ENTITE_FILAIRE = 32823,
    ID_ENTITE_FACETTES = 32824,
    ID_ENTITE_OMBRE = 32825,
    ID_ENTITE_TYPE5 = 32888,
    ID_ENTITE_VISIBILITE = 32827,
    ID_ENTITE_MONTAGE = 32841,
    ID_DEPLACE_AXE = 32855,
    ID_BASCULE_BRUT = 32879,
    ID_BASCULE_OUTIL = 32880,
    ID_CHOISIT_BRUT = 32881,
    ID_CHOISIT_OUTIL = 32882,
    ID_PARAMETRES_SOL = 32903,
    ID_SOL_FILAIRE = 32904,
    ID_SOL_OMBRE = 32905,
    // The jack list's point pick.
    ID_PIQUE_POINT_VERIN = 32851,
    // The construction geometry of the information view.
    ID_SELECTION_SEULE = 32856,
    ID_SELECTION_CACHE_TOUT = 32857,
    ID_SELECTION_MONTRE_TOUT = 32858,
    ID_SELECTION_SUPPRIME = 32859,
    ID_SELECTION_SUPPRIME_TOUT = 32860,
    // The machine property sheet's own buttons.
    ID_PROPRIETES_OK = 32897,
    ID_PROPRIETES_ANNULER = 32898,
};

// Toolbars.
enum : unsigned {
    ID_BARRE_PRINCIPALE = 59392,
    ID_BARRE_OUTILS_VUE = 59396,
    ID_BARRE_OUTILS_MACHINE = 59397,
    ID_BARRE_OUTILS_GEOMETRIE = 59398,
};

// Messages between the builder's own windows.
enum : unsigned {
    // A picked point or edge for the waiting dialog and its children (lParam: the pick data).
    WM_SELECTION_PIQUEE = 1091,
    // A box, cylinder or model page rebuilt its element.
    WM_ELEMENT_RECONSTRUIT = 1092,
};

} // namespace travex
