// The main window's background: the picture centred on the colour (its middle part in an
// area smaller than it), tiled from the top-left corner, or stretched; a picture that cannot
// be loaded leaves the background plain, and a file that cannot be read keeps the picture.
#include <gtest/gtest.h>

#include "platform/gdi/WinGdi.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "ui/controls/CMDIClientWnd.h"

namespace {

// A 4 x 2 picture: red on its left half, green on its right half.
class FondEssai : public testing::Test {
protected:
    void SetUp() override
    {
        QImage image(4, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (int y = 0; y < 2; ++y)
            for (int x = 2; x < 4; ++x) image.setPixel(x, y, qRgb(0, 255, 0));
        ASSERT_TRUE(image.save(QString::fromStdString(m_dossier.Hote("fond.png"))));
        m_chemin = CheminWindows(m_dossier.Hote("fond.png").c_str());
        m_fond.SetCouleurFond(RGB(0, 0, 255));
        ASSERT_TRUE(m_fond.SetFichierImage(m_chemin));
    }

    DossierTemporaire m_dossier;
    CString m_chemin;
    CMDIClientWnd m_fond;
};

const QRgb Bleu = qRgb(0, 0, 255), Rouge = qRgb(255, 0, 0), Vert = qRgb(0, 255, 0);

TEST_F(FondEssai, CentredOnTheColourAndItsMiddleInASmallerArea)
{
    EXPECT_EQ(m_fond.GetMode(), CMDIClientWnd::MODE_CENTRE);
    EXPECT_EQ(m_fond.GetLargeurImage(), 4);
    const QImage grande = m_fond.Dessine(8, 6);
    EXPECT_EQ(grande.pixel(1, 2), Bleu);
    EXPECT_EQ(grande.pixel(2, 2), Rouge);
    EXPECT_EQ(grande.pixel(5, 3), Vert);
    EXPECT_EQ(grande.pixel(6, 2), Bleu);
    EXPECT_EQ(grande.pixel(3, 4), Bleu);
    // Two pixels wide: the picture's offset is -1, so its columns 1 and 2 show.
    const QImage petite = m_fond.Dessine(2, 2);
    EXPECT_EQ(petite.pixel(0, 0), Rouge);
    EXPECT_EQ(petite.pixel(1, 0), Vert);
}

TEST_F(FondEssai, TiledFromTheCornerOrStretched)
{
    m_fond.SetMode(CMDIClientWnd::MODE_MOSAIQUE);
    const QImage mosaique = m_fond.Dessine(10, 3);
    EXPECT_EQ(mosaique.pixel(4, 0), Rouge);
    EXPECT_EQ(mosaique.pixel(6, 1), Vert);
    EXPECT_EQ(mosaique.pixel(8, 2), Rouge);
    m_fond.SetMode(CMDIClientWnd::MODE_ETIRE);
    const QImage etiree = m_fond.Dessine(40, 10);
    EXPECT_EQ(etiree.pixel(15, 5), Rouge);
    EXPECT_EQ(etiree.pixel(25, 9), Vert);
}

TEST_F(FondEssai, PicturesThatCannotBeLoaded)
{
    EXPECT_FALSE(m_fond.SetFichierImage(CheminWindows(m_dossier.Hote("absent.png").c_str())));
    EXPECT_TRUE(m_fond.HasImage());
    EXPECT_EQ(m_fond.GetFichierImage(), m_chemin);
    EXPECT_FALSE(m_fond.SetImage(65000));
    EXPECT_FALSE(m_fond.HasImage());
    EXPECT_EQ(m_fond.Dessine(3, 3).pixel(1, 1), Bleu);
    m_fond.Reinitialise();
    EXPECT_EQ(m_fond.GetMode(), CMDIClientWnd::MODE_CENTRE);
    EXPECT_TRUE(m_fond.GetFichierImage().IsEmpty());
}

} // namespace
