// The program edit box: the window of lines it holds around the line worked on, within the
// edit control's limits, and the file written back from the lines around the window and the
// box's text, cut into lines as the control holds them.
#include <string>

#include "plan/elements/NCGammeProgrammeIso.h"
#include "ui/programs/NCEdit.h"
#include "ui/programs/NumerotationBlocs.h"
#include "ui/programs/tests/FenetreVueProgramme.h"

namespace {

std::string Lignes(int n, const std::string& prefixe = "L", int longueur = 0)
{
    std::string t;
    for (int i = 0; i < n; ++i) {
        std::string ligne = prefixe + std::to_string(i);
        if (longueur > 0) ligne.resize(size_t(longueur), 'x');
        t += ligne + "\n";
    }
    return t;
}

class BoiteEdition : public FenetreEssai {
protected:
    void SetUp() override
    {
        FenetreEssai::SetUp();
        m_programme.SetNom("essai.iso");
    }
    // A box on the program, centred on that line, holding its window.
    std::unique_ptr<NCEdit> Ouvre(const std::string& texte, int ligne, bool fenetre = true)
    {
        Ecrit("ISO/essai.iso", texte);
        auto boite = std::make_unique<NCEdit>(ligne, &m_programme, nullptr);
        if (fenetre) {
            EXPECT_TRUE(boite->Cree(CRect(0, 0, 400, 300), m_cadre));
        }
        boite->Positionne(ligne, ligne, 20);
        return boite;
    }

    NCGammeProgrammeIso m_programme;
};

TEST_F(BoiteEdition, TheWindowOfLinesStaysWithinTheBoxsLimitsAroundTheCentreLine)
{
    struct Cas {
        int lignes, longueur, centre, premiere, derniere;
    } cas[] = {
        {1200, 0, 1100, 700, 1199}, // near the end: the last 500 lines
        {1200, 0, 600, 350, 849},   // in the middle: 250 lines either side
        {1200, 0, 10, 0, 499},      // near the start
        {300, 0, 200, 0, 299},      // a short program whole
        // 400 lines of 100 characters: lines leave the end farther from the centre until the
        // text (each line counting its CR LF) fits in 32766 characters.
        {400, 100, 0, 0, 320},
        {400, 100, 399, 79, 399},
    };
    for (const Cas& c : cas) {
        auto boite = Ouvre(Lignes(c.lignes, "L", c.longueur), c.centre, false);
        EXPECT_EQ(boite->GetPremiereChargee(), c.premiere) << c.lignes << " " << c.centre;
        EXPECT_EQ(boite->GetDerniereChargee(), c.derniere) << c.lignes << " " << c.centre;
    }
    // The box shows the window's lines, the line to select selected.
    auto boite = Ouvre(Lignes(1200), 1100);
    CString texte;
    boite->GetWindowText(texte);
    EXPECT_EQ(texte.Left(8), "L700\r\nL7");
    EXPECT_EQ(boite->GetLigneCourante(), 1100);
    CString mot;
    ASSERT_TRUE(boite->LitTexte(1100, 1, 1, mot));
    EXPECT_EQ(mot, "1");
}

TEST_F(BoiteEdition, WritingBackKeepsTheLinesAroundTheWindowAndCutsTheTextIntoLines)
{
    struct Cas {
        const char* texte;
        const char* attendu;
    } cas[] = {
        {"A\r\nB", "A\nB\n"},           // no break at the end: the last line is complete
        {"A\n\n\nB\r\n", "A\n\n\nB\n"}, // three line feeds: two empty lines
        {"A\r\n\r\nB\r\n", "A\n\nB\n"}, // CR LF twice: one empty line
    };
    for (const Cas& c : cas) {
        auto boite = Ouvre(Lignes(1200), 1100);
        const std::string avant = Lignes(700);
        boite->SetWindowText(c.texte);
        EXPECT_FALSE(boite->Enregistre(m_programme.CheminVersionCourante())) << "not modified";
        boite->SetModify(TRUE);
        ASSERT_TRUE(boite->Enregistre(m_programme.CheminVersionCourante())) << c.texte;
        EXPECT_EQ(Lit("ISO/essai.iso"), avant + c.attendu) << c.texte;
        EXPECT_FALSE(Existe("ISO/essai.iso_XXXX"));
    }
}

TEST_F(BoiteEdition, ASecondWriteAfterLinesWereAddedReadsTheRestFromTheNewFile)
{
    auto boite = Ouvre(Lignes(600), 300);
    ASSERT_EQ(boite->GetPremiereChargee(), 50);
    ASSERT_EQ(boite->GetDerniereChargee(), 549);
    // The window's 500 lines become two; the 50 lines after it follow them.
    boite->SetWindowText("X\r\nY\r\n");
    boite->SetModify(TRUE);
    ASSERT_TRUE(boite->Enregistre(m_programme.CheminVersionCourante()));
    boite->SetWindowText("X\r\nY\r\nZ\r\n");
    boite->SetModify(TRUE);
    ASSERT_TRUE(boite->Enregistre(m_programme.CheminVersionCourante()));
    std::string attendu = Lignes(50) + "X\nY\nZ\n";
    for (int i = 550; i < 600; ++i) attendu += "L" + std::to_string(i) + "\n";
    EXPECT_EQ(Lit("ISO/essai.iso"), attendu);
}

TEST_F(BoiteEdition, AFileThatCannotBeWrittenLeavesTheBoxModified)
{
    auto boite = Ouvre(Lignes(10), 0);
    boite->SetWindowText("A");
    boite->SetModify(TRUE);
    EXPECT_FALSE(boite->Enregistre(m_dossier.Win("absent/folder/out.iso")));
    EXPECT_TRUE(boite->GetModify());
    EXPECT_EQ(Lit("ISO/essai.iso"), Lignes(10));
}

TEST_F(BoiteEdition, TheWindowStateSaysWhereAFirstVisibleLineLies)
{
    auto boite = Ouvre(Lignes(1200), 600); // lines 350 to 849, 20 visible
    auto debut = Ouvre(Lignes(1200), 0);   // lines 0 to 499
    auto fin = Ouvre(Lignes(1200), 1199);  // lines 700 to 1199
    EXPECT_EQ(boite->EtatFenetre(400), 0);
    EXPECT_EQ(boite->EtatFenetre(349), 1);
    EXPECT_EQ(debut->EtatFenetre(-1), 2);
    EXPECT_EQ(boite->EtatFenetre(840), 4);
    EXPECT_EQ(fin->EtatFenetre(1190), 3);
}

} // namespace

namespace {

// Block numbering of a program: numbers removed, or set from a first number by a step,
// every n-th block or only on rapid moves, starting again past the largest number; tape
// marks, program numbers and comment lines are never numbered.
TEST(NumerotationBlocs, RenumbersOrRemovesTheNumbersOfTheBlocksOnly)
{
    const std::string programme = "%\nO1000\n(COMMENT)\nN5 G0 X0\nG1 X10\nN7G00 Z5\n\nG01 X20 (G0)\n";
    struct Cas {
        NCNumerotation r;
        const char* attendu;
    } cas[] = {
        {{1, 1, 0, false, 32767, false}, "%\nO1000\n(COMMENT)\nG0 X0\nG1 X10\nG00 Z5\n\nG01 X20 (G0)\n"},
        {{10, 10, 0, false, 32767, true},
         "%\nO1000\n(COMMENT)\nN10 G0 X0\nN20 G1 X10\nN30 G00 Z5\n\nN40 G01 X20 (G0)\n"},
        {{10, 10, 2, false, 32767, true}, "%\nO1000\n(COMMENT)\nN10 G0 X0\nG1 X10\nN20 G00 Z5\n\nG01 X20 (G0)\n"},
        {{1, 1, 0, true, 32767, true}, "%\nO1000\n(COMMENT)\nN1 G0 X0\nG1 X10\nN2 G00 Z5\n\nG01 X20 (G0)\n"},
        // Past the largest number the numbering starts again.
        {{5, 5, 0, false, 12, true}, "%\nO1000\n(COMMENT)\nN5 G0 X0\nN10 G1 X10\nN5 G00 Z5\n\nN10 G01 X20 (G0)\n"},
    };
    DossierTemporaire dossier;
    dossier.Ecrit("a.iso", programme);
    for (const Cas& c : cas) {
        ASSERT_TRUE(NumeroteBlocs(dossier.Win("a.iso"), dossier.Win("b.iso"), c.r));
        EXPECT_EQ(dossier.Lit("b.iso"), c.attendu) << c.r.debut << " " << c.r.frequence;
    }
    EXPECT_FALSE(NumeroteBlocs(dossier.Win("absent.iso"), dossier.Win("c.iso"), cas[1].r));
    EXPECT_FALSE(dossier.Existe("c.iso"));
}

} // namespace
