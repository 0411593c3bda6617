#pragma once
// Filling a depth grid from the facets of a closed surface: every cell's list collects the
// depths where its ray crosses the surface, so consecutive pairs bound material.
#include <vector>

#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"

struct ZBEtatNoyau;

// Places a vertex (rotation, then translation; either may be null), widens the grid's model
// box with it and maps it into grid coordinates.
void ZBProjettePoint(ZBGrilleTuiles* grille, const float* rotation, const float* translation, const float* sommet,
                     float* point);
// Fills a triangle or quadrilateral given in grid coordinates, shaded by the kernel's light.
// Mode 1, the sorted insertion, is the one this system uses; other modes insert nothing.
void ZBRemplitFacette(ZBEtatNoyau& k, ZBGrilleTuiles* grille, const ZBEntree& modele, int nombre,
                      const float* const* sommets, int mode);
void ZBBalayeFacette(ZBEtatNoyau& k, ZBGrilleTuiles* grille, const ZBEntree& modele, int nombre,
                     const float* const* sommets, int mode);

// A faceted stock: vertices (x, y, z) and facets as vertex indices (3 or more each).
struct ZBFacettes {
    std::vector<float> sommets;
    std::vector<std::vector<int>> facettes;
};

// Builds a stock's grid as the engine does: the grid is reset, sized from the facets' box seen
// through the view rotation at the given scale (the extent in cells plus 4 each way,
// centred), every facet is fanned into triangles filled with the stock's colour and
// identifier 0, and every tile gets its row summaries and depth range. 0, or 1 when the
// tiles cannot be had.
int ZBConstruitGrilleFacettes(ZBEtatNoyau& k, ZBGrilleTuiles* grille, const ZBReglagesGrille* reglages,
                              const float* rotation, float echelle, const ZBFacettes& stock, int couleur, int numero,
                              int genre);
// Row summaries and depth range of every tile that holds entries.
void ZBResumeGrille(ZBGrilleTuiles* grille);
// The material volume of a grid in cubic model units: the length between consecutive pairs of
// depths of every cell, times the cell's area.
double ZBVolumeGrille(const ZBGrilleTuiles* grille);
