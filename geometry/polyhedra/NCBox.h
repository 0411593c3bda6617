#pragma once

#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCPln.h"
#include "core/geometry/NCVecteur3D.h"

namespace NCPolyTool {

class NCArete;
class NCFacette;
class NCSommet;

// One face of a cell: its axis, outward plane, corners (pointers into the cell) and
// its minimum and maximum corners.
class NCBoxFace {
public:
    int axe = 2;
    NCPln plan;
    const NCVecteur3D* coins[4] = {nullptr, nullptr, nullptr, nullptr};
    const NCVecteur3D* rectangle[2] = {nullptr, nullptr};

    NCBoxFace() = default;
    NCBoxFace(const NCBoxFace&) = delete;
    NCBoxFace& operator=(const NCBoxFace&) = delete;
    virtual ~NCBoxFace() = default;

    void Set(int axeFace, const NCVecteur3D& normale, const NCVecteur3D& p0, const NCVecteur3D& p1,
             const NCVecteur3D& p2, const NCVecteur3D& p3);
    // Inside the face's corner box widened by tol, bounds included.
    bool ContientPoint(const NCVecteur3D& p, float tol) const;
    // The edge's whole line cuts the face within tol.
    bool CoupeArete(const NCArete& arete, float tol) const;
};

// An axis-aligned cell of the grid with the vertices, edges and facets binned in it.
// Also used on its own as a box with faces.
class NCBox {
public:
    int indiceX = 0;
    int indiceY = 0;
    int indiceZ = 0;
    NCVecteur3D coins[8];
    NCVecteur3D* minimum = &coins[0];
    NCVecteur3D* maximum = &coins[7];
    NCBoxFace faces[6];
    NCListeTabFixe<NCSommet*> sommets{50};
    NCListeTabFixe<NCArete*> aretes{50};
    NCListeTabFixe<NCFacette*> facettes{50};

    NCBox() = default;
    NCBox(const NCBox&) = delete;
    NCBox& operator=(const NCBox&) = delete;
    virtual ~NCBox() = default;

    void SetBoite(const NCVecteur3D& mini, const NCVecteur3D& maxi);
    NCVecteur3D GetMin() const { return coins[0]; }
    NCVecteur3D GetMax() const { return coins[7]; }
    bool ContientPoint(const NCVecteur3D& p, float tol) const;
    // Near the boundary within tol: true with the outward normal of the face it is near.
    bool SurBord(const NCVecteur3D& p, float tol, NCVecteur3D* normale = nullptr) const;
    NCSommet* TrouveSommet(const NCVecteur3D& p, float tol);
    NCArete* TrouveArete(const NCSommet* a, const NCSommet* b);
    bool IntersecteArete(const NCArete& arete, float tol) const;
    bool IntersecteFacette(const NCFacette& facette, float tol) const;

    // Both sides of the binning: the cell's list and the entity's cell list.
    void AjouteSommet(NCSommet* s);
    void AjouteArete(NCArete* a);
    void AjouteFacette(NCFacette* f);
    // The cell's list only; later entries keep their order.
    void RetireSommet(const NCSommet* s);
    void RetireArete(const NCArete* a);
    void RetireFacette(const NCFacette* f);

    // Empties the three entity lists (the entities must forget the cell themselves).
    void VideEntites();
};

} // namespace NCPolyTool
