#pragma once
// Reference screens of the stock comparison: a reference of the stock screen's size, read from
// a material file or rasterised from the current part's facets and surfaces, and the two result
// screens: the stock minus the reference (material still to remove, colour 251) and the
// reference minus the stock (material missing, colour 252). A fifth kind makes a height map of
// the model in the raster view instead.
#include <vector>

struct NoyauAncien;
struct ZBGrilleTuiles;
struct ZBTuile;

// The comparison parameter block.
struct ParametresComparaison {
    int genre = 3; // 1 material file, 2 closed down to a plane, 3 surfaces, 4 raster mode 1, 5 height map
    int axe = 2;   // projection axis 0 X, 1 Y, 2 Z
    int entier = 0;
    float niveau = 0.01f;
};

struct EtatComparaison {
    ParametresComparaison parametres;
    float tolerance = 0.1f; // the comparison tolerance (also the chord tolerance)
    float toleranceFacettes = 0.1f;
    int slotReference = -1;
    int genreReference = 0;
    bool reference = false; // a reference screen exists
    int modifies = 0;       // both result screens marked changed
    float seuils[5] = {};
    std::vector<float> carteHauteurs; // the height map (kind 5)
};

int ZBCompareBrut(NoyauAncien& k, ZBGrilleTuiles* brut);
int ZBFormulaireTypeReference(NoyauAncien& k, int* genre);
int ZBFormulaireToleranceReference(NoyauAncien& k, ParametresComparaison* bloc);
int ZBModeleFacettesUtiles(NoyauAncien& k, int slot, int slotEcran);
void ZBEcranDepuisModele(NoyauAncien& k, ZBGrilleTuiles* ecran, int slot);
// Copies a tile (bounds, depths and cell lists) into another; 1 when memory fails.
int ZBCopieTuile(const ZBTuile* source, ZBTuile* cible);
// The reference and difference screens of the kernel.
ZBGrilleTuiles* EcranReference(NoyauAncien& k);
ZBGrilleTuiles* EcranDifference(NoyauAncien& k);
