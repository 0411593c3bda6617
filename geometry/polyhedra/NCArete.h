#pragma once

#include <cmath>

#include "core/containers/NCListeS.h"
#include "core/geometry/NCLin.h"
#include "core/geometry/NCVecteur3D.h"
#include "geometry/polyhedra/AnnexesCouture.h"
#include "geometry/polyhedra/NCEntiteTopologique.h"
#include "geometry/polyhedra/NCFacette.h"
#include "geometry/polyhedra/NCSommet.h"

namespace NCPolyTool {

class NCBox3;
class NCProjectionArete;

// A mesh edge: two ends (their order is its direction) and the facets on either side.
class NCArete : public NCEntiteTopologique {
public:
    Lien<NCSommet> sommets[2];
    Lien<NCFacette> facettes[2];
    BYTE vive = 1;
    BYTE type = 0; // 0 not classified, 1 interior, 2 border

    // The records of the sewing passes, owned, null outside them: the edge's proximity record,
    // and the list of the vertices whose records name this edge. They live in a side store
    // (AnnexesCouture.h) that the edge names by number.
    NCProjectionArete* Projection() const { return m_annexe ? AnnexesAretes()[m_annexe].projection : nullptr; }
    NCListeS<NCSommet*>* SommetsProches() const
    {
        return m_annexe ? AnnexesAretes()[m_annexe].sommetsProches : nullptr;
    }
    // Either record.
    bool AAnnexes() const { return m_annexe != 0; }
    // Hands the edge a proximity record it then owns (null: none), the one it had deleted.
    void SetProjection(NCProjectionArete* p);

    NCArete() = default;
    NCArete(const NCArete& autre);
    NCArete& operator=(const NCArete& autre);
    ~NCArete();

    // Marks the entity deleted and takes it out of its cells.
    void Supprime();
    // Takes the entity out of every cell of its list and empties the list.
    void RetireDesBoites();

    NCVecteur3D Direction() const;
    NCVecteur3D Milieu() const;
    void Droite(NCLin& ligne) const;
    // Inline, as the retyping below: the scans of the edge table call them on every edge.
    float Longueur() const
    {
        const float dx = sommets[1]->x - sommets[0]->x;
        const float dy = sommets[1]->y - sommets[0]->y;
        const float dz = sommets[1]->z - sommets[0]->z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    bool APourSommet(const NCSommet* s) const { return sommets[0] == s || sommets[1] == s; }
    bool IsDegeneree() const;
    // Reclassifies the edge from its facets, drops inactive facets, deletes an edge
    // that lost an end; returns the new type.
    int MetAJourType()
    {
        NoteEntiteModifiee(this);
        type = Interieure() ? 1 : 2;
        OublieFacettesInactives();
        if (!sommets[0] || !sommets[1]) Supprime();
        // Most edges have no projection records: the call is made only when there is one to undo.
        if (type != 2 && AAnnexes()) SupprimeProjection();
        return type;
    }
    // MetAJourType where it changes nothing but this edge and no change needs noting: false,
    // with nothing done, when an end is missing or an interior edge has projection records
    // to undo.
    bool MetAJourTypeLocal()
    {
        if (!sommets[0] || !sommets[1]) return false;
        const bool interieure = Interieure();
        if (interieure && AAnnexes()) return false;
        // Written only when it changes: the walks of the edge table retype every edge, and most
        // keep their type.
        if (const int t = interieure ? 1 : 2; type != t) type = t;
        OublieFacettesInactives();
        return true;
    }
    // Asks for the facets' memory that the retyping of this edge reads, ahead of it, in
    // walks of the edge table (a hint: nothing changes).
    void PrepareType() const
    {
        if (facettes[0]) __builtin_prefetch(facettes[0]);
        if (facettes[1]) __builtin_prefetch(facettes[1]);
    }
    bool IsVive(float angleLimite);
    // Foot of p on the edge's line into out; true when within tol of the segment.
    bool ProjettePoint(const NCVecteur3D& p, NCVecteur3D& out, float tol) const;
    // 0 apart, 1 crossing at p1, 2 contact given by p1 and p2.
    int Intersection(const NCArete& autre, NCVecteur3D& p1, NCVecteur3D& p2, float tol) const;

    static NCSommet* SommetCommun(const NCArete& a, const NCArete& b);
    static float AngleAuSommet(const NCArete& a, const NCArete& b);
    // The edge joining a and b found in the cells of a, then of b.
    static NCArete* Trouve(const NCSommet* a, const NCSommet* b, NCBox3& grille);

    void ProjetteSurAretes(float tolerance);
    void SupprimeProjection();
    void CopieProjection(const NCArete& source);
    void AjouteSommetProche(NCSommet* s);
    void VideSommetsProches();

    // Other edges of the edge's cells with the same two ends, in either order.
    bool ExisteDoublon() const;
    int AretesSuperposees(NCListeS<NCArete*>& liste) const;

    // Back to the constructed state without touching any other object.
    void Reinitialise();

private:
    void SetSommetsProches(NCListeS<NCSommet*>* liste);
    // Sets one of the two records, the one it replaces deleted.
    template <class T>
    void PoseAnnexe(T* AnnexeArete::*champ, T* valeur);
    // Deletes both records and gives their number back.
    void LibereAnnexes();

    uint32_t m_annexe = 0; // the records' number in the side store, 0 for none

    // Two distinct active facets.
    bool Interieure() const
    {
        return facettes[0] && facettes[1] && facettes[0]->actif && facettes[1]->actif && facettes[0] != facettes[1];
    }
    void OublieFacettesInactives()
    {
        if (facettes[0] && !facettes[0]->actif) facettes[0] = nullptr;
        if (facettes[1] && !facettes[1]->actif) facettes[1] = nullptr;
        if (facettes[0] == facettes[1]) facettes[1] = nullptr;
    }
};

// The entity NCFacette::Intersection gave, by its kind code k2 (1 a vertex, 2 an edge): the
// vertex, or the edge, or null when it is of the other kind or there is none.
inline NCSommet* SommetRencontre(NCEntiteTopologique* e, int k2)
{
    return e && k2 == 1 ? static_cast<NCSommet*>(e) : nullptr;
}
inline NCArete* AreteRencontree(NCEntiteTopologique* e, int k2)
{
    return e && k2 == 2 ? static_cast<NCArete*>(e) : nullptr;
}

} // namespace NCPolyTool
