#pragma once
// Objects of the Z-buffer session as facet sets: an object's placement (its own placements, a
// default orientation, or for the suite's coupling object its own matrix), its CAD entities
// (the kernel's curves and surfaces, tagged with their codes) and its own facet mesh cut into
// the facets of a set (the kernel's mesh: points, a box and face groups), the box of a set, the
// clamp facet set of the session, reference points of the current object's entities, the
// session's point stores, and the reader of nested lists of word pairs.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "legacy/kernel/FacettesSurfaces.h"

struct NoyauAncien;

// A CAD entity of an object: its code and its data (the kernel's record of that code: a point
// is three floats, a line a CourbeLigne, surfaces their Surface... records, 513 a
// ContourExtrude, 0x4000 a SurfaceTrimmee).
struct EntiteObjet {
    int code = 0;
    const void* donnees = nullptr;
};

// A facet of an object's own mesh: 3 or 4 vertex indices.
struct FacetteObjet {
    int nombre = 3;
    int sommets[4] = {};
};

struct ObjetFacettes {
    int genre = 0; // 0 and 101: no geometry
    std::string nom;
    std::vector<EntiteObjet> entites;
    std::vector<FacetteObjet> facettes;
    std::vector<float> sommets; // three floats a vertex
    std::vector<PlacementModeleNoyau> placements;
    int placementCourant = 0;
    PlacementModeleNoyau matrice; // its own matrix
    float affichage[4][9] = {};   // the four display matrices
};

// A stored point record.
struct PointStocke {
    int entier = 0;
    float valeur = 0.0f;
    float point[3] = {};
};

// Nested lists of word pairs: lists of sub-lists of elements.
struct ListesImbriquees {
    int32_t identifiant = 0;
    std::vector<std::vector<std::vector<std::array<int32_t, 2>>>> listes;
};

// The facet state of the session.
struct EtatFacettes {
    std::vector<ObjetFacettes> objets;
    int objetCourant = 0;
    float toleranceCao = 0.1f;
    ZBMaillage facettesBrides;
    std::vector<std::vector<PointStocke>> stocks = std::vector<std::vector<PointStocke>>(10);
    std::vector<int> compteurs = std::vector<int>(10);
    int stockCourant = 0;
};

// Default orientations (rows of the rotation, as they act on a point: row i gives coordinate
// i), translation 0.
PlacementModeleNoyau OrientationDefaut(int n);
// p' = R p + t, and a direction R v.
void TransformeAffine(const PlacementModeleNoyau& placement, const float* p, float* out);
void TransformeLineaire(const PlacementModeleNoyau& placement, const float* v, float* out);
// A negative placement: default orientation 1; one of its placements; beyond them, the own
// matrix of the object named "ORVANIX cpl", the default orientation placement + 1 for others.
PlacementModeleNoyau PlacementObjet(const ObjetFacettes& objet, int placement);

// The object's placed mesh and tessellated CAD entities as the face group of the set (an
// object without geometry only gets its display matrices reset). 0, 1 without geometry.
int FacettesObjet(NoyauAncien& k, ObjetFacettes& objet, ZBMaillage& ensemble);
// The session's clamp facet set made from the source object (into point store 8, the current
// store kept): 8; the object for kind 101 and -1 for kind 0 (no geometry). The set's face
// groups become the clamp set's, and its box is computed.
int FacettesBride(NoyauAncien& k, int objet, ObjetFacettes& source);
// The mesh's facets placed into the set's face group: triangles, quadrilaterals whose four
// edges are 0.001 or longer, and the triangles of the others (1 2 3 when edges 1-2 and 2-3 are
// long enough, 1 2 4 when only 1-2 is, 2 3 4 when 1-2 is short).
void FacettesMaillage(const ObjetFacettes& objet, ZBMaillage& ensemble, const PlacementModeleNoyau& placement);
// The set's box over its points and its face groups' boxes; an empty set keeps +-100000.
void BoiteFacettes(int genre, ZBMaillage& ensemble);

// The next record of the current point store (grown by 2000); null when memory runs out
// (texts 47 and 48 reported).
PointStocke* NouveauPointStocke(NoyauAncien& k);
void AjoutePointStocke(NoyauAncien& k, int entier, float valeur, const PlacementModeleNoyau& placement,
                       const float* point);

// Reference points of the current object's entities: a point (kinds 1 and 8) or a line's
// middle (kind 2): 0, and 1 for another kind; nothing written (0) without such an entity.
int PointEntite(NoyauAncien& k, int indice, float* out);
// The points at the start and end of a curve (six floats): 1, 0 when there is no such curve.
int ExtremitesCourbe(NoyauAncien& k, int indice, float* out);
// The point at the middle of the curve's range and the unit tangent there (from the points
// 0.001 of the range on either side): 0; 1 when the tangent is shorter than 0.001 or there
// is no such curve.
int MilieuTangenteCourbe(NoyauAncien& k, int indice, float* point, float* tangente);

// Reads nested lists as 32-bit words (byte-reversed with the CL reader's flag): an identifier,
// a list count, then each list's sub-list count and each sub-list's element count followed by
// its pairs. 0; 1 when the file ends early or a count is negative or more than the rest of the
// file can hold (out then empty).
int LitListesImbriquees(NoyauAncien& k, FILE* f, ListesImbriquees& out);
