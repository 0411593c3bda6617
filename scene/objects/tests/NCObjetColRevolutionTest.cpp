/*
 * Checks the builders that turn a profile about an axis, sweep a section along an arc or make
 * faces from loops of points. A profile lists points of radius and height; each segment between
 * two neighbours becomes a disc, cone or band of facets, and the chord tolerance sets how many
 * steps make a turn. The results are read back from the object's pieces, box and contour lines.
 * Tolerance goes from a wanted step count to the value to pass, and Compte sums up the contour
 * list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scene/objects/NCObjetCol.h"

namespace {

const NCVecteur3D O(0, 0, 0);
const NCVecteur3D Z(0, 0, 1);

NCProfil<NCVecteur2D> Profil(std::initializer_list<NCVecteur2D> points)
{
    NCProfil<NCVecteur2D> p;
    // AjouteElement returns the slot it has just added, which is then filled.
    for (const NCVecteur2D& v : points) *p.AjouteElement() = v;
    return p;
}

// The tolerance giving about n steps a turn for radius r.
float Tolerance(float r, int n) { return r * (1.0f - std::cos(3.1415927f / float(n))); }

TEST(NCObjetColRevolutionTest, BodyOfRevolutionPiecesAndStepCount)
{
    NCProfil<NCVecteur2D> profil = Profil({{0, 0}, {10, 0}, {10, 5}});
    NCObjetCol secteurs;
    // Tolerance(10, 30) is 10 * (1 - cos(6 degrees)) = 0.055, the gap between the circle and the
    // chord of one step out of 30.
    secteurs.ConstruireRevolution(O, Z, profil, false, Tolerance(10, 30));
    ASSERT_EQ(secteurs.GetListeCollisionFixe()->GetNombre(), 32u); // 2 segments × 16 sectors
    // A piece covers one segment over one sector, so its facet count times 16 is the number of
    // steps in a turn.
    const int G = 16 * secteurs.GetListeCollisionFixe()->Element(0)->m_nNbFaces;
    EXPECT_EQ(G, 32); // 30 steps rounded up to a multiple of 16
    NCObjetCol une;
    une.ConstruireRevolution(O, Z, profil, true, Tolerance(10, 30));
    ASSERT_EQ(une.GetListeCollisionFixe()->GetNombre(), 1u);
    const NCCollisionFixe& p = *une.GetListeCollisionFixe()->Element(0);
    EXPECT_EQ(p.m_nNbFaces, 2 * G);
    // The meridian that closes the turn is stored a second time, so each of the three profile
    // points counts G + 1 = 33 times. The two segments share the points between them: 99 in all,
    // not 132.
    EXPECT_EQ(p.m_nNbPoints, 3 * (G + 1));
    EXPECT_TRUE(p.EstCoherente());
    EXPECT_TRUE(une.IsConstruit());
    EXPECT_NEAR(une.GetBoite(false).m_Max.z, 5.0f, 1e-5f);
    EXPECT_NEAR(une.GetBoite(false).m_Min.x, -10.0f, 1e-4f);
    // Eight meridians of three points by default.
    EXPECT_EQ(une.GetContour()->GetNombre(), 24u);

    NCObjetCol seize;
    seize.ConstruireRevolution(O, Z, profil, false, Tolerance(10, 32));
    // A tolerance made for 32 steps ends at 48, 3 a sector and not 2: a count already at a
    // multiple of 16 is not kept as it stands.
    EXPECT_EQ(16 * seize.GetListeCollisionFixe()->Element(0)->m_nNbFaces, 48);

    // A single point makes no segment, so there is nothing to turn.
    NCProfil<NCVecteur2D> point = Profil({{3, 3}});
    NCObjetCol vide;
    vide.SetNbMeridiens(4);
    vide.ConstruireRevolution(O, Z, point, false, 0.1f);
    EXPECT_TRUE(vide.EstVide());
}

// Each entry gives radius, height, colour, circle flag and smoothing flag, in that order.
NCProfil<NCVecteur2DCouleur> ProfilCouleur(std::initializer_list<NCVecteur2DCouleur> points)
{
    NCProfil<NCVecteur2DCouleur> p;
    for (const NCVecteur2DCouleur& v : points) *p.AjouteElement() = v;
    return p;
}

// Counts of the contour list: colour marks (with their values) and polyline starts.
struct CompteContour {
    std::vector<intptr_t> couleurs;
    int debuts = 0;
    int points = 0;
};

// Goes through the list once and sorts entries by type. The ends of lines are not counted apart,
// though the points they hold are.
CompteContour Compte(NCObjetCol& objet)
{
    CompteContour c;
    NCListeFilPoint& contour = *objet.GetContour();
    for (UINT i = 0; i < contour.GetNombre(); ++i) {
        const NCFilPoint& p = *contour.Element(i);
        if (p.GetType() == 1) c.couleurs.push_back(p.GetValeur());
        if (p.GetType() == 3) ++c.debuts;
        // A colour mark holds a value and no point, so it does not count here.
        if (p.EstPointPropre()) ++c.points;
    }
    return c;
}

void AttendVecteur(const NCVecteur3D& v, const NCVecteur3D& attendu)
{
    EXPECT_NEAR(v.x, attendu.x, 1e-5f);
    EXPECT_NEAR(v.y, attendu.y, 1e-5f);
    EXPECT_NEAR(v.z, attendu.z, 1e-5f);
}

NCVecteur3D Unitaire(float x, float y, float z)
{
    NCVecteur3D v(x, y, z);
    v.Normalise();
    return v;
}

TEST(NCObjetColRevolutionTest, ColouredProfileTakesEndColoursAndCircleFlags)
{
    // The first point lies at radius 0.005: its circle flag is ignored.
    NCProfil<NCVecteur2DCouleur> profil =
        ProfilCouleur({{0.005f, 0, 1, 1, 0}, {10, 0, 2, 1, 0}, {10, 5, 3, 0, 0}, {0, 5, 4, 1, 0}});
    // Five colours give the indices 0 to 4, enough for the highest colour in the profile.
    NCObjetCol objet(5);
    objet.TournerProfilCouleur(O, Z, profil, 0.1f);
    EXPECT_TRUE(objet.IsConstruit());
    ASSERT_EQ(objet.GetListeCollisionFixe()->GetNombre(), 3u);
    // A segment takes the colour of the point where it ends: pieces 0, 1 and 2 get 2, 3 and 4, and
    // the colour 1 of the first point is not used.
    for (UINT k = 0; k < 3; ++k) EXPECT_EQ(objet.GetListeCollisionFixe()->Element(k)->m_nCouleur, int(k) + 2);
    const int n = objet.GetListeCollisionFixe()->Element(1)->m_nNbFaces;
    const CompteContour c = Compte(objet);
    EXPECT_EQ(c.couleurs, (std::vector<intptr_t>{2, 3, 4}));
    // One circle (through (10, 0)) and six meridians a segment by default.
    EXPECT_EQ(c.debuts, 1 + 3 * 6);
    // The circle holds n + 2 points. Each of the 18 meridian lines holds only its two ends, 36
    // points together.
    EXPECT_EQ(c.points, (n + 2) + 3 * 6 * 2);
    // The top disc is centred on the axis and faces +Z.
    const NCCollisionFixe& disque = *objet.GetListeCollisionFixe()->Element(2);
    // One centre and n points on the rim; a band, in contrast, has 2 * (n + 1).
    EXPECT_EQ(disque.m_nNbPoints, n + 1);
    AttendVecteur(disque.m_pNormales[0], NCVecteur3D(0, 0, 1));
    NCVecteur3D point;
    ASSERT_TRUE(objet.Intersecte(NCVecteur3D(3, 1, 20), NCVecteur3D(0, 0, -1), &point, nullptr, nullptr, 1, nullptr));
    EXPECT_NEAR(point.z, 5.0f, 1e-4f);

    NCObjetCol dix;
    dix.SetNbMeridiens(10);
    dix.SetCercles(false);
    dix.TournerProfilCouleur(O, Z, profil, 0.1f);
    // Circles are off, so only the meridians start lines: three segments of ten.
    EXPECT_EQ(Compte(dix).debuts, 3 * 10);
}

TEST(NCObjetColRevolutionTest, SmoothedPointsAverageTheirNeighbouringSegments)
{
    NCProfil<NCVecteur2DCouleur> profil = ProfilCouleur({{0, 0, 0, 0, 0}, {10, 0, 0, 0, 1}, {10, 5, 0, 0, 0}});
    NCObjetCol objet;
    objet.TournerProfilCouleur(O, Z, profil, 0.1f);
    ASSERT_EQ(objet.GetListeCollisionFixe()->GetNombre(), 2u);
    const NCCollisionFixe& disque = *objet.GetListeCollisionFixe()->Element(0);
    const NCCollisionFixe& paroi = *objet.GetListeCollisionFixe()->Element(1);
    // A step (dr, dz) along the profile has the normal (dz, -dr). The disc (10, 0) gives (0, -10),
    // downwards, and the wall (0, 5) gives (5, 0), outwards. At the smoothed point the step runs
    // from one neighbour to the other, (10, 5), which gives (5, -10).
    const NCVecteur3D lisse = Unitaire(5, 0, -10);               // across (0, 0) -> (10, 5)
    AttendVecteur(disque.m_pNormales[0], NCVecteur3D(0, 0, -1)); // at the centre
    AttendVecteur(disque.m_pNormales[1], lisse);                 // at the rim
    // The wall starts with the very normal the disc ends with, so the shading runs over the edge
    // without a break.
    AttendVecteur(paroi.m_pNormales[0], lisse);
    AttendVecteur(paroi.m_pNormales[1], NCVecteur3D(1, 0, 0));

    // Smoothing at the ends wraps round the profile: before the first point is the last.
    NCProfil<NCVecteur2DCouleur> bouts = ProfilCouleur({{0, 0, 0, 0, 1}, {10, 0, 0, 0, 0}, {10, 5, 0, 0, 1}});
    // At the first point the neighbours are (10, 5) and (10, 0): the step (0, -5) has the normal
    // (-5, 0). At the last they are (10, 0) and (0, 0): the step (-10, 0) has the normal (0, 10),
    // along +Z.
    NCObjetCol tour;
    tour.TournerProfilCouleur(O, Z, bouts, 0.1f);
    ASSERT_EQ(tour.GetListeCollisionFixe()->GetNombre(), 2u);
    // Across (10, 5) -> (10, 0) at the first point, across (10, 0) -> (0, 0) at the last.
    AttendVecteur(tour.GetListeCollisionFixe()->Element(0)->m_pNormales[0], NCVecteur3D(-1, 0, 0));
    AttendVecteur(tour.GetListeCollisionFixe()->Element(1)->m_pNormales[1], NCVecteur3D(0, 0, 1));
}

TEST(NCObjetColRevolutionTest, BandProfileMapsProfileLengthToTextureRows)
{
    // The first two points ask for smoothing, which the band builder does not apply.
    NCProfil<NCVecteur2DCouleur> profil =
        ProfilCouleur({{0, 0, 1, 0, 1}, {10, 0, 2, 1, 1}, {10, 5, 3, 1, 0}, {0, 5, 4, 0, 0}});
    NCObjetCol objet;
    objet.TournerProfilBande(O, Z, profil, 0.1f);
    EXPECT_TRUE(objet.IsConstruit());
    ASSERT_EQ(objet.GetListeCollisionFixe()->GetNombre(), 3u);
    const NCCollisionFixe& paroi = *objet.GetListeCollisionFixe()->Element(1);
    EXPECT_EQ(paroi.m_nCouleur, 3);
    const int n = paroi.m_nNbFaces;
    ASSERT_EQ(paroi.m_nNbCoordTexture, 2 * (n + 1));
    // The row is the length run along the profile: the first segment takes 10, so the wall goes
    // from 10 to 10 + 5 = 15.
    EXPECT_NEAR(paroi.m_pCoordTexture[0].y, 10.0f, 1e-5f);
    EXPECT_NEAR(paroi.m_pCoordTexture[1].y, 15.0f, 1e-5f);
    // Points are stored in pairs, lower then upper, so 2 * n is the lower point of the closing
    // meridian. Its x is the whole girth, 62.83, while the first meridian is at the same place in
    // space with x at 0; hence the repeated points.
    EXPECT_NEAR(paroi.m_pCoordTexture[2 * n].x, 2.0f * 3.1415927f * 10.0f, 1e-3f);
    // The three segments together: 10 + 5 + 10.
    EXPECT_NEAR(objet.GetListeCollisionFixe()->Element(2)->m_pCoordTexture[1].y, 25.0f, 1e-5f);
    // No smoothing: every normal of the wall is radial.
    for (int i = 0; i < paroi.m_nNbNormales; ++i) EXPECT_NEAR(paroi.m_pNormales[i].z, 0.0f, 1e-6f);
    // Circles through (10, 0) and (10, 5); none on the first segment.
    EXPECT_EQ(Compte(objet).debuts, 2 + 3 * 6);

    NCProfil<NCVecteur2DCouleur> seul = ProfilCouleur({{1, 1, 0, 1, 0}});
    NCObjetCol vide;
    vide.TournerProfilBande(O, Z, seul, 0.1f);
    // Built and empty are separate states: a profile without segments still marks the object as
    // built.
    EXPECT_TRUE(vide.IsConstruit());
    EXPECT_TRUE(vide.EstVide());
}

TEST(NCObjetColRevolutionTest, PlainProfileTurnsOneRecordPerSegment)
{
    NCProfil<NCVecteur2D> profil = Profil({{0, 0}, {10, 0}, {10, 5}, {4, 8}, {0, 8}});
    NCObjetCol objet;
    objet.TournerProfil(O, Z, profil, 0.1f);
    EXPECT_TRUE(objet.IsConstruit());
    ASSERT_EQ(objet.GetListeCollisionFixe()->GetNombre(), 4u);
    // First and last segments are discs, the middle ones bands.
    const int n = objet.GetListeCollisionFixe()->Element(1)->m_nNbFaces;
    EXPECT_EQ(objet.GetListeCollisionFixe()->Element(0)->m_nNbPoints, n + 1);
    EXPECT_EQ(objet.GetListeCollisionFixe()->Element(2)->m_nNbPoints, 2 * (n + 1));
    // A band is straight from one edge to the other, so both ends of a meridian share one normal:
    // n + 1 normals for 2 * (n + 1) points.
    EXPECT_EQ(objet.GetListeCollisionFixe()->Element(2)->m_nNbNormales, n + 1);
    NCVecteur3D point;
    ASSERT_TRUE(
        objet.Intersecte(NCVecteur3D(0.5f, 0.5f, 50), NCVecteur3D(0, 0, -1), &point, nullptr, nullptr, 1, nullptr));
    EXPECT_NEAR(point.z, 8.0f, 1e-4f);

    NCObjetCol secteurs;
    secteurs.TournerProfilSecteurs(O, Z, profil, Tolerance(10, 32));
    EXPECT_EQ(secteurs.GetListeCollisionFixe()->GetNombre(), 4u * 16u);
    EXPECT_EQ(secteurs.GetListeCollisionFixe()->Element(0)->m_nNbFaces, 3); // 48 steps

    NCProfil<NCVecteur2D> seul = Profil({{1, 1}});
    NCObjetCol vide;
    vide.TournerProfil(O, Z, seul, 0.1f);
    EXPECT_TRUE(vide.IsConstruit());
    EXPECT_EQ(vide.GetNombreFaces(), 0);
}

TEST(NCObjetColRevolutionTest, ArcSweepsItsSectionSides)
{
    NCObjetCol rien;
    // After the axis come heights 0 and 1, radii 2 and 5, the starting direction, the angle in
    // degrees, the tolerance and the number of sides. An angle as small as 0.005 builds nothing
    // and leaves the object unbuilt.
    rien.ConstruireArc(O, Z, 0, 1, 2, 5, NCVecteur3D(1, 0, 0), 0.005f, 0.1f, 4);
    EXPECT_TRUE(rien.EstVide());
    EXPECT_FALSE(rien.IsConstruit());

    NCObjetCol arc;
    arc.ConstruireArc(O, Z, 0, 1, 2, 5, NCVecteur3D(1, 0, 0), 90.0f, 0.1f, 4);
    EXPECT_TRUE(arc.IsConstruit());
    // Four bands and the two end caps.
    ASSERT_EQ(arc.GetListeCollisionFixe()->GetNombre(), 5u);
    const int n = arc.GetListeCollisionFixe()->Element(0)->m_nNbFaces;
    // By the chord rule, radius 5 and tolerance 0.1 ask for about 16 steps a turn, 4 for this
    // quarter. The arc still takes at least 12.
    EXPECT_GE(n, 12);
    // Both end caps are in one record, the last.
    EXPECT_EQ(arc.GetListeCollisionFixe()->Element(4)->m_nNbFaces, 2);
    const NCBoite3D b = arc.GetBoite(false);
    EXPECT_NEAR(b.m_Max.x, 5.0f, 1e-4f);
    EXPECT_NEAR(b.m_Max.y, 5.0f, 1e-4f);
    // The quarter turn runs from +X to +Y, so x stays between 0 and 5.
    EXPECT_NEAR(b.m_Min.x, 0.0f, 1e-4f);
    for (UINT i = 0; i < arc.GetListeCollisionFixe()->GetNombre(); ++i)
        EXPECT_TRUE(arc.GetListeCollisionFixe()->Element(i)->EstCoherente());

    NCObjetCol plein;
    plein.ConstruireArc(O, Z, 0, 1, 0, 5, NCVecteur3D(0, 1, 0), -45.0f, 0.1f, 2);
    ASSERT_EQ(plein.GetListeCollisionFixe()->GetNombre(), 3u); // fan, band, fan; no caps
    // The sweep starts at +Y and turns away from it, so the highest y is that of the starting
    // edge.
    EXPECT_NEAR(plein.GetBoite(false).m_Max.y, 5.0f, 1e-4f);
}

TEST(NCObjetColRevolutionTest, FacesFromLoopsTakeColourMarks)
{
    NCObjetCol objet(3);
    objet.SetCouleurIndex(0, NCCouleur(10, 0, 0));
    objet.SetCouleurIndex(2, NCCouleur(0, 0, 30));
    NCListeFilPoint contour;
    // Adds a regular polygon at height z: kind 3 for the first point, 4 for the others. The first
    // point is not repeated at the end.
    auto boucle = [&](int n, float z) {
        for (int i = 0; i < n; ++i) {
            const float a = 6.2831853f * float(i) / float(n);
            contour.AjouteElement()->Set(NCVecteur3D(std::cos(a), std::sin(a), z), i == 0 ? 3 : 4);
        }
    };
    boucle(4, 0);
    // A mark holds for the loops after it. The square comes before it and keeps colour 0, the
    // pentagon takes colour 2.
    contour.AjouteElement()->SetReference(2);
    boucle(5, 1);
    objet.ConstruireFaces(contour);
    ASSERT_EQ(objet.GetListeCollisionFixe()->GetNombre(), 2u);
    const NCCollisionFixe& a = *objet.GetListeCollisionFixe()->Element(0);
    const NCCollisionFixe& b = *objet.GetListeCollisionFixe()->Element(1);
    EXPECT_EQ(a.m_pNbSommetsFaces[0], 4);
    EXPECT_EQ(b.m_pNbSommetsFaces[0], 5);
    ASSERT_NE(a.m_pCouleursFacettes, nullptr);
    // Colours are packed with red in the low byte and blue 16 bits up: red 10 is 10, blue 30 is 30
    // << 16.
    EXPECT_EQ(a.m_pCouleursFacettes[0], 10u);
    EXPECT_EQ(b.m_pCouleursFacettes[0], 30u << 16);

    NCListeFilPoint sansMarques;
    for (UINT i = 0; i < contour.GetNombre(); ++i)
        if (contour.Element(i)->GetType() != 1) *sansMarques.AjouteElement() = *contour.Element(i);
    NCObjetCol simple;
    simple.ConstruireFaces(sansMarques);
    ASSERT_EQ(simple.GetListeCollisionFixe()->GetNombre(), 2u);
    // Facet colours are allocated only when the list holds a mark; otherwise the pointer stays
    // null and has to be tested before use.
    EXPECT_EQ(simple.GetListeCollisionFixe()->Element(0)->m_pCouleursFacettes, nullptr);

    NCListeFilPoint ligne;
    // Four points on one line enclose no area, so no face may come out.
    for (int i = 0; i < 4; ++i) ligne.AjouteElement()->Set(NCVecteur3D(float(i), 0, 0), i == 0 ? 3 : 4);
    NCObjetCol plat;
    plat.ConstruireFaces(ligne);
    EXPECT_EQ(plat.GetNombreFaces(), 0);

    NCListeFilPoint deux;
    deux.AjouteElement()->Set(NCVecteur3D(0, 0, 0), 3);
    deux.AjouteElement()->Set(NCVecteur3D(1, 0, 0), 4);
    NCObjetCol garde;
    garde.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    garde.ConstruireFaces(deux);
    // Two points are too few for a face. The call adds nothing and keeps the box already there,
    // with its six facets.
    EXPECT_EQ(garde.GetNombreFaces(), 6);
    // Nothing is left waiting in the construction list either.
    EXPECT_EQ(garde.GetListeConstruct()->GetNombre(), 0u);
}

} // namespace
