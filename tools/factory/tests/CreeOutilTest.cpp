// Creation of tools by type code and role.
#include <gtest/gtest.h>

#include <memory>

#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCOutilStandard.h"
#include "tools/model/NCOutil.h"

// Covers both sides of the range, with 61 just above the highest code that has a case, and the
// gaps inside it. The code is streamed so that a failure names it.
TEST(CreeOutil, ReservedAndOutOfRangeCodesGiveNone)
{
    for (int type : {-1, 0, 4, 5, 21, 27, 38, 41, 45, 54, 55, 56, 61}) {
        std::unique_ptr<NCOutil> outil(CreeOutil(type, 0));
        EXPECT_EQ(outil, nullptr) << type;
    }
}

TEST(CreeOutil, MillingKindsGetTheirCodeFamilyAndDefaults)
{
    for (int type : {1, 2, 3, 6, 7, 8, 9, 13, 32, 49}) {
        std::unique_ptr<NCOutil> outil(CreeOutil(type, 0));
        // Stops the test on null, since the lines below dereference the pointer.
        ASSERT_TRUE(outil) << type;
        EXPECT_EQ(outil->GetType(), type);
        EXPECT_EQ(outil->GetFamille(), 1) << type;
        EXPECT_EQ(outil->GetRole(), 0);
        EXPECT_EQ(outil->GetTypeTolerance(), 0);
        EXPECT_TRUE(outil->IsModifie());
    }
    std::unique_ptr<NCOutil> standard(CreeOutil(1, 0));
    // The cast proves which class code 1 builds, which the base getters alone could not show, and
    // gives access to the default dimensions.
    auto* s = dynamic_cast<NCOutilStandard*>(standard.get());
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->GetRayon(), 20.0f);
    EXPECT_FLOAT_EQ(s->GetLongueurCoupe(), 80.0f);
    EXPECT_FLOAT_EQ(s->GetLongueurTotale(), 100.0f);
}

TEST(CreeOutil, RoleIsKeptWhateverTheCode)
{
    // Code 32 is in family 1 like the milling tools, yet role 2 must survive: the role is taken
    // from the argument and not derived from the code.
    std::unique_ptr<NCOutil> attachement(CreeOutil(32, 2));
    ASSERT_TRUE(attachement);
    EXPECT_EQ(attachement->GetRole(), 2);
    std::unique_ptr<NCOutil> rallonge(CreeOutil(1, 1));
    ASSERT_TRUE(rallonge);
    EXPECT_EQ(rallonge->GetRole(), 1);
}

TEST(CreeOutil, TurningAndHolderKindsGetTheirFamily)
{
    struct Cas {
        int type;
        int famille;
    };
    const Cas cas[] = {{14, 2}, {15, 2}, {16, 2}, {20, 2}, {22, 2}, {23, 2}, {24, 2}, {25, 2}, {28, 2}, {29, 2},
                       {31, 2}, {48, 2}, {50, 2}, {51, 2}, {33, 3}, {34, 3}, {35, 3}, {36, 3}, {37, 3}};
    for (const Cas& c : cas) {
        std::unique_ptr<NCOutil> outil(CreeOutil(c.type, 2));
        ASSERT_TRUE(outil) << c.type;
        EXPECT_EQ(outil->GetType(), c.type);
        EXPECT_EQ(outil->GetFamille(), c.famille) << c.type;
        EXPECT_EQ(outil->GetRole(), 2);
    }
    // The same code with two roles isolates the tolerance rule: 5 stays with role 2, and role 0
    // forces it to 0.
    std::unique_ptr<NCOutil> holder(CreeOutil(33, 2));
    EXPECT_EQ(holder->GetTypeTolerance(), 5);
    std::unique_ptr<NCOutil> asTool(CreeOutil(33, 0));
    EXPECT_EQ(asTool->GetTypeTolerance(), 0);
}

// The table also shows that family follows the code rather than the class or role: 12 and 52 build
// the same class but expect families 4 and 3, while 60 expects family 6 with role 3 and role 0
// alike. Only its tolerance changes between the two, from 15 to 0.
TEST(CreeOutil, FileKindsAndTheAccessoryGetTheirFamilyAndTolerance)
{
    struct Cas {
        int type;
        int role;
        int famille;
        int tolerance;
    };
    // Bodies and CAD files keep their CAD tolerance kind 5 and the accessory its own 15,
    // except as cutting tools.
    const Cas cas[] = {{11, 0, 1, 0}, {53, 2, 1, 5}, {26, 0, 2, 0}, {12, 0, 4, 0},  {52, 2, 3, 5},
                       {57, 2, 3, 5}, {46, 1, 3, 5}, {47, 2, 3, 5}, {60, 3, 6, 15}, {60, 0, 6, 0}};
    for (const Cas& c : cas) {
        std::unique_ptr<NCOutil> outil(CreeOutil(c.type, c.role));
        ASSERT_TRUE(outil) << c.type;
        EXPECT_EQ(outil->GetType(), c.type);
        EXPECT_EQ(outil->GetFamille(), c.famille) << c.type;
        EXPECT_EQ(outil->GetTypeTolerance(), c.tolerance) << c.type << " role " << c.role;
        // Each code in the table except the accessory, 60, must report an external shape; for 60
        // either answer passes.
        EXPECT_TRUE(outil->IsFormeExterne() || c.type == 60) << c.type;
    }
}
