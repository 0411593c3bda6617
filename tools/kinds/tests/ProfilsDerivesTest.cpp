// Monotone, flared, cutting and non-cutting profiles derived from tools and assemblies,
// against hand-computed outlines.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "geometry/profiles/NCProfilEvolue.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCOutilConique.h"
#include "tools/kinds/NCOutilForet.h"
#include "tools/kinds/NCOutilPlaquette.h"
#include "tools/kinds/NCOutilProfilV8.h"
#include "tools/kinds/NCOutilStandard.h"
#include "tools/kinds/tests/CreeOutilType.h"
#include "tools/kinds/tests/VerifieProfil.h"
#include "tools/library/NCOutilLibElement.h"

namespace {

// A holder whose outline narrows to a neck above its widest part: not monotone.
std::unique_ptr<NCOutilProfilV8> OutilAvecCol()
{
    // The caller owns this tool. The profile is built locally and handed over by SetProfil once
    // complete.
    auto outil = Cree<NCOutilProfilV8>(59);
    NCProfilEvolue profil;
    profil.AjoutePoint(0, 0, 0);
    profil.AjoutePoint(10, 0, 0);
    profil.AjoutePoint(10, 20, 0);
    // The height drops from 20 back to 10 here, so heights 10 to 20 are covered twice, once at
    // radius 10 and once by the stretch running in to radius 5.
    profil.AjoutePoint(5, 10, 1);
    profil.AjoutePoint(5, 30, 1);
    profil.AjoutePoint(0, 30, 1);
    profil.m_point_accroche1 = 30;
    outil->SetProfil(profil);
    return outil;
}

} // namespace

TEST(ProfilsDerives, MonotoneProfileOfARisingOutlineIsThePlacedProfile)
{
    auto outil = Cree<NCOutilStandard>(1);
    NCProfilEvolue* place = outil->GetProfilPlace();
    // The same pointer is expected, not an equal outline: a rising outline gets no separate
    // derived profile.
    EXPECT_EQ(outil->GetProfilMonotone(), place);
    EXPECT_EQ(outil->GetProfil(2), place);
}

TEST(ProfilsDerives, MonotoneProfileOfAFoldedOutlineKeepsTheWidestRadiusAtEachHeight)
{
    auto outil = OutilAvecCol();
    ASSERT_FALSE(NCOutil::IsProfilMonotone(*outil->GetProfilPlace()));
    // Radius 10 wins over the folded stretch up to height 20, then 5 remains up to 30. The extra
    // point (10, 10) splits the flank at the height where the fold bottoms out.
    VerifieProfil(outil->GetProfilMonotone(), {{0, 0}, {10, 0}, {10, 10}, {10, 20}, {5, 20}, {5, 30}, {0, 30}});
}

TEST(ProfilsDerives, FlaredProfileNeverNarrowsUpwardExceptOnTheAxis)
{
    auto outil = OutilAvecCol();
    // Above 20 the radius stays at 10 although the source has only 5 there. The outline then goes
    // down the axis through 20 and 10 to 0, and the repeated points are part of the expected
    // result.
    VerifieProfil(
        outil->GetProfilEvase(),
        {{0, 0}, {10, 0}, {0, 0}, {10, 0}, {10, 10}, {10, 20}, {10, 20}, {10, 30}, {0, 30}, {0, 20}, {0, 10}, {0, 0}});
}

TEST(ProfilsDerives, InsertCutterEnvelopeIsBuiltFromItsDimensions)
{
    auto outil = Cree<NCOutilPlaquette>(13);
    const NCProfilEvolue* enveloppe = outil->GetProfilMonotone();
    // The insert is a circle of radius 4 about (16, 4). It meets the body radius 17 at height 4 +
    // sqrt(16 - 1) = 7.873, where the arc ends.
    VerifieProfil(enveloppe, {{0, 0}, {16, 0}, {17, 7.873f}, {17, 40}, {0, 40}});
    EXPECT_EQ(enveloppe->At(2).m_type, 1);
    EXPECT_NEAR(enveloppe->At(2).GetArc().center.x, 16, 1e-4);
    EXPECT_NEAR(enveloppe->At(2).GetArc().center.y, 4, 1e-4);
    EXPECT_EQ(enveloppe->At(3).coupant, 1);
}

TEST(ProfilsDerives, CuttingPartOfTheStandardCutterIsItsTipAndFlank)
{
    auto outil = Cree<NCOutilStandard>(1);
    NCProfilEvolue coupant;
    ASSERT_TRUE(outil->GetProfilCoupant(1, coupant));
    // The outline stops at the cutting length 80 and does not return to the axis.
    VerifieProfil(&coupant, {{0, 0}, {20, 0}, {20, 80}});
}

TEST(ProfilsDerives, StandardShankIsNarrowedByTheDistance)
{
    struct Cas {
        float distance;
        float rayon;
    };
    // A distance beyond the radius becomes a tenth of the radius, with its sign.
    for (const Cas& c : {Cas{2, 18}, Cas{50, 18}, Cas{-50, 22}}) {
        // With radius 20, distance 50 is replaced by 2 and gives 18, while -50 is replaced by -2
        // and widens the shank to 22.
        SCOPED_TRACE(c.distance);
        auto outil = Cree<NCOutilStandard>(1);
        NCProfilEvolue queue;
        ASSERT_TRUE(outil->GetProfilNonCoupant(1, c.distance, 0.01f, queue));
        VerifieProfil(&queue, {{0, 80}, {c.rayon, 80}, {c.rayon, 100}});
    }
    auto court = Cree<NCOutilStandard>(1);
    // Cutting length and total length are both 100, so no shank is left to return.
    court->SetParametres(40, 0, 100, 100);
    NCProfilEvolue vide;
    EXPECT_FALSE(court->GetProfilNonCoupant(1, 2, 0.01f, vide));
}

TEST(ProfilsDerives, NonCuttingPartOfADrillStartsOnTheAxis)
{
    auto outil = Cree<NCOutilForet>(2);
    NCProfilEvolue queue;
    ASSERT_TRUE(outil->GetProfilNonCoupant(2, 0, 0.01f, queue));
    // The flat at height 80 is added to start on the axis. Unlike the standard shank above, this
    // outline also closes on the axis at 100.
    VerifieProfil(&queue, {{0, 80}, {20, 80}, {20, 100}, {0, 100}});
    NCProfilEvolue coupant;
    ASSERT_TRUE(outil->GetProfilCoupant(2, coupant));
    // The tip rises to 20 / tan 60° = 11.547.
    VerifieProfil(&coupant, {{0, 0}, {20, 11.547f}, {20, 80}});
}

TEST(ProfilsDerives, ToolWithoutCuttingStretchHasNoCuttingPart)
{
    NCOutil* holder = CreeOutil(32, 2);
    NCProfilEvolue coupant;
    EXPECT_FALSE(holder->GetProfilCoupant(1, coupant));
    delete holder;
}

TEST(ProfilsDerives, HolderProfileJoinsTheExtensionAndTheHolderInPlace)
{
    NCOutilLibElement element;
    element.SetOutils(CreeOutil(1, 0), CreeOutil(32, 1), CreeOutil(32, 2));
    NCProfilEvolue porte;
    ASSERT_TRUE(element.GetProfilPorteOutil(1, porte));
    // The tool is 100 long and each kind 32 part is 60 long, so the extension spans 100 to 160 and
    // the holder 160 to 220.
    VerifieProfil(
        &porte,
        {{0, 100}, {20, 100}, {20, 120}, {40, 120}, {40, 160}, {20, 160}, {20, 180}, {40, 180}, {40, 220}, {0, 220}});
    NCOutilLibElement seul;
    seul.SetOutil(CreeOutil(1, 0));
    EXPECT_FALSE(seul.GetProfilPorteOutil(1, porte));
}

TEST(ProfilsDerives, StackNonCuttingOutlineJoinsTheShankAndTheRaisedHolder)
{
    NCOutilLibElement element;
    element.SetOutilEtAttachement(CreeOutil(1, 0), CreeOutil(32, 2));
    // The test owns the returned profile. The shank is 2 narrower than its radius 20, but the
    // holder keeps its radii 20 and 40.
    std::unique_ptr<NCProfilEvolue> pile(element.GetProfilNonCoupant(2, true, true));
    VerifieProfil(pile.get(), {{0, 80}, {18, 80}, {18, 100}, {20, 100}, {20, 120}, {40, 120}, {40, 160}, {0, 160}});
    std::unique_ptr<NCProfilEvolue> queue(element.GetProfilNonCoupant(2, true, false));
    VerifieProfil(queue.get(), {{0, 80}, {18, 80}, {18, 100}});
    // The two flags select the shank and the holder; with neither selected the result is null.
    EXPECT_EQ(element.GetProfilNonCoupant(2, false, false), nullptr);
    NCOutilLibElement tournage;
    tournage.SetOutil(CreeOutil(14, 0));
    EXPECT_EQ(tournage.GetProfilNonCoupant(2, true, true), nullptr);
}

TEST(ProfilsDerives, CuttingPartBeginningWithAnArcStartsWithItsStartPoint)
{
    // Ball-nosed cone: the outline starts with the tip arc about (0, 5).
    auto outil = Cree<NCOutilConique>(9);
    outil->SetParametres(40.0f, 5.0f, 1.0471976f, 30.0f, 100.0f);
    // The case depends on the outline opening with an arc, so this is checked first.
    ASSERT_EQ(outil->GetProfilOutil()->At(0).m_type, 1);
    NCProfilEvolue coupant;
    ASSERT_TRUE(outil->GetProfilCoupant(1, coupant));
    ASSERT_GE(coupant.GetNombre(), 3u);
    // An arc element stores its end, so a point must come before it to say where the cutting part
    // begins.
    EXPECT_EQ(coupant.At(0).m_type, 0);
    EXPECT_NEAR(coupant.At(0).m_point.x, 0.0f, 1e-5);
    EXPECT_NEAR(coupant.At(0).m_point.y, 0.0f, 1e-5);
    EXPECT_EQ(coupant.At(1).m_type, 1);
    // Flag 0 marks a cutting element and 1 a non-cutting one, the reverse of what the field name
    // suggests.
    for (UINT i = 0; i < coupant.GetNombre(); ++i) EXPECT_EQ(coupant.At(i).coupant, 0) << i;
}
