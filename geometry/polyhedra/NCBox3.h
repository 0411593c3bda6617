#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "core/geometry/NCBoite3D.h"
#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/polyhedra/NCBox.h"

namespace NCPolyTool {

// Regular grid of cells over a mesh. Every vertex, edge and facet is binned in the
// cells it touches (within the grid tolerance), so neighbourhood queries scan only the
// cells of the entity they start from. Cells never move while the grid lives.
class AreneTampons;

class NCBox3 {
public:
    NCBox*** grille = nullptr; // cell (i, j, k) is grille[i][j][k]
    // The box, the counts and the tolerance are set by Construit, EtendMin and EtendMax.
    NCBoite3D boite;
    int nx = 0;
    int ny = 0;
    int nz = 0;
    float tolerance = 0.02f; // three times the tolerance given to Construit

    NCBox3() = default;
    NCBox3(const NCBox3&) = delete;
    NCBox3& operator=(const NCBox3&) = delete;
    virtual ~NCBox3();

    void Construit(int nxDemande, int nyDemande, int nzDemande, const NCBoite3D& boiteGrille, float tol);
    void Vide();
    // The cells whose ranges, widened by the tolerance, hold p (at most 8).
    int BoitesDuPoint(const NCVecteur3D& p, NCBox* boites[8]) const;
    // The same cells as a block of the grid: the first and last index along each axis (the
    // cells are the block's first 8 in the order i, j, k); false where BoitesDuPoint gives none.
    // A block takes a few bytes where its cells' pointers take 64.
    bool BlocDuPoint(const NCVecteur3D& p, int premiers[3], int derniers[3]) const;
    int BoitesDuBloc(const int premiers[3], const int derniers[3], NCBox* boites[8]) const;
    // BoitesDuPoint(p, ...) > 0, without the search where p lies in the grid's box and the
    // widened cells of each axis leave no gap over it.
    bool DansLaGrille(const NCVecteur3D& p) const
    {
        if (p.x >= couvertMin[0] && p.x <= couvertMax[0] && p.y >= couvertMin[1] && p.y <= couvertMax[1] &&
            p.z >= couvertMin[2] && p.z <= couvertMax[2])
            return true;
        NCBox* boites[8];
        return BoitesDuPoint(p, boites) > 0;
    }
    void EtendMin(int axe, float v);
    void EtendMax(int axe, float v);
    void AjouteSommet(NCSommet* s);
    void AjouteArete(NCArete* a);
    // The same, given the cells of the edge's ends as BoitesDuPoint gives them (in any
    // order, repeats allowed).
    void AjouteArete(NCArete* a, NCBox* const* cellulesBouts, int nombre);
    void AjouteFacette(NCFacette* f);
    // The cells AjouteArete (AjouteFacette) adds the entity to, in the order it adds them,
    // appended to the vector; nothing changes. The edge's cells are those its list does not
    // hold yet; the facet's, those of its edges' lists first.
    void CellulesArete(const NCArete& a, NCBox* const* cellulesBouts, int nombre, std::vector<NCBox*>& cellules) const;
    void CellulesFacette(const NCFacette& f, std::vector<NCBox*>& cellules) const;

    NCBox* Cellule(int i, int j, int k) const { return &grille[i][j][k]; }
    // Empties the entity lists of every cell.
    void VideEntites();

    // While open, each cell asked for the edges or facets of a vertex keeps an index of its
    // entities by vertex (NCIndexCellule), so that the answer costs what the vertex has, not
    // what the cell holds; the answers and the lists' order stay those of the walks. Closing
    // drops the indexes and packs the lists. The steps that open it change an entity's
    // vertices while it is out of the grid, or tell its cells (NCBox::RecleArete,
    // NCBox::RecleFacette).
    bool indexOuvert = false;
    // Check: every answer of an index is compared with a walk of the list (which then gives
    // the answer); the answers compared and those that differed.
    bool controleIndex = false;
    long controlesIndex = 0;
    long ecartsIndex = 0;
    void OuvreIndex();
    void FermeIndex();
    // The tables moved: the indexes, keyed by the old addresses, are dropped (built again on
    // demand from the remapped lists).
    void OublieIndex();
    // A cell that made an index or holes, to pack when the index closes.
    void NoteCellule(NCBox* cellule) { cellulesIndex.push_back(cellule); }
    // Where the indexes take their tables while open (the heap when null).
    AreneTampons* areneIndex = nullptr;
    // A cell built its index (NCBox::Index), for LimiteIndex; the count an index's use is
    // stamped with (NCIndexCellule::usage).
    void NoteIndexee(NCBox* cellule);
    uint64_t UsageIndex() { return ++m_usagesIndex; }
    // When the arena's arrays in service are more than the octets given, drops the indexes
    // least recently asked (each cell packed as FermeIndex packs it) until they are at most
    // three quarters of them: a step that goes over the whole mesh needs the indexes of the
    // cells about its current place, and those of the cells it left would otherwise stay until
    // the index closes. Nothing without an arena. At a point where no caller holds an index's
    // positions.
    void LimiteIndex(size_t octets);

    // Keeps the grid's index open over a scope (closed on the way out, thrown or not), its
    // tables from the arena when given (which must outlive the scope).
    class PorteeIndex {
    public:
        explicit PorteeIndex(NCBox3& g, AreneTampons* arene = nullptr) : m_grille(g), m_ouvert(!g.indexOuvert)
        {
            if (!m_ouvert) return;
            g.OuvreIndex();
            g.areneIndex = arene;
        }
        PorteeIndex(const PorteeIndex&) = delete;
        PorteeIndex& operator=(const PorteeIndex&) = delete;
        ~PorteeIndex()
        {
            if (!m_ouvert) return;
            m_grille.FermeIndex();
            m_grille.areneIndex = nullptr;
        }

    private:
        NCBox3& m_grille;
        bool m_ouvert;
    };

private:
    // First and last index along one axis whose widened range strictly holds v; false when none.
    bool PlageAxe(int axe, float v, int& premier, int& dernier) const;
    // Copies the cells' bounds along each axis into bornesMin/bornesMax (the cells of one
    // slab share them), so that PlageAxe searches a small array.
    void CopieBornes();
    // What PlageAxe and DansLaGrille read besides the bounds; after every change of the cells'
    // bounds, the box or the tolerance.
    void PrepareRecherche();

    std::vector<float> bornesMin[3];
    std::vector<float> bornesMax[3];
    // Per axis: the maxima are in order, the first cell's minimum and the cells per unit.
    bool ordonne[3] = {false, false, false};
    float origine[3] = {0.0f, 0.0f, 0.0f};
    float inverse[3] = {0.0f, 0.0f, 0.0f};
    // Along each axis, the values within the grid's box that some widened cell holds for sure
    // (an empty range when the cells leave a gap or are not in order).
    float couvertMin[3] = {1.0f, 1.0f, 1.0f};
    float couvertMax[3] = {0.0f, 0.0f, 0.0f};

    // The cells, one block in (i, j, k) order that the rows of grille point into.
    NCBox* m_cellules = nullptr;

    std::vector<NCBox*> cellulesIndex;
    // The cells that built an index, with that index (a cell may have given it up or built
    // another since).
    struct Indexee {
        NCBox* cellule;
        const NCIndexCellule* index;
    };
    std::vector<Indexee> m_indexees;
    uint64_t m_usagesIndex = 0;
    // The cells AjouteArete and AjouteFacette add an entity to, kept for its room: entities are
    // added to a grid by one thread at a time, as its cells' lists are.
    std::vector<NCBox*> cellulesAjout;
};

// The entries (cell, entity) of one range of entities, one phase and one part of
// BineEnParallele, in blocks that never move: a vector would copy them and take fresh pages at
// every doubling, and blocks this size go back to the allocator's pools for the next binning.
// An entry holds the cell's number in the grid and the entity's in its table (8 bytes where two
// pointers take 16: the entries of a binning are held beside the tables, one an entity and cell).
class EntreesParPart {
public:
    struct Entree {
        uint32_t cellule;
        uint32_t entite;
    };
    void push_back(const Entree& e)
    {
        if (m_dernier == Taille) {
            m_blocs.emplace_back(new Entree[Taille]);
            m_dernier = 0;
        }
        m_blocs.back()[m_dernier++] = e;
    }
    template <class F>
    void Parcourt(F f) const
    {
        for (size_t i = 0; i < m_blocs.size(); ++i) {
            const size_t n = i + 1 < m_blocs.size() ? Taille : m_dernier;
            for (size_t k = 0; k < n; ++k) f(m_blocs[i][k]);
        }
    }

private:
    static constexpr size_t Taille = 2048;
    std::vector<std::unique_ptr<Entree[]>> m_blocs;
    size_t m_dernier = Taille;
};

// Bins the n entities of the table in the grid as loops over them in table order would
// (each added to its cells, and the cells to its list), one loop a phase, on several threads.
// cellules(k, phase, c) appends the cells of entity k in the order that phase's loop adds them
// (none for an entity not binned), after those of its earlier phases went to its list, and
// may do any work of entity k alone; the entities' lists are filled by ranges of entities,
// then each thread fills the lists of one slab of cells along x, taking the entities in table
// order, phase after phase. The grid keeps no index meanwhile.
template <class T, class Cellules>
void BineEnParallele(const NCBox3& grille, T* entites, UINT n, ListeCellule<T*> NCBox::*liste, int phases,
                     Cellules cellules)
{
    const int parts = std::max(1, NombreFilsCalcul());
    using Entrees = EntreesParPart;
    using Entree = Entrees::Entree;
    const size_t parTranche = size_t(grille.ny) * size_t(grille.nz);
    auto numero = [&](const NCBox* b) {
        return uint32_t(size_t(b->indiceX) * parTranche + size_t(b->indiceY) * size_t(grille.nz) + size_t(b->indiceZ));
    };
    struct Tranche {
        UINT debut;
        std::vector<Entrees> parPart;
    };
    std::mutex verrou;
    std::vector<Tranche> tranches;
    PourTranches(n, [&](UINT debut, UINT fin) {
        Tranche t{debut, std::vector<Entrees>(size_t(parts) * size_t(phases))};
        std::vector<NCBox*> c;
        for (UINT k = debut; k < fin; ++k) {
            T* e = &entites[k];
            for (int phase = 0; phase < phases; ++phase) {
                c.clear();
                cellules(k, phase, c);
                Entrees* parPart = &t.parPart[size_t(phase) * size_t(parts)];
                for (NCBox* b : c) {
                    e->boites.Ajoute(b);
                    parPart[size_t(b->indiceX) * size_t(parts) / size_t(grille.nx)].push_back({numero(b), k});
                }
            }
        }
        const std::lock_guard<std::mutex> garde(verrou);
        tranches.push_back(std::move(t));
    });
    std::sort(tranches.begin(), tranches.end(), [](const Tranche& x, const Tranche& y) { return x.debut < y.debut; });
    PourParts(parts, [&](int p) {
        // The part's cells (a slab along x) are counted first, so that each list is sized once.
        const int x0 = (p * grille.nx + parts - 1) / parts;
        const int x1 = ((p + 1) * grille.nx + parts - 1) / parts;
        // The part's cells by their number less that of its first.
        const size_t premiere = size_t(std::max(0, x0)) * parTranche;
        std::vector<NCBox*> parPlace(size_t(std::max(0, x1 - x0)) * parTranche);
        for (int i = x0; i < x1; ++i)
            for (int j = 0; j < grille.ny; ++j)
                for (int k = 0; k < grille.nz; ++k) {
                    NCBox* b = grille.Cellule(i, j, k);
                    parPlace[numero(b) - premiere] = b;
                }
        std::vector<UINT> comptes(parPlace.size(), 0);
        for (const Tranche& t : tranches)
            for (int phase = 0; phase < phases; ++phase)
                t.parPart[size_t(phase) * size_t(parts) + size_t(p)].Parcourt(
                    [&](const Entree& e) { ++comptes[e.cellule - premiere]; });
        for (size_t c = 0; c < parPlace.size(); ++c)
            if (comptes[c]) {
                ListeCellule<T*>& l = parPlace[c]->*liste;
                l.Prevoit(l.GetNombre() + comptes[c]);
            }
        for (int phase = 0; phase < phases; ++phase)
            for (const Tranche& t : tranches)
                t.parPart[size_t(phase) * size_t(parts) + size_t(p)].Parcourt(
                    [&](const Entree& e) { (parPlace[e.cellule - premiere]->*liste).Ajoute(&entites[e.entite]); });
    });
}

} // namespace NCPolyTool
