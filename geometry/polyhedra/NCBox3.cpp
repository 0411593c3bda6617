/*
 * Lays a mesh out over a regular grid and finds the cells that a point, an edge or a facet falls
 * in. Construit makes the cells in one block; CopieBornes then copies their bounds per axis and
 * PrepareRecherche derives from them what the point search reads, so a change of bounds must run
 * both, in that order. An edge finds its cells from those of its ends and a facet from those of
 * its edges, so edges must be binned before the facets that use them. The index functions track
 * the cells that hold an index by vertex, to close or drop those indexes together.
 */
#include "geometry/polyhedra/NCBox3.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/NCFacette.h"
#include "geometry/polyhedra/NCIndexCellule.h"
#include "geometry/polyhedra/NCSommet.h"

namespace NCPolyTool {

namespace {

// Returns a reference so that EtendMin and EtendMax can write one coordinate by its axis number;
// any axis other than 0 and 1 means z.
inline float& Composante(NCVecteur3D& v, int axe) { return axe == 0 ? v.x : (axe == 1 ? v.y : v.z); }
inline float Composante(const NCVecteur3D& v, int axe) { return axe == 0 ? v.x : (axe == 1 ? v.y : v.z); }

// Index range of cells, empty while premier > dernier.
struct Plage {
    // The minima start at 2^30 and the maxima at -1, so the first cell added sets both.
    int min[3] = {1 << 30, 1 << 30, 1 << 30};
    int max[3] = {-1, -1, -1};

    // Widens all three axes at once: cells (2, 0, 1) and (4, 3, 1) give a block of 3 x 4 x 1 = 12
    // cells.
    void Ajoute(const NCBox& b)
    {
        const int indices[3] = {b.indiceX, b.indiceY, b.indiceZ};
        for (int a = 0; a < 3; ++a) {
            min[a] = std::min(min[a], indices[a]);
            max[a] = std::max(max[a], indices[a]);
        }
    }
    // One axis is enough to tell, as Ajoute changes the three together.
    bool EstVide() const { return max[0] < min[0]; }
};

} // namespace

NCBox3::~NCBox3() { Vide(); }

void NCBox3::Vide()
{
    // The index closes while the cells still exist, as FermeIndex calls into each cell it noted.
    FermeIndex();
    if (!grille) return;
    // The planes of cells go on several threads, some 16,384 cells a piece (the cells free their
    // lists, scattered over memory).
    const UINT parPlan = UINT(std::max(1, ny * nz));
    // Their numbers go back to the registry a piece at a time, under one lock each.
    PourMorceaux(UINT(nx), std::max(UINT(1), UINT(16384) / parPlan), [this](UINT a, UINT b) {
        std::vector<NCBox*> cellules;
        cellules.reserve(size_t(b - a) * size_t(ny) * size_t(nz));
        for (UINT i = a; i < b; ++i)
            for (int j = 0; j < ny; ++j)
                for (int k = 0; k < nz; ++k) cellules.push_back(&grille[i][j][k]);
        NCBox::RendNumeros(cellules.data(), cellules.size());
        // The cells were built by placement new in raw memory, so each is destroyed by hand. The
        // row tables of the plane go after them, as the loops above reach the cells through those
        // tables.
        for (NCBox* c : cellules) c->~NCBox();
        for (UINT i = a; i < b; ++i) delete[] grille[i];
    });
    ::operator delete(m_cellules);
    m_cellules = nullptr;
    delete[] grille;
    grille = nullptr;
    // With grille null and the bounds empty, PrepareRecherche returns to its empty state; the
    // counts, the box and the tolerance keep their last values.
    for (int a = 0; a < 3; ++a) {
        bornesMin[a].clear();
        bornesMax[a].clear();
    }
    PrepareRecherche();
}

// Counts under 1 become 1, then each is lowered until a cell is at least three grid tolerances
// wide (nine times tol) or one cell is left. With a side of 10, tol 0.1 and 20 cells asked, the
// limit is 0.9: 12 cells would be 0.83 wide, so 11 are made, 0.91 wide. At that width a point lies
// in at most two widened cells along an axis, hence eight in all.
void NCBox3::Construit(int nxDemande, int nyDemande, int nzDemande, const NCBoite3D& boiteGrille, float tol)
{
    // The former grid goes first, as Vide walks it by the old nx, ny and nz.
    Vide();
    boite = boiteGrille;
    tolerance = 3.0f * tol;
    int n[3] = {nxDemande < 1 ? 1 : nxDemande, nyDemande < 1 ? 1 : nyDemande, nzDemande < 1 ? 1 : nzDemande};
    const NCVecteur3D taille = boite.m_Max - boite.m_Min;
    const float limite = 3.0f * tolerance;
    for (int a = 0; a < 3; ++a)
        while (Composante(taille, a) / float(n[a]) < limite && n[a] > 1) --n[a];
    nx = n[0];
    ny = n[1];
    nz = n[2];

    const NCVecteur3D dx(taille.x / float(nx), 0.0f, 0.0f);
    const NCVecteur3D dy(0.0f, taille.y / float(ny), 0.0f);
    const NCVecteur3D dz(0.0f, 0.0f, taille.z / float(nz));
    // One block for the cells, made on several threads a plane at a time: most of the time is the
    // first touch of their pages, which the system then serves on each thread.
    const size_t nombre = size_t(nx) * size_t(ny) * size_t(nz);
    m_cellules = static_cast<NCBox*>(::operator new(nombre * sizeof(NCBox)));
    grille = new NCBox**[nx];
    for (int i = 0; i < nx; ++i) {
        grille[i] = new NCBox*[ny];
        // With ny = 4 and nz = 5, row (1, 2) starts at cell 30 of the block, so cell (1, 2, 3) is
        // number 33.
        for (int j = 0; j < ny; ++j) grille[i][j] = m_cellules + (size_t(i) * size_t(ny) + size_t(j)) * size_t(nz);
    }
    const UINT parPlan = UINT(std::max(1, ny * nz));
    // A piece is never less than one plane: planes of 10 x 10 cells go 163 at a time, planes of
    // 200 x 200 one at a time.
    PourMorceaux(UINT(nx), std::max(UINT(1), UINT(16384) / parPlan), [&](UINT a, UINT b) {
        for (int i = int(a); i < int(b); ++i)
            for (int j = 0; j < ny; ++j)
                for (int k = 0; k < nz; ++k) {
                    NCBox& c = *new (&grille[i][j][k]) NCBox;
                    c.grille = this;
                    c.indiceX = i;
                    c.indiceY = j;
                    c.indiceZ = k;
                    const NCVecteur3D mini = boite.m_Min + dz * float(k) + dy * float(j) + dx * float(i);
                    NCVecteur3D maxi = mini + dx + dy + dz;
                    // The last cell of an axis takes the box's own maximum, so that rounding in
                    // the steps leaves no gap before the box's face.
                    if (i == nx - 1) maxi.x = boite.m_Max.x;
                    if (j == ny - 1) maxi.y = boite.m_Max.y;
                    if (k == nz - 1) maxi.z = boite.m_Max.z;
                    c.SetBoite(mini, maxi);
                }
    });
    NCBox::NumeroteCellules(m_cellules, nombre);
    CopieBornes();
    PrepareRecherche();
}

void NCBox3::CopieBornes()
{
    const int nombres[3] = {nx, ny, nz};
    for (int a = 0; a < 3; ++a) {
        bornesMin[a].resize(nombres[a]);
        bornesMax[a].resize(nombres[a]);
        for (int n = 0; n < nombres[a]; ++n) {
            // Reads just the row of cells through the grid's corner, (0, n, 0) for axis 1.
            const NCBox& c = grille[a == 0 ? n : 0][a == 1 ? n : 0][a == 2 ? n : 0];
            bornesMin[a][n] = Composante(c.bornes[0], a);
            bornesMax[a][n] = Composante(c.bornes[1], a);
        }
    }
}

// Along each axis: whether the maxima are in order (then the first cell whose widened maximum
// exceeds v is found by steps from a guess of the even spacing, as a bisection would find it),
// and the range of the box where a widened cell holds v for sure: the first cell whose
// widened maximum exceeds v has its widened minimum below v, the first cell's being below the
// box and every other's below the widened maximum of the cell before it.
void NCBox3::PrepareRecherche()
{
    const float t = tolerance;
    for (int a = 0; a < 3; ++a) {
        // The state left when there is no grid: a covered range from 1 to 0 holds nothing, so
        // DansLaGrille falls back on the search.
        ordonne[a] = false;
        origine[a] = 0.0f;
        inverse[a] = 0.0f;
        couvertMin[a] = 1.0f;
        couvertMax[a] = 0.0f;
        const std::vector<float>& minima = bornesMin[a];
        const std::vector<float>& maxima = bornesMax[a];
        if (!grille || maxima.empty()) continue;
        bool ordre = true, couvert = true;
        for (size_t n = 0; n + 1 < maxima.size(); ++n) {
            ordre = ordre && maxima[n] <= maxima[n + 1];
            couvert = couvert && minima[n + 1] - t < maxima[n] + t;
        }
        ordonne[a] = ordre;
        origine[a] = minima.front();
        const float etendue = maxima.back() - minima.front();
        // Ten cells over a length of 5 give 2 cells per unit. A zero length gives no finite value,
        // and inverse stays 0: PlageAxe then starts its steps from cell 0.
        const float pas = float(maxima.size()) / etendue;
        if (etendue > 0.0f && std::isfinite(pas)) inverse[a] = pas;
        const float bas = Composante(boite.m_Min, a);
        const float haut = Composante(boite.m_Max, a);
        // The bound comparisons are negated rather than reversed, so that a NaN also leaves the
        // covered range empty.
        if (!ordre || !couvert || !(minima.front() - t < bas) || !(haut < maxima.back() + t) || !(bas <= haut))
            continue;
        couvertMin[a] = bas;
        couvertMax[a] = haut;
    }
}

// The cells of one axis are ordered and their ranges touch, so the cells whose widened
// range holds v are consecutive, from the first whose widened maximum exceeds v.
inline bool NCBox3::PlageAxe(int axe, float v, int& premier, int& dernier) const
{
    const float* minima = bornesMin[axe].data();
    const float* maxima = bornesMax[axe].data();
    const int nombre = int(bornesMax[axe].size());
    const float t = tolerance;
    int bas = 0;
    if (ordonne[axe]) {
        // With maxima 1, 2, 3, minima 0, 1, 2 and a tolerance of 0.1, v = 1.05 gives the guess 1,
        // then steps back to 0 because 1.05 < 1.1. The guess is clamped before its conversion to
        // int, which is undefined for a value out of range.
        const float estime = (v - origine[axe]) * inverse[axe];
        bas = estime > 0.0f ? (estime < float(nombre) ? int(estime) : nombre) : 0;
        while (bas > 0 && v < maxima[bas - 1] + t) --bas;
        while (bas < nombre && !(v < maxima[bas] + t)) ++bas;
    } else {
        // Bisection over [bas, haut): haut is always the count or a cell whose widened maximum
        // exceeds v.
        int haut = nombre;
        while (bas < haut) {
            const int milieu = (bas + haut) / 2;
            if (v < maxima[milieu] + t)
                haut = milieu;
            else
                bas = milieu + 1;
        }
    }
    premier = bas;
    // One less than premier stands for no cell, and the return value tests it. In the example
    // above the loop takes cells 0 and 1, then stops at cell 2, whose widened minimum 1.9 is above
    // v.
    dernier = bas - 1;
    for (int n = bas; n < nombre && minima[n] - t < v; ++n)
        if (v < maxima[n] + t) dernier = n;
    return dernier >= premier;
}

bool NCBox3::BlocDuPoint(const NCVecteur3D& p, int premiers[3], int derniers[3]) const
{
    if (!grille) return false;
    // boite.Contient(p, tolerance), in line: every vertex asks it.
    const float t = std::fabs(tolerance);
    if (!(p.x + t >= boite.m_Min.x && p.x - t <= boite.m_Max.x && p.y + t >= boite.m_Min.y &&
          p.y - t <= boite.m_Max.y && p.z + t >= boite.m_Min.z && p.z - t <= boite.m_Max.z))
        return false;
    // The axes are searched in turn and the first failure ends the search, so on false the indices
    // may be partly unset.
    return PlageAxe(0, p.x, premiers[0], derniers[0]) && PlageAxe(1, p.y, premiers[1], derniers[1]) &&
           PlageAxe(2, p.z, premiers[2], derniers[2]);
}

int NCBox3::BoitesDuBloc(const int premiers[3], const int derniers[3], NCBox* boites[8]) const
{
    // Slots past the returned count stay null.
    for (int i = 0; i < 8; ++i) boites[i] = nullptr;
    const int i0 = premiers[0], i1 = derniers[0], j0 = premiers[1], j1 = derniers[1];
    const int k0 = premiers[2], k1 = derniers[2];
    // Most points lie in one cell only.
    if (i0 == i1 && j0 == j1 && k0 == k1) {
        boites[0] = &grille[i0][j0][k0];
        return 1;
    }
    int nombre = 0;
    for (int i = i0; i <= i1; ++i)
        for (int j = j0; j <= j1; ++j) {
            NCBox* ligne = grille[i][j];
            // The bound of 8 keeps the writes inside the caller's array whatever block is given.
            for (int k = k0; k <= k1 && nombre < 8; ++k) boites[nombre++] = ligne + k;
        }
    return nombre;
}

int NCBox3::BoitesDuPoint(const NCVecteur3D& p, NCBox* boites[8]) const
{
    int premiers[3], derniers[3];
    if (!BlocDuPoint(p, premiers, derniers)) {
        for (int i = 0; i < 8; ++i) boites[i] = nullptr;
        return 0;
    }
    return BoitesDuBloc(premiers, derniers, boites);
}

// Moves the grid's lower face along one axis to v by stretching the cells that touch it; the
// number of cells does not change. Without a grid only the box changes.
void NCBox3::EtendMin(int axe, float v)
{
    if (grille) {
        // Taken before the box changes below: the cells of the outer slab are recognised by their
        // minimum lying within the tolerance of the old face.
        const float reference = Composante(boite.m_Min, axe);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j)
                for (int k = 0; k < nz; ++k) {
                    NCBox& c = grille[i][j][k];
                    NCVecteur3D mini = c.GetMin();
                    if (!(std::fabs(Composante(mini, axe) - reference) < tolerance)) continue;
                    Composante(mini, axe) = v;
                    c.SetBoite(mini, c.GetMax());
                }
        CopieBornes();
    }
    Composante(boite.m_Min, axe) = v;
    // Comes after the box is updated, as the covered range is computed from it.
    PrepareRecherche();
}

// The mirror of EtendMin, for the upper face.
void NCBox3::EtendMax(int axe, float v)
{
    if (grille) {
        const float reference = Composante(boite.m_Max, axe);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j)
                for (int k = 0; k < nz; ++k) {
                    NCBox& c = grille[i][j][k];
                    NCVecteur3D maxi = c.GetMax();
                    if (!(std::fabs(Composante(maxi, axe) - reference) < tolerance)) continue;
                    Composante(maxi, axe) = v;
                    c.SetBoite(c.GetMin(), maxi);
                }
        CopieBornes();
    }
    Composante(boite.m_Max, axe) = v;
    PrepareRecherche();
}

void NCBox3::AjouteSommet(NCSommet* s)
{
    if (!grille) return;
    NCBox* boites[8];
    // A vertex no cell holds stretches the grid to reach it: with a maximum x of 10 and a vertex
    // at x = 12, the last slab along x then ends at 12. The cells are searched again afterwards,
    // as the first search found none.
    if (BoitesDuPoint(*s, boites) == 0) {
        for (int a = 0; a < 3; ++a)
            if (Composante(*s, a) < Composante(boite.m_Min, a)) EtendMin(a, Composante(*s, a));
        for (int a = 0; a < 3; ++a)
            if (Composante(*s, a) > Composante(boite.m_Max, a)) EtendMax(a, Composante(*s, a));
    }
    const int n = BoitesDuPoint(*s, boites);
    for (int i = 0; i < n; ++i) boites[i]->AjouteSommet(s);
}

void NCBox3::AjouteArete(NCArete* a)
{
    if (!grille) return;
    // Two ends of at most eight cells each. BoitesDuPoint writes eight slots from where it is
    // pointed, so the second end, starting at n <= 8, stays within sixteen.
    NCBox* cellules[16];
    int n = 0;
    for (const NCSommet* s : a->sommets)
        if (s) n += BoitesDuPoint(*s, cellules + n);
    AjouteArete(a, cellules, n);
}

void NCBox3::AjouteArete(NCArete* a, NCBox* const* cellulesBouts, int nombre)
{
    if (!grille) return;
    // The cells are all collected before the first one receives the edge, so the query reads an
    // edge that stands still.
    cellulesAjout.clear();
    CellulesArete(*a, cellulesBouts, nombre, cellulesAjout);
    for (NCBox* c : cellulesAjout) c->AjouteArete(a);
}

void NCBox3::CellulesArete(const NCArete& a, NCBox* const* cellulesBouts, int nombre,
                           std::vector<NCBox*>& cellules) const
{
    if (!grille) return;
    Plage plage;
    // The candidates are the whole block spanned by the cells of the ends: ends in (1, 1, 0) and
    // (3, 2, 0) give 3 x 2 x 1 = 6 cells to test.
    for (int i = 0; i < nombre; ++i) plage.Ajoute(*cellulesBouts[i]);
    if (plage.EstVide()) return;
    for (int i = plage.min[0]; i <= plage.max[0]; ++i)
        for (int j = plage.min[1]; j <= plage.max[1]; ++j)
            for (int k = plage.min[2]; k <= plage.max[2]; ++k) {
                NCBox* c = &grille[i][j][k];
                if (ContientElement(a.boites, c)) continue;
                if (c->IntersecteArete(a, tolerance)) cellules.push_back(c);
            }
}

// The facet's edges must be in the grid already: where none of them has a cell, the facet is added
// to none.
void NCBox3::AjouteFacette(NCFacette* f)
{
    if (!grille) return;
    cellulesAjout.clear();
    CellulesFacette(*f, cellulesAjout);
    for (NCBox* c : cellulesAjout) c->AjouteFacette(f);
}

void NCBox3::CellulesFacette(const NCFacette& f, std::vector<NCBox*>& cellules) const
{
    if (!grille) return;
    // A facet whose edges lie in one cell, the same, lies in that cell alone.
    NCBox* seule = nullptr;
    bool une = true;
    for (const NCArete* a : f.aretes) {
        if (!a) continue;
        CelluleEntite n = a->boites.GetPremier();
        // Holds as long as each edge has exactly one cell and it is the same one; an edge with no
        // cell ends the shortcut too.
        une = une && n && !n->Suivant() && (!seule || seule == n->valeur);
        if (n) seule = n->valeur;
    }
    if (une && seule) {
        cellules.push_back(seule);
        return;
    }
    // The caller's vector may already hold cells, so repeats are looked for only among those
    // appended here.
    const size_t debut = cellules.size();
    auto dejaPrise = [&](const NCBox* c) {
        return std::find(cellules.begin() + std::ptrdiff_t(debut), cellules.end(), c) != cellules.end();
    };
    Plage plage;
    for (const NCArete* a : f.aretes) {
        if (!a) continue;
        for (CelluleEntite n = a->boites.GetPremier(); n; n = n->Suivant()) {
            NCBox* c = n->valeur;
            if (dejaPrise(c)) continue;
            cellules.push_back(c);
            plage.Ajoute(*c);
        }
    }
    if (plage.EstVide()) return;
    for (int i = plage.min[0]; i <= plage.max[0]; ++i)
        for (int j = plage.min[1]; j <= plage.max[1]; ++j)
            for (int k = plage.min[2]; k <= plage.max[2]; ++k) {
                // What is left are cells the facet may cross by its inside, with none of its edges
                // in them.
                NCBox* c = &grille[i][j][k];
                if (dejaPrise(c)) continue;
                if (c->IntersecteFacette(f, tolerance)) cellules.push_back(c);
            }
}

void NCBox3::VideEntites()
{
    PourCellules(*this, [](NCBox* c) { c->VideEntites(); });
}

void NCBox3::OuvreIndex() { indexOuvert = true; }

void NCBox3::NoteIndexee(NCBox* cellule)
{
    // The index is kept beside its cell so that LimiteIndex can tell a record whose index has
    // since been closed or replaced.
    if (cellule->index) m_indexees.push_back({cellule, cellule->index});
}

void NCBox3::LimiteIndex(size_t octets)
{
    if (!areneIndex || areneIndex->EnService() <= octets) return;
    // Outdated records go before the sort, which reads each index's usage.
    std::erase_if(m_indexees, [](const Indexee& e) { return e.cellule->index != e.index; });
    std::sort(m_indexees.begin(), m_indexees.end(),
              [](const Indexee& a, const Indexee& b) { return a.index->usage < b.index->usage; });
    // Stopping at three quarters leaves a margin before the next clearing: a limit of 1000 octets
    // brings the arena down to 750.
    const size_t cible = octets - octets / 4;
    size_t n = 0;
    while (n < m_indexees.size() && areneIndex->EnService() > cible) m_indexees[n++].cellule->FermeIndex();
    m_indexees.erase(m_indexees.begin(), m_indexees.begin() + std::ptrdiff_t(n));
}

void NCBox3::FermeIndex()
{
    m_indexees.clear();
    indexOuvert = false;
    // NoteCellule does not look for repeats, so a cell may be listed several times; each is closed
    // once.
    std::sort(cellulesIndex.begin(), cellulesIndex.end());
    cellulesIndex.erase(std::unique(cellulesIndex.begin(), cellulesIndex.end()), cellulesIndex.end());
    for (NCBox* c : cellulesIndex) c->FermeIndex();
    cellulesIndex.clear();
}

void NCBox3::OublieIndex()
{
    m_indexees.clear();
    // The indexes are deleted without packing the lists, and cellulesIndex is kept, so that
    // FermeIndex still reaches these cells later. A cell listed twice deletes a null pointer the
    // second time.
    for (NCBox* c : cellulesIndex) {
        delete c->index;
        c->index = nullptr;
    }
}

} // namespace NCPolyTool
