// The Initialisation chapter of a plan of the earlier generation: what is read, how the
// counts are bounded, and what a conversion without a usable machine carries over.
#include <gtest/gtest.h>

#include <string>

#include "core/files/NCFile.h"
#include "machine/running/NCMachineEnviron.h"
#include "plan/elements/NCGammeInitialisation2000.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// The chapter's lines read with the older reader.
void Lit(NCGammeInitialisation2000& ancien, const std::string& lignes)
{
    DossierTemporaire dossier;
    dossier.Ecrit("g.txt",
                  "[[gamme]]\n[Version]\nVersion ft = 0.2\nVersion = 1.0\n[element gamme initialisation]\n" + lignes);
    NCFile fichier;
    ASSERT_EQ(fichier.LitChapitres(dossier.Win("g.txt"), 0), 0);
    ASSERT_EQ(fichier.EchangeSection("element gamme initialisation"), 2);
    EXPECT_EQ(ancien.Echange(fichier), 4);
}

} // namespace

TEST(NCGammeInitialisation2000, ReadsItsListsRowsAndSwitches)
{
    NCGammeInitialisation2000 ancien;
    Lit(ancien, "corr longueur taille = 2\ncorr longueur 0 = 1,12.5\ncorr longueur 1 = 4,-3\n"
                "origine nb = 0\nOrigine 0 = 1;2;3\nOrigine 1 = 9;9;9\norigine sel = 1\n"
                "variable1 taille = 1\nvariable1 0 = 7, 2.5\n"
                "opskip taille = 3\nopskip 0 = 1,0\nopskip 1 = 0,1\nopskip 2 = 5,0\n");
    ASSERT_EQ(ancien.GetLongueurs().size(), 2u);
    EXPECT_EQ(ancien.GetLongueurs()[1].numero, 4);
    EXPECT_FLOAT_EQ(ancien.GetLongueurs()[1].valeur, -3.0f);
    // "origine nb" 0 reads row 0 only; a short row leaves the rest at 0.
    const NCFileVariable2000& v = ancien.GetVariables();
    EXPECT_EQ(v.nombreOrigines, 0u);
    EXPECT_FLOAT_EQ(v.origines[0][2], 3.0f);
    EXPECT_FLOAT_EQ(v.origines[0][3], 0.0f);
    EXPECT_FLOAT_EQ(v.origines[1][0], 0.0f);
    EXPECT_EQ(v.selection, 1u);
    ASSERT_EQ(v.variables1.size(), 1u);
    EXPECT_EQ(v.variables1[0].numero, 7);
    // Any non-zero switch is true.
    ASSERT_EQ(ancien.GetOpskips().size(), 3u);
    EXPECT_TRUE(ancien.GetOpskips()[0].premier);
    EXPECT_FALSE(ancien.GetOpskips()[1].premier);
    EXPECT_TRUE(ancien.GetOpskips()[1].second);
    EXPECT_TRUE(ancien.GetOpskips()[2].premier);
}

TEST(NCGammeInitialisation2000, CountsAreBoundedByTheTablesAndTheLines)
{
    NCGammeInitialisation2000 ancien;
    Lit(ancien, "origine nb = 4000000000\nOrigine 249 = 5\ncorr rayon taille = 4000000000\ncorr rayon 0 = 2,3\n"
                "variable2 taille = 2\nvariable2 0 = pas un nombre\n");
    EXPECT_EQ(ancien.GetVariables().nombreOrigines, 249u);
    EXPECT_FLOAT_EQ(ancien.GetVariables().origines[249][0], 5.0f);
    EXPECT_TRUE(ancien.GetVariables().variables2.empty());
}

TEST(NCGammeInitialisation2000, WithoutAMachineOnlyFlagsTextsAndProgramLinesAreCarried)
{
    NCGammeInitialisation2000 ancien;
    Lit(ancien, "corr longueur taille = 1\ncorr longueur 0 = 1,12.5\nopskip taille = 1\nopskip 0 = 1,0\n"
                "definition origine = 1\ndefinition outil = 1\nnumero outil = 12\n"
                "init prog = G90 G54<saut>  M6 T12<saut>G0 Z100\nuse prog principal = 1\nprog principal = piece.iso\n");
    NCMachineEnviron environnement(nullptr);
    environnement.AjouteBloc("ancien");
    EXPECT_FALSE(ancien.Convertit(environnement));
    EXPECT_EQ(environnement.GetCorrectors().GetNombre(), 0u);
    EXPECT_EQ(environnement.GetNbOpskips(), 0);
    EXPECT_TRUE(environnement.IsUseOrigines());
    EXPECT_TRUE(environnement.m_bNewTool);
    EXPECT_EQ(environnement.m_nTool, 12);
    EXPECT_TRUE(environnement.m_bNewProg);
    EXPECT_EQ(environnement.m_prog, "piece.iso");
    // "<saut>" stands for a stored line break (CR LF): three lines, the leading blanks of the
    // second dropped; the earlier blocks are gone.
    ASSERT_EQ(environnement.GetNbBlocs(), 3);
    EXPECT_STREQ(environnement.GetBloc(0), "G90 G54");
    EXPECT_STREQ(environnement.GetBloc(1), "M6 T12");
    EXPECT_STREQ(environnement.GetBloc(2), "G0 Z100");
}
