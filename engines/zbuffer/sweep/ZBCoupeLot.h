#pragma once
// The cut of a batch of moves of one tool part out of one grid, shared among threads.
#include <cstdint>

struct ZBEtatNoyau;
struct ZBGrilleTuiles;
struct ZBOutilBalaye;
struct ZBPlageModifiee;

// One move of a batch: its end and start positions (tip, then unit axis, as ZBBalaieOutil
// takes them), its motion identifier, and the motion's alert kind and the grid's alert code
// under which it is cut (ZBAlerteMouvement, ZBAlerteGrille).
struct ZBMouvementLot {
    float fin[6] = {};
    float debut[6] = {};
    uint32_t identifiant = 0;
    int alerteMouvement = 0;
    int alerteGrille = 0;
};

// Sweeps and cuts the moves one after the other, as ZBBalaieOutil then ZBCoupeGrille would,
// with `fils` threads sharing the set-ups and the closed-form cuts (a move cut through
// primitives is cut on the calling thread in its turn). The grid is shared out in regions of
// tiles, each cut by one thread at a time and seeing its moves in their order, so that the
// grid, the changed range and the alerts are those of one thread whatever the number of
// threads. alertes, when given, receives for each move the alert code it raised (0 for none);
// the kernel's alert codes and last alert, and the tool record, are left as the last move
// leaves them. The number of moves that touched the grid.
int ZBCoupeLot(ZBEtatNoyau& k, ZBGrilleTuiles* grille, ZBOutilBalaye* outil, const ZBMouvementLot* mouvements,
               int nombre, int fils, ZBPlageModifiee* plage, int* alertes);
