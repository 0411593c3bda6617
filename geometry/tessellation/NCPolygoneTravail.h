#pragma once
// The polygon of the ear cuts while it changes. Its vertices keep their cyclic order in
// linked nodes, and their positions (0 = the list's first element) in a balanced tree, so
// that a removal, an insertion at a position and the comparison of two positions cost a
// logarithm rather than a copy of the list. The ear candidates are held in ascending angle,
// equal angles in position order, and the (u, v) points in a bucket grid for the
// containment test: each cut touches only what it changes.
#include <cstdint>
#include <set>
#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "geometry/tessellation/NCFacetSommetBord.h"
#include "geometry/tessellation/NCSommet.h"

class NCPolygoneTravail {
public:
    explicit NCPolygoneTravail(NCListeTabFixe<NCSommet>& polygone);
    NCPolygoneTravail(const NCPolygoneTravail&) = delete;
    NCPolygoneTravail& operator=(const NCPolygoneTravail&) = delete;

    // The vertices in position order, written into the emptied list.
    void Restitue(NCListeTabFixe<NCSommet>& polygone) const;

    int Nombre() const { return m_nNombre; }
    NCSommet& S(int k) { return m_Noeuds[size_t(k)].sommet; }
    const NCSommet& S(int k) const { return m_Noeuds[size_t(k)].sommet; }
    // Cyclic neighbours of node k.
    int Precedent(int k) const { return m_Noeuds[size_t(k)].precedent; }
    int Suivant(int k) const { return m_Noeuds[size_t(k)].suivant; }
    // The node at position 0; -1 when the polygon is empty.
    int Tete() const;
    int Rang(int k) const;
    int NoeudAuRang(int r) const;

    // The nearest node before (sens -1) or after (sens 1) k that is not the same vertex; -1
    // when the walk comes back to k. Answers hold until the next removal or insertion, and a
    // walk answers at once for the nodes it passes that carry k's very name: a run of copies
    // of one vertex is walked once, not once a copy.
    int VoisinDistinct(int k, int sens) const;
    // Nodes stepped over by the walks of VoisinDistinct so far.
    long PasVoisins() const { return m_nPasVoisins; }

    // Removes node k from the order, the candidates and the grid.
    void Enleve(int k);
    // The vertices placed, in order, at position r (after the last one when r >= count).
    void InsereAuRang(int r, const std::vector<NCSommet>& sommets);

    // Candidates: every node not rejected, by ascending angle, then position.
    struct Ordre {
        const NCPolygoneTravail* p;
        bool operator()(int a, int b) const;
    };
    using Candidats = std::set<int, Ordre>;
    const Candidats& GetCandidats() const { return m_Candidats; }
    // Sets the angle (or the rejected byte) of node k, keeping the candidate order.
    void ChangeAngle(int k, float angle);
    void ChangeRejete(int k, unsigned char rejete);

    // Some vertex other than (not the same vertex as) q, a and c lies in the closed (u, v)
    // box of the three and inside the triangle a, q, c.
    bool ContientSommet(const NCSommet& a, const NCSommet& q, const NCSommet& c) const;

private:
    struct Noeud {
        NCSommet sommet;
        int precedent = -1, suivant = -1;
        // Tree of positions.
        int gauche = -1, droite = -1, parent = -1, taille = 1;
        uint32_t priorite = 0;
        // Grid cell (-1: outside the grid) and place in it.
        int cellule = -1, place = -1;
        bool vivant = true;
    };

    int Taille(int x) const { return x < 0 ? 0 : m_Noeuds[size_t(x)].taille; }
    void MetAJour(int x);
    int Fusionne(int a, int b);
    void Coupe(int x, int r, int& a, int& b);
    int NouveauNoeud(const NCSommet& s);

    int Cellule(float u, float v) const;
    void PlaceGrille(int k);
    void RetireGrille(int k);

    std::vector<Noeud> m_Noeuds;
    // VoisinDistinct's answers (backwards, forwards) and the link version they were found at.
    mutable std::vector<int> m_Distincts[2];
    mutable std::vector<unsigned> m_VersionsDistincts[2];
    unsigned m_nVersionLiens = 1;
    mutable long m_nPasVoisins = 0;
    int m_nRacine = -1;
    int m_nNombre = 0;
    uint32_t m_nAlea = 2463534242u;
    Candidats m_Candidats;

    float m_fU0 = 0.0f, m_fV0 = 0.0f, m_fPasU = 1.0f, m_fPasV = 1.0f;
    int m_nCellulesU = 1, m_nCellulesV = 1;
    std::vector<std::vector<int>> m_Grille;
    // Points with a coordinate that is not finite: examined by every search.
    std::vector<int> m_HorsGrille;
};

// Edges that do not change, in a bucket grid of their (u, v) boxes, for the tests that a
// segment crosses none of them (DiagonaleLibre, SegmentLibre): a query examines only the
// edges whose box meets the segment's box, and gives the same answer as the full walk.
class NCGrilleAretes {
public:
    struct Arete {
        NCVecteur2D a, b;
        NCSommetID ida, idb;
    };
    explicit NCGrilleAretes(std::vector<Arete> aretes);
    // The edges of a polygon, cyclically, less those joining two names of one vertex.
    static std::vector<Arete> AretesPolygone(NCListeTabFixe<NCSommet>& polygone);
    // The sides of a loop that repeats its first point at the end.
    static std::vector<Arete> AretesBoucle(NCListeTabFixe<NCFacetSommetBord>& boucle);

    // The segment from a to b crosses no edge; edges with an end that is the same vertex as
    // ida or idb are left aside.
    bool SegmentLibre(const NCVecteur2D& a, const NCSommetID& ida, const NCVecteur2D& b, const NCSommetID& idb) const;

private:
    void Cellules(float umin, float umax, float vmin, float vmax, int& i0, int& i1, int& j0, int& j1) const;

    std::vector<Arete> m_Aretes;
    // Edges spanning many cells or with coordinates that are not finite: always examined.
    std::vector<int> m_Larges;
    std::vector<std::vector<int>> m_Grille;
    float m_fU0 = 0.0f, m_fV0 = 0.0f, m_fPasU = 1.0f, m_fPasV = 1.0f;
    int m_nCellulesU = 1, m_nCellulesV = 1;
    // Marks of the current query, so that an edge in several cells is examined once.
    mutable std::vector<unsigned int> m_Vu;
    mutable unsigned int m_nRequete = 0;
};
