#pragma once
// One rigid mesh piece of a collision object, in plain arrays: facet vertex counts, vertex
// point and normal indices, points, normals, optional texture coordinates, per-facet
// identifiers and colours, facet spheres, visit marks and transformed-point caches.
// A sub-piece refers to the arrays of its source piece and owns neither points nor normals.
#include "core/geometry/NCBoite3D.h"
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur2D.h"
#include "scene/objects/NCVoisinage.h"

class NCObjet;
class NCGL;
class NCCouleurBase;

// The blend state saved around a translucent drawing (blend enabled, depth function, blend
// factors, depth writes); kept by the caller, not process-wide.
struct NCEtatTransparence {
    bool melange = false;
    int fonctionProfondeur = 0;
    int source = 0;
    int destination = 0;
    bool ecritureProfondeur = true;
};
NCEtatTransparence SauveEtatTransparence();
void RestaureEtatTransparence(const NCEtatTransparence& etat);
// Saves the blend state, then blends by source alpha without depth writes (translucent lines).
NCEtatTransparence SauveEtActiveFondu();
class NCCollisionConstruct;
template <class T>
class NCListeTabFixe;

class NCCollisionFixe {
public:
    int m_nCouleur = 0;
    NCVecteur3D m_teteA;
    NCVecteur3D m_teteB;
    NCObjet* m_pProprietaire = nullptr;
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

    // Drawing, in the piece's coordinates (immediate mode).
    void Dessine(NCGL* scene, NCCouleurBase& couleur, bool couleurChangee, float taille);
    void DessineTransparent(NCGL* scene, NCCouleurBase& couleur, bool couleurChangee, float taille);
    void DessineAretes(NCGL* scene, NCCouleurBase couleur, float opacite);
    void DessineAretesSurligne(NCGL* scene, NCCouleurBase couleur);
    // The piece's shadow volume for the scene's shadow light into the stencil buffer (the
    // scene has set up the stencil pass): every facet extruded 2 x the shadow length away
    // from the light.
    void DessineOmbre(NCGL* scene);
    // One (u, v) pair a facet vertex, projected on the plane of the facet's dominant axis.
    void CalculeCoordTexture(float facteur);
    void ActiveTexture(const NCCouleurBase& couleur, float facteur);
    void TexCoord(const NCCouleurBase& couleur, int sommet);
    void DesactiveTexture(const NCCouleurBase& couleur);
    // Drops generated texture coordinates so that they are made again.
    void OublieCoordTexture();

private:
    // Texture prologue of the filled drawings; true when the facets are textured.
    bool PrepareTexture(NCGL* scene, NCCouleurBase& couleur, bool couleurChangee, float taille);
    void CopieDe(const NCCollisionFixe& autre);
    // Searches one facet for the nearest point or edge point; true when the best improved.
    bool ChercheFacette(int k, int premier, const NCVecteur3D& q, float& meilleur, NCVecteur3D& point,
                        NCVecteur3D& normale, bool aretesSeules, bool accroche, NCVecteur3D* e1, NCVecteur3D* e2);
    // Texture coordinate, normal (when facet vertex indice has one) and point p of a filled facet.
    void EmetSommetFacette(const NCCouleurBase& couleur, bool texture, int indice, int p);
    // Walks every facet not yet marked (marking it) and keeps the nearest within rayon.
    bool ChercheFacettes(const NCVecteur3D& q, NCVecteur3D& point, NCVecteur3D& normale, float rayon, bool aretesSeules,
                         bool accroche, NCVecteur3D* e1, NCVecteur3D* e2);
};
