#pragma once
// A growable construction record: facets are appended here while geometry is produced,
// then the record becomes a compact piece (NCCollisionFixe::Construit).
#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCVecteur2D.h"
#include "core/geometry/NCVecteur3D.h"
#include "geometry/mesh/NCFacetteCollision.h"

class NCCollisionFixe;

class NCCollisionConstruct {
public:
    int m_nCouleur = 0;
    NCVecteur3D m_teteA;
    NCVecteur3D m_teteB;
    NCListeTabFixe<unsigned char> m_nbSommetsFaces{100};
    NCListeTabFixe<unsigned int> m_indicesSommets{400};
    void* m_pReserve1 = nullptr;
    NCListeTabFixe<NCVecteur3D> m_points{400};
    NCListeTabFixe<NCVecteur2D> m_coordTexture{100};
    NCListeTabFixe<unsigned int> m_indicesNormales{400};
    void* m_pReserve2 = nullptr;
    NCListeTabFixe<NCVecteur3D> m_normales{400};
    NCListeTabFixe<unsigned int>* m_pValeursFacettes = nullptr;
    NCListeTabFixe<unsigned long>* m_pCouleursFacettes = nullptr;
    bool m_bDrapeau = true;

    NCCollisionConstruct() = default;
    NCCollisionConstruct(const NCCollisionConstruct& autre);
    NCCollisionConstruct& operator=(const NCCollisionConstruct& autre);
    virtual ~NCCollisionConstruct();

    void CreerValeursFacettes();
    void CreerCouleursFacettes();

    // Each facet gets its own points and one flat normal shared by its vertices; 0.
    // A facet of more than 255 vertices is appended as a fan of triangles.
    int AjouteFacette(int n, const NCVecteur3D* points, const NCVecteur3D& normale);
    int AjouteFacette(const NCFacetteCollision& facette);
    int AjouteFacette(NCListeTabFixe<NCVecteur3D>& points, const NCVecteur3D& normale);

    // Fills the record with facet k (its first vertex given or summed); false when the facet
    // is degenerate, has no vertex, is out of range or has more than four vertices.
    bool GetFacette(NCFacetteCollision& facette, unsigned int k, unsigned int premierSommet);
    bool GetFacette(NCFacetteCollision& facette, unsigned int k);

    // Appends every facet of the piece, refined so that no edge is longer than a.
    void AjoutePieceRaffinee(NCCollisionFixe& piece, float a);
    void RaffinerFacette(NCFacetteCollision& facette, float a);

private:
    void RaffineTriangle(const NCVecteur3D& p0, const NCVecteur3D& p1, const NCVecteur3D& p2, float a, int profondeur);
    void RaffinerFacette(NCFacetteCollision& facette, float a, int profondeur);
};
