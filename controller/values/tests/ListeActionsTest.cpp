#include "controller/values/ListeActions.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace {

// An action handed out again is its original text at the same address, whatever its reader
// wrote into the copy it was given.
TEST(ListeActions, HandsOutEachActionRestoredAtOneAddress)
{
    ListeActions liste("A=1, B=\"x,y\" ,C[1,2]=3", 7);
    ASSERT_EQ(liste.GetNombre(), 3u);
    EXPECT_EQ(liste.GetSerie(), 7u);
    char* b = liste.Action(1);
    EXPECT_STREQ(b, "B=\"x,y\"");
    std::strcpy(b, "XYZ");
    char* c = liste.Action(2);
    EXPECT_STREQ(c, "C[1,2]=3");
    EXPECT_EQ(liste.Action(1), b);
    EXPECT_STREQ(b, "B=\"x,y\"");
    EXPECT_TRUE(liste.Contient(b + 2));
    EXPECT_FALSE(liste.Contient("B=\"x,y\""));
}

// The entry kept for an action is found from where the action handed out last begins, and
// only from there: each action has its own, the same at every pass.
TEST(ListeActions, KeepsOneEntryAnActionForItsBeginning)
{
    ListeActions liste("A=1,B=2", 1);
    EXPECT_EQ(liste.RetenuDe(liste.Action(0) + 1), nullptr);
    char* a = liste.Action(0);
    ListeActions::Retenu* ra = liste.RetenuDe(a);
    ASSERT_NE(ra, nullptr);
    ra->proprietaire = &liste;
    char* b = liste.Action(1);
    EXPECT_EQ(liste.RetenuDe(a), nullptr); // not the action handed out last
    ListeActions::Retenu* rb = liste.RetenuDe(b);
    ASSERT_NE(rb, nullptr);
    EXPECT_NE(rb, ra);
    EXPECT_EQ(rb->proprietaire, nullptr);
    EXPECT_EQ(liste.RetenuDe(liste.Action(0)), ra);
    EXPECT_EQ(ra->proprietaire, &liste);
    EXPECT_EQ(ListeActions("", 2).RetenuDe(""), nullptr);
}

} // namespace
