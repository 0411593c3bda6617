/*
 * Checks the progress reports of a polyhedron against a fake window that stores what it is sent.
 * Advancing first handles the messages waiting in the window's queue, and one of them may raise
 * the stop flag, which ends the work by throwing the integer 2.
 */
#include "geometry/polyhedra/NCProgress.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry/polyhedra/NCPolyedre.h"

namespace NCPolyTool {
namespace {

// A window that records the messages it is sent; a message in its queue may carry the
// user's stop command.
struct FenetreEssai : NCFenetreProgression {
    struct Message {
        UINT message, wParam;
        int lParam;
    };
    std::vector<Message> recus;
    int enAttente = 0;
    bool stopDansLaFile = false;

    bool TraiteMessageEnAttente() override
    {
        if (enAttente == 0) return false;
        --enAttente;
        // The flag is set while a message is being handled, as a user's command would do it in the
        // middle of a repair.
        if (stopDansLaFile) abandonReparation = 1;
        return true;
    }
    void EnvoieMessage(UINT message, UINT wParam, int lParam) override { recus.push_back({message, wParam, lParam}); }
};

TEST(NCProgress, SilentWhenOffOrWithoutAWindow)
{
    NCPolyedre p;
    p.SetProgression(true); // no window
    EXPECT_NO_THROW(p.progression.DebutEtape(100, 5));
    EXPECT_NO_THROW(p.progression.Avance());
    FenetreEssai f;
    f.enAttente = 3;
    f.stopDansLaFile = true;
    p.SetProgression(false, &f);
    EXPECT_NO_THROW(p.progression.Avance());
    EXPECT_TRUE(f.recus.empty());
    EXPECT_EQ(f.enAttente, 3); // nothing dispatched
}

TEST(NCProgress, StepMessageCarriesStepCountAndNumber)
{
    FenetreEssai f;
    f.abandonReparation = 1; // a stop left from an earlier repair is cleared
    NCPolyedre p;
    p.SetProgression(true, &f);
    EXPECT_EQ(f.abandonReparation, 0);
    p.progression.etape = 3;
    p.progression.DebutEtape(250, 5);
    EXPECT_EQ(p.progression.intervalle, 13);
    for (int i = 0; i < 250; ++i) p.progression.Element(i);
    ASSERT_EQ(f.recus.size(), 1u + 20u); // start, then items 0, 13, ... 247
    EXPECT_EQ(f.recus[0].message, 0x401u);
    // The high half holds 11 and the low half 4, which is the step index 3 plus one.
    EXPECT_EQ(f.recus[0].wParam, (11u << 16) | 4u);
    EXPECT_EQ(f.recus[0].lParam, 0);
    // Entry 0 is the start and entry 1 is item 0, so entry 2 is item 13 and carries 5 + 5 = 10.
    EXPECT_EQ(f.recus[2].lParam, 5 + 5 * 13 / 13);
}

TEST(NCProgress, StopRequestThrowsTwoAfterTheMessageThatSetIt)
{
    FenetreEssai f;
    NCPolyedre p;
    p.SetProgression(true, &f);
    p.progression.DebutEtape(10, 50);
    f.enAttente = 2;
    f.stopDansLaFile = true;
    try {
        p.progression.Avance();
        FAIL() << "no stop";
    } catch (int code) {
        EXPECT_EQ(code, 2);
    }
    // One of two messages is left: the stop is noticed after the first, before the second is
    // handled.
    EXPECT_EQ(f.enAttente, 1);
    EXPECT_EQ(f.recus.size(), 1u);
}

} // namespace
} // namespace NCPolyTool
