#pragma once
// The common part and the union of the region a profile of revolution bounds with an
// axis-aligned rectangle, lines and arcs kept as they are. An open profile is closed by the
// segment from its last point back to its first (the axis for a tool), and the result is opened
// there again; a closed profile gives a closed result. The result keeps the profile's sense.
#include "geometry/profiles/NCProfilEvolue.h"

// Result emptied, then the region of the profile inside the rectangle [min, max]. Pieces of
// the rectangle's sides that bound the result take the cutting flag of the element before
// them. A result that falls apart keeps its largest region. false when the result is empty.
bool IntersectionProfilRectangle(const NCProfilEvolue& profil, const NCVecteur2D& min, const NCVecteur2D& max,
                                 NCProfilEvolue& resultat);
// The same for the union of the profile's region and the rectangle.
bool UnionProfilRectangle(const NCProfilEvolue& profil, const NCVecteur2D& min, const NCVecteur2D& max,
                          NCProfilEvolue& resultat);
