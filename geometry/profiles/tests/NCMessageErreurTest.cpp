/*
 * Checks the holder of one error and one warning, each a text with its own pending flag: setting a
 * message raises its flag, reading the error lowers it, and the text stays until replaced.
 */
#include "geometry/profiles/NCMessageErreur.h"

#include <gtest/gtest.h>

TEST(NCMessageErreur, NewHolderHasNothingPending)
{
    NCMessageErreur m;
    EXPECT_FALSE(m.IsErreur());
    EXPECT_FALSE(m.IsWarning());
    EXPECT_STREQ("", m.GetErreur());
    EXPECT_STREQ("", m.GetWarning());
}

TEST(NCMessageErreur, LastErrorWinsAndReadingClearsOnlyTheFlag)
{
    NCMessageErreur m;
    m.SetErreur("a");
    m.SetErreur("b");
    EXPECT_TRUE(m.IsErreur());
    EXPECT_STREQ("b", m.GetErreur());
    EXPECT_FALSE(m.IsErreur());
    EXPECT_STREQ("b", m.GetErreur());
}

TEST(NCMessageErreur, InitClearsFlagsButKeepsTexts)
{
    NCMessageErreur m;
    m.SetErreur("a");
    m.SetWarning("w");
    // The old texts can still be read after Init, so only the flags tell whether a message is
    // current.
    m.Init();
    EXPECT_FALSE(m.IsErreur());
    EXPECT_FALSE(m.IsWarning());
    EXPECT_STREQ("a", m.GetErreur());
    EXPECT_STREQ("w", m.GetWarning());
}

TEST(NCMessageErreur, ErrorAndWarningAreIndependent)
{
    NCMessageErreur m;
    m.SetWarning("w");
    EXPECT_FALSE(m.IsErreur());
    EXPECT_STREQ("", m.GetErreur());
    EXPECT_TRUE(m.IsWarning());
    m.SetErreur("e");
    EXPECT_TRUE(m.IsWarning());
    EXPECT_STREQ("w", m.GetWarning());
    EXPECT_TRUE(m.IsErreur());
}

TEST(NCMessageErreur, AssignmentCopiesTextsAndFlags)
{
    NCMessageErreur a;
    a.SetErreur("e");
    a.SetWarning("w");
    NCMessageErreur b;
    b = a;
    // The flags are tested before the texts because GetErreur lowers its flag.
    EXPECT_TRUE(b.IsErreur());
    EXPECT_TRUE(b.IsWarning());
    EXPECT_STREQ("e", b.GetErreur());
    EXPECT_STREQ("w", b.GetWarning());
    EXPECT_TRUE(a.IsErreur());
}

TEST(NCMessageErreur, GlobalHolderIsUsable)
{
    // This object is shared by the whole program, so its flags are cleared before and after the
    // test; the text "x" remains.
    MessageErreurGlobal.Init();
    EXPECT_FALSE(MessageErreurGlobal.IsErreur());
    MessageErreurGlobal.SetErreur("x");
    EXPECT_TRUE(MessageErreurGlobal.IsErreur());
    EXPECT_STREQ("x", MessageErreurGlobal.GetErreur());
    MessageErreurGlobal.Init();
}
