// Prisms of closed 2-D contours: the extrusion of one contour and the body between two,
// with outward side facets and triangulated caps, turned onto a direction.
#include <vector>

#include "core/geometry/NCMatrice33.h"
#include "geometry/polyhedra/ReparationMaillage.h"
#include "geometry/profiles/Contours2D.h"
#include "scene/objects/NCObjetCol.h"

namespace {

constexpr float ToleranceContour = 1e-4f;

// The contour's points, closed, cleaned and made counterclockwise seen from +Z.
void PrepareContour(const NCProfil<NCVecteur2DCouleur>& source, NCProfil<NCVecteur2D>& contour)
{
    ExtraitPoints2D(source, contour);
    SimplifieContour2D(contour, ToleranceContour);
    if (EstSensTrigo2D(contour)) return;
    std::vector<NCVecteur2D> points;
    const UINT n = contour.GetNombre();
    for (UINT i = 0; i < n; ++i) points.push_back(*contour.Element(i));
    contour.RAZ();
    for (auto p = points.rbegin(); p != points.rend(); ++p) *contour.AjouteElement() = *p;
}

// Fills a cap piece with the contour without its closing point.
void Couvercle(const NCProfil<NCVecteur2D>& contour, float z, int sens, NCCollisionFixe& piece)
{
    NCProfil<NCVecteur2D> ouvert;
    const UINT n = contour.GetNombre();
    for (UINT i = 0; i + 1 < n; ++i) *ouvert.AjouteElement() = ElementDe(contour, i);
    TrianguleProfil(ouvert, z, sens, piece, ToleranceContour);
}

} // namespace

void NCObjetCol::ConstruireExtrusion(const NCVecteur3D& direction, float profondeur,
                                     const NCProfil<NCVecteur2DCouleur>& contour)
{
    ConstruireEntreContours(direction, profondeur, contour, contour);
}

void NCObjetCol::ConstruireEntreContours(const NCVecteur3D& direction, float e,
                                         const NCProfil<NCVecteur2DCouleur>& premier,
                                         const NCProfil<NCVecteur2DCouleur>& second)
{
    Vider();
    NCProfil<NCVecteur2D> haut;
    NCProfil<NCVecteur2D> bas;
    PrepareContour(premier, haut);
    PrepareContour(second, bas);
    const int c = int(haut.GetNombre());
    // The side joins point i of both contours: a shorter second contour has no partner for
    // the last points of the first, so nothing is built.
    if (c <= 1 || int(bas.GetNombre()) < c) return;

    // Side facets run counterclockwise seen from outside, with outward normals: for a
    // counterclockwise contour and a positive depth, (Q(i-1) - P(i-1)) x (Q(i) - Q(i-1)) is
    // the right-hand perpendicular of the edge.
    NCCollisionFixe* cote = AjouterCollisionFixe();
    cote->AllouerSommets(2 * c);
    cote->AllouerFaces(c - 1);
    cote->AllouerIndicesSommets(4 * (c - 1));
    cote->AllouerNormales(c - 1);
    cote->AllouerIndicesNormales(4 * (c - 1));
    for (int i = 0; i < c; ++i) {
        const NCVecteur2D& p = *haut.Element(UINT(i));
        const NCVecteur2D& q = *bas.Element(UINT(i));
        cote->m_pPoints[2 * i] = NCVecteur3D(p.x, p.y, 0.0f);
        cote->m_pPoints[2 * i + 1] = NCVecteur3D(q.x, q.y, -e);
    }
    for (int i = 1; i < c; ++i) {
        const NCVecteur3D& P0 = cote->m_pPoints[2 * i - 2];
        const NCVecteur3D& Q0 = cote->m_pPoints[2 * i - 1];
        const NCVecteur3D& Q1 = cote->m_pPoints[2 * i + 1];
        NCVecteur3D n = (Q0 - P0).ProduitVectoriel(Q1 - Q0);
        n.Normalise();
        cote->m_pNormales[i - 1] = n;
        const int f = i - 1;
        cote->m_pNbSommetsFaces[f] = 4;
        const int s4[4] = {2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i};
        for (int k = 0; k < 4; ++k) {
            cote->m_pIndicesSommets[4 * f + k] = s4[k];
            cote->m_pIndicesNormales[4 * f + k] = f;
        }
    }
    Couvercle(haut, 0.0f, 1, *AjouterCollisionFixe());
    Couvercle(bas, -e, -1, *AjouterCollisionFixe());

    NCMatrice33 rotation;
    rotation.SetDirection(direction);
    Transformer(NCRepere3D(NCVecteur3D(), rotation));
    CalculerBoite();
    SetConstruit(1);
}
