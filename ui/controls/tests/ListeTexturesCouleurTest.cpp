// The texture scale typed in a colour dialog: a figure above 0 is taken; any other text
// leaves the scale as it was.
#include <gtest/gtest.h>

#include "platform/ui/CEdit.h"
#include "platform/ui/CWnd.h"
#include "ui/controls/ListeTexturesCouleur.h"

namespace {

TEST(LitEchelleTexture, TakesAFinitePositiveFigureAndLeavesTheScaleOtherwise)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "echelle", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
    CEdit champ;
    ASSERT_TRUE(champ.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 100, 20), &parent, 10));
    struct Cas {
        const char* texte;
        bool lu;
        float echelle;
    };
    const Cas cas[] = {
        {"2.5", true, 2.5f},  {"0", false, 7.0f},   {"-1", false, 7.0f},  {"", false, 7.0f},
        {"abc", false, 7.0f}, {"inf", false, 7.0f}, {"nan", false, 7.0f}, {"1e40", false, 7.0f},
    };
    for (const Cas& c : cas) {
        champ.SetWindowText(c.texte);
        float echelle = 7.0f;
        EXPECT_EQ(LitEchelleTexture(parent, 10, echelle), c.lu) << c.texte;
        EXPECT_EQ(echelle, c.echelle) << c.texte;
    }
    parent.DestroyWindow();
}

} // namespace
