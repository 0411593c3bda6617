// The macro files of the program writer: their loading into the two tables, the reading
// errors of a macro, and the expansion of a macro's lines with its variables.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/MacrosFichiers.h"
#include "legacy/decoder/RunDecodeur.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

struct Macros : testing::Test {
    NoyauAncien k;
    DossierTemporaire dossier;
    void SetUp() override
    {
        ASSERT_EQ(OuvreNoyau(k, ORVANIX_SOURCE_DIR "/data/legacy"), 0);
        ASSERT_EQ(ChargeConfigurationDecodeur(k, ORVANIX_SOURCE_DIR "/data/legacy/decodeur/fanuc.cfg"), 0);
    }
    void TearDown() override { FermeNoyau(k); }
    void Ecrit(const std::string& nom, const std::string& texte)
    {
        std::ofstream(dossier.Hote(nom), std::ios::binary) << texte;
    }
    std::string Rapport() const
    {
        std::string t;
        for (const std::string& l : Dec(const_cast<NoyauAncien&>(k)).rapport) t += l + "\n";
        return t;
    }
};

std::string VingtEtUneVariables()
{
    std::string t = "MACRO 'Trop' 't.mac'\n";
    for (int i = 0; i < 21; ++i) t += " VAR " + std::string(1, char('a' + i)) + " X 1 0 'v'\n";
    return t + "ENDMACRO\n";
}

} // namespace

TEST_F(Macros, LesDeuxTablesEtLesErreursDeLecture)
{
    std::string vingt = "MACRO 'Vingt' 'v.mac'\n";
    for (int i = 0; i < 20; ++i) vingt += " VAR " + std::string(1, char('a' + i)) + " X 1 0 'v'\n";
    vingt += "ENDMACRO\n";
    Ecrit("macro.iso", "  MACRO 'Percage' 'percage.mac'\n VAR x X 1 10 'Position X'\n"
                       " VAR t X 5 AB 'Texte'\nCOMMANDE 'G81 Xx (x) t'\nENDMACRO\n" +
                           vingt + VingtEtUneVariables() + "MACRO sans\nENDMACRO\nMACRO 'Ouverte' 'o.mac'\n");
    Ecrit("macro.apt", "hors groupe\nMACRO 'Apt' 'a.mac'\nENDMACRO\n");
    ChargeMacros(k, dossier.Hote() + "/");
    const auto& iso = Dec(k).macros[0];
    ASSERT_EQ(iso.size(), 5u) << Rapport();
    EXPECT_EQ(iso[0].nom, "Percage");
    EXPECT_EQ(iso[0].fichier, "percage.mac");
    EXPECT_EQ(iso[0].commande, "G81 Xx (x) t");
    ASSERT_EQ(iso[0].nbVariables, 2);
    EXPECT_EQ(iso[0].variables[0].lettre, 'x');
    EXPECT_EQ(iso[0].variables[0].genreSaisie, 1);
    EXPECT_EQ(iso[0].variables[0].description, "Position X");
    EXPECT_EQ(iso[0].variables[1].texte, "AB");
    EXPECT_EQ(iso[1].nbVariables, 20);
    // The 21st variable, a MACRO without its quote and a missing ENDMACRO leave their entries
    // empty, each reported.
    for (size_t i = 2; i < 5; ++i) EXPECT_TRUE(iso[i].nom.empty()) << i;
    for (int texte : {104, 105, 106}) EXPECT_NE(Rapport().find(TexteMsgTexte(k, texte)), std::string::npos) << texte;
    ASSERT_EQ(Dec(k).macros[1].size(), 1u);
    EXPECT_EQ(Dec(k).macros[1][0].nom, "Apt");
    EXPECT_TRUE(MacrosDisponibles(k));
    LibereMacros(k);
    EXPECT_FALSE(MacrosDisponibles(k));
}

TEST_F(Macros, DeveloppementDesVariables)
{
    MacroCommande m;
    m.nbVariables = 2;
    m.variables[0].lettre = 'x';
    m.variables[0].format = 1;
    LitValeurVariable(m.variables[0], " 12.5");
    m.variables[1].lettre = 't';
    LitValeurVariable(m.variables[1], "A12");
    EXPECT_EQ(m.variables[0].numerique, 1);
    EXPECT_EQ(m.variables[1].numerique, 0);
    EXPECT_EQ(m.variables[1].texte, "A12");
    std::string x;
    FormateNombre(k, 1, 12.5f, x);
    // Letters outside the comment take their variable, upper-case letters and letters inside
    // the comment stay; an unknown letter is dropped and reported; '<' alone is dropped.
    std::string out;
    DevelopLigneMacro(k, m, "G1 Xx (x) Tt<q", out);
    EXPECT_EQ(out, "G1 X" + x + " (x) TA12");
    EXPECT_NE(Rapport().find(TexteMsgTexte(k, 107)), std::string::npos) << Rapport();
    // The end mark ends the line.
    DevelopLigneMacro(k, m, std::string("G0 X1 ") + TexteMsgMenu(k, 905) + " Y2", out);
    EXPECT_EQ(out, "G0 X1 \n");
    // A macro of a command is inserted; one of a file reads it from the channel's folder, a
    // file name with a folder in it is refused.
    m.commande = "G0 Xx";
    ExecuteMacro(k, m);
    ASSERT_EQ(Dec(k).lignesInserees.size(), 1u);
    EXPECT_EQ(Dec(k).lignesInserees[0], "G0 X" + x);
    EXPECT_EQ(m.marque, -1);
    m.commande.clear();
    Ecrit("lignes.mac", "G1 Xx\nM30\n");
    Dec(k).cfg.canaux[0].texte1 = dossier.Hote() + "/";
    m.fichier = "lignes.mac";
    ExecuteMacro(k, m);
    ASSERT_EQ(Dec(k).lignesInserees.size(), 3u);
    EXPECT_EQ(Dec(k).lignesInserees[1], "G1 X" + x);
    EXPECT_EQ(Dec(k).lignesInserees[2], "M30");
    m.fichier = "../lignes.mac";
    ExecuteMacro(k, m);
    EXPECT_EQ(Dec(k).lignesInserees.size(), 3u);
}
