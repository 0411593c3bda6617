// Measure texts: the lines written on the measure tab and the summary kept as the label, for
// values, planes, point pairs with a reference frame, angles, tool diameters and a tool
// measured against a plane; failures of tool measures.
#include <gtest/gtest.h>

#include <string>

#include "core/geometry/NCAngle.h"
#include "engines/simulation/NCOngletMesures.h"
#include "engines/simulation/tests/CatalogueAnglais.h"
#include "engines/simulation/TextesMesure.h"
#include "machine/state/NCAttributMesure.h"
#include "core/files/TexteValeurs.h"

namespace {

// Measures are built by hand and passed straight to the text functions, so these tests need no
// state, click or engine.
class TextesMesure : public testing::Test {
protected:
    static void SetUpTestSuite() { ChargeCatalogueAnglais(); }

    // A measure of a kind at a global frame, on an object at the global frame's origin.
    static NCAttributMesure Mesure(int type, const NCVecteur3D& origine, const NCVecteur3D& z, const char* nom = "")
    {
        // The frame carries the geometry the texts are made from: its origin is the measured point
        // and its Z axis the normal. Both frames are equal because the object sits at the global
        // origin; a test with a moved object sets them again.
        NCAttributMesure m(type);
        m.SetRepereGlobal(NCRepere3D(origine, z));
        m.SetRepere(NCRepere3D(origine, z));
        m.GetEtiquette().SetTexte(nom);
        return m;
    }

    std::string Texte() const { return onglet.GetTexte().str(); }
    // The label holds two texts: the first is the measure's name, the second the summary written
    // when the measure is displayed.
    static std::string Resume(NCAttributMesure& m) { return m.GetEtiquette().GetTexte2().str(); }

    NCOngletMesuresTexte onglet;
};

} // namespace

TEST_F(TextesMesure, AValueNamesItsSideAndWritesItsMagnitude)
{
    // The sign only chooses the wording and is then dropped: -0.5 is written as a gouge of 0.5.
    const struct {
        float valeur;
        const char* texte;
    } cas[] = {
        {0.0f, "On the part = 0 mm\n"},
        {0.25f, "Material left = 0.25 mm\n"},
        {-0.5f, "Gouge = 0.5 mm\n"},
    };
    for (const auto& c : cas) {
        onglet.Efface();
        NCAttributMesure m = Mesure(3, NCVecteur3D(), NCVecteur3D(0, 0, 1));
        AfficheResultatMesure(onglet, NCAffichageMesure{NCAffichageMesure::VALEUR, c.valeur}, &m, nullptr);
        EXPECT_EQ(Texte(), c.texte);
        std::string resume = c.texte;
        resume.pop_back();
        EXPECT_EQ(Resume(m), resume) << "the summary has no line feed";
    }
}

TEST_F(TextesMesure, APointIsSignedAgainstThePlaneItsNormalPointsTo)
{
    // The distance runs along the plane's normal from z 10: 12.5 gives 2.5 and 7 gives -3. The
    // point's x and y do not count.
    NCAttributMesure plan = Mesure(4, NCVecteur3D(0, 0, 10), NCVecteur3D(0, 0, 1), "P");
    const struct {
        float z;
        const char* distance;
    } cas[] = {{12.5f, "2.5"}, {7.0f, "-3"}, {10.0f, "0"}};
    for (const auto& c : cas) {
        onglet.Efface();
        NCAttributMesure point = Mesure(5, NCVecteur3D(4, -3, c.z), NCVecteur3D(0, 0, 1), "A");
        AfficheResultatMesure(onglet, NCAffichageMesure{}, &point, &plan);
        EXPECT_EQ(Texte(), std::string("Distance A / Plane P : ") + c.distance + "\n");
    }
    onglet.Efface();
    // Displayed with no second measure, the plane describes itself by its point and normal.
    AfficheResultatMesure(onglet, NCAffichageMesure{}, &plan, nullptr);
    EXPECT_EQ(Texte(), "Plane P : \nPoint = ( x = 0, y = 0, z = 10 )\nNormal= ( x = 0, y = 0, z = 1 )\n");
    EXPECT_EQ(Resume(plan), "") << "a plane has no summary";
}

TEST_F(TextesMesure, APairInAReferenceFrameKeepsItsDistanceAndTurnsItsComponents)
{
    // The points differ by (3, 4, 0), so their distance is 5 in any frame.
    NCAttributMesure premier = Mesure(6, NCVecteur3D(1, 2, 3), NCVecteur3D(0, 0, 1));
    NCAttributMesure second = Mesure(7, NCVecteur3D(4, 6, 3), NCVecteur3D(0, 0, 1), "B");
    // The reference frame turned a quarter about Z and shifted: x and y exchange.
    NCRepere3D reference;
    reference.SetRotationAxe(3, NCAngle(1.5707963f));
    // The shift changes the coordinates written for the point, but not the differences between the
    // two points.
    reference.SetOrigine(NCVecteur3D(100, 0, 0));
    second.GetEtiquette().SetRepere(reference);
    AfficheResultatMesure(onglet, NCAffichageMesure{}, &second, &premier);
    // The expected x and y go through the same transform and number format as the text, so
    // rounding in the quarter turn cannot make them differ. A quarter turn also makes one of the
    // two differences negative, yet dX = 4 and dY = 3 are expected: components are written without
    // sign.
    const NCVecteur3D vu = reference.TransformePoint(NCVecteur3D(4, 6, 3));
    CString x, y;
    FormateReel(x, vu.x);
    FormateReel(y, vu.y);
    EXPECT_EQ(Texte(), std::string("Point : x = ") + x.str() + ", y = " + y.str() +
                           ", z = 3\nDistance B / Point 1 : 5\ndX = 4\ndY = 3\ndZ = 0\n");
    // Of all the lines on the tab, only the distance is kept as the summary.
    EXPECT_EQ(Resume(second), "Distance B / Point 1 : 5");
}

TEST_F(TextesMesure, AnglesBetweenNormalsAreInDegrees)
{
    // Only the Z axes matter, not the positions. Opposite normals must give 180 and not 0, so the
    // angle covers the full range from 0 to 180.
    NCAttributMesure premier = Mesure(10, NCVecteur3D(), NCVecteur3D(0, 0, 1), "U");
    const struct {
        NCVecteur3D z;
        const char* texte;
    } cas[] = {
        {NCVecteur3D(0, 0, 1), "Angle V / U = 0 deg\n"},
        {NCVecteur3D(0, 0, -1), "Angle V / U = 180 deg\n"},
        {NCVecteur3D(1, 0, 0), "Angle V / U = 90 deg\n"},
    };
    for (const auto& c : cas) {
        onglet.Efface();
        NCAttributMesure angle = Mesure(12, NCVecteur3D(5, 5, 5), c.z, "V");
        AfficheResultatMesure(onglet, NCAffichageMesure{}, &angle, &premier);
        EXPECT_EQ(Texte(), c.texte);
    }
}

TEST_F(TextesMesure, ToolDiametersShowHalfAsTheRadius)
{
    NCResultatMesure r;
    r.outil.m_nNumero = 7;
    r.pointOutil = NCVecteur3D(1, 2, 0);
    r.axeOutil = NCVecteur3D(0, 0, 1);
    r.diametre = 12.5f;
    NCAttributMesure masque = Mesure(17, NCVecteur3D(10, 0, 0), NCVecteur3D(1, 0, 0));
    // With this flag the heading, position and axis are left out, although the result holds a tool
    // point and an axis.
    r.outilMasque = true;
    masque.SetResultat(r);
    AfficheResultatMesure(onglet, NCAffichageMesure{}, &masque, nullptr);
    EXPECT_EQ(Texte(), "  Tool : 7  Radius : 6.25          Diameter : 12.5");
    EXPECT_EQ(Resume(masque), "  Radius : 6.25");

    // With the tool data: the heading and the position, in the object's current frame.
    onglet.Efface();
    r.outilMasque = false;
    // This flag puts the word "circular" in the heading.
    r.circulaire = true;
    NCAttributMesure ouvert = Mesure(17, NCVecteur3D(10, 0, 0), NCVecteur3D(1, 0, 0), "D");
    // The measure's frame within its object. Multiplied below by an object frame raised by 50, it
    // gives the global frame, from which the object's current place can be found again. The tool
    // point (1, 2, 0) is then written at z 50, while the axis stays the same because the object is
    // not turned.
    const NCRepere3D relatif(NCVecteur3D(10, 0, 0), NCVecteur3D(1, 0, 0));
    ouvert.SetRepere(relatif);
    ouvert.SetRepereGlobal(NCRepere3D(NCVecteur3D(0, 0, 50)) * relatif);
    ouvert.SetResultat(r);
    AfficheResultatMesure(onglet, NCAffichageMesure{}, &ouvert, nullptr);
    EXPECT_EQ(Texte(), "Tool circular cut D : "
                       "  Position ( x = 1, y = 2, z = 50 )    Axis [  0, 0, 1 ]"
                       "  Tool : 7  Radius : 6.25          Diameter : 12.5");
}

TEST_F(TextesMesure, AToolAgainstAPlaneGivesTheDistancesOfItsPoints)
{
    // Distances are taken from z -5 along +Z: the second tool point, at -2, gives the tip distance
    // 3, and the first, at 20, gives 25.
    NCAttributMesure plan = Mesure(18, NCVecteur3D(0, 0, -5), NCVecteur3D(0, 0, 1), "R");
    NCResultatMesure r;
    r.outil.m_nNumero = 3;
    r.pointOutil = NCVecteur3D(0, 0, 20);
    r.pointOutil2 = NCVecteur3D(0, 0, -2);
    r.axeOutil = NCVecteur3D(0, 0, 1);
    r.diametre = 8.0f;
    NCAttributMesure outil = Mesure(19, NCVecteur3D(4, 0, -2), NCVecteur3D(1, 0, 0));
    outil.SetResultat(r);
    AfficheResultatMesure(onglet, NCAffichageMesure{}, &outil, &plan);
    EXPECT_EQ(Texte(), "Tool cut : "
                       "  Position ( x = 0, y = 0, z = 20 )    Axis [  0, 0, 1 ]"
                       "  Tool : 3"
                       "  Tool tip to plane = 3"
                       "  Tool point to plane = 25"
                       "  Radius : 4          Diameter : 8");
    // The summary keeps the distance of the first tool point, not that of the tip.
    EXPECT_EQ(Resume(outil), "  Tool point to plane = 25");

    // A tilted tool: one distance, of its first point.
    onglet.Efface();
    // This axis is no longer parallel to the plane's normal. The distance is still taken along the
    // normal, 20 - (-5) = 25.
    r.axeOutil = NCVecteur3D(1, 0, 1);
    outil.SetResultat(r);
    AfficheResultatMesure(onglet, NCAffichageMesure{}, &outil, &plan);
    // The searched text runs on into the radius, which proves that no second distance is written
    // between them.
    EXPECT_NE(Texte().find("  Distance = 25  Radius"), std::string::npos) << Texte();
}

TEST_F(TextesMesure, OnlyAFailedToolMeasureIsReported)
{
    // Neither 0 nor -1 may write anything on the tab; among the codes tried here, 6 is the one
    // that reports a failure.
    for (int code : {0, -1}) SignaleEchecMesure(onglet, code);
    EXPECT_EQ(Texte(), "");
    SignaleEchecMesure(onglet, 6);
    EXPECT_EQ(Texte(), "The tool that cut this point could not be found.");
    NCAttributMesure marqueur = Mesure(8, NCVecteur3D(), NCVecteur3D(0, 0, 1));
    // An old summary is put in first, so finding it empty afterwards shows that the display call
    // cleared it.
    marqueur.GetEtiquette().SetTexte2("old");
    AfficheResultatMesure(onglet, NCAffichageMesure{}, &marqueur, nullptr);
    EXPECT_EQ(Resume(marqueur), "") << "a kind without text empties its summary";
    EffaceResultatsMesure(onglet);
    EXPECT_EQ(Texte(), "");
}
