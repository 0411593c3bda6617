/*
 * Checks how macro lines and program blocks are cut into coloured runs. Definition writes a small
 * control file, loads it into a controller and turns the runs of one line of macro T into a
 * string, which the first two tests compare with tables of expected strings. The third test uses
 * the controller's local context instead and colours a block built by hand, before and after the
 * skip mask is set. The tables mean nothing unless the definition loaded, so charge is asserted
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/macros/CMacro.h"
#include "controller/macros/ColorationMacro.h"
#include "controller/ulvo/CBloc.h"
#include "controller/ulvo/CUlvo.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// A controller whose definition declares a few variables and the function F, and the macro T
// made of the lines given.
struct Definition {
    // The options go in front of the first MACRO as lines of their own, so they must end with a
    // line feed. corps needs none, because one is added before ENDMACRO.
    explicit Definition(const std::string& corps, const std::string& options = "")
    {
        const std::string chemin = dossier.Fichier("control.lvo", options +
                                                                      "MACRO=F(X)\nMRETURN(X*2)\nENDMACRO\n"
                                                                      "DECLARE INT A,B,I\nDECLARE STRING S\n"
                                                                      "MACRO=T\n" +
                                                                      corps + "\nENDMACRO\n");
        charge = ulvo.LitDefinition(chemin.c_str(), "essai");
    }
    // The runs of line n (from 0) of T as "kind:text" pieces, each piece the text from its
    // run to the next one.
    std::string Runs(int n)
    {
        CMacro* t = ulvo.TrouveMacroNom("T");
        if (!t) return "no macro";
        CMacroLine* ligne = t->GetPremiereLigne();
        // Going past the last line leaves ligne null, which ends the loop and gives "no line" as
        // the result.
        for (int i = 0; i < n && ligne; ++i) ligne = ligne->Suivante();
        if (!ligne) return "no line";
        std::vector<SegmentCouleur> runs;
        EXPECT_EQ(t->ColoreLigne(ligne, runs), ligne);
        const std::string texte = ligne->m_texte;
        std::string r;
        for (size_t i = 0; i < runs.size(); ++i) {
            const size_t debut = size_t(runs[i].position);
            // A run holds where it begins but no length, so it ends where the next one begins and
            // the last takes the rest of the line. Two runs at one position give an empty piece:
            // "B=F(A)+3" starts with "2:" and "13:B", both at 0.
            const size_t fin = i + 1 < runs.size() ? size_t(runs[i + 1].position) : texte.size();
            if (i) r += " ";
            r += std::to_string(runs[i].type) + ":" + texte.substr(debut, fin - debut);
        }
        return r;
    }
    // Members are destroyed in reverse order, so the controller goes before the folder object that
    // its definition file came from.
    DossierTemporaire dossier;
    CUlvo ulvo{nullptr, 0};
    bool charge = false;
};

TEST(ColorationMacro, LinesAreColouredByTheGrammarOfExecution)
{
    Definition d("L1: IF A==1 THEN B=2\n"
                 "# a comment\n"
                 "B=F(A)+3\n"
                 "WHILE (A<3)&&(B>1) DO\n"
                 "FOR I=1 TO 10 DO\n"
                 "S=\"texte\"\n"
                 "GOTO L1\n"
                 "DECLARE INT K[3]=0\n"
                 "IF A== THEN\n"
                 "S=\"ouvert\n"
                 "B=)\n");
    ASSERT_TRUE(d.charge);
    struct Cas {
        int ligne;
        const char* runs;
    } cas[] = {
        {0, "6:L1:  2: 6:IF  12: 13:A 10:== 11:1  6:THEN  13:B 10:= 11:2"},
        {1, "8:# A COMMENT"},
        {2, "2: 13:B 10:= 7:F 10:( 14:A 10:) 10:+ 11:3"},
        {3, "2: 6:WHILE  10:( 12:A<3 10:) 10:&& 10:( 12:B>1 10:)  6:DO"},
        {4, "2: 6:FOR  13:I 6:= 11:1  6:TO  11:10  6:DO"},
        {5, "2: 13:S 10:= 11:\"texte\""},
        {6, "2: 6:GOTO  6:L1"},
        {7, "2: 6:DECLARE  6:INT  13:K 10:[ 11:3 10:] 10:= 11:0"},
        {8, "2: 6:IF  12: 13:A 10:==  16:THEN"},
        {9, "2: 13:S 10:= 16:\"ouvert"},
        {10, "2: 13:B 10:= 16:)"},
    };
    for (const Cas& c : cas) EXPECT_EQ(d.Runs(c.ligne), c.runs) << "line " << c.ligne;
}

TEST(ColorationMacro, ImplicitAssignmentsAndDeclarationRootsAreColouredAsTheyAreRead)
{
    const std::string lignes = "B{A+1}\n"
                               "B{A+1\n"
                               "B 3\n"
                               "DECLARE INT R+[1-5,8-9]\n"
                               "DECLARE INT R+[1-]\n"
                               "DECLARE INT AUTO+[2,3]\n"
                               "DECLARE INT AUTO+\n"
                               "DECLARE INT R+\n";
    Definition implicite(lignes, "OPTIONS=IMPLICITEQ\nEXPR=\"{\",\"}\"\n"), simple(lignes);
    ASSERT_TRUE(implicite.charge);
    ASSERT_TRUE(simple.charge);
    struct Cas {
        Definition* d;
        int ligne;
        const char* runs;
    } cas[] = {
        {&implicite, 0, "2: 13:B 10:{ 13:A 10:+ 11:1 10:}"},
        // The closing text missing: the error run stands at the end of the line.
        {&implicite, 1, "2: 13:B 10:{ 13:A 10:+ 11:1 16:"},
        {&implicite, 2, "2: 13:B  11:3"},
        // Without IMPLICITEQ an assignment needs its "=".
        {&simple, 0, "2: 13:B 16:{A+1}"},
        {&simple, 3, "2: 6:DECLARE  6:INT  13:R 6:+ 10:[ 11:1-5,8-9 10:]"},
        // A range that is not two integers, or an AUTO root without its formats.
        {&simple, 4, "2: 6:DECLARE  6:INT  13:R 6:+ 16:[1-]"},
        {&simple, 5, "2: 6:DECLARE  6:INT  13:AUTO 6:+ 10:[ 11:2,3 10:]"},
        {&simple, 6, "2: 6:DECLARE  6:INT  13:AUTO 6:+ 16:"},
        // A root without ranges accepts every index.
        {&simple, 7, "2: 6:DECLARE  6:INT  13:R 6:+"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.d->Runs(c.ligne), c.runs) << (c.d == &simple ? "" : "IMPLICITEQ ") << "line " << c.ligne;
}

TEST(ColorationMacro, BlocksAreSkippedByTheMaskOrSplitAtTheirDecodingStart)
{
    Definition d("A=1");
    ASSERT_TRUE(d.charge);
    CBloc bloc(1, "/N10 G1 X10", nullptr);
    // Offset 5 is the G of "/N10 G1 X10", and the DEBUT run must stand exactly there.
    bloc.m_courant = bloc.m_texte + 5;
    bloc.m_sauts = 1;
    CMacro* local = d.ulvo.GetContexteLocal();
    std::vector<SegmentCouleur> runs;
    local->ColoreLigneCode(&bloc, runs);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].type, SegmentCouleur::MOT_CLE);
    EXPECT_EQ(runs[1].type, SegmentCouleur::DEBUT);
    EXPECT_EQ(runs[1].position, 5);
    d.ulvo.GetPile().SetMasqueSauts(1);
    // The vector still holds the two earlier runs; a count of 1 shows that the call drops them.
    // The block's skip bit now meets the mask, so its whole text is one comment.
    local->ColoreLigneCode(&bloc, runs);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].type, SegmentCouleur::COMMENTAIRE);
    EXPECT_EQ(runs[0].position, 0);
}

} // namespace
