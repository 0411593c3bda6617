// The sizers of a resizable dialog: a stretching control grows with the dialog, a moving one
// keeps its distance from the bottom-right corner, and a drag below the initial size stops
// the dragged edge there.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/CWnd.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinStyles.h"
#include "ui/controls/CSizer.h"

namespace {

// The control's rectangle in the parent's client coordinates, the same ones used to create it, so
// expected values can be read against the initial layout.
CRect Place(CWnd& controle, CWnd& parent)
{
    CRect r;
    controle.GetWindowRect(&r);
    parent.ScreenToClient(&r);
    return r;
}

TEST(CSizer, ControlsFollowTheCornerOrStretchFromTheInitialLayout)
{
    CWnd dialogue, large, haut, coin;
    ASSERT_TRUE(dialogue.CreateEx(0, nullptr, "taille", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    CRect client;
    // Redimensionne is given client sizes, so the growth is added to the client area rather than
    // to the window's outer size.
    dialogue.GetClientRect(&client);
    ASSERT_TRUE(large.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 30), &dialogue, 1));
    ASSERT_TRUE(haut.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(10, 40, 110, 100), &dialogue, 2));
    ASSERT_TRUE(coin.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(200, 150, 280, 180), &dialogue, 3));
    CSizerCollection regles(&dialogue);
    regles.Ajoute(std::make_unique<CSizer>(&large, &dialogue, CSizer::LARGEUR));
    regles.Ajoute(std::make_unique<CSizer>(&haut, &dialogue, CSizer::LES_DEUX));
    regles.Ajoute(std::make_unique<CSizer>(&coin, &dialogue, CSizer::DEPLACE));
    // The same size is applied twice: if growth added up, the right edge of the wide control would
    // reach 310 on the second pass instead of staying at 210.
    for (int fois = 0; fois < 2; ++fois) { // every resize counts from the initial layout
        regles.Redimensionne(client.Width() + 100, client.Height() + 50);
        EXPECT_EQ(Place(large, dialogue), CRect(10, 10, 210, 30));
        // Stretching both ways moves only the far corner, from (110, 100) to (210, 150); the
        // moving control below shifts whole by 100 and 50.
        EXPECT_EQ(Place(haut, dialogue), CRect(10, 40, 210, 150));
        EXPECT_EQ(Place(coin, dialogue), CRect(300, 200, 380, 230));
    }

    const CSize minimum = regles.GetTailleMinimum();
    struct Cas {
        UINT bord;
        RECT propose, attendu;
    };
    // The edge opposite the dragged one must hold. Dragging the left edge to 250 leaves a width of
    // 50, so the left goes back to 300 less the minimum width while the right stays at 300. The
    // last case is larger than the minimum and passes unchanged.
    const Cas cas[] = {
        {WMSZ_LEFT, {250, 0, 300, 200}, {300 - minimum.cx, 0, 300, 200}},
        {WMSZ_BOTTOMRIGHT, {0, 0, 50, 20}, {0, 0, minimum.cx, minimum.cy}},
        {WMSZ_TOP, {0, 190, 300, 200}, {0, 200 - minimum.cy, 300, 200}},
        {WMSZ_RIGHT, {0, 0, 500, 400}, {0, 0, 500, 400}},
    };
    for (const Cas& c : cas) {
        // LimiteTaille corrects the rectangle in place, so it works on a copy of the constant
        // case.
        RECT r = c.propose;
        regles.LimiteTaille(c.bord, &r);
        EXPECT_EQ(CRect(r), CRect(c.attendu)) << c.bord;
    }
    dialogue.DestroyWindow();
}

} // namespace
