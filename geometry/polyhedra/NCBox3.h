#pragma once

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
    void AjouteFacette(NCFacette* f);

    NCBox* Cellule(int i, int j, int k) const { return &grille[i][j][k]; }
    // Empties the entity lists of every cell.
    void VideEntites();

private:
    // First and last index along one axis whose widened range strictly holds v; false when none.
    bool PlageAxe(int axe, float v, int& premier, int& dernier) const;
    float MinCellule(int axe, int n) const;
    float MaxCellule(int axe, int n) const;
};

} // namespace NCPolyTool
