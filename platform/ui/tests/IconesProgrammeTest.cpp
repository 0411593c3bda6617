// The program's icons: our drawings are drawn at the size asked for, greyed when disabled;
// a strip of icons draws each at the strip's size, its ":gris" names greyed.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <algorithm>

#include "platform/ui/IconesProgramme.h"

namespace {

// Pixels that are not transparent, and among them those with a colour (not grey).
std::pair<int, int> Pixels(const QImage& image)
{
    int vus = 0, colores = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 0) continue;
            ++vus;
            colores += std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 30;
        }
    return {vus, colores};
}

TEST(IconesProgramme, OurDrawingsComeAtTheSizeAskedAndGreyedWhenDisabled)
{
    const QIcon brut = IconeNommee("orvanix-brut");
    ASSERT_FALSE(brut.isNull());
    for (int cote : {16, 22, 48}) {
        SCOPED_TRACE(cote);
        const QImage normal = brut.pixmap(QSize(cote, cote)).toImage();
        EXPECT_EQ(normal.size(), QSize(cote, cote));
        const auto [vus, colores] = Pixels(normal);
        EXPECT_GT(vus, cote * cote / 4);
        EXPECT_GT(colores, vus / 4) << "the stock's orange";
        const QImage gris = brut.pixmap(QSize(cote, cote), QIcon::Disabled).toImage();
        EXPECT_EQ(gris.size(), QSize(cote, cote));
        EXPECT_EQ(Pixels(gris).second, 0) << "no colour left in the disabled icon";
        EXPECT_EQ(Pixels(gris).first, vus);
    }
    EXPECT_TRUE(IconeNommee("orvanix-absent").isNull());
    EXPECT_TRUE(IconeNommee(nullptr).isNull());
}

} // namespace
