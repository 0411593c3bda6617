#pragma once
// The pieces of a stock's depth grid: machining may cut a stock into pieces that no longer
// touch. Each material interval of a cell (a pair of entries) belongs to one piece: intervals
// of cells side by side along a row or a column whose depth ranges overlap are of the same
// piece. The piece label, modulo 256, is written into both entries of every interval; pieces
// are then removed by marking their entries (bit 31 of the identifier) and unlinking them.
#include <cstdint>

struct ZBEtatNoyau;
struct ZBGrilleTuiles;

constexpr uint32_t ZB_MARQUE_CHUTE = 0x80000000u;

// Labels the pieces of the grid; 0, or 1 for a grid without tiles or when memory is short
// (kernel message 944). The number of pieces in *nombre.
int ZBEtiqueteChutes(ZBEtatNoyau& k, ZBGrilleTuiles* grille, int* nombre = nullptr);
// Marks every entry of the grid's cells whose piece label is that byte and whose mark is clear.
// Every tile in which an entry changed has its display computed again (at the tool tolerance
// times the grid's scale), as after the two operations below.
void ZBMarqueChute(const ZBEtatNoyau& k, ZBGrilleTuiles* grille, int etiquette);
// Flips the mark of every entry of the grid's cells.
void ZBInverseMarques(const ZBEtatNoyau& k, ZBGrilleTuiles* grille);
// Unlinks and releases every marked entry; a tile that lost entries has its row summaries and
// depth range brought up to date and its display computed again, and is released when it
// holds nothing. Always 0.
int ZBSupprimeMarques(const ZBEtatNoyau& k, ZBGrilleTuiles* grille);
// The tile of cell (column, row) and the cell's first entry (-1 without one); -1 outside.
int ZBCelluleTete(const ZBGrilleTuiles* grille, int ligne, int colonne, int* tete);
