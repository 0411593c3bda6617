// Services of the block translation: composite words cut by their digit windows, labels of
// a tape level, named blocks, letters of call arguments, the last axis word of a block.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "legacy/decoder/tests/NoyauDonnees.h"
#include "legacy/decoder/Bandes.h"
#include "legacy/decoder/BlocDecodeur.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/MotsBloc.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/ResolutionCodes.h"
#include "legacy/decoder/RunDecodeur.h"
#include "legacy/kernel/NoyauAncien.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// Each test works on its own kernel, opened from the shared test data, and checks the word, label
// and name services directly or through a decoded block. TearDown closes the tapes while the
// kernel that holds them is still open, and before the temporary folder is destroyed with the
// fixture.
struct MotsBloc : testing::Test {
    NoyauDonnees donnees;
    NoyauAncien k;
    DossierTemporaire dossier;
    void SetUp() override { ASSERT_EQ(donnees.Ouvre(k), 0); }
    void TearDown() override
    {
        FermeBandes(k);
        FermeNoyau(k);
    }
};

} // namespace

TEST_F(MotsBloc, FenetresDeChiffres)
{
    FormatMot& f = k.decodeur.formats[5];
    k.decodeur.codes[40].format = 5;
    // Digits are counted from 1 at the left: window 2 to 3 of 12345 gives 23. Window 98 to 99
    // takes the last two, 45, and 0 to 99 the whole number. With 1 to -3, 12 without a point gives
    // result 0, while 12 with decimals 5 gives 125.
    const struct {
        int premier, dernier, entier, point, decimales, resultat;
        float valeur;
    } cas[] = {
        {2, 3, 12345, 0, 0, 1, 23}, {98, 99, 12345, 0, 0, 1, 45}, {0, 99, 12345, 0, 0, 1, 12345},
        {1, -3, 12, 0, 0, 0, 0},    {1, -3, 12, 1, 5, 1, 125},
    };
    for (const auto& c : cas) {
        f.premierChiffre = c.premier, f.dernierChiffre = c.dernier;
        // Starting from -1 shows that the value is written even when the result is 0, as in the
        // fourth case.
        float v = -1.0f;
        EXPECT_EQ(ExtraitChiffres(k, 40, c.entier, c.point, c.decimales, &v), c.resultat)
            << c.premier << " " << c.dernier;
        EXPECT_EQ(v, c.valeur) << c.premier << " " << c.dernier;
    }
}

TEST_F(MotsBloc, MotsComposesHeiden)
{
    ASSERT_EQ(ChargeConfigurationDecodeur(k, ORVANIX_SOURCE_DIR "/data/legacy/decodeur/heiden.cfg"), 0);
    std::string t = "L1,5 *";
    DecodeBloc(k, t, 0);
    const BlocDecode& b = Dec(k).bloc;
    std::string mots;
    // Words with a negative code are passed over, since the code indexes the table of codes.
    for (int i = 0; i < b.nbMots; ++i)
        if (b.mots[i].code >= 0)
            mots += std::string(NomParCodeFonction(k.decodeur.codes[b.mots[i].code].fonction)) + "=" +
                    std::to_string(int(b.mots[i].valeur)) + " ";
    // The label call and its repeat count from one written number.
    EXPECT_EQ(mots, "PRG1=1 NOACT=0 REP=5 ");
}

TEST_F(MotsBloc, LabelsEtBlocsNommes)
{
    std::ofstream(dossier.Hote("bande.nc")) << "N1\nN2\nN3\n";
    ASSERT_EQ(OuvreBande(k, dossier.Hote("bande.nc").c_str(), 0), 0);
    FILE* f = Dec(k).lec.niveaux[Dec(k).lec.niveau].fichier;
    // The label is noted at the start of the tape, then again after one line is read: the second
    // note replaces the first, so one label remains, at position 3, just past "N1" and its line
    // end.
    NoteLabel(k, 7);
    std::string ligne;
    LitLigneBande(f, ligne);
    NoteLabel(k, 7);
    EXPECT_EQ(Dec(k).nbLabels, 1);
    EXPECT_EQ(PositionLabel(k, 7), 3);
    EXPECT_EQ(PositionLabel(k, 8), -1);

    int a = -1, b = -1;
    EXPECT_EQ(NouveauBlocNomme(k, "Poche", 1, 16, &a), 0);
    // Names match whatever their case: "POCHE" takes over the entry of "Poche", whose data goes
    // from 16 elements to 4.
    EXPECT_EQ(NouveauBlocNomme(k, "POCHE", 2, 4, &b), 0);
    EXPECT_EQ(a, b);
    EXPECT_EQ(Dec(k).blocsNommes.size(), 1u);
    EXPECT_EQ(Dec(k).blocsNommes[0].donnees.size(), 4u);
    EXPECT_EQ(IndexVariableNom(k, "poche"), a);
    EXPECT_EQ(IndexVariableNom(k, ""), -1);

    EXPECT_EQ(FonctionVariableLettre('I'), 604);
    EXPECT_EQ(FonctionVariableLettre('K'), 606);
    EXPECT_EQ(FonctionVariableLettre('D'), 607);
}
