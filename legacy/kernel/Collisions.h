#pragma once
// Collision polyhedra of the older kernel and the tests of a pair of them: the facet geometry
// (plane, centre and radius, the interval a facet cuts out of a line, the contact segment of
// two facets, a line meeting a facet), placements of points and boxes (a point v is placed at
// T + M^T v, M a 3 x 3 rotation in rows), and the pair tests of one motion step, static or
// swept, exact or with a clearance (negative: an allowed interference depth). A collision
// polyhedron is the kernel's facet list (ZBListeFacettes); a collision body (ElementCol) is a
// box and some of them. The first hit ends a test and is written to the collision result.
#include <array>
#include <vector>

#include "legacy/kernel/MaillageNoyau.h"

struct NoyauAncien;

struct ElementCol {
    int mot = 0;
    int present = 0;
    float min[3] = {0, 0, 0};
    float max[3] = {0, 0, 0};
    std::vector<ZBListeFacettes> polyedres;
};

struct ResultatCollision {
    int genre = 0; // 0 none, else the collision kind (1 to 29)
    int premier = 0, second = 0;
    const ZBListeFacettes* fixe = nullptr;
    const ZBListeFacettes* mobile = nullptr;
    int faceFixe = -1, faceMobile = -1;
    int areteFixe = -1, areteMobile = -1;
    float segment[6] = {};
};

// A placement: rotation in rows and translation.
struct PlacementCol {
    float M[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float T[3] = {0, 0, 0};
};

// The test modes of a polyhedron pair: static, swept translation, swept rotation.
enum { COL_STATIQUE = 0, COL_TRANSLATION = 1, COL_ROTATION = 2 };

void ColTransformePoint(const float* M, const float* T, const float* v, float* out);
// Widens the accumulated box (amin, amax) by the box of the placed box (min, max); only moved
// when the diagonal of M is all above 0.999.
void ColBoiteTransformee(const float* M, const float* T, const float* min, const float* max, float* amin, float* amax);
// Normal, centre and radius of a facet whose vertex count is set; 1 when degenerate (its
// first two edges give a normal shorter than 0.001), the facet untouched then.
int ColPlanFacette(ZBFace& f, const float* const* sommets);
// The interval of the line P0 + s L that the facet of n vertices cuts, W the unit vector of
// the facet's plane across the line: 0 with the interval written, 1 when it does not meet it.
int ColIntervalleFacette(const float* P0, const float* L, const float* W, int n, const float* const* sommets,
                         float* intervalle);
// 1 when the facets intersect, with the contact segment written; else 0.
int ColIntersecteFacettes(const ZBFace& a, const float* const* sa, const ZBFace& b, const float* const* sb,
                          float* segment);
// 1 when the line through segment[0..2] and segment[3..5] meets the facet of the polyhedron
// (the point written, which may lie beyond the segment's ends); else 0.
int ColSegmentFacette(const float* segment, const ZBFace& f, const ZBListeFacettes& p, float* out);
// 1 when the polyhedron has facet room (already, or now for n facets and 4 n vertices); 0 when
// it could not be had (message 473).
int ColAlloueFacettes(NoyauAncien& k, ZBListeFacettes* p, int n);
// The vertex pointers of a facet of a polyhedron.
void ColSommetsFacette(const ZBFace& f, const std::vector<std::array<float, 3>>& sommets, const float** out);

int ColRazResultat(ResultatCollision& r);
int ColNoteResultat(ResultatCollision& r, int genre, int premier, int second);

// The moving polyhedron placed at (R, t) at the start of the step and (R1, t1) at its end in
// the fixed one's frame; 1 on collision (recorded). A clearance under 0.05 in size is the
// exact test.
int ColTestePolyedres(ResultatCollision& r, const float* R, const float* t, float marge, const ZBListeFacettes& fixe,
                      const ZBListeFacettes& mobile, const float* R1, const float* t1, int mode);
int ColTesteExact(ResultatCollision& r, const float* R, const float* t, float marge, const ZBListeFacettes& fixe,
                  const ZBListeFacettes& mobile, const float* R1, const float* t1, int mode);
int ColTesteAvecMarge(ResultatCollision& r, const float* R, const float* t, float marge, const ZBListeFacettes& fixe,
                      const ZBListeFacettes& mobile, const float* R1, const float* t1, int mode);
// The relative placement (R, t) of b in a's frame: R = Mb Ma^-1, t = (Tb - Ta) Ma^-1; 1 when
// Ma is singular.
int ColPlacementRelatif(const PlacementCol& a, const PlacementCol& b, PlacementCol& out);
// Two bodies with their world placements at the start and the end of the step; swept: modes
// by what changed between the relative placements (nothing: no test). 1 on collision.
int ColTesteElements(ResultatCollision& r, const ElementCol* a, float marge, const PlacementCol& a0,
                     const PlacementCol& a1, const ElementCol* b, const PlacementCol& b0, const PlacementCol& b1,
                     int balaye);
// A scene slot's polyhedra (fixed, placed by the slot placement, the machine base and the
// carrier) against body e; filtre 0 only e's polyhedra of the collision colour, 1 all but
// those, 2 all. 1 on collision, recorded in the kernel's result.
int ColTesteObjetElement(NoyauAncien& k, int slot, const float* min, const float* max, float marge,
                         const std::vector<ZBListeFacettes>& polyedres, const PlacementCol& porteur0,
                         const PlacementCol& porteur1, const ElementCol* e, const PlacementCol& e0,
                         const PlacementCol& e1, int filtre, int balaye);
// The slot's placement (position and rotation): the first frame, or the second on a turning
// machine (kinds 1 and 5 with the turning switch on).
void ColPlacementSlot(NoyauAncien& k, int slot, PlacementCol& out);
// The slot's world frame: base rotation x slot rotation x carrier rotation, and the slot's
// position through the base and the carrier plus the carrier's translation.
void ColRepereSlot(NoyauAncien& k, int slot, const PlacementCol& porteur, PlacementCol& out);
// A body from the patches of a mesh (their boxes, the body's box).
void ColCorpsDeMaillage(const ZBMaillage& m, ElementCol& e);
