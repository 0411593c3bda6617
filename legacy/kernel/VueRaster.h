#pragma once
// The older kernel's raster view, as its routines use it: the current view (the display host
// of the Z-buffer kernel it holds) opened on a client size, drawing brackets, the projection
// of model points into the view, buffered window segments, texts, rectangles and circles in the
// kernel's view colours, and the picture written as a PNG file with its palette.
#include <string>

#include "platform/gdi/WinGdi.h"

struct NoyauAncien;
struct VueRaster;
struct ZBImage;
class CRasView;

// The kernel's view colours (named colours of its palette; the last four are shaded ramps).
enum CouleurVue {
    COULEUR_FOND = 0,
    COULEUR_BLANC,
    COULEUR_ROUGE,
    COULEUR_VERT,
    COULEUR_BLEU,
    COULEUR_JAUNE,
    COULEUR_CYAN,
    COULEUR_MAGENTA,
    COULEUR_ORANGE,
    COULEUR_GRIS,
    COULEUR_MATIERE,
    COULEUR_OUTIL,
    COULEUR_PORTE_OUTIL,
    COULEUR_MATIERE2,
    NB_COULEURS_VUE
};

// Opens the display on a client size: the view's picture made, the palette built; 0, or 1
// when the picture cannot be made.
int OuvreVueRaster(NoyauAncien& k, int largeur, int hauteur);
CRasView* VueCourante(NoyauAncien& k);
ZBImage* ImageCourante(NoyauAncien& k);
int LargeurRaster(NoyauAncien& k);
int HauteurRaster(NoyauAncien& k);
// The palette byte of a view colour, and of its shade for a unit normal.
int OctetCouleur(NoyauAncien& k, int couleur);
int OmbreCouleur(NoyauAncien& k, int couleur, const float* normale);

void Debut(NoyauAncien& k, int mode);
void Fin(NoyauAncien& k);
// Clears the current view's picture; its window handle, or null without a view.
void* EffaceFenetre(NoyauAncien& k);

void ProjettePointVue(NoyauAncien& k, const VueRaster& vue, const float* p, int* out);
void ProjettePointProfondeur(NoyauAncien& k, const VueRaster& vue, const float* p, float* out);
// 0 when nothing of the segment lies in the window; else the clipped segment (x0 y0 x1 y1).
int ClipSegmentEcran(NoyauAncien& k, const int* a, const int* b, int* out);
void LigneTampon(NoyauAncien& k, int x0, int y0, int x1, int y1, int couleur);
int EnvoieSegments(NoyauAncien& k, int dessine);
void EcritSegment(NoyauAncien& k, int x0, int y0, int x1, int y1, int couleur);
void EcritTexte(NoyauAncien& k, const char* texte, const int* point, int couleur);
int TexteVue(NoyauAncien& k, const char* texte, const int* point, int couleur);
void TexteEtendue(NoyauAncien& k, const char* texte, const void* inutilise, int* out);
void RectanglePlein(NoyauAncien& k, int x, int y, int l, int h, int couleur);
void CercleVue(NoyauAncien& k, int x, int y, int r, int couleur);
void CopieZoneVue(NoyauAncien& k, const ZBImage* source, int sx, int sy, int l, int h, int dx, int dy);
void CopieVersVue(NoyauAncien& k, ZBImage* cible, int l, int h);
void MetPaletteVue(NoyauAncien& k);

// The colour strip at the window's left edge, a pop-up choice of palette entries: drawn, then
// a choice waited for (the window's click handling answers: the entry, negative for none;
// without a view nothing is chosen), then taken away with the pixels it covered put back.
void DessineMenu(NoyauAncien& k, int nombre, const int* couleurs);
int ChoixMenu(NoyauAncien& k, int nombre, const int* couleurs);
void FermeMenu(NoyauAncien& k);
// The view's picture made for the window's client size (kept when it has that size): 1, 0
// when it cannot be made or there is no view.
int CreeImage(NoyauAncien& k);
// The picture copied to a device context of the window (its paint).
void Affiche(NoyauAncien& k, HDC dc);
// The interrupt poll of long operations: the pending interrupt when one is set (the second
// value then cleared), else the second value.
int AttenteInterruption(NoyauAncien& k, int a, int b, int c, int d);

// The view's picture as an RGB PNG file through its palette; false when it cannot be written.
bool EcritImageVue(NoyauAncien& k, const char* chemin);
