#pragma once
// CAD files as the kernel knows them: the table that maps a file name to a kernel CAD code,
// the reading of a CAD file into a display object, and the kernel's model rows: the first nine
// are the slots that models load into, with their placements and surface sets. The file
// readers are hooks of the kernel: without one installed a recognised file gives an empty
// model or display and the operation succeeds.
#include <cstdint>
#include <string>
#include <vector>

#include "engines/zbuffer/kernel/ZBObjetAffichage.h"
#include "engines/zbuffer/tiles/ZBFacettes.h"

struct ZBEtatNoyau;

constexpr int ZB_NB_MODELES = 9;

// Kernel CAD codes.
enum ZBCodeCAO {
    ZB_CAO_AUCUN = 0,
    ZB_CAO_PRO = 1,
    ZB_CAO_CADDS = 2,
    ZB_CAO_SPAC = 3,
    ZB_CAO_STL = 4,
    ZB_CAO_DRW = 6,
    ZB_CAO_ENTITES = 7,
    ZB_CAO_EUCLID = 8,
    ZB_CAO_CATIA = 9,
    ZB_CAO_IGES = 10,
    ZB_CAO_DXF = 11,
    ZB_CAO_IDEAS = 13,
    ZB_CAO_VRML = 14,
    ZB_CAO_SUITE = 101, // profile or stock files of the suite (".rev", ".rgh")
};

// One entity of a model, by its model-entity code: its values (arrays and grids of items)
// and nested entities, released with the record.
struct ZBEntiteModele {
    int code = 0;
    std::vector<float> valeurs;
    std::vector<ZBEntiteModele> enfants;
};

// One model row: what a file gave (entities and faces) and the faceted surface placed in the
// grids' model space that depth maps render (a vertex, as a row, times the rotation, plus the
// origin).
struct ZBModele {
    std::vector<ZBEntiteModele> entites;
    int nbEntites = 0;
    int nombre = 0; // a second count kept with the entities
    ZBGroupeFaces groupe;
    uint8_t drapeaux[512] = {}; // per-screen data of the model
    int valeur = 0;
    std::vector<uint8_t> bloc;
    std::string nom; // as the caller passed it
    int type = 0;    // the kernel CAD code of the file
    float rotation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float origine[3] = {0, 0, 0};
    ZBFacettes facettes;
};

// A frame: a rotation (rows) and an offset.
struct ZBRepereModele {
    float R[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float t[3] = {0.0f, 0.0f, 0.0f};
};

// The placement of a model slot: an angle and five frames.
struct ZBPlacementModele {
    float angle = 0.0f;
    ZBRepereModele reperes[5];
};

struct ZBJeuSurfaces {
    std::vector<uint8_t> elements;
    int nbElements = 0;
    int capacite = 0;
    int couleur = 0;
    float min[3] = {100000.0f, 100000.0f, 100000.0f};
    float max[3] = {-100000.0f, -100000.0f, -100000.0f};
    int nbGroupes = 0;
    std::vector<ZBGroupeFaces> groupes;
    int entiers[2] = {0, 0};
};

// The reader hooks, each given the context installed with them: 0 success, else failure; a
// null hook reads nothing and succeeds. The CAD readers fill a display object, the model
// reader a slot.
struct ZBLecteursCAO {
    void* contexte = nullptr;
    int (*verifieNom)(void* contexte, int code, const char* nom) = nullptr;
    int (*litCAO)(void* contexte, int code, const char* nom, ZBObjetAffichage* objet, int couleur1, int couleur2,
                  float tolerance) = nullptr;
    int (*litModele)(void* contexte, ZBModele* modele, int type, const char* chemin) = nullptr;
    int (*verifieModele)(void* contexte, const ZBModele* modele) = nullptr;
};

// The tables beside the model slots: their values and placements, their surface sets.
struct ZBTablesModeles {
    int valeurs[ZB_NB_MODELES] = {};
    ZBPlacementModele placements[ZB_NB_MODELES];
    ZBJeuSurfaces jeux[ZB_NB_MODELES];
    int axeModeles = 0; // the axis selector of the models' rotations (0: about Z)
    ZBLecteursCAO lecteurs;
};

// The kernel CAD code of a file name: its suffix (names longer than 5 characters), else the
// first of the name-plus-suffix files that exists, which becomes the name; 0 for none.
int ZBTypeFichierCAO(std::string& nom);
// A CAD file read into a display object: 0 read, 1 not recognised, no reader installed or a
// reader failed.
int ZBLitFichierCAO(ZBEtatNoyau& k, const char* nom, ZBObjetAffichage* objet, int couleur1, int couleur2,
                    float tolerance);
// A model loaded into a slot: 0 done, 1 when the slot does not exist, no reader is installed or
// a reader hook fails (the slot then keeps its name and placement, without entities).
int ZBChargeModele(ZBEtatNoyau& k, int slot, int type, const char* nom, int valeur, float angle);

void ZBInitModele(ZBModele* modele);
void ZBVideModele(ZBModele* modele);
// A set starts with one group of its colour.
void ZBInitJeuSurfaces(ZBJeuSurfaces* jeu);
void ZBVideJeuSurfaces(ZBJeuSurfaces* jeu);
void ZBLibereEntite(int code, ZBEntiteModele* entite);
void ZBInitPlacement(ZBPlacementModele* placement);
// The surface set of a slot: its group count and corners; its groups, null for no such set.
ZBGroupeFaces* ZBInfoJeuSurfaces(ZBEtatNoyau& k, int jeu, int* nombre, float** min, float** max);
// The model folder: "." (the settings never name another), followed by "\".
void ZBDossierModeles(std::string& out);
// The nine slots empty, every placement and surface set back to its start values (the start
// of a kernel run).
void ZBInitModeles(ZBEtatNoyau& k);
