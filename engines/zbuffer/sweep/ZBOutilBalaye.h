#pragma once
// The swept-tool record: a tool's profile of revolution (or one convex part of it), and, for
// one motion at a time, the surface primitives and the closed hull of the volume it sweeps.
// A tool is prepared once; for each motion and grid a sweep builder fills the primitives and
// the hull in model coordinates, the front maps them into the grid in place, and the cutter
// rasterises them tile by tile and subtracts them from the stock. Straight moves of flat, ball
// and torus cutters along the grid's view skip the primitives: they are cut in closed form.
#include <cstdint>

struct ZBEtatNoyau;
struct ZBCompteRendu;
struct ZBGrilleTuiles;
struct ZBPlageModifiee;
struct ZBRegionTuiles;

// One point of a tool profile: radius, height from the tip, outward unit normal in the
// (radius, height) plane, and the cutting flag (1 cutting, 0 not).
struct ZBPointProfil {
    float r, z, nr, nz, coupe;
};

// A vertex of a primitive: point, then unit normal.
struct ZBSommet {
    float p[3];
    float n[3];
};

// A surface piece of a swept volume; the builders of this system make planar convex polygons
// (n >= 3). The one-vertex form is a sphere (radius > 0) or a disc, the two-vertex form a
// cylinder.
struct ZBPrimitive {
    int n;
    ZBSommet* sommets; // n + 1, the last a copy of the first after the front
    uint8_t* ombres;   // n + 1 shades, written by the front
    int coupant;
    float xmin, xmax, ymin, ymax; // extent in grid units, set by the front
    float rayon;
};

constexpr int ZB_MAX_POINTS_ENVELOPPE = 24;

// The shape of a flat, ball or torus cutter as the closed-form cut reads it, found from the
// prepared profile (model units): radius, corner radius, height of the top; the cutting flags
// of the lower surface and of the top.
struct ZBFormeExacte {
    int valide = 0;
    float rayon = 0.0f, rayonCoin = 0.0f, hauteur = 0.0f;
    int coupeBas = 1, coupeHaut = 0;
};

// A move set up for the closed-form cut of one grid, in grid units, the tool axis along the
// grid's depth towards the viewer. The ends are ordered so that the tip rises from the first
// to the second (pente >= 0).
struct ZBMouvementExact {
    int actif = 0;
    int genre = 0;                                  // 1 flat, 2 ball, 3 torus, from the shape
    float ax = 0.0f, ay = 0.0f;                     // the first end's tip, across the view
    float ux = 1.0f, uy = 0.0f;                     // unit direction of the move across the view (1, 0 for a plunge)
    float longueur = 0.0f;                          // length across the view, 0 for a plunge
    float pente = 0.0f;                             // rise of the tip per unit of length across the view
    float k = 1.0f, ik2 = 1.0f;                     // sqrt(1 + pente^2) and 1 / (1 + pente^2)
    float zBas = 0.0f, zHaut = 0.0f;                // the tip's depth at the first and at the second end
    float R = 0.0f, R0 = 0.0f, rc = 0.0f, H = 0.0f; // radius, flat bottom radius, corner radius, top
    float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f; // the footprint's box
};

struct ZBOutilBalaye {
    int ligne = -1;
    int genre = 0; // 0 general profile, 1 flat end, 2 ball end, 3 torus
    int couleur = -1;
    int nbPoints = 0;
    // Closing points the preparation appended over the top of the profile (0 or 2): none
    // for a profile that already ends on the axis.
    int nbPointsFermeture = 0;
    int N = 0; // sectors per half turn
    ZBPointProfil* points = nullptr;
    int nbSection = 0;
    float* section = nullptr;
    float zmin = 0.0f, zmax = 0.0f, rmax = 0.0f;
    int nbEnveloppe = 0;
    float enveloppe[ZB_MAX_POINTS_ENVELOPPE][3] = {};
    int nbFaces = 0;
    int faces[ZB_MAX_POINTS_ENVELOPPE][4] = {};
    int nbPrimitives = 0;
    int capacitePrimitives = 0;
    ZBPrimitive* primitives = nullptr;
    float valeurLimite = 0.0f;
    ZBOutilBalaye* parties = nullptr;
    int nbParties = 0;
    // One block holds the vertices and one the shades of every primitive.
    ZBSommet* reserveSommets = nullptr;
    uint8_t* reserveOmbres = nullptr;
    // Linear moves of a flat, ball or torus cutter whose axis stays along a grid's view axis
    // are cut in closed form (1, the default) instead of through the standard kernels'
    // primitives (0).
    int exact = 1;
    ZBFormeExacte forme;
    ZBMouvementExact mouvement;
};

// Preparation when the tool changes (profile, kind and row already in the record): 1 when
// every buffer could be had, else 0. split = 1 cuts the profile into convex parts. The limit
// value comes from the kernel's tool table.
int ZBPrepareOutilBalaye(ZBEtatNoyau& k, int ligne, float tolerance, ZBOutilBalaye* outil, int separe);
void ZBInitOutilBalaye(ZBOutilBalaye* outil);
void ZBLibereOutilBalaye(ZBOutilBalaye* outil);
// Copies a profile into the record (replacing any it had); false when it cannot be had.
bool ZBFixeProfil(ZBOutilBalaye* outil, const ZBPointProfil* points, int nombre);

// Per motion and grid. end and start are float[6]: tip point, then unit axis, world frame.
// 1 when the move was set up (primitives built, or the closed-form cut) and the grid may be
// touched; the grid is then cut by ZBCoupeGrille with the same record.
int ZBBalaieOutil(ZBOutilBalaye* outil, ZBGrilleTuiles* grille, const float* fin, const float* debut);
// The primitives and the hull of a move in model coordinates by its kind, whatever grid: a
// turning axis sweeps the profile's five-axis volume; otherwise a plunge, a move across the
// axis or an oblique one. 0 for a move shorter than 0.001.
int ZBPrimitivesMouvement(ZBOutilBalaye* outil, const float* fin, const float* debut);
// The set-up of ZBBalaieOutil for the closed-form cut alone, without looking at the grid's
// tiles (whether the move's box meets material there, ZBBoiteTouche, is left to the caller):
// 1 when the move is set up for the closed-form cut, -1 when the move cannot touch the grid
// whatever its tiles hold, 0 when it takes the primitives (ZBBalaieOutil then sets it up).
int ZBBalaieOutilExact(ZBOutilBalaye* outil, ZBGrilleTuiles* grille, const float* fin, const float* debut);
// Cuts the move set up by ZBBalaieOutil out of the grid and widens its changed range; the
// faces take the kernel's alert codes and light. A closed-form cut gives each row it changed
// to the report when there is one.
struct ZBSuiviCoupe;
void ZBCoupeGrille(ZBEtatNoyau& k, ZBGrilleTuiles* grille, uint32_t mouvement, ZBOutilBalaye* outil,
                   ZBPlageModifiee* plage, const ZBSuiviCoupe* suivi = nullptr);

// Inside the cut.
struct ZBTuile;
void ZBPlageTuiles(const ZBEtatNoyau& k, ZBGrilleTuiles* grille, ZBOutilBalaye* outil, int* plage);
void ZBBornesEnveloppe(const ZBTuile* tuile, const ZBOutilBalaye* outil, float* min, float* max);
void ZBRemplitPolygone(const ZBEtatNoyau& k, ZBTuile* tuile, const ZBPrimitive* primitive);
void ZBEtendCellule(const ZBEtatNoyau& k, ZBTuile* tuile, int cellule, int ligne, int ombre, float profondeur,
                    int simple);
int ZBDrapeauPrimitive(const ZBEtatNoyau& k, const ZBPrimitive* primitive);
// The plain flag of a face of the given cutting flag under the grid's alert code, and the
// mask and mark that turn a motion identifier into the identifier of such a face.
int ZBDrapeauCoupe(const ZBEtatNoyau& k, int coupant);
void ZBMasquesFace(const ZBEtatNoyau& k, int simple, uint32_t& masque, uint32_t& marque);
int ZBBoiteTouche(const ZBOutilBalaye* outil, const ZBGrilleTuiles* grille, const float* fin, const float* debut);
// Its steps: the motion's box in grid coordinates, the tiles that can meet it, and whether some
// of those within a region may hold material within it.
void ZBBoiteGrille(const ZBOutilBalaye* outil, const ZBGrilleTuiles* grille, const float* fin, const float* debut,
                   float* gmin, float* gmax);
void ZBTuilesBoite(const ZBGrilleTuiles* grille, const float* gmin, const float* gmax, ZBRegionTuiles& tuiles);
int ZBBoiteToucheTuiles(const ZBGrilleTuiles* grille, const float* gmin, const float* gmax,
                        const ZBRegionTuiles& region);

// Hull and flank builders (A start, B end, u and v across the axis, w the axis).
void ZBEnveloppePlane(const float* B, const float* A, const float* u, const float* v, const float* w,
                      ZBOutilBalaye* outil);
void ZBEnveloppeAxiale(const float* B, const float* A, const float* u, const float* v, const float* w,
                       ZBOutilBalaye* outil, float rayon, float hauteurB, float hauteurA);
void ZBEnveloppeOblique(const float* B, const float* A, const float* u, const float* v, const float* w,
                        ZBOutilBalaye* outil, float signe);
void ZBEnveloppeQuatre(const float* B, const float* A, const float* uB, const float* vB, const float* wB,
                       const float* uA, const float* vA, const float* wA, ZBOutilBalaye* outil);
int ZBFlancCylindre(int pas, const float* B, const float* A, const float* q, const float* u, const float* w,
                    ZBPrimitive* primitives, float rayon, float c, float d);
