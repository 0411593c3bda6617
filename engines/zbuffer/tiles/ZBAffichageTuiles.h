#pragma once
// What the screens show of a grid: for every cell a display colour (a palette entry) and a
// display depth, kept in the tile's display arrays; the copy of tiles into the screen picture
// with a per-pixel depth test; and the screen rectangle of what changed. An empty cell shows
// the background with depth -100000. A negative view sign (a mirrored screen) shows the last
// entry of each cell, seen from below, its depth negated so that nearer is still larger.
struct ZBCarteProfondeur;
struct ZBEtatNoyau;
struct ZBEntree;
struct ZBGrilleTuiles;
struct ZBPlageModifiee;
struct ZBTuile;

constexpr float ZB_AFFICHAGE_VIDE = -100000.0f;

// The sign of the screens' view (entry 0 of the view parameters): 1 or -1.
int ZBSensEcran(const ZBEtatNoyau& k);
// The display of every tile of the grid, last tile first, under the sections prepared for
// its screen: shaded (mode 0), by thickness (1), by deviation from the reference map in the
// entries of the band layout (2) or in the bands of the comparison (3); a grid without a
// reference is shaded in modes 2 and 3.
void ZBCalculeAffichage(ZBEtatNoyau& k, ZBGrilleTuiles* grille, int mode, const ZBCarteProfondeur* reference = nullptr);
// The display of one tile of screen s in that screen's colouring.
void ZBAfficheTuileEcran(const ZBEtatNoyau& k, int ecran, ZBTuile* tuile, float tolerance);
// The display entry of an entry: its shade on its colour's ramp, or the alert or cutting
// colour of a face cut under alert.
int ZBCouleurEntree(const ZBEtatNoyau& k, const ZBEntree& entree);
// The display of one tile; tolerance (cells) joins a face to the second-set plane it lies on.
void ZBAfficheTuile(const ZBEtatNoyau& k, ZBTuile* tuile, float tolerance);
// The entry shown at cell (x, y) whose first entry is tete when sections are active (or
// bands shown); plan receives the cutting section whose face shows instead, or -1.
const ZBEntree* ZBEntreeVisible(const ZBEtatNoyau& k, int x, int y, int tete, const ZBEntree* entrees, int* plan);
// The display depth and colour of grid cell (x, y): 1, or 0 outside the grid or in a tile
// without heads.
int ZBValeurCellule(ZBGrilleTuiles* grille, int x, int y, float* profondeur, int* couleur);
// Copies a tile into the screen picture at the grid's reference cell (rx, ry), each cell
// written where it is nearer than the screen's depth; with efface the tile's rectangle is
// cleared first.
void ZBDessineTuile(ZBEtatNoyau& k, int rx, int ry, ZBTuile* tuile, bool efface);
// An empty screen rectangle: (screen width, screen height, 0, 0).
void ZBRectangleVide(const ZBEtatNoyau& k, int* rectangle);
// Widens the rectangle by the screen rectangles of the changed tiles of the active screens
// inside their changed ranges (eight ranges); the flags and ranges are left as they are.
void ZBRectangleModifie(const ZBEtatNoyau& k, const ZBPlageModifiee* plages, int* rectangle);
