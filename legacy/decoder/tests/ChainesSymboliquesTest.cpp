// Symbolic strings: PLASMA statements into block words, and the sub-program generator
// started for the other controllers, its sub-program read back as the next tape level.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "legacy/decoder/tests/NoyauDonnees.h"
#include "legacy/decoder/ChainesSymboliques.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/MotsBloc.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RunDecodeur.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/kernel/NoyauAncien.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

struct Chaines : testing::Test {
    NoyauDonnees donnees;
    NoyauAncien k;
    DossierTemporaire dossier;
    void SetUp() override { ASSERT_EQ(donnees.Ouvre(k), 0); }
    void TearDown() override { FermeNoyau(k); }
    void Configure(const std::string& texte)
    {
        std::ofstream(dossier.Hote("controleur.cfg")) << texte;
        ASSERT_EQ(ChargeConfigurationDecodeur(k, dossier.Hote("controleur.cfg")), 0);
    }
    int Fonction(int i) { return k.decodeur.codes[Dec(k).bloc.mots[i].code].fonction; }
    float Valeur(int i) { return Dec(k).bloc.mots[i].valeur; }
    // Sets a named variable as the PLASMA statements read it.
    void PoseNommee(const char* nom, float v)
    {
        int i = -1;
        ASSERT_EQ(NouveauBlocNomme(k, nom, 0, 4, &i), 0);
        DefinitVariable(k, 1, 7, i, v);
    }
};

} // namespace

TEST_F(Chaines, InstructionsPlasma)
{
    Configure("controleur=PLASMA\n");
    DecodeChaineSymbolique(k, "A=1,JUMPTO/A+2");
    ASSERT_EQ(Dec(k).bloc.nbMots, 3);
    EXPECT_EQ(Fonction(0), FN_VAR_3);
    EXPECT_EQ(Valeur(0), float(IndexVariableNom(k, "A")));
    EXPECT_EQ(Fonction(1), FN_OP_EGAL);
    EXPECT_EQ(Valeur(1), 1.0f);
    EXPECT_EQ(Fonction(2), FN_COND_GOTO);
    // A's value when the text is read (the assignment is carried out later): 0 + 2.
    EXPECT_EQ(Valeur(2), 2.0f);

    const struct {
        float b, saut;
    } cas[] = {{-1.0f, 10}, {-3.0f, 10}, {-0.5f, 20}, {0.9f, 20}, {1.0f, 30}, {7.0f, 30}};
    for (const auto& c : cas) {
        Dec(k).bloc.nbMots = 0;
        PoseNommee("B", c.b);
        DecodeChaineSymbolique(k, "IF(B,10,20,30)");
        ASSERT_EQ(Dec(k).bloc.nbMots, 1) << c.b;
        EXPECT_EQ(Fonction(0), FN_COND_GOTO);
        EXPECT_EQ(Valeur(0), c.saut) << c.b;
    }
    size_t p = 0;
    EXPECT_EQ(EvalueExpressionSymbolique(k, "2*3+4", p), 10.0f);
    p = 0;
    EXPECT_EQ(EvalueExpressionSymbolique(k, "2+3*4", p), 20.0f);
}

TEST_F(Chaines, LeGenerateurEcritUnSousProgrammeQuiEstLu)
{
    Configure("controleur=FANUC\nvariante=cincinnati\nappel=<,>\n");
    Dec(k).cheminGenerateur = TARROW_PROGRAMME;
    std::ofstream(dossier.Hote("bande.nc")) << "N10 G90\nN20 <PGM,1234,,MSG,DEBUT,,CLS,X10Y-2.5F300>\nN30 M30\n";
    const ResultatDecodage r = DecodeBandeComplete(k, dossier.Hote("bande.nc"), 100);
    std::string rapport;
    for (const std::string& l : r.rapport) rapport += l + "\n";
    EXPECT_EQ(r.erreurs, 0) << rapport;
    // The three blocks of the tape and the four lines of the generated sub-program.
    EXPECT_EQ(r.blocs, 7) << rapport;
    EXPECT_NE(Dec(k).commande.texte.find("PGM,1234"), std::string::npos) << Dec(k).commande.texte << rapport;
    // Its call of G77 with the cycle's parameters is read: no function takes that number here.
    EXPECT_NE(rapport.find("G77"), std::string::npos) << rapport;
    // The sub-program was the run's own: it is gone from the tape's folder.
    std::vector<std::string> noms;
    for (const auto& f : std::filesystem::directory_iterator(dossier.Hote()))
        noms.push_back(f.path().filename().string());
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{"bande.nc", "controleur.cfg"}));
}

TEST_F(Chaines, UnGenerateurQuiEchoueEstSignale)
{
    Configure("controleur=FANUC\nappel=<,>\n");
    std::ofstream(dossier.Hote("bande.nc")) << "N10 <PGM,1234>\nN20 M30\n";
    const struct {
        std::string programme;
    } cas[] = {{"/bin/false"}, {dossier.Hote("absent")}, {"/bin/true"}}; // fails, missing, writes nothing
    for (const auto& c : cas) {
        Dec(k).cheminGenerateur = c.programme;
        const ResultatDecodage r = DecodeBandeComplete(k, dossier.Hote("bande.nc"), 100);
        EXPECT_EQ(r.erreurs, 1) << c.programme;
        ASSERT_FALSE(r.rapport.empty()) << c.programme;
        EXPECT_NE(r.rapport.back().find("Cannot start the program"), std::string::npos) << r.rapport.back();
        EXPECT_EQ(r.blocs, 2) << c.programme;
    }
}
