#pragma once
// A tile of 18 x 18 cells of a depth grid. Every cell lists the depths at which its view ray
// crosses the material's surface, highest (nearest the viewer) first; consecutive pairs bound
// material. A tile allocates its arrays with its first entry, keeps a depth range and per-row
// ranges so that whole tiles and rows can be skipped, reuses released entries through a free
// stack, and carries changed flags for the display refresh and for the films. Indices are 16-bit: a tile holds
// at most 32767 entries, and an allocation past that answers -1 like any other failure.
#include <cstddef>
#include <cstdint>

// One depth crossing.
struct ZBEntree {
    // Low 24 bits: the motion whose cut made the surface (0 for the stock's own surface);
    // 0x10000000 and 0x40000000 mark surfaces cut under alert; the top bit is the removal mark
    // of the stock pieces; 0xFFFFFFFE marks a released slot.
    uint32_t identifiant;
    uint8_t couleur;
    uint8_t ombre;
    uint8_t reserve[2];
    float profondeur;
    int16_t suivant; // next deeper entry of the cell, -1 at the end
    uint8_t morceau; // stock piece label, modulo 256
    uint8_t reserve2;
};
static_assert(sizeof(ZBEntree) == 16);

constexpr uint32_t ZB_ENTREE_LIBEREE = 0xFFFFFFFEu;
constexpr uint32_t ZB_MARQUE_ALERTE = 0x40000000u;
constexpr uint32_t ZB_MARQUE_PORTE_OUTIL = 0x10000000u;
constexpr uint32_t ZB_MARQUES_ALERTE = 0x70000000u;

// Summary of one row of a tile.
struct ZBLigneTuile {
    uint8_t drapeau; // the row may hold material
    uint8_t reserve[3];
    float min;
    float max;
};

struct ZBLien; // contour links of the stock pieces

// The changed flags of a tile: every change sets both; the display refresh and the film
// drawer each clear their own once they have drawn the tile.
constexpr uint8_t ZB_MODIFIE_AFFICHAGE = 1;
constexpr uint8_t ZB_MODIFIE_FILM = 2;
constexpr uint8_t ZB_MODIFIE = ZB_MODIFIE_AFFICHAGE | ZB_MODIFIE_FILM;

struct ZBTuile {
    uint8_t modifie; // ZB_MODIFIE_* flags
    int16_t x0, y0, w, h, x1, y1;
    int16_t* tetes; // w * h first-entry indices, -1 where the ray meets no material
    // w * h first-face depths, each either the cell's first face exactly or +inf (unknown), and
    // w * h next-face bounds, each at or above the cell's second face, +inf when unknown or when
    // the cell has no second face (ZBPlafondsCoherents). The closed-form cut decides most rays
    // from these two arrays alone. The tile routines keep them exact (ZBResumeCellule); code
    // that rewrites a cell's list itself makes them unknown (ZBPlafondInconnu). Removing
    // material below a cell's first interval only lowers its second face, so it may leave the
    // bounds as they are. suivantes may be null (a tile copied without it): only plafonds is
    // then used.
    float* plafonds;
    float* suivantes;
    float profondeurMin, profondeurMax;
    int16_t nombre, capacite;
    ZBEntree* entrees;
    int16_t hautLibre, capaciteLibre;
    int16_t* pileLibre;
    ZBLigneTuile* lignes;
    uint8_t* couleurs;
    float* profondeursAffichage;
    ZBLien* liens[2];
};

// What tile routines report to the kernel routine that called them (ZBRapporte hands it on):
// the kernel message of the last failure and where it happened, and whether a face marked
// for an alert entered the stock. Each thread of a cut keeps its own.
struct ZBCompteRendu {
    int message = 0;
    const char* origine = "";
    bool alerte = false;
    void Echec(int numero, const char* ou)
    {
        message = numero;
        origine = ou;
    }
};

constexpr int ZB_TAILLE_TUILE = 18;
// The heads are allocated with this many more (all -1), so that a block of eight heads can be
// read from any cell of the tile.
constexpr int ZB_MARGE_TETES = 8;
constexpr float ZB_VIDE_MIN = 100001.0f;
constexpr float ZB_VIDE_MAX = -100001.0f;

constexpr float ZB_PLAFOND_INCONNU = __builtin_huge_valf();

// Vector loops written for AVX2 beside their SSE2 forms, in the tiles and the closed-form cut
// (gcc on x86-64, without the thread sanitizer, whose start-up cannot pick forms this early).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define ZB_AVX2_MANUEL 1
#else
#define ZB_AVX2_MANUEL 0
#endif
// True when those AVX2 forms run: set from the processor at start-up (never where the build has
// none); clearing it runs the SSE2 forms, which must give the same.
extern bool ZBCoupeAvx2;

// True when every cell's first-face depth is exact or unknown and its next-face bound lies at
// or above its second face (+inf when it has none), or the tile has no arrays.
bool ZBPlafondsCoherents(const ZBTuile* tuile);
// When set, the closed-form cut checks each tile's depth arrays before it trusts them and stops
// the program on a wrong one (the tests set it; a debug build has it on).
extern bool ZBControlePlafonds;
// Cell c's first-face depth and next-face bound unknown, once its list was rewritten.
inline void ZBPlafondInconnu(ZBTuile* tuile, int c)
{
    if (tuile->plafonds) tuile->plafonds[c] = ZB_PLAFOND_INCONNU;
    if (tuile->suivantes) tuile->suivantes[c] = ZB_PLAFOND_INCONNU;
}
// Cell c's first-face depth and next-face bound read from its list.
inline void ZBResumeCellule(ZBTuile* tuile, int c)
{
    const int e = tuile->tetes[c];
    const int s = e >= 0 ? tuile->entrees[e].suivant : -1;
    if (tuile->plafonds) tuile->plafonds[c] = e >= 0 ? tuile->entrees[e].profondeur : ZB_PLAFOND_INCONNU;
    if (tuile->suivantes) tuile->suivantes[c] = s >= 0 ? tuile->entrees[s].profondeur : ZB_PLAFOND_INCONNU;
}
// Every cell's depths unknown (w * h cells and the margin of the heads).
void ZBPlafondsInconnus(ZBTuile* tuile);
// Every cell's depths read from its list.
void ZBResumeCellules(ZBTuile* tuile);

// Sets a tile without arrays over the given cells; changed 0, depth range unknown.
void ZBInitTuile(ZBTuile* tuile, int x0, int y0, int w, int h);
// An entry index, or -1 when no entry can be had (kernel messages 954 to 956).
int ZBAlloueEntree(ZBTuile* tuile, ZBCompteRendu& compteRendu);
void ZBLibereEntree(ZBTuile* tuile, int index, ZBCompteRendu& compteRendu);
// Releases every array; count, capacity and the free stack become 0. Changed flag and depth
// range stay.
void ZBLibereTuile(ZBTuile* tuile);
// Empties a tile without releasing its arrays.
void ZBVideTuile(ZBTuile* tuile);
// Writes the colour and the identifier into every allocated entry slot.
void ZBRemplitEntrees(ZBTuile* tuile, int couleur, uint32_t identifiant);
void ZBResumeLigne(ZBTuile* tuile, int ligne);
// 1 when the tile holds no material (its range then unchanged when it has no arrays), else 0.
int ZBBornesTuile(ZBTuile* tuile);
// Removes the tool tile's material from the stock tile (the same cells); depths within the
// tolerance (grid units) of each other meet.
void ZBSoustraitTuile(ZBTuile* brut, ZBTuile* outil, float tolerance, ZBCompteRendu& compteRendu);

// What the subtraction of one cell did: nothing released; the first face went deeper in place
// (the cell's other faces and its last one unchanged); faces released.
enum { ZB_CELLULE_INTACTE = 0, ZB_CELLULE_DESSUS = 1, ZB_CELLULE_LIBEREE = 2 };
// Removes the tool's list from entry q of outil (entries of another tile, or a list of the
// caller's own) from the stock cell whose head is tete, and keeps that cell's depths when tete
// is an element of brut->tetes. The caller keeps the row summary:
// ZBResumeLigne after a release, ZBMaxDessus when a first face that reached the row's
// maximum went deeper.
int ZBSoustraitCellule(ZBTuile* brut, int16_t& tete, const ZBEntree* outil, int q, float tolerance,
                       ZBCompteRendu& compteRendu);
// The common cut of a cell: the tool's interval reaches from above the cell's first face
// (head tete, an element of brut->tetes) down to face f, below that face but above the next
// one; the first face then goes down to f in place, which is what releasing it and taking the
// slot again from the free stack gives, and the cell's first-face depth with it. False, and
// nothing changed, when f does not lie above the next face.
inline bool ZBAbaisseDessus(ZBTuile* brut, const int16_t& tete, const ZBEntree& f, float tolerance,
                            ZBCompteRendu& compteRendu);
// The first face d takes f in place, without the tile's marks (ZBMarqueDessus) and the cell's
// first-face depth: for a caller that lowers several faces of a tile at once.
inline void ZBPoseDessus(ZBEntree& d, const ZBEntree& f)
{
    d.identifiant = f.identifiant;
    d.couleur = f.couleur;
    d.ombre = f.ombre;
    d.profondeur = f.profondeur;
    d.morceau = 0;
}
// The marks a face f written into the tile leaves: the tile changed, and an alert when f is cut
// under one.
inline void ZBMarqueDessus(ZBTuile* brut, const ZBEntree& f, ZBCompteRendu& compteRendu)
{
    brut->modifie = ZB_MODIFIE;
    if (f.identifiant & ZB_MARQUES_ALERTE) compteRendu.alerte = true;
}
inline bool ZBAbaisseDessus(ZBTuile* brut, const int16_t& tete, const ZBEntree& f, float tolerance,
                            ZBCompteRendu& compteRendu)
{
    ZBEntree& d = brut->entrees[tete];
    if (d.suivant < 0 || !(f.profondeur - brut->entrees[d.suivant].profondeur > tolerance)) return false;
    ZBPoseDessus(d, f);
    ZBMarqueDessus(brut, f, compteRendu);
    const ptrdiff_t c = &tete - brut->tetes;
    if (brut->plafonds && c >= 0 && c < ptrdiff_t(brut->w) * brut->h) brut->plafonds[c] = f.profondeur;
    return true;
}
// The row's maximum from the first faces of its cells.
void ZBMaxDessus(ZBTuile* tuile, int ligne);

// What the cells of one row did while they were cut, and the row summary that calls for.
struct ZBSuiviLigne {
    bool resume = false, dessus = false, libere = false;
    // The result of one cell whose first face was at depth avant, the row's maximum at max.
    void Note(int resultat, float avant, float max)
    {
        resume = resume || resultat == ZB_CELLULE_LIBEREE;
        dessus = dessus || (resultat == ZB_CELLULE_DESSUS && avant >= max);
        libere = libere || resultat != ZB_CELLULE_INTACTE;
    }
    // Brings the row's summary up to date, the row's maximum found by MaxDessus (a caller's
    // form of ZBMaxDessus, which it takes in line); true when something changed.
    template <void (*MaxDessus)(ZBTuile*, int) = ZBMaxDessus>
    inline __attribute__((always_inline)) bool Resume(ZBTuile* tuile, int ligne) const
    {
        if (resume)
            ZBResumeLigne(tuile, ligne);
        else if (dessus)
            MaxDessus(tuile, ligne);
        return libere;
    }
};
