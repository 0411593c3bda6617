// Correctors looked up in the older decoder's variable space, its registers and tables, and
// their reset at the start of a kernel run.
#include "engines/zbuffer/tooltable/ZBDecodeurAncien.h"

#include <gtest/gtest.h>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/tests/NoyauZB.h"
#include "engines/zbuffer/tooltable/ZBTableOutils.h"

using zbtest::RunNoyau;

namespace {

// A cutter of radius 5 in row 0 with corrector 3.
struct Correcteurs : testing::Test {
    Correcteurs()
    {
        // The arguments after the row are length 50, radius 5 and corner radius 0; the tests below
        // rely on the first two.
        ZBDefinitFraise(k, 0, 50, 5, 0);
        k.ZBOutils->lignes[0].correcteur = -3; // its magnitude counts
    }
    // The mode stays set in the kernel after the call, so a later ZBCorrectionRayon or
    // ZBValeurCorrecteur works in the mode of the last Rayon call.
    float Rayon(int mode)
    {
        ZBFixeCorrecteurs(k, mode, 0);
        return ZBRayonCorrige(k, 0);
    }
    // Must stay declared before k: members are initialised in declaration order and k binds to a
    // part of noyau.
    RunNoyau noyau;
    ZBEtatNoyau& k = noyau.k;
};

TEST_F(Correcteurs, ACorrectorNotFoundLeavesTheRadiusAsTheModeSays)
{
    EXPECT_FLOAT_EQ(Rayon(1), 5.0f);
    EXPECT_FLOAT_EQ(Rayon(2), 5.0f);
    EXPECT_FLOAT_EQ(Rayon(3), 5.0f); // the nominal radius
    EXPECT_FLOAT_EQ(ZBValeurCorrecteur(k, 0, 0), 0.0f);
    // The last Rayon call left mode 3, so mode 2 is set again before the remaining lookups.
    ZBFixeCorrecteurs(k, 2, 0);
    EXPECT_FLOAT_EQ(ZBValeurCorrecteurOpposee(k, 0, 3), 0.0f);
    EXPECT_FLOAT_EQ(ZBCorrectionRayon(k, 0), 0.0f);
}

TEST_F(Correcteurs, AFoundCorrectorIsTakenOffTheRadiusInModeTwoAndReplacesItInModeThree)
{
    float valeur = 0.2f;
    // Number 3 matches the magnitude of the row's -3. The record holds a pointer to the local
    // valeur, which must therefore outlive every lookup made through it.
    k.ZBDecodeur.declarees.push_back({3, 'R', &valeur, nullptr, 0.0f});
    EXPECT_NEAR(Rayon(2), 4.8f, 1e-6f);
    // Still in mode 2 from the line above: the correction is the corrected radius less the nominal
    // one, 4.8 - 5 = -0.2.
    EXPECT_NEAR(ZBCorrectionRayon(k, 0), -0.2f, 1e-6f);
    EXPECT_NEAR(Rayon(3), 0.2f, 1e-6f);
    valeur = 0.3f; // the record follows the declared variable's value
    EXPECT_NEAR(Rayon(3), 0.3f, 1e-6f);

    // Without a declared variable: the wear family, then the second family added.
    k.ZBDecodeur.declarees.clear();
    // Class 2 is emptied along with the declarations so that no record made by the lookups above
    // can still answer for corrector 3.
    k.ZBDecodeur.variables[2].clear();
    k.ZBDecodeur.baseUsure = 100;
    k.ZBDecodeur.baseCorrecteurs = 200;
    // A family's variable is its base plus the corrector number: 100 + 3 = 103 for wear and 200 +
    // 3 = 203 for the second family, both in class 4. Their sum, 0.1 + 0.05 = 0.15, is what mode 3
    // returns and mode 2 subtracts.
    ASSERT_TRUE(ZBFixeVariable(k, 4, 103, 0.1f));
    EXPECT_NEAR(Rayon(3), 0.1f, 1e-6f);
    ASSERT_TRUE(ZBFixeVariable(k, 4, 203, 0.05f));
    EXPECT_NEAR(Rayon(3), 0.15f, 1e-6f);
    EXPECT_NEAR(Rayon(2), 4.85f, 1e-6f);
    // The second family alone starts from the nominal radius in mode 3.
    k.ZBDecodeur.baseUsure = -1;
    // A base of -1 switches the wear family off. With no wear value to replace it, the nominal
    // radius stays and the second family is added: 5 + 0.05 = 5.05.
    EXPECT_NEAR(Rayon(3), 5.05f, 1e-6f);
}

TEST_F(Correcteurs, VariablesComeFromDeclarationsAndRegistersAndAreMadeOnce)
{
    int entier = 7;
    k.ZBDecodeur.declarees.push_back({10, 'I', nullptr, &entier, 0.0f});
    k.ZBDecodeur.declarees.push_back({11, '?', nullptr, nullptr, 0.0f});
    EXPECT_EQ(ZBIndexVariableDeclaree(k, 10), 0);
    // -2 marks a number that is declared but has kind '?' and no value to point at, while -1 marks
    // one that is not declared. ZBVariableNC returns null for the first case too.
    EXPECT_EQ(ZBIndexVariableDeclaree(k, 11), -2);
    EXPECT_EQ(ZBIndexVariableDeclaree(k, 12), -1);
    const ZBVariableNCAncienne* v = ZBVariableNC(k, 1, 2, 10);
    ASSERT_NE(v, nullptr);
    EXPECT_FLOAT_EQ(ZBValeurVariable(v), 7.0f);
    // The second lookup must return the same record, not another one with an equal value, hence
    // the comparison of pointers.
    EXPECT_EQ(ZBVariableNC(k, 1, 2, 10), v);
    EXPECT_EQ(ZBVariableNC(k, 1, 2, 11), nullptr);
    EXPECT_EQ(ZBVariableNC(k, 1, 4, 500), nullptr);
    EXPECT_FLOAT_EQ(ZBValeurVariable(nullptr), 0.0f);

    // Registers: the block number, an axis of either side, the current tool's length.
    ZBDecodeurAncien& d = k.ZBDecodeur;
    d.registreBloc = 900;
    d.blocCourant = 42;
    // Registers are numbered by the axis held in the slot, not by the slot: slot 2 holds axis 3,
    // so its values are read at 600 + 3 and 700 + 3.
    d.axes[2] = 3;
    d.basePositionsProgramme = 600;
    d.basePositionsMachine = 700;
    d.valeursProgramme[2] = 1.5f;
    d.valeursMachine[2] = -2.0f;
    d.baseGeometrieOutil = 800;
    // Naming row 0 makes it the current tool, from which register 800 takes the length of 50.
    ZBNommeOutil(k, 0, 1, 0, 0, "T1");
    EXPECT_FLOAT_EQ(ZBValeurVariable(ZBVariableNC(k, 1, 4, 900)), 42.0f);
    EXPECT_FLOAT_EQ(ZBValeurVariable(ZBVariableNC(k, 1, 4, 603)), 1.5f);
    EXPECT_FLOAT_EQ(ZBValeurVariable(ZBVariableNC(k, 2, 4, 703)), -2.0f);
    EXPECT_FLOAT_EQ(ZBValeurVariable(ZBVariableNC(k, 1, 4, 800)), 50.0f);
    // Variable 603 was already read as 1.5 above; reading it again as 1500 shows that its value is
    // worked out at each lookup, here in thousandths.
    d.milliemes = 1;
    EXPECT_FLOAT_EQ(ZBValeurVariable(ZBVariableNC(k, 1, 4, 603)), 1500.0f);
}

TEST_F(Correcteurs, AFullClassTableIsReportedAndAddsAStatusRecord)
{
    for (int i = 0; i < ZB_MAX_VARIABLES_CLASSE; ++i) ASSERT_TRUE(ZBFixeVariable(k, 5, i, 1.0f));
    EXPECT_TRUE(ZBFixeVariable(k, 5, 0, 2.0f)); // an existing record is changed
    // A full class refuses only new numbers: the change to number 0 above succeeds, while this one
    // fails, sets message 105 and leaves a single status record of kind 3.
    EXPECT_FALSE(ZBFixeVariable(k, 5, ZB_MAX_VARIABLES_CLASSE, 1.0f));
    EXPECT_EQ(k.ZBDernierMessage, 105);
    ASSERT_EQ(k.ZBDecodeur.enregistrements.size(), 1u);
    EXPECT_EQ(k.ZBDecodeur.enregistrements[0].genre, 3);
}

TEST_F(Correcteurs, BlockNumbersAndNumberPositionsComeFromTheirTables)
{
    ZBDecodeurAncien& d = k.ZBDecodeur;
    EXPECT_EQ(ZBNumeroBloc(k, 5), -1); // no table
    // Each entry is the first index of a block, and a lookup takes the last entry not above the
    // index: 9 still belongs to block 1, 10 opens block 2, and 25, past the last entry, stays in
    // block 3.
    d.indexEnregistrements = {0, 10, 20};
    d.blocs = {1, 2, 3};
    struct Cas {
        int index, bloc;
    };
    for (const Cas& c : {Cas{-1, -1}, Cas{0, 1}, Cas{9, 1}, Cas{10, 2}, Cas{25, 3}})
        EXPECT_EQ(ZBNumeroBloc(k, c.index), c.bloc) << c.index;
    d.numeros[4] = 77;
    // The result is the slot plus one, so slot 4 gives 5 and 0 is free to mean not found.
    EXPECT_EQ(ZBIndexNumero(k, 77), 5);
    EXPECT_EQ(ZBIndexNumero(k, 78), 0);
    EXPECT_EQ(ZBIndexNumero(k, 0), 0);
}

TEST_F(Correcteurs, TheStartOfAKernelRunEmptiesTheDecoderAndResetsTheNoseMap)
{
    // Each state checked below is first given a value other than its reset one, so that a reset
    // left out would show.
    ZBFixeVariable(k, 2, 3, 0.2f);
    k.ZBDecodeur.baseUsure = 100;
    k.ZBDecodeur.indexEnregistrements = {0};
    k.ZBDecodeur.blocs = {1};
    k.ZBCorrespondanceBecs[3] = 8;
    ZBDemarreNoyau(k, nullptr);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(k.ZBCorrespondanceBecs[i], i);
    EXPECT_TRUE(k.ZBDecodeur.variables[2].empty());
    EXPECT_EQ(k.ZBDecodeur.baseUsure, -1);
    EXPECT_EQ(ZBNumeroBloc(k, 0), -1);
}

} // namespace
