#pragma once

#include <vector>

#include "core/geometry/NCBoite3D.h"
#include "geometry/polyhedra/NCBox.h"

namespace NCPolyTool {

// Regular grid of cells over a mesh. Every vertex, edge and facet is binned in the
// cells it touches (within the grid tolerance), so neighbourhood queries scan only the
// cells of the entity they start from. Cells never move while the grid lives.
class NCBox3 {
public:
    NCBox*** grille = nullptr; // cell (i, j, k) is grille[i][j][k]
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

    // Keeps the grid's index open over a scope (closed on the way out, thrown or not).
    class PorteeIndex {
    public:
        explicit PorteeIndex(NCBox3& g) : m_grille(g), m_ouvert(!g.indexOuvert)
        {
            if (m_ouvert) g.OuvreIndex();
        }
        PorteeIndex(const PorteeIndex&) = delete;
        PorteeIndex& operator=(const PorteeIndex&) = delete;
        ~PorteeIndex()
        {
            if (m_ouvert) m_grille.FermeIndex();
        }

    private:
        NCBox3& m_grille;
        bool m_ouvert;
    };

private:
    // First and last index along one axis whose widened range strictly holds v; false when none.
    bool PlageAxe(int axe, float v, int& premier, int& dernier) const;
    // Copies the cells' bounds along each axis into bornesMin/bornesMax (the cells of one
    // slab share them), so that PlageAxe bisects a small array.
    void CopieBornes();

    std::vector<float> bornesMin[3];
    std::vector<float> bornesMax[3];

    std::vector<NCBox*> cellulesIndex;
};

} // namespace NCPolyTool
