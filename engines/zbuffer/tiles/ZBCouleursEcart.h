#pragma once
// The screens' two other colourings of a tile: by the thickness of the material a cell shows
// (cells thinner than the first band limit left out) and by the deviation of the surface it
// shows from a reference surface, the part's depth map over the same grid, in the bands of
// the comparison of stock and part. Both honour the screen's cutting sections.
struct ZBCarteProfondeur;
struct ZBEntree;
struct ZBEtatNoyau;
struct ZBTuile;

constexpr float ZB_SANS_SURFACE = -99990.0f;

// The first material interval of a cell (entries from tete) left standing by the cutting
// sections, in the order of the view sign: the depths of its end nearest the viewer and of its
// other end (a section's depth where the section removes that end) and the display entry of
// the near end (a section face in its colour). False, both depths ZB_SANS_SURFACE, when every
// interval is cut away.
bool ZBSurfaceVisible(const ZBEtatNoyau& k, int x, int y, int tete, const ZBEntree* entrees, float* pres, float* loin,
                      int* couleur);
// One step of the nearest-point search over a depth map: of the eight neighbours of the best
// cell (lower left, below, lower right, right, upper right, above, upper left, left) the first
// whose squared distance to (x, y, depth) beats the best by more than 0.0001 becomes it. 1 when
// the best moved.
int ZBPlusProcheVoisin(const ZBCarteProfondeur& carte, float x, float y, float profondeur, int* bx, int* by,
                       float* meilleure);
// The squared distance from (x, y, depth), in cells, to the nearest point of the map found by
// descending from the map's cell (x, y); the depth of that point in reference.
float ZBDistanceReference(const ZBCarteProfondeur& carte, int x, int y, float profondeur, float* reference);
// Mode 0: every cell keeps the colour and the depth of its visible surface, except cells
// without material or thinner than scale times the first band limit, which show the
// background at depth -100000.
// Mode 1: the distance E from the far end of a cell's material to the nearest point of the
// reference, divided by the scale, picks an entry of the band layout (base the named colours'
// count plus 5): the background below the first limit, base - 1 beyond the fifth, else base
// plus E's share of the shaded entries between the two limits; the cell shows the view sign
// times the reference's depth.
void ZBCouleursEcart(const ZBEtatNoyau& k, ZBTuile* tuile, float echelle, int mode, const ZBCarteProfondeur* reference);
// The comparison's display: every cell with material takes the display entry of its
// deviation's band of the comparison (positive where the stock stands in front of the
// reference, negative where it lies behind it), the deviation being the distance from its
// visible surface to the reference divided by the scale; it shows its own surface.
void ZBCouleursComparaison(const ZBEtatNoyau& k, ZBTuile* tuile, float echelle, const ZBCarteProfondeur* reference);
