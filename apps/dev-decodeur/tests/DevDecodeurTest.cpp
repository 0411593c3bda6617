// The developer program of the older decoder, run as its user runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "apps/cad-decoders/shared/tests/LanceProgramme.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

const std::string kEchantillons = ORVANIX_SOURCE_DIR "/data/legacy/decodeur/";

// Runs the program with its journal and report written into a folder of the test's own (a
// fresh one unless given), its error output with its output when asked.
ResultatProgramme Lance(std::vector<std::string> arguments, const DossierTemporaire* sortie = nullptr,
                        bool avecErreurs = false)
{
    const DossierTemporaire propre;
    arguments.insert(arguments.begin(), {"--out", (sortie ? sortie : &propre)->Hote()});
    return LanceProgramme(DEV_DECODEUR_PROGRAMME, arguments, {{"ORVANIX_HOME", ORVANIX_SOURCE_DIR}}, -1, "",
                          avecErreurs);
}

} // namespace

TEST(DevDecodeur, BandeFanucDeLInstallation)
{
    const ResultatProgramme r = Lance({"--ends", kEchantillons + "bandes/fanuc-poche.nc"});
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_NE(r.sortie.find("(FANUC, controller type 4)"), std::string::npos) << r.sortie;
    // Each block's end point, worked out by hand from the tape.
    const char* fins[] = {
        "N4     G0 X0.0000 Y0.0000 Z5.0000",        "N5     G1 X0.0000 Y0.0000 Z-1.0000",
        "N6     G1 X20.0000 Y0.0000 Z-1.0000",      "N7     G1 X20.0000 Y10.0000 Z-1.0000",
        "N8     G3 end X10.0000 Y20.0000 Z-1.0000", "N9     G2 end X0.0000 Y10.0000 Z-1.0000",
        "N10    G1 X-5.0000 Y5.0000 Z-1.0000",      "N11    G0 X-5.0000 Y5.0000 Z5.0000",
    };
    size_t p = 0;
    for (const char* f : fins) {
        const size_t q = r.sortie.find(f, p);
        ASSERT_NE(q, std::string::npos) << f << "\n" << r.sortie;
        p = q;
    }
    EXPECT_NE(r.sortie.find("errors: 0"), std::string::npos);
    EXPECT_EQ(r.sortie.find("configuration report:"), std::string::npos) << r.sortie;
}

// The NUM760 sample reads the family's loop statements; a line the decoder could not read
// whole is said in the report with its block and counted at the end, and the run is no success.
TEST(DevDecodeur, BandeNum760EtLignesNonLues)
{
    const DossierTemporaire dossier;
    std::ofstream(dossier.Hote("boucle.nc")) << "%10\nN10 G0 X0 Y0 Z5\nN20 FOR L1=1 TO 3 DO\nN30 G1 XL1 F100\n"
                                                "N40 ENDF\nN50 G0 Z50\nN60 M2\n";
    const ResultatProgramme boucle = Lance({"-c", kEchantillons + "num760.cfg", "--ends", dossier.Hote("boucle.nc")});
    EXPECT_EQ(boucle.code, 0) << boucle.sortie;
    size_t p = 0;
    for (const char* f : {"G1 X1.0000 Y0.0000 Z5.0000", "G1 X2.0000 Y0.0000 Z5.0000", "G1 X3.0000 Y0.0000 Z5.0000",
                          "G0 X3.0000 Y0.0000 Z50.0000"}) {
        const size_t q = boucle.sortie.find(f, p);
        ASSERT_NE(q, std::string::npos) << f << "\n" << boucle.sortie;
        p = q;
    }
    EXPECT_EQ(boucle.sortie.find("Unknown line"), std::string::npos) << boucle.sortie;
    EXPECT_EQ(boucle.sortie.find("lines not read"), std::string::npos) << boucle.sortie;

    std::ofstream(dossier.Hote("illisible.nc")) << "%10\nN10 G0 X0 Y0 Z5\nN20 G1 X10 ?! F100\nN30 G1 Y5\nG1 Z2 ?\nM2\n";
    const ResultatProgramme illisible =
        Lance({"-c", kEchantillons + "num760.cfg", "--ends", dossier.Hote("illisible.nc")});
    EXPECT_EQ(illisible.code, 2) << illisible.sortie;
    EXPECT_NE(illisible.sortie.find("N20 Unknown line '?!' : N20 G1 X10 ?! F100"), std::string::npos)
        << illisible.sortie;
    EXPECT_NE(illisible.sortie.find("line 5 Unknown line '?' : G1 Z2 ?"), std::string::npos) << illisible.sortie;
    EXPECT_NE(illisible.sortie.find("errors: 0, lines not read: 2\n"), std::string::npos) << illisible.sortie;
    // The moves of the lines read in part are still made.
    EXPECT_NE(illisible.sortie.find("G1 X10.0000 Y5.0000 Z2.0000"), std::string::npos) << illisible.sortie;
}

// The lines of a configuration the decoder refused are shown, before the run's own report.
TEST(DevDecodeur, LignesRefuseesDeLaConfiguration)
{
    const DossierTemporaire dossier;
    {
        std::ifstream echantillon(kEchantillons + "fanuc.cfg", std::ios::binary);
        std::ofstream f(dossier.Hote("fanuc.cfg"), std::ios::binary);
        // The refused lines, Windows-1252 as the decoder reads them, are shown in UTF-8.
        f << echantillon.rdbuf() << "\noption693=99999999999\nsansclef=4\nsans\xE9t\xE9=5\n";
    }
    for (const bool decoupe : {false, true}) {
        SCOPED_TRACE(decoupe ? "split" : "run");
        std::vector<std::string> arguments = {"-c", dossier.Hote("fanuc.cfg"), kEchantillons + "bandes/fanuc-poche.nc"};
        if (decoupe) {
            std::filesystem::create_directory(dossier.Hote("programmes"));
            arguments.insert(arguments.begin() + 2, {"--split", dossier.Hote("programmes")});
        }
        const ResultatProgramme r = Lance(arguments);
        const size_t rapport = r.sortie.find("configuration report:\n"
                                             "  Index out of range 99999999999 : option693=99999999999\n"
                                             "  Unknown line sansclef=4\n"
                                             "  Unknown line sans\xC3\xA9t\xC3\xA9=5\n");
        ASSERT_NE(rapport, std::string::npos) << r.sortie;
        EXPECT_LT(rapport, r.sortie.find(decoupe ? "program file:" : "\nreport:")) << r.sortie;
    }
}

TEST(DevDecodeur, ErreursDeLigneDeCommande)
{
    const DossierTemporaire dossier;
    EXPECT_EQ(Lance({}).code, 64);
    EXPECT_EQ(Lance({"--max-statements", "x", "a.nc"}).code, 64);
    EXPECT_EQ(Lance({"--bad", "a.nc"}).code, 64);
    const ResultatProgramme absent = Lance({dossier.Hote("absent.nc")});
    EXPECT_EQ(absent.code, 1);
    EXPECT_EQ(Lance({"-c", dossier.Hote("absent.cfg"), kEchantillons + "bandes/fanuc-poche.nc"}).code, 1);
    // A tape that jumps back on itself for ever is stopped by the statement limit.
    std::ofstream(dossier.Hote("boucle.nc")) << "N10 G90\nN20 GOTO 10\n";
    const ResultatProgramme boucle = Lance({"--max-statements", "50", dossier.Hote("boucle.nc")});
    EXPECT_EQ(boucle.code, 2) << boucle.sortie;
    EXPECT_NE(boucle.sortie.find("stopped by the statement limit"), std::string::npos) << boucle.sortie;
    // One that loops through its moves meets no statement limit: the block limit ends it.
    std::ofstream(dossier.Hote("tourne.nc")) << "N10 #1=1\nN20 G1 X#1 Y2. F100.\nN30 IF [#1 LT 50] GOTO 10\n";
    const ResultatProgramme tourne = Lance({"--max-blocks", "3000", dossier.Hote("tourne.nc")});
    EXPECT_EQ(tourne.code, 2) << tourne.sortie;
    EXPECT_NE(tourne.sortie.find("blocks: 3001,"), std::string::npos) << tourne.sortie;
    EXPECT_NE(tourne.sortie.find("stopped by the block limit"), std::string::npos) << tourne.sortie;
    EXPECT_EQ(Lance({"--max-blocks", "-1", "a.nc"}).code, 64);
}

TEST(DevDecodeur, FichierClEnProgrammeIso)
{
    const DossierTemporaire dossier;
    const ResultatProgramme r = Lance({"--ends", "--cl", "2", "--listing", dossier.Hote("essai.apt"), "--iso",
                                       dossier.Hote("essai.iso"), kEchantillons + "cl/essai-2.cl"});
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_NE(r.sortie.find("G3 end X30.0000 Y30.0000 Z-2.0000 T3"), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("machining time: 35.986 s, errors: 0"), std::string::npos) << r.sortie;
    std::ifstream f(dossier.Hote("essai.iso"));
    const std::string iso((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(iso, "N1G0X0Y0Z5\nN2G1Z-2F200\nN3X40F400\nN4Y20\nN5G3X30Y30I30J20\nN6G1X0\nN7Y0\nN8G0Z50\nN9X20Y10\n"
                   "N10Z2\nN11G1Z-8F100\nN12G0Z2\nN13X40\nN14G1Z-8\nN15G0Z2\nN16Z50\nN17G1\n");
    std::ifstream a(dossier.Hote("essai.apt"));
    std::string premiere;
    std::getline(a, premiere);
    EXPECT_EQ(premiere, "PARTNO ESSAI CL");

    EXPECT_EQ(Lance({"--cl", "6", "a.cl"}).code, 64);
    EXPECT_EQ(Lance({"--listing", "a.apt", "a.nc"}).code, 64);
    EXPECT_EQ(Lance({"--cl", "1", dossier.Hote("absent.cl")}).code, 1);
    EXPECT_EQ(Lance({"--cl", "1", "--listing", dossier.Hote("absent/essai.apt"), kEchantillons + "cl/essai-1.cl"}).code,
              1);
    // An ISO program that cannot be written is said with the system's reason, whether the
    // opening or the writing failed.
    const struct {
        std::string iso;
        std::string raison;
    } isoEchecs[] = {
        {dossier.Hote("absent/essai.iso"), std::strerror(ENOENT)},
        {"/dev/full", std::strerror(ENOSPC)},
    };
    for (const auto& c : isoEchecs) {
        const ResultatProgramme e =
            Lance({"--cl", "1", "--iso", c.iso, kEchantillons + "cl/essai-1.cl"}, nullptr, true);
        EXPECT_EQ(e.code, 1) << e.sortie;
        EXPECT_NE(e.sortie.find("cannot write " + c.iso + ": " + c.raison + "\n"), std::string::npos) << e.sortie;
    }
}

TEST(DevDecodeur, JournalEtBilanDeChaqueRun)
{
    const DossierTemporaire sortie;
    const ResultatProgramme r = Lance({kEchantillons + "bandes/fanuc-poche.nc"}, &sortie);
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_NE(r.sortie.find("journal: " + sortie.Hote() + "/fanuc-poche.jnl\n"), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("run report: " + sortie.Hote() + "/fanuc-poche.rpt\n"), std::string::npos) << r.sortie;
    const std::string journal = LitFichier(sortie.Hote("fanuc-poche.jnl"));
    EXPECT_EQ(journal.rfind("Decoding of " + kEchantillons + "bandes/fanuc-poche.nc started\n", 0), 0u) << journal;
    const std::string bilan = LitFichier(sortie.Hote("fanuc-poche.rpt"));
    EXPECT_NE(bilan.find("Axis X min     -5.000  X max     20.000\n"), std::string::npos) << bilan;
    EXPECT_NE(bilan.find("Axis Z min     -1.000  Z max      5.000\n"), std::string::npos) << bilan;
    // A CL run has its own.
    const ResultatProgramme cl = Lance({"--cl", "2", kEchantillons + "cl/essai-2.cl"}, &sortie);
    EXPECT_EQ(cl.code, 0) << cl.sortie;
    EXPECT_NE(LitFichier(sortie.Hote("essai-2.rpt")).find("Tool changes"), std::string::npos);
    // A folder that does not exist is refused before the run; one that refuses the files
    // fails the run.
    EXPECT_EQ(LanceProgramme(DEV_DECODEUR_PROGRAMME,
                             {"--out", sortie.Hote("absent"), kEchantillons + "bandes/fanuc-poche.nc"},
                             {{"ORVANIX_HOME", ORVANIX_SOURCE_DIR}})
                  .code,
              1);
    EXPECT_EQ(LanceProgramme(DEV_DECODEUR_PROGRAMME, {"--out", "/proc", kEchantillons + "bandes/fanuc-poche.nc"},
                             {{"ORVANIX_HOME", ORVANIX_SOURCE_DIR}})
                  .code,
              1);
}

TEST(DevDecodeur, DecoupeUnFichierDeProgrammes)
{
    const DossierTemporaire dossier;
    std::filesystem::create_directory(dossier.Hote("memoire"));
    std::ofstream(dossier.Hote("deux.nc")) << "%\nO1001\nN1 G0 X1.\nM30\n%\nO1002\nN1 G0 X2.\nM30\n%\n";
    const ResultatProgramme r =
        LanceProgramme(DEV_DECODEUR_PROGRAMME, {"--split", dossier.Hote("memoire"), dossier.Hote("deux.nc")},
                       {{"ORVANIX_HOME", ORVANIX_SOURCE_DIR}});
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_NE(r.sortie.find("programs written: 2, errors: 0"), std::string::npos) << r.sortie;
    // One file a program, named after its number, in the folder asked for only.
    std::vector<std::string> noms;
    for (const auto& e : std::filesystem::directory_iterator(dossier.Hote("memoire")))
        noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{"1001", "1002"}));
    EXPECT_EQ(LitFichier(dossier.Hote("memoire/1002")), "%\nO1002\nN1 G0 X2.\nM30\n%\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Hote()), {}), 2);
    // A folder or a file that is not there.
    EXPECT_EQ(Lance({"--split", dossier.Hote("absent"), dossier.Hote("deux.nc")}).code, 1);
    EXPECT_EQ(Lance({"--split", dossier.Hote("memoire"), dossier.Hote("absent.nc")}).code, 1);
    EXPECT_EQ(Lance({"--split", dossier.Hote("memoire"), "--cl", "1", dossier.Hote("deux.nc")}).code, 64);
    // A syntax without a program word splits nothing: the error counted is said.
    const ResultatProgramme sansMot = Lance({"-c", kEchantillons + "heiden.cfg", "--split", dossier.Hote("memoire"),
                                             kEchantillons + "bandes/heiden-poche.nc"});
    EXPECT_EQ(sansMot.code, 2) << sansMot.sortie;
    const size_t rapport = sansMot.sortie.find("report:\n");
    ASSERT_NE(rapport, std::string::npos) << sansMot.sortie;
    EXPECT_LT(rapport, sansMot.sortie.find("The syntax has no program word\n")) << sansMot.sortie;
    EXPECT_LT(sansMot.sortie.find("The syntax has no program word\n"), sansMot.sortie.find("errors: 1"))
        << sansMot.sortie;
    // A file that holds no program writes nothing, and says so.
    for (const char* contenu : {"", "\n\n", "G1 X1.\nG1 X2.\n"}) {
        SCOPED_TRACE(contenu);
        dossier.Ecrit("sans.nc", contenu);
        std::filesystem::create_directory(dossier.Hote("vide"));
        const ResultatProgramme sans = Lance({"--split", dossier.Hote("vide"), dossier.Hote("sans.nc")}, nullptr, true);
        EXPECT_EQ(sans.code, 2) << sans.sortie;
        EXPECT_NE(sans.sortie.find("no program was written from"), std::string::npos) << sans.sortie;
        EXPECT_TRUE(std::filesystem::is_empty(dossier.Hote("vide")));
    }
}

TEST(DevDecodeur, UnFichierClCoupeEtUneBouclePerdueSortentEnErreur)
{
    const DossierTemporaire dossier;
    std::ifstream f(kEchantillons + "cl/essai-3.cl", std::ios::binary);
    const std::string cl((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_GT(cl.size(), 40u);
    std::ofstream(dossier.Hote("coupe.cl"), std::ios::binary) << cl.substr(0, cl.size() - 20);
    const ResultatProgramme coupe = Lance({"--cl", "3", dossier.Hote("coupe.cl")}, &dossier);
    EXPECT_EQ(coupe.code, 2) << coupe.sortie;
    EXPECT_NE(coupe.sortie.find("The CL file ends inside a record"), std::string::npos) << coupe.sortie;
    std::ofstream(dossier.Hote("fin.nc")) << "%\nO1\nG0 X0. Y0. Z0.\nEND1\nM30\n";
    const ResultatProgramme fin = Lance({dossier.Hote("fin.nc")}, &dossier);
    EXPECT_EQ(fin.code, 2) << fin.sortie;
    EXPECT_NE(fin.sortie.find("line 4 END without an open loop: END1"), std::string::npos) << fin.sortie;
    EXPECT_NE(fin.sortie.find("errors: 1"), std::string::npos) << fin.sortie;
}

TEST(DevDecodeur, UneBandeEnProgrammeIso)
{
    const DossierTemporaire dossier;
    const ResultatProgramme r = Lance({"--iso", dossier.Hote("poche.iso"), kEchantillons + "bandes/fanuc-poche.nc"});
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_NE(r.sortie.find("ISO program: " + dossier.Hote("poche.iso") + " (8 blocks)"), std::string::npos)
        << r.sortie;
    EXPECT_EQ(LitFichier(dossier.Hote("poche.iso")),
              "G0X0Y0Z5\nG1Z-1F200\nX20\nY10\nG3X10Y20I-10J0\nG2X0Y10I-10J0\nG1X-5Y5\nG0Z5\n");
    EXPECT_EQ(Lance({"--iso", dossier.Hote("absent/a.iso"), kEchantillons + "bandes/fanuc-poche.nc"}).code, 1);
    // The standard output, here a file, takes the program where it goes; the system's link
    // stays.
    const ResultatProgramme sortie = Lance({"--iso", "/dev/stdout", kEchantillons + "bandes/fanuc-poche.nc"});
    EXPECT_EQ(sortie.code, 0) << sortie.sortie;
    EXPECT_NE(sortie.sortie.find("G0X0Y0Z5\nG1Z-1F200\nX20\n"), std::string::npos) << sortie.sortie;
    EXPECT_TRUE(std::filesystem::is_symlink("/dev/stdout"));
}

// An ISO program or a listing that cannot be written whole (a full disk) leaves the older file
// of that name as it was, and the run fails.
TEST(DevDecodeur, UneSortieNonEcriteLaisseLAncienne)
{
    const struct {
        const char* nom;
        std::vector<std::string> arguments; // before the output's name
        std::string entree;
    } cas[] = {
        {"poche.iso", {"--iso"}, kEchantillons + "bandes/fanuc-poche.nc"},
        {"essai.iso", {"--cl", "2", "--iso"}, kEchantillons + "cl/essai-2.cl"},
        {"essai.apt", {"--cl", "2", "--listing"}, kEchantillons + "cl/essai-2.cl"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const DossierTemporaire dossier, journaux;
        dossier.Ecrit(c.nom, "ancien\n");
        std::vector<std::string> arguments{"--out", journaux.Hote()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        arguments.insert(arguments.end(), {dossier.Hote(c.nom), c.entree});
        const ResultatProgramme r =
            LanceProgramme(DEV_DECODEUR_PROGRAMME, arguments, {{"ORVANIX_HOME", ORVANIX_SOURCE_DIR}}, 40);
        EXPECT_EQ(r.code, 1) << r.sortie;
        EXPECT_EQ(dossier.Lit(c.nom), "ancien\n");
        EXPECT_EQ(
            std::distance(std::filesystem::directory_iterator(dossier.Racine()), std::filesystem::directory_iterator()),
            1);
    }
}

// No output is written over an input, by any name: the tape, the CL file and the configuration
// stay as they were and the run is refused.
TEST(DevDecodeur, AucuneSortieSurUneEntree)
{
    const DossierTemporaire dossier;
    const auto Copie = [&](const std::string& source, const std::string& nom) {
        std::filesystem::copy_file(kEchantillons + source, dossier.Hote(nom),
                                   std::filesystem::copy_options::overwrite_existing);
        return dossier.Hote(nom);
    };
    struct Cas {
        const char* quoi;
        std::string source, nom;
        std::vector<std::string> arguments; // before the input; "@" is the input, "@@" its folder
    };
    const Cas cas[] = {
        {"the ISO program over the tape", "bandes/fanuc-poche.nc", "poche.nc", {"--iso", "@"}},
        {"the ISO program over the tape by another name",
         "bandes/fanuc-poche.nc",
         "poche.nc",
         {"--iso", "@@/./poche.nc"}},
        {"the listing over the CL file", "cl/essai-2.cl", "essai.cl", {"--cl", "2", "--listing", "@"}},
        {"the ISO program over the CL file", "cl/essai-2.cl", "essai.cl", {"--cl", "2", "--iso", "@"}},
        {"the journal over a tape named .jnl", "bandes/fanuc-poche.nc", "poche.jnl", {}},
        {"the ISO program over the configuration", "fanuc.cfg", "fanuc.cfg", {"-c", "@", "--iso", "@"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const std::string entree = Copie(c.source, c.nom);
        const std::string avant = LitFichier(entree);
        std::vector<std::string> arguments;
        for (const std::string& a : c.arguments)
            arguments.push_back(a == "@" ? entree : a.rfind("@@", 0) == 0 ? dossier.Hote() + a.substr(2) : a);
        // The configuration case runs a tape of its own.
        arguments.push_back(c.nom == "fanuc.cfg" ? kEchantillons + "bandes/fanuc-poche.nc" : entree);
        const ResultatProgramme r = Lance(arguments, &dossier, true);
        EXPECT_EQ(r.code, 1) << r.sortie;
        EXPECT_NE(r.sortie.find("would be written over"), std::string::npos) << r.sortie;
        EXPECT_EQ(LitFichier(entree), avant);
    }
    const ResultatProgramme meme = Lance({"--cl", "2", "--listing", dossier.Hote("x.out"), "--iso",
                                          dossier.Hote("x.out"), kEchantillons + "cl/essai-2.cl"},
                                         &dossier, true);
    EXPECT_EQ(meme.code, 1) << meme.sortie;
    EXPECT_NE(meme.sortie.find("the ISO program and the listing are the same file"), std::string::npos) << meme.sortie;
}

// A shell gives paths in UTF-8: a tape, a configuration and outputs in folders with accents in
// their names are read and written there, and shown as they were given.
TEST(DevDecodeur, CheminsAccentues)
{
    const DossierTemporaire dossier;
    const std::string pieces = dossier.Hote("Pi\xC3\xA8"
                                            "ces usin\xC3\xA9"
                                            "es");
    const std::string sorties = dossier.Hote("R\xC3\xA9sultats");
    std::filesystem::create_directory(pieces);
    std::filesystem::create_directory(sorties);
    std::filesystem::copy_file(kEchantillons + "bandes/fanuc-poche.nc", pieces + "/poche \xC3\xA9t\xC3\xA9.nc");
    std::filesystem::copy_file(kEchantillons + "fanuc.cfg", pieces + "/fran\xC3\xA7"
                                                                     "ais.cfg");
    const std::string bande = pieces + "/poche \xC3\xA9t\xC3\xA9.nc";
    const ResultatProgramme r = Lance({"-c",
                                       pieces + "/fran\xC3\xA7"
                                                "ais.cfg",
                                       "--iso", sorties + "/poche.iso", bande},
                                      nullptr, true);
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_NE(r.sortie.find("tape: " + bande + "\n"), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("blocks: "), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("errors: 0"), std::string::npos) << r.sortie;
    EXPECT_EQ(LitFichier(sorties + "/poche.iso"),
              "G0X0Y0Z5\nG1Z-1F200\nX20\nY10\nG3X10Y20I-10J0\nG2X0Y10I-10J0\nG1X-5Y5\nG0Z5\n");
    // The journal and the report in a folder with accents, named after the tape.
    const DossierTemporaire journaux;
    const std::string dossierJournaux = journaux.Hote("Journaux d\xC3\xA9"
                                                      "codeur");
    std::filesystem::create_directory(dossierJournaux);
    const ResultatProgramme j = LanceProgramme(DEV_DECODEUR_PROGRAMME, {"--out", dossierJournaux, bande},
                                               {{"ORVANIX_HOME", ORVANIX_SOURCE_DIR}});
    EXPECT_EQ(j.code, 0) << j.sortie;
    EXPECT_NE(j.sortie.find("journal: " + dossierJournaux + "/poche \xC3\xA9t\xC3\xA9.jnl\n"), std::string::npos)
        << j.sortie;
    EXPECT_TRUE(std::filesystem::is_regular_file(dossierJournaux + "/poche \xC3\xA9t\xC3\xA9.rpt"));
    // A program file in such a folder is cut into it.
    std::filesystem::create_directory(pieces + "/m\xC3\xA9moire");
    std::ofstream(pieces + "/deux \xC3\xA0 couper.nc") << "%\nO1001\nN1 G0 X1.\nM30\n%\nO1002\nN1 G0 X2.\nM30\n%\n";
    const ResultatProgramme d = Lance({"--split", pieces + "/m\xC3\xA9moire", pieces + "/deux \xC3\xA0 couper.nc"});
    EXPECT_EQ(d.code, 0) << d.sortie;
    EXPECT_EQ(LitFichier(pieces + "/m\xC3\xA9moire/1002"), "%\nO1002\nN1 G0 X2.\nM30\n%\n") << d.sortie;
}

// A tape or a CL file that yields no move is no success, and no ISO program is written for
// it; a comment left open at the end of the tape ends with its line, the move before it stands.
TEST(DevDecodeur, UneBandeSansMouvementNEstPasUnSucces)
{
    const struct {
        const char* nom;
        const char* contenu;
        std::vector<std::string> options;
        int code;
        const char* dit; // on the error output
    } cas[] = {
        {"vide.nc", "", {}, 2, "holds no block"},
        {"blancs.nc", "\n  \r\n\n", {}, 2, "yields no move"},
        {"commentaires.nc", "%\n(POCHE)\n(FIN)\n", {}, 2, "yields no move"},
        {"vide.cl", "", {"--cl", "1"}, 2, "holds no command"},
        {"ouvert.nc", "G1 X10. F100 (commentaire ouvert", {}, 0, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const DossierTemporaire dossier;
        dossier.Ecrit(c.nom, c.contenu);
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {"--iso", dossier.Hote("sortie.iso"), dossier.Hote(c.nom)});
        const ResultatProgramme r = Lance(arguments, nullptr, true);
        EXPECT_EQ(r.code, c.code) << r.sortie;
        EXPECT_NE(r.sortie.find(c.dit), std::string::npos) << r.sortie;
        EXPECT_EQ(std::filesystem::exists(dossier.Hote("sortie.iso")), c.code == 0);
    }
}
