#pragma once
// A grid of depth tiles laid over a stock as seen along one view direction. Cell (i, j)
// stands for the view ray through grid point (i, j); it lies in tile (i div 18, j div 18).
// A model point p (a row vector) maps to the grid by v = p.R, gx = v.x s + ox,
// gy = -(v.y s + oy), gz = v.z s + oz: grid rows run downwards and a larger depth is nearer
// to the viewer.
#include <cstdint>
#include <string>

#include "engines/zbuffer/tiles/ZBTuile.h"

struct ZBRepereVue {
    int32_t drapeau;
    float echelle; // cells per model unit
    float ox, oy, oz;
    float R[9];
    float Rinv[9];
};

struct ZBReglagesGrille {
    int32_t mode = 4; // 2 extruded profiles
    int32_t axe = 2;
    int32_t controle = 1;
    float baseExtrusion = 0.0f;
    float hauteurExtrusion = 10.0f;
    float fenetre[4] = {0.0f, 0.0f, 0.0f, 0.0f}; // xmin, ymin, xmax, ymax in the view plane
    int32_t celluleReference[2] = {0, 0};
};

struct ZBContour; // contours of the stock pieces

struct ZBListeContours {
    int32_t capacite = 0;
    int32_t nombre = 0;
    ZBContour* elements = nullptr;
};

struct ZBGrilleTuiles {
    int32_t nx = 0, ny = 0;
    int32_t tuilesX = 0, tuilesY = 0;
    int32_t largeurTuile = 0, hauteurTuile = 0;
    ZBRepereVue vue{};
    ZBTuile* tuiles = nullptr;
    float boiteMin[3] = {100000.0f, 100000.0f, 100000.0f};
    float boiteMax[3] = {-100000.0f, -100000.0f, -100000.0f};
    std::string nom;
    float tolerance = 0.0f;
    ZBReglagesGrille reglages;
    int32_t actif = 0; // 1 once tiles were allocated, 2 shown with band colouring
    int32_t numero = 0;
    int32_t genre = 0; // 230: alert colouring handled apart
    ZBListeContours contours[2];
};

// The changed range of a grid in tile columns and rows (x1, y1 exclusive); empty is
// (tilesX, tilesY, 0, 0).
struct ZBPlageModifiee {
    int32_t x0, y0, x1, y1;
};

struct ZBEtatNoyau;
struct ZBCompteRendu;

// A fresh header: sizes 0, no tiles, view 1 of the kernel's view table, default settings.
// Box and tolerance are left as they are.
void ZBInitGrille(const ZBEtatNoyau& k, ZBGrilleTuiles* grille);
// 0, or 1 when the tile array cannot be had (kernel message 952). The grid must hold no tiles.
// The grid takes the kernel's tool tolerance.
int ZBAlloueTuiles(ZBEtatNoyau& k, ZBGrilleTuiles* grille, const ZBReglagesGrille* reglages, int nx, int ny,
                   const ZBRepereVue* vue, int numero, int genre);
// Releases every tile and the tile array; sizes, view, number and kind back to a fresh header.
void ZBReinitTuiles(const ZBEtatNoyau& k, ZBGrilleTuiles* grille);
// Frees the tiles, the tile array and the contours, leaving the rest of the header.
void ZBLibereGrille(ZBGrilleTuiles* grille);
// Removes pairs thinner than 0.002 model units; true when something went.
bool ZBSupprimeFines(ZBGrilleTuiles* grille, ZBCompteRendu& compteRendu);
int ZBModeGrille(const ZBGrilleTuiles* grille);
void ZBPlageVide(const ZBGrilleTuiles* grille, ZBPlageModifiee* plage);
// The tile holding cell (x, y), null outside the grid.
ZBTuile* ZBTuileCellule(ZBGrilleTuiles* grille, int x, int y);

// Coordinate maps of a view frame; out may be the input.
void ZBVersGrille(const ZBRepereVue* vue, const float* p, float* out);
void ZBDirectionVersGrille(const ZBRepereVue* vue, const float* d, float* out);
void ZBVersModele(const ZBRepereVue* vue, const float* g, float* out);
void ZBDirectionVersModele(const ZBRepereVue* vue, const float* d, float* out);

// Sorted insertion of an entry (identifier, colour, shade, depth) at cell (x, y); an equal
// depth goes before the existing one. Nothing happens when no entry can be had.
void ZBInsereEntree(ZBGrilleTuiles* grille, int x, int y, const ZBEntree& entree, ZBCompteRendu& compteRendu);
// Clamps the cell into the grid and inserts unless an entry lies within 0.0001 of the depth.
void ZBInsereEntreeUnique(ZBGrilleTuiles* grille, int x, int y, const ZBEntree& entree, ZBCompteRendu& compteRendu);
