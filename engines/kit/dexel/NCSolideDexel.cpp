/*
 * Keeps a solid as three grids of tiles, one an axis, where each ray lists the depths at which it
 * crosses the surface, in lattice units. Dimensionne makes the grids, RemplitTriangles or
 * EcritRayon fill them, and LitRayon gives a ray back in ascending order, paired as entry and
 * exit. Whole-solid operations rewrite the rays one by one, then call Resume and NoteToutModifie.
 * The notes of changed cubes and tiles, with the display marks on the tiles, let meshing, the
 * volume, the byte count and a following copy redo changed places only. MaillagesAJour clears the
 * display marks, so whatever depends on them is brought up to date first.
 */
#include "engines/kit/dexel/NCSolideDexel.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <immintrin.h>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/tiles/ZBFacettes.h"

namespace {

using Entree = NCSolideDexel::Entree;

// The view of the grid whose rays run along axe: grid x along u, grid rows down v, depth
// along the axis, in lattice units.
ZBRepereVue VueGrille(const NCReseauDexel& r, int axe)
{
    // R only permutes the axes, so its transpose is its inverse. The oy offset sends lattice index
    // v to v - (n - 1): with n = 10, index 9 falls on 0 and index 0 on -9, which is why
    // TuilesFenetre turns v round to find a row.
    const int u = AxeU(axe), v = AxeV(axe);
    ZBRepereVue vue{};
    vue.drapeau = 1;
    vue.echelle = float(1.0 / r.cellule);
    std::fill(vue.R, vue.R + 9, 0.0f);
    vue.R[u * 3 + 0] = 1.0f;
    vue.R[v * 3 + 1] = 1.0f;
    vue.R[axe * 3 + 2] = 1.0f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) vue.Rinv[i * 3 + j] = vue.R[j * 3 + i];
    const double s = 1.0 / r.cellule;
    vue.ox = float(-r.origine[u] * s);
    vue.oy = float(-(r.n[v] - 1) - r.origine[v] * s);
    vue.oz = float(-r.origine[axe] * s);
    return vue;
}

// The bytes of a tile's arrays: entries, heads, colours and display depths, row summaries and
// free stack.
uint32_t OctetsTuile(const ZBTuile& t)
{
    // A tile whose arrays were not made yet costs nothing here; Memoire counts the tile structure
    // itself apart.
    if (!t.tetes) return 0;
    const size_t cellules = size_t(t.w) * size_t(t.h);
    return uint32_t(size_t(t.capacite) * sizeof(ZBEntree) + cellules * (sizeof(int16_t) + 1 + sizeof(float)) +
                    size_t(t.h) * sizeof(ZBLigneTuile) + size_t(t.capaciteLibre) * sizeof(int16_t));
}

// Releases the entries of a cell and empties it.
void VideCellule(ZBTuile* t, int cellule)
{
    // The link is read before the entry is released, as the slot then goes to the free stack. The
    // head is reset last, and the cell then reads as an empty ray.
    ZBCompteRendu compteRendu;
    for (int e = t->tetes[cellule]; e >= 0;) {
        const int suivant = t->entrees[e].suivant;
        ZBLibereEntree(t, e, compteRendu);
        e = suivant;
    }
    t->tetes[cellule] = -1;
}

// Copies n entries. With flux the stores bypass the caches: the copy that follows the grids
// is read by the other threads, not by the copier, whose caches then keep the grids it cuts
// next instead of lines the readers would first take from them.
void CopieEntreesTableau(const ZBEntree* source, ZBEntree* cible, int n, bool flux)
{
    auto* b = reinterpret_cast<__m128i*>(cible);
    // The streaming store needs a target aligned on 16 bytes, so any other target takes the plain
    // copy. The loop below moves 16 bytes an entry and so depends on ZBEntree having that size.
    if (!flux || (reinterpret_cast<uintptr_t>(b) & 15) != 0) {
        std::memcpy(cible, source, size_t(n) * sizeof(ZBEntree));
        return;
    }
    const auto* a = reinterpret_cast<const __m128i*>(source);
    for (int i = 0; i < n; ++i) _mm_stream_si128(b + i, _mm_loadu_si128(a + i));
    // Streaming stores are weakly ordered: the fence makes them visible before any later store,
    // such as one that tells another thread the copy is ready.
    _mm_sfence();
}

// Gives tile t the entries, heads, row summaries and depth range of tile s (a tile without
// entries leaves t without arrays), in the arrays t has where they have room; the free stack
// is left empty. False when the arrays cannot be had. flux as for CopieEntreesTableau.
bool CopieEntrees(const ZBTuile& s, ZBTuile& t, bool flux = false)
{
    // Both tiles must have the same width and height, since the heads and row summaries are copied
    // by the sizes of s into arrays made for t.
    if (!s.tetes || s.nombre == 0) {
        if (t.tetes) ZBLibereTuile(&t);
        t.profondeurMin = ZB_VIDE_MIN;
        t.profondeurMax = ZB_VIDE_MAX;
        return true;
    }
    // ZBAlloueEntree is called for the arrays alone: the entry it takes is overwritten by the
    // copy, and nombre is set again below.
    ZBCompteRendu compteRendu;
    // The arrays are made by the first entry, then the entries copied as they are.
    if (!t.tetes && ZBAlloueEntree(&t, compteRendu) < 0) return false;
    // The arrays grow to what s uses and are not shrunk, so a copy refreshed often seldom
    // allocates. If realloc fails the old array still belongs to t, as its pointer is replaced
    // only on success.
    if (t.capacite < s.nombre) {
        ZBEntree* e = static_cast<ZBEntree*>(std::realloc(t.entrees, size_t(s.nombre) * sizeof(ZBEntree)));
        if (!e) return false;
        t.entrees = e;
        t.capacite = s.nombre;
    }
    CopieEntreesTableau(s.entrees, t.entrees, s.nombre, flux);
    // nombre counts the slots in use or released, so released slots come over too, still marked as
    // such. With the free stack empty they are not given out again in t unless the caller releases
    // them anew, as Copie does.
    t.nombre = s.nombre;
    t.hautLibre = 0;
    std::memcpy(t.tetes, s.tetes, size_t(s.w) * size_t(s.h) * sizeof(int16_t));
    std::memcpy(t.lignes, s.lignes, size_t(s.h) * sizeof(ZBLigneTuile));
    t.profondeurMin = s.profondeurMin;
    t.profondeurMax = s.profondeurMax;
    return true;
}

} // namespace

namespace {
// The solids made so far, which numbers each one.
std::atomic<uint64_t> SeriesSolides{0};

// The comparison is exact: a copy whose lattice differs in the last bit of an origin is made whole
// again, not patched tile by tile.
bool ReseauxEgaux(const NCReseauDexel& a, const NCReseauDexel& b)
{
    return a.cellule == b.cellule && std::equal(a.origine, a.origine + 3, b.origine) && std::equal(a.n, a.n + 3, b.n);
}
} // namespace

// The counter is raised before it is read, so the first solid has number 1 and 0 is left to mean
// "follows no solid" in m_serieSuivie.
NCSolideDexel::NCSolideDexel(ZBEtatNoyau& noyau) : m_noyau(&noyau), m_serie(++SeriesSolides)
{
    for (ZBGrilleTuiles& g : m_grilles) ZBInitGrille(noyau, &g);
}

NCSolideDexel::~NCSolideDexel() { Libere(); }

// Brings the solid back to having no lattice. Raising m_effacements makes a copy that followed
// these grids fail its test at the next refresh, and clearing m_serieSuivie makes this solid, if
// it was itself a copy, follow nothing.
void NCSolideDexel::Libere()
{
    ++m_effacements;
    m_serieSuivie = 0;
    for (ZBGrilleTuiles& g : m_grilles)
        if (g.tuiles) ZBReinitTuiles(*m_noyau, &g);
    m_reseau = NCReseauDexel{};
    m_volumesTuiles.clear();
    m_tuilesModifiees.clear();
    m_blocsModifies.clear();
    m_zonesModifiees.clear();
    m_blocs[0] = m_blocs[1] = m_blocs[2] = 0;
    m_bOctetsConnus = false;
}

// Any former content is dropped first, even when the lattice given is not valid. On failure the
// solid is left without a lattice, never with only some of its grids.
bool NCSolideDexel::Dimensionne(const NCReseauDexel& reseau)
{
    Libere();
    if (!reseau.Valide()) return false;
    for (int a = 0; a < 3; ++a) {
        ZBInitGrille(*m_noyau, &m_grilles[a]);
        const ZBRepereVue vue = VueGrille(reseau, a);
        if (ZBAlloueTuiles(*m_noyau, &m_grilles[a], nullptr, reseau.n[AxeU(a)], reseau.n[AxeV(a)], &vue, a, 0) != 0) {
            Libere();
            return false;
        }
        for (int i = 0; i < 3; ++i) {
            m_grilles[a].boiteMin[i] = float(reseau.origine[i]);
            m_grilles[a].boiteMax[i] = float(reseau.Coordonnee(i, reseau.n[i] - 1));
        }
        m_grilles[a].tolerance = float(reseau.cellule * 0.01);
    }
    m_reseau = reseau;
    const ZBGrilleTuiles& z = m_grilles[2];
    // The tiles start empty, so a volume of 0 is already right and none is marked for counting.
    // The blocks on the contrary start marked, with all their cubes, as none has a mesh.
    m_volumesTuiles.assign(size_t(z.tuilesX) * size_t(z.tuilesY), 0.0);
    m_tuilesModifiees.assign(m_volumesTuiles.size(), 0);
    // Rounded up, so a partial block at the end counts: 2 BLOC + 1 points along an axis make 3
    // blocks.
    for (int a = 0; a < 3; ++a) m_blocs[a] = (reseau.n[a] + BLOC - 1) / BLOC;
    m_blocsModifies.assign(size_t(m_blocs[0]) * size_t(m_blocs[1]) * size_t(m_blocs[2]), 1);
    m_zonesModifiees.assign(m_blocsModifies.size(), ZoneCubes::Tout());
    m_bToutModifie = true;
    return true;
}

// Takes nine floats a triangle and enters each one in all three grids. The parity test has to wait
// until the last triangle of a grid is in, since a ray has an odd count whenever only part of a
// closed surface has been entered.
void NCSolideDexel::RemplitTriangles(const float* triangles, size_t nombre, uint8_t materiau, uint32_t identifiant)
{
    if (!IsDimensionne()) return;
    ZBEntree modele{};
    modele.identifiant = identifiant;
    modele.couleur = materiau;
    for (int a = 0; a < 3; ++a) {
        ZBGrilleTuiles* g = &m_grilles[a];
        for (size_t t = 0; t < nombre; ++t) {
            float p[3][3];
            for (int s = 0; s < 3; ++s) ZBVersGrille(&g->vue, triangles + 9 * t + 3 * s, p[s]);
            const float* sommets[3] = {p[0], p[1], p[2]};
            ZBRemplitFacette(*m_noyau, g, modele, 3, sommets, 1);
        }
        // A ray that crossed the surface an odd number of times met a gap in it: it keeps
        // no material rather than a wrong pairing.
        for (int i = 0; i < g->tuilesX * g->tuilesY; ++i) {
            ZBTuile* tuile = &g->tuiles[i];
            if (!tuile->tetes) continue;
            for (int c = 0; c < tuile->w * tuile->h; ++c) {
                int compte = 0;
                for (int e = tuile->tetes[c]; e >= 0; e = tuile->entrees[e].suivant) ++compte;
                // With crossings at 2, 5 and 9 nothing tells whether the material is 2 to 5 or 5
                // to 9, so the whole ray is emptied. The other two grids keep their own rays
                // through the same place.
                if (compte & 1) VideCellule(tuile, c);
            }
        }
        ZBResumeGrille(g);
    }
    NoteToutModifie();
}

// Replaces the content of entrees, where AjouteCellule adds after it; a vector kept from ray to
// ray thus keeps its memory.
void NCSolideDexel::LitCellule(const ZBTuile& t, int cellule, std::vector<Entree>& entrees) const
{
    entrees.clear();
    AjouteCellule(t, cellule, entrees);
}

void NCSolideDexel::AjouteCellule(const ZBTuile& t, int cellule, std::vector<Entree>& entrees) const
{
    if (!t.tetes) return;
    // The tile lists a cell from its highest entry down: the entries are gathered on the stack
    // and appended turned round.
    constexpr int N = 32;
    Entree tampon[N];
    int n = 0;
    for (int e = t.tetes[cellule]; e >= 0; e = t.entrees[e].suivant) {
        const Entree x = EntreeDe(t.entrees[e]);
        if (n < N) {
            tampon[n] = x;
        } else {
            // Past 32 entries the buffer goes out once, still highest first, and the rest follow
            // directly. For a cell of 40, the 33rd entry flushes the first 32, and the reverse at
            // the end turns just the last 40, leaving what the caller already had.
            if (n == N) entrees.insert(entrees.end(), tampon, tampon + N);
            entrees.push_back(x);
        }
        ++n;
    }
    if (n <= N) {
        // Reserving the exact size at each call would reallocate for each ray appended to one long
        // list; doubling at least keeps the copies few.
        if (entrees.capacity() < entrees.size() + size_t(n))
            entrees.reserve(std::max(entrees.size() + size_t(n), 2 * entrees.capacity()));
        for (int k = n - 1; k >= 0; --k) entrees.push_back(tampon[k]);
    } else {
        std::reverse(entrees.end() - n, entrees.end());
    }
}

// A ray off the grid gives an empty list, the same as a ray without material.
void NCSolideDexel::LitRayon(int axe, int iu, int iv, std::vector<Entree>& entrees) const
{
    entrees.clear();
    AjouteRayon(axe, iu, iv, entrees);
}

void NCSolideDexel::AjouteRayon(int axe, int iu, int iv, std::vector<Entree>& entrees) const
{
    const ZBTuile* t;
    const int c = CelluleRayon(axe, iu, iv, t);
    if (c >= 0) AjouteCellule(*t, c, entrees);
}

// Replaces a ray's entries by a list that must be ascending, with entries and exits in turn, since
// readers pair them by position. An empty list just clears the ray, and a ray off the grid is
// refused with false. Changes are not noted for the meshes or the volume here: the caller does
// that once its rays are written.
bool NCSolideDexel::EcritRayon(int axe, int iu, int iv, const std::vector<Entree>& entrees)
{
    const ZBTuile* tc;
    const int c = CelluleRayon(axe, iu, iv, tc);
    if (c < 0) return false;
    ZBTuile* t = const_cast<ZBTuile*>(tc);
    if (t->tetes) VideCellule(t, c);
    if (entrees.empty()) return true;
    int16_t precedent = -1;
    // Written from the deepest up, each new entry becomes the head.
    ZBCompteRendu compteRendu;
    for (const Entree& e : entrees) {
        const int n = ZBAlloueEntree(t, compteRendu);
        if (n < 0) {
            VideCellule(t, c);
            return false;
        }
        // The slot is looked up after the allocation, as the first entry of a tile is what makes
        // its arrays.
        ZBEntree& z = t->entrees[n];
        z = ZBEntree{};
        z.identifiant = e.identifiant | (e.marque ? ZB_MARQUE_ALERTE : 0u);
        z.couleur = e.materiau;
        z.profondeur = e.profondeur;
        // Each entry links to the one below it: depths 2, 5, 9 give the chain 9, 5, 2, then -1,
        // the highest-first order that Dedans and Volume read.
        z.suivant = precedent;
        precedent = int16_t(n);
    }
    t->tetes[c] = precedent;
    ZBPlafondInconnu(t, c);
    return true;
}

// Passes that rewrite many rays call this once at their end, not after each ray.
void NCSolideDexel::Resume()
{
    for (ZBGrilleTuiles& g : m_grilles)
        if (g.tuiles) ZBResumeGrille(&g);
}

// Reads the Z grid alone. With material from 1 to 3 and from 5 to 9, k = 7 has one entry above and
// is inside, k = 4 has two and is outside. An entry at the depth of the point does not count as
// above, so k = 5 is inside and k = 9 outside.
bool NCSolideDexel::Dedans(int i, int j, int k) const
{
    const ZBTuile* t;
    const int c = CelluleRayon(2, i, j, t);
    if (c < 0 || !t->tetes) return false;
    // Entries run from the highest down; the point is inside when an odd number lie above it.
    int au_dessus = 0;
    for (int e = t->tetes[c]; e >= 0; e = t->entrees[e].suivant) {
        if (t->entrees[e].profondeur <= float(k)) break;
        ++au_dessus;
    }
    return au_dessus & 1;
}

// Only the grid along Z matters, as Volume reads no other. The range excludes x1 and y1 and is cut
// to the grid, so callers may pass one that goes past it.
void NCSolideDexel::NoteTuilesModifiees(int axe, const ZBPlageModifiee& plage)
{
    if (axe != 2 || m_tuilesModifiees.empty()) return;
    const ZBGrilleTuiles& g = m_grilles[2];
    for (int ty = std::max(0, plage.y0); ty < std::min(g.tuilesY, plage.y1); ++ty)
        for (int tx = std::max(0, plage.x0); tx < std::min(g.tuilesX, plage.x1); ++tx)
            m_tuilesModifiees[size_t(tx + ty * g.tuilesX)] = 1;
}

// A box from index 4.3 to 7.2 along an axis gives points 3 to 9. A box wholly off the lattice
// along one axis notes nothing; one partly off is cut to the lattice by the calls below.
void NCSolideDexel::NoteBoiteModifiee(const double min[3], const double max[3])
{
    if (m_blocsModifies.empty()) return;
    int i0[3], i1[3];
    for (int a = 0; a < 3; ++a) {
        // A face moves at most into the cells next to the box: their cubes change too.
        i0[a] = int(std::floor(m_reseau.Indice(a, min[a]))) - 1;
        i1[a] = int(std::ceil(m_reseau.Indice(a, max[a]))) + 1;
        if (i1[a] < 0 || i0[a] >= m_reseau.n[a]) return;
    }
    NotePointsModifies(i0, i1);
    // The volume counts the tiles of the grid along Z under the box.
    NoteTuilesModifiees(2, TuilesFenetre(2, i0[0], i1[0], i0[1], i1[1]));
}

// Cube c spans points c to c + 1, so a ray at point p touches cubes p - 1 and p. For u0 = 4, u1 =
// 6, v = 3, bas = 5.2 and haut = 7.8 the zone is 3 to 6 along u, 2 to 3 along w and 5 to 7 along
// the axis.
void NCSolideDexel::NoteRayonsModifies(int axe, int u0, int u1, int v, float bas, float haut)
{
    if (m_blocsModifies.empty() || u0 > u1) return;
    const int u = AxeU(axe), w = AxeV(axe);
    // A face that moved between bas and haut changes the crossings of the ray's edges that
    // hold those depths, floor(bas) .. floor(haut), and (along Z) the states of the points
    // between, floor(bas) + 1 .. floor(haut): the cubes around the ray at those levels.
    ZoneCubes zone;
    zone.lo[u] = u0 - 1;
    zone.hi[u] = u1;
    zone.lo[w] = v - 1;
    zone.hi[w] = v;
    zone.lo[axe] = int(std::floor(bas));
    // The maximum keeps at least one layer of cubes, even if haut is below bas.
    zone.hi[axe] = std::max(zone.lo[axe], int(std::floor(haut)));
    NoteCubesModifies(zone);
    if (axe == 2) NoteTuilesModifiees(2, TuilesFenetre(2, u0, u1, v, v));
}

void NCSolideDexel::NotePointsModifies(const int p0[3], const int p1[3])
{
    // The cubes that hold the points: their vertices and the quads around their edges change.
    ZoneCubes zone;
    for (int a = 0; a < 3; ++a) {
        zone.lo[a] = p0[a] - 1;
        zone.hi[a] = p1[a];
    }
    NoteCubesModifies(zone);
}

// Marks the blocks that have a quad around one of these cubes and adds the zone to what each has
// noted since its last meshing. The mark and the zone go together: the mark says that a block is
// to be looked at, the zone which of its cubes.
void NCSolideDexel::NoteCubesModifies(const ZoneCubes& zone)
{
    // Block b meshes the quads around cubes b BLOC - 1 .. (b + 1) BLOC - 1.
    auto division = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    int b0[3], b1[3];
    for (int a = 0; a < 3; ++a) {
        b0[a] = std::max(0, division(zone.lo[a], BLOC));
        // The + 1 is for the cubes that two blocks share: a zone of the single cube BLOC - 1 gives
        // b0 = 0 and b1 = 1, so both are meshed again and no crack opens between them.
        b1[a] = std::min(m_blocs[a] - 1, division(zone.hi[a] + 1, BLOC));
        if (b0[a] > b1[a]) return;
    }
    for (int k = b0[2]; k <= b1[2]; ++k)
        for (int j = b0[1]; j <= b1[1]; ++j)
            for (int i = b0[0]; i <= b1[0]; ++i) {
                const size_t b = size_t(IndexBloc(i, j, k));
                m_blocsModifies[b] = 1;
                m_zonesModifiees[b].Ajoute(zone);
            }
}

// The points a block's mesh may read, both ends included: one before its own and one past its end,
// cut to the lattice. For block 0 this is 0 to BLOC + 1. NCSectionDexel::Coupe relies on the mesh
// lying within this window when it skips blocks.
void NCSolideDexel::FenetreBloc(int bi, int bj, int bk, int lo[3], int hi[3]) const
{
    const int b[3] = {bi * BLOC, bj * BLOC, bk * BLOC};
    for (int a = 0; a < 3; ++a) {
        lo[a] = std::clamp(b[a] - 1, 0, m_reseau.n[a] - 1);
        hi[a] = std::clamp(b[a] + BLOC + 1, 0, m_reseau.n[a] - 1);
    }
}

// Takes points with both ends included and returns tiles with the upper ends excluded. As rows are
// turned round, v1 gives the first row: were tiles 32 wide, with ny = 100, v from 10 to 40 is rows
// 59 to 89, so tiles 1 and 2, returned as 1 and 3.
ZBPlageModifiee NCSolideDexel::TuilesFenetre(int axe, int u0, int u1, int v0, int v1) const
{
    const ZBGrilleTuiles& g = m_grilles[axe];
    u0 = std::max(u0, 0);
    u1 = std::min(u1, g.nx - 1);
    v0 = std::max(v0, 0);
    v1 = std::min(v1, g.ny - 1);
    // A window off the grid becomes an empty range, over which the callers' loops do nothing.
    if (u0 > u1 || v0 > v1) return ZBPlageModifiee{0, 0, 0, 0};
    // Grid rows run down the lattice's v.
    return ZBPlageModifiee{u0 / ZB_TAILLE_TUILE, (g.ny - 1 - v1) / ZB_TAILLE_TUILE, u1 / ZB_TAILLE_TUILE + 1,
                           (g.ny - 1 - v0) / ZB_TAILLE_TUILE + 1};
}

// For changes that touch the whole solid. Besides the marks, it drops the byte count, so Memoire
// counts all tiles anew, and m_bToutModifie makes the next following copy whole, whatever the
// marks on the tiles say.
void NCSolideDexel::NoteToutModifie()
{
    m_bOctetsConnus = false;
    std::fill(m_blocsModifies.begin(), m_blocsModifies.end(), 1);
    std::fill(m_zonesModifiees.begin(), m_zonesModifiees.end(), ZoneCubes::Tout());
    std::fill(m_tuilesModifiees.begin(), m_tuilesModifiees.end(), 1);
    m_bToutModifie = true;
}

// A block may be noted although no tile under it was written; this looks at the tiles themselves,
// in the three grids. Tiles reach past the block's window, so a change near it may also answer
// true, which costs a meshing but misses no marked tile.
bool NCSolideDexel::IsBlocAMailler(int bi, int bj, int bk) const
{
    if (m_bToutModifie) return true;
    int lo[3], hi[3];
    FenetreBloc(bi, bj, bk, lo, hi);
    for (int axe = 0; axe < 3; ++axe) {
        const ZBGrilleTuiles& g = m_grilles[axe];
        if (!g.tuiles) continue;
        const int u = AxeU(axe), v = AxeV(axe);
        const ZBPlageModifiee p = TuilesFenetre(axe, lo[u], hi[u], lo[v], hi[v]);
        for (int ty = p.y0; ty < p.y1; ++ty)
            for (int tx = p.x0; tx < p.x1; ++tx)
                if (g.tuiles[tx + ty * g.tuilesX].modifie & ZB_MODIFIE_AFFICHAGE) return true;
    }
    return false;
}

void NCSolideDexel::MaillagesAJour()
{
    // A copy finds its changes by the marks about to go. Raising this number tells a copy that did
    // not take them that it can no longer be patched.
    ++m_effacements;
    m_bToutModifie = false;
    // The memory count takes in the marked tiles before their marks go.
    size_t n = 0;
    for (ZBGrilleTuiles& g : m_grilles) {
        if (!g.tuiles) continue;
        const size_t nombre = size_t(g.tuilesX) * size_t(g.tuilesY);
        ZBTuile* const fin = g.tuiles + nombre;
        for (ZBTuile* t = g.tuiles; t < fin; ++t) {
            if (!(t->modifie & ZB_MODIFIE_AFFICHAGE)) continue;
            // n is the place of the grid's first tile in m_octetsTuiles, which follows the order
            // in which Memoire filled it: grid by grid, skipping those without tiles.
            if (m_bOctetsConnus) RecompteTuile(*t, m_octetsTuiles[n + size_t(t - g.tuiles)]);
            t->modifie &= uint8_t(~ZB_MODIFIE_AFFICHAGE);
        }
        n += nombre;
    }
}

// Brings copie to the state of this solid and clears the marks in the same pass; entiere tells the
// caller whether all tiles had to be copied. False means that copie was emptied and must not be
// used.
bool NCSolideDexel::MaillagesAJour(NCSolideDexel& copie, bool& entiere)
{
    // Patching is right only if copie took in all the changes up to the last clearing of marks.
    // Say both numbers are 8 after a refresh: if the other MaillagesAJour then runs, this solid
    // goes to 9, copie stays at 8, and the next copy is whole.
    entiere = copie.m_serieSuivie != m_serie || copie.m_effacementsSuivis != m_effacements || m_bToutModifie ||
              !copie.IsDimensionne() || !ReseauxEgaux(copie.m_reseau, m_reseau);
    if (entiere && (!IsDimensionne() || !copie.Dimensionne(m_reseau))) {
        copie.Libere();
        return false;
    }
    // One walk over the tiles: each marked tile copied, counted again and its mark cleared.
    bool echec = false;
    size_t n = 0;
    for (int a = 0; a < 3; ++a) {
        ZBGrilleTuiles& g = m_grilles[a];
        if (!g.tuiles) continue;
        ZBTuile* const tuiles = copie.m_grilles[a].tuiles;
        const size_t nombre = size_t(g.tuilesX) * size_t(g.tuilesY);
        for (size_t i = 0; i < nombre; ++i) {
            ZBTuile& t = g.tuiles[i];
            const bool marquee = (t.modifie & ZB_MODIFIE_AFFICHAGE) != 0;
            if (!marquee && !entiere) continue;
            // After a first failure no more tiles are copied, but the walk goes on so that the
            // byte counts and the marks stay in step.
            if (!echec && !CopieEntrees(t, tuiles[i], true)) echec = true;
            if (!marquee) continue;
            if (m_bOctetsConnus) RecompteTuile(t, m_octetsTuiles[n + i]);
            t.modifie &= uint8_t(~ZB_MODIFIE_AFFICHAGE);
        }
        n += nombre;
    }
    if (echec) {
        // Marks are gone that the copy did not take in: every block is meshed again.
        copie.Libere();
        // With everything noted as changed, the next call takes the whole path and does not count
        // on the marks just cleared.
        NoteToutModifie();
        return false;
    }
    ++m_effacements;
    m_bToutModifie = false;
    copie.m_serieSuivie = m_serie;
    // Taken after the increment above, so the two numbers agree until marks are cleared again
    // without this copy.
    copie.m_effacementsSuivis = m_effacements;
    return true;
}

void NCSolideDexel::RecompteTuile(const ZBTuile& t, uint32_t& compte) const
{
    const uint32_t n = OctetsTuile(t);
    // The difference wraps when a tile has shrunk, and the unsigned sum still comes out right: a
    // total of 1000 with a tile going from 300 to 200 bytes becomes 900.
    m_octets += size_t(n) - size_t(compte);
    compte = n;
}

// Each ray of the Z grid stands for a column one cell square. Tile sums are kept in cell lengths
// and only tiles noted since the last call are summed again. With a cell of 0.5, a ray with
// material from 1 to 3 and 5 to 9 counts 6 cells, or 6 x 0.125 = 0.75.
double NCSolideDexel::Volume()
{
    if (!IsDimensionne()) return 0.0;
    const ZBGrilleTuiles& g = m_grilles[2];
    double somme = 0.0;
    for (size_t i = 0; i < m_volumesTuiles.size(); ++i) {
        if (m_tuilesModifiees[i]) {
            const ZBTuile& t = g.tuiles[i];
            double v = 0.0;
            if (t.tetes)
                for (int c = 0; c < t.w * t.h; ++c)
                    for (int e = t.tetes[c]; e >= 0;) {
                        const int f = t.entrees[e].suivant;
                        // An entry with no partner below it bounds no material and adds nothing.
                        if (f < 0) break;
                        v += double(t.entrees[e].profondeur) - double(t.entrees[f].profondeur);
                        e = t.entrees[f].suivant;
                    }
            m_volumesTuiles[i] = v;
            // This flag is apart from the display mark on the tile: meshing does not clear it, and
            // asking for the volume leaves the meshes' marks alone.
            m_tuilesModifiees[i] = 0;
        }
        somme += m_volumesTuiles[i];
    }
    const double h = m_reseau.cellule;
    return somme * h * h * h;
}

// Along Z the box ends at the faces' own depths; across, it is known only to the cell, so a lone
// ray at x = 2.5 with a cell of 1 gives 2 to 3. Without material it returns false and leaves min
// above max.
bool NCSolideDexel::Boite(double min[3], double max[3]) const
{
    bool trouve = false;
    for (int a = 0; a < 3; ++a) {
        min[a] = 1e300;
        max[a] = -1e300;
    }
    std::vector<Entree> rayon;
    const ZBGrilleTuiles& g = m_grilles[2];
    if (!g.tuiles) return false;
    for (int j = 0; j < m_reseau.n[1]; ++j)
        for (int i = 0; i < m_reseau.n[0]; ++i) {
            const ZBTuile* t;
            const int c = CelluleRayon(2, i, j, t);
            if (c < 0 || !t->tetes || t->tetes[c] < 0) continue;
            LitCellule(*t, c, rayon);
            trouve = true;
            const double x = m_reseau.Coordonnee(0, i), y = m_reseau.Coordonnee(1, j);
            min[0] = std::min(min[0], x);
            max[0] = std::max(max[0], x);
            min[1] = std::min(min[1], y);
            max[1] = std::max(max[1], y);
            // LitCellule gives the entries in ascending order, so the first is the lowest face and
            // the last the highest.
            min[2] = std::min(min[2], m_reseau.Coordonnee(2, rayon.front().profondeur));
            max[2] = std::max(max[2], m_reseau.Coordonnee(2, rayon.back().profondeur));
        }
    if (!trouve) return false;
    // Each ray stands for its cell.
    for (int a = 0; a < 2; ++a) {
        min[a] -= m_reseau.cellule / 2;
        max[a] += m_reseau.cellule / 2;
    }
    return true;
}

bool NCSolideDexel::IsVide() const
{
    const ZBGrilleTuiles& g = m_grilles[2];
    if (!g.tuiles) return true;
    // nombre also counts released slots, so a tile with a positive one may hold no material; only
    // a cell's head settles it.
    for (int i = 0; i < g.tuilesX * g.tuilesY; ++i)
        if (g.tuiles[i].nombre > 0 && g.tuiles[i].tetes)
            for (int c = 0; c < g.tuiles[i].w * g.tuiles[i].h; ++c)
                if (g.tuiles[i].tetes[c] >= 0) return false;
    return true;
}

// The result is never null, but has no lattice if this solid has none or the grids cannot be made.
// Its blocks are all marked by Dimensionne, as meshes are not copied, while the volumes come over
// with their flags and need no new count.
std::unique_ptr<NCSolideDexel> NCSolideDexel::Copie() const
{
    auto copie = std::make_unique<NCSolideDexel>(*m_noyau);
    ZBCompteRendu compteRendu;
    if (!IsDimensionne() || !copie->Dimensionne(m_reseau)) return copie;
    for (int a = 0; a < 3; ++a) {
        const ZBGrilleTuiles& g = m_grilles[a];
        ZBGrilleTuiles& d = copie->m_grilles[a];
        for (int i = 0; i < g.tuilesX * g.tuilesY; ++i) {
            const ZBTuile& s = g.tuiles[i];
            ZBTuile& t = d.tuiles[i];
            if (!s.tetes || s.nombre == 0 || !CopieEntrees(s, t)) continue;
            // Released slots of the source go back to the copy's free stack.
            for (int e = 0; e < s.nombre; ++e)
                if (s.entrees[e].identifiant == ZB_ENTREE_LIBEREE) {
                    // CopieEntrees left the free stack empty: without this pass the released slots
                    // would stay lost to the copy, and its later cuts would take new ones.
                    t.entrees[e].identifiant = 0;
                    ZBLibereEntree(&t, e, compteRendu);
                }
        }
    }
    copie->m_volumesTuiles = m_volumesTuiles;
    copie->m_tuilesModifiees = m_tuilesModifiees;
    return copie;
}

namespace {

// Walks the rays of a grid that hold material in either solid.
template <class F>
void PourRayons(const NCSolideDexel& a, const NCSolideDexel* b, int axe, F&& f)
{
    // When b is given it must have the lattice of a, as the same indices serve both. A ray's heads
    // are read before f is called on it, so f may rewrite that ray.
    const NCReseauDexel& r = a.Reseau();
    const int nu = r.n[AxeU(axe)], nv = r.n[AxeV(axe)];
    for (int iv = 0; iv < nv; ++iv)
        for (int iu = 0; iu < nu; ++iu) {
            const ZBTuile* t;
            const int c = a.CelluleRayon(axe, iu, iv, t);
            bool matiere = c >= 0 && t->tetes && t->tetes[c] >= 0;
            if (!matiere && b) {
                const int cb = b->CelluleRayon(axe, iu, iv, t);
                matiere = cb >= 0 && t->tetes && t->tetes[cb] >= 0;
            }
            if (matiere) f(iu, iv);
        }
}

} // namespace

// Moves the solid onto another lattice without resampling, so depths are only shifted. That needs
// the same cell and origins a whole number of cells apart; otherwise, or if the grids cannot be
// made, the result is null.
std::unique_ptr<NCSolideDexel> NCSolideDexel::SurReseau(const NCReseauDexel& reseau) const
{
    if (!IsDimensionne() || reseau.cellule != m_reseau.cellule) return nullptr;
    // The lattice points' shift, in cells along each axis.
    int d[3];
    for (int a = 0; a < 3; ++a) {
        // With a cell of 0.5, an old origin of 2.25 and a new one of -0.75, the shift is 6: old
        // point 0 is new point 6. The tolerance below takes up the rounding of the origins.
        const double k = (m_reseau.origine[a] - reseau.origine[a]) / reseau.cellule;
        d[a] = int(std::lround(k));
        if (std::fabs(k - double(d[a])) > 1e-6) return nullptr;
    }
    auto s = std::make_unique<NCSolideDexel>(*m_noyau);
    if (!s->Dimensionne(reseau)) return nullptr;
    std::vector<Entree> e;
    for (int axe = 0; axe < 3; ++axe) {
        const float hors = float(reseau.n[axe] - 1);
        PourRayons(*this, nullptr, axe, [&](int iu, int iv) {
            LitRayon(axe, iu, iv, e);
            // Pairs beyond the new lattice's ends are cut at them.
            std::vector<Entree> r;
            for (size_t i = 0; i + 1 < e.size(); i += 2) {
                Entree a = e[i], b = e[i + 1];
                a.profondeur = std::max(0.0f, a.profondeur + float(d[axe]));
                b.profondeur = std::min(hors, b.profondeur + float(d[axe]));
                // A pair wholly outside is turned over by the cuts and dropped: with hors = 19,
                // the pair 21 to 24 becomes 21 to 19.
                if (a.profondeur < b.profondeur) r.insert(r.end(), {a, b});
            }
            // A ray that falls off the new lattice is refused by EcritRayon, which is how material
            // beyond its sides is left out.
            s->EcritRayon(axe, iu + d[AxeU(axe)], iv + d[AxeV(axe)], r);
        });
    }
    s->Resume();
    s->NoteToutModifie();
    return s;
}

// Adds the material of autre. The lattices must be exactly equal, or nothing is done: depths and
// ray indices are compared without any conversion.
void NCSolideDexel::Union(const NCSolideDexel& autre)
{
    if (!autre.m_reseau.Egal(m_reseau)) return;
    std::vector<Entree> a, b, r;
    for (int axe = 0; axe < 3; ++axe)
        PourRayons(*this, &autre, axe, [&](int iu, int iv) {
            LitRayon(axe, iu, iv, a);
            autre.LitRayon(axe, iu, iv, b);
            // The ray already holds the result, so its entries stay untouched.
            if (b.empty()) return;
            UnionRayons(a, b, r);
            EcritRayon(axe, iu, iv, r);
        });
    Resume();
    NoteToutModifie();
}

void NCSolideDexel::Intersection(const NCSolideDexel& autre)
{
    if (!autre.m_reseau.Egal(m_reseau)) return;
    std::vector<Entree> a, b, r;
    for (int axe = 0; axe < 3; ++axe)
        PourRayons(*this, nullptr, axe, [&](int iu, int iv) {
            LitRayon(axe, iu, iv, a);
            autre.LitRayon(axe, iu, iv, b);
            IntersectionRayons(a, b, r);
            EcritRayon(axe, iu, iv, r);
        });
    Resume();
    NoteToutModifie();
}

// Drops pairs shorter than longueur, each grid judging by the length along its own rays. With a
// cell of 0.5, a longueur of 1.2 is 2.4 cells: the pair 5 to 7 goes, 5 to 8 stays. Gaps between
// pairs are not filled.
void NCSolideDexel::SupprimeFines(float longueur)
{
    std::vector<Entree> a, r;
    const float l = float(longueur / m_reseau.cellule);
    for (int axe = 0; axe < 3; ++axe)
        PourRayons(*this, nullptr, axe, [&](int iu, int iv) {
            LitRayon(axe, iu, iv, a);
            r.clear();
            for (size_t i = 0; i + 1 < a.size(); i += 2)
                if (a[i + 1].profondeur - a[i].profondeur >= l) {
                    r.push_back(a[i]);
                    r.push_back(a[i + 1]);
                }
            if (r.size() != a.size()) EcritRayon(axe, iu, iv, r);
        });
    Resume();
    NoteToutModifie();
}

// Keeps only the material inside the box, whose limits belong to it.
void NCSolideDexel::Borne(const double min[3], const double max[3])
{
    std::vector<Entree> a, r;
    for (int axe = 0; axe < 3; ++axe) {
        const int u = AxeU(axe), v = AxeV(axe);
        const float debut = float(m_reseau.Indice(axe, min[axe])), fin = float(m_reseau.Indice(axe, max[axe]));
        PourRayons(*this, nullptr, axe, [&](int iu, int iv) {
            LitRayon(axe, iu, iv, a);
            r.clear();
            const double cu = m_reseau.Coordonnee(u, iu), cv = m_reseau.Coordonnee(v, iv);
            const bool dedans = cu >= min[u] && cu <= max[u] && cv >= min[v] && cv <= max[v];
            // For a ray that runs outside the box the loop does not start, r stays empty and
            // EcritRayon clears the ray.
            for (size_t i = 0; dedans && i + 1 < a.size(); i += 2) {
                Entree e = a[i], s = a[i + 1];
                // A face made by the box is a face of the first surface.
                if (e.profondeur < debut) e = Entree{debut, 0, e.materiau, 0};
                if (s.profondeur > fin) s = Entree{fin, 0, s.materiau, 0};
                // With debut = 4 and fin = 10, the pair 8 to 15 becomes 8 to 10, while 1 to 3
                // becomes 4 to 3 and is dropped here.
                if (s.profondeur <= e.profondeur) continue;
                r.push_back(e);
                r.push_back(s);
            }
            EcritRayon(axe, iu, iv, r);
        });
    }
    Resume();
    NoteToutModifie();
}

// The first call counts all tiles; later ones count again only those with a display mark. This
// holds because both MaillagesAJour count a marked tile before clearing its mark. A tile still
// marked at the next call is simply counted again, with a difference of zero if it did not change.
size_t NCSolideDexel::Memoire() const
{
    if (!m_bOctetsConnus) {
        m_octetsTuiles.clear();
        m_octets = 0;
        for (const ZBGrilleTuiles& g : m_grilles) {
            if (!g.tuiles) continue;
            m_octets += size_t(g.tuilesX) * size_t(g.tuilesY) * sizeof(ZBTuile);
            for (int i = 0; i < g.tuilesX * g.tuilesY; ++i) {
                m_octetsTuiles.push_back(OctetsTuile(g.tuiles[i]));
                m_octets += m_octetsTuiles.back();
            }
        }
        m_bOctetsConnus = true;
        return m_octets;
    }
    // compte advances with each tile, marked or not, and must follow the order of the first count.
    uint32_t* compte = m_octetsTuiles.data();
    for (const ZBGrilleTuiles& g : m_grilles) {
        if (!g.tuiles) continue;
        const ZBTuile* const fin = g.tuiles + size_t(g.tuilesX) * size_t(g.tuilesY);
        for (const ZBTuile* t = g.tuiles; t < fin; ++t, ++compte)
            if (t->modifie & ZB_MODIFIE_AFFICHAGE) RecompteTuile(*t, *compte);
    }
    return m_octets;
}

namespace {

// Merges two ascending lists by the count of materials each depth lies in; keep(na, nb)
// tells whether a depth with na and nb intervals over it is in the result.
template <class Garde>
void Combine(const std::vector<Entree>& a, const std::vector<Entree>& b, std::vector<Entree>& out, Garde garde)
{
    // out is cleared before the lists are read, so it must be neither a nor b.
    out.clear();
    size_t i = 0, j = 0;
    int na = 0, nb = 0;
    bool dedans = false;
    while (i < a.size() || j < b.size()) {
        // At equal depths the entry of a goes first; the cancelling below makes the result the
        // same as if both were crossed at once.
        const bool deA = j >= b.size() || (i < a.size() && a[i].profondeur <= b[j].profondeur);
        const Entree e = deA ? a[i] : b[j];
        if (deA) {
            na ^= 1;
            ++i;
        } else {
            nb ^= 1;
            ++j;
        }
        const bool d = garde(na, nb);
        // A face that does not change the state is buried or outside. For a from 1 to 5 and b from
        // 3 to 8, the union drops 3 and 5 and gives 1 to 8, while the intersection keeps just
        // those two.
        if (d == dedans) continue;
        // Two faces at one depth cancel out.
        if (!out.empty() && out.back().profondeur == e.profondeur && (out.size() & 1) == (dedans ? 1u : 0u)) {
            out.pop_back();
        } else {
            out.push_back(e);
        }
        dedans = d;
    }
}

} // namespace

// Both lists must be ascending and paired, as LitRayon gives them; the faces kept carry the
// material and identifier of the list they come from.
void UnionRayons(const std::vector<Entree>& a, const std::vector<Entree>& b, std::vector<Entree>& out)
{
    Combine(a, b, out, [](int na, int nb) { return na || nb; });
}

// Solids that only touch share nothing: 1 to 3 with 3 to 6 gives an empty list, not a pair of zero
// length.
void IntersectionRayons(const std::vector<Entree>& a, const std::vector<Entree>& b, std::vector<Entree>& out)
{
    Combine(a, b, out, [](int na, int nb) { return na && nb; });
}
