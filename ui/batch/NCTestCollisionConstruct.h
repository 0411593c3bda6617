#pragma once
// A developer test of the construction of collision geometry: the tested object copied with
// its pieces merged into one, rebuilt as a mesh of shared vertices with a table of the face
// across each edge, folds between adjacent triangles corrected by moving vertices, and the
// corrected mesh built as the single piece of a result object.
#include <ostream>
#include <vector>

#include "geometry/mesh/NCCollisionConstruct.h"
#include "scene/objects/NCObjetCol.h"

class NCFacetteCollision;
class NCObjetDebug3D;

// The face across each edge of a face: entry j for edge j (from corner j to the next); the
// face count where the edge has no neighbour.
struct voisin_tab {
    unsigned int faces[4];
};

// A construction record that also knows its faces' neighbours and a state per face.
class NCCollisionConstruct2 : public NCCollisionConstruct {
public:
    NCCollisionConstruct2() = default;
    ~NCCollisionConstruct2() override;

    // The first face (other than the face itself) that shares each edge, either way round;
    // false when an edge has none.
    bool CalculeVoisins();
    // One correction pass: the edge that two triangles share is raised out of the fold when
    // the apex of the neighbour lies above the face's plane. True when an edge moved.
    bool Corrige();
    void RazEtats();
    // The neighbour table, one line a face: its number, then the face across each edge ("-"
    // for none).
    void EcritVoisins(std::ostream& sortie);

    unsigned int GetNbFaces() const { return m_nbSommetsFaces.GetNombre(); }
    // The first corner of face i (the corner counts of the faces before it).
    unsigned int PremierCoin(unsigned int i) const;
    // The first corner of every face, and the corner count after the last: one pass.
    std::vector<unsigned int> PremiersCoins() const;

    // ---- experiments ----
    // Regions of the faces still unvisited: each face in turn seeds the faces within the
    // tolerance of its plane (RegroupeFacesPlanes) or every unvisited face (RegroupeFaces);
    // a region of the seed and at least two more faces becomes a piece of the destination,
    // coloured from a table of 64 colours in turn.
    void RegroupeFacesPlanes(float tolerance, NCObjetCol& destination);
    void RegroupeFaces(float tolerance, NCObjetCol& destination);
    // The candidates (state 2) joined to the seed across edges (state 4): their count.
    int EtendRegion(unsigned int graine);
    // The faces of the region, each with its own corners and one flat normal; they become
    // state 3.
    void CopieRegion(NCCollisionConstruct& destination);
    // The first pair of triangles whose shared diagonal the line from a face's corner to the
    // apex of its neighbour across the corner's first edge crosses (beyond 0.01 on both
    // sides): the diagonal is flipped, the neighbour table left as it was, and the triangle,
    // shown in the current plan's scenes. False when none.
    bool BasculeDiagonale();
    // The corner of face k opposite the edge it shares with face i; -1 when k does not list i
    // among its first three neighbours.
    int CoinOppose(unsigned int k, unsigned int i);
    // False at a concave shared edge (see VerifieConvexite).
    bool TesteConvexite(NCVecteur3D& centre1, NCVecteur3D& normale1, NCVecteur3D& centre2, NCVecteur3D& normale2,
                        int& nombre);

    NCListeTabFixe<voisin_tab> m_voisins{400};
    NCListeTabFixe<int> m_etats{400};

private:
    void Regroupe(float tolerance, NCObjetCol& destination, bool plan);
};

class NCTestCollisionConstruct {
public:
    NCTestCollisionConstruct();

    // Copies the object merged into one piece, imports it and computes the neighbours; the
    // result is whether every edge has a neighbour.
    bool Prepare(NCObjetCol& source);
    // The construction record rebuilt from the first piece of the working object: corners
    // closer than 0.001 share one vertex (the last such vertex in the list); a triangle with
    // two corners on one vertex, a quadrilateral with two consecutive ones and any other face
    // are left out.
    void Importe();
    // Correction passes until one moves nothing, then the result object built from the
    // record; false (result untouched) when 100 passes did not settle.
    bool Execute();
    int GetNbFaces() const { return int(m_construction.GetNbFaces()); }
    // The first three corners of the face.
    void RemplitFacette(int face, NCFacetteCollision& facette);

    // ---- experiments on the same record ----
    // The object rebuilt with its faces turned consistently: face 0 points outwards (a ray
    // from its centre along its normal crosses the object an even number of times), and the
    // faces joined to it follow its corner order across their shared edges. True.
    bool OrienteFaces(NCObjetCol& objet);
    // The source split into coloured regions of faces lying in one plane within 0.01, each a
    // piece of the result object; false (result untouched) for an open mesh.
    bool ConstruitRegionsPlanes(NCObjetCol& source);
    // True when no shared edge of the closed source is concave; the outputs describe the last
    // concave edge met (each counted from both of its faces). An open mesh is not tested.
    bool VerifieConvexite(NCObjetCol& source, NCVecteur3D& centre1, NCVecteur3D& normale1, NCVecteur3D& centre2,
                          NCVecteur3D& normale2, int& nombre);

    // The source corrected while it stays closed and a pass moves something (at most 101
    // passes), written as the collision facet file "correction.stl_col" of the correction
    // folder; false when it cannot be written.
    bool EcritCorrection(NCObjetCol& source);
    // The folder of the correction file (stored form, ending with '\'): the user's work
    // folder unless set.
    void SetDossierCorrection(const CString& dossier) { m_sDossierCorrection = dossier; }

    NCObjetCol& GetTravail() { return m_travail; }
    NCCollisionConstruct2& GetConstruction() { return m_construction; }
    NCObjetCol& GetResultat() { return m_resultat; }

private:
    NCObjetCol m_travail;
    NCCollisionConstruct2 m_construction;
    NCObjetCol m_resultat;
    CString m_sDossierCorrection;
};
