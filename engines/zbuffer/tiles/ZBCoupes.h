#pragma once
// Section planes of the screens: the engine's section list turned, for one grid, into planes
// in grid coordinates (column, row, depth), against which the tile display tests every
// depth it shows and whose faces it colours. A point (x, y, z) lies on a plane when
// a x + b y + c z = d; the side the normal points to is cut away. Set 0 holds the cutting
// sections (kind 1), set 1 the second set (kind 2), whose planes only colour the faces they
// meet. A cutting section that is a surface (one of the kernel's models) cuts along its depth
// map over the grid's cells instead of a plane.
#include <vector>

#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "engines/zbuffer/tiles/ZBModeles.h"

struct ZBEtatNoyau;

constexpr int ZB_NB_SECTIONS = 10;

// One entry of the engine's section list (model coordinates).
struct ZBSection {
    int genre = 0; // 1 cutting, 2 second set
    int actif = 0;
    int surface = -1; // -1 a plane, else the row of the kernel's model
    float point[3] = {0, 0, 0};
    float normale[3] = {0, 0, 1};
};

struct ZBCoupes {
    int nombre = 0;      // in use for the current screen
    int nombreSauve = 0; // prepared
    float plans[ZB_NB_SECTIONS][4] = {};
    int couleurs[ZB_NB_SECTIONS] = {}; // display entries of the faces
    int face[ZB_NB_SECTIONS] = {};     // 1 when the plane is not parallel to the view
    float pas[ZB_NB_SECTIONS] = {};
    float plan[ZB_NB_SECTIONS][3] = {}; // d/c, a/c, b/c
    int ecran = -1;                     // the screen the sets were prepared for
    ZBRepereVue vue{};                  // and its grid's view frame
    // The depth maps of the sections that are surfaces; empty for a plane.
    ZBCarteProfondeur cartes[ZB_NB_SECTIONS];
    bool Carte(int i) const { return !cartes[i].profondeurs.empty(); }
};

// Both sets built from the section list for a grid. A surface section of the cutting set takes
// the depth map of its model over the grid; one whose model is missing acts as a plane of zero
// coefficients, which cuts nothing.
void ZBPreparePlans(ZBEtatNoyau& k, const ZBGrilleTuiles* grille);
// The prepared sections apply to that screen only.
void ZBPlansEcran(ZBEtatNoyau& k, int ecran);
// Whether a set has a section in use.
bool ZBCoupesActives(const ZBEtatNoyau& k);
// 0 when the point lies in front of cutting section i by at least 0.001, else 1 (1 for i
// outside 0 to 9).
int ZBPlanDevant(const ZBEtatNoyau& k, float x, float y, float profondeur, int i);
// The cutting section that removes the point the deepest (a plane parallel to the view at
// once); 1 when one does.
int ZBPlanCoupant(const ZBEtatNoyau& k, float x, float y, float profondeur, int* i);
// The display entry of the face of cutting section i at cell (x, y), and its depth there.
int ZBCouleurCoupe(const ZBEtatNoyau& k, int i, float x, float y, float* profondeur);
