// Tool-default files: their reading, the expressions between parameters, the recognition of
// tools in program comments and the tool defined at the next tool change.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "legacy/decoder/tests/NoyauDonnees.h"
#include "legacy/decoder/DefautsOutil.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/RunDecodeur.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// Slots of the parallel arrays genres, valeurs and textes, used alike for a section as read and
// for the parameters under evaluation: %diamtl lands in slot 1, %corrad in slot 2.
enum { DIAMETRE = 1, RAYON_COIN = 2, LONGUEUR_COUPE = 3, LONGUEUR_TOTALE = 4, NUMERO = 12 };

struct DefautsOutil : testing::Test {
    NoyauDonnees donnees;
    NoyauAncien k;
    DossierTemporaire dossier;
    void SetUp() override { ASSERT_EQ(donnees.Ouvre(k), 0); }
    void TearDown() override { FermeNoyau(k); }
    std::string Ecrit(const std::string& nom, const std::string& texte)
    {
        // The stream is a temporary destroyed at the end of this statement, so the file is flushed
        // and closed before its path reaches the reader. Binary mode keeps the line ends as given.
        std::ofstream(dossier.Hote(nom), std::ios::binary) << texte;
        return dossier.Hote(nom);
    }
    int Lit(const std::string& texte) { return LitDefautsOutil(k, Ecrit("outils.def", texte).c_str()); }
    ParametresOutil& P() { return Dec(k).parametresOutil; }
    std::string Rapport()
    {
        std::string t;
        for (const std::string& l : Dec(k).rapport) t += l + "\n";
        return t;
    }
    // Returns the first entry with that number, or nullptr when no such tool is defined. The
    // pointer leads into the kernel's own table, so look the tool up after the change that defines
    // it.
    const OutilAncien* Outil(int numero) const
    {
        for (int i = 0; i < k.outils.nombre; ++i)
            if (k.outils.outils[size_t(i)].numero == numero) return &k.outils.outils[size_t(i)];
        return nullptr;
    }
};

} // namespace

TEST(ExpressionsOutil, DeGaucheADroiteAvecLesParametresConnus)
{
    ParametresOutil p;
    // Kind 1 is a parameter whose number is ready, kind 2 one whose text is still to be evaluated;
    // the %diamtl and %corrad rows depend on this difference.
    p.genres[DIAMETRE] = 1, p.valeurs[DIAMETRE] = 10.0f;
    p.genres[RAYON_COIN] = 2, p.textes[RAYON_COIN] = "%diamtl/4";
    const struct {
        const char* texte;
        int resultat;
        float valeur;
        // Text left for another pass. In %diamtl/4+1 the pass stops after the division with code 4
        // and leaves 2.500000+1; the next row feeds that text back and reaches 3.5.
        const char* sortie;
        // Index of the first character not consumed: in 12.5flat) the number takes four
        // characters, so 4.
        size_t fin;
    } cas[] = {
        {"10", 1, 10.0f, "", 2},
        {"-2.5", 1, -2.5f, "", 4},
        {"1+%diamtl*2", 1, 22.0f, "", 11}, // left to right: (1 + 10) x 2
        {"%diamtl/4+1", 4, 2.5f, "2.500000+1", 9},
        {"2.500000+1", 1, 3.5f, "", 10},
        {"%diamtl", 1, 10.0f, "", 7},
        {"\"REF 12\"x", 3, 0.0f, "\"REF 12\"", 8},
        {"1+%corrad*2", 2, 0.0f, "1.000000+%corrad*2", 11}, // a parameter still to evaluate
        {"x", 0, 0.0f, "", 0},
        {"12.5flat)", 1, 12.5f, "", 4},
    };
    for (const auto& c : cas) {
        // No row expects 99, so a call that leaves fin unset fails.
        size_t fin = 99;
        float v = 0.0f;
        std::string sortie;
        EXPECT_EQ(EvalueExpressionOutil(p, c.texte, 0, &fin, &v, &sortie), c.resultat) << c.texte;
        EXPECT_FLOAT_EQ(v, c.valeur) << c.texte;
        EXPECT_EQ(sortie, c.sortie) << c.texte;
        EXPECT_EQ(fin, c.fin) << c.texte;
    }
}

TEST_F(DefautsOutil, LignesLuesEtLignesIgnorees)
{
    ASSERT_EQ(Lit("# defaults\n[TOOLS_DEFAULT]\n%diamtl=10\n%corrad = 1\n%CUTLGT=5\n%totlgt\n[flat_mill_comments]\n"
                  "(tool*d=%diamtl*\n"),
              0)
        << Rapport();
    const SectionDefautsOutil& g = Dec(k).sectionsOutil[0];
    // Reading keeps even a plain number as text, hence kind 2 and the string "10" rather than a
    // value.
    EXPECT_EQ(g.genres[DIAMETRE], 2);
    EXPECT_EQ(g.textes[DIAMETRE], "10");
    // A blank before '=', a keyword in capitals, a keyword without '=' are ignored.
    EXPECT_EQ(g.genres[RAYON_COIN], 0);
    EXPECT_EQ(g.genres[LONGUEUR_COUPE], 0);
    EXPECT_EQ(g.genres[LONGUEUR_TOTALE], 0);
    EXPECT_EQ(g.nbMotifs, 0);
    // The section name is read in lower case; a pattern line is kept as written.
    EXPECT_EQ(Dec(k).sectionsOutil[2].nbMotifs, 1);
    EXPECT_EQ(Dec(k).sectionsOutil[2].motifs[0], "(tool*d=%diamtl*");
    EXPECT_EQ(Dec(k).defautsOutilCharges, 1);
}

TEST_F(DefautsOutil, UnFichierFautifEstRefuseEntier)
{
    const struct {
        const char* texte;
        int message;
    } cas[] = {{"%diamtl=10\n[tools_default]\n", 1749},
               {"[tools_default]\n%diamtl=10\n[lathe_default]\n", 1751},
               {"[tools_default]\n%diamtl=10\n[flat mill comments]\n", 1751}}; // no blank is kept
    for (const auto& c : cas) {
        // The rows share one kernel: without this, message 1751 from the second row would also
        // satisfy the third.
        Dec(k).rapport.clear();
        EXPECT_EQ(Lit(c.texte), 1) << c.texte;
        // In the last two rows %diamtl=10 precedes the faulty line, so a zero here shows that
        // lines already read are not kept either.
        EXPECT_EQ(Dec(k).sectionsOutil[0].genres[DIAMETRE], 0) << c.texte;
        EXPECT_EQ(Dec(k).defautsOutilCharges, 0);
        EXPECT_NE(Rapport().find(TexteMsgMenu(k, c.message)), std::string::npos) << Rapport();
    }
    EXPECT_EQ(LitDefautsOutil(k, dossier.Hote("absent.def").c_str()), 1);
}

TEST_F(DefautsOutil, CommentaireReconnuPuisOutilDefiniAuChangement)
{
    ASSERT_EQ(LitDefautsOutil(k, ORVANIX_SOURCE_DIR "/data/legacy/gram/outils.def"), 0) << Rapport();
    // No pattern starts without the bracket; the flat mill's does.
    EXPECT_EQ(ReconnaitOutil(k, "TOOL 5 D=12.5 FLAT"), 1);
    ASSERT_EQ(ReconnaitOutil(k, "(TOOL 5 D=12.5 FLAT)"), 0);
    EXPECT_EQ(Dec(k).familleOutilReconnue, 2);
    EXPECT_FLOAT_EQ(P().valeurs[DIAMETRE], 12.5f);
    // A ball-mill comment afterwards keeps the flat mill.
    EXPECT_EQ(ReconnaitOutil(k, "(BALL DX)"), 0);
    EXPECT_EQ(Dec(k).familleOutilReconnue, 2);
    Dec(k).tr.outilProgramme = 5;
    EXPECT_EQ(ResoutParametresOutil(k), 0) << Rapport();
    // Resolving uses up the recognition, which is why the repeated call at the end answers 1.
    EXPECT_EQ(Dec(k).familleOutilReconnue, -1);
    // The flat mill's cutting length is three diameters; the total length and the holder
    // height come from the global defaults.
    const OutilAncien* o = Outil(5);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->genre, 1);
    // Half of D=12.5; the cutting length checked below is 3 x 12.5 = 37.5.
    EXPECT_FLOAT_EQ(o->rayon, 6.25f);
    EXPECT_FLOAT_EQ(o->rayonCoin, 0.0f);
    EXPECT_FLOAT_EQ(o->champ05, 37.5f);
    EXPECT_FLOAT_EQ(o->champ06, 80.0f);
    EXPECT_FLOAT_EQ(o->jauge1, 40.0f);
    EXPECT_EQ(ResoutParametresOutil(k), 1) << "no recognition under way";
}

TEST_F(DefautsOutil, ExpressionsQuiSeCitentSontSignalees)
{
    // %corrad needs %cutlgt and %cutlgt needs %corrad, so neither can become a number.
    ASSERT_EQ(Lit("[flat_mill_comments]\n(mill*\n%corrad=%cutlgt/2\n%cutlgt=%corrad*2\n"), 0);
    ASSERT_EQ(ReconnaitOutil(k, "(MILL 3)"), 0);
    const int avant = k.outils.nombre;
    // The answer is 0 although no tool is defined: the failure shows only in the report and in the
    // unchanged tool count.
    EXPECT_EQ(ResoutParametresOutil(k), 0);
    EXPECT_EQ(k.outils.nombre, avant);
    EXPECT_NE(Rapport().find("%corrad"), std::string::npos) << Rapport();
    EXPECT_EQ(Dec(k).familleOutilReconnue, -1);
}

TEST_F(DefautsOutil, UneBandeDefinitLOutilDeSonCommentaire)
{
    std::ifstream f(ORVANIX_SOURCE_DIR "/data/legacy/decodeur/fanuc.cfg");
    const std::string cfg((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_EQ(ChargeConfigurationDecodeur(k, Ecrit("c.cfg", cfg + "fonction_m=6,6\n")), 0);
    // The defaults must be loaded before the tape is decoded, since the comment in N1 is matched
    // against their patterns.
    ASSERT_EQ(LitDefautsOutil(k, ORVANIX_SOURCE_DIR "/data/legacy/gram/outils.def"), 0) << Rapport();
    const ResultatDecodage r = DecodeBandeComplete(
        k, Ecrit("b.nc", "%\nO1\nN1 (DRILL D=8.5 A=118)\nN2 T7 M6\nN3 G0 X10. Y0. Z0.\nN4 M30\n"), 100);
    EXPECT_EQ(r.erreurs, 0) << Rapport();
    // The DRILL comment gives no tool number, so 7 comes from the T word of N2, read after the
    // comment.
    const OutilAncien* o = Outil(7);
    ASSERT_NE(o, nullptr) << Rapport();
    EXPECT_EQ(o->genre, 2);
    EXPECT_FLOAT_EQ(o->rayon, 4.25f);
    EXPECT_FLOAT_EQ(o->champ09, 59.0f); // the half point angle
    EXPECT_FLOAT_EQ(o->champ05, 42.5f); // five diameters
}
