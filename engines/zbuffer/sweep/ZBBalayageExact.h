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

#include "engines/zbuffer/sweep/ZBEclairage.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"
#include "engines/zbuffer/tiles/ZBTuile.h"

struct ZBEtatNoyau;
struct ZBTravailCoupe;
struct ZBSuiviCoupe;
struct ZBRegionTuiles;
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
// tiles of its footprint. The faces take the kernel's alert codes and light. With a report,
// each row the cut changed is given to it.
void ZBCoupeExacte(ZBEtatNoyau& k, ZBGrilleTuiles* grille, uint32_t mouvement, ZBOutilBalaye* outil,
                   ZBPlageModifiee* plage, const ZBSuiviCoupe* suivi = nullptr);

// The shading law as the closed-form cut reads it: the identity, the default cubic law (both
// computed with the heights), or another, applied ray by ray.
enum { ZB_LOI_LINEAIRE = 0, ZB_LOI_CUBIQUE = 1, ZB_LOI_AUTRE = 2 };

// The light as the closed-form cut reads it: its parts along and across the move and along the
// axis (grid normals meet ZBOmbre's direction as it is given).
struct ZBLumiereMouvement {
    float s, e, z;
};

// A move set up by ZBBalayageExact, with all its cut needs besides the grid: the faces it
// leaves under the kernel's alert codes, the light, the grid's tolerance and the tiles of its
// footprint. Threads that share a batch each read it.
struct ZBCoupePreparee {
    ZBMouvementExact mouvement;
    ZBEntree haut{}, bas{};
    ZBEclairage lumiere;
    ZBLumiereMouvement lm{};
    int loi = ZB_LOI_AUTRE;
    float tol = 0.0f;
    int px0 = 0, py0 = 0, px1 = 0, py1 = 0; // the footprint's tiles (x1, y1 exclusive)

    ZBCoupePreparee(const ZBEtatNoyau& k, const ZBGrilleTuiles* grille, const ZBOutilBalaye* outil, uint32_t mouvement);
    // Widens a changed range by the footprint's tiles.
    void EtendPlage(ZBPlageModifiee* plage) const;
};

// The cut of a prepared move on the tiles of a region only, with a thread's scratch, whose
// report gathers what the tiles report.
void ZBCoupeExacteTuiles(ZBGrilleTuiles* grille, const ZBCoupePreparee& coupe, ZBTravailCoupe& travail,
                         const ZBRegionTuiles& region);
