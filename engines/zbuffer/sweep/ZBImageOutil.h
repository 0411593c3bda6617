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
