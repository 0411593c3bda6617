// The measure tool by mode: which measures a click makes, how pairs and markers complete, the
// circle through three points, and the tool modes' results and failures on the tab.
#include <gtest/gtest.h>

#include <string>

#include "engines/simulation/MesuresOutil.h"
#include "engines/simulation/NCOngletMesures.h"
#include "engines/simulation/tests/CatalogueAnglais.h"
#include "machine/state/NCPointMesure.h"
#include "engines/simulation/OutilMesure.h"
#include "geometry/profiles/NCProfilEvolue3D.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMesure.h"

namespace {

// One object, state and tab serve a whole test, so each click builds on the measures left by the
// clicks before it. A test that needs a fresh start empties both the state and the tab itself.
class OutilMesure : public testing::Test {
protected:
    static void SetUpTestSuite() { ChargeCatalogueAnglais(); }

    OutilMesure()
    {
        // Standing the object 5 above the global origin makes its local and global coordinates
        // differ: a click at global z 0 lies at local z -5. A mix-up of the two frames therefore
        // shows up in the checks.
        objet.SetRepereGlobal(NCRepere3D(NCVecteur3D(0, 0, 5)));
        contexte.etat = &etat;
        contexte.onglet = &onglet;
    }

    // A click of the mode on the object at a point with its normal.
    int Clic(int mode, const NCVecteur3D& p, const NCVecteur3D& n = NCVecteur3D(0, 0, 1), int accrochage = 0)
    {
        // The last constructor argument says whether the pick was snapped (1) or free (0), which
        // changes how the angle mode reads it. The true below marks the point as found.
        NCPointMesure point(0, 6, accrochage);
        point.SetPremierPoint(&objet, p, n, true);
        return TraiteMesure(mode, contexte, point);
    }

    // Only shown measures count, so a measure hidden by a later step drops out although it was
    // made.
    int Visibles(int type) { return etat.GetEtatMesure()->CompteMesures(type, true); }
    std::string Texte() const { return onglet.GetTexte().str(); }

    // Declared before the state so that it is destroyed after it: the state's measures keep this
    // object's address as their support.
    NCAttribut objet;
    NCEtat etat;
    NCOngletMesuresTexte onglet;
    NCContexteMesure contexte;
};

} // namespace

TEST_F(OutilMesure, TheFirstPointOfAPairStaysTheReferenceOfEveryLaterOne)
{
    Clic(MESURE_DISTANCE, NCVecteur3D(0, 0, 0));
    EXPECT_EQ(Texte(), "Point 1 : x = 0, y = 0, z = 0\n");
    // Measured from the first point, the clicks give sqrt(9 + 16) = 5 and sqrt(36 + 16) = 7.2111.
    // Measured from the click before, the second would give 3.
    for (float x : {3.0f, 6.0f}) {
        onglet.Efface();
        Clic(MESURE_DISTANCE, NCVecteur3D(x, 4, 0));
        EXPECT_NE(Texte().find(std::string("Distance / Point 1 : ") + (x == 3.0f ? "5" : "7.2111")), std::string::npos)
            << Texte();
    }
    EXPECT_EQ(Visibles(6), 1);
    EXPECT_EQ(Visibles(7), 2);
    // The measure is kept on its object, so it follows the object.
    const NCAttributMesure* m = etat.GetEtatMesure()->ChercheMesure(0, 7, true);
    EXPECT_EQ(m->GetSupport(), &objet);
    EXPECT_NEAR(m->GetRepere().GetOrigine().z, -5.0f, 1e-5f);
}

TEST_F(OutilMesure, ThreePointsMakeACircleUnlessTheyAreAligned)
{
    for (float x : {0.0f, 10.0f, 20.0f}) Clic(MESURE_CERCLE, NCVecteur3D(x, 0, 0));
    EXPECT_EQ(Visibles(15), 3) << "aligned points stay shown";
    EXPECT_EQ(Visibles(16), 0);
    // This point is off the line of the others, but the three aligned ones are still shown and
    // come first, so they are tried again.
    Clic(MESURE_CERCLE, NCVecteur3D(0, 10, 0));
    EXPECT_EQ(Visibles(16), 0) << "the circle is tried on the first three visible points";

    // Without this the aligned points would still be the first three and no circle could appear.
    etat.GetEtatMesure()->Vide();
    onglet.Efface();
    // All three lie 10 from the global origin, which gives the radius and the centre expected
    // below.
    for (const NCVecteur3D& p : {NCVecteur3D(10, 0, 0), NCVecteur3D(0, 10, 0), NCVecteur3D(-10, 0, 0)})
        Clic(MESURE_CERCLE, p);
    EXPECT_EQ(Visibles(15), 0) << "the three points are hidden";
    ASSERT_EQ(Visibles(16), 1);
    EXPECT_EQ(Texte(), "Radius = 10 mm\n");
    const NCAttributMesure* cercle = etat.GetEtatMesure()->ChercheMesure(0, 16, true);
    EXPECT_NEAR(cercle->GetRepereGlobal().GetOrigine().Norme(), 0.0f, 1e-4f) << "origin at the centre";
    // Either sense of the circle's axis is accepted, hence the absolute value.
    EXPECT_NEAR(std::fabs(cercle->GetRepereGlobal().GetAxeZ().z), 1.0f, 1e-5f);
    ASSERT_NE(cercle->GetGeometrie(), nullptr);
    // In the object's frame the centre would be at z -5, so a zero here tells the two frames
    // apart.
    EXPECT_NEAR(cercle->GetGeometrie()->GetCentre().Norme(), 0.0f, 1e-4f) << "in the circle's own frame";
}

TEST_F(OutilMesure, AnglesFromNormalsOrFromCompletedMarkers)
{
    // Free picks use the normals alone: Z against X gives 90 degrees, wherever the points lie.
    Clic(MESURE_ANGLE, NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1));
    Clic(MESURE_ANGLE, NCVecteur3D(5, 0, 0), NCVecteur3D(1, 0, 0));
    EXPECT_EQ(Texte(), "Angle = 90 deg\n");
    EXPECT_EQ(Visibles(10), 1);
    EXPECT_EQ(Visibles(12), 1);

    // Snapped points: each direction is a marker completed by a second pick, across the
    // marker's origin and the pick.
    etat.GetEtatMesure()->Vide();
    onglet.Efface();
    const NCVecteur3D z(0, 0, 1);
    Clic(MESURE_ANGLE, NCVecteur3D(0, 0, 0), z, 1);
    EXPECT_EQ(Visibles(8), 1);
    Clic(MESURE_ANGLE, NCVecteur3D(0, 0, 0), z, 1);
    EXPECT_EQ(Visibles(8), 1) << "a pick on the marker's origin does not complete it";
    Clic(MESURE_ANGLE, NCVecteur3D(10, 0, 0), z, 1);
    EXPECT_EQ(Visibles(9), 1);
    // With the first direction (X) complete, the same two steps build the second one along Y, and
    // the angle is written once that is complete too.
    Clic(MESURE_ANGLE, NCVecteur3D(0, 0, 0), z, 1);
    EXPECT_EQ(Visibles(11), 1);
    Clic(MESURE_ANGLE, NCVecteur3D(0, 10, 0), z, 1);
    EXPECT_EQ(Visibles(12), 1);
    EXPECT_EQ(Visibles(10), 1);
    EXPECT_EQ(Texte(), "Angle = 90 deg\n");
}

TEST_F(OutilMesure, ToolModesMeasureBodiesOrReportWhatTheyCannotFind)
{
    // Without an engine, mode 7 measures the object as a body of revolution about its Z axis.
    EXPECT_EQ(Clic(MESURE_DIAMETRE, NCVecteur3D(3, 4, 20), NCVecteur3D(0.6f, 0.8f, 0)), MESURE_OUTIL_TROUVEE);
    EXPECT_EQ(Visibles(17), 2);
    EXPECT_EQ(Texte(), "  Tool : 0  Radius : 5          Diameter : 10");

    // Mode 9: the first pick is the reference plane, the next one finds no cut.
    onglet.Efface();
    EXPECT_EQ(Clic(MESURE_OUTIL_PLAN, NCVecteur3D(0, 0, 0)), MESURE_OUTIL_TROUVEE);
    EXPECT_EQ(Visibles(18), 1);
    // A search limited to position 0 succeeds only when the text starts with this heading.
    EXPECT_EQ(Texte().rfind("Reference plane : \n", 0), 0u) << Texte();
    onglet.Efface();
    EXPECT_EQ(Clic(MESURE_OUTIL_PLAN, NCVecteur3D(1, 1, 1)), MESURE_OUTIL_AUCUNE);
    // The tab is not emptied between the two failures, so the message is expected twice, with no
    // line feed between.
    EXPECT_EQ(Clic(MESURE_POSITION_OUTIL, NCVecteur3D(1, 1, 1)), MESURE_OUTIL_AUCUNE);
    EXPECT_EQ(Texte(), "The tool that cut this point could not be found."
                       "The tool that cut this point could not be found.");
    EXPECT_EQ(Visibles(19) + Visibles(13), 0);
}

TEST_F(OutilMesure, AThicknessMakesTwoMeasuresAndAPointNotFoundNone)
{
    // Both ends are given by hand, at z 10 and z 2.5 with opposite normals, so the thickness is
    // 7.5.
    NCPointMesure point(NCPointMesure::SECOND_CONTRE_NORMALE, 6, 0);
    point.SetPremierPoint(&objet, NCVecteur3D(0, 0, 10), NCVecteur3D(0, 0, 1), true);
    point.SetSecondPoint(NCVecteur3D(0, 0, 2.5f), NCVecteur3D(0, 0, -1), true);
    TraiteMesure(MESURE_EPAISSEUR, contexte, point);
    EXPECT_EQ(Visibles(1), 2);
    EXPECT_EQ(Texte(), "Distance = 7.5\n");

    NCPointMesure rate(0, 6, 0);
    // The final false says the point was not found; the click must then make no measure, even with
    // an object set.
    rate.SetPremierPoint(&objet, NCVecteur3D(), NCVecteur3D(0, 0, 1), false);
    TraiteMesure(MESURE_POINT, contexte, rate);
    EXPECT_EQ(Visibles(3), 0);
}
