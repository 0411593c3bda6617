/*
 * Keeps a tile's material as one linked list of faces per cell, the greatest depth first, with all
 * faces in a single pool addressed by 16-bit indices. Faces alternate between entering and leaving
 * material, which the subtraction relies on. ZBSoustraitTuile discards tiles and rows whose depth
 * ranges do not meet, then has ZBSoustraitCellule merge each remaining pair of lists, taking and
 * returning pool slots through ZBAlloueEntree and ZBLibereEntree. Row summaries and the tile's
 * range are derived from the lists and must follow each change to them.
 */
#include "engines/zbuffer/tiles/ZBTuile.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "engines/zbuffer/tiles/ZBMaxDessus.h"
#include "engines/zbuffer/tiles/ZBResumesLignes.h"

namespace {

// The largest int16_t, because list links, heads and the pool's counters are stored in 16 bits.
constexpr int ENTREES_MAX = 32767;

template <class T>
T* Alloue(size_t n)
{
    return static_cast<T*>(std::malloc(n * sizeof(T)));
}

// Arrays other than the entries, made with the first entry.
bool AlloueTableaux(ZBTuile* t, ZBCompteRendu& cr)
{
    const int cellules = int(t->w) * int(t->h); // at most 18 x 18
    t->tetes = Alloue<int16_t>(size_t(cellules + ZB_MARGE_TETES));
    t->couleurs = Alloue<uint8_t>(size_t(cellules));
    t->profondeursAffichage = Alloue<float>(size_t(cellules));
    t->plafonds = Alloue<float>(size_t(cellules + ZB_MARGE_TETES));
    t->suivantes = Alloue<float>(size_t(cellules + ZB_MARGE_TETES));
    if (!t->tetes || !t->couleurs || !t->profondeursAffichage || !t->plafonds || !t->suivantes) {
        cr.Echec(955, "ZBAlloueEntree");
        return false;
    }
    // The margin past the last cell is filled too, so that a vector loop reading beyond the tile
    // finds cells without material there.
    for (int i = 0; i < cellules + ZB_MARGE_TETES; ++i) t->tetes[i] = -1;
    ZBPlafondsInconnus(t);
    for (int i = 0; i < cellules; ++i) t->couleurs[i] = 0;
    for (int i = 0; i < cellules; ++i) t->profondeursAffichage[i] = ZB_VIDE_MAX;
    t->lignes = Alloue<ZBLigneTuile>(size_t(t->h));
    if (!t->lignes) {
        cr.Echec(956, "ZBAlloueEntree");
        return false;
    }
    for (int i = 0; i < t->h; ++i) t->lignes[i] = ZBLigneTuile{0, {0, 0, 0}, ZB_VIDE_MIN, ZB_VIDE_MAX};
    return true;
}

} // namespace

#if ZB_AVX2_MANUEL
namespace {
bool ProcesseurAvx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
} // namespace
// Set once at program start and read by ZBMaxDessus to choose its form.
bool ZBCoupeAvx2 = ProcesseurAvx2();
#else
bool ZBCoupeAvx2 = false;
#endif

#ifdef NDEBUG
bool ZBControlePlafonds = false;
#else
bool ZBControlePlafonds = true;
#endif

bool ZBPlafondsCoherents(const ZBTuile* t)
{
    if (!t->tetes || !t->plafonds || !t->entrees) return true;
    for (int c = 0; c < t->w * t->h; ++c) {
        const int e = t->tetes[c];
        if (e < 0) continue;
        const float u = t->plafonds[c];
        // A first-face depth may be unknown, but a known one has to equal the head's depth
        // exactly.
        if (u != ZB_PLAFOND_INCONNU && u != t->entrees[e].profondeur) return false;
        if (!t->suivantes) continue;
        const int s = t->entrees[e].suivant;
        const float v = t->suivantes[c];
        // The second-face value only has to be an upper bound: with the second face at 3.0, 3.5
        // passes and 2.5 fails. A cell with a single face must hold ZB_PLAFOND_INCONNU.
        if (s < 0 ? v != ZB_PLAFOND_INCONNU : !(t->entrees[s].profondeur <= v)) return false;
    }
    return true;
}

void ZBPlafondsInconnus(ZBTuile* t)
{
    const int n = int(t->w) * int(t->h) + ZB_MARGE_TETES;
    if (t->plafonds)
        for (int i = 0; i < n; ++i) t->plafonds[i] = ZB_PLAFOND_INCONNU;
    if (t->suivantes)
        for (int i = 0; i < n; ++i) t->suivantes[i] = ZB_PLAFOND_INCONNU;
}

void ZBResumeCellules(ZBTuile* t)
{
    if (!t->tetes || !t->entrees) return;
    for (int c = 0; c < t->w * t->h; ++c) ZBResumeCellule(t, c);
}

void ZBInitTuile(ZBTuile* t, int x0, int y0, int w, int h)
{
    // Overwrites the pointers without freeing them, so the tile must own no arrays at this point.
    // Null pointers and zero counts are what makes ZBAlloueEntree create the arrays on first use.
    std::memset(t, 0, sizeof *t);
    t->x0 = int16_t(x0);
    t->y0 = int16_t(y0);
    t->w = int16_t(w);
    t->h = int16_t(h);
    t->x1 = int16_t(x0 + w);
    t->y1 = int16_t(y0 + h);
    // The range starts reversed, minimum above maximum, so that it stands for no material.
    t->profondeurMin = ZB_VIDE_MIN;
    t->profondeurMax = ZB_VIDE_MAX;
}

// Gives the index of a slot, or -1 on failure: the last released one first, then the next unused
// one, growing the pool when it is full. The slot's fields are not reset, so the caller must fill
// them. Growth may move the pool, so pointers and references into entrees do not survive this
// call, whereas indices do.
int ZBAlloueEntree(ZBTuile* t, ZBCompteRendu& cr)
{
    if (t->hautLibre > 0) {
        t->modifie = ZB_MODIFIE;
        return t->pileLibre[--t->hautLibre];
    }
    if (t->capacite == 0) {
        // Room for one interval per cell and ten faces more: a full 18 x 18 tile starts with 324 *
        // 2 + 10 = 658 slots.
        const int capacite = std::min(ENTREES_MAX, t->w * t->h * 2 + 10);
        t->entrees = Alloue<ZBEntree>(size_t(capacite));
        if (!t->entrees) {
            cr.Echec(954, "ZBAlloueEntree");
            return -1;
        }
        t->capacite = int16_t(capacite);
        if (!t->tetes && !AlloueTableaux(t, cr)) return -1;
    }
    if (t->nombre == t->capacite) {
        // Indices are 16-bit: a full tile refuses the entry instead of wrapping.
        if (t->capacite >= ENTREES_MAX) {
            cr.Echec(954, "ZBAlloueEntree");
            return -1;
        }
        const int capacite = std::min(ENTREES_MAX, t->capacite + 100);
        // The result goes to a local first, because a failed realloc leaves the old block
        // allocated and the tile must keep pointing to it.
        ZBEntree* entrees = static_cast<ZBEntree*>(std::realloc(t->entrees, size_t(capacite) * sizeof(ZBEntree)));
        if (!entrees) {
            cr.Echec(954, "ZBAlloueEntree");
            return -1;
        }
        t->entrees = entrees;
        t->capacite = int16_t(capacite);
    }
    t->modifie = ZB_MODIFIE;
    return t->nombre++;
}

// Puts the slot on the free stack and marks it released, without unlinking it: the caller has to
// take it out of its cell's list. A slot must be released only once, or two lists would later be
// given the same index.
void ZBLibereEntree(ZBTuile* t, int index, ZBCompteRendu& cr)
{
    if (index < 0 || index >= t->nombre) return;
    // The stack grows as needed, so that every released slot can be reused.
    if (t->hautLibre == t->capaciteLibre) {
        // The stack starts at one place per cell and doubles: 324, 648, 1296, up to ENTREES_MAX.
        const int capacite = t->capaciteLibre == 0 ? t->w * t->h : std::min(ENTREES_MAX, t->capaciteLibre * 2);
        int16_t* pile = capacite > t->capaciteLibre
                            ? static_cast<int16_t*>(std::realloc(t->pileLibre, size_t(capacite) * sizeof(int16_t)))
                            : nullptr;
        if (!pile) {
            cr.Echec(957, "ZBLibereEntree");
        } else {
            t->pileLibre = pile;
            t->capaciteLibre = int16_t(capacite);
        }
    }
    if (t->hautLibre < t->capaciteLibre) t->pileLibre[t->hautLibre++] = int16_t(index);
    t->entrees[index].identifiant = ZB_ENTREE_LIBEREE;
    t->modifie = ZB_MODIFIE;
}

void ZBLibereTuile(ZBTuile* t)
{
    std::free(t->tetes);
    std::free(t->entrees);
    std::free(t->pileLibre);
    std::free(t->lignes);
    std::free(t->couleurs);
    std::free(t->profondeursAffichage);
    std::free(t->plafonds);
    std::free(t->suivantes);
    std::free(t->liens[0]);
    std::free(t->liens[1]);
    t->tetes = nullptr;
    t->entrees = nullptr;
    t->pileLibre = nullptr;
    t->lignes = nullptr;
    t->couleurs = nullptr;
    t->profondeursAffichage = nullptr;
    t->plafonds = nullptr;
    t->suivantes = nullptr;
    t->liens[0] = t->liens[1] = nullptr;
    // With the counts at zero and the pointers null, the next ZBAlloueEntree builds the arrays
    // afresh; position and size of the tile are kept.
    t->nombre = t->capacite = t->hautLibre = t->capaciteLibre = 0;
}

void ZBVideTuile(ZBTuile* t)
{
    t->nombre = 0;
    t->hautLibre = 0;
    // Bytes of 0xFF make every 16-bit head -1, a cell without material. The pool keeps its
    // capacity for refilling.
    if (t->tetes) std::memset(t->tetes, 0xFF, size_t(t->w) * size_t(t->h) * sizeof(int16_t));
    ZBPlafondsInconnus(t);
    if (t->lignes)
        for (int i = 0; i < t->h; ++i) t->lignes[i] = ZBLigneTuile{1, {0, 0, 0}, 100000.0f, -100000.0f};
}

void ZBRemplitEntrees(ZBTuile* t, int couleur, uint32_t identifiant)
{
    // Runs to the capacity and not to nombre, so slots handed out later also carry this identifier
    // and colour until they are overwritten.
    for (int i = 0; i < t->capacite; ++i) {
        t->entrees[i].identifiant = identifiant;
        t->entrees[i].couleur = uint8_t(couleur);
    }
}

void ZBResumeLigne(ZBTuile* t, int ligne)
{
    ZBLigneTuile& r = t->lignes[ligne];
    r.drapeau = 0;
    r.min = ZB_VIDE_MIN;
    r.max = ZB_VIDE_MAX;
    const int16_t* tetes = t->tetes + ligne * t->w;
    for (int x = 0; x < t->w; ++x) {
        int i = tetes[x];
        if (i < 0) continue;
        r.drapeau = 1;
        // The lists run from the greatest depth down, so the head gives the maximum and the last
        // face the minimum: cells 9, 4 and 7, 2 give a row range of 2 to 9.
        r.max = std::max(r.max, t->entrees[i].profondeur);
        while (t->entrees[i].suivant >= 0) i = t->entrees[i].suivant;
        r.min = std::min(r.min, t->entrees[i].profondeur);
    }
}

// Folds the summaries of rows y0 .. h - 1 of a tile with material into min and max, row after
// row; true when one of them has material.
static bool BornesLignes(const ZBTuile* t, int y0, float& min, float& max)
{
    bool matiere = false;
    for (int y = y0; y < t->h; ++y) {
        const ZBLigneTuile& r = t->lignes[y];
        if (!r.drapeau) continue;
        matiere = true;
        min = std::min(min, r.min);
        max = std::max(max, r.max);
    }
    return matiere;
}

// A zero end of a tile's depth range as the rows' fold keeps it: the zero of the first row with
// material whose field is zero, whichever its sign.
static float PremierZero(const ZBTuile* t, float ZBLigneTuile::*champ)
{
    for (int y = 0; y < t->h; ++y)
        if (t->lignes[y].drapeau && t->lignes[y].*champ == 0.0f) return t->lignes[y].*champ;
    return 0.0f;
}

// Refreshes the tile's depth range from the row summaries, which must be up to date. Returns 0
// when a row has material and 1 when none has; a tile without entries or rows returns 1 with its
// range unchanged.
int ZBBornesTuile(ZBTuile* t)
{
    if (t->nombre == 0 || !t->lignes) return 1;
    float min = ZB_VIDE_MIN, max = ZB_VIDE_MAX;
    bool matiere = false;
    int y = 0;
#if defined(__SSE2__)
    // Four rows at a time, each lane folding its rows in their order as the rows' fold does, then
    // the lanes and the last rows. Only depths that compare equal with other bits, zeros of both
    // signs, could make the lanes' meeting keep another row's than the rows' order keeps: a zero
    // end is then the first row's zero.
    __m128 vMin = _mm_set1_ps(ZB_VIDE_MIN), vMax = _mm_set1_ps(ZB_VIDE_MAX);
    __m128 lignesMatiere = _mm_setzero_ps();
    for (; y + 4 <= t->h; y += 4) {
        __m128 d, mn, mx;
        ZBResumesLignes4(t->lignes + y, d, mn, mx);
        // Only the low byte of the flag word counts, hence the mask; rows without material leave
        // their lane as it was.
        const __m128 dedans = _mm_castsi128_ps(
            _mm_cmpgt_epi32(_mm_and_si128(_mm_castps_si128(d), _mm_set1_epi32(0xFF)), _mm_setzero_si128()));
        lignesMatiere = _mm_or_ps(lignesMatiere, dedans);
        // std::min(min, r.min) and std::max(max, r.max), lane by lane.
        vMin = _mm_or_ps(_mm_and_ps(dedans, _mm_min_ps(mn, vMin)), _mm_andnot_ps(dedans, vMin));
        vMax = _mm_or_ps(_mm_and_ps(dedans, _mm_max_ps(mx, vMax)), _mm_andnot_ps(dedans, vMax));
    }
    vMin = _mm_min_ps(vMin, _mm_movehl_ps(vMin, vMin));
    vMax = _mm_max_ps(vMax, _mm_movehl_ps(vMax, vMax));
    min = _mm_cvtss_f32(_mm_min_ss(vMin, _mm_shuffle_ps(vMin, vMin, 1)));
    max = _mm_cvtss_f32(_mm_max_ss(vMax, _mm_shuffle_ps(vMax, vMax, 1)));
    matiere = _mm_movemask_ps(lignesMatiere) != 0;
#endif
    // The call stands before the || so that the remaining rows are folded even when matiere is
    // already true: of 18 rows the vector loop takes 16 and this takes the last two.
    matiere = BornesLignes(t, y, min, max) || matiere;
    if (y > 0 && min == 0.0f) min = PremierZero(t, &ZBLigneTuile::min);
    if (y > 0 && max == 0.0f) max = PremierZero(t, &ZBLigneTuile::max);
    t->profondeurMin = min;
    t->profondeurMax = max;
    return matiere ? 0 : 1;
}

// Removes the tool's intervals from one cell by walking both lists together from the greatest
// depth down. k and l count the faces passed, an odd count meaning inside the stock or inside the
// tool. Stock 10, 0 less tool 7, 4 becomes 10, 7, 4, 0. The array outil must not be the stock's
// own pool, which may move while a tool face is still being read.
int ZBSoustraitCellule(ZBTuile* brut, int16_t& tete, const ZBEntree* outil, int q, float t, ZBCompteRendu& cr)
{
    int p = tete;
    if (p < 0 || q < 0) return ZB_CELLULE_INTACTE;
    ZBEntree* e = brut->entrees;
    // The common case of one tool interval reaching from above the stock's first face into its
    // first interval: either nothing changes, or the first face goes down in place, which is
    // what releasing it and taking the slot again from the free stack gives.
    const ZBEntree& f0 = outil[q];
    if (f0.suivant >= 0 && outil[f0.suivant].suivant < 0 && f0.profondeur - e[p].profondeur > t) {
        const ZBEntree& f1 = outil[f0.suivant];
        const float g0 = e[p].profondeur;
        // The tool ends at or above the stock's first face, within t, and so only touches it.
        if (f1.profondeur >= g0 - t) return ZB_CELLULE_INTACTE;
        if (ZBAbaisseDessus(brut, tete, f1, t, cr)) return ZB_CELLULE_DESSUS;
    }
    // A cell gains at most the two faces of the tool's interval: near the tile's limit of
    // entries a cell that could not take them is left whole rather than broken.
    if (brut->hautLibre + (ENTREES_MAX - brut->nombre) < 2) return ZB_CELLULE_INTACTE;
    bool libere = false;
    int k = 0, l = 0;
    int dernier = -1;
    // Appends a face to the list being rebuilt; the first one kept becomes the cell's head.
    auto garde = [&](int i) {
        if (dernier < 0)
            tete = int16_t(i);
        else
            brut->entrees[dernier].suivant = int16_t(i);
        dernier = i;
    };
    while (p >= 0 && q >= 0) {
        const float g = brut->entrees[p].profondeur;
        const ZBEntree& eo = outil[q];
        const float f = eo.profondeur;
        if (std::fabs(g - f) <= t) {
            const int suivant = brut->entrees[p].suivant;
            // Faces within t of each other count as one. With equal parity both enter or both
            // leave, and the stock's face goes: stock 10, 0 less tool 10, 4 leaves 4, 0. With
            // unlike parity the two only touch back to back, and the stock's face stays.
            if ((k & 1) == (l & 1)) {
                ZBLibereEntree(brut, p, cr);
                libere = true;
            } else {
                garde(p);
            }
            p = suivant;
            q = eo.suivant;
            ++k;
            ++l;
        } else if (f > g) {
            // A tool face cuts a new surface only inside the stock. It takes the tool's
            // identifier, colour and shade, and outside the stock it is merely counted.
            if (k & 1) {
                const int n = ZBAlloueEntree(brut, cr);
                if (n >= 0) {
                    ZBEntree& d = brut->entrees[n];
                    d.identifiant = eo.identifiant;
                    d.couleur = eo.couleur;
                    d.ombre = eo.ombre;
                    d.profondeur = f;
                    d.morceau = 0;
                    garde(n);
                    if (d.identifiant & ZB_MARQUES_ALERTE) cr.alerte = true;
                }
            }
            q = eo.suivant;
            ++l;
        } else {
            const int suivant = brut->entrees[p].suivant;
            // A stock face outside the tool is kept, and one inside it is released.
            if ((l & 1) == 0) {
                garde(p);
            } else {
                ZBLibereEntree(brut, p, cr);
                libere = true;
            }
            p = suivant;
            ++k;
        }
    }
    // When the tool's list ends first, the rest of the stock is still linked together and is
    // attached as it stands.
    const int reste = (l & 1) == 0 ? p : -1;
    // An unpaired tool list leaves nothing below it: what remains of the stock goes.
    for (int r = (l & 1) ? p : -1; r >= 0;) {
        const int suivant = brut->entrees[r].suivant;
        ZBLibereEntree(brut, r, cr);
        libere = true;
        r = suivant;
    }
    if (dernier < 0)
        tete = int16_t(reste);
    else
        brut->entrees[dernier].suivant = int16_t(reste);
    // The cell's number is found from where tete lies in the heads' array, and the cell is
    // summarised only after its list is complete again.
    const ptrdiff_t c = &tete - brut->tetes;
    if (c >= 0 && c < ptrdiff_t(brut->w) * brut->h) ZBResumeCellule(brut, int(c));
    // Without a release the result is ZB_CELLULE_INTACTE even if the cell was split: its first and
    // last faces are the same, so the row's range still holds.
    return libere ? ZB_CELLULE_LIBEREE : ZB_CELLULE_INTACTE;
}

namespace {

#if ZB_AVX2_MANUEL
__attribute__((target("avx2"))) void MaxDessusAvx2(ZBTuile* t, int ligne)
{
    ZBMaxDessusForme<ZBMaxPlafondsAvx2>(t, ligne);
}
#endif

} // namespace

void ZBMaxDessus(ZBTuile* t, int ligne)
{
#if ZB_AVX2_MANUEL
    // The AVX2 form may run only behind this test, as its instructions do not exist on other
    // processors.
    if (ZBCoupeAvx2) return MaxDessusAvx2(t, ligne);
#endif
    ZBMaxDessusForme<ZBMaxPlafonds>(t, ligne);
}

// Cuts the tool tile out of the stock tile cell by cell. Cells are paired by their position within
// the tile, so the tool tile must cover the same grid cells and be at least as wide and high; its
// rows are stepped by its own width.
void ZBSoustraitTuile(ZBTuile* brut, ZBTuile* outil, float t, ZBCompteRendu& cr)
{
    if (brut->nombre == 0 || outil->nombre == 0 || !brut->tetes || !outil->tetes) return;
    if (outil->profondeurMax < brut->profondeurMin || outil->profondeurMin > brut->profondeurMax) return;
    bool libere = false;
    const int lOutil = outil->w;
    for (int y = 0; y < brut->h; ++y) {
        ZBLigneTuile& rb = brut->lignes[y];
        const ZBLigneTuile& ro = outil->lignes[y];
        // Strict comparisons skip rows that merely touch: stock from 0 to 10 and tool from 10 to
        // 15 have nothing to cut.
        if (!rb.drapeau || !ro.drapeau || !(ro.min < rb.max) || !(ro.max > rb.min)) continue;
        ZBSuiviLigne suivi;
        for (int x = 0; x < brut->w; ++x) {
            int16_t& tete = brut->tetes[y * brut->w + x];
            const int q = outil->tetes[y * lOutil + x];
            if (tete < 0 || q < 0) continue;
            // Read before the subtraction, which may lower or release the first face.
            const float avant = brut->entrees[tete].profondeur;
            suivi.Note(ZBSoustraitCellule(brut, tete, outil->entrees, q, t, cr), avant, rb.max);
        }
        if (suivi.Resume(brut, y)) libere = true;
    }
    // The range is recomputed only when a row reported a release. ZBBornesTuile returning 1 means
    // that no material is left, and the tile then gives up its arrays.
    if (libere && ZBBornesTuile(brut) == 1) ZBLibereTuile(brut);
}
