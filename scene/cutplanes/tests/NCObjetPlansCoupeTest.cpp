// The cut-plane plate: two facets a hair apart facing both ways (the machine builder's: one), its
// outline and normal arrow, the corner arrows of the editor's preview, sizing from a box, and the
// choice of the scene.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/containers/NCListeD.h"
#include "geometry/mesh/NCListeFilPoint.h"
#include "scene/cutplanes/NCObjetPlansCoupe.h"
#include "scene/cutplanes/NCPlansCoupe.h"
#include "scene/gl/NCGL.h"
#include "scene/gl/NCGLVue.h"

namespace {

NCBoite3D Boite(const NCVecteur3D& a, const NCVecteur3D& b)
{
    NCBoite3D boite;
    boite.Ajoute(a);
    boite.Ajoute(b);
    return boite;
}

TEST(NCObjetPlansCoupe, ARectangleIsAThinPlateWithItsOutlineAndTheArrowsOnItsCorners)
{
    NCObjetPlansCoupe plan(true);
    plan.ConstruitRectangle(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 0, 0), NCVecteur3D(10, 20, 0), NCVecteur3D(0, 20, 0));
    NCVecteur3D min, max;
    ASSERT_TRUE(plan.GetExtremites(min, max, false));
    EXPECT_NEAR(max.x, 10, 1e-4);
    EXPECT_NEAR(max.y, 20, 1e-4);
    EXPECT_NEAR(max.z, 0, 1e-4);
    EXPECT_NEAR(min.z, -0.01f, 1e-4);
    // Outline (start mark and five points) and the arrow: shaft and two heads.
    ASSERT_NE(plan.GetContour(), nullptr);
    EXPECT_EQ(plan.GetContour()->GetNombre(), 6u + 2u + 10u);
    // The arrows stand on the corners along the normal, red, green, blue and yellow.
    EXPECT_EQ(plan.GetFleche(2).GetPosition().GetOrigine().x, 10.0f);
    EXPECT_EQ(plan.GetFleche(2).GetPosition().GetOrigine().y, 20.0f);
    EXPECT_NEAR(plan.GetFleche(2).GetPosition().GetAxeZ().z, 1.0f, 1e-5);
    EXPECT_NEAR(plan.GetFleche(0).GetCouleur(0).GetCouleurBase().GetRouge(), 1.0f, 1e-3);
    EXPECT_NEAR(plan.GetFleche(3).GetCouleur(0).GetCouleurBase().GetVert(), 1.0f, 1e-3);
    EXPECT_NEAR(plan.GetCouleur(0).GetCouleurBase().GetRouge(), 150.0f / 255.0f, 1e-3);
    std::unique_ptr<NCListeD<NCVueProprieteObjet*>> sous(plan.GetSousObjets());
    ASSERT_NE(sous, nullptr);
    EXPECT_EQ(sous->GetNombre(), 4u);

    // Without arrows: the outline alone and no sub-objects.
    NCObjetPlansCoupe outil(false);
    outil.ConstruitRectangle(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 0, 0), NCVecteur3D(10, 20, 0),
                             NCVecteur3D(0, 20, 0));
    EXPECT_EQ(outil.GetContour()->GetNombre(), 6u);
    EXPECT_EQ(outil.GetSousObjets(), nullptr);
}

// The simulator's plate has its face and a reversed one behind it; the machine builder's has
// its face only, through the four corners, with the plane's normal.
TEST(NCObjetPlansCoupe, TheMachineBuildersPlateHasItsFrontFaceOnly)
{
    for (const bool unique : {false, true}) {
        SCOPED_TRACE(unique ? "one face" : "two faces");
        NCObjetPlansCoupe::SetFaceUnique(unique);
        NCObjetPlansCoupe plan(false);
        plan.ConstruitRectangle(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 0, 0), NCVecteur3D(10, 20, 0),
                                NCVecteur3D(0, 20, 0));
        NCObjetPlansCoupe::SetFaceUnique(false);
        EXPECT_EQ(plan.GetNombreFaces(), unique ? 1 : 2);
        NCVecteur3D min, max;
        ASSERT_TRUE(plan.GetExtremites(min, max, false));
        EXPECT_NEAR(min.z, unique ? 0.0f : -0.01f, 1e-4);
        EXPECT_NEAR(max.x, 10, 1e-4);
        EXPECT_NEAR(max.y, 20, 1e-4);
        // The outline is the same either way.
        EXPECT_EQ(plan.GetContour()->GetNombre(), 6u);
    }
}

TEST(NCObjetPlansCoupe, FromABoxThePlateCentresOnThePlaneAndSpansOneAndAHalfTimesTheBox)
{
    NCObjetPlansCoupe plan(false);
    plan.ConstruitDepuisBoite(NCVecteur3D(0, 0, 5), NCVecteur3D(0, 0, 2),
                              Boite(NCVecteur3D(-10, -20, 0), NCVecteur3D(10, 20, 30)));
    NCVecteur3D min, max;
    ASSERT_TRUE(plan.GetExtremites(min, max, false));
    EXPECT_NEAR(max.z, 5, 1e-3);
    EXPECT_NEAR(max.x - min.x, 30, 1e-3);
    EXPECT_NEAR(max.y - min.y, 60, 1e-3);
    EXPECT_NEAR(max.x + min.x, 0, 1e-3);
}

TEST(NCObjetPlansCoupe, ForTheViewsWithoutAChosenSceneNothingIsBuilt)
{
    NCObjetPlansCoupe plan(false);
    NCPlansCoupe coupe(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1));
    const NCBoite3D boite = Boite(NCVecteur3D(-1, -1, -1), NCVecteur3D(1, 1, 1));
    plan.ConstruitPourVues(coupe, boite, {});
    EXPECT_TRUE(plan.EstVide());
    // An unfitted scene that is not the last one is never chosen.
    NCGL unfitted, last;
    last.GetVue().m_bAjustee = false;
    unfitted.GetVue().m_bAjustee = false;
    last.SetTaille(400, 300);
    last.VueIsometrique();
    last.AjusteVueSur(NCVecteur3D(0, 0, 0), 10.0f);
    last.GetVue().m_bAjustee = false;
    plan.ConstruitPourVues(coupe, boite, {&unfitted, &last});
    EXPECT_FALSE(plan.EstVide());
}

} // namespace
