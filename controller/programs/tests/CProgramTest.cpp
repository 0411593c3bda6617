#include "controller/programs/CProgram.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "controller/programs/CTexteProgramme.h"
#include "controller/ulvo/CBloc.h"
#include "controller/expressions/DecoupeArguments.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/CUlvo.h"
#include "platform/win32/GardeOuverture.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

using Lignes = std::vector<std::string>;

void Journal(void* d, int, const char* t) { static_cast<Lignes*>(d)->push_back(t); }

// NEXTV(format), as the code actions read a value at the reading position: the value goes
// to LASTV and is the result, the position moves past it.
void LitValeurSuivante(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CUlvo* u = macro->GetUlvo();
    CValeur valeurs[10];
    int format = 0;
    if (DecoupeArguments(argument, valeurs, 10) != 1 || !macro->EvalueEntier(valeurs[0], format))
        throw CArret{ARRET_ERREUR};
    const char* fin = u->GetPile().GetPointeur();
    CValeur lu;
    if (!u->LitValeurFormat(u->GetPile().GetPointeur(), &fin, format, lu)) throw CArret{ARRET_ERREUR};
    u->GetPile().SetPointeur(const_cast<char*>(fin));
    u->GetDefinition().GetVariableSysteme("LASTV")->GetElement(0)->SetValeur(lu);
    resultat->SetValeur(lu);
}

class Programmes : public ::testing::Test {
protected:
    void SetUp() override { InstalleFonctionInterne(52, LitValeurSuivante); }
    void TearDown() override { InstalleFonctionInterne(52, nullptr); }

    // A controller whose definition opens programs with "O" and a number, reads sequence
    // numbers N, numeric labels L, the skip prefix "/" and the marks "\" (continued on the
    // next line), ";" (end of block) and "&" (continues the line before).
    void Controleur(const std::string& extra = "")
    {
        const std::string lvo = d.Fichier("control.lvo", "NFORMAT1=0,5\n"
                                                         "SPROG=O,PRG=NEXTV(1)\n"
                                                         "SEQ=N,1\n"
                                                         "LABEL=L,1\n"
                                                         "OPSKIP=/\n"
                                                         "SPCHARS=\\,;,&\n" +
                                                             extra);
        u = std::make_unique<CUlvo>(nullptr, 0);
        u->SetJournal(Journal, &lignes);
        ASSERT_TRUE(u->LitDefinition(lvo.c_str(), "essai")) << (lignes.empty() ? "" : lignes.back());
        lignes.clear();
        u->GetPile().SetDossierProgrammes(0, (sorties.Hote("") + "/").c_str());
    }
    static std::vector<std::string> Textes(const CProgram* p)
    {
        std::vector<std::string> t;
        for (CBloc* b = p->m_premier; b; b = b->m_suivant) t.push_back(b->m_texte);
        return t;
    }
    DossierTemporaire d, sorties;
    std::unique_ptr<CUlvo> u;
    Lignes lignes;
};

TEST_F(Programmes, AFileWithTwoProgramsContinuationsSkipsAndLabels)
{
    Controleur();
    const std::string longue(1500, 'X');
    const std::string chemin = d.Fichier("piece.iso", "(header)\n"
                                                      "O100\n"
                                                      "N10 G1 X1\n"
                                                      "/N20 X2 \\\n"
                                                      "  Y3\n"
                                                      "N30 X4 ;\n"
                                                      "O200\n"
                                                      "L7 X5\n"
                                                      "&Z6\n"
                                                      "N40 " +
                                                          longue + "\n");
    CValeur nom;
    CProgram* p = u->ChargeProgramme(chemin.c_str(), nom);
    ASSERT_NE(p, nullptr) << (lignes.empty() ? "" : lignes[0]);
    EXPECT_EQ(nom.GetEntier(), 100);
    EXPECT_TRUE(lignes.empty()) << lignes[0];

    // The first program: from the start of the file to the block before the second header.
    EXPECT_EQ(Textes(p), (std::vector<std::string>{"(header)", "O100", "N10 G1 X1", "/N20 X2    Y3", "", "N30 X4 "}));
    EXPECT_STREQ(p->m_debut->m_texte, "O100");
    CBloc* b = p->m_premier->m_suivant->m_suivant;
    EXPECT_EQ(b->m_valeur->GetEntier(), 10);
    EXPECT_STREQ(b->m_courant, "G1 X1");
    b = b->m_suivant;
    EXPECT_EQ(b->m_sauts, 1u);
    EXPECT_EQ(b->m_valeur->GetEntier(), 20);
    EXPECT_STREQ(b->m_courant, "X2    Y3");
    EXPECT_EQ(p->m_premier->m_valeur, nullptr); // passed over before the start word

    // The second program: its own name, blocks and file in the first program folder.
    CProgram* interne = p->m_suivant;
    ASSERT_NE(interne, nullptr);
    ASSERT_NE(interne->m_interne, nullptr);
    EXPECT_EQ(interne->m_interne->parent, p);
    EXPECT_EQ(interne->m_interne->premiereLigne, 7);
    EXPECT_EQ(interne->m_nom.GetEntier(), 200);
    const std::vector<std::string> attendus = {"O200", "L7 X5 Z6", "", "N40 " + longue};
    EXPECT_EQ(Textes(interne), attendus);
    EXPECT_EQ(interne->m_premier->m_suivant->m_etiquette->GetEntier(), 7);
    EXPECT_EQ(interne->m_premier->m_suivant->m_suivant->m_suivant->m_valeur->GetEntier(), 40);
    EXPECT_TRUE(sorties.Existe("200"));
    EXPECT_EQ(sorties.Lit("200"), "O200\nL7 X5 Z6\n\nN40 " + longue + "\n");
    EXPECT_EQ(std::string(interne->GetChemin()), sorties.Hote("") + "/" + "200");
    for (const auto& f : std::filesystem::directory_iterator(sorties.Hote("")))
        EXPECT_EQ(f.path().filename().string().rfind('.', 0), std::string::npos) << "a temporary left: " << f.path();

    // Loaded once: the same program comes back.
    CValeur encore;
    EXPECT_EQ(u->ChargeProgramme(chemin.c_str(), encore), p);
}

TEST_F(Programmes, AnInternalProgramIsWrittenUnderItsLeafName)
{
    Controleur();
    const std::string chemin = d.Fichier("piece.iso", "O1\nX1\nO2\nX2\n");
    CValeur nom;
    CProgram* p = u->ChargeProgramme(chemin.c_str(), nom);
    ASSERT_NE(p, nullptr);
    CProgram* interne = p->m_suivant;
    ASSERT_NE(interne, nullptr);
    interne->m_nom.SetValeur("..\\..\\ailleurs/X:piege");
    EXPECT_TRUE(u->EcritProgrammeInterne(interne));
    EXPECT_TRUE(sorties.Existe("piege"));
    interne->m_nom.SetValeur("../..");
    EXPECT_FALSE(u->EcritProgrammeInterne(interne));

    // Where the running plan may not write, nothing is written.
    struct RefuseEcriture : GardeOuverture {
        bool Autorise(const char*, bool ecriture) override { return !ecriture; }
    } garde;
    interne->m_nom.SetValeur("refuse");
    {
        PorteeGardeOuverture portee(&garde);
        EXPECT_FALSE(u->EcritProgrammeInterne(interne));
    }
    EXPECT_FALSE(sorties.Existe("refuse"));
    EXPECT_TRUE(u->EcritProgrammeInterne(interne));
    EXPECT_TRUE(sorties.Existe("refuse"));
}

TEST_F(Programmes, AnEmptyEndOfLineMarkJoinsNoLines)
{
    Controleur("SPCHARS=,;,&\n");
    const std::string chemin = d.Fichier("piece.iso", "O1\nX10\nY20\n&Z30\n");
    CValeur nom;
    CProgram* p = u->ChargeProgramme(chemin.c_str(), nom);
    ASSERT_NE(p, nullptr) << (lignes.empty() ? "" : lignes[0]);
    EXPECT_EQ(Textes(p), (std::vector<std::string>{"O1", "X10", "Y20 Z30", ""}));
}

TEST_F(Programmes, ATwiceNumberedProgramIsRefused)
{
    Controleur();
    const std::string chemin = d.Fichier("piece.iso", "O1\nX1\nO1\nX2\n");
    CValeur nom;
    EXPECT_EQ(u->ChargeProgramme(chemin.c_str(), nom), nullptr);
    EXPECT_FALSE(nom.IsDefinie());
    ASSERT_FALSE(lignes.empty());
    // The message names the file and line of the second definition.
    EXPECT_EQ(lignes[0], "The program 1 is defined twice piece.iso:3 / ");
    EXPECT_EQ(u->GetPile().GetPremierProgramme(), nullptr);
}

TEST_F(Programmes, PrintOutEmptyAndMissingFiles)
{
    Controleur();
    CProgram imprime(u.get(), nullptr, CProgram::HORS_LISTE);
    EXPECT_TRUE(imprime.Charge(d.Fichier("liste.txt", "PPRINT/ABC\nG1 X1\n").c_str()));
    EXPECT_TRUE(imprime.m_impression);
    EXPECT_STREQ(imprime.m_nom.GetChaine(), "ABC");
    EXPECT_STREQ(imprime.m_debut->m_texte, "G1 X1");
    EXPECT_EQ(imprime.m_debut->m_valeur, nullptr); // nothing decoded

    CProgram vide(u.get(), nullptr, CProgram::HORS_LISTE);
    EXPECT_FALSE(vide.Charge(d.Fichier("vide.iso", "").c_str()));
    EXPECT_TRUE(vide.IsVide());

    CProgram absent(u.get(), nullptr, CProgram::HORS_LISTE);
    EXPECT_FALSE(absent.Charge((d.Hote("") + "/" + "absent.iso").c_str()));
    EXPECT_TRUE(lignes.empty());
}

TEST_F(Programmes, ProgramsWithoutStartWordsAreNamedAfterTheirFile)
{
    u = std::make_unique<CUlvo>(nullptr, 0);
    CProgram p(u.get(), nullptr, CProgram::HORS_LISTE);
    const std::string chemin = d.Fichier("P1.iso", "G0 X0\nG1 X1\n");
    ASSERT_TRUE(p.Charge(chemin.c_str()));
    EXPECT_STREQ(p.m_nom.GetChaine(), "P1.iso");
    EXPECT_STREQ(p.m_fichier.GetChaine(), "P1.iso");
    EXPECT_EQ(std::string(p.m_dossier.GetChaine()) + "/", d.Hote("") + "/");
    EXPECT_EQ(p.m_debut, p.m_premier);

    CString dossier, nom;
    SepareChemin("C:\\progs\\p.iso", dossier, nom);
    EXPECT_STREQ(dossier.c_str(), "C:\\progs\\");
    EXPECT_STREQ(nom.c_str(), "p.iso");
    SepareChemin("p.iso", dossier, nom);
    EXPECT_TRUE(dossier.IsEmpty());
    EXPECT_STREQ(nom.c_str(), "p.iso");
}

TEST_F(Programmes, APreloadMacroRewritesBlocks)
{
    Controleur("MACRO=PRELOAD(T)\nIF T==\"EFFACE\" THEN\nMRETURN(\"\")\nENDIF\nMRETURN(T+\" M9\")\nENDMACRO\n");
    const std::string chemin = d.Fichier("piece.iso", "O5\nEFFACE\nN1 X1\n");
    CValeur nom;
    CProgram* p = u->ChargeProgramme(chemin.c_str(), nom);
    ASSERT_NE(p, nullptr) << (lignes.empty() ? "" : lignes[0]);
    EXPECT_EQ(Textes(p), (std::vector<std::string>{"O5", "", "N1 X1 M9"}));
}

TEST_F(Programmes, ALoadingErrorIsReported)
{
    Controleur("SEQ=N,1,UNDEFINED_MACRO()\n");
    const std::string chemin = d.Fichier("piece.iso", "O5\nN1 X1\n");
    CValeur nom;
    EXPECT_EQ(u->ChargeProgramme(chemin.c_str(), nom), nullptr);
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(lignes.back(), "A block cannot be decoded while the program is loaded piece.iso:2 / ");
    EXPECT_FALSE(u->GetDrapeaux().IsChargement());
    EXPECT_EQ(u->GetPile().GetNombreReprises(), 0);
}

TEST_F(Programmes, AnInternalProgramOutlivesItsFilesProgram)
{
    Controleur();
    const std::string chemin = d.Fichier("piece.iso", "O1\nX1\nO2\nX2 \\\nY3\n");
    CValeur nom;
    CProgram* p = u->ChargeProgramme(chemin.c_str(), nom);
    ASSERT_NE(p, nullptr) << (lignes.empty() ? "" : lignes[0]);
    CProgram* interne = p->m_suivant;
    ASSERT_NE(interne, nullptr);
    // Its blocks (one with a text of its own after the join) stay while it does.
    delete p;
    EXPECT_EQ(Textes(interne), (std::vector<std::string>{"O2", "X2  Y3", ""}));
    EXPECT_EQ(u->GetPile().GetPremierProgramme(), interne);
    delete interne;
    EXPECT_EQ(u->GetPile().GetPremierProgramme(), nullptr);
}

// Cut as the file's lines were read one by one: at line feeds, a last line without one when
// not empty, each text ending at its first CR or NUL.
TEST(CTexteProgramme, LinesAreCutAsReadLineByLine)
{
    struct Cas {
        std::string texte;
        std::vector<std::string> lignes;
    };
    const Cas cas[] = {
        {"", {}},
        {"\n", {""}},
        {"\n\n", {"", ""}},
        {"A", {"A"}},
        {"A\nB", {"A", "B"}},
        {"A\nB\n", {"A", "B"}},
        {"A\r\nB\r\r\n", {"A", "B"}},
        {"A\rX\nB", {"A", "B"}},
        {std::string("A\0X\nB\n", 6), {"A", "B"}},
        {std::string("\0", 1), {""}},
        {std::string(70000, 'Z') + "\nW", {std::string(70000, 'Z'), "W"}},
    };
    for (const Cas& c : cas) {
        std::string contenu = c.texte;
        FILE* f = contenu.empty() ? std::tmpfile() : ::fmemopen(contenu.data(), contenu.size(), "r");
        ASSERT_NE(f, nullptr);
        CTexteProgramme t;
        ASSERT_TRUE(t.Lit(f));
        std::fclose(f);
        std::vector<std::string> lus;
        int numero = 0;
        const CBloc* precedent = nullptr;
        for (CBloc* b = t.GetPremier(); b; b = b->m_suivant) {
            lus.push_back(b->m_texte);
            EXPECT_EQ(b->m_ligne, ++numero);
            EXPECT_EQ(b->m_precedent, precedent);
            EXPECT_EQ(b->m_courant, b->m_texte);
            EXPECT_EQ(b->m_texte[-1], 0); // a backward scan stops at the text's start
            EXPECT_TRUE(t.Contient(b));
            precedent = b;
        }
        EXPECT_EQ(lus, c.lignes) << c.texte.substr(0, 20);
        EXPECT_EQ(t.GetNombreBlocs(), c.lignes.size());
    }
    CTexteProgramme vide;
    CBloc apart(1, "X", nullptr);
    EXPECT_FALSE(vide.Contient(&apart));
    EXPECT_FALSE(vide.Lit(nullptr));
}

TEST(CProgram, PositionRecordsGoBackAsWritten)
{
    CProgram p(nullptr, nullptr, CProgram::HORS_LISTE);
    const char codes1[8] = {1, 0, 0, 0, 3, 0, 0, 0};
    const double valeurs1[2] = {10.5, -2.0};
    const char codes2[4] = {7, 0, 0, 0};
    const double valeurs2[1] = {99.0};
    const int a = p.AjoutePositions(2, codes1, valeurs1);
    const int b = p.AjoutePositions(1, codes2, valeurs2);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1 + 2 * 9);
    int codes[4];
    double valeurs[4];
    ASSERT_EQ(p.LitPositions(a, codes, valeurs), 2);
    EXPECT_EQ(codes[0], 1);
    EXPECT_EQ(codes[1], 3);
    EXPECT_DOUBLE_EQ(valeurs[0], 10.5);
    EXPECT_DOUBLE_EQ(valeurs[1], -2.0);
    ASSERT_EQ(p.LitPositions(b, codes, valeurs), 1);
    EXPECT_DOUBLE_EQ(valeurs[0], 99.0);
    // Many records: the buffer grows without moving what was written.
    int derniere = b;
    for (int i = 0; i < 20000; ++i) derniere = p.AjoutePositions(2, codes1, valeurs1);
    ASSERT_EQ(p.LitPositions(derniere, codes, valeurs), 2);
    ASSERT_EQ(p.LitPositions(a, codes, valeurs), 2);
    EXPECT_DOUBLE_EQ(valeurs[0], 10.5);
}

} // namespace
