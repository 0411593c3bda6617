#pragma once
// The scratch of the cuts one thread makes, and the part of a grid's tiles that one cut of a
// batch shared among threads takes.
#include <cstdint>
#include <vector>

#include "engines/zbuffer/tiles/ZBTuile.h"

constexpr int ZB_RAYONS_SEGMENT = 32; // the rays of a tile's row, rounded up for the vector loops
constexpr int ZB_RAYONS_RANGEE = (ZB_TAILLE_TUILE + 7) / 8 * 8; // a tile's row in whole blocks of eight rays
constexpr int ZB_RANGEES_BLOCS = (ZB_TAILLE_TUILE + 7) / 8 * 8; // the rows of a tile in blocks of eight

// What a caller of the closed-form cut may ask to learn of the rows it changed: for each, the
// tile, the row, the span c0 .. c1 of its rays whose faces moved and the depths between which
// they moved (over those rays, from the cutter's lowest to the highest of their old first
// faces, where the cutter reached).
struct ZBSuiviCoupe {
    void (*rangee)(void* contexte, const ZBTuile* tuile, int ligne, int c0, int c1, float bas, float haut) = nullptr;
    void* contexte = nullptr;
};

struct ZBTravailCoupe {
    // The heights above the tip, the cosines to the light and the shades of the rays of the
    // rows of a tile that the cut goes through, found for all those rows at once: row j's
    // segment (within the tile) from element rang[j], the rows one after another without a gap
    // and each readable in whole blocks of eight rays from its first.
    alignas(32) float bas[ZB_TAILLE_TUILE * ZB_RAYONS_RANGEE];
    alignas(32) float haut[ZB_TAILLE_TUILE * ZB_RAYONS_RANGEE];
    alignas(32) float cosinus[ZB_TAILLE_TUILE * ZB_RAYONS_RANGEE];
    alignas(32) int32_t ombres[ZB_TAILLE_TUILE * ZB_RAYONS_RANGEE];
    int rang[ZB_TAILLE_TUILE];
    // The first face's depth before the cut of the rays of the row under way: of those the
    // cutter subtracts whole, and, when the cut is reported, of every ray of the row.
    alignas(32) float g0[ZB_RAYONS_SEGMENT];
    // The footprint's rays debut .. fin of each row of a tile row (none when debut > fin), the
    // same as floats, and a point of each row nearest to the tips' path; the float rows are
    // rounded up to whole blocks of eight, the rows past the tile's with no ray.
    int debut[ZB_TAILLE_TUILE];
    int fin[ZB_TAILLE_TUILE];
    alignas(32) float debutX[ZB_RANGEES_BLOCS];
    alignas(32) float finX[ZB_RANGEES_BLOCS];
    alignas(32) float proche[ZB_RANGEES_BLOCS];
    // The primitives of each tile of a range (the primitives' cut).
    std::vector<int> debuts, liste, curseurs;
    std::vector<int16_t> tuilesPrimitives;
    // What the thread's tile routines report.
    ZBCompteRendu compteRendu;
    // The changed rows' report of the cut under way, when its caller asked for one.
    const ZBSuiviCoupe* suivi = nullptr;
    // The last move of a batch whose cut failed on the thread's regions (-1 none), and the failure.
    int echecLot = -1;
    int echecMessage = 0;
    const char* echecOrigine = "";
};

// A rectangle of a grid's tiles, x1 and y1 exclusive: the part of the grid that a cut is
// restricted to when the cuts of a batch are shared among threads.
struct ZBRegionTuiles {
    int x0 = 0, y0 = 0, x1 = 0x7FFFFFFF, y1 = 0x7FFFFFFF;
};
