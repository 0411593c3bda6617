// The older decoder's model-entity reader: records, arrays, composites, byte order and units,
// on entities written by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "legacy/decoder/tests/NoyauDonnees.h"
#include "legacy/decoder/EntitesModele.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/kernel/NoyauAncien.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

struct EntitesModele : testing::Test {
    NoyauDonnees donnees;
    NoyauAncien k;
    DossierTemporaire dossier;
    std::vector<uint32_t> mots;
    FILE* f = nullptr;
    void SetUp() override { ASSERT_EQ(donnees.Ouvre(k), 0); }
    void TearDown() override
    {
        if (f) std::fclose(f);
        FermeNoyau(k);
    }
    void I(uint32_t v) { mots.push_back(v); }
    void R(float v)
    {
        uint32_t b;
        std::memcpy(&b, &v, sizeof b);
        mots.push_back(b);
    }
    // The words as a file, each word's bytes reversed when asked.
    FILE* Fichier(bool inverse = false)
    {
        if (f) std::fclose(f);
        const std::string chemin = dossier.Hote("entite.bin");
        f = std::fopen(chemin.c_str(), "wb");
        for (uint32_t v : mots) {
            if (inverse) v = (v >> 24) | ((v >> 8) & 0xff00u) | ((v << 8) & 0xff0000u) | (v << 24);
            std::fwrite(&v, sizeof v, 1, f);
        }
        std::fclose(f);
        f = std::fopen(chemin.c_str(), "rb");
        return f;
    }
};

} // namespace

TEST_F(EntitesModele, CourbeNurbsEnPoucesDansLesDeuxOrdres)
{
    // A unit word (0: millimetres), then a NURBS curve: 4 knots, 2 poles of weight 0.5.
    I(0);
    I(3), I(4), I(2), I(7), I(8);
    for (float u : {0.0f, 0.0f, 1.0f, 1.0f}) R(u);
    for (float p : {25.4f, 0.0f, 0.0f, 0.5f, 0.0f, 50.8f, 0.0f, 0.5f}) R(p);
    for (bool inverse : {false, true}) {
        SCOPED_TRACE(inverse);
        Dec(k).cl.inverseOctets = inverse;
        k.unitePouce = 1;
        FILE* g = Fichier(inverse);
        const float facteur = LitFacteurUnite(k, g);
        EXPECT_FLOAT_EQ(facteur, 0.03937008f);
        const auto e = LitEntiteModele(k, g, facteur, 1024, 0, 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(std::ftell(g), long(4 + 20 + 4 * 4 + 16 * 2)); // 20 + 4k + 16p after the unit
        EXPECT_EQ(e->Entier(1), 3);
        EXPECT_EQ(e->Entier(2), 4);
        EXPECT_EQ(e->Entier(5), 8);
        EXPECT_EQ(e->reels.at(6), (std::vector<float>{0, 0, 1, 1})); // knots as read
        const std::vector<float>& p = e->reels.at(7);
        ASSERT_EQ(p.size(), 8u);
        EXPECT_NEAR(p[0], 1.0f, 1e-6f); // 25.4 mm in inches
        EXPECT_NEAR(p[5], 2.0f, 1e-6f);
        EXPECT_FLOAT_EQ(p[3], 0.5f); // weights as read
    }
    // Millimetres wanted, an inch file.
    mots = {1};
    k.unitePouce = 0;
    Dec(k).cl.inverseOctets = 0;
    EXPECT_FLOAT_EQ(LitFacteurUnite(k, Fichier()), 25.4f);
}

TEST_F(EntitesModele, CompositesEtCourbeDecalee)
{
    // A frame (0x2000) holding an offset curve: the header's three points, two integers;
    // the curve's NURBS record, then its own words, never reversed.
    for (float v : {1.0f, 2.0f, 3.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f}) R(v);
    I(5), I(6);
    I(1), I(2), I(1), I(0), I(0);
    R(0.0f), R(1.0f);
    for (float p : {0.0f, 0.0f, 0.0f, 1.0f}) R(p);
    for (uint32_t w = 20; w <= 30; ++w) I(w);
    const auto e = LitEntiteModele(k, Fichier(), 2.0f, 12305, 1, 0x2000);
    ASSERT_NE(e, nullptr);
    // The header option wraps the entity; the frame's first word tells an offset curve.
    EXPECT_EQ(e->Entier(1), 0x2000);
    const EnregistrementModele& cadre = e->enregistrements.at(2).at(0);
    EXPECT_EQ(cadre.Entier(1), 12304);
    EXPECT_FLOAT_EQ(cadre.Reel(4), 6.0f); // scaled
    EXPECT_EQ(cadre.Entier(12), 6);
    const EnregistrementModele& decalee = cadre.enregistrements.at(13).at(0);
    EXPECT_EQ(decalee.Entier(1), 1024);
    EXPECT_EQ(decalee.enregistrements.at(4).at(0).Entier(2), 2);
    // Five integers into words 2, 3, 5, 7, 6, then six into 8 to 13.
    EXPECT_EQ(decalee.Entier(2), 20);
    EXPECT_EQ(decalee.Entier(3), 21);
    EXPECT_EQ(decalee.Entier(5), 22);
    EXPECT_EQ(decalee.Entier(7), 23);
    EXPECT_EQ(decalee.Entier(6), 24);
    EXPECT_EQ(decalee.Entier(13), 30);
}

TEST_F(EntitesModele, ComptesMensongersEtCodesInconnus)
{
    // A polyline that announces more points than the file holds, a surface grid of 2^20 by
    // 2^20 sub-records, a negative count, a code of no table: nothing is read.
    const struct {
        std::vector<uint32_t> mots;
        int code;
    } cas[] = {{{1000, 0, 0}, 512}, {{1u << 20, 1u << 20, 0, 0}, 48}, {{0xFFFFFFFFu, 0, 0, 0, 0}, 16}, {{1, 2, 3}, 99}};
    for (const auto& c : cas) {
        mots = c.mots;
        EXPECT_EQ(LitEntiteModele(k, Fichier(), 1.0f, c.code, 0, 0), nullptr) << c.code;
    }
    // A true count: three points.
    mots.clear();
    I(1);
    for (float v : {1.0f, 2.0f, 3.0f}) R(v);
    const auto e = LitEntiteModele(k, Fichier(), 10.0f, 512, 0, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->reels.at(2), (std::vector<float>{10, 20, 30}));
}
