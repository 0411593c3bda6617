// The coloured static and radio button, read back from their painting: the chosen background
// fills the control and the text is drawn in the chosen colour over it; -1 stands for the
// system colours, and a control whose owner chose nothing draws like an ordinary one.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "platform/ui/WinStyles.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "ui/controls/NCRadioButton.h"
#include "ui/controls/NCStatic.h"

namespace {

class NCStaticTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            m_parent.CreateEx(0, nullptr, "couleurs", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 120), nullptr, 0));
        m_parent.GetWidget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_parent.GetWidget()));
    }
    void TearDown() override { m_parent.DestroyWindow(); }
    static QImage Image(CWnd& w)
    {
        w.GetWidget()->repaint();
        return w.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static int Compte(const QImage& i, COLORREF c)
    {
        const QRgb q = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
        int n = 0;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x) n += (i.pixel(x, y) | 0xFF000000u) == q;
        return n;
    }
    // The pixels of a text drawn in that colour: close to it and far from the background.
    static int CompteTexte(const QImage& i, COLORREF texte)
    {
        int n = 0;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x) {
                const QColor c(i.pixel(x, y));
                n += std::abs(c.red() - GetRValue(texte)) < 40 && std::abs(c.green() - GetGValue(texte)) < 40 &&
                     std::abs(c.blue() - GetBValue(texte)) < 40;
            }
        return n;
    }

    CWnd m_parent;
};

TEST_F(NCStaticTest, TheChosenBackgroundFillsTheControlUnderTheTextInItsColour)
{
    NCStatic texte;
    NCRadioButton radio;
    ASSERT_TRUE(texte.Create("Couleur par defaut", WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 30), &m_parent, 10));
    ASSERT_TRUE(
        radio.Create("Rayon", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(10, 50, 200, 70), &m_parent, 11));
    const QSize taille = texte.GetWidget()->size();
    for (auto* c : {static_cast<CWnd*>(&texte), static_cast<CWnd*>(&radio)}) {
        // Nothing chosen: the ordinary look, without the colours below.
        EXPECT_EQ(Compte(Image(*c), RGB(255, 255, 0)), 0);
        EXPECT_EQ(CompteTexte(Image(*c), RGB(200, 0, 0)), 0);
    }
    texte.SetCouleurFond(RGB(255, 255, 0));
    texte.SetCouleurTexte(RGB(200, 0, 0));
    radio.SetCouleurFond(RGB(255, 255, 0));
    radio.SetCouleurTexte(RGB(200, 0, 0));
    for (auto* c : {static_cast<CWnd*>(&texte), static_cast<CWnd*>(&radio)}) {
        const QImage i = Image(*c);
        // Most of the control is the background; some pixels are the text's red.
        EXPECT_GT(Compte(i, RGB(255, 255, 0)), taille.width() * taille.height() / 2);
        EXPECT_GT(CompteTexte(i, RGB(200, 0, 0)), 10);
    }
    // -1 stands for the system's face and text colours.
    texte.SetCouleurFond(COLORREF(-1));
    texte.SetCouleurTexte(COLORREF(-1));
    EXPECT_EQ(texte.GetCouleurFond(), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(texte.GetCouleurTexte(), GetSysColor(COLOR_BTNTEXT));
    const QImage i = Image(texte);
    EXPECT_EQ(Compte(i, RGB(255, 255, 0)), 0);
    EXPECT_GT(Compte(i, GetSysColor(COLOR_BTNFACE)), taille.width() * taille.height() / 2);
    EXPECT_STREQ(radio.GetRuntimeClass()->m_lpszClassName, "NCRadioButton");
}

} // namespace
