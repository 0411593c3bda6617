/*
 * Checks a controller environment by itself, with each NCMachineEnviron built on a null pointer.
 * The tests fill its variables, blocks, correctors, switches and origins, save them, compare the
 * text key by key and load it into another environment that already holds variables. A handwritten
 * file covers the case where origins are not in use. The last test works on the origin table
 * alone, without a file.
 */
#include "machine/running/NCMachineEnviron.h"

#include <gtest/gtest.h>

#include <string>

#include "machine/running/NCMachineMove.h"
#include "machine/running/tests/EnvironnementMachine.h"

namespace {

using NCMachineEnvironFichier = EnvironnementMachine;

CValeur Valeur(const char* nom, int n)
{
    CValeur v(nom);
    v.SetValeur(n);
    return v;
}

TEST(NCMachineEnviron, VariablesByExactNameAndNumberedBlocks)
{
    NCMachineEnviron e(nullptr);
    e.SetVariable(Valeur("VAR", 1));
    e.SetVariable(Valeur("var", 2));
    // The name is found with its exact case, so this replaces the 1 at index 0 by 3 and leaves
    // "var" as a second variable.
    e.SetVariable(Valeur("VAR", 3));
    ASSERT_EQ(e.GetNbVariables(), 2);
    EXPECT_EQ(e.GetVariable(0)->GetEntier(), 3);
    EXPECT_STREQ(e.GetVariable(1)->GetNom(), "var");
    EXPECT_EQ(e.GetVariable(2), nullptr);
    EXPECT_EQ(e.GetVariable(-1), nullptr);
    for (const char* b : {"G0 X0", "G1 Y1", "M30"}) e.AjouteBloc(b);
    EXPECT_STREQ(e.GetBloc(2), "M30");
    EXPECT_EQ(e.GetBloc(3), nullptr);
    e.AjouteOpskip(true);
    // The switch comes back by pointer, so null can mean "no such switch", which is not the same
    // as a switch that is false.
    EXPECT_TRUE(*e.GetOpskip(0));
    EXPECT_EQ(e.GetOpskip(1), nullptr);
    e.Vide();
    EXPECT_EQ(e.GetNbVariables() + e.GetNbBlocs() + e.GetNbOpskips(), 0);
}

TEST_F(NCMachineEnvironFichier, FileRoundTripWithOrigins)
{
    NCMachineEnviron e(nullptr);
    e.SetUseOrigines(true);
    // The sizes must come first: SetValeur ignores an index outside the table, and 2 x 3 gives the
    // indexes 0 to 5 filled below.
    ASSERT_TRUE(e.GetOrigines().Dimensionne(2, 3));
    e.GetOrigines().SetMachorg(1);
    for (int i = 0; i < 6; ++i) e.GetOrigines().SetValeur(i, 1.5 * i);
    e.SetVariable(Valeur("N1", 12));
    for (const char* b : {"G0 X0", "G1 Y1", "M30"}) e.AjouteBloc(b);
    NCCorrector* c = e.GetCorrectors().AjouteElement();
    c->m_outil.SetValeur(3);
    // Value and validity are set separately; the file writes both.
    c->m_outil.SetValide();
    c->m_correcteur.SetValeur(2);
    c->m_correcteur.SetValide();
    c->m_valeurs[0].SetValeur(10.5f);
    c->m_valeurs[0].SetValide();
    e.AjouteOpskip(false);
    e.AjouteOpskip(true);
    e.m_bNewTool = true;
    e.m_nTool = 7;
    e.m_bNewProg = true;
    e.m_prog = "O1000";
    const CString chemin = m_Dossier.Win("variables/env.var");
    ASSERT_EQ(e.SauveSous(chemin), 0);

    const std::string t = m_Dossier.Lit("variables/env.var");
    // Searching backwards from position 0 can only match at the very start, so this tests that the
    // text begins with the title.
    EXPECT_EQ(t.rfind("[[Variable Orvanix]]", 0), 0u);
    // The table's own sizes are written, with or without a controller.
    EXPECT_EQ(Cle(t, "norg"), "2");
    EXPECT_EQ(Cle(t, "nreg"), "3");
    EXPECT_EQ(Cle(t, "machorg"), "1");
    EXPECT_NE(Cle(t, "orgs5"), "(missing)");
    EXPECT_EQ(Cle(t, "orgs6"), "(missing)");
    // The key counts blocks from 0, the label inside the value from 1 on three digits.
    EXPECT_EQ(Cle(t, "blocs ISO 0"), "bloc001=\"G0 X0\"");
    EXPECT_EQ(Cle(t, "blocs ISO 2"), "bloc003=\"M30\"");
    // Each pair is a validity flag and its value: 1,3 is the tool, 1,2 the corrector, 1,10.500000
    // the first value; values never set give 0,0.000000.
    EXPECT_EQ(
        Cle(t, "tab_correctors 0"),
        "CORR:1,3,1,2,1,10.500000,0,0.000000,0,0.000000,0,0.000000,0,0.000000,0,0.000000,0,0.000000,0,0.000000,0,0");
    // The mode was not set in this test; the -1 written here is read back below as the unsigned
    // 0xFFFFFFFF.
    EXPECT_EQ(Cle(t, "m_rapide_mode"), "-1");

    NCMachineEnviron l(nullptr);
    // Five variables already present show what loading does to a list longer than the file's.
    for (int i = 0; i < 5; ++i) l.SetVariable(Valeur(("old" + std::to_string(i)).c_str(), i));
    ASSERT_EQ(l.Charge(chemin), 0);
    EXPECT_TRUE(l.IsUseOrigines());
    EXPECT_TRUE(l.GetOrigines().IsDimension(2, 3));
    EXPECT_EQ(l.GetOrigines().GetMachorg(), 1);
    EXPECT_DOUBLE_EQ(l.GetOrigines().GetValeur(5)->GetReel(), 7.5);
    // One variable read over five: the first is overwritten, none is removed.
    ASSERT_EQ(l.GetNbVariables(), 5);
    EXPECT_STREQ(l.GetVariable(0)->GetNom(), "N1");
    EXPECT_EQ(l.GetVariable(0)->GetEntier(), 12);
    EXPECT_STREQ(l.GetVariable(4)->GetNom(), "old4");
    EXPECT_STREQ(l.GetBloc(1), "G1 Y1");
    ASSERT_EQ(l.GetCorrectors().GetNombre(), 1u);
    EXPECT_EQ(l.GetCorrectors().Element(0)->m_valeurs[0].GetValeur(), 10.5f);
    EXPECT_FALSE(l.GetCorrectors().Element(0)->m_valeurs[1].IsValide());
    ASSERT_EQ(l.GetNbOpskips(), 2);
    EXPECT_TRUE(*l.GetOpskip(1));
    EXPECT_TRUE(l.m_bNewTool);
    EXPECT_EQ(l.m_nTool, 7);
    EXPECT_EQ(l.m_prog, "O1000");
    EXPECT_EQ(l.m_nRapideMode, 0xFFFFFFFFu);
}

TEST_F(NCMachineEnvironFichier, WithoutUseOrgNoOriginIsReadAndNoSwitchCountLeavesNone)
{
    m_Dossier.Ecrit("variables/e.var",
                    "[[Variable Orvanix]]\n[Version]\nVersion ft = 0.2\nVersion = 1.0\nnorg = 1\nnreg = 2\n"
                    "machorg = 4\norgs0 = INIORGS[1,1]=2.5\nopskips taille = 0\n");
    NCMachineEnviron e(nullptr);
    // A switch present before loading shows that a count of 0 empties this list, unlike the
    // variables, which outlive a shorter file.
    e.AjouteOpskip(true);
    ASSERT_EQ(e.Charge(m_Dossier.Win("variables/e.var")), 0);
    EXPECT_FALSE(e.IsUseOrigines());
    // The sizes 1 x 2 are taken from the file, but its machorg of 4 and its value of 2.5 are
    // passed over because nothing there turns the origins on.
    EXPECT_EQ(e.GetOrigines().GetMachorg(), 0);
    EXPECT_TRUE(e.GetOrigines().IsDimension(1, 2));
    EXPECT_DOUBLE_EQ(e.GetOrigines().GetValeur(0)->GetReel(), 0.0);
    EXPECT_EQ(e.GetNbOpskips(), 0);
}

TEST(NCOriginesInitiales, SizesValuesAndComparison)
{
    NCOriginesInitiales a, b;
    EXPECT_FALSE(a == b);
    EXPECT_EQ(a.GetNbOrigines(), 0);
    a.SetValeur(0, 1.0); // no table: nothing
    ASSERT_TRUE(a.Dimensionne(2, 3));
    CMacroVar* variable = a.GetVariable();
    EXPECT_STREQ(variable->GetTexteNomComplet(), "INIORGS");
    EXPECT_EQ(a.GetNbOrigines(), 2);
    // Index 5 is the last of 2 x 3; the calls with 6 and -1 are ignored.
    a.SetValeur(5, 4.0);
    a.SetValeur(6, 9.0);
    a.SetValeur(-1, 9.0);
    EXPECT_DOUBLE_EQ(a.GetValeur(5)->GetReel(), 4.0);
    EXPECT_EQ(a.GetValeur(6), nullptr);
    EXPECT_FALSE(a == b);
    NCOriginesInitiales c;
    a.SetMachorg(2);
    c = a; // the missing variable is made
    EXPECT_TRUE(c.IsDimension(2, 3));
    EXPECT_EQ(c.GetMachorg(), 2);
    EXPECT_DOUBLE_EQ(c.GetValeur(5)->GetReel(), 4.0);
    ASSERT_TRUE(b.Dimensionne(2, 3));
    // Equal although a holds 4.0 at index 5 and b only zeros: sizes alone count.
    EXPECT_TRUE(a == b);
    b = a;
    EXPECT_DOUBLE_EQ(b.GetValeur(5)->GetReel(), 4.0);
    // Resized, not replaced.
    ASSERT_TRUE(a.Dimensionne(4, 3));
    EXPECT_EQ(a.GetVariable(), variable);
    EXPECT_TRUE(a.IsDimension(4, 3));
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a.Dimensionne(-1, 3));
    EXPECT_FALSE(a.Dimensionne(100000, 100000));
    // A refused size leaves the table as it was.
    EXPECT_TRUE(a.IsDimension(4, 3));
}

} // namespace
