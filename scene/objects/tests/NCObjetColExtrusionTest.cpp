/*
 * Checks the solids that NCObjetCol builds from flat contours, either by extruding one contour or
 * by joining two. The built pieces come in a fixed order that the tests index directly: the sides
 * first, then the cap at depth 0, then the cap at full depth. Contour makes the input profiles,
 * and AttendFacettesSortantes walks the resulting index tables, using NormaleSommets to compare
 * the winding of each facet with its stored normal. Areas, boxes and rays then confirm the shape
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scene/objects/NCObjetCol.h"

namespace {

// Points are copied as given, with no closing or clean-up, so callers repeat the first point at
// the end when they want a closed outline.
NCProfil<NCVecteur2DCouleur> Contour(std::initializer_list<NCVecteur2D> points)
{
    NCProfil<NCVecteur2DCouleur> p;
    for (const NCVecteur2D& v : points) {
        NCVecteur2DCouleur* e = p.AjouteElement();
        e->x = v.x;
        e->y = v.y;
        e->couleur = 3;
    }
    return p;
}

// Newell normal of facet f (vertices from index debut) of the piece.
NCVecteur3D NormaleSommets(const NCCollisionFixe& piece, int f, int debut)
{
    // The sum is not normalised: its length is twice the facet's area. A counterclockwise square
    // of side 2 at z = 0 gives (0, 0, 8), so callers should rely on its direction only.
    const int n = piece.m_pNbSommetsFaces[f];
    NCVecteur3D s;
    for (int i = 0; i < n; ++i) {
        const NCVecteur3D& a = piece.m_pPoints[piece.m_pIndicesSommets[debut + i]];
        // The modulo brings the last vertex back to the first, which closes the loop.
        const NCVecteur3D& b = piece.m_pPoints[piece.m_pIndicesSommets[debut + (i + 1) % n]];
        s += NCVecteur3D((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    }
    return s;
}

// Every facet of the object runs counterclockwise about its stored normal, and that normal
// points away from the interior point.
void AttendFacettesSortantes(NCObjetCol& objet, const NCVecteur3D& interieur, int facettesAttendues)
{
    // The outward test compares each facet's centre with one interior point, so that point must
    // lie behind the plane of every facet. Any inside point does for a convex solid; a concave one
    // needs a point chosen with care.
    int total = 0;
    NCListeTabFixe<NCCollisionFixe>& pieces = *objet.GetListeCollisionFixe();
    for (UINT p = 0; p < pieces.GetNombre(); ++p) {
        const NCCollisionFixe& piece = *pieces.Element(p);
        // Checked before the tables are indexed. A failure here leaves only this helper, and the
        // calling test carries on.
        ASSERT_TRUE(piece.EstCoherente());
        int debut = 0;
        for (int f = 0; f < piece.m_nNbFaces; ++f) {
            // Normals are indexed per facet corner, in step with the vertices, so the same offset
            // serves both tables; the first corner's normal stands for the facet.
            const NCVecteur3D& normale = piece.m_pNormales[piece.m_pIndicesNormales[debut]];
            NCVecteur3D centre;
            for (int i = 0; i < piece.m_pNbSommetsFaces[f]; ++i)
                centre += piece.m_pPoints[piece.m_pIndicesSommets[debut + i]];
            centre *= 1.0f / float(piece.m_pNbSommetsFaces[f]);
            EXPECT_GT(NormaleSommets(piece, f, debut).ProduitScalaire(normale), 0.0f)
                << "piece " << p << " facet " << f;
            EXPECT_GT((centre - interieur).ProduitScalaire(normale), 0.0f) << "piece " << p << " facet " << f;
            // Facets have varying vertex counts, so the start of the next one is known only by
            // adding up the previous counts.
            debut += piece.m_pNbSommetsFaces[f];
            ++total;
        }
    }
    EXPECT_EQ(total, facettesAttendues);
}

TEST(NCObjetColExtrusionTest, ClockwiseSquareBecomesOutwardPrismAlongDirection)
{
    // A clockwise square with a doubled point and a point in the middle of a side.
    NCProfil<NCVecteur2DCouleur> carre = Contour({{0, 0}, {0, 2}, {0, 2}, {2, 2}, {2, 1}, {2, 0}, {0, 0}});
    NCObjetCol objet;
    objet.ConstruireExtrusion(NCVecteur3D(0, 0, 1), 3.0f, carre);
    EXPECT_TRUE(objet.IsConstruit());
    ASSERT_EQ(objet.GetListeCollisionFixe()->GetNombre(), 3u);
    const NCCollisionFixe& cote = *objet.GetListeCollisionFixe()->Element(0);
    EXPECT_EQ(cote.m_nNbFaces, 4);
    // Two points per contour point, one at each depth: four corners and the closing point make 5,
    // hence 10. The doubled point and the one in the middle of the side leave no trace.
    EXPECT_EQ(cote.m_nNbPoints, 10);
    EXPECT_EQ(cote.m_nNbNormales, 4);
    EXPECT_EQ(objet.GetListeCollisionFixe()->Element(1)->m_nNbFaces, 2);
    EXPECT_NEAR(objet.GetListeCollisionFixe()->Element(1)->m_pNormales[0].z, 1.0f, 1e-6f);
    EXPECT_NEAR(objet.GetListeCollisionFixe()->Element(2)->m_pNormales[0].z, -1.0f, 1e-6f);
    // Four sides plus two triangles for each cap make 8. The input runs clockwise, so this also
    // shows that its direction does not turn the solid inside out.
    AttendFacettesSortantes(objet, NCVecteur3D(1, 1, -1.5f), 8);
    const NCBoite3D b = objet.GetBoite(false);
    EXPECT_NEAR(b.m_Min.z, -3.0f, 1e-5f);
    EXPECT_NEAR(b.m_Max.z, 0.0f, 1e-5f);

    // Turned onto +X: the depth runs along -X, and a ray down the old Z axis hits the cap.
    NCObjetCol tourne;
    tourne.ConstruireExtrusion(NCVecteur3D(1, 0, 0), 3.0f, carre);
    const NCBoite3D t = tourne.GetBoite(false);
    EXPECT_NEAR(t.m_Min.x, -3.0f, 1e-5f);
    EXPECT_NEAR(t.m_Max.x, 0.0f, 1e-5f);
    NCVecteur3D point, normale;
    // Aiming at the centre of the box avoids assuming how the contour's x and y axes are laid out
    // once the direction is turned.
    const NCVecteur3D centre = (t.m_Min + t.m_Max) * 0.5f;
    ASSERT_TRUE(tourne.Intersecte(NCVecteur3D(10, centre.y, centre.z), NCVecteur3D(-1, 0, 0), &point, &normale, nullptr,
                                  1, nullptr));
    EXPECT_NEAR(point.x, 0.0f, 1e-5f);
    EXPECT_NEAR(normale.x, 1.0f, 1e-5f);
    AttendFacettesSortantes(tourne, centre, 8);
}

TEST(NCObjetColExtrusionTest, ConcaveContourIsCappedInsideItsOutline)
{
    // An L shape: the caps cover its area (3) and nothing outside it.
    NCProfil<NCVecteur2DCouleur> l = Contour({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}});
    NCObjetCol objet;
    objet.ConstruireExtrusion(NCVecteur3D(0, 0, 1), 1.0f, l);
    ASSERT_EQ(objet.GetListeCollisionFixe()->GetNombre(), 3u);
    for (UINT p = 1; p < 3; ++p) {
        const NCCollisionFixe& cap = *objet.GetListeCollisionFixe()->Element(p);
        float aire = 0.0f;
        for (int f = 0; f < cap.m_nNbFaces; ++f) {
            // Each cap facet is read as a triangle, three indices at a time.
            const NCVecteur3D& a = cap.m_pPoints[cap.m_pIndicesSommets[3 * f]];
            const NCVecteur3D& b = cap.m_pPoints[cap.m_pIndicesSommets[3 * f + 1]];
            const NCVecteur3D& c = cap.m_pPoints[cap.m_pIndicesSommets[3 * f + 2]];
            // The caps are parallel to the XY plane, so z alone carries the area; the absolute
            // value is needed because the two caps face opposite ways.
            aire += 0.5f * std::fabs((b - a).ProduitVectoriel(c - a).z);
        }
        EXPECT_NEAR(aire, 3.0f, 1e-4f);
    }
    // The six corners give six sides and 6 - 2 = 4 triangles per cap. The point (0.5, 0.5) sits in
    // the corner square of the L, behind both sides of the notch, as the outward test requires.
    AttendFacettesSortantes(objet, NCVecteur3D(0.5f, 0.5f, -0.5f), 6 + 4 + 4);
    NCVecteur3D point;
    // A ray through the notch must miss and one through the upper arm must hit, which the total
    // area alone would not prove.
    EXPECT_FALSE(
        objet.Intersecte(NCVecteur3D(1.5f, 1.5f, 5), NCVecteur3D(0, 0, -1), &point, nullptr, nullptr, 1, nullptr));
    EXPECT_TRUE(
        objet.Intersecte(NCVecteur3D(0.5f, 1.5f, 5), NCVecteur3D(0, 0, -1), &point, nullptr, nullptr, 1, nullptr));
}

TEST(NCObjetColExtrusionTest, BodyBetweenContoursJoinsPointToPoint)
{
    NCProfil<NCVecteur2DCouleur> grand = Contour({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}, {-2, -2}});
    NCProfil<NCVecteur2DCouleur> petit = Contour({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}});
    NCObjetCol tronc;
    tronc.ConstruireEntreContours(NCVecteur3D(0, 0, 1), 2.0f, grand, petit);
    EXPECT_TRUE(tronc.IsConstruit());
    ASSERT_EQ(tronc.GetListeCollisionFixe()->GetNombre(), 3u);
    const NCCollisionFixe& cote = *tronc.GetListeCollisionFixe()->Element(0);
    EXPECT_EQ(cote.m_nNbFaces, 4);
    // Point 2i on the first contour at 0, point 2i + 1 on the second at -2.
    EXPECT_NEAR(cote.m_pPoints[1].z, -2.0f, 1e-6f);
    // Absolute values leave open which corner comes first: every corner has x = 1 or -1 on the
    // small square and 2 or -2 on the large one.
    EXPECT_NEAR(std::fabs(cote.m_pPoints[1].x), 1.0f, 1e-6f);
    EXPECT_NEAR(std::fabs(cote.m_pPoints[0].x), 2.0f, 1e-6f);
    AttendFacettesSortantes(tronc, NCVecteur3D(0, 0, -1), 8);
    const NCBoite3D b = tronc.GetBoite(false);
    EXPECT_NEAR(b.m_Max.x, 2.0f, 1e-6f);
    EXPECT_NEAR(b.m_Min.z, -2.0f, 1e-6f);
}

TEST(NCObjetColExtrusionTest, UnusableContoursLeaveTheObjectEmptyAndUnbuilt)
{
    NCObjetCol objet;
    // The object is filled first, so the checks below show that a failed build also discards the
    // earlier geometry.
    objet.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    NCProfil<NCVecteur2DCouleur> point = Contour({{1, 1}});
    objet.ConstruireExtrusion(NCVecteur3D(0, 0, 1), 1.0f, point);
    EXPECT_TRUE(objet.EstVide());
    EXPECT_FALSE(objet.IsConstruit());

    // A second contour with fewer points than the first has no partner for its last points.
    NCProfil<NCVecteur2DCouleur> carre = Contour({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
    NCProfil<NCVecteur2DCouleur> triangle = Contour({{0, 0}, {2, 0}, {1, 2}, {0, 0}});
    NCObjetCol entre;
    // The square has 5 points and the triangle 4, closing points included, so the pairing by index
    // runs out on the second contour.
    entre.ConstruireEntreContours(NCVecteur3D(0, 0, 1), 1.0f, carre, triangle);
    EXPECT_TRUE(entre.EstVide());
    EXPECT_FALSE(entre.IsConstruit());
}

} // namespace
