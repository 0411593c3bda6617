#pragma once
// The separate pieces of a tri-dexel solid. The runs of material of the rays along Z are
// joined where runs of neighbouring rays overlap; each group is a piece. Pieces smaller than
// one cell are dust of the cuts and are not counted.
#include <memory>
#include <vector>

#include "engines/kit/dexel/NCSolideDexel.h"

class NCPiecesDexel {
public:
    static int Compte(const NCSolideDexel& solide);
    // The pieces as solids on the solid's lattice, in the order their first run is met.
    static std::vector<std::unique_ptr<NCSolideDexel>> Separe(const NCSolideDexel& solide);
};
