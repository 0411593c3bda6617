/*
 * Checks a contour built from four lines around the unit square: its bounds and dimension after
 * finalising, evaluation across the joined curves, the link to its surface and what a copy carries
 * over. The tests share one square, whose lines each add one unit to the contour parameter.
 */
#include <gtest/gtest.h>

#include "core/containers/NCListeD.h"
#include "geometry/models/curves/NCLine.h"
#include "geometry/models/surfaces/NCPlan.h"
#include "geometry/tessellation/NCContour.h"

namespace {

NCLine* Ligne(float x1, float y1, float x2, float y2, int dimension)
{
    NCLine* l = new NCLine;
    l->m_nDimension = dimension;
    l->m_P1 = NCVecteur3D(x1, y1, 0);
    l->m_P2 = NCVecteur3D(x2, y2, 0);
    return l;
}

// The unit square of a plane's parameter space, as four lines.
void Carre(NCContour& c, int dimension)
{
    c.m_Courbes.Ajoute(Ligne(0, 0, 1, 0, dimension));
    c.m_Courbes.Ajoute(Ligne(1, 0, 1, 1, dimension));
    c.m_Courbes.Ajoute(Ligne(1, 1, 0, 1, dimension));
    c.m_Courbes.Ajoute(Ligne(0, 1, 0, 0, dimension));
}

} // namespace

TEST(NCContour, FinaliseSumsTheCurvesAndTakesTheFirstCurvesDimension)
{
    for (int dimension : {2, 3}) {
        NCContour c;
        Carre(c, dimension);
        c.Finalise();
        float b[2];
        c.GetBornes(b);
        EXPECT_EQ(b[0], 0.0f);
        EXPECT_EQ(b[1], 4.0f);
        EXPECT_EQ(c.GetDimension(), dimension);
    }
}

TEST(NCContour, EvaluatesThroughItsCurvesInOrder)
{
    NCContour c;
    Carre(c, 2);
    c.Finalise();
    NCVecteur3D p;
    c.CalculePoint(0.5f, p, nullptr);
    EXPECT_NEAR(p.x, 0.5f, 1e-6f);
    // The whole part 2 selects the third line, from (1, 1) to (0, 1), and the remaining 0.25 gives
    // x = 1 - 0.25 = 0.75.
    c.CalculePoint(2.25f, p, nullptr);
    EXPECT_NEAR(p.x, 0.75f, 1e-6f);
    EXPECT_NEAR(p.y, 1.0f, 1e-6f);
    // A parameter past the upper bound of 4 gives the end of the last line, which is also the
    // start of the square.
    c.CalculePoint(9.0f, p, nullptr);
    EXPECT_NEAR(p.x, 0.0f, 1e-6f);
    EXPECT_NEAR(p.y, 0.0f, 1e-6f);
    // The densest curve gives 2 points a unit: 8 over the contour.
    EXPECT_EQ(c.GetNombrePoints(0.01f, nullptr), 8u);
}

TEST(NCContour, SurfaceIsGivenToEveryCurveAndTheSurfaceOwnsItsContours)
{
    NCPlan* plan = new NCPlan;
    plan->m_U = NCVecteur3D(10, 0, 0);
    plan->m_V = NCVecteur3D(0, 10, 0);
    NCContour* c = plan->m_Contours.AjouteElement();
    Carre(*c, 2);
    c->Finalise();
    c->SetSurface(plan);
    for (NCNoeudListeD<NCCourbe*>* n = c->m_Courbes.GetPremier(); n; n = n->Suivant())
        EXPECT_EQ(n->valeur->m_pSurface, plan);
    c->CalculeBoiteCourbes();
    // The plane's vectors stretch the unit square to 10 by 10, so these limits include a margin of
    // 1 beyond the curves on each side.
    EXPECT_NEAR(c->m_Boite.m_Max.x, 11.0f, 1e-4f);
    EXPECT_NEAR(c->m_Boite.m_Min.y, -1.0f, 1e-4f);
    // Deleting the surface deletes the contour and its curves (checked under the sanitizers).
    delete plan;
}

TEST(NCContour, CopyKeepsTheFieldsButNotTheCurves)
{
    NCContour a;
    Carre(a, 2);
    a.Finalise();
    a.m_nNumero = 4;
    NCContour b(a);
    EXPECT_EQ(b.m_nNumero, 4);
    // The bounds come across as stored values, since the copy has no curves to sum them from.
    EXPECT_EQ(b.m_fBornes[1], 4.0f);
    EXPECT_EQ(b.m_Courbes.GetNombre(), 0u);
    EXPECT_EQ(a.m_Courbes.GetNombre(), 4u);
}
