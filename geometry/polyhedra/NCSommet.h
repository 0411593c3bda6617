#pragma once

#include "core/containers/NCListeS.h"
#include "core/geometry/NCVecteur3D.h"
#include "geometry/polyhedra/AnnexesCouture.h"
#include "geometry/polyhedra/NCEntiteTopologique.h"

namespace NCPolyTool {

class NCArete;
class NCContour;
class NCFacette;
class NCProjectionSommet;

// A mesh vertex: a position and its entity part. Its neighbourhood (incident edges
// and facets) is found through the grid cells it is binned in.
class NCSommet : public NCVecteur3D, public NCEntiteTopologique {
public:
    int indice = -1; // number among the active vertices

    // The vertex's proximity record, owned, during the sewing passes only (null outside them):
    // it lives in a side store (AnnexesCouture.h) that the vertex names by number.
    NCProjectionSommet* Projection() const { return m_annexe ? AnnexesSommets()[m_annexe] : nullptr; }
    // Hands the vertex a record it then owns (null: none), the one it had deleted.
    void SetProjection(NCProjectionSommet* p);

    NCSommet() = default;
    NCSommet(const NCSommet& autre);
    NCSommet& operator=(const NCSommet& autre);
    ~NCSommet() override;

    // Marks the entity deleted and takes it out of its cells.
    void Supprime();
    // Takes the entity out of every cell of its list and empties the list.
    void RetireDesBoites();

    // Copies the position only.
    void SetPosition(const NCVecteur3D& p)
    {
        x = p.x;
        y = p.y;
        z = p.z;
    }

    // The active edges (all, or border edges only) and facets of the vertex's cells
    // that have the vertex as an end or corner, each once; the lists are emptied first
    // and their counts returned.
    int AretesIncidentes(NCListeS<NCArete*>& liste) const;
    int AretesFrontiereIncidentes(NCListeS<NCArete*>& liste) const;
    int FacettesIncidentes(NCListeS<NCFacette*>& liste) const;
    // Each edge or facet of the vertex's cells that has the vertex, active or not, handed over
    // once for every cell that lists it: for walks that tell repeats apart themselves or need
    // not (a vertex of high valence spans several cells, and a set of all it meets costs more
    // than the walk).
    template <class T>
    using Visiteur = void (*)(void* contexte, T* entite);
    void VisiteAretes(Visiteur<NCArete> visite, void* contexte) const;
    void VisiteFacettes(Visiteur<NCFacette> visite, void* contexte) const;
    bool IsSurFrontiere() const;
    // Distance to the edge's closed segment.
    float DistanceArete(const NCArete& arete) const;

    // Proximity records of the sewing passes: rebuilt from the vertex's cells.
    void ProjetteSurSommets(float tolerance);
    // Border edges within the tolerance whose foot lies farther than the polyhedron's repair
    // tolerance from both their ends.
    void ProjetteSurAretes(float tolerance, float toleranceReparation);
    // Withdraws the record from the edges it names and deletes it.
    void SupprimeProjection();

    // Measures over the star of the vertex (whose chaining orients its facets like the
    // first): 0, or false with n untouched, when the star cannot be built.
    float CourbureMoyenne();
    // The same over the vertex's star built already (NCContour::ConstruitEtoile, true).
    float CourbureMoyenne(const NCContour& etoile) const;
    float AngleMaxNormales(float& angle);
    // Corner-angle weighted normal of the facets within the limit dihedral angle of the
    // last facet taken.
    bool NormaleMoyenne(float angleLimite, NCVecteur3D& n);

    // Back to the constructed state without touching any other object (the owner
    // empties the grid lists itself).
    void Reinitialise();

private:
    void CopieProjection(const NCSommet& source);

    uint32_t m_annexe = 0; // the record's number in the side store, 0 for none
};

// Distance from p to the closed segment of the edge; 1e8 for an edge with a missing end.
float DistancePointArete(const NCVecteur3D& p, const NCArete& arete);

// True when p is strictly closer than tol to the line through a along b - a.
bool IsPresDeDroite(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& p, float tol);

} // namespace NCPolyTool
