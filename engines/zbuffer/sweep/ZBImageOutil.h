#pragma once
// The two cutting records of the kernel: the tool image of the overlay and the working tile
// and grid of the swept-volume rasteriser.
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "engines/zbuffer/tiles/ZBTuile.h"

struct ZBOutilBalaye;

struct ZBImageOutil {
    int ligne = -1;
    float placement[12] = {};
    int sensVue = 0;
    int x0 = 0, y0 = 0;
    int largeur = 0, hauteur = 0;
    int capacite = 0;
    float* profondeurs = nullptr;
    uint8_t* couleurs = nullptr;
    ZBTuile tuile{};            // the scratch tile of the cut, 18 x 18 cells at (0, 0)
    ZBGrilleTuiles grilleOutil; // the tool grid of the turning sweep
    int rectangle[4] = {0, 0, 0, 0};
    const ZBOutilBalaye* partie = nullptr;
};

// Empties a record without freeing its arrays.
void ZBImageOutilVide(ZBImageOutil* image);
// Gives the scratch tile its arrays once (18 x 18 cells at (0, 0)) and empties it; false when
// they cannot be had (the failure goes into the report).
bool ZBAlloueTuileTravail(ZBImageOutil* image, ZBCompteRendu& compteRendu);
// Frees every array of a record (pictures, scratch tile, tool grid) and empties it.
void ZBLibereImageOutil(ZBImageOutil* image);

struct ZBEtatNoyau;
struct ZBPrimitive;

// The tool image of a tool part for a grid: rebuilt only when the part, the view sign or the
// tool's axes (placement[3..11]: u, v, w in grid coordinates) changed. 0 done, 1 when no
// image can be had (no part and none built, more than 250 000 cells, no memory).
int ZBImageOutilCalcule(ZBEtatNoyau& k, ZBImageOutil* image, const ZBGrilleTuiles* grille, const ZBOutilBalaye* partie,
                        const float* placement, int sens);
// One primitive of the tool row rasterised into the image, each cell kept where nearer.
void ZBImageOutilPolygone(const ZBEtatNoyau& k, ZBImageOutil* image, int ligne, const ZBPrimitive* primitive, int sens);
// The tool drawn over the first screen into the displayed picture (made on first use from
// the screen picture): position (tip and axis, model coordinates) or, without one, where it
// was last drawn. Only cells nearer than the screen are drawn, in a checkerboard while the
// tool is shown so that the material shows through; the screen picture is copied back first
// over the tool's last and new rectangles and the refresh rectangle, when one is given.
void ZBImageOutilAffiche(ZBEtatNoyau& k, ZBOutilBalaye* partie, const float* position, const int* rafraichit);
// One overlay pixel, a square of the pixel size.
void ZBPixelOutil(ZBEtatNoyau& k, int x, int y, int couleur);
// Both tool images emptied without freeing, or freed.
void ZBImageOutilRaz(ZBEtatNoyau& k);
void ZBImageOutilLibere(ZBEtatNoyau& k);
// The tool-ramp table: entry i the last entry of tool ramp i mod the number of tool ramps.
void ZBCouleursOutils(ZBEtatNoyau& k);
