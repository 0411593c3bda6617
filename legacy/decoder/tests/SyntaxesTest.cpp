// The syntax readers of the controller families, through the configuration's type line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "legacy/decoder/tests/NoyauDonnees.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/ConfigurationControleur.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

// Each test opens its own kernel and closes it in TearDown. Inside one test the kernel is shared
// by successive Charge calls, so whatever a load does not reset carries over to the next one.
struct Syntaxe : testing::Test {
    NoyauDonnees donnees;
    NoyauAncien k;
    void SetUp() override { ASSERT_EQ(donnees.Ouvre(k), 0); }
    void TearDown() override { FermeNoyau(k); }
    // The decoder codes go back to their defaults before the single configuration line is read, so
    // a slot the family's reader leaves alone shows its default and not the previous family's
    // entry.
    void Charge(const char* controleur)
    {
        DefautsCodesDecodeur(k);
        LitLignesConfiguration(k, std::string("controleur=") + controleur + "\n");
    }
    const EntreeCode& Slot(int s) const { return k.decodeur.codes[s]; }
};

} // namespace

TEST_F(Syntaxe, TablesDeChaqueFamille)
{
    const struct {
        const char* nom;
        int type, nbCodes;
        int c229; // -1: the reader does not write it
    } cas[] = {
        {"NUM760", 1, 73, 19},    {"FANUC", 4, 87, '%'},  {"MAZAK", 10, 87, '%'},     {"FIDIA", 3, 25, '%'},
        {"MAHO", 5, 44, 4},       {"HEIDEN", 6, 46, '%'}, {"SINUMERIK", 15, 43, '%'}, {"SINUM850M", 15, 43, '%'},
        {"SINUM8M", 14, 36, '%'}, {"PLASMA", 12, 46, -1}, {"GENELEC", 13, 34, -1},
    };
    for (const auto& c : cas) {
        Charge(c.nom);
        EXPECT_EQ(Type(k), c.type) << c.nom;
        EXPECT_EQ(k.decodeur.nbCodes, c.nbCodes) << c.nom;
        // PLASMA and GENELEC carry -1, so for them the end-of-tape character is not compared.
        if (c.c229 >= 0) {
            EXPECT_EQ(Dec(k).cfg.caractereFinBande, c.c229) << c.nom;
        }
    }
}

TEST_F(Syntaxe, LignesParticulieresDesFamilles)
{
    // Taken once and read after every load below, so the loads must fill the G table in place.
    const FonctionG* g = k.decodeur.fonctionsG;
    Charge("NUM760");
    EXPECT_EQ(Slot(28).fonction, FN_RAD);
    EXPECT_EQ(Slot(28).parametre, 13);
    // The rank in the table is not the G number: with NUM760, rank 86 holds G88 and rank 88 holds
    // G86.
    EXPECT_EQ(g[86].numero, 88.0f);
    EXPECT_EQ(g[88].numero, 86.0f);
    // LIMS is looked up by its letters because its slot is not fixed here; function and format
    // must match in the same entry.
    bool lims = false;
    for (int s = 0; s < k.decodeur.nbCodes; ++s)
        if (std::strcmp(Slot(s).lettres, "LIMS") == 0) lims = Slot(s).fonction == FN_SSMAX && Slot(s).format == 6;
    EXPECT_TRUE(lims);

    Charge("FANUC");
    EXPECT_EQ(Slot(23).fonction, -2); // not written: a free entry after the defaults
    // Four separate entries must carry exactly the letter I; strcmp gives 0 on a match, which adds
    // 1.
    int i = 0;
    for (int s = 0; s < k.decodeur.nbCodes; ++s) i += std::strcmp(Slot(s).lettres, "I") == 0;
    EXPECT_EQ(i, 4);
    EXPECT_FLOAT_EQ(g[7].numero, 12.1f);
    EXPECT_FLOAT_EQ(g[8].numero, 13.1f);
    EXPECT_FLOAT_EQ(g[117].numero, 51.1f);
    EXPECT_FLOAT_EQ(g[118].numero, 50.1f);

    Charge("HEIDEN");
    EXPECT_EQ(Dec(k).cfg.codeSansLettres, 31);
    EXPECT_EQ(Slot(31).fonction, FN_OP_EGAL);
    EXPECT_EQ(Slot(10).suivant, 13);
    EXPECT_EQ(Slot(13).suivant, 14);
    EXPECT_EQ(Slot(22).suivant, 36);
    EXPECT_EQ(Dec(k).cfg.caracteresCommentaires[4], ';');

    Charge("MAHO");
    EXPECT_EQ(Slot(21).fonction, FN_MM);
    EXPECT_EQ(Slot(21).nombre, 1);
    EXPECT_EQ(g[157].numero, 87.0f);

    Dec(k).cfg.caractereDebutBande = '!';
    Charge("FIDIA");
    EXPECT_EQ(g[82].numero, -2.0f);
    EXPECT_EQ(g[87].numero, -2.0f);

    Charge("SINUMERIK");
    EXPECT_STREQ(Slot(18).lettres, "MPF");
    EXPECT_EQ(Slot(18).fonction, FN_PRG_1);
    EXPECT_STREQ(Slot(19).lettres, "%SPF");
    Charge("SINUM8M");
    EXPECT_STREQ(Slot(18).lettres, "%");
    EXPECT_EQ(Dec(k).cfg.codeSansLettres, 21);
    EXPECT_EQ(Slot(16).suivant, 22);

    Charge("PLASMA");
    EXPECT_EQ(Slot(27).fonction, FN_AXE);
    EXPECT_STREQ(Slot(28).lettres, "XYZB");
    EXPECT_EQ(Slot(13).suivant, 14);
    EXPECT_EQ(Slot(14).suivant, 20);

    Charge("GENELEC");
    EXPECT_EQ(g[1].numero, 21.0f);
    EXPECT_EQ(g[11].numero, 1.0f);
    EXPECT_EQ(Dec(k).cfg.avertitLongueurSansPoint, 2);
}

TEST_F(Syntaxe, UnNomInconnuPrendLaSyntaxeParDefaut)
{
    // FANUC is loaded first to give the channel type 4; ACME must then leave that type and still
    // bring 73 entries, the count NUM760 has above.
    Charge("FANUC");
    Charge("ACME");
    EXPECT_EQ(Type(k), 4); // the channel keeps its type
    EXPECT_EQ(k.decodeur.nbCodes, 73);
    // Type 2 runs no syntax reader: the tables stay as they were.
    Charge("FANUC");
    // The line is read without Charge, whose reset to the defaults would hide that the 87 FANUC
    // entries are still there.
    LitLignesConfiguration(k, "controleur=CNTEXT\n");
    EXPECT_EQ(Type(k), 2);
    EXPECT_EQ(k.decodeur.nbCodes, 87);
}
