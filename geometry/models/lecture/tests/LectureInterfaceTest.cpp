#include "geometry/models/lecture/LectureInterface.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "geometry/models/entities/CreeEntite.h"

namespace {

// Checks the two helpers that decode model records: InverseOctets, which reverses bytes inside
// 32-bit words in place, and TypeEntiteDepuisCode, which maps a record code to an entity class and
// an inner code.
TEST(LectureInterface, InverseOctetsReversesEachWord)
{
    uint32_t mots[2] = {0x11223344u, 0xA0B0C0D0u};
    InverseOctets(mots, 2);
    EXPECT_EQ(mots[0], 0x44332211u);
    EXPECT_EQ(mots[1], 0xD0C0B0A0u);
}

TEST(LectureInterface, CodeTableGivesClassAndInnerCode)
{
    struct Cas {
        int code, classe, interne;
    };
    // Each row is a code, the expected class and the expected inner code. The last row holds codes
    // that must give class 0, which stands for no entity.
    const Cas cas[] = {
        {0x0001, 3, 0},       {0x0040, 1, 0},       {0x0080, 2, 0},       {0x0032, 10, 0},      {0x0A00, 28, 0},
        {0x1002, 24, 0x0002}, {0x8407, 24, 0x0025}, {0x3012, 25, 0x3011}, {0x8402, 23, 0x0025}, {0x3001, 26, 0x0800},
        {0x3011, 21, 0x0400}, {0x4300, 22, 0x0300}, {0x8406, 22, 0x8407}, {0x4350, 27, 0x0300}, {0x4A00, 27, 0x0A00},
        {0x0000, 0, 0},       {0x0003, 0, 0},       {0x4351, 0, 0},       {0xFFFF, 0, 0},
    };
    for (const Cas& c : cas) {
        // Starting from -1 makes a result left unwritten fail, even on the rows that expect 0.
        int interne = -1, classe = -1;
        TypeEntiteDepuisCode(c.code, interne, classe);
        EXPECT_EQ(classe, c.classe) << std::hex << c.code;
        EXPECT_EQ(interne, c.interne) << std::hex << c.code;
        // Every class of the table is one the factory builds.
        if (c.classe) {
            NCModelEntite* e = CreeEntite(c.classe);
            EXPECT_NE(e, nullptr);
            delete e;
        }
    }
}

} // namespace
