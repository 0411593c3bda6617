#pragma once
// The kernel's models: faceted surfaces placed in the grids' model space, rendered into depth
// maps over a grid's cells (the nearest depth of each cell kept). A section that is a surface
// cuts the screens along such a map, and the deviation colouring measures the stock against
// the map of the part.
#include <vector>

#include "engines/zbuffer/kernel/ZBModeles.h"

struct ZBRepereVue;

// A depth map of largeur x hauteur floats row by row; grid cell (x, y) sits at
// (x + bord, y + bord). Nothing rendered is ZB_CARTE_VIDE times the sign.
constexpr float ZB_CARTE_VIDE = -100000.0f;
struct ZBCarteProfondeur {
    int largeur = 0, hauteur = 0, bord = 0;
    int sens = 1; // -1: the lowest depth is the nearest
    std::vector<float> profondeurs;
    // Sized and emptied.
    void Prepare(int largeur, int hauteur, int bord, int sens);
    bool Vide(float profondeur) const { return float(sens) * profondeur <= ZB_CARTE_VIDE + 10.0f; }
};

// The model's facets taken into the grid of that view frame and rendered into the map.
void ZBRendModele(const ZBModele& modele, const ZBRepereVue* vue, ZBCarteProfondeur& carte);
// A convex polygon of 3 or 4 vertices already in grid coordinates (x, y, depth): every cell
// it covers takes its depth there where that is nearer than the map's. A quadrilateral with
// two consecutive vertices closer than 0.001 is the triangle of the three others.
void ZBRendPolygone(int nombre, const float* const* sommets, ZBCarteProfondeur& carte);
