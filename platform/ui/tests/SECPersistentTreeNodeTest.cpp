// The persistent tree of the workspace layouts: its text form, node by node, and reading it
// back; damaged files are refused.
#include "platform/ui/SECPersistentTreeNode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// open_memstream settles tampon and taille only when the stream is flushed or closed, so fclose
// has to come before the string is built. The length is passed along, so a zero byte in the text
// would not cut it short. The buffer comes from malloc and is freed here.
std::string Texte(const SECPersistentTreeNode& n)
{
    char* tampon = nullptr;
    size_t taille = 0;
    FILE* f = open_memstream(&tampon, &taille);
    EXPECT_TRUE(n.Ecrit(f));
    std::fclose(f);
    std::string t(tampon, taille);
    std::free(tampon);
    return t;
}

// The stream reads straight from the string's own storage, which therefore has to outlive it; mode
// "r" only reads, hence the const_cast. The answer is kept aside so that the stream is closed
// whether or not the text is accepted.
bool Lit(SECPersistentTreeNode& n, const std::string& texte)
{
    FILE* f = fmemopen(const_cast<char*>(texte.data()), texte.size(), "r");
    const bool ok = n.Lit(f);
    std::fclose(f);
    return ok;
}

TEST(SECPersistentTreeNode, WritesEachNodeWithItsPathPropertiesAndChildrenThenReadsItBack)
{
    SECPersistentTreeNode racine("WorkState_v1_2");
    racine.SetPropertyInt("Version", 3);
    SECPersistentTreeNode* cadres = racine.CreateChild("Frames");
    cadres->SetProperty("Nom", "a=b");
    // A zero byte, one below 0x80 and one above it: the text form gives each two upper-case
    // hexadecimal digits, leading zero included, hence 007FA5.
    const unsigned char octets[] = {0x00, 0x7F, 0xA5};
    cadres->CreateChild("ChildFrames")->SetPropertyBytes("WindowPlacement", octets, sizeof octets);
    racine.CreateChild("SceneViewProperties")->SetPropertyInt("Nb", 0);
    racine.SetPropertyInt("Version", 4); // replaced in place
    // A header holds the full path, names joined by dots. Properties come before the numbered
    // child lines, and nodes go depth first: Frames.ChildFrames is written before
    // SceneViewProperties.
    const std::string attendu = "[WorkState_v1_2]\nVersion=4\nptn_Child1=Frames\nptn_Child2=SceneViewProperties\n"
                                "[WorkState_v1_2.Frames]\nNom=a=b\nptn_Child1=ChildFrames\n"
                                "[WorkState_v1_2.Frames.ChildFrames]\nWindowPlacement=007FA5\n"
                                "[WorkState_v1_2.SceneViewProperties]\nNb=0\n";
    ASSERT_EQ(Texte(racine), attendu);

    SECPersistentTreeNode lu("WorkState_v1_2");
    ASSERT_TRUE(Lit(lu, attendu));
    EXPECT_EQ(Texte(lu), attendu);
    unsigned char relus[3] = {};
    ASSERT_NE(lu.FindChild("Frames"), nullptr);
    SECPersistentTreeNode* enfants = lu.FindChild("Frames")->FindChild("ChildFrames");
    ASSERT_NE(enfants, nullptr);
    EXPECT_TRUE(enfants->GetPropertyBytes("WindowPlacement", relus, sizeof relus));
    EXPECT_EQ(relus[2], 0xA5);
    EXPECT_FALSE(enfants->GetPropertyBytes("WindowPlacement", relus, 2)); // not that size
    // Starts at -1 so that a stored 0 can be told from a value left untouched.
    int nb = -1;
    EXPECT_TRUE(lu.FindChild("SceneViewProperties")->GetPropertyInt("Nb", nb));
    EXPECT_EQ(nb, 0);
    EXPECT_TRUE(lu.RemoveChild(lu.FindChild("Frames")));
    EXPECT_EQ(lu.GetChildCount(), 1);
}

TEST(SECPersistentTreeNode, RefusesFilesThatAreNotItsTree)
{
    const char* cas[] = {
        "",                                       // empty
        "[Autre]\nA=1\n",                         // another root
        "[WorkState_v1_2]\nsans egal\n",          // a line that is not a property
        "[WorkState_v1_2]\n[WorkState_v1_2.X]\n", // a node no header listed
        "A=1\n[WorkState_v1_2]\n",                // a property before any header
    };
    // A new node for each text, so that nothing a refused one left behind reaches the next.
    for (const char* texte : cas) {
        SECPersistentTreeNode n("WorkState_v1_2");
        EXPECT_FALSE(Lit(n, texte)) << texte;
    }
}

} // namespace
