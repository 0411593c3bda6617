/*
 * Joins a mesh to an object's colours and keeps GL display lists of the result. A list holds the
 * colours and textures it was compiled with, so the setters here first change the table through
 * NCObjet, then invalidate the lists. Boxes come either from the stored box or from the points
 * themselves, and the nearest-point query works in the object's own coordinates.
 */
#include "scene/objects/NCObjetCol.h"

#include <GL/glew.h>

#include <cmath>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "geometry/mesh/NCArbreElement.h"
#include "scene/gl/NCGL.h"

NCObjetCol::NCObjetCol() : NCObjet(), NCMaillageCol() { m_fEchelleCourante = 1.0f; }

NCObjetCol::NCObjetCol(int nbCouleurs) : NCObjet(nbCouleurs), NCMaillageCol() { m_fEchelleCourante = 1.0f; }

NCObjetCol::NCObjetCol(const NCObjetCol& autre) : NCObjet(autre), NCMaillageCol()
{
    m_fEchelleCourante = 1.0f;
    *this = autre;
}

// The self-assignment test must come first, since Vider would otherwise empty the source before it
// is copied.
NCObjetCol& NCObjetCol::operator=(const NCObjetCol& autre)
{
    if (&autre == this) return *this;
    Vider();
    Copier(const_cast<NCObjetCol&>(autre), false);
    return *this;
}

NCObjetCol::~NCObjetCol() { InvaliderListes(); }

NCObjetGraphique* NCObjetCol::Dupliquer() { return new NCObjetCol(*this); }

void NCObjetCol::SetCouleur(NCCouleur couleur)
{
    NCObjet::SetCouleur(couleur);
    // Generated texture coordinates follow the colour's scale: made again at the next drawing.
    if (m_pPieces) {
        const UINT n = m_pPieces->GetNombre();
        for (UINT i = 0; i < n; ++i) {
            // One coordinate per facet vertex marks the generated kind. A cube with 8 points and
            // 36 vertex indices loses 36 coordinates but keeps 8, which are one per point; when
            // both counts are equal, the coordinates are kept.
            NCCollisionFixe& piece = *m_pPieces->Element(i);
            if (piece.m_nNbCoordTexture == piece.m_nNbIndicesSommets && piece.m_nNbCoordTexture != piece.m_nNbPoints)
                piece.OublieCoordTexture();
        }
    }
    InvaliderListes();
}

void NCObjetCol::SetCouleurIndex(int i, NCCouleur couleur)
{
    NCObjet::SetCouleurIndex(i, couleur);
    InvaliderListes();
}

void NCObjetCol::SetFichierTexture(const char* nom)
{
    NCObjet::SetFichierTexture(nom);
    InvaliderListes();
}

void NCObjetCol::SetModeTexture(int mode)
{
    NCObjet::SetModeTexture(mode);
    InvaliderListes();
}

void NCObjetCol::SetEchelleTexture(float echelle)
{
    NCObjet::SetEchelleTexture(echelle);
    InvaliderListes();
}

// Each flag selects one list. glDeleteLists needs a current context; without one, the list is
// still marked invalid and its number reset to 0.
void NCObjetCol::InvaliderListes(bool l0, bool l1, bool l2, bool l3, bool l4)
{
    if (!m_bListes) return;
    const bool drapeaux[NB_LISTES] = {l0, l1, l2, l3, l4};
    const bool gl = IsContexteGLCourant();
    for (int i = 0; i < NB_LISTES; ++i) {
        if (!drapeaux[i]) continue;
        m_bListeValide[i] = false;
        if (m_nListes[i] != 0 && gl) glDeleteLists(m_nListes[i], 1);
        m_nListes[i] = 0;
    }
}

void NCObjetCol::GetBoite(NCBoite3D& boite, bool place) { boite = GetBoite(place); }

bool NCObjetCol::GetExtremites(NCVecteur3D& min, NCVecteur3D& max, bool place)
{
    min = m_boite.m_Min;
    max = m_boite.m_Max;
    // A minimum above its maximum on one axis marks an empty box; min and max have been written by
    // then, so the caller must test the result.
    if (min.x > max.x || min.y > max.y || min.z > max.z) return false;
    if (!place || m_position.IsIdentite()) return true;
    // Without rotation, two corners are enough. A quarter turn about Z would take (0,0,0) and
    // (2,1,1) to (0,0,0) and (-1,2,1), where x is no longer in order, hence the other path for
    // rotated positions.
    if (m_position.IsSansRotation()) {
        min = m_position.TransformePoint(m_boite.m_Min);
        max = m_position.TransformePoint(m_boite.m_Max);
        return true;
    }
    PlaceExtremitesCube(m_position, min, max);
    return true;
}

// Goes through the points themselves, so under a rotation the box can be tighter than the one
// GetExtremites derives from the stored box. It starts inverted, so the first point sets both ends
// and an object without points gives false. The contour counts only when there are no pieces.
bool NCObjetCol::CalculeBoite(NCBoite3D& boite, NCRepere3D repere)
{
    repere *= m_position;
    boite.m_Min.SetInfini();
    boite.m_Max.SetMoinsInfini();
    if (m_pPieces && m_pPieces->GetNombre() > 0) {
        const UINT n = m_pPieces->GetNombre();
        for (UINT i = 0; i < n; ++i) {
            const NCCollisionFixe* piece = m_pPieces->Element(i);
            for (int j = 0; j < piece->m_nNbPoints; ++j) boite.Ajoute(repere.TransformePoint(piece->m_pPoints[j]));
        }
    } else {
        const UINT nc = m_pContour->GetNombre();
        for (UINT i = 0; i < nc; ++i) {
            const NCVecteur3D* p = m_pContour->Element(i)->GetPointPropre();
            if (p) boite.Ajoute(repere.TransformePoint(*p));
        }
    }
    return boite.IsValide();
}

void NCObjetCol::Copier(NCObjetCol& autre, bool fusion)
{
    if (&autre == this) return;
    NCObjet::operator=(autre);
    LibereProprietes();
    CopierMaillage(autre, fusion);
}

// A position that cannot be inverted is reported by an int exception, turned here into false with
// inverse left as it was.
bool NCObjetCol::InversePosition(NCRepere3D& inverse) const
{
    try {
        inverse = m_position.Inverse();
    } catch (int) {
        return false;
    }
    return true;
}

// Takes p into the object's coordinates, searches the tree of the first piece only, and brings the
// point found back through the position. When nothing is found, point may still have been written,
// so only the return value tells whether it counts.
bool NCObjetCol::PointLePlusProcheArbre(NCVecteur3D p, NCVecteur3D& point, NCVecteur3D& normale, float rayon)
{
    NCRepere3D inverse;
    if (!InversePosition(inverse)) return false;
    const NCVecteur3D q = inverse.TransformePoint(p);
    NCVecteur3D local;
    bool trouve = false;
    if (m_pPieces && m_pPieces->GetNombre() > 0) {
        NCCollisionFixe& premiere = *m_pPieces->Element(0);
        // A tree over arrays the piece no longer has is built again.
        if (!m_pArbre || !m_pArbre->EstConstruitSur(premiere)) ConstruitArbre(nullptr);
        // Clears marks an earlier query may have left, so that the search starts from an unmarked
        // piece.
        premiere.RazMarques();
        NCVecteur3D n;
        if (m_pArbre && m_pArbre->PointLePlusProche(q, local, n, rayon)) {
            normale = n;
            trouve = true;
        }
        // The piece is left unmarked for the other queries.
        premiere.RazMarques();
    }
    point = m_position.TransformePoint(local);
    return trouve;
}
