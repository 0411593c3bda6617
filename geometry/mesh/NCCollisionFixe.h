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
    // Drops what was derived from the facets and points (texture coordinates, opacities,
    // spheres, facet numbers, visit marks, transformed points, facet sources), for a piece
    // whose facets are written again in place.
    void OublieDerives();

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
    // The piece that Construit makes from a record of n triangles with their own three points
    // and one normal each (colour 0, no texture): counts, corner counts and indices are set,
    // the points and normals are the caller's to fill.
    void ConstruitTriangles(int n);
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
    explicit NCFacettePiece(const NCCollisionFixe& piece)
        : m_nombres(piece.m_pNbSommetsFaces), m_sommets(piece.m_pIndicesSommets), m_normales(piece.m_pIndicesNormales),
          m_points(piece.GetPointsReference()), m_nbPoints(piece.GetNombrePointsReference()),
          m_nbIndicesNormales(piece.m_nNbIndicesNormales), m_nbNormales(piece.m_nNbNormales)
    {
    }

    int Numero() const { return m_numero; }
    int Nombre() const { return m_nombres[m_numero]; }
    int Premier() const { return m_premier; }
    // The point indices of the facet's vertices, as stored.
    const int* Sommets() const { return m_sommets + m_premier; }
    // Point index of vertex i when it refers to a point of the piece, else -1.
    int SommetValide(int i) const
    {
        const int k = m_sommets[m_premier + i];
        return k >= 0 && k < m_nbPoints ? k : -1;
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
    const NCVecteur3D& Point(int i) const { return m_points[m_sommets[m_premier + i]]; }
    // Normal index of vertex i when the piece has one that refers to a normal, else -1.
    int NormaleValide(int i) const
    {
        const int s = m_premier + i;
        if (!m_normales || s >= m_nbIndicesNormales) return -1;
        const int k = m_normales[s];
        return k >= 0 && k < m_nbNormales ? k : -1;
    }

private:
    friend class NCParcoursFacettes;
    const unsigned char* m_nombres;
    const int* m_sommets;
    const int* m_normales;
    const NCVecteur3D* m_points;
    int m_nbPoints;
    int m_nbIndicesNormales;
    int m_nbNormales;
    int m_numero = 0;
    int m_premier = 0;
};

// The facets of a piece in order: for (const NCFacettePiece& f : piece.Facettes()). The walk
// ends at the first facet whose vertices run past the index table, and gives nothing when
// the piece has no vertex counts.
class NCParcoursFacettes {
public:
    struct Fin {};
    class Iterateur {
    public:
        explicit Iterateur(const NCCollisionFixe& piece)
            : m_facette(piece), m_nbFaces(piece.m_pNbSommetsFaces ? piece.m_nNbFaces : 0),
              m_nbIndices(piece.m_nNbIndicesSommets)
        {
        }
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
            return m_facette.m_numero < m_nbFaces && m_facette.m_premier + m_facette.Nombre() <= m_nbIndices;
        }
        bool operator==(Fin f) const { return !(*this != f); }

    private:
        NCFacettePiece m_facette;
        int m_nbFaces;
        int m_nbIndices;
    };

    explicit NCParcoursFacettes(const NCCollisionFixe& piece) : m_piece(piece) {}
    Iterateur begin() const { return Iterateur(m_piece); }
    Fin end() const { return Fin(); }

private:
    const NCCollisionFixe& m_piece;
};

inline NCParcoursFacettes NCCollisionFixe::Facettes() const { return NCParcoursFacettes(*this); }
