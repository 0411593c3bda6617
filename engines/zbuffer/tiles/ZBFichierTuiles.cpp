/*
 * Saves a tile grid to a binary file and loads it back, checking the bytes as it goes. Saving
 * writes the header built by Entete, then the bytes AjouteTuile produces for each tile, with
 * depths reduced to 16-bit codes. Loading reads the whole file into memory, settles the header
 * layout, compares view and settings with what the caller expects, and lets LitTuile rebuild the
 * tiles one after another from a shared read position. The work is done in a local grid that
 * replaces the caller's only after the last tile has passed.
 */
#include "engines/zbuffer/tiles/ZBFichierTuiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engines/zbuffer/kernel/ZBMessages.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "platform/win32/OuvreFichier.h"

namespace {

// Identifier 4 bytes, colour 1, shade 1, depth code 2, link 2, and 2 bytes left at zero.
constexpr int ENTREE_PACKEE = 12;
constexpr int LIGNE_PACKEE = 12;
// Applied by TaillesCoherentes to nx and ny, so that cell coordinates fit the 16-bit fields of a
// tile record.
constexpr int ENTREES_MAX = 32767;

// Writes as many bytes as the argument's type holds, so changing a field's type changes the file.
// The vector must already reach past p + sizeof v.
template <class T>
void Pose(std::vector<uint8_t>& o, size_t p, const T& v)
{
    std::memcpy(&o[p], &v, sizeof v);
}

// Copying bytes avoids a misaligned read at odd offsets. Nothing is checked here: the caller must
// have compared the length first.
template <class T>
T Prend(const uint8_t* o, size_t p)
{
    T v;
    std::memcpy(&v, o + p, sizeof v);
    return v;
}

// Keeps a flat range from causing a division by zero. Coding and decoding must share it: with min
// = max = 5, depth 5 becomes code 0 and decodes to 5 again.
float Ecart(float min, float max) { return max - min < 0.001f ? 1.0f : max - min; }

// A header field: where it lies in the current layout and what of the grid it holds.
struct Champ {
    size_t position;
    void* valeur;
    size_t taille;
};

// The header fields of a grid. Those from the address word on (offset 116) lie 4 bytes later
// in the older layout. The contour lists are written empty: their arrays are not kept.
std::vector<Champ> Champs(ZBGrilleTuiles* g)
{
    ZBRepereVue& v = g->vue;
    ZBReglagesGrille& r = g->reglages;
    // Entete copies out of these addresses and LitEntete copies into them, so one entry changes
    // both directions. The pointers are good only while the grid lives.
    return {{0, &g->nx, 4},
            {4, &g->ny, 4},
            {8, &g->tuilesX, 4},
            {12, &g->tuilesY, 4},
            {16, &g->largeurTuile, 4},
            {20, &g->hauteurTuile, 4},
            {24, &v.drapeau, 4},
            {28, &v.echelle, 4},
            {32, &v.ox, 4},
            {36, &v.oy, 4},
            {40, &v.oz, 4},
            {44, v.R, 36},
            {80, v.Rinv, 36},
            {120, g->boiteMin, 12},
            {132, g->boiteMax, 12},
            {400, &g->tolerance, 4},
            {404, &r.mode, 4},
            {408, &r.axe, 4},
            {412, &r.controle, 4},
            {416, &r.baseExtrusion, 4},
            {420, &r.hauteurExtrusion, 4},
            {424, r.fenetre, 16},
            {440, r.celluleReference, 8},
            {448, &g->actif, 4},
            {452, &g->numero, 4},
            {456, &g->genre, 4}};
}

std::vector<uint8_t> Entete(const ZBGrilleTuiles* g)
{
    std::vector<uint8_t> o(ZB_ENTETE_TUILES, 0);
    for (const Champ& c : Champs(const_cast<ZBGrilleTuiles*>(g))) std::memcpy(&o[c.position], c.valeur, c.taille);
    // The name has 256 bytes, 144 to 399. Copying at most 255 into the zeroed buffer keeps a
    // closing zero.
    std::memcpy(&o[144], g->nom.data(), std::min<size_t>(g->nom.size(), 255));
    return o;
}

// The header fields into the grid, the older layout's when `ancien`; the name is the caller's.
void LitEntete(const uint8_t* o, bool ancien, ZBGrilleTuiles* g)
{
    // For example, the tolerance is at 400 in the current layout and at 404 in the older one.
    for (const Champ& c : Champs(g))
        std::memcpy(c.valeur, o + c.position + (ancien && c.position >= 116 ? 4 : 0), c.taille);
    g->contours[0] = ZBListeContours{};
    g->contours[1] = ZBListeContours{};
}

// The depth range the entries are coded in: the tile's, widened to every live entry, so that
// a range left behind by a cut still codes what the tile holds.
void PlageCodage(const ZBTuile* t, float& min, float& max)
{
    min = t->profondeurMin;
    max = t->profondeurMax;
    for (int i = 0; i < t->nombre; ++i) {
        const ZBEntree& e = t->entrees[i];
        // A freed entry belongs to no list, so its depth must not widen the range and coarsen the
        // codes of the others.
        if (e.identifiant == ZB_ENTREE_LIBEREE) continue;
        min = std::min(min, e.profondeur);
        max = std::max(max, e.profondeur);
    }
}

// Appends the record, then heads, entries, rows and free stack, in the order LitTuile reads them.
// Resizing fills with zeros, so bytes not set below are zero in the file.
void AjouteTuile(std::vector<uint8_t>& o, const ZBTuile* t)
{
    float min = t->profondeurMin, max = t->profondeurMax;
    if (t->nombre > 0) PlageCodage(t, min, max);
    const size_t p = o.size();
    o.resize(p + ZB_ENREGISTREMENT_TUILE, 0);
    o[p] = (t->modifie & ZB_MODIFIE_AFFICHAGE) ? 1 : 0;
    Pose(o, p + 2, t->x0);
    Pose(o, p + 4, t->y0);
    Pose(o, p + 6, t->w);
    Pose(o, p + 8, t->h);
    Pose(o, p + 10, t->x1);
    Pose(o, p + 12, t->y1);
    // The coding range is stored rather than the tile's own, because the reader decodes the depths
    // with these two values.
    Pose(o, p + 20, min);
    Pose(o, p + 24, max);
    Pose(o, p + 28, t->nombre);
    Pose(o, p + 30, t->capacite);
    Pose(o, p + 36, t->hautLibre);
    Pose(o, p + 38, t->capaciteLibre);
    if (t->nombre != 0) {
        const size_t cellules = size_t(t->w) * size_t(t->h);
        size_t q = o.size();
        // A tile of 8 by 4 cells with 10 entries takes 64 + 120 + 48 = 232 bytes here.
        o.resize(q + cellules * 2 + size_t(t->nombre) * ENTREE_PACKEE + size_t(t->h) * LIGNE_PACKEE, 0);
        std::memcpy(&o[q], t->tetes, cellules * 2);
        q += cellules * 2;
        // Freed entries are written as well: heads, links and the free stack name entries by
        // index, and leaving one out would shift the rest.
        for (int i = 0; i < t->nombre; ++i, q += ENTREE_PACKEE) {
            const ZBEntree& e = t->entrees[i];
            Pose(o, q, e.identifiant);
            o[q + 4] = e.couleur;
            o[q + 5] = e.ombre;
            Pose(o, q + 6, ZBCodeProfondeur(e.profondeur, min, max));
            Pose(o, q + 8, e.suivant);
        }
        for (int y = 0; y < t->h; ++y, q += LIGNE_PACKEE) {
            o[q] = t->lignes[y].drapeau;
            Pose(o, q + 4, t->lignes[y].min);
            Pose(o, q + 8, t->lignes[y].max);
        }
    }
    if (t->hautLibre != 0) {
        const size_t q = o.size();
        o.resize(q + size_t(t->hautLibre) * 2);
        std::memcpy(&o[q], t->pileLibre, size_t(t->hautLibre) * 2);
    }
}

void SignaleFichier(const char* chemin)
{
    const std::string texte = std::string(ZBMessage(278)) + " " + chemin;
    ZBSignale(3, texte.c_str());
}

// The file's bytes; false when it cannot be opened or read.
bool LitTout(const char* chemin, std::vector<uint8_t>& octets)
{
    FILE* f = OuvreFichier(chemin, "rb");
    if (!f) return false;
    uint8_t bloc[65536];
    // A zero count means either the end of the file or an error, which ferror tells apart
    // afterwards. An empty file succeeds with no bytes and is refused later for its length.
    for (size_t n; (n = std::fread(bloc, 1, sizeof bloc, f)) > 0;) octets.insert(octets.end(), bloc, bloc + n);
    const bool erreur = std::ferror(f) != 0;
    std::fclose(f);
    return !erreur;
}

// Apart from LU, the values are kernel message numbers: ZBChargeTuiles hands them to ZBEchec
// unchanged.
enum Echec {
    LU = 0,
    ABIME = 183,
    MEMOIRE_TETES = 955,
    MEMOIRE_ENTREES = 954,
    MEMOIRE_LIGNES = 956,
    MEMOIRE_PILE = 957
};

template <class T>
T* Alloue(size_t n)
{
    // malloc may return null for zero bytes, so at least one element is requested and null means
    // only that memory ran out. The content is uninitialised.
    return static_cast<T*>(std::malloc(std::max<size_t>(n, 1) * sizeof(T)));
}

// Every list of the tile ends within its entries, without a loop.
bool ListesFinies(const ZBTuile* t)
{
    const int cellules = t->w * t->h;
    for (int c = 0; c < cellules; ++c) {
        // A list that takes more steps than there are entries must have come back to one. With 3
        // entries, 0 -> 1 -> 0 is refused at the fourth step. Heads and links must be
        // range-checked before this walk, which uses them as indices.
        int pas = 0;
        for (int i = t->tetes[c]; i >= 0; i = t->entrees[i].suivant)
            if (++pas > t->nombre) return false;
    }
    return true;
}

// One tile record and its arrays from the bytes at p, checked against the bytes and the
// tile's place in the grid.
int LitTuile(const std::vector<uint8_t>& o, size_t& p, ZBTuile* t, int x0, int y0, int w, int h)
{
    // The subtraction is unsigned, so p must never pass the end: each block is measured before p
    // moves over it. On failure, arrays already allocated stay on the tile for ZBChargeTuiles to
    // release.
    if (o.size() - p < ZB_ENREGISTREMENT_TUILE) return ABIME;
    const uint8_t* r = o.data() + p;
    p += ZB_ENREGISTREMENT_TUILE;
    if (Prend<int16_t>(r, 2) != x0 || Prend<int16_t>(r, 4) != y0 || Prend<int16_t>(r, 6) != w ||
        Prend<int16_t>(r, 8) != h || Prend<int16_t>(r, 10) != x0 + w || Prend<int16_t>(r, 12) != y0 + h)
        return ABIME;
    ZBInitTuile(t, x0, y0, w, h);
    // The file keeps a single yes or no, so a marked tile comes back with the whole ZB_MODIFIE
    // mask.
    t->modifie = r[0] ? ZB_MODIFIE : 0;
    t->profondeurMin = Prend<float>(r, 20);
    t->profondeurMax = Prend<float>(r, 24);
    const int nombre = Prend<int16_t>(r, 28), haut = Prend<int16_t>(r, 36);
    // The free stack lists entries of this tile, so it cannot be longer than their number; a tile
    // without entries must have none.
    if (nombre < 0 || haut < 0 || haut > nombre) return ABIME;
    if (nombre > 0) {
        if (!std::isfinite(t->profondeurMin) || !std::isfinite(t->profondeurMax)) return ABIME;
        const size_t cellules = size_t(w) * size_t(h);
        const size_t taille = cellules * 2 + size_t(nombre) * ENTREE_PACKEE + size_t(h) * LIGNE_PACKEE;
        // One test covers heads, entries and rows, which are then read without further length
        // checks.
        if (o.size() - p < taille) return ABIME;
        t->tetes = Alloue<int16_t>(cellules + ZB_MARGE_TETES);
        t->couleurs = Alloue<uint8_t>(cellules);
        t->profondeursAffichage = Alloue<float>(cellules);
        t->plafonds = Alloue<float>(cellules + ZB_MARGE_TETES);
        t->suivantes = Alloue<float>(cellules + ZB_MARGE_TETES);
        if (!t->tetes || !t->couleurs || !t->profondeursAffichage || !t->plafonds || !t->suivantes)
            return MEMOIRE_TETES;
        ZBPlafondsInconnus(t);
        std::memcpy(t->tetes, &o[p], cellules * 2);
        p += cellules * 2;
        // The margin past the last cell is not in the file and is filled with empty lists.
        for (size_t c = cellules; c < cellules + ZB_MARGE_TETES; ++c) t->tetes[c] = -1;
        std::memset(t->couleurs, 0, cellules);
        for (size_t c = 0; c < cellules; ++c) t->profondeursAffichage[c] = ZB_VIDE_MAX;
        t->entrees = Alloue<ZBEntree>(size_t(nombre));
        if (!t->entrees) return MEMOIRE_ENTREES;
        // The array is exactly as long as the entries read, so the capacity stored in the record
        // is ignored.
        t->nombre = t->capacite = int16_t(nombre);
        for (int i = 0; i < nombre; ++i, p += ENTREE_PACKEE) {
            ZBEntree& e = t->entrees[i];
            // Clears the fields that the packed form lacks, such as morceau.
            std::memset(&e, 0, sizeof e);
            e.identifiant = Prend<uint32_t>(o.data(), p);
            e.couleur = o[p + 4];
            e.ombre = o[p + 5];
            e.profondeur = ZBDecodeProfondeur(Prend<int16_t>(o.data(), p + 6), t->profondeurMin, t->profondeurMax);
            e.suivant = Prend<int16_t>(o.data(), p + 8);
            // -1 ends a list; any other value must be the index of an entry of this tile.
            if (e.suivant < -1 || e.suivant >= nombre) return ABIME;
        }
        for (size_t c = 0; c < cellules; ++c)
            if (t->tetes[c] < -1 || t->tetes[c] >= nombre) return ABIME;
        if (!ListesFinies(t)) return ABIME;
        ZBResumeCellules(t);
        t->lignes = Alloue<ZBLigneTuile>(size_t(h));
        if (!t->lignes) return MEMOIRE_LIGNES;
        for (int y = 0; y < h; ++y, p += LIGNE_PACKEE)
            t->lignes[y] = ZBLigneTuile{o[p], {0, 0, 0}, Prend<float>(o.data(), p + 4), Prend<float>(o.data(), p + 8)};
    }
    if (haut > 0) {
        if (o.size() - p < size_t(haut) * 2) return ABIME;
        t->pileLibre = Alloue<int16_t>(size_t(haut));
        if (!t->pileLibre) return MEMOIRE_PILE;
        std::memcpy(t->pileLibre, &o[p], size_t(haut) * 2);
        p += size_t(haut) * 2;
        t->hautLibre = t->capaciteLibre = int16_t(haut);
        for (int i = 0; i < haut; ++i)
            if (t->pileLibre[i] < 0 || t->pileLibre[i] >= nombre) return ABIME;
    }
    return LU;
}

// The sizes of the header agree with one another and with the tiles of a grid.
bool TaillesCoherentes(const ZBGrilleTuiles* g)
{
    // An empty grid is accepted if it has no tiles; the file is then just its header.
    if (g->nx == 0 && g->ny == 0) return g->tuilesX == 0 && g->tuilesY == 0;
    if (g->nx <= 0 || g->ny <= 0 || g->nx > ENTREES_MAX || g->ny > ENTREES_MAX) return false;
    return g->largeurTuile == ZB_TAILLE_TUILE && g->hauteurTuile == ZB_TAILLE_TUILE &&
           g->tuilesX == (g->nx + ZB_TAILLE_TUILE - 1) / ZB_TAILLE_TUILE &&
           g->tuilesY == (g->ny + ZB_TAILLE_TUILE - 1) / ZB_TAILLE_TUILE;
}

bool VueDiffere(const ZBRepereVue& a, const ZBRepereVue& b)
{
    // Written as a negated "close enough" so that a NaN counts as a difference. The offsets ox, oy
    // and oz are not compared.
    if (!(std::fabs(a.echelle - b.echelle) <= 0.001f)) return true;
    for (int i = 0; i < 9; ++i)
        if (!(std::fabs(a.R[i] - b.R[i]) <= 0.001f)) return true;
    return false;
}

} // namespace

int16_t ZBCodeProfondeur(float profondeur, float min, float max)
{
    // The range is cut into 32000 steps: between 10 and 20, depth 12.5 gives 2.5 * 32000 / 10 =
    // 8000. Truncation loses less than one step.
    const double code = std::trunc((double(profondeur) - min) * 32000.0 / Ecart(min, max));
    // Converting a double outside the range of int16_t is undefined, so the code is limited first;
    // a NaN becomes -32768.
    if (!(code >= -32768.0)) return code > 0 ? 32767 : -32768;
    return int16_t(std::min(code, 32767.0));
}

// The factor is 1 / 32000: code 8000 between 10 and 20 gives 10 + 10 * 0.25 = 12.5.
float ZBDecodeProfondeur(int16_t code, float min, float max) { return min + Ecart(min, max) * code * 0.00003125f; }

int ZBSauveTuiles(ZBEtatNoyau& k, const ZBGrilleTuiles* g, const char* chemin)
{
    FILE* f = OuvreFichier(chemin, "wb");
    if (!f) {
        ZBEchec(k, 756, "ZBSauveTuiles");
        SignaleFichier(chemin);
        return 1;
    }
    std::vector<uint8_t> o = Entete(g);
    bool ecrit = std::fwrite(o.data(), 1, o.size(), f) == o.size();
    if (g->tuiles)
        for (int i = 0; ecrit && i < g->tuilesX * g->tuilesY; ++i) {
            o.clear();
            AjouteTuile(o, &g->tuiles[i]);
            ecrit = std::fwrite(o.data(), 1, o.size(), f) == o.size();
        }
    // fclose stands on the left so that it runs even after a failed write. Its result counts
    // because buffered bytes may reach the disk only then.
    ecrit = std::fclose(f) == 0 && ecrit;
    if (!ecrit) {
        ZBEchec(k, 756, "ZBSauveTuiles");
        SignaleFichier(chemin);
        return 1;
    }
    return 0;
}

int ZBChargeTuiles(ZBEtatNoyau& k, ZBGrilleTuiles* g, const char* chemin, const ZBReglagesGrille* attendus,
                   const ZBRepereVue* vueAttendue, size_t* longueur)
{
    std::vector<uint8_t> o;
    // A grid that has tiles is refused before the file is opened, since the final assignment would
    // lose them.
    if (g->tuiles || !LitTout(chemin, o)) {
        ZBEchec(k, 757, "ZBChargeTuiles");
        SignaleFichier(chemin);
        return 1;
    }
    if (o.size() < ZB_ENTETE_TUILES) {
        ZBEchec(k, ABIME, "ZBChargeTuiles");
        return 1;
    }
    const int32_t actif = Prend<int32_t>(o.data(), 448);
    // The word at 448 settles the layout: 0 to 2 is taken as actif of the current header, anything
    // else as the older header. The length test above makes this read possible.
    const bool ancien = actif < 0 || actif > 2;
    const size_t entete = ancien ? ZB_ENTETE_TUILES_ANCIEN : ZB_ENTETE_TUILES;
    if (o.size() < entete) {
        ZBEchec(k, ABIME, "ZBChargeTuiles");
        return 1;
    }
    ZBGrilleTuiles lu;
    LitEntete(o.data(), ancien, &lu);
    if (!TaillesCoherentes(&lu)) {
        ZBEchec(k, ABIME, "ZBChargeTuiles");
        return 1;
    }
    if (vueAttendue && VueDiffere(lu.vue, *vueAttendue)) {
        ZBSignale(3, ZBMessage(601));
        return 1;
    }
    if (attendus && attendus->controle != lu.reglages.controle) {
        ZBSignale(3, ZBMessage(602));
        return 1;
    }
    const size_t nombre = size_t(lu.tuilesX) * size_t(lu.tuilesY);
    // Every tile has its record: a file shorter than that lies about its sizes.
    if ((o.size() - entete) / ZB_ENREGISTREMENT_TUILE < nombre) {
        ZBEchec(k, ABIME, "ZBChargeTuiles");
        return 1;
    }
    if (nombre > 0) {
        // Zeroed tiles let ZBLibereGrille walk the whole array after a failure, including tiles
        // never reached.
        lu.tuiles = static_cast<ZBTuile*>(std::calloc(nombre, sizeof(ZBTuile)));
        if (!lu.tuiles) {
            ZBEchec(k, 952, "ZBChargeTuiles");
            return 1;
        }
    }
    size_t p = entete;
    int echec = LU;
    for (int j = 0; echec == LU && j < lu.tuilesY; ++j)
        for (int i = 0; echec == LU && i < lu.tuilesX; ++i) {
            const int x0 = i * ZB_TAILLE_TUILE, y0 = j * ZB_TAILLE_TUILE;
            // The last column and row get only the cells that remain, as ZBAlloueTuiles lays them
            // out.
            echec = LitTuile(o, p, &lu.tuiles[i + j * lu.tuilesX], x0, y0, std::min(ZB_TAILLE_TUILE, lu.nx - x0),
                             std::min(ZB_TAILLE_TUILE, lu.ny - y0));
        }
    if (echec != LU) {
        ZBLibereGrille(&lu);
        ZBEchec(k, echec, "ZBChargeTuiles");
        return 1;
    }
    lu.nom = g->nom;
    if (longueur) *longueur = p;
    *g = lu;
    // The tile array now belongs to the caller's grid, and the local one gives up its pointer so
    // that there is a single owner.
    lu.tuiles = nullptr;
    return 0;
}
