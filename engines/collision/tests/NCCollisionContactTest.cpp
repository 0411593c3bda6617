/*
 * Checks the contact search along one axis with two boxes of side 10: a stock starting at the
 * origin and a fixture that Obstacle places. Cherche makes one step of the given length through a
 * fresh NCCollision, which returns whether a contact was met and leaves the travel in mep, where
 * the tests read it. The lists hold pointers to members of the test object, which therefore
 * outlive each search.
 */
#include <gtest/gtest.h>

#include "core/containers/NCListeD.h"
#include "machine/state/NCAttributMep.h"
#include "scene/collision/NCCollision.h"
#include "scene/objects/NCMiseEnPosition.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"

namespace {

// A stock of 10 moved along X towards a fixture of 10 whose near face is at obstacle.
class NCCollisionContactTest : public testing::Test {
protected:
    void SetUp() override
    {
        brut.AjouteBoite({0, 0, 0}, {10, 10, 10});
        bride.AjouteBoite({0, 0, 0}, {10, 10, 10});
        mobile.SetObjet(&brut);
        fixe.SetObjet(&bride);
        *mobiles.AjouteElement() = &mobile;
        *fixes.AjouteElement() = &fixe;
    }
    // The half unit in Y and Z keeps the side faces from coinciding; the boxes still overlap by
    // 9.5 there.
    void Obstacle(float x) { bride.SetPosition(NCRepere3D(NCVecteur3D(x, 0.5f, 0.5f))); }
    bool Cherche(float pas)
    {
        NCPasDeplacement p;
        p.m_fValeur = pas;
        p.m_nAxe = 0;
        NCCollision marqueur;
        return marqueur.ChercheContact(mobiles, fixes, NCRepere3D(), p, mep);
    }

    NCBrut brut;
    NCBride bride;
    NCAttributBrut mobile;
    NCAttributBride fixe;
    NCListeD<NCAttribut*> mobiles, fixes;
    NCMiseEnPosition mep;
};

TEST_F(NCCollisionContactTest, StopsWithinThePrecisionBeforeTheContact)
{
    // The stock's front face starts at 10, so the gap is 22.345 - 10 = 12.345, and the stop may
    // fall at most 0.01 short.
    Obstacle(22.345f);
    EXPECT_TRUE(Cherche(20));
    EXPECT_LE(mep.GetTranslation(0), 12.345f);
    EXPECT_GE(mep.GetTranslation(0), 12.335f);
}

TEST_F(NCCollisionContactTest, FreeStepMovesByTheWholeAmount)
{
    Obstacle(22.345f);
    EXPECT_FALSE(Cherche(10));
    EXPECT_FLOAT_EQ(mep.GetTranslation(0), 10.0f);
}

TEST_F(NCCollisionContactTest, NegativeStepsSearchBackwards)
{
    // Going backwards, the stock meets the fixture's far face, at -22.345 + 10 = -12.345.
    Obstacle(-22.345f);
    EXPECT_TRUE(Cherche(-20));
    EXPECT_GE(mep.GetTranslation(0), -12.345f);
    EXPECT_LE(mep.GetTranslation(0), -12.335f);
}

TEST_F(NCCollisionContactTest, ObjectsAlreadyTouchingTakeTheWholeStep)
{
    // Already across the fixture a little behind the start: no search, the whole step.
    Obstacle(9.985f);
    EXPECT_TRUE(Cherche(5));
    EXPECT_FLOAT_EQ(mep.GetTranslation(0), 5.0f);
}

TEST_F(NCCollisionContactTest, StateWithoutDisplayedObjectsMeetsNothing)
{
    Obstacle(12.0f);
    mobile.SetObjet(nullptr);
    EXPECT_FALSE(Cherche(20));
    EXPECT_FLOAT_EQ(mep.GetTranslation(0), 20.0f);
}

} // namespace
