#pragma once
// A collision object that carries a body of the solid-machining kit, with a lock of its own:
// the simulation thread changes the body and the pieces while the interface draws them.
// The body is a kit handle that the kit session releases, never this object. The kit keeps
// its own mesh of a machined body up to date; its polygon lists become this object's pieces.
#include "core/system/NCObjetCritical.h"
#include "platform/kit/LiTypes.h"
#include "scene/objects/NCObjetCol.h"

class NCCollisionFixe;
class NCMaillageCol;
class NCListeFilPoint;
class NCObjetSet;
class NCProfilEvolue;

class NCObjetLw : public NCObjetCol, public NCObjetCritical {
public:
    NCObjetLw();
    ~NCObjetLw() override;

    // Draws under the object's lock, once the kit's refresh under way is done.
    void Dessiner(NCGL* scene) override;

    // Loads the body of a body file (a name without folder is in the current user's folder
    // 12); with consolide the pieces are filled from it. False for a file that cannot be read
    // or does not start with a body file's header; the object is then left as it was.
    bool ChargeCorps(const char* nom, bool consolide);
    void ActiveCorps(bool actif);
    NCCollisionFixe* NouvellePiece();
    // False, the piece unchanged, when the mesh gives faces kept from the last one that the
    // piece no longer holds: it must be given whole.
    bool RemplitPiece(NCCollisionFixe* piece, const LtMaillage& maillage);
    void VidePiece(NCCollisionFixe* piece);
    // The box of the pieces after the kit refreshed some of them (under the lock): the box
    // before grown by the pieces filled since, unless one of them held a side of it before it
    // changed and none does after, or the pieces or the box changed otherwise; then taken
    // from every piece.
    void MetAJourBoitePieces();
    // Every face of every piece in the colour's effective colour; the caller holds the lock.
    void SetCouleurFaces(const NCCouleur& couleur);

    // The body of this object built from the source's facets (variant 1 triangle fans,
    // 2 indexed faces, 3 two-sided triangles; the solid kind of the caller): null for a null
    // or empty source. This object takes the source's geometry and display properties.
    LtPrimitive ConstruitCorps(NCObjetCol* source, float tolerance, int variante, int genre);
    // The body of a set: its first element's collision object faceted at the set's tolerance,
    // united with the bodies of the other elements, each placed in the set's frame; null for
    // a set without an element or geometry.
    LtPrimitive CreeCorpsKit(NCObjetSet* set);
    // The same from triangles and quadrangles with every vertex through the kit transform.
    LtPrimitive ConstruitCorpsTransforme(NCObjetCol* source, float tolerance, LtTransform transform, int genre);
    // The kit mesh into a piece (under the lock): faces, vertices, normals, and each face's
    // colour from its material (the object's colour 0 for none) and its cut number.
    void CopieMaillage(NCCollisionFixe* piece, const LtMaillage& maillage);

    LtPrimitive GetCorps() const { return m_pCorps; }
    void SetCorps(LtPrimitive corps) { m_pCorps = corps; }

private:
    // Ends a build under the lock: the source's geometry and display, the body kept.
    void PrendSource(NCObjetCol& source, const NCRepere3D& position, LtPrimitive corps);

    // Fills a piece with a mesh of triangles with their planes, in the arrays it has where
    // they have room (a block's mesh changes a little from one refresh to the next); false,
    // the piece unchanged, for another kind of mesh.
    bool RemplitTriangles(NCCollisionFixe& piece, const LtMaillage& maillage);
    // The faces and points a mesh's changes list rewritten in the piece's arrays (grown where
    // they must), the others kept; false, the piece unchanged, when the piece does not hold
    // the mesh the changes relate to or the changes are not in order.
    bool RemplitChangees(NCCollisionFixe& piece, const LtMaillage& maillage);
    // The piece's arrays made room for that many triangles and points, what was derived
    // from its faces and points before dropped.
    void Dimensionne(NCCollisionFixe& piece, int faces, int points);

    // Notes a piece about to be filled or emptied: the sides of the box it reached.
    void NotePieceAvant(const NCCollisionFixe& piece);

    LtPrimitive m_pCorps = nullptr;
    // What MetAJourBoitePieces left and what changed since: the box and the number of pieces
    // (with those made since), the box of the pieces filled since, and the sides of the box
    // they reached before (bits 0 to 2 the lowest x, y, z, 3 to 5 the highest).
    bool m_bBoiteLaissee = false;
    unsigned m_cotesTouches = 0;
    NCBoite3D m_boiteLaissee;
    unsigned m_nPiecesLaissees = 0, m_nPiecesCreees = 0;
    NCVecteur3D m_ajoutsMin, m_ajoutsMax;
};

// The body of a part's body file appended to the target: a kit-body object reads it (the kit
// started when it was not), takes the target's colour 0, and the target takes its geometry
// and drops its face colours. False, the target unchanged, when the file is refused.
bool ChargeCorpsPiece(const char* chemin, NCMaillageCol& cible);
// The kit layer's services for parts of the body format, for start-up.
void InstalleCorpsPieces();

// Replaces the object's geometry by the facets of the body, through a binary STL file of
// its own ("exporttmp" and six characters) in the current user's work folder (slot 14),
// removed after use.
void FacettesDepuisCorps(NCObjetCol& objet, LtPrimitive corps);
// Appends the edges of every face loop of the body to the contour list (kinds 3 at a loop's
// start, 4 along it, 5 closing it), after a first point that carries the start number.
void ContoursCorps(NCObjetCol& objet, LtPrimitive corps, int debut, NCListeFilPoint& contour);
// The contours of a section body, then, when asked, the crossings of the coordinate axes
// with the plane (kinds 3, 6, 5).
void ContoursSection(NCObjetCol& objet, const NCVecteur3D& point, const NCVecteur3D& normale, LtPrimitive corps,
                     int debut, NCListeFilPoint& contour, bool axes);
// The body's transform from a frame: two rotations about axes, then the origin.
void PlaceCorps(LtPrimitive corps, const NCRepere3D& repere);
// The kit profile of a 2-D profile (kinds 2 and 3 start on the axis); 0, or 2 when the
// profile is empty or the kit gives none.
int CreeProfilKit(int genre, const NCProfilEvolue& profil, LtProfile& kit);
