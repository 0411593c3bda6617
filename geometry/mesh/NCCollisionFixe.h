#pragma once
// One rigid mesh piece of a collision object, in plain arrays: facet vertex counts, vertex
// point and normal indices, points, normals, optional texture coordinates, per-facet
// identifiers and colours, facet spheres, visit marks and transformed-point caches.
// A sub-piece refers to the arrays of its source piece and owns neither points nor normals.
#include "core/geometry/NCBoite3D.h"
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur2D.h"
#include "geometry/mesh/NCVoisinage.h"

class NCCollisionConstruct;
class NCMaillageCol;
class NCParcoursFacettes;
template <class T>
class NCListeTabFixe;

class NCCollisionFixe {
public:
    int m_nCouleur = 0;
    NCVecteur3D m_teteA;
    NCVecteur3D m_teteB;
    NCMaillageCol* m_pProprietaire = nullptr;
    bool m_bPartagesPropres = true;
    unsigned char* m_pNbSommetsFaces = nullptr;
    int m_nNbFaces = 0;
    int m_nCapFaces = 0;
    int* m_pIndicesSommets = nullptr;
    int m_nNbIndicesSommets = 0;
    int m_nCapIndicesSommets = 0;
    bool m_bPointsPropres = true;
    NCVecteur3D* m_pPoints = nullptr;
    float* m_pOpacites = nullptr;
    int m_nNbPoints = 0;
    int m_nCapPoints = 0;
    NCVecteur2D* m_pCoordTexture = nullptr;
    int m_nNbCoordTexture = 0;
    int* m_pIndicesNormales = nullptr;
    int m_nNbIndicesNormales = 0;
    int m_nCapIndicesNormales = 0;
    NCVecteur3D* m_pNormales = nullptr;
    int m_nNbNormales = 0;
    int m_nCapNormales = 0;
    unsigned int* m_pValeursFacettes = nullptr;
    unsigned int* m_pCouleursFacettes = nullptr;
    bool m_bDrapeau = true;
    NCVecteur3D m_min{1e8f, 1e8f, 1e8f};
    NCVecteur3D m_max{-1e8f, -1e8f, -1e8f};
    NCVoisinage* m_pVoisinages = nullptr;
    unsigned int* m_pNumerosFacettes = nullptr;
    bool m_bMarquesPropres = true;
    unsigned char* m_pMarques = nullptr;
    NCVecteur3D* m_pPointsRepere1 = nullptr;
    NCVecteur3D* m_pPointsRepere2 = nullptr;
    int* m_pSourcesFacettes = nullptr;
    // Point count of the source piece, for a sub-piece (its own count stays 0).
    int m_nNbPointsSource = 0;

    NCCollisionFixe() = default;
    // A copy owns its own arrays (points, normals, indices, texture and per-facet data).
    NCCollisionFixe(const NCCollisionFixe& autre);
    NCCollisionFixe& operator=(const NCCollisionFixe& autre);
    virtual ~NCCollisionFixe();
    virtual void Vide();

    void AllouerFaces(int n);
    void AllouerIndicesSommets(int n);
    void AllouerSommets(int n);
    void AllouerIndicesNormales(int n);
    void AllouerNormales(int n);
    void AllouerCoordTexture(int n);
    void AllouerCouleursFacettes();
    void AllouerValeursFacettes();
    void AllouerNumerosFacettes(bool demande);
    void AllouerSourcesFacettes();
    void AllouerOpacites(bool demande);

    // True when every vertex index refers to an existing point (or normal) and the vertex
    // counts add up to the index counts.
    bool EstCoherente() const;
    // The walk over the facets, in order (see NCParcoursFacettes).
    NCParcoursFacettes Facettes() const;
    // The point array a facet's indices refer to (the source's for a sub-piece) and its size.
    const NCVecteur3D* GetPointsReference() const { return m_pPoints; }
    int GetNombrePointsReference() const { return m_bPointsPropres ? m_nNbPoints : m_nNbPointsSource; }

    void Construit(NCCollisionConstruct& record);
    void Transformer(const NCRepere3D& repere);
    void Translater(const NCVecteur3D& v);
    void InverserNormales();
    void CalculerBoite();
    NCBoite3D GetBoite() const;
    void CalculeVoisinages();
    NCVecteur3D* GetPointsRepere(const NCRepere3D& repere);
    NCVecteur3D* GetPointsRepere2(const NCRepere3D& repere);
    // Makes this piece a view on the listed facets (sorted numbers) of the source.
    void ConstruitSousPiece(NCCollisionFixe& source, NCListeTabFixe<unsigned int>& facettes);
    void RazMarques();
    void SupprimeCouleursFacettes();

    // Queries in the piece's axes.
    bool Intersecte(const NCVecteur3D& p, const NCVecteur3D& d, NCVecteur3D* point, NCVecteur3D* normale,
                    unsigned int* identifiant, bool avantSeulement, int* nombre, int* facette = nullptr,
                    float* parametre = nullptr);
    bool PointLePlusProche(const NCVecteur3D& q, NCVecteur3D& point, NCVecteur3D& normale, float rayon);
    bool AreteLaPlusProche(const NCVecteur3D& q, NCVecteur3D& point, NCVecteur3D& normale, float rayon, bool accroche,
                           NCVecteur3D* extremite1, NCVecteur3D* extremite2);

    // One (u, v) pair a facet vertex, projected on the plane of the facet's dominant axis.
    void CalculeCoordTexture(float facteur);
    // Drops generated texture coordinates so that they are made again.
    void OublieCoordTexture();

private:
    void CopieDe(const NCCollisionFixe& autre);
    // Searches one facet for the nearest point or edge point; true when the best improved.
    bool ChercheFacette(int k, int premier, const NCVecteur3D& q, float& meilleur, NCVecteur3D& point,
                        NCVecteur3D& normale, bool aretesSeules, bool accroche, NCVecteur3D* e1, NCVecteur3D* e2);
    // Walks every facet not yet marked (marking it) and keeps the nearest within rayon.
    bool ChercheFacettes(const NCVecteur3D& q, NCVecteur3D& point, NCVecteur3D& normale, float rayon, bool aretesSeules,
                         bool accroche, NCVecteur3D* e1, NCVecteur3D* e2);
};

// One facet as the walk over a piece gives it: its number, its vertex count and where its
// vertex indices start in the index tables. The readers of indices check them against the
// piece's tables, so that callers need no bounds checks of their own.
class NCFacettePiece {
public:
    NCFacettePiece(const NCCollisionFixe& piece, int numero, int premier)
        : m_piece(&piece), m_numero(numero), m_premier(premier)
    {
    }

    int Numero() const { return m_numero; }
    int Nombre() const { return m_piece->m_pNbSommetsFaces[m_numero]; }
    int Premier() const { return m_premier; }
    // The point indices of the facet's vertices, as stored.
    const int* Sommets() const { return m_piece->m_pIndicesSommets + m_premier; }
    // Point index of vertex i when it refers to a point of the piece, else -1.
    int SommetValide(int i) const
    {
        const int k = Sommets()[i];
        return k >= 0 && k < m_piece->GetNombrePointsReference() ? k : -1;
    }
    // True when every vertex refers to a point of the piece.
    bool SommetsValides() const
    {
        const int n = Nombre();
        for (int i = 0; i < n; ++i)
            if (SommetValide(i) < 0) return false;
        return true;
    }
    // Point of vertex i; its index must be valid.
    const NCVecteur3D& Point(int i) const { return m_piece->m_pPoints[Sommets()[i]]; }
    // Normal index of vertex i when the piece has one that refers to a normal, else -1.
    int NormaleValide(int i) const
    {
        const int s = m_premier + i;
        if (!m_piece->m_pIndicesNormales || s >= m_piece->m_nNbIndicesNormales) return -1;
        const int k = m_piece->m_pIndicesNormales[s];
        return k >= 0 && k < m_piece->m_nNbNormales ? k : -1;
    }

private:
    friend class NCParcoursFacettes;
    const NCCollisionFixe* m_piece;
    int m_numero;
    int m_premier;
};

// The facets of a piece in order: for (const NCFacettePiece& f : piece.Facettes()). The walk
// ends at the first facet whose vertices run past the index table, and gives nothing when
// the piece has no vertex counts.
class NCParcoursFacettes {
public:
    struct Fin {};
    class Iterateur {
    public:
        explicit Iterateur(const NCCollisionFixe& piece) : m_facette(piece, 0, 0) {}
        const NCFacettePiece& operator*() const { return m_facette; }
        const NCFacettePiece* operator->() const { return &m_facette; }
        Iterateur& operator++()
        {
            m_facette.m_premier += m_facette.Nombre();
            ++m_facette.m_numero;
            return *this;
        }
        bool operator!=(Fin) const
        {
            const NCCollisionFixe& p = *m_facette.m_piece;
            const int k = m_facette.m_numero;
            return p.m_pNbSommetsFaces && k < p.m_nNbFaces &&
                   m_facette.m_premier + p.m_pNbSommetsFaces[k] <= p.m_nNbIndicesSommets;
        }
        bool operator==(Fin f) const { return !(*this != f); }

    private:
        NCFacettePiece m_facette;
    };

    explicit NCParcoursFacettes(const NCCollisionFixe& piece) : m_piece(piece) {}
    Iterateur begin() const { return Iterateur(m_piece); }
    Fin end() const { return Fin(); }

private:
    const NCCollisionFixe& m_piece;
};

inline NCParcoursFacettes NCCollisionFixe::Facettes() const { return NCParcoursFacettes(*this); }
