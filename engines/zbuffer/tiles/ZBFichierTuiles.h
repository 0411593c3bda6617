#pragma once
// The depth-tile file of a grid: a 484-byte header (the grid's sizes, view frame, box, name,
// tolerance, settings, state), then a 64-byte record per tile in tile order, each followed,
// when the tile holds entries, by its heads, its entries packed to 12 bytes with the depth as
// a 16-bit code within the tile's depth range, its row summaries, and then its free stack.
// Files of the older 488-byte header are read too. Colours, display depths, piece labels and
// contours are not kept. The reader checks every size, count and index against the file and
// the grid it builds: a truncated or lying file is refused and leaves the grid without tiles.
#include <cstddef>
#include <cstdint>

struct ZBEtatNoyau;
struct ZBGrilleTuiles;
struct ZBReglagesGrille;
struct ZBRepereVue;

constexpr int ZB_ENTETE_TUILES = 484;
constexpr int ZB_ENTETE_TUILES_ANCIEN = 488;
constexpr int ZB_ENREGISTREMENT_TUILE = 64;

// Writes the grid to the path; 0, or 1 when the file cannot be written (kernel message 756).
int ZBSauveTuiles(ZBEtatNoyau& k, const ZBGrilleTuiles* grille, const char* chemin);
// Loads the file into a grid that holds no tiles, which keeps its name; 0, or 1 on failure:
// no file (757), a view whose rotation or scale differs from the expected one by more than
// 0.001 (601), settings of another check value (602), no memory (952 to 957), a damaged file
// (183). The length of the grid's part of the file in *longueur when loaded; what follows is
// not read.
int ZBChargeTuiles(ZBEtatNoyau& k, ZBGrilleTuiles* grille, const char* chemin, const ZBReglagesGrille* attendus,
                   const ZBRepereVue* vueAttendue, size_t* longueur = nullptr);

// The 16-bit code of a depth within a tile's range, and back.
int16_t ZBCodeProfondeur(float profondeur, float min, float max);
float ZBDecodeProfondeur(int16_t code, float min, float max);
