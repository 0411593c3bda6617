// Picture films: the run coding of rows, round trips of whole and partial frames, films that
// follow one another, films of the other byte order, and damaged files refused.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engines/zbuffer/kernel/ZBFilm.h"
#include "engines/zbuffer/kernel/ZBImage.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// Each test gets its own kernel, temporary directory and film file. Since members are destroyed in
// reverse order, the kernel goes before the directory that holds its film, and the pictures are
// freed earlier still, in TearDown, while the kernel exists.
class Film : public testing::Test {
protected:
    void SetUp() override
    {
        k = std::make_unique<ZBEtatNoyau>();
        ZBDemarreNoyau(*k, nullptr);
        // Film colours are display entries one for one.
        k->ZBPremiereEntreeLibre = 0;
        // With both maps the identity, a pixel value is the same byte in the picture and in the
        // film, so the tests can compare them directly.
        for (int i = 0; i < 256; ++i) k->ZBIndexPalette[i] = k->ZBIndexFilm[i] = i;
        k->ZBNomFilm = dossier.Win("essai.pic").c_str();
    }
    void TearDown() override
    {
        for (ZBImage* i : images) ZBLibereImage(&i);
    }
    // The fill covers whole rows, octetsLigne bytes each, including any bytes past the width. The
    // fixture owns the picture; a test must not free it.
    ZBImage* Image(int w, int h, uint8_t fond = 0)
    {
        ZBImage* i = ZBCreeImage(*k, w, h);
        std::memset(i->pixels, fond, size_t(i->octetsLigne) * size_t(h));
        images.push_back(i);
        return i;
    }
    // Replaces the start of row y; v must be no longer than a row.
    static void Ligne(ZBImage* i, int y, const std::vector<uint8_t>& v)
    {
        std::memcpy(i->pixels + size_t(y) * size_t(i->octetsLigne), v.data(), v.size());
    }
    // Compares row by row over a's width, because the two pictures may have different row strides.
    // The sizes themselves are not compared, so b must be at least as large as a.
    static bool Meme(const ZBImage* a, const ZBImage* b)
    {
        for (int y = 0; y < a->hauteur; ++y)
            if (std::memcmp(a->pixels + size_t(y) * size_t(a->octetsLigne),
                            b->pixels + size_t(y) * size_t(b->octetsLigne), size_t(a->largeur)) != 0)
                return false;
        return true;
    }
    std::vector<uint8_t> Octets() const
    {
        const std::string t = dossier.Lit("essai.pic");
        return std::vector<uint8_t>(t.begin(), t.end());
    }
    void Ecrit(const std::vector<uint8_t>& o) const { dossier.Ecrit("essai.pic", std::string(o.begin(), o.end())); }
    // A film of one whole frame of the picture, numbered `numero`, closed on it at `numero + 1`.
    void FilmUneImage(ZBImage* i, int numero)
    {
        ASSERT_EQ(ZBFilmCree(*k), 0);
        ASSERT_EQ(ZBEcritImageCompressee(*k, ZB_FILM_PREMIERE, numero, 0, 0, i->largeur, i->hauteur, i), 0);
        // Closing takes its last picture from the screen picture, so that is set for this call and
        // cleared afterwards, leaving the kernel no pointer to a picture the fixture will free.
        k->ZBImageEcran = i;
        ASSERT_EQ(ZBFilmFerme(*k, numero + 1), 0);
        k->ZBImageEcran = nullptr;
    }

    DossierTemporaire dossier;
    std::unique_ptr<ZBEtatNoyau> k;
    std::vector<ZBImage*> images;
};

// Reads in this machine's byte order. The copy through memcpy matters because rows have odd
// lengths, so a later field can start at any offset.
int32_t I32(const std::vector<uint8_t>& o, size_t p)
{
    int32_t v;
    std::memcpy(&v, &o[p], 4);
    return v;
}

int16_t I16(const std::vector<uint8_t>& o, size_t p)
{
    int16_t v;
    std::memcpy(&v, &o[p], 2);
    return v;
}

// A film of this machine's byte order turned into the other: every 32- and 16-bit field
// reversed, the pixel bytes left.
void AutreOrdre(std::vector<uint8_t>& o)
{
    auto inverse = [&o](size_t p, size_t n) { std::reverse(o.begin() + long(p), o.begin() + long(p + n)); };
    inverse(0, 4);
    for (size_t p = 4; p < o.size();) {
        const int32_t longueur = I32(o, p), genre = I32(o, p + 4);
        // A record's length does not count its own 4 bytes, hence the 4 added to reach the next
        // record.
        const size_t fin = p + 4 + size_t(longueur);
        for (size_t q = p; q < p + 12; q += 4) inverse(q, 4);
        if (genre == ZB_FILM_COULEURS) {
            for (size_t q = p + 12; q < fin; q += 4) inverse(q, 4);
        } else {
            // A frame record holds length, kind, number, x, y, width and height, 4 bytes each, so
            // its rows start at offset 28.
            const int32_t w = I32(o, p + 20), h = I32(o, p + 24);
            for (size_t q = p + 12; q < p + 28; q += 4) inverse(q, 4);
            size_t q = p + 28;
            for (int y = 0; y < h; ++y)
                for (int couvert = 0; couvert < w;) {
                    const int c = I16(o, q);
                    inverse(q, 2);
                    // A positive count is followed by that many pixel bytes, a negative one by a
                    // single byte to repeat. So 3 moves on 5 bytes and covers 3 pixels, while -6
                    // moves on 3 bytes and covers 6.
                    q += 2 + (c > 0 ? size_t(c) : 1);
                    couvert += c > 0 ? c : -c;
                }
        }
        p = fin;
    }
}

} // namespace

TEST_F(Film, RowsAreCodedInLiteralsAndRepeats)
{
    ZBImage* i = Image(10, 3);
    Ligne(i, 0, std::vector<uint8_t>(10, 7));
    Ligne(i, 1, {4, 4, 4, 4, 4, 9, 1, 1, 1, 1});
    Ligne(i, 2, {1, 2, 3, 5, 5, 5, 5, 5, 5, 8});
    ASSERT_EQ(ZBFilmCree(*k), 0);
    ASSERT_EQ(ZBEcritImageCompressee(*k, ZB_FILM_PREMIERE, 3, 0, 0, 10, 3, i), 0);
    // The file is closed directly, not through ZBFilmFerme, so no closing frame follows and the
    // size checks at the end can count on this frame being last.
    ASSERT_EQ(std::fclose(k->ZBFichierImage), 0);
    k->ZBFichierImage = nullptr;
    const std::vector<uint8_t> o = Octets();
    ASSERT_EQ(I32(o, 0), ZB_FILM_MAGIQUE);
    EXPECT_EQ(I32(o, 4), 12 * 246 + 12) << "the colour table";
    // Skips the magic, the table's length field and the table: 4 + 4 + 2964 puts the frame at
    // 2972.
    size_t p = 8 + size_t(I32(o, 4));
    const size_t trame = p;
    EXPECT_EQ(I32(o, p + 4), ZB_FILM_PREMIERE);
    EXPECT_EQ(I32(o, p + 8), 3);
    p += 28;
    // Ten equal pixels: one repeat.
    EXPECT_EQ(I16(o, p), -10);
    EXPECT_EQ(o[p + 2], 7);
    p += 3;
    // Five equal then others: one literal of the whole row (no run of six).
    EXPECT_EQ(I16(o, p), 10);
    p += 12;
    // Three different, six equal, one more: a literal of 3, a repeat of 6, a literal of 1.
    EXPECT_EQ(I16(o, p), 3);
    EXPECT_EQ(I16(o, p + 5), -6);
    EXPECT_EQ(o[p + 7], 5);
    EXPECT_EQ(I16(o, p + 8), 1);
    p += 11;
    EXPECT_EQ(p, o.size());
    // The three rows take 3 + 12 + 11 = 26 bytes after the 28-byte header, so the stored length is
    // 54 - 4 = 50.
    EXPECT_EQ(size_t(I32(o, trame)), o.size() - trame - 4);
}

TEST_F(Film, WholeAndPartialFramesPlayBack)
{
    ZBImage* i = Image(40, 20, 1);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) i->pixels[y * i->octetsLigne + x] = uint8_t((x / 7 + y / 3) % 5 + 10);
    ASSERT_EQ(ZBFilmCree(*k), 0);
    ASSERT_EQ(ZBEcritImageCompressee(*k, ZB_FILM_PREMIERE, 1, 0, 0, 40, 20, i), 0);
    // Kept before the patch is drawn, since the first frame must play back without it.
    const std::vector<uint8_t> avant(i->pixels, i->pixels + i->octetsLigne * 20);
    for (int y = 5; y < 9; ++y)
        for (int x = 30; x < 38; ++x) i->pixels[y * i->octetsLigne + x] = 99;
    ASSERT_EQ(ZBEcritImageCompressee(*k, ZB_FILM_PARTIELLE, 5, 30, 5, 8, 4, i), 0);
    k->ZBImageEcran = i;
    ASSERT_EQ(ZBFilmFerme(*k, 9), 0);
    k->ZBImageEcran = nullptr;

    ZBImage* lu = Image(40, 20);
    EXPECT_EQ(ZBFilmLitEntete(*k), 0);
    EXPECT_EQ(ZBFilmPremiere(*k, 0, lu, ZB_FILM_PREMIERE), 1);
    EXPECT_TRUE(std::equal(avant.begin(), avant.end(), lu->pixels));
    // Each call is given the number of the frame last shown and answers the number of the next, or
    // -1 after the last.
    EXPECT_EQ(ZBFilmSuivante(*k, 1, lu), 5);
    EXPECT_TRUE(Meme(lu, i)) << "the partial frame applied";
    EXPECT_EQ(ZBFilmSuivante(*k, 5, lu), 9);
    EXPECT_EQ(ZBFilmSuivante(*k, 9, lu), -1);
    ZBImage* va = Image(40, 20);
    // Going straight to frame 5 on a blank picture must also apply frame 1, because the partial
    // frame carries just its 8 by 4 pixels.
    EXPECT_EQ(ZBFilmVa(*k, 5, va, 0), 5);
    EXPECT_TRUE(Meme(va, i));

    // A picture smaller than the frames shows their visible part.
    ZBImage* petite = Image(20, 10);
    EXPECT_EQ(ZBFilmPremiere(*k, 0, petite, ZB_FILM_PREMIERE), 1);
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(std::memcmp(petite->pixels + y * petite->octetsLigne, &avant[size_t(y * i->octetsLigne)], 20), 0);
}

TEST_F(Film, TwoFilmsBackToBackPlayThrough)
{
    ZBImage* i = Image(12, 4, 3);
    FilmUneImage(i, 1);
    // Taken now because the second film is written under the same file name.
    const std::vector<uint8_t> premier = Octets();
    std::memset(i->pixels, 4, size_t(i->octetsLigne) * 4);
    FilmUneImage(i, 100000001);
    std::vector<uint8_t> deux = premier;
    const std::vector<uint8_t> second = Octets();
    deux.insert(deux.end(), second.begin(), second.end());
    Ecrit(deux);

    ZBImage* lu = Image(12, 4);
    EXPECT_EQ(ZBFilmPremiere(*k, -1, lu, ZB_FILM_PREMIERE), 1);
    EXPECT_EQ(lu->pixels[0], 3);
    EXPECT_EQ(ZBFilmSuivante(*k, 1, lu), 2);
    // Frame 2 closes the first film, so this step has to pass the second film's magic and colour
    // table to reach its first frame.
    EXPECT_EQ(ZBFilmSuivante(*k, 2, lu), 100000001);
    EXPECT_EQ(lu->pixels[0], 4) << "the second film";
    EXPECT_EQ(ZBFilmSuivante(*k, 100000002, lu), -1);
}

TEST_F(Film, AFilmOfTheOtherByteOrderReadsTheSame)
{
    ZBImage* i = Image(16, 3, 2);
    Ligne(i, 1, {1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 9, 9, 8, 7, 6});
    // This row codes as a literal of 3, a repeat of 8 and a literal of 5, so the reversal meets
    // both kinds of item.
    FilmUneImage(i, 1);
    std::vector<uint8_t> o = Octets();
    AutreOrdre(o);
    Ecrit(o);
    ZBImage* lu = Image(16, 3);
    EXPECT_EQ(ZBFilmPremiere(*k, 0, lu, ZB_FILM_PREMIERE), 1);
    EXPECT_TRUE(Meme(lu, i));
}

TEST_F(Film, FilmsOfBothByteOrdersInOneFileEachReadInTheirOwn)
{
    ZBImage* i = Image(16, 3, 2);
    Ligne(i, 1, {1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 9, 9, 8, 7, 6});
    FilmUneImage(i, 1);
    const std::vector<uint8_t> premier = Octets();
    ZBImage* j = Image(16, 3, 5);
    Ligne(j, 2, {7, 7, 7, 7, 7, 7, 7, 7, 7, 1, 2, 3, 4, 5, 6, 7});
    FilmUneImage(j, 100000001);
    const std::vector<uint8_t> second = Octets();

    // The second film reversed, then the first.
    for (const bool premierInverse : {false, true}) {
        std::vector<uint8_t> a = premier, b = second;
        // Reversed before the films are joined, since AutreOrdre walks a single film.
        AutreOrdre(premierInverse ? a : b);
        a.insert(a.end(), b.begin(), b.end());
        Ecrit(a);
        ZBImage* lu = Image(16, 3);
        EXPECT_EQ(ZBFilmPremiere(*k, 0, lu, ZB_FILM_PREMIERE), 1);
        EXPECT_TRUE(Meme(lu, i)) << "the first film";
        EXPECT_EQ(ZBFilmSuivante(*k, 2, lu), 100000001);
        EXPECT_TRUE(Meme(lu, j)) << "the second film";
        // Going back crosses into the film of the other byte order again, so the order must be
        // switched both ways within one file.
        EXPECT_EQ(ZBFilmVa(*k, 1, lu, 0), 1);
        EXPECT_TRUE(Meme(lu, i)) << "back to the first film";
        int largeur = 0, hauteur = 0;
        EXPECT_TRUE(ZBFilmTaille(*k, largeur, hauteur));
        EXPECT_EQ(largeur, 16);
        EXPECT_EQ(hauteur, 3);
    }
}

TEST_F(Film, DamagedFilesAreRefused)
{
    ZBImage* i = Image(8, 8, 5);
    FilmUneImage(i, 1);
    const std::vector<uint8_t> bon = Octets();
    ZBImage* lu = Image(8, 8);

    // The missing bytes belong to the closing frame. The first frame is intact, yet asking for it
    // fails, so damage further on refuses the whole file.
    std::vector<uint8_t> tronque(bon.begin(), bon.end() - 3);
    Ecrit(tronque);
    EXPECT_EQ(ZBFilmPremiere(*k, 0, lu, ZB_FILM_PREMIERE), -1) << "truncated";
    EXPECT_EQ(ZBFilmLitEntete(*k), -1);

    std::vector<uint8_t> menteur = bon;
    const size_t trame = 8 + size_t(I32(bon, 4));
    int32_t grand = 100000;
    std::memcpy(&menteur[trame + 20], &grand, 4); // a width the items do not cover
    Ecrit(menteur);
    EXPECT_EQ(ZBFilmPremiere(*k, 0, lu, ZB_FILM_PREMIERE), -1) << "a lying rectangle";

    std::vector<uint8_t> autre = bon;
    autre[0] = 1;
    Ecrit(autre);
    // Here 1 means that the file is no film, though it is also what showing frame 1 answers.
    // ZBFilmLitEntete tells them apart: 0 for a film, 1 for none, -1 for damage.
    EXPECT_EQ(ZBFilmPremiere(*k, 0, lu, ZB_FILM_PREMIERE), 1) << "no film";
    EXPECT_EQ(ZBFilmLitEntete(*k), 1);

    // The magic, then a frame at once: no colour table to begin with, so no film.
    std::vector<uint8_t> sansTable = bon;
    sansTable.erase(sansTable.begin() + 4, sansTable.begin() + std::ptrdiff_t(trame));
    Ecrit(sansTable);
    EXPECT_EQ(ZBFilmLitEntete(*k), 1);
    EXPECT_EQ(ZBFilmPremiere(*k, 0, lu, ZB_FILM_PREMIERE), 1);
}

TEST_F(Film, AnEmptyFrameHoldsNoRowsHoweverManyItClaims)
{
    ZBImage* i = Image(8, 8, 5);
    FilmUneImage(i, 1);
    std::vector<uint8_t> o = Octets();
    // The first frame becomes a rectangle of width 0 and the largest height, with no rows.
    const size_t trame = 8 + size_t(I32(o, 4));
    // Start of the record after the first frame, kept so that the altered film still ends with its
    // closing frame.
    const size_t suite = trame + 4 + size_t(I32(o, trame));
    std::vector<uint8_t> vide(o.begin(), o.begin() + std::ptrdiff_t(trame + 28));
    // A length of 24 is the 28-byte header less the length field itself, leaving no room for rows.
    const int32_t longueur = 24, largeur = 0, hauteur = INT32_MAX;
    std::memcpy(&vide[trame], &longueur, 4);
    std::memcpy(&vide[trame + 20], &largeur, 4);
    std::memcpy(&vide[trame + 24], &hauteur, 4);
    vide.insert(vide.end(), o.begin() + std::ptrdiff_t(suite), o.end());
    Ecrit(vide);
    int rectangle[4];
    std::memcpy(rectangle, k->ZBRectangleFilm, sizeof rectangle);
    ZBImage* lu = Image(8, 8, 9);
    EXPECT_EQ(ZBFilmPremiere(*k, 0, lu, ZB_FILM_PREMIERE), 1);
    EXPECT_EQ(std::memcmp(rectangle, k->ZBRectangleFilm, sizeof rectangle), 0) << "an empty frame covers nothing";

    // A rectangle whose end no coordinate holds is damage.
    const int32_t loin = INT32_MAX;
    // Offsets 16 and 24 are y and height; their sum, 4294967294, exceeds a 32-bit int. The width
    // is still 0, so even an empty frame must have an end that fits.
    std::memcpy(&vide[trame + 16], &loin, 4);
    std::memcpy(&vide[trame + 24], &loin, 4);
    Ecrit(vide);
    EXPECT_EQ(ZBFilmPremiere(*k, 0, lu, ZB_FILM_PREMIERE), -1);
}
