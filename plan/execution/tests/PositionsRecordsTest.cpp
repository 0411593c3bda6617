// The positions of a store's tool changes, tags and compensations: gathered in sequence order
// in one walk, and refused for a store that grew since, so that its passes walk it again.
#include <gtest/gtest.h>

#include <vector>

#include "machine/records/ListeRecords.h"
#include "plan/execution/PositionsRecords.h"

namespace {

using namespace NCConsult;

TEST(PositionsRecords, GathersEachKindInSequenceOrder)
{
    ListeRecords liste;
    for (int k : {FEEDRAT, CHG_TOOL, CUTCOM, GROUPE, BALISE, CHG_TOOL, CIRCULAIRE, CUTCOM, BALISE, CHG_TOOL})
        liste.AjouteRecord(k);
    PositionsRecords positions;
    positions.Collecte(&liste);
    const struct {
        int type;
        std::vector<UINT> attendues;
    } cas[] = {{CHG_TOOL, {1, 5, 9}}, {BALISE, {4, 8}}, {CUTCOM, {2, 7}}};
    for (const auto& c : cas) {
        const std::vector<UINT>* p = positions.Get(liste, c.type);
        ASSERT_NE(p, nullptr) << c.type;
        EXPECT_EQ(*p, c.attendues) << c.type;
    }
    // Only the three kinds are gathered.
    EXPECT_EQ(positions.Get(liste, GROUPE), nullptr);
}

TEST(PositionsRecords, AnotherOrGrownStoreIsWalkedAgain)
{
    ListeRecords liste, autre;
    liste.AjouteRecord(CHG_TOOL);
    autre.AjouteRecord(CHG_TOOL);
    PositionsRecords positions;
    positions.Collecte(&liste);
    EXPECT_EQ(positions.Get(autre, CHG_TOOL), nullptr);

    liste.AjouteRecord(GROUPE);
    liste.AjouteRecord(CHG_TOOL);
    EXPECT_EQ(positions.Get(liste, CHG_TOOL), nullptr);
    PositionsRecords locales;
    EXPECT_EQ(PositionsRecords::Trouve(&positions, liste, CHG_TOOL, locales), (std::vector<UINT>{0, 2}));

    positions.Vide();
    EXPECT_EQ(positions.Get(liste, CHG_TOOL), nullptr);
    EXPECT_TRUE(PositionsRecords::Trouve(nullptr, ListeRecords(), BALISE, locales).empty());
}

} // namespace
