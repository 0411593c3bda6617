// Companion words: the definitions of a configuration and the block check of a run.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "legacy/decoder/Compagnons.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/RunDecodeur.h"
#include "legacy/decoder/tests/NoyauDonnees.h"

namespace {

// Each test appends its own companion lines to the stock FANUC configuration and loads the result
// through the real loader. One test then inspects the parsed definitions, the other decodes a
// short tape and reads the run's report.
struct Compagnons : EssaiNoyauRun {
    void Configure(const std::string& suite)
    {
        std::ifstream f(ORVANIX_SOURCE_DIR "/data/legacy/decodeur/fanuc.cfg");
        const std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
        // closed before the loader opens it.
        std::ofstream(dossier.Hote("c.cfg")) << texte << suite;
        // A fatal assertion in a helper returns from the helper only; the calling test would carry
        // on with whatever was loaded.
        ASSERT_EQ(ChargeConfigurationDecodeur(k, dossier.Hote("c.cfg")), 0);
    }
};

} // namespace

TEST_F(Compagnons, DefinitionsLues)
{
    Configure("compagnons=G81:Z,R,X9\ncompagnons=M\n");
    const ConfigurationControleur& c = Dec(k).cfg;
    ASSERT_EQ(c.nbDefinitions, 2);
    const DefinitionCompagnons& g81 = c.definitions[0];
    // The head is held as an index into the decoder's code table, with its number kept apart: G81
    // gives the G entry and 81.
    EXPECT_EQ(k.decodeur.codes[g81.tete].fonction, 0);
    EXPECT_EQ(g81.numeroTete, 81);
    // X9: an axis word has no number; the two others are the Z and R words.
    ASSERT_EQ(g81.nbCompagnons, 3);
    EXPECT_EQ(std::string(k.decodeur.codes[g81.compagnons[1]].lettres), "R");
    EXPECT_EQ(g81.numeros[2], -1);
    // A head written without a number, like the bare M, gets -1, and without a colon it has no
    // companions.
    EXPECT_EQ(c.definitions[1].numeroTete, -1);
    EXPECT_EQ(c.definitions[1].nbCompagnons, 0);
    // Emptying the table first makes the count below 1 rather than 3.
    RazDefinitions586(k);
    std::string horsPlage;
    LitDefinition586(k, "M6:T", horsPlage);
    EXPECT_EQ(horsPlage, "");
    EXPECT_EQ(Dec(k).cfg.nbDefinitions, 1);
}

TEST_F(Compagnons, BlocSansSonCompagnon)
{
    Configure("compagnons=G81:R\n");
    // N2 has G81 without R, while N3 carries R2., so just one block is to be reported.
    std::ofstream(dossier.Hote("b.nc")) << "%\nO1\nN1 G0 X0. Y0. Z5.\nN2 G81 X10. Y10. Z-5.\nN3 G81 X20. Z-5. R2.\n"
                                           "N4 G80\n%\n";
    const ResultatDecodage r = DecodeBandeComplete(k, dossier.Hote("b.nc"), 100);
    int signales = 0;
    for (const std::string& l : r.rapport)
        if (l.find("Missing companion word") != std::string::npos) {
            ++signales;
            EXPECT_EQ(l, "[1] N2 Missing companion word  ->R<- after ->G81<-");
        }
    EXPECT_EQ(signales, 1);
}
