#pragma once
// What the CAD tools share: their model's tolerances and the preparation of a 2-D model before
// a rebuild, the walks over a faceted body's wires and faces that give a profile its segments,
// and the reader of ".too" point files.
#include <functional>

#include "platform/mfc/CString.h"

class NCListeFilPoint;
class NCObjetCol;
class NCOutil;
class NCPiece;
class NCProfilEvolue;
class NCVecteur3D;

// The model's tolerances from the tool: its faceting tolerance and the revolution tolerance of
// its library (0.2 without one).
void AppliqueTolerancesModele(const NCOutil& outil, NCPiece& piece);

// Sets the tool's tolerance type and gives the model the new tolerance. True when the tolerance
// moved away from `avant` while the tool sits in an assembly, whose displays must then follow.
bool ChangeToleranceModele(NCOutil& outil, NCPiece& piece, int type, float avant);

// The model's tolerances from the tool; when the model holds no entity it is emptied, named with
// the full path of the tool's file in the user folder and decoded. False when the decoding failed.
bool PrepareModeleCAO2D(NCOutil& outil, NCPiece& piece, int dossier, const CString& nom);

using AreteCAO = std::function<void(const NCVecteur3D& a, const NCVecteur3D& b)>;

// The polylines of a wire contour: `debut`, when given, at each start point (type 3), `arete`
// from the point before to each following point (types 4 and 5); points before the first start
// are skipped.
void ParcourtPolylignes(NCListeFilPoint& contour, const std::function<void(const NCVecteur3D&)>& debut,
                        const AreteCAO& arete);

// Every edge of every face loop of the object's fixed pieces; an edge with a vertex index out
// of its piece is skipped.
void ParcourtAretesFaces(NCObjetCol& objet, const AreteCAO& arete);

// Reads a ".too" point file into the profile: a real, a count, then the point lines
// "radius height a b cutting" (2 or 4 values: cutting; 3 values: radius height cutting).
// The milling form refuses a file whose first two lines do not parse and starts the outline
// on the axis when the first point lies off it; the turning form needs only the count.
bool LitFichierPointsOutil(const CString& chemin, NCProfilEvolue& profil, bool fraisage);
