#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/win32/WinTypes.h"

namespace NCPolyTool {

class NCBox;
class NCBox3;
class NCFacette;

// The active facets of some cells of a grid as their enclosing spheres, each cell's sorted by
// the centres' coordinate along the axis they spread most on, for a scan that asks, for many facets at a time and while the mesh stays as
// it is, which facets of their cells their spheres meet: a cell of a dense mesh lists some
// hundreds of facets, of which a facet's sphere reaches a few dozen along that axis (along x
// alone, a cell where the surface faces x had all its facets within reach of each one's).
class SpheresCellules {
public:
    explicit SpheresCellules(const NCBox3& grille);

    // The cells of the facets [debut, fin) of the table, as they stand now (the earlier ones
    // dropped).
    void Prepare(const NCFacette* facettes, UINT debut, UINT fin);
    // The active facets other than f of f's cells whose spheres meet f's (NCFacette::
    // SpheresProches), with repeats for a facet in two of those cells, into the vector
    // (emptied first); false, with the vector in any state, when a cell of f was not prepared
    // or the spheres of f or of a facet of its cells are not all finite: the caller then walks
    // the cells.
    // With sansPrecedentes, a facet of the run before f whose own call would succeed is left out:
    // a pass that takes each pair of the run once, at its earlier facet.
    bool Proches(const NCFacette& f, float tol, std::vector<NCFacette*>& proches, bool sansPrecedentes = false) const;
    // Whether Proches succeeds for f with a finite tolerance: f's sphere is finite and its cells
    // are prepared and hold finite spheres only.
    bool Complete(const NCFacette& f) const;

private:
    struct Place {
        size_t debut = 0;
        size_t nombre = 0;
        float rayonMax = 0.0f;
        bool fini = true;
        int axe = 0; // the coordinate the cell's spheres are sorted by
    };
    long Numero(const NCBox* cellule) const;

    const NCBox3& m_grille;
    std::vector<int> m_places;      // by cell number: the cell's place, -1 when not prepared
    std::vector<long> m_numeros;    // the numbers of the cells prepared
    std::vector<NCBox*> m_cellules; // by place
    std::vector<Place> m_placesCellules;
    // The spheres of the cells, cell after cell, as columns (the centres' coordinates, the
    // radii, the facets), so that the scan measures four at a time.
    std::vector<float> m_x, m_y, m_z, m_rayons;
    std::vector<NCFacette*> m_facettes;
    // The run of facets prepared, and for each whether it is complete.
    const NCFacette* m_premiere = nullptr;
    std::vector<char> m_completes;
    // By sphere: its facet's place in the run when that facet is complete, else the largest int.
    std::vector<int32_t> m_rangs;
};

} // namespace NCPolyTool
