#pragma once
// The older kernel's slots: nine object slots (slot 8 is the scratch slot of the clamp reader)
// with their model, model geometry and placement records, and eight clamp slots. An object
// record describes the solid the Z-buffer engine sees for a slot: a solid of revolution by a
// profile of (axial, radius) points, with its display mesh and its turning states.
#include <memory>
#include <string>
#include <vector>

#include "legacy/kernel/MaillageNoyau.h"

struct NoyauAncien;

constexpr int NB_SLOTS_OBJETS = 9;
constexpr int NB_SLOTS_BRIDES = 8;
constexpr int SLOT_BROUILLON = 8;

// A turning state: the stock's closed polygon after a path element, its display mesh, and the
// piece cut off when a move separates the stock into two.
struct EtatTournage {
    int element = 0;
    std::vector<float> points; // (u, r) pairs, the last repeating the first
    ZBMaillage maillage;
    int axe = 0;
    int aSecond = 0;
    std::unique_ptr<EtatTournage> second;
};

struct ObjetNoyau {
    int genre = 0; // 0 empty, 4 built from a model, 6 a solid of revolution by a profile
    int entier = 0;
    ZBMaillage maillage;
    std::vector<EtatTournage> etats;
    int entiers[2] = {};
    std::string fichierProfil = "rough.rgh";
    std::string fichierBrut = "rough.rgh";
    std::vector<uint8_t> bloc = std::vector<uint8_t>(1024);
    int axe = 0;               // 1, 2, 3 about X, Y, Z; negative reverses the axial coordinate
    std::vector<float> profil; // (axial, radius) pairs
    int etatAffiche = -1;
    int NombreProfil() const { return int(profil.size() / 2); }
};

// A model geometry record: contour items (code 1 start, 2 continue, 3 end, and a point), a
// colour, the current couple, a box, patches, and the contour, box and axis settings.
struct GeometrieModele {
    std::vector<PointMaillage> items;
    int couleur = 0;
    int couple = -1;
    float min[3] = {100000.0f, 100000.0f, 100000.0f};
    float max[3] = {-100000.0f, -100000.0f, -100000.0f};
    std::vector<ZBGroupeFaces> patches;
    int drapeauContour = 0;
    int drapeauBoite = 0;
    int axeRevolution = 0;
};

struct ModeleNoyau {
    int type = 0;
    std::string nom;
    std::vector<std::string> couples; // the names of its couples
    uint8_t couches[256] = {};        // layer flags for the model reader
};

struct PlacementSlot {
    int genre = 0;
    float matrices[5][9] = {{1, 0, 0, 0, 1, 0, 0, 0, 1},
                            {1, 0, 0, 0, 1, 0, 0, 0, 1},
                            {1, 0, 0, 0, 1, 0, 0, 0, 1},
                            {1, 0, 0, 0, 1, 0, 0, 0, 1},
                            {1, 0, 0, 0, 1, 0, 0, 0, 1}};
    float vecteurs[5][3] = {};
};

struct ElementBride {
    int genre = 0;
    int axes = 0; // x 1, y 2, z 4, a 8, b 16, c 32, q 64
    float positions[6] = {};
    ZBMaillage maillage;
    int somme = 0; // layer checksum
};

struct PlacementBride {
    int genreOrientation = 3;
    int lu = 0; // 1 once a placement line was read
    float valeurs[2] = {100.0f, 10.0f};
    float orientation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int avecAxes = 0;
    float axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float contact[4] = {}; // minimum x, minimum y, maximum x, maximum y
    float decalages[3] = {};
    int slot = -1;
    int entiers[4] = {};
    ZBMaillage maillage;
};

struct BrideNoyau {
    std::string nom; // relative to the clamp folder
    std::vector<ElementBride> elements;
    ZBMaillage maillage;
    ZBMaillage second;
    int entiers[2] = {};
    PlacementBride placement;
    std::unique_ptr<ObjetNoyau> revolution;
    int numero = -1;
};

struct SlotsNoyau {
    ObjetNoyau objets[NB_SLOTS_OBJETS];
    ModeleNoyau modeles[NB_SLOTS_OBJETS];
    GeometrieModele geometries[NB_SLOTS_OBJETS];
    PlacementSlot placements[NB_SLOTS_OBJETS];
    BrideNoyau brides[NB_SLOTS_BRIDES];
    int slotCourant = 0;
    int couleurModele = 9;
    int couleurBride = 12;
    int couleurCourante = 9;
    int montreRevolution = 1;   // bodies of revolution are shown
    int afficheTournage = 1;    // turning states get display meshes
    int genreModeleCourant = 0; // the kind of the model being read (2 profile, 9 repaired)
    int secondMorceau = 0;      // a turned stock keeps its second piece after a cut-off
    // Per table (models, objects, clamps) and slot: the visible word and the alternative one
    // (used when a path is loaded in display kinds 1, 5 and 7).
    int visibles[3][NB_SLOTS_OBJETS] = {
        {1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1}};
    int visiblesAlternatifs[3][NB_SLOTS_OBJETS] = {
        {1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1}};
};

void ObjetInit(NoyauAncien& k, ObjetNoyau* objet);
void ObjetLibere(NoyauAncien& k, ObjetNoyau* objet, int garde);
// The mesh of the solid of revolution of a (u, r) profile about the axis of the code; 0 on
// failure (a profile whose mesh would pass the engine's bound is refused in the journal).
int ObjetMaillageRevolution(NoyauAncien& k, ZBMaillage* maillage, int axe, int nombre, const float* points, int mode);
void PlacementSlotRaz(PlacementSlot* placement);
void BrideRaz(NoyauAncien& k, BrideNoyau* bride);
// 0 empty, 1 model, 2 object, 3 model and object, 4 clamp.
int EtatSlot(NoyauAncien& k, int slot);
// A display object of the engine kernel turned into a mesh (its line commands into polylines,
// its face groups into patches).
void MaillageDepuisObjet(const ZBObjetAffichage& objet, ZBMaillage* maillage, int couleur);
