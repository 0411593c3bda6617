#pragma once
// The kernel's description of the machine's axes: chains of axis records that turn a position
// (axis values) into the tool point and frame in model coordinates, and a point back into axis
// values. Nothing fills the chains here, so with every index 0 the chain is the identity; the
// routines still follow a filled chain.
#include "engines/zbuffer/kernel/ZBObjetAffichage.h"

struct ZBEtatNoyau;

constexpr int ZB_NB_AXES_CHAINE = 50;
constexpr int ZB_NB_PORTES_OUTIL = 42;
// A position holds this many axis values: x, y, z, then the rotary and further axes. Axis
// number n (from 1) names entry n - 1; a number outside the position reads 0.
constexpr int ZB_NB_VALEURS_AXES = 16;

struct ZBAxeMachine {
    int present = 0; // 0: no axis
    int numero = 0;  // a negative number ends a walk
    int signe = 1;
    float direction[3] = {0.0f, 0.0f, 1.0f}; // unit length
    float pivot[3] = {0.0f, 0.0f, 0.0f};
    float echelles[3] = {1.0f, 1.0f, 1.0f}; // the parallel linear axes: scales,
    float couplage[9] = {};                 // then the coupling to axes 7 to 9
    int genreLien = -1;                     // > 0 next record head-side, 0 table-side, < 0 none
    int indexLien = 0;
    float translation[3] = {0.0f, 0.0f, 0.0f}; // of a linear axis
    ZBObjetAffichage objet;
};

// A tool carrier: its placement on the head, an own linear axis and its display objects.
struct ZBPorteOutil {
    float rotation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float decalage[3] = {0.0f, 0.0f, 0.0f};
    ZBObjetAffichage objet;
    int axe[3] = {0, 0, 1}; // axis number (0 none), component 0 to 2, sign
    ZBObjetAffichage objet2;
};

struct ZBChaineMachine {
    ZBAxeMachine axesTable[ZB_NB_AXES_CHAINE]; // table side
    ZBAxeMachine axesTete[ZB_NB_AXES_CHAINE];  // head side
    ZBAxeMachine elementsTete[ZB_NB_AXES_CHAINE];
    int premierTete = 0, dernierTete = 0; // the head range (head-side table)
    int depart = 0;                       // the start record (table side)
    int dernierTable = 0;
    int departTete = 0; // 1: the walk starts from the first head record
    ZBPorteOutil portes[ZB_NB_PORTES_OUTIL];
    int axeCompensation[3] = {0, 0, 1}; // axis number (0 none), component, sign
    int echellesLineaires[3] = {1, 1, 1};
    int couplageLineaire[9] = {}; // row i: the coefficients of linear axis i on the rotary values
    // The working orientations of the stock model's placement (selectors 0 and 1) and its
    // working origin.
    float W0[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float W1[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float O[3] = {0.0f, 0.0f, 0.0f};
    // When both are 1 the carried pivot of the last head element counts twice in a carrier's
    // offset.
    int doublePivot[2] = {0, 0};
    float decalageTour[3] = {0.0f, 0.0f, 0.0f}; // the offset of a turning row (family 60)
};

// The display objects of every axis record and carrier reset (the start of a kernel run).
void ZBInitChaineMachine(ZBChaineMachine& chaine);

// v turned about the record's axis by sign x value(axis number) x d degrees.
void ZBTourneAutourAxe(const ZBAxeMachine& axe, const float* v, const float* valeurs, int d, float* out);
// The chain's rotation M and offset T for a position.
void ZBTransformeChaine(const ZBEtatNoyau& k, const float* valeurs, float* M, float* T);
// p <- M (p + T).
void ZBVersMachine(const ZBEtatNoyau& k, float* p, const float* valeurs);
// p <- M^-1 p - T; 1, p unchanged, when M cannot be inverted.
int ZBDepuisMachine(const ZBEtatNoyau& k, float* p, const float* valeurs);
// Zero but for the compensation axis's component: its sign times its value.
void ZBDecalageAxeLineaire(const ZBEtatNoyau& k, const float* valeurs, float* out);
void ZBCombineAxesParalleles(const ZBAxeMachine& axe, const float* valeurs, float* out);
void ZBPointAxesParalleles(const ZBEtatNoyau& k, const float* valeurs, float* out);
// The tool frame and point of a position.
void ZBPointOutilMachine(const ZBEtatNoyau& k, const float* valeurs, float* rotation, float* point);

// The frames of a carrier on the head's elements.
struct ZBReperesPorte {
    float decalagePorte0[3]; // the offset of carrier 0
    float pivot0[3];         // head element 0's pivot carried through its rotation
    float produit[9];        // element 1's rotation times element 0's
    float pivot1[3];         // element 1's pivot carried through the product
    float axe[3];            // the carrier's own linear axis carried through the product
    float decalage[3];       // the carrier's offset carried through the product (0 for carrier 0)
    float rotation[9];       // the carrier's rotation times the product
};
void ZBReperesPorteOutil(const ZBEtatNoyau& k, int porte, const float* valeurs, ZBReperesPorte* out);
// The offset of a carrier and of the tool the row table (row per carrier, -1 none) mounts on
// it; zero for c < 0 or mode 1.
void ZBDecalagePorte(const ZBEtatNoyau& k, int mode, const int* lignes, int porte, const float* valeurs, float* out);
// The same, but a milling row adds the vector u (when given) carried through the carrier
// instead of taking its tip offset off.
void ZBDecalagePorteVecteur(const ZBEtatNoyau& k, int mode, const int* lignes, int porte, const float* u,
                            const float* valeurs, float* out);
// out_i = scale_i p_i - (pivot of table record 0)_i + sum_j coupling_ij r_j.
void ZBDecalagesLineaires(const ZBEtatNoyau& k, const float* p, const float* rotatifs, float* out);
// The model point of a position, and back.
void ZBAxesVersPoint(const ZBEtatNoyau& k, const int* lignes, int porte, const float* u, const float* point,
                     const float* valeurs, float* out);
void ZBPointVersAxes(const ZBEtatNoyau& k, const int* lignes, int porte, const float* u, const float* point,
                     const float* valeurs, float* out);
