// Marks of the path over the raster view.
#include <gtest/gtest.h>

#include "engines/zbuffer/kernel/ZBImage.h"
#include "legacy/decoder/MarquesRaster.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/VueRaster.h"

namespace {

// Each test draws marks into a fresh 100 by 80 raster, and Boite reads the pixels back as a
// bounding box and a count, so the checks rest on the image itself.
struct Marques : testing::Test {
    NoyauAncien k;
    void SetUp() override { ASSERT_EQ(OuvreVueRaster(k, 100, 80), 0); }
    // The drawn pixels' box (x0, y0, x1, y1) and count.
    int Boite(int* b)
    {
        EnvoieSegments(k, 1);
        const ZBImage* i = ImageCourante(k);
        const int fond = OctetCouleur(k, COULEUR_FOND);
        // The box starts inverted, with minimums above the raster's size and maximums below 0;
        // with nothing drawn it stays so and the count is 0.
        b[0] = b[1] = 1000, b[2] = b[3] = -1;
        int n = 0;
        for (int y = 0; y < i->hauteur; ++y)
            for (int x = 0; x < i->largeur; ++x)
                if (i->pixels[size_t(y) * size_t(i->octetsLigne) + size_t(x)] != fond) {
                    b[0] = std::min(b[0], x), b[1] = std::min(b[1], y);
                    b[2] = std::max(b[2], x), b[3] = std::max(b[3], y);
                    ++n;
                }
        return n;
    }
};

} // namespace

TEST_F(Marques, FlecheAuMilieuDUnSegment)
{
    const int a[2] = {10, 40}, b[2] = {26, 40};
    FlecheSegment(k, a, b, nullptr, COULEUR_BLANC);
    int box[4];
    ASSERT_GT(Boite(box), 0);
    // Size 8 (a segment of 16 pixels): the head at the middle (18), 8 back and 4 to each side.
    EXPECT_EQ(box[2], 18);
    EXPECT_EQ(box[0], 11);
    EXPECT_EQ(box[1], 36);
    EXPECT_EQ(box[3], 44);
}

// The segment is 3 pixels long and x = 101 lies past the width of 100; one count of 0 covers all
// three calls.
TEST_F(Marques, TropCourtOuHorsDuRasterRienNEstDessine)
{
    const int a[2] = {10, 40}, b[2] = {13, 40};
    FlecheSegment(k, a, b, nullptr, COULEUR_BLANC);
    const int dehors[2] = {101, 10};
    MarqueCroix(k, dehors, COULEUR_BLANC, 0);
    MarqueX(k, dehors, COULEUR_BLANC, 2);
    int box[4];
    EXPECT_EQ(Boite(box), 0);
}

TEST_F(Marques, CroixEtPositionDessinees)
{
    const int p[2] = {50, 40};
    MarqueCroix(k, p, COULEUR_BLANC, 2);
    int box[4];
    ASSERT_GT(Boite(box), 0);
    EXPECT_EQ(box[0], 46);
    EXPECT_EQ(box[2], 55);
    k.ecranMachine = 1;
    // Without this clearing, the first cross, columns 46 to 55, would widen the second box.
    EffaceFenetre(k);
    MarqueCroix(k, p, COULEUR_BLANC, 0);
    // The count can be ignored: an empty box would give -1 - 1000 = -1001, not 3.
    Boite(box);
    EXPECT_EQ(box[2] - box[0], 3);
}
