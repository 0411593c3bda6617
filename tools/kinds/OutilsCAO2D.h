#pragma once
// What the 2-D CAD tools share: the preparation of their CAD model before a rebuild and the
// reader of ".too" point files.
#include "platform/mfc/CString.h"

class NCOutil;
class NCPiece;
class NCProfilEvolue;

// The model's tolerances from the tool (the revolution tolerance of its library, 0.2 without
// one); when the model holds no entity it is emptied, named with the full path of the tool's
// file in the user folder and decoded. False when the decoding failed.
bool PrepareModeleCAO2D(NCOutil& outil, NCPiece& piece, int dossier, const CString& nom);

// Reads a ".too" point file into the profile: a real, a count, then the point lines
// "radius height a b cutting" (2 or 4 values: cutting; 3 values: radius height cutting).
// The milling form refuses a file whose first two lines do not parse and starts the outline
// on the axis when the first point lies off it; the turning form needs only the count.
bool LitFichierPointsOutil(const CString& chemin, NCProfilEvolue& profil, bool fraisage);
