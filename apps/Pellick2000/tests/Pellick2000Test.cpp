/*
 * Runs the built decoder as a separate process and compares its exit code, its messages and its
 * output file, byte for byte, with records composed in an Octets. Decode covers the common case of
 * a text made by IgesTexte, written to a temporary folder and converted there. The checks on
 * output paths, signals and overwriting go through shared helpers, and only the argument parser is
 * called directly. The codes seen are 0 for success, 1 for usage, 2 for input, 3 for an output
 * that cannot be opened, 4 for nothing converted and 6 for a failed write.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "apps/Pellick2000/ProgrammeIges.h"
#include "apps/Pellick2000/tests/IgesTexte.h"
#include "apps/cad-decoders/shared/tests/ArretParSignal.h"
#include "apps/cad-decoders/shared/tests/LanceProgramme.h"

namespace {

// The program's path and the source folder come from macros that the build must define.
const std::string kProgramme = PELLICK_PROGRAMME;
const std::string kEchantillon = std::string(ORVANIX_SOURCE_DIR) + "/data/samples/formes.igs";
constexpr int kDependant = 0;

// Runs the decoder on an IGES text; returns the output file.
std::string Decode(const std::string& iges, ResultatProgramme* resultat = nullptr)
{
    const DossierTemporaire d;
    d.Ecrit("in.igs", iges);
    const ResultatProgramme r = LanceProgramme(kProgramme, {d.Hote("in.igs"), "-out", d.Hote("out.bin")});
    if (resultat) *resultat = r;
    return d.Lit("out.bin");
}

// Appends a line record: code 2, the layer, then the two end points. It returns the same Octets so
// that calls can be chained.
Octets& Ligne(Octets& o, int calque, std::initializer_list<double> v) { return o.I(2).I(calque).F(v); }

} // namespace

TEST(Pellick2000, SampleGivesRecordsByteForByte)
{
    const DossierTemporaire d;
    const ResultatProgramme r = LanceProgramme(kProgramme, {kEchantillon, "0.2", "-out", d.Hote("out.bin")});
    ASSERT_EQ(r.code, 0) << r.sortie;
    // Weight of the middle pole of a quarter circle written as a rational curve of degree 2, used
    // in the 1024 record below.
    const double w = std::sqrt(0.5);
    Octets e;
    e.Tete();
    e.I(1).I(0).F({1, 2, 3});
    Ligne(e, 3, {0, 0, 0, 10, 0, 0});
    e.I(8).I(0).F({0, 0, 1, 5, 0, 0, 0, 5, 0, 0, M_PI / 2});
    e.I(8).I(0).F({0, 0, 0, 4, 0, 0, 0, 2, 0, 0, M_PI});
    // The poles of y = x^2 for x from 0 to 2 as a cubic: x rises by 2/3 from pole to pole, and y
    // is 0, 0, 4/3 and 4.
    e.I(37).I(0).I(1).I(4).F({0, 1}).F({0, 0, 0, 2.0 / 3, 0, 0, 4.0 / 3, 4.0 / 3, 0, 2, 4, 0});
    e.I(1024).I(0).I(2).I(4).I(3).F({0, 1}).F({0, 0, 1, 1}).F({1, 0, 0, 1, 1, 1, 0, w, 0, 1, 0, 1});
    // The same bilinear patch of side 4 serves as a surface alone and as the base of trimmed ones;
    // z lifts only its last corner.
    const auto surface = [&e](int code, double z) {
        e.I(code).I(0).I(1).I(1).I(2).I(2).I(2).I(2).F({0, 1}).F({0, 1});
        e.F({0, 0, 0, 1, 4, 0, 0, 1, 0, 4, 0, 1, 4, 4, z, 1});
    };
    surface(2048, 1);
    Ligne(e, 0, {0, 0, 7, 0, 5, 7});
    // A plane at height 2 with one loop of four edges. Each edge is its flag, 3 for model space,
    // followed by a whole line record on layer 5.
    e.I(0x4350).I(5).F({0, 0, 2, 0, 1, 0, -1, 0, 0}).I(1).I(1).I(4);
    for (auto l :
         {std::initializer_list<double>{0, 0, 2, 3, 0, 2}, {3, 0, 2, 3, 3, 2}, {3, 3, 2, 0, 3, 2}, {0, 3, 2, 0, 0, 2}})
        Ligne(e.I(3), 5, l);
    e.I(0x8002).I(0).F({0, 1}).F({0, 0, 0, 1, 0, 0});
    Ligne(e, 0, {0, 1, 1, 1, 1, 1});
    e.I(0x2002).I(0).F({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 2 * M_PI}).F({2, 0, 0, 2, 0, 3});
    e.I(0x1008).I(0).F({0, 0, 5, 0, 1}).F({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, M_PI});
    surface(0x4850, 0);
    // One loop with one edge of flag 2: the polyline is in the parameters of the patch, which run
    // from 0 to 1, and not in its coordinates from 0 to 4.
    e.I(1).I(1).I(1).I(2).I(512).I(0).I(5);
    e.F({0.001, 0.001, 0, 0.999, 0.001, 0, 0.999, 0.999, 0, 0.001, 0.999, 0, 0.001, 0.001, 0});
    surface(0x4850, 0);
    e.I(1).I(1).I(1).I(2).I(512).I(0).I(4).F({0.1, 0.1, 0, 0.9, 0.1, 0, 0.9, 0.9, 0, 0.1, 0.1, 0});
    EXPECT_EQ(d.Lit("out.bin"), e.o);
}

TEST(Pellick2000, ExitCodesOfFailures)
{
    // Each row gives a label, the arguments, the exit code and a text expected in the output.
    // DEBUG alone names no input, so it ends like a call without arguments. /dev/full can be
    // opened but refuses the data, which separates code 6 from code 3.
    const DossierTemporaire d;
    d.Ecrit("court.igs", "pas un fichier IGES\n");
    VerifieEchecs(
        kProgramme,
        {
            {"no argument", {}, 1, "\nusage :   Pellick filename [tolerance]\n\n"},
            {"only DEBUG", {"DEBUG"}, 1, "\nusage :   Pellick filename [tolerance]\n\n"},
            {"missing input", {d.Hote("absent.igs"), "-out", d.Hote("o.bin")}, 2, "Cannot read file '"},
            {"not IGES", {d.Hote("court.igs"), "-out", d.Hote("court.bin")}, 2, "ERROR : not an IGES file !!!\n"},
            {"unwritable output", {kEchantillon, "-out", d.Hote("absent/o.bin")}, 3, "Cannot write file '"},
            {"full disk at the head", {kEchantillon, "-out", "/dev/full"}, 6, "ERROR while writing output !!!\n"},
        },
        "\n**********************************************\n* ORVANIX / IGES decoder V7.0.8");
    EXPECT_FALSE(d.Existe("court.bin")) << "a failed run makes no output";
}

// An output left by an earlier run must survive each kind of failure: bad input, nothing converted
// and a write that breaks off.
TEST(Pellick2000, FailedRunKeepsAnEarlierOutput)
{
    const DossierTemporaire d;
    IgesTexte vide;
    VerifieEchecsGardentLaSortie(kProgramme, {
                                                 {"not IGES", {d.Fichier("court.igs", "pas un fichier IGES\n")}, 2, -1},
                                                 {"nothing converted", {d.Fichier("vide.igs", vide.Texte())}, 4, -1},
                                                 {"write cut short", {kEchantillon}, 6, 200},
                                             });
}

// Unlike the /dev/full case, the beginning of the file does get written here, so an error that
// comes later must still reach the exit code.
TEST(Pellick2000, WriteFailureAfterTheHeadEndsWithSixNotSuccess)
{
    const DossierTemporaire d;
    const ResultatProgramme r = LanceProgramme(kProgramme, {kEchantillon, "-out", d.Hote("o.bin")}, {}, 200);
    EXPECT_EQ(r.code, 6) << r.sortie;
}

TEST(Pellick2000, DefaultOutputIsInterfacInXhmtmp) { VerifieSortieDansXhmtmp(kProgramme, kEchantillon); }

TEST(Pellick2000, AStopBySignalRemovesTheFileWrittenBesideTheOutput)
{
    VerifieArretParSignal(kProgramme, {kEchantillon}, SIGTERM);
}

TEST(Pellick2000, WithoutXhmtmpTheOutputIsPrivateAndNoLinkIsFollowed) { VerifieSortiePrivee(kProgramme, kEchantillon); }

TEST(Pellick2000, OutputNamingTheInputLeavesItWhole) { VerifieEntreeJamaisEcrasee(kProgramme, kEchantillon, 3); }

TEST(Pellick2000, PathsWithSpacesAndAccentsAreReadAndWritten) { VerifieCheminsAccentues(kProgramme, kEchantillon); }

TEST(Pellick2000, ArgumentsInAnyOrder)
{
    std::vector<std::string> a = {"Pellick2000", "part.igs", "DEBUG", "-out", "c:\\w\\interfac.bin", "0.02"};
    // The pointers refer to the characters held by a, which must therefore be complete and stay
    // unchanged until the parser returns.
    std::vector<char*> argv;
    for (std::string& s : a) argv.push_back(s.data());
    OptionsIges o;
    ASSERT_EQ(LitArgumentsIges(int(argv.size()), argv.data(), o), 0);
    EXPECT_EQ(o.fichier, "part.igs");
    EXPECT_EQ(o.sortie, "c:\\w\\interfac.bin");
    EXPECT_FLOAT_EQ(float(o.tolerance), 0.02f);
    EXPECT_EQ(o.trace, 2);
    // No finite number: as a text that is no number, the tolerance stays 0.5 (an infinite one
    // would sample each arc with a million points).
    for (std::string t : {"nan", "-inf", "1e99", "abc"}) {
        std::vector<std::string> b = {"Pellick2000", "part.igs", t};
        std::vector<char*> v;
        for (std::string& s : b) v.push_back(s.data());
        OptionsIges p;
        ASSERT_EQ(LitArgumentsIges(int(v.size()), v.data(), p), 0);
        EXPECT_EQ(p.tolerance, 0.5) << t;
    }
}

TEST(Pellick2000, TraceShowsToleranceAndEnd)
{
    const DossierTemporaire d;
    const ResultatProgramme r = LanceProgramme(kProgramme, {kEchantillon, "DEBUG", "-out", d.Hote("o.bin"), "0.02"});
    ASSERT_EQ(r.code, 0);
    EXPECT_NE(r.sortie.find("mode DEBUG demande ...\n"), std::string::npos);
    EXPECT_NE(r.sortie.find("Tolerance definie : 0.0200\n"), std::string::npos);
    EXPECT_NE(r.sortie.find("\nEND of decoding.\n"), std::string::npos);
}

// The first line is reached through the composite and must be written once, not again in the later
// pass. The line from x = 5 to 6 has no parent that cites it, so it is written after the
// independent entities and not lost.
TEST(Pellick2000, LogicallyDependentEntitiesComeInPassOneOnlyWhenNoParentReachedThem)
{
    IgesTexte t;
    const int reachedLine = t.Ajoute(110, "0.,0.,0.,1.,0.,0.", "00020000");
    t.Ajoute(102, "1," + std::to_string(reachedLine));
    t.Ajoute(110, "5.,0.,0.,6.,0.,0.", "00020000");
    (void)kDependant;
    Octets e;
    e.Tete();
    Ligne(e, 0, {0, 0, 0, 1, 0, 0});
    Ligne(e, 0, {5, 0, 0, 6, 0, 0});
    EXPECT_EQ(Decode(t.Texte()), e.o);
}

TEST(Pellick2000, CatiaBlankedEntriesAreConvertedButNotWritten)
{
    // The 01 in the first pair of the status marks the first line as blanked. Only a file that
    // names the CATIA system has it left out; for another sender it is written.
    for (const char* natif : {"IBM CATIA V4", "Other system"}) {
        IgesTexte t;
        t.natif = natif;
        t.Ajoute(110, "0.,0.,0.,1.,0.,0.", "01000000");
        t.Ajoute(110, "2.,0.,0.,3.,0.,0.");
        Octets e;
        e.Tete();
        if (std::string(natif) != "IBM CATIA V4") Ligne(e, 0, {0, 0, 0, 1, 0, 0});
        Ligne(e, 0, {2, 0, 0, 3, 0, 0});
        EXPECT_EQ(Decode(t.Texte()), e.o) << natif;
    }
}

TEST(Pellick2000, MetreFilesScaleCoordinatesAndLevelsWrapInto0To255)
{
    IgesTexte t;
    t.unites = 6;
    // Levels wrap modulo 256: -3 becomes 253 and 300 becomes 44. Unit 6 is the metre, so 1 becomes
    // 1000.
    t.Ajoute(EntiteTexte{116, "1.,2.,3.", 0, 0, "00000000", -3});
    t.Ajoute(EntiteTexte{116, "0.5,0.,0.", 0, 0, "00000000", 300});
    Octets e;
    e.Tete();
    e.I(1).I(253).F({1000, 2000, 3000});
    e.I(1).I(44).F({500, 0, 0});
    EXPECT_EQ(Decode(t.Texte()), e.o);
}

TEST(Pellick2000, CyclicAndDeepReferencesEndWithoutRecursingForever)
{
    // Entry 1 cites entry 3, which cites entry 1. Only the first is independent, so the conversion
    // starts there and has to notice the loop on its way back.
    IgesTexte cycle;
    cycle.Ajoute(102, "1,3");
    cycle.Ajoute(102, "1,1", "00010000");
    ResultatProgramme r;
    Decode(cycle.Texte(), &r);
    EXPECT_EQ(r.code, 4) << "a cycle converts into nothing";
    EXPECT_NE(r.sortie.find("refers to itself"), std::string::npos) << r.sortie;

    IgesTexte chaine;
    // Composite i has the pointer 2i + 1 and cites the next one, 2i + 3. The last cites 401, the
    // line added after the loop. Only the first is independent, so the whole chain is followed
    // from one start.
    for (int i = 0; i < 200; ++i) chaine.Ajoute(102, "1," + std::to_string(2 * i + 3), i ? "00010000" : "00000000");
    chaine.Ajoute(110, "0.,0.,0.,1.,0.,0.", "00010000");
    Decode(chaine.Texte(), &r);
    EXPECT_EQ(r.code, 4) << "the chain too deep converts into nothing";
    EXPECT_NE(r.sortie.find("nested too deep"), std::string::npos);
}

// None of the three gives a record: a matrix only serves other entities, type 186 is not
// converted, and a plane without a boundary is refused at top level.
TEST(Pellick2000, UnsupportedAndMatrixEntriesWriteNothing)
{
    IgesTexte t;
    t.Ajoute(124, "1.,0.,0.,0.,0.,1.,0.,0.,0.,0.,1.,0.");
    t.Ajoute(186, "0");
    t.Ajoute(108, "0.,0.,1.,5.,0,0.,0.,0.,0.");
    ResultatProgramme r;
    // Nothing converted: the run fails and makes no output.
    EXPECT_EQ(Decode(t.Texte(), &r), "");
    EXPECT_EQ(r.code, 4);
    EXPECT_NE(r.sortie.find("ERROR : standalone unlimited plane !!!\n"), std::string::npos);
    EXPECT_EQ(r.sortie.find("entity 186"), std::string::npos);
}

// Written by OpenCASCADE in B-rep mode (psphere 10, write.iges.brep.mode 1): a solid of
// entity 186 over the 502-514 topology, which this decoder does not convert.
TEST(Pellick2000, FileOfWhichNothingIsConvertedFailsAndNamesWhatWasLeft)
{
    const DossierTemporaire d;
    const std::string brep = std::string(ORVANIX_SOURCE_DIR) + "/apps/Pellick2000/tests/data/sphere_brep.igs";
    const ResultatProgramme r = LanceProgramme(kProgramme, {brep, "0.1", "-out", d.Hote("out.bin")});
    EXPECT_EQ(r.code, 4);
    EXPECT_NE(r.sortie.find("ERROR : no entity converted !!!\n"), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("not converted : 1 entity of type 186\n"), std::string::npos) << r.sortie;

    // A file without entities also ends with code 4, but its message says that there was nothing
    // to convert.
    IgesTexte vide;
    ResultatProgramme rien;
    Decode(vide.Texte(), &rien);
    EXPECT_EQ(rien.code, 4);
    EXPECT_NE(rien.sortie.find("the file holds no independent entity"), std::string::npos) << rien.sortie;
}

TEST(Pellick2000, CrLfAndUnbrokenRecordsDecodeLikeLineFeeds)
{
    IgesTexte t;
    const int l = t.Ajoute(110, "0.,0.,0.,1.,2.,3.", "00010000");
    t.Ajoute(102, "1," + std::to_string(l));
    t.Ajoute(116, "4.,5.,6.");
    const std::string attendu = Decode(t.Texte("\n"));
    // Guards the comparisons below: if each run failed, the outputs would be equal without proving
    // anything.
    EXPECT_GT(attendu.size(), 80u);
    EXPECT_EQ(Decode(t.Texte("\r\n")), attendu);
    EXPECT_EQ(Decode(t.Texte("")), attendu);
}
