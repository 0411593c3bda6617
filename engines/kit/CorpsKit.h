#pragma once
// The machined stock of a kit simulation kept for later: kit body files (".arbel": a 29-byte
// header "ORVANIX-ARBEL " and the version "1.0" padded with zeros, then the kit's stream),
// STL exports, the separate pieces of a stock, the removal of its offcuts, and its colour.
// Files are written to a temporary file beside the target and renamed over it when the
// write succeeded.
#include "core/geometry/NCRepere3D.h"
#include "platform/kit/LiTypes.h"

class NCCouleur;
class NCObjetLw;

bool SauveCorpsArbel(LtPrimitive solide, const char* chemin);
// A copy of the solid as binary STL, or ASCII STL (texte) whose solid is named by the path.
bool ExporteStl(LtPrimitive solide, const char* chemin, bool texte);
int GetNbParties(NCObjetLw* corps);
// Removes the pieces the line through the frame's origin along its Z axis meets (the first
// one only with drapeau 1), or those it misses (drapeau 0); true when a piece was removed.
bool EnleveChutes(NCObjetLw* corps, const NCRepere3D& repere, int drapeau);
// Keeps the piece of largest volume (the first of equal ones); true when a piece was removed.
bool GardePlusGrossePartie(NCObjetLw* corps);
bool SetCouleurCorps(NCObjetLw* corps, const NCCouleur& couleur);
