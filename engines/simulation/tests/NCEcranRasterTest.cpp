// The raster screens of the Z-buffer pictures.
#include <gtest/gtest.h>

#include <memory>

#include "engines/simulation/NCEcranRaster.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"

// Takes one screen through its whole life on a bare kernel, opening, clearing, closing and
// destroying it, then writes a palette entry and reads it back.
TEST(NCEcranRaster, AScreenOpensClearsToTheBackgroundAndCloses)
{
    auto k = std::make_unique<ZBEtatNoyau>();
    ZBDemarreNoyau(*k, nullptr);
    NCEcranRaster* e = NouvelEcranRaster(*k, 5, 3);
    ASSERT_NE(e->bits, nullptr);
    // Five one-byte pixels round up to a row of 8, and resolutionX follows the padded width, so
    // the clear below has to fill the padding too.
    EXPECT_EQ(e->octetsLigne, 8) << "rows padded to 4 bytes once the section is open";
    EXPECT_EQ(e->resolutionX, 8);
    e->bits[0] = 77;
    EffaceEcranRaster(*k, *e);
    for (int i = 0; i < e->octetsLigne * e->hauteur; ++i)
        ASSERT_EQ(e->bits[i], ZBIndexCouleur(*k, k->ZBCouleurFond)) << i;
    LibereEcranRaster(*e);
    EXPECT_EQ(e->bits, nullptr);
    EffaceEcranRaster(*k, *e); // a closed screen is left alone
    DetruitEcranRaster(e);

    const uint8_t rouge[3] = {200, 10, 20};
    SetCouleurPalette(*k, 12, rouge);
    uint8_t lu[3] = {};
    EXPECT_EQ(GetCouleurPalette(*k, 12, lu), 12);
    EXPECT_EQ(lu[0], 200);
    EXPECT_EQ(lu[2], 20);
}
