#pragma once
// Facet octree of a mesh piece: cubes split in eight down to six levels, each non-empty leaf
// holding a sub-piece of the facets that reach it, so that a nearest-point query visits
// only the leaves near its point, nearest first.
#include <functional>

#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCVecteur3D.h"

class NCCollisionFixe;

// Progress of a tree build: started with the facet record count, ticked at every record,
// ended after the walk.
class NCProgressionArbre {
public:
    virtual ~NCProgressionArbre() = default;
    virtual void Debut(int total) = 0;
    virtual void Avance() = 0;
    virtual void Fin() = 0;
};

// Optional parameters of a tree build, given by the caller for this build only: the progress
// object, a callback at every record (when a progress object is given), and, every hundred
// records, a message-pumping callback and an interruption test whose true answer cancels.
struct NCParametresArbre {
    NCProgressionArbre* progression = nullptr;
    std::function<void()> parEnregistrement;
    std::function<void()> pompeMessages;
    std::function<bool()> interruption;
};

// One cell of the octree. The tree owns its cells; a cell owns its piece.
class NCArbreElement {
public:
    static constexpr int ProfondeurFeuille = 6;

    int profondeur = 1;
    NCVecteur3D min;
    NCVecteur3D max;
    bool vide = true;
    NCArbreElement* enfants[8] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    NCListeTabFixe<unsigned int> facettes{100};
    NCCollisionFixe* piece = nullptr;

    NCArbreElement() = default;
    // A copy is a lone cell: the children and the piece belong to the tree of the original.
    NCArbreElement(const NCArbreElement& autre) { *this = autre; }
    NCArbreElement& operator=(const NCArbreElement& autre);
    ~NCArbreElement();

    NCVecteur3D Centre() const { return (min + max) * 0.5f; }
    float DemiDiagonale() const { return (max - min).Norme() * 0.5f; }
    bool EstFeuille() const { return enfants[0] == nullptr; }
};

class NCListeArbreElement : public NCListeTabFixe<NCArbreElement> {
public:
    explicit NCListeArbreElement(UINT tailleBloc = 100) : NCListeTabFixe<NCArbreElement>(tailleBloc) {}
    NCListeArbreElement(const NCListeArbreElement&) = delete;
    NCListeArbreElement& operator=(const NCListeArbreElement&) = delete;
    ~NCListeArbreElement() override = default;

    // Builds the tree of the piece's facets (the root is the cube from the box minimum less
    // 2 to the minimum plus the largest side plus 2) and one sub-piece a non-empty leaf.
    // False when the interruption test cancelled it. Facets of 40 vertices or more, or with
    // an index outside the piece's points, are left out.
    bool Construit(NCCollisionFixe& source, const NCParametresArbre* parametres = nullptr);
    // Nearest facet point within the radius; the caller clears the source's visit marks
    // first, so a facet reaching several leaves is tested once.
    bool PointLePlusProche(const NCVecteur3D& p, NCVecteur3D& point, NCVecteur3D& normale, float rayon);

    NCArbreElement* GetRacine() { return GetNombre() ? Element(0) : nullptr; }
    // True while the source piece still has the arrays the tree was built over.
    bool EstConstruitSur(const NCCollisionFixe& source) const;

private:
    int Insere(NCArbreElement& cellule, const NCVecteur3D* points, int n, unsigned int indice);
    void CreePieces(NCArbreElement& cellule, NCCollisionFixe& source);
    bool Visite(NCArbreElement& cellule, const NCVecteur3D& p, NCVecteur3D& point, NCVecteur3D& normale, float& rayon);

    // What the tree was built over.
    const NCCollisionFixe* m_pSource = nullptr;
    const void* m_pPointsSource = nullptr;
    const void* m_pIndicesSource = nullptr;
    const void* m_pMarquesSource = nullptr;
    int m_nFacettesSource = 0;
};

// Point of the facet (polygon of n points, n >= 1, fanned from its first point) nearest to p.
NCVecteur3D PointFacettePlusProche(const NCVecteur3D* points, int n, const NCVecteur3D& p);
