// Colour names, ramps, shading and the palette of the kernel, and the display host's segments.
#include "engines/zbuffer/kernel/ZBPalette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engines/zbuffer/kernel/CRasView.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"

namespace {

// A test that needs a started kernel declares one of these; the tests then read the light
// direction and the display host without setting them, so the start has to fill both.
struct RunPalette {
    ZBEtatNoyau k;
    RunPalette() { ZBDemarreNoyau(k, nullptr); }
};

TEST(ZBPalette, ColourNamesInHexadecimalOrByName)
{
    // The state is not started here: looking a name up and reporting a message work on a default
    // one.
    ZBEtatNoyau k;
    // Six digits give two per component and twelve give four, so ffff 8000 0000 reads as 255, 128,
    // 0. Four digits, digits that are not hexadecimal and a name with a capital are refused.
    struct Cas {
        const char* nom;
        bool lu;
        int r, g, b;
    } cas[] = {
        {"#ff8000", true, 255, 128, 0}, {"#ffff80000000", true, 255, 128, 0}, {"orange", true, 255, 165, 0},
        {"cyan", true, 0, 255, 255},    {"Yellow", false, 1, 2, 3},           {"#ff80", false, 1, 2, 3},
        {"#gg0000", false, 1, 2, 3},
    };
    for (const Cas& c : cas) {
        // Starting from 1, 2, 3 shows that a refused name leaves the caller's colour as it was.
        int rgb[3] = {1, 2, 3};
        // Without this reset "#ff80" would pass on the 921 left behind by "Yellow".
        k.ZBDernierMessage = 0;
        EXPECT_EQ(ZBCouleurNom(k, c.nom, rgb), c.lu) << c.nom;
        EXPECT_EQ(rgb[0], c.r) << c.nom;
        EXPECT_EQ(rgb[1], c.g) << c.nom;
        EXPECT_EQ(rgb[2], c.b) << c.nom;
        EXPECT_EQ(k.ZBDernierMessage, c.lu ? 0 : 921) << c.nom;
    }
}

TEST(ZBPalette, ARampRunsFromHalfToFullIntensityAndCachesItsColour)
{
    ZBEtatNoyau k;
    ZBRampeCouleur rampe{"#ff8040"};
    uint8_t sortie[5][3];
    ZBRampe(k, rampe, 5, sortie);
    // The name is emptied once its components are stored, so the next call works from the
    // components and sees the change made to rouge below.
    EXPECT_TRUE(rampe.nom.empty());
    EXPECT_EQ(rampe.rouge, 255);
    // Half of 255, 128 and 64 is 127.5, 64 and 32; the fraction is dropped.
    EXPECT_EQ(sortie[0][0], 127);
    EXPECT_EQ(sortie[0][1], 64);
    EXPECT_EQ(sortie[0][2], 32);
    EXPECT_EQ(sortie[4][0], 255);
    EXPECT_EQ(sortie[4][1], 128);
    EXPECT_EQ(sortie[4][2], 64);
    for (int i = 1; i < 5; ++i) EXPECT_GE(sortie[i][0], sortie[i - 1][0]);
    rampe.rouge = 0xFF00; // a 16-bit component gives its high byte
    ZBRampe(k, rampe, 2, sortie);
    EXPECT_EQ(sortie[1][0], 255);
}

TEST(ZBPalette, ShadesFollowTheLightAndPickTheirRampEntry)
{
    RunPalette run;
    ZBEtatNoyau& k = run.k;
    const float* l = k.ZBDirectionLumiere;
    const float face[3] = {l[0], l[1], l[2]};
    EXPECT_NEAR(ZBOmbre(k, face), 255.0f, 1e-3f);
    float travers[3] = {0.0f, 0.0f, 0.0f};
    // The dot product with the light is l[0] * l[1] - l[1] * l[0] + 0, which is zero whatever the
    // light direction.
    travers[0] = l[1];
    travers[1] = -l[0]; // at right angles to the light
    EXPECT_NEAR(ZBOmbre(k, travers), 0.0f, 1e-3f);
    const float dos[3] = {-l[0], -l[1], -l[2]};
    EXPECT_NEAR(ZBOmbre(k, dos), 255.0f, 1e-3f); // the law is odd, the shade its magnitude

    ZBPaletteRampes(k, true);
    // The scale takes a shade of 0 to 255 to an offset of 0 to 38 within a ramp.
    EXPECT_NEAR(k.ZBEchelleOmbre, 38.0f / 255.0f, 1e-7f);
    // The second argument is the ramp's last entry: shade 255 lands on it, and shade 0 lands 38
    // entries below.
    EXPECT_EQ(ZBIndexOmbre(k, 38, 255), 38);
    EXPECT_EQ(ZBIndexOmbre(k, 38, 0), 0);
}

TEST(ZBPalette, RampPaletteLaysOutSixRampsOfThirtyNineEntries)
{
    RunPalette run;
    ZBEtatNoyau& k = run.k;
    // Kept before the build because the check is relative: one palette built moves the number on
    // by one.
    const int tampon = k.ZBTamponPalette;
    ZBPaletteRampes(k, true);
    // Two material and four tool ramps of 39 entries fill 0 to 233, and derniere is each ramp's
    // last entry: 39 - 1 = 38, 78 - 1 = 77, up to 234 - 1 = 233.
    EXPECT_EQ(k.ZBRampesMatiere[0].derniere, 38);
    EXPECT_EQ(k.ZBRampesMatiere[1].derniere, 77);
    EXPECT_EQ(k.ZBRampesOutils[0].derniere, 116);
    EXPECT_EQ(k.ZBRampesOutils[3].derniere, 233);
    EXPECT_EQ(k.ZBTamponPalette, tampon + 1);
    EXPECT_EQ(k.ZBNbCouleursAttente, 0);
    // The first material ramp is magenta from half to full; the display palette holds it.
    const PALETTEENTRY& debut = k.ZBPaletteAffichage[k.ZBIndexPalette[0]];
    EXPECT_EQ(debut.peRed, 127);
    EXPECT_EQ(debut.peGreen, 0);
    EXPECT_EQ(debut.peBlue, 127);
    const PALETTEENTRY& fin = k.ZBPaletteAffichage[k.ZBIndexPalette[38]];
    EXPECT_EQ(fin.peRed, 255);
    EXPECT_EQ(fin.peBlue, 255);
    EXPECT_EQ(fin.peFlags, PC_NOCOLLAPSE);
    const RGBQUAD& q = k.ZBTableCouleurs[k.ZBIndexPalette[116]]; // the cyan tool ramp's top
    EXPECT_EQ(q.rgbRed, 0);
    EXPECT_EQ(q.rgbGreen, 255);
    EXPECT_EQ(q.rgbBlue, 255);
    PALETTEENTRY lu;
    // The assertion stops the test if nothing was read, since lu would then be uninitialised.
    ASSERT_EQ(k.ZBHoteAffichage->GetPalette().GetPaletteEntries(116, 1, &lu), 1u);
    EXPECT_EQ(lu.peGreen, 255);
}

TEST(ZBPalette, NamedColoursTakeRampsOrSingleEntries)
{
    RunPalette run;
    ZBEtatNoyau& k = run.k;
    // The last member asks for a ramp when it is 1 and for a single entry when it is 0.
    k.ZBCouleursNommees = {ZBCouleurNommee{"red", 0, 1}, ZBCouleurNommee{"white", 0, 0},
                           ZBCouleurNommee{"#0000ff", 0, 1}};
    ZBPaletteCouleursNommees(k);
    // Two shaded colours share 236 + 2 - 3 = 235 entries: 117 each; white takes one.
    EXPECT_EQ(k.ZBCouleursNommees[0].premiere, 116);
    // Red fills entries 0 to 116, white takes 117 and blue 118 to 234. For a shaded colour
    // premiere holds the top of its ramp, the full intensity.
    EXPECT_EQ(k.ZBCouleursNommees[1].premiere, 117);
    EXPECT_EQ(k.ZBCouleursNommees[2].premiere, 234);
    const PALETTEENTRY& blanc = k.ZBPaletteAffichage[k.ZBCouleursNommees[1].entreeAffichage];
    EXPECT_EQ(blanc.peRed, 255);
    EXPECT_EQ(blanc.peGreen, 255);
    const PALETTEENTRY& bleu = k.ZBPaletteAffichage[k.ZBCouleursNommees[2].entreeAffichage];
    EXPECT_EQ(bleu.peBlue, 255);
    EXPECT_EQ(bleu.peRed, 0);
}

TEST(ZBPalette, WithoutADisplayHostColoursStayPending)
{
    RunPalette run;
    ZBEtatNoyau& k = run.k;
    // The host is only set aside, so that the same one can be put back and receive the waiting
    // colours.
    CRasView* hote = k.ZBHoteAffichage;
    k.ZBHoteAffichage = nullptr;
    ZBPaletteRaz(k);
    ZBCouleurAjoute(k, 10, 20, 30);
    ZBCouleurAjoute(k, 40, 50, 60);
    ZBPaletteRealise(k);
    EXPECT_EQ(k.ZBNbCouleursAttente, 2);
    // Red is in the low byte, then green, then blue; index 1 is the second colour added.
    EXPECT_EQ(k.ZBCouleursPackees[1], 40u | (50u << 8) | (60u << 16));
    k.ZBHoteAffichage = hote;
    ZBPaletteRealise(k);
    EXPECT_EQ(k.ZBNbCouleursAttente, 0);
    EXPECT_EQ(k.ZBPaletteAffichage[ZBIndexCouleur(k, 1)].peGreen, 50);
}

TEST(ZBPalette, SegmentsAreBufferedByColourAndDrawnIntoTheHostPicture)
{
    RunPalette run;
    ZBEtatNoyau& k = run.k;
    k.ZBCouleursNommees = {ZBCouleurNommee{"red"}, ZBCouleurNommee{"green"}};
    ZBPaletteRampes(k, true);
    k.ZBImageEcran = ZBCreeImage(k, 20, 10);
    ZBImage* image = ZBCreeImage(k, 20, 10);
    ASSERT_TRUE(k.ZBImageEcran && image);
    // The value 200 marks pixels that nothing has drawn. The size uses octetsLigne because a row
    // may take more bytes than its 20 pixels.
    std::memset(image->pixels, 200, size_t(image->octetsLigne) * 10);
    CRasView* hote = k.ZBHoteAffichage;
    hote->SetImage(image);
    hote->SetDessinImage(true);
    ZBSegmentAjoute(k, 2, 3, 8, 3, 0);  // red
    ZBSegmentAjoute(k, -1, 5, 8, 5, 0); // dropped: off the picture
    ZBSegmentAjoute(k, 2, 6, 25, 6, 0); // dropped: off the picture
    EXPECT_EQ(k.ZBNbSegments, 1);
    EXPECT_EQ(image->pixels[3 * image->octetsLigne + 4], 200); // not drawn yet
    ZBSegmentAjoute(k, 2, 7, 8, 7, 1);                         // another colour: the red ones are drawn
    EXPECT_EQ(image->pixels[3 * image->octetsLigne + 4], k.ZBCouleursNommees[0].entreeAffichage);
    EXPECT_EQ(image->pixels[3 * image->octetsLigne + 8], 200); // the end point is not drawn
    EXPECT_EQ(image->pixels[5 * image->octetsLigne + 4], 200);
    // No later colour change would draw the green segment, so the buffer is emptied by hand.
    ZBSegmentsVide(k);
    EXPECT_EQ(image->pixels[7 * image->octetsLigne + 2], k.ZBCouleursNommees[1].entreeAffichage);
    // The host lets go of the picture before it is freed, or it would keep a pointer to released
    // memory.
    hote->SetImage(nullptr);
    ZBLibereImage(&image);
    EXPECT_EQ(image, nullptr);
}

} // namespace
