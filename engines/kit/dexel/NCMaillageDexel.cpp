#include "engines/kit/dexel/NCMaillageDexel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <immintrin.h>
#include <unordered_map>

#include "engines/kit/dexel/NCSolideDexel.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"

namespace {

using Entree = NCSolideDexel::Entree;

// The rays of one grid read in place from its tiles, where each lists its entries from the
// highest down: a window's rays are mostly read once or twice, so copying them costs more
// than walking their few entries.
class Rayons {
public:
    void Prepare(const NCSolideDexel& s, int axe)
    {
        m_solide = &s;
        m_axe = axe;
    }
    // The ray's highest entry in its tile's entries, -1 when it has none.
    int Tete(int u, int v, const ZBEntree*& entrees) const
    {
        const ZBTuile* t;
        const int c = m_solide->CelluleRayon(m_axe, u, v, t);
        if (c < 0 || !t->tetes) return -1;
        entrees = t->entrees;
        return t->tetes[c];
    }
    // The lowest entry at or above p if it lies below p + 1 (false otherwise): the first in
    // [p, p + 1) by ascending depth.
    bool Dans(int u, int v, int p, Entree& entree) const
    {
        const ZBEntree* e = nullptr;
        const ZBEntree* trouvee = nullptr;
        for (int i = Tete(u, v, e); i >= 0 && e[i].profondeur >= float(p); i = e[i].suivant) trouvee = &e[i];
        if (!trouvee || !(trouvee->profondeur < float(p + 1))) return false;
        entree = NCSolideDexel::EntreeDe(*trouvee);
        return true;
    }
    // The entry nearest to the depth, the lowest of equals; false for an empty ray.
    bool Proche(int u, int v, float profondeur, Entree& entree) const
    {
        const ZBEntree* e = nullptr;
        const ZBEntree* meilleure = nullptr;
        for (int i = Tete(u, v, e); i >= 0; i = e[i].suivant)
            if (!meilleure || std::fabs(e[i].profondeur - profondeur) <= std::fabs(meilleure->profondeur - profondeur))
                meilleure = &e[i];
        if (!meilleure) return false;
        entree = NCSolideDexel::EntreeDe(*meilleure);
        return true;
    }

private:
    const NCSolideDexel* m_solide = nullptr;
    int m_axe = 0;
};

// True when no face of the grid along Z lies at a depth in [bas, haut) over the lattice
// window [i0, i1] x [j0, j1]: every ray there has all its faces below or all above, an even
// count either way. Read from the rows' depth ranges, which the cuts keep.
bool SansFaceDans(const ZBGrilleTuiles& g, int i0, int i1, int j0, int j1, float bas, float haut)
{
    if (!g.tuiles) return true;
    // Grid rows run down the lattice's j.
    const int gy0 = std::max(0, g.ny - 1 - j1), gy1 = std::min(g.ny - 1, g.ny - 1 - j0);
    const int gx0 = std::max(0, i0), gx1 = std::min(g.nx - 1, i1);
    for (int ty = gy0 / ZB_TAILLE_TUILE; ty <= gy1 / ZB_TAILLE_TUILE; ++ty)
        for (int tx = gx0 / ZB_TAILLE_TUILE; tx <= gx1 / ZB_TAILLE_TUILE; ++tx) {
            const ZBTuile& t = g.tuiles[tx + ty * g.tuilesX];
            if (t.nombre == 0 || !t.tetes || !t.lignes) continue;
            if (t.profondeurMax < bas || t.profondeurMin >= haut) continue;
            for (int y = std::max(gy0, int(t.y0)); y <= std::min(gy1, t.y1 - 1); ++y) {
                const ZBLigneTuile& r = t.lignes[y - t.y0];
                if (r.drapeau && !(r.max < bas || r.min >= haut)) return false;
            }
        }
    return true;
}

// True when no ray along Z over the lattice window has an entry between levels lo[2] and
// hi[2] + 1/2 and all have the same parity below: every point of the window is inside, or
// every one outside.
bool UniformeZ(const NCSolideDexel& solide, const int lo[3], const int hi[3])
{
    const ZBGrilleTuiles& g = *solide.Grille(2);
    if (!g.tuiles) return true;
    const float bas = float(lo[2]), haut = float(hi[2]) + 0.5f;
    // Grid rows run down the lattice's j; the window lies within the grid.
    const int gy0 = g.ny - 1 - hi[1], gy1 = g.ny - 1 - lo[1];
    const int gx0 = lo[0], gx1 = hi[0];
    int parite = -1;
    for (int ty = gy0 / ZB_TAILLE_TUILE; ty <= gy1 / ZB_TAILLE_TUILE; ++ty)
        for (int tx = gx0 / ZB_TAILLE_TUILE; tx <= gx1 / ZB_TAILLE_TUILE; ++tx) {
            const ZBTuile& t = g.tuiles[tx + ty * g.tuilesX];
            if (!t.tetes) {
                // Rays without material: none below.
                if (parite == 1) return false;
                parite = 0;
                continue;
            }
            const int y0 = std::max(gy0, int(t.y0)), y1 = std::min(gy1, t.y0 + t.h - 1);
            const int x0 = std::max(gx0, int(t.x0)), x1 = std::min(gx1, t.x0 + t.w - 1);
            for (int y = y0; y <= y1; ++y) {
                const int16_t* tetes = t.tetes + (y - t.y0) * t.w - t.x0;
                for (int x = x0; x <= x1; ++x) {
                    int dessous = 0;
                    // Entries run from the highest down.
                    for (int e = tetes[x]; e >= 0; e = t.entrees[e].suivant) {
                        const float p = t.entrees[e].profondeur;
                        if (p < bas) {
                            ++dessous;
                        } else if (p < haut) {
                            return false;
                        }
                    }
                    if (parite >= 0 && (dessous & 1) != parite) return false;
                    parite = dessous & 1;
                }
            }
        }
    return true;
}

struct Quad {
    int64_t arete; // the edge's key (CleArete)
    int cubes[4];  // local cube indices, counter-clockwise seen from outside
    // The face's cut number, material and mark, from the crossing's entry (0 without one).
    uint32_t coupe;
    uint8_t materiau, marque;
};

} // namespace

struct NCBrouillonMaillage::Donnees {
    Rayons x, y, z;
    std::vector<uint64_t> dedans;
    std::vector<const ZBEntree*> croisementsZ;
    // What a window's meshing gathers for each of its cubes, side by side: an edge's crossing
    // goes to four cubes in four rows apart, each then read and written in one place.
    // The sum and the count share one vector register: a crossing adds (x, y, z, 1) at once.
    struct Cube {
        alignas(16) float somme[4] = {0.0f, 0.0f, 0.0f, 0.0f}; // the sum of its crossings, their count
        int sommet = -1;                                       // its vertex in the output, -1 before it is made
        int coordonnees[3];                                    // its lattice coordinates, once touched
    };
    std::vector<Cube> cubes;
    std::vector<int> touches; // the cubes whose sums are not zero
    std::vector<Quad> quads;
    // A zone's mesh before it goes into the block's, or a whole block's; the number in the
    // block of each vertex of the zone; the block's free vertex numbers; the vertices an
    // update moved or made; the places of the quads of the changed edges.
    NCMaillageBloc zone, entier;
    std::vector<int> numeroZone, libres, places;
    std::vector<uint8_t> deplace;
    // Room for the cubes, all at zero.
    void Prepare(size_t nombre)
    {
        for (int c : touches) {
            Cube& cube = cubes[size_t(c)];
            _mm_store_ps(cube.somme, _mm_setzero_ps());
            cube.sommet = -1;
        }
        touches.clear();
        if (cubes.size() < nombre) cubes.resize(nombre);
    }
};

NCBrouillonMaillage::NCBrouillonMaillage() : d(std::make_unique<Donnees>()) {}
NCBrouillonMaillage::~NCBrouillonMaillage() = default;

void NCMaillageBloc::Ajoute(const NCMaillageBloc& autre)
{
    const int base = int(sommets.size() / 3);
    sommets.insert(sommets.end(), autre.sommets.begin(), autre.sommets.end());
    cles.insert(cles.end(), autre.cles.begin(), autre.cles.end());
    for (int i : autre.triangles) triangles.push_back(base + i);
    coupes.insert(coupes.end(), autre.coupes.begin(), autre.coupes.end());
    materiaux.insert(materiaux.end(), autre.materiaux.begin(), autre.materiaux.end());
    marques.insert(marques.end(), autre.marques.begin(), autre.marques.end());
    aretes.insert(aretes.end(), autre.aretes.begin(), autre.aretes.end());
}

namespace {

// Lattices whose points along each axis fit in BITS_CLE bits key their cubes and edges by
// their coordinates' bits, which an update splits with shifts; the others key their cubes by
// their rank and are meshed whole.
constexpr int BITS_CLE = 20;
constexpr int64_t MASQUE_CLE = (int64_t(1) << BITS_CLE) - 1;
bool ClesCompactes(const NCReseauDexel& R)
{
    return R.n[0] <= MASQUE_CLE && R.n[1] <= MASQUE_CLE && R.n[2] <= MASQUE_CLE;
}

// The key of the lattice edge from point q along d: ascending in the order blocks emit their
// quads (by direction, then k, j and i).
int64_t CleArete(int d, const int q[3])
{
    return (int64_t(d) << (3 * BITS_CLE)) | (int64_t(q[2]) << (2 * BITS_CLE)) | (int64_t(q[1]) << BITS_CLE) |
           int64_t(q[0]);
}

// The key of cube (ci, cj, ck), the same in every block: ascending by k, j and i (compactes:
// ClesCompactes(R), which the caller takes once).
int64_t CleCube(const NCReseauDexel& R, int ci, int cj, int ck, bool compactes)
{
    if (compactes) return (int64_t(ck) << (2 * BITS_CLE)) | (int64_t(cj) << BITS_CLE) | int64_t(ci);
    return int64_t(ci) + int64_t(R.n[0]) * (int64_t(cj) + int64_t(R.n[1]) * int64_t(ck));
}

// A window's lattice points lo .. hi and cubes clo .. chi, and their extents.
struct Fenetre {
    const int* lo;
    const int* hi;
    const int* clo;
    const int* chi;
    int W[3], CW[3];
    // False when the window holds no edge along some axis, or no cube.
    bool Mesure()
    {
        for (int a = 0; a < 3; ++a) {
            W[a] = hi[a] - lo[a] + 1;
            CW[a] = chi[a] - clo[a] + 1;
            if (W[a] < 2 || CW[a] <= 0) return false;
        }
        return true;
    }
    // The row of points along X at (j, k) in the inside words.
    size_t Rangee(int j, int k) const { return size_t((k - lo[2]) + W[2] * (j - lo[1])); }
};

// True when the window is all inside or all outside, read from the grid along Z in place: no
// face along Z reaches it, or no ray along Z changes within its levels and all agree (as most
// blocks of a solid lie).
[[gnu::always_inline]] inline bool FenetreUniforme(const NCSolideDexel& solide, const Fenetre& f)
{
    const int* lo = f.lo;
    const int* hi = f.hi;
    return SansFaceDans(*solide.Grille(2), lo[0], hi[0], lo[1], hi[1], float(lo[2]), float(hi[2]) + 0.5f) ||
           UniformeZ(solide, lo, hi);
}

// Inside and outside at the window's lattice points, each row of points along X (j, k) a
// word whose bit i - lo[0] is set inside, the rows of a column of levels one after
// another: a row's edges along X that cross are the bits where it differs from itself
// shifted by one, those along Y and Z where it differs from the next row.
// A point lies inside when an odd number of entries lie below it: level k has an entry of
// depth p below it from floor(p) + 1 up. Each ray's bit is set at the window's lowest level
// when it starts inside and flipped at each level where an entry comes below; the levels of
// a column of rows then take their states as the running exclusive or from the bottom up.
// The walk also notes, for each edge along Z of the window, the lowest entry of its ray
// in [k, k + 1): an edge along Z whose ends differ has one (an odd number of entries came
// below its upper end there), so that its crossing is read from the note, never stale.
[[gnu::always_inline]] inline void LitDedans(const NCSolideDexel& solide, const Fenetre& f,
                                             NCBrouillonMaillage::Donnees& br)
{
    static_assert(NCSolideDexel::BLOC + 3 <= 64, "a window's row of points fits in a word");
    const int* lo = f.lo;
    const int* hi = f.hi;
    const int* W = f.W;
    std::vector<uint64_t>& dedans = br.dedans;
    dedans.assign(size_t(W[1]) * size_t(W[2]), 0);
    const int niveauxZ = W[2] - 1;
    if (br.croisementsZ.size() < size_t(W[0]) * size_t(W[1]) * size_t(niveauxZ))
        br.croisementsZ.resize(size_t(W[0]) * size_t(W[1]) * size_t(niveauxZ));
    const ZBEntree** croisementsZ = br.croisementsZ.data();
    // The window lies within the grid (UniformeZ found its tiles): a row's rays are taken a
    // tile at a time, their heads side by side in the tile's row.
    const ZBGrilleTuiles& grilleZ = *solide.Grille(2);
    for (int j = lo[1]; j <= hi[1]; ++j) {
        uint64_t* colonne = dedans.data() + f.Rangee(j, lo[2]) - lo[2];
        const int gy = grilleZ.ny - 1 - j;
        const ZBTuile* tuilesRangee = grilleZ.tuiles + (gy / ZB_TAILLE_TUILE) * grilleZ.tuilesX;
        // The row's span of each tile it crosses; a ray without entries changes nothing.
        for (int debut = lo[0]; debut <= hi[0];) {
            const ZBTuile& t = tuilesRangee[debut / ZB_TAILLE_TUILE];
            const int fin = std::min(hi[0], (debut / ZB_TAILLE_TUILE + 1) * ZB_TAILLE_TUILE - 1);
            const int16_t* tetes = t.tetes ? t.tetes + (gy - t.y0) * t.w - t.x0 : nullptr;
            const ZBEntree* e = t.entrees;
            for (int i = debut; tetes && i <= fin; ++i) {
                const int tete = tetes[i];
                if (tete < 0) continue;
                const uint64_t bit = uint64_t(1) << (i - lo[0]);
                const ZBEntree** notes =
                    croisementsZ + size_t(niveauxZ) * size_t((i - lo[0]) + W[0] * (j - lo[1])) - (lo[2] + 1);
                int dessous = 0;
                for (int n = tete; n >= 0; n = e[n].suivant) {
                    // floor(p) + 1 by truncation, which the processor does in one instruction
                    // where floor is a call: the depths lie well within an int.
                    const float p = e[n].profondeur;
                    const int tronque = int(p);
                    const int niveau = tronque - (float(tronque) > p) + 1;
                    if (niveau <= lo[2]) {
                        ++dessous;
                    } else if (niveau <= hi[2]) {
                        colonne[niveau] ^= bit;
                        notes[niveau] = &e[n];
                    }
                }
                if (dessous & 1) colonne[lo[2]] ^= bit;
            }
            debut = fin + 1;
        }
        for (int k = lo[2] + 1; k <= hi[2]; ++k) colonne[k] ^= colonne[k - 1];
    }
}

// The crossings of the window's edges along d that cross, added to their four cubes' sums,
// and the quads of those owned (their origins within e, a box, and their four cubes in the
// window's): the crossing read from the ray of the edge's own direction, along Z from the
// note LitDedans left.
[[gnu::always_inline]] inline void RassembleDirection(int d, const Fenetre& f, const int (&e)[2][3],
                                                      NCBrouillonMaillage::Donnees& br)
{
    const int* lo = f.lo;
    const int* hi = f.hi;
    const int* clo = f.clo;
    const int* chi = f.chi;
    const int* W = f.W;
    const int* CW = f.CW;
    const std::vector<uint64_t>& dedans = br.dedans;
    const int niveauxZ = W[2] - 1;
    const ZBEntree* const* croisementsZ = br.croisementsZ.data();
    const Rayons& x = br.x;
    const Rayons& y = br.y;
    const Rayons& z = br.z;
    NCBrouillonMaillage::Donnees::Cube* travail = br.cubes.data();
    std::vector<Quad>& quads = br.quads;

    static const int da1[4] = {-1, 0, 0, -1}, da2[4] = {-1, -1, 0, 0};
    const int a1 = (d + 1) % 3, a2 = (d + 2) % 3;
    int e0[3] = {lo[0], lo[1], lo[2]}, e1[3] = {hi[0], hi[1], hi[2]};
    e1[d] = hi[d] - 1;
    // The row's edges, bit i - lo[0] for the edge from i.
    const uint64_t aretesRangee = (uint64_t(1) << (e1[0] - e0[0] + 1)) - 1;
    // The next row along Y or Z.
    const size_t suivante = d == 1 ? size_t(W[2]) : 1;
    // Each cube's edges i where it lies in the window's cubes, as bits i - lo[0] like
    // the row's.
    const auto bits = [&](int de, int a) {
        de = std::max(de, lo[0]);
        return de > a ? uint64_t(0) : ((uint64_t(2) << (a - lo[0])) - 1) & ~((uint64_t(1) << (de - lo[0])) - 1);
    };
    // The four cubes around an edge, counter-clockwise about its direction, lie off the
    // edge's point by these steps; along X their edges within the window's cubes are the
    // same in every row.
    int pas[4][3];
    uint64_t bitsX[4];
    for (int c = 0; c < 4; ++c) {
        pas[c][0] = pas[c][1] = pas[c][2] = 0;
        pas[c][a1] += da1[c];
        pas[c][a2] += da2[c];
        bitsX[c] = bits(clo[0] - pas[c][0], chi[0] - pas[c][0]);
    }
    const uint64_t emisesX = bits(e[0][0], e[1][0]);
    for (int k = e0[2]; k <= e1[2]; ++k) {
        const uint64_t* rangee = dedans.data() + f.Rangee(e0[1], k);
        for (int j = e0[1]; j <= e1[1]; ++j, rangee += W[2]) {
            // The row's edges whose two ends differ; none crosses a surface in most rows.
            const uint64_t ligne = *rangee;
            const uint64_t voisine = d == 0 ? ligne >> 1 : rangee[suivante];
            uint64_t differe = (ligne ^ voisine) & aretesRangee;
            if (!differe) continue;
            // The four cubes' coordinates across X are the row's, their index one along X
            // from a base; those across the window's cubes are none. The edges owned are
            // those whose four cubes all lie in the window's.
            int base[4];
            uint64_t valides[4];
            for (int c = 0; c < 4; ++c) {
                const int cj = j + pas[c][1], ck = k + pas[c][2];
                const bool dedansRangee = cj >= clo[1] && cj <= chi[1] && ck >= clo[2] && ck <= chi[2];
                valides[c] = dedansRangee ? bitsX[c] : 0;
                base[c] = pas[c][0] - clo[0] + CW[0] * ((cj - clo[1]) + CW[1] * (ck - clo[2]));
            }
            const uint64_t emises = j >= e[0][1] && j <= e[1][1] && k >= e[0][2] && k <= e[1][2]
                                        ? emisesX & valides[0] & valides[1] & valides[2] & valides[3]
                                        : 0;
            // Edge keys run along the row.
            const int q0[3] = {0, j, k};
            const int64_t cleRangee = CleArete(d, q0);
            for (; differe; differe &= differe - 1) {
                const int i = e0[0] + __builtin_ctzll(differe);
                const bool s0 = (ligne >> (i - e0[0])) & 1;
                const int q[3] = {i, j, k};
                // The crossing along the edge, from the ray of the edge's own direction.
                Entree entree{0.0f, 0, 0, 0};
                float t;
                bool croise;
                if (d == 2) {
                    entree = NCSolideDexel::EntreeDe(
                        *croisementsZ[size_t(niveauxZ) * size_t((i - lo[0]) + W[0] * (j - lo[1])) + size_t(k - lo[2])]);
                    croise = true;
                } else {
                    croise = d == 0 ? x.Dans(j, k, i, entree) : y.Dans(k, i, j, entree);
                }
                if (croise) {
                    t = std::clamp(entree.profondeur - float(q[d]), 0.0f, 1.0f);
                } else {
                    t = 0.5f;
                    z.Proche(i, j, float(k), entree);
                }
                float p[3] = {float(i), float(j), float(k)};
                p[d] += t;
                const __m128 ajout = _mm_setr_ps(p[0], p[1], p[2], 1.0f);
                int cubes[4];
                for (int c = 0; c < 4; ++c) {
                    cubes[c] = (valides[c] >> (i - e0[0])) & 1 ? base[c] + i : -1;
                    if (cubes[c] < 0) continue;
                    NCBrouillonMaillage::Donnees::Cube& cube = travail[cubes[c]];
                    if (cube.somme[3] == 0.0f) {
                        br.touches.push_back(cubes[c]);
                        int* m = cube.coordonnees;
                        m[0] = i + pas[c][0];
                        m[1] = j + pas[c][1];
                        m[2] = k + pas[c][2];
                    }
                    _mm_store_ps(cube.somme, _mm_add_ps(_mm_load_ps(cube.somme), ajout));
                }
                if (!((emises >> (i - e0[0])) & 1)) continue;
                Quad quad;
                quad.arete = cleRangee + i;
                // Material below along the edge: the surface faces along +d.
                if (s0) {
                    for (int c = 0; c < 4; ++c) quad.cubes[c] = cubes[c];
                } else {
                    for (int c = 0; c < 4; ++c) quad.cubes[c] = cubes[3 - c];
                }
                quad.coupe = entree.identifiant;
                quad.materiau = entree.materiau;
                quad.marque = entree.marque;
                quads.push_back(quad);
            }
        }
    }
}

// The triangles of the gathered quads into out, two a quad split along its shorter diagonal,
// and a vertex for each touched cube that a quad uses, the mean of its crossings, in the
// order the quads first use them. Every quad has its four cubes (each a vertex).
[[gnu::always_inline]] inline void EcritQuads(const NCReseauDexel& R, NCBrouillonMaillage::Donnees& br,
                                              NCMaillageBloc& out)
{
    const std::vector<Quad>& quads = br.quads;
    NCBrouillonMaillage::Donnees::Cube* travail = br.cubes.data();
    // Two triangles a quad, and at most a vertex a touched cube: the arrays are sized once and
    // written in place.
    const size_t nq = quads.size();
    out.triangles.resize(6 * nq);
    out.coupes.resize(2 * nq);
    out.materiaux.resize(2 * nq);
    out.marques.resize(2 * nq);
    out.aretes.resize(nq);
    out.sommets.resize(3 * br.touches.size());
    out.cles.resize(br.touches.size());
    float* sommetsSortie = out.sommets.data();
    int64_t* clesSortie = out.cles.data();
    int sommets = 0;

    const double h = R.cellule;
    const bool compactes = ClesCompactes(R);
    auto sommet = [&](int c) {
        NCBrouillonMaillage::Donnees::Cube& cube = travail[c];
        int& v = cube.sommet;
        if (v >= 0) return v;
        const float n = std::max(1.0f, cube.somme[3]);
        const int* m = cube.coordonnees;
        const float* somme = cube.somme;
        float* p = sommetsSortie + 3 * size_t(sommets);
        for (int a = 0; a < 3; ++a) p[a] = float(R.origine[a] + double(somme[a] / n) * h);
        clesSortie[sommets] = CleCube(R, m[0], m[1], m[2], compactes);
        v = sommets++;
        return v;
    };
    auto distance2 = [](const float* a, const float* b) {
        const float x = a[0] - b[0], y = a[1] - b[1], z = a[2] - b[2];
        return x * x + y * y + z * z;
    };
    int* trianglesSortie = out.triangles.data();
    uint32_t* coupes = out.coupes.data();
    uint8_t* materiaux = out.materiaux.data();
    uint8_t* marques = out.marques.data();
    int64_t* aretes = out.aretes.data();
    for (size_t iq = 0; iq < nq; ++iq) {
        const Quad& q = quads[iq];
        const int v[4] = {sommet(q.cubes[0]), sommet(q.cubes[1]), sommet(q.cubes[2]), sommet(q.cubes[3])};
        // Split along the shorter diagonal: (0 1 2) (0 2 3) or (0 1 3) (1 2 3).
        static const int coins[2][6] = {{0, 1, 2, 0, 2, 3}, {0, 1, 3, 1, 2, 3}};
        const float* p[4] = {sommetsSortie + 3 * size_t(v[0]), sommetsSortie + 3 * size_t(v[1]),
                             sommetsSortie + 3 * size_t(v[2]), sommetsSortie + 3 * size_t(v[3])};
        const int* c = coins[distance2(p[0], p[2]) <= distance2(p[1], p[3]) ? 0 : 1];
        int* t = trianglesSortie + 6 * iq;
        for (int k = 0; k < 6; ++k) t[k] = v[c[k]];
        // (The four cubes are distinct, and so are their vertices: no triangle is flat.)
        aretes[iq] = q.arete;
        coupes[2 * iq] = coupes[2 * iq + 1] = q.coupe;
        materiaux[2 * iq] = materiaux[2 * iq + 1] = q.materiau;
        marques[2 * iq] = marques[2 * iq + 1] = q.marque;
    }
    out.sommets.resize(3 * size_t(sommets));
    out.cles.resize(size_t(sommets));
}

// The quads of the owned edges within emet[d] (a box of edge origins for each direction)
// over the lattice window lo .. hi, whose four cubes lie in clo .. chi; a cube's vertex is
// the mean of the crossings along its twelve edges, summed in the same order whatever the
// window. False when no triangle is made.
bool MailleFenetre(const NCSolideDexel& solide, const int lo[3], const int hi[3], const int clo[3], const int chi[3],
                   const int emet[3][2][3], NCMaillageBloc& out, NCBrouillonMaillage::Donnees& br)
{
    // The arrays are written whole at their new sizes, not cleared first: only what they
    // grow by is filled. Empty when no triangle is made.
    const auto vide = [&] {
        out.Vide();
        return false;
    };
    out.toutChange = true;
    out.trianglesChanges.clear();
    out.sommetsChanges.clear();
    Fenetre f{lo, hi, clo, chi, {}, {}};
    if (!f.Mesure() || FenetreUniforme(solide, f)) return vide();
    br.z.Prepare(solide, 2);
    LitDedans(solide, f, br);
    // The rays along X and Y give the crossings of the edges of their direction: read only
    // where an edge crosses.
    br.x.Prepare(solide, 0);
    br.y.Prepare(solide, 1);
    // The cubes' sums stay zero between blocks: only the cubes a block touched are reset.
    br.Prepare(size_t(f.CW[0]) * size_t(f.CW[1]) * size_t(f.CW[2]));
    br.quads.clear();
    for (int d = 0; d < 3; ++d) RassembleDirection(d, f, emet[d], br);
    if (br.quads.empty()) return vide();
    EcritQuads(solide.Reseau(), br, out);
    return !out.triangles.empty();
}

// The block's window, cubes and owned edges.
struct CadreBloc {
    int b[3], lo[3], hi[3], clo[3], chi[3];
    bool Prepare(const NCSolideDexel& solide, int bi, int bj, int bk)
    {
        const NCReseauDexel& R = solide.Reseau();
        if (!R.Valide()) return false;
        constexpr int B = NCSolideDexel::BLOC;
        b[0] = bi * B;
        b[1] = bj * B;
        b[2] = bk * B;
        solide.FenetreBloc(bi, bj, bk, lo, hi);
        for (int a = 0; a < 3; ++a) {
            if (b[a] >= R.n[a] || hi[a] - lo[a] < 1) return false;
            // The cubes whose vertices the block needs: corners c .. c + 1 inside the window.
            clo[a] = std::max(lo[a], b[a] - 1);
            chi[a] = std::min(hi[a] - 1, b[a] + B - 1);
            if (chi[a] < clo[a]) return false;
        }
        return true;
    }
    void Possedees(int emet[3][2][3]) const
    {
        for (int d = 0; d < 3; ++d)
            for (int a = 0; a < 3; ++a) {
                emet[d][0][a] = b[a];
                emet[d][1][a] = b[a] + NCSolideDexel::BLOC - 1;
            }
    }
};

// The cubes an update in place works on: the changed ones within the block's (a), and those
// of the quads of the edges around them (n, a cube more each way within the block's).
struct ZoneMiseAJour {
    int alo[3], ahi[3], nlo[3], nhi[3];
    int64_t volume = 1, volumeBloc = 1; // the n cubes' count, the block's
    // False when the zone misses the block's cubes.
    bool Prepare(const NCSolideDexel::ZoneCubes& zone, const CadreBloc& c)
    {
        for (int a = 0; a < 3; ++a) {
            alo[a] = std::max(zone.lo[a], c.clo[a]);
            ahi[a] = std::min(zone.hi[a], c.chi[a]);
            if (alo[a] > ahi[a]) return false;
            nlo[a] = std::max(alo[a] - 1, c.clo[a]);
            nhi[a] = std::min(ahi[a] + 1, c.chi[a]);
            volume *= nhi[a] - nlo[a] + 1;
            volumeBloc *= c.chi[a] - c.clo[a] + 1;
        }
        return true;
    }
};

// A block's mesh m brought up to date from the zone's mesh (local: the quads of the owned
// edges around the changed cubes, meshed over the zone's n cubes, whose vertices those cubes
// note in the scratch): the vertices keep their numbers, the quads their places, then the
// numbers left free are given back or parked. What changed is marked while the marks cover
// the mesh.
class MiseAJourEnPlace {
public:
    MiseAJourEnPlace(NCMaillageBloc& maillage, const NCMaillageBloc& zoneMaillage,
                     NCBrouillonMaillage::Donnees& brouillon, const ZoneMiseAJour& zone)
        : m(maillage), local(zoneMaillage), br(brouillon), z(zone),
          marque(!m.toutChange && m.trianglesChanges.size() == m.NombreTriangles() &&
                 m.sommetsChanges.size() == m.cles.size())
    {
        if (!marque) m.toutChange = true;
    }

    NCMaillageDexel::Etat Applique(const int emet[3][2][3])
    {
        NumeroteSommets();
        AjouteSommets();
        if (!PlaceQuads(emet)) {
            m.Vide();
            return NCMaillageDexel::VIDE;
        }
        return RangeNumerosLibres();
    }

private:
    // The vertices keep their numbers: an old vertex of a zone's cube takes the zone's vertex;
    // one of a changed cube that the zone no longer has is gone (every quad around a changed
    // cube is the zone's), its number free (key -1). The cubes come out of the keys by shifts.
    [[gnu::always_inline]] void NumeroteSommets()
    {
        const size_t na = m.cles.size(), nz = local.cles.size();
        numeroZone.assign(nz, -1);
        libres.clear();
        // The vertices whose positions changed or that are new: a quad of the zone that uses one
        // changed even where its numbers are those of the quad in its place.
        deplace.assign(na + nz, 0);
        const int* nlo = z.nlo;
        const int* alo = z.alo;
        const int NW[3] = {z.nhi[0] - nlo[0] + 1, z.nhi[1] - nlo[1] + 1, z.nhi[2] - nlo[2] + 1};
        const int AW[3] = {z.ahi[0] - alo[0] + 1, z.ahi[1] - alo[1] + 1, z.ahi[2] - alo[2] + 1};
        for (size_t v = 0; v < na; ++v) {
            const int64_t k = m.cles[v];
            if (k < 0) {
                libres.push_back(int(v));
                continue;
            }
            const int ci = int(k & MASQUE_CLE), cj = int((k >> BITS_CLE) & MASQUE_CLE), ck = int(k >> (2 * BITS_CLE));
            if (!(unsigned(ci - nlo[0]) < unsigned(NW[0]) && unsigned(cj - nlo[1]) < unsigned(NW[1]) &&
                  unsigned(ck - nlo[2]) < unsigned(NW[2])))
                continue;
            // (The zone's cubes hold their vertices' numbers only when the zone made some.)
            const int s =
                nz > 0 ? br.cubes[size_t((ci - nlo[0]) + NW[0] * ((cj - nlo[1]) + NW[1] * (ck - nlo[2])))].sommet : -1;
            if (s >= 0) {
                numeroZone[size_t(s)] = int(v);
                float* p = &m.sommets[3 * v];
                const float* q = &local.sommets[3 * size_t(s)];
                if (std::memcmp(p, q, 3 * sizeof(float)) != 0) {
                    std::memcpy(p, q, 3 * sizeof(float));
                    MarqueSommet(v);
                }
            } else if (unsigned(ci - alo[0]) < unsigned(AW[0]) && unsigned(cj - alo[1]) < unsigned(AW[1]) &&
                       unsigned(ck - alo[2]) < unsigned(AW[2])) {
                libres.push_back(int(v));
                m.cles[v] = -1;
                change = true;
            }
        }
    }

    // A new vertex of the zone takes a free number or comes last. Arrays that grow take an
    // eighth more room, so that they are seldom made again.
    [[gnu::always_inline]] void AjouteSommets()
    {
        const size_t na = m.cles.size(), nz = local.cles.size();
        size_t sansNumero = 0;
        for (size_t s = 0; s < nz; ++s) sansNumero += numeroZone[s] < 0;
        const size_t besoin = na + (sansNumero > libres.size() ? sansNumero - libres.size() : 0);
        if (m.cles.capacity() < besoin) {
            const size_t place = besoin + besoin / 8;
            m.cles.reserve(place);
            m.sommets.reserve(3 * place);
            if (marque) m.sommetsChanges.reserve(place);
        }
        for (size_t s = 0; s < nz; ++s) {
            if (numeroZone[s] >= 0) continue;
            const float* p = &local.sommets[3 * s];
            size_t v;
            if (pris < libres.size()) {
                v = size_t(libres[pris++]);
                std::memcpy(&m.sommets[3 * v], p, 3 * sizeof(float));
            } else {
                v = m.cles.size();
                m.sommets.insert(m.sommets.end(), p, p + 3);
                if (marque) m.sommetsChanges.push_back(0);
            }
            m.cles.resize(std::max(m.cles.size(), v + 1));
            m.cles[v] = local.cles[s];
            numeroZone[s] = int(v);
            MarqueSommet(v);
        }
    }

    // The quads keep their places: the zone's take those of the old quads of the changed
    // edges (those within emet), in order, or come last; the places left over take the last
    // quads. False when no quad is left.
    [[gnu::always_inline]] bool PlaceQuads(const int emet[3][2][3])
    {
        const size_t qa = m.aretes.size(), qz = local.aretes.size();
        ListePlaces(emet);
        size_t nq = qa;
        if (qz > places.size()) Dimensionne(qa + qz - places.size());
        {
            // The arrays stay where they are through the walk: read through their data.
            const size_t nombre = places.size();
            const int* enPlace = places.data();
            const int* coinsZone = local.triangles.data();
            const int* numeros = numeroZone.data();
            const uint8_t* deplaces = deplace.data();
            for (size_t j = 0; j < qz; ++j) {
                const size_t q = j < nombre ? size_t(enPlace[j]) : nq++;
                int t[6];
                for (size_t e = 0; e < 6; ++e) t[e] = numeros[size_t(coinsZone[6 * j + e])];
                int* o = m.triangles.data() + 6 * q;
                if (q < qa) {
                    bool meme = m.aretes[q] == local.aretes[j] && std::memcmp(o, t, sizeof t) == 0 &&
                                std::memcmp(&m.coupes[2 * q], &local.coupes[2 * j], 2 * sizeof(uint32_t)) == 0 &&
                                std::memcmp(&m.materiaux[2 * q], &local.materiaux[2 * j], 2) == 0 &&
                                std::memcmp(&m.marques[2 * q], &local.marques[2 * j], 2) == 0;
                    for (size_t e = 0; meme && e < 6; ++e) meme = !deplaces[size_t(t[e])];
                    if (meme) continue;
                }
                CopieQuad(q, local, j);
                std::memcpy(o, t, sizeof t);
            }
        }
        // The places left over, ascending: the last quad goes to the lowest, or goes when it is one.
        size_t bas = std::min(qz, places.size()), haut = places.size();
        while (bas < haut) {
            --nq;
            change = true;
            if (size_t(places[haut - 1]) == nq) {
                --haut;
                continue;
            }
            const size_t q = size_t(places[bas++]);
            CopieQuad(q, m, nq);
            std::memcpy(&m.triangles[6 * q], &m.triangles[6 * nq], 6 * sizeof(int));
        }
        if (nq < qa) Dimensionne(nq);
        return nq != 0;
    }

    // The places of the old quads whose edges lie within emet, ascending. (An edge's
    // coordinates lie in a box when each less the box's lowest is, unsigned, at most its
    // extent; the test runs without a branch.)
    [[gnu::always_inline]] void ListePlaces(const int emet[3][2][3])
    {
        uint32_t bas0[3][3], etendue[3][3];
        for (int d = 0; d < 3; ++d)
            for (int a = 0; a < 3; ++a) {
                bas0[d][a] = uint32_t(emet[d][0][a]);
                etendue[d][a] = emet[d][1][a] >= emet[d][0][a] ? uint32_t(emet[d][1][a] - emet[d][0][a]) : 0;
                if (emet[d][1][a] < emet[d][0][a]) bas0[d][a] = uint32_t(INT_MAX);
            }
        const auto emise = [&](int64_t cle) {
            const int d = int(cle >> (3 * BITS_CLE));
            const uint32_t q0 = uint32_t(cle & MASQUE_CLE), q1 = uint32_t((cle >> BITS_CLE) & MASQUE_CLE),
                           q2 = uint32_t((cle >> (2 * BITS_CLE)) & MASQUE_CLE);
            return (q0 - bas0[d][0] <= etendue[d][0]) & (q1 - bas0[d][1] <= etendue[d][1]) &
                   (q2 - bas0[d][2] <= etendue[d][2]);
        };
        const size_t qa = m.aretes.size();
        if (places.size() < qa) places.resize(qa);
        size_t nombrePlaces = 0;
        const int64_t* aretes = m.aretes.data();
        int* p = places.data();
        for (size_t q = 0; q < qa; ++q) {
            p[nombrePlaces] = int(q);
            nombrePlaces += emise(aretes[q]);
        }
        places.resize(nombrePlaces);
    }

    // Once an eighth of the numbers are free, the last vertices take the free numbers below
    // them and the triangles that use them follow: the mesh has no free number left. Else
    // free numbers take the position of a vertex in use, so that the points' box is the
    // surface's.
    [[gnu::always_inline]] NCMaillageDexel::Etat RangeNumerosLibres()
    {
        if (8 * (libres.size() - pris) > m.cles.size()) {
            RendNumerosLibres();
            return NCMaillageDexel::PLEIN;
        }
        const float* ancre = &m.sommets[3 * size_t(m.triangles[0])];
        for (size_t l = pris; l < libres.size(); ++l) {
            const size_t v = size_t(libres[l]);
            float* p = &m.sommets[3 * v];
            if (std::memcmp(p, ancre, 3 * sizeof(float)) != 0) {
                std::memcpy(p, ancre, 3 * sizeof(float));
                MarqueSommet(v);
            }
        }
        return change ? NCMaillageDexel::PLEIN : NCMaillageDexel::INCHANGE;
    }

    [[gnu::always_inline]] void RendNumerosLibres()
    {
        const size_t vivants = m.cles.size() - (libres.size() - pris);
        // The zone's numbers are no longer needed: their array holds the new numbers.
        std::vector<int>& numero = numeroZone;
        numero.assign(m.cles.size() - vivants, -1);
        size_t haut = m.cles.size();
        for (size_t l = pris; l < libres.size(); ++l) {
            const size_t v = size_t(libres[l]);
            if (v >= vivants) continue;
            while (m.cles[haut - 1] < 0) --haut;
            const size_t u = --haut;
            numero[u - vivants] = int(v);
            m.cles[v] = m.cles[u];
            std::memcpy(&m.sommets[3 * v], &m.sommets[3 * u], 3 * sizeof(float));
            MarqueSommet(v);
        }
        int* t = m.triangles.data();
        for (size_t c = 0; c < m.triangles.size(); ++c)
            if (size_t(t[c]) >= vivants) {
                t[c] = numero[size_t(t[c]) - vivants];
                if (marque) m.trianglesChanges[c / 3] = 1;
            }
        m.cles.resize(vivants);
        m.sommets.resize(3 * vivants);
        if (marque) m.sommetsChanges.resize(vivants);
    }

    [[gnu::always_inline]] void MarqueSommet(size_t v)
    {
        deplace[v] = 1;
        if (marque) m.sommetsChanges[v] = 1;
        change = true;
    }

    // The quad arrays at a count of quads, growing by an eighth more; a quad that comes last
    // is new.
    [[gnu::always_inline]] void Dimensionne(size_t quads)
    {
        if (m.aretes.capacity() < quads) {
            const size_t place = quads + quads / 8;
            m.triangles.reserve(6 * place);
            m.coupes.reserve(2 * place);
            m.materiaux.reserve(2 * place);
            m.marques.reserve(2 * place);
            m.aretes.reserve(place);
            if (marque) m.trianglesChanges.reserve(2 * place);
        }
        m.triangles.resize(6 * quads);
        m.coupes.resize(2 * quads);
        m.materiaux.resize(2 * quads);
        m.marques.resize(2 * quads);
        m.aretes.resize(quads);
        if (marque) m.trianglesChanges.resize(2 * quads, 1);
    }

    // Quad j of a mesh into place q but for its corners: edge, cuts, materials and marks.
    [[gnu::always_inline]] void CopieQuad(size_t q, const NCMaillageBloc& depuis, size_t j)
    {
        for (size_t e = 0; e < 2; ++e) {
            m.coupes[2 * q + e] = depuis.coupes[2 * j + e];
            m.materiaux[2 * q + e] = depuis.materiaux[2 * j + e];
            m.marques[2 * q + e] = depuis.marques[2 * j + e];
        }
        m.aretes[q] = depuis.aretes[j];
        if (marque) m.trianglesChanges[2 * q] = m.trianglesChanges[2 * q + 1] = 1;
        change = true;
    }

    NCMaillageBloc& m;
    const NCMaillageBloc& local;
    NCBrouillonMaillage::Donnees& br;
    const ZoneMiseAJour& z;
    // The scratch's arrays: the number in the block of each vertex of the zone, the block's
    // free numbers, the vertices an update moved or made, the places of the quads of the
    // changed edges.
    std::vector<int>& numeroZone = br.numeroZone;
    std::vector<int>& libres = br.libres;
    std::vector<uint8_t>& deplace = br.deplace;
    std::vector<int>& places = br.places;
    const bool marque; // the marks of what changed are kept
    bool change = false;
    size_t pris = 0; // the free numbers new vertices took
};

} // namespace

bool NCMaillageDexel::MailleBloc(const NCSolideDexel& solide, int bi, int bj, int bk, NCMaillageBloc& out,
                                 NCBrouillonMaillage& brouillon)
{
    CadreBloc c;
    if (!c.Prepare(solide, bi, bj, bk)) {
        out.Vide();
        return false;
    }
    int emet[3][2][3];
    c.Possedees(emet);
    return MailleFenetre(solide, c.lo, c.hi, c.clo, c.chi, emet, out, *brouillon.d);
}

NCMaillageDexel::Etat NCMaillageDexel::MetAJourBloc(const NCSolideDexel& solide, int bi, int bj, int bk,
                                                    const NCSolideDexel::ZoneCubes& zone, NCMaillageBloc& m,
                                                    NCBrouillonMaillage& brouillon)
{
    CadreBloc c;
    if (!c.Prepare(solide, bi, bj, bk)) {
        if (m.triangles.empty() && m.cles.empty()) return INCHANGE;
        m.Vide();
        return VIDE;
    }
    ZoneMiseAJour z;
    if (!z.Prepare(zone, c)) return INCHANGE;
    NCBrouillonMaillage::Donnees& br = *brouillon.d;
    // Updating in place gains nothing over nearly the whole block, nor in a mesh without its
    // quads' edges, nor on a lattice too large for the keys it splits.
    if (10 * z.volume > 9 * z.volumeBloc || 2 * m.aretes.size() != m.NombreTriangles() ||
        !ClesCompactes(solide.Reseau())) {
        int emet[3][2][3];
        c.Possedees(emet);
        NCMaillageBloc& neuf = br.entier;
        const bool plein = MailleFenetre(solide, c.lo, c.hi, c.clo, c.chi, emet, neuf, br);
        if (plein ? neuf.Egal(m) : m.triangles.empty() && m.cles.empty()) return INCHANGE;
        // The old mesh's arrays stay in the scratch for the next block meshed whole.
        std::swap(m, neuf);
        return plein ? PLEIN : VIDE;
    }
    // The owned edges along d whose four cubes meet the changed ones, meshed over the window
    // of the zone's cubes.
    int emet[3][2][3];
    for (int d = 0; d < 3; ++d)
        for (int a = 0; a < 3; ++a) {
            emet[d][0][a] = std::max(c.b[a], z.alo[a]);
            emet[d][1][a] = std::min(c.b[a] + NCSolideDexel::BLOC - 1, a == d ? z.ahi[a] : z.ahi[a] + 1);
        }
    int wlo[3], whi[3];
    for (int a = 0; a < 3; ++a) {
        wlo[a] = z.nlo[a];
        whi[a] = std::min(c.hi[a], z.nhi[a] + 1);
    }
    MailleFenetre(solide, wlo, whi, z.nlo, z.nhi, emet, br.zone, br);
    return MiseAJourEnPlace(m, br.zone, br, z).Applique(emet);
}

void NCMaillageDexel::Maille(const NCSolideDexel& solide, NCMaillageBloc& out)
{
    out.Vide();
    NCMaillageBloc bloc;
    NCBrouillonMaillage brouillon;
    std::unordered_map<int64_t, int> index;
    for (int k = 0; k < solide.NombreBlocs(2); ++k)
        for (int j = 0; j < solide.NombreBlocs(1); ++j)
            for (int i = 0; i < solide.NombreBlocs(0); ++i)
                if (MailleBloc(solide, i, j, k, bloc, brouillon)) AjouteSoude(out, bloc, index);
}

void NCMaillageDexel::AjouteSoude(NCMaillageBloc& out, const NCMaillageBloc& bloc,
                                  std::unordered_map<int64_t, int>& index)
{
    const size_t n = bloc.NombreTriangles();
    // The quads in edge order (a block meshed whole has them so).
    const bool quads = 2 * bloc.aretes.size() == n;
    std::vector<int> ordre;
    if (quads) {
        ordre.resize(n / 2);
        for (size_t q = 0; q < ordre.size(); ++q) ordre[q] = int(q);
        if (!std::is_sorted(bloc.aretes.begin(), bloc.aretes.end()))
            std::sort(ordre.begin(), ordre.end(),
                      [&](int a, int b) { return bloc.aretes[size_t(a)] < bloc.aretes[size_t(b)]; });
    }
    std::vector<int> local(bloc.cles.size(), -1);
    const auto soude = [&](int v) {
        if (local[size_t(v)] >= 0) return;
        const auto r = index.emplace(bloc.cles[size_t(v)], int(out.cles.size()));
        if (r.second) {
            out.cles.push_back(bloc.cles[size_t(v)]);
            out.sommets.insert(out.sommets.end(), &bloc.sommets[3 * size_t(v)], &bloc.sommets[3 * size_t(v)] + 3);
        }
        local[size_t(v)] = r.first->second;
    };
    const auto triangle = [&](size_t t) {
        for (size_t c = 0; c < 3; ++c) out.triangles.push_back(local[size_t(bloc.triangles[3 * t + c])]);
        out.coupes.push_back(bloc.coupes[t]);
        out.materiaux.push_back(bloc.materiaux[t]);
        out.marques.push_back(bloc.marques[t]);
    };
    if (!quads) {
        for (size_t t = 0; t < n; ++t) {
            for (size_t c = 0; c < 3; ++c) soude(bloc.triangles[3 * t + c]);
            triangle(t);
        }
        return;
    }
    for (const int q : ordre) {
        // Its corners in the order its meshing numbered them: (0 1 2) (0 2 3) or (0 1 3) (1 2 3).
        const int* a = &bloc.triangles[6 * size_t(q)];
        soude(a[0]);
        soude(a[1]);
        soude(a[3] == a[0] ? a[2] : a[4]);
        soude(a[5]);
        triangle(2 * size_t(q));
        triangle(2 * size_t(q) + 1);
    }
}
