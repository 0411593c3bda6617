#pragma once
// The closed-form cut of a linear move of a flat, ball or torus cutter whose axis stays along
// the view axis of a grid (the common 3-axis move, in the view along the tool). The swept
// tool is convex, so each ray meets it in one interval; its ends are computed exactly for
// every ray of the footprint (the lowest point of the cutter's lower surface along the move,
// and the top of the swept cutter), with the shade of the surface there, and subtracted from
// the stock ray by ray. No primitive is built or scanned, and a ray whose material already
// lies below the swept surface is passed over after one comparison. The depths agree with the
// standard kernels' primitives within the chord tolerance of those, and are exact where the
// primitives are inscribed.
#include <cstdint>

struct ZBEtatNoyau;
struct ZBOutilBalaye;
struct ZBGrilleTuiles;
struct ZBPlageModifiee;

// Reads the cutter's shape from its prepared profile: the tip on the axis at height 0, a flat
// bottom, a circular corner up to the side, the side up to the top and the closing points over
// it, the lower surface with one cutting flag. False (and the record keeps to its primitives)
// for any other profile.
bool ZBFormeExacteOutil(ZBOutilBalaye* outil);
// Sets up the move for the grid's cut: 1 when it is cut in closed form, 0 when it takes the
// primitives (closed form switched off, another kind of tool or profile, sub-parts, the axis
// not along the view towards the viewer, the view frame not a rotation, a rise too steep, a
// torus on a rising move). The caller has refused tilting axes and motions shorter than 0.001.
int ZBBalayageExact(ZBOutilBalaye* outil, const ZBGrilleTuiles* grille, const float* fin, const float* debut);
// Cuts the move set up by ZBBalayageExact out of the grid and widens the changed range by the
// tiles of its footprint. The faces take the kernel's alert codes and light.
void ZBCoupeExacte(ZBEtatNoyau& k, ZBGrilleTuiles* grille, uint32_t mouvement, ZBOutilBalaye* outil,
                   ZBPlageModifiee* plage);
