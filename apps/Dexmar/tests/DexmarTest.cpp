/*
 * Checks the DXF decoder mostly from outside: a small drawing is built as text, the real program
 * runs on it, and its exit code, messages and output bytes are compared with expected ones. Dxf
 * wraps entities into a section, Decode runs the program and returns the output, and Octets with
 * Facette builds the expected bytes. Argument parsing, section reading and the layer table are
 * tested by direct calls. Many tests compare the output size alone, counting 72 bytes for each
 * quad after the head.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/Dexmar/DecodeurDxf.h"
#include "apps/Dexmar/ProgrammeDexmar.h"
#include "apps/cad-decoders/shared/tests/ArretParSignal.h"
#include "apps/cad-decoders/shared/tests/LanceProgramme.h"

namespace {

const std::string kProgramme = DEXMAR_PROGRAMME;
const std::string kEchantillon = std::string(ORVANIX_SOURCE_DIR) + "/data/samples/facettes.dxf";

// Appends one expected record: the integers 256, layer and corner count, then the normal and the
// corners. Returning the buffer allows chained calls.
Octets& Facette(Octets& o, int calque, std::initializer_list<double> normale,
                std::initializer_list<std::initializer_list<double>> coins)
{
    o.I(256).I(calque).I(int(coins.size())).F(normale);
    for (auto c : coins) o.F(c);
    return o;
}

// The entities must start with a code 0 line and end with a line feed, or the pairs after them
// would shift by a line.
std::string Dxf(const std::string& entites)
{
    return "  0\nSECTION\n  2\nENTITIES\n" + entites + "  0\nENDSEC\n  0\nEOF\n";
}

// Runs the decoder on a DXF text and returns the output file.
std::string Decode(const std::string& dxf, int* code = nullptr)
{
    // Each call has its own folder object, so runs do not share files. When the run fails and
    // leaves no output, the returned string is empty.
    const DossierTemporaire d;
    d.Ecrit("in.dxf", dxf);
    const ResultatProgramme r = LanceProgramme(kProgramme, {d.Hote("in.dxf"), "-out", d.Hote("out.bin")});
    if (code) *code = r.code;
    return d.Lit("out.bin");
}

} // namespace

// Compares the whole output, so the order of facets, the layer numbers and the normals all count,
// not just the number of facets.
TEST(Dexmar, SampleGivesFacetsByteForByte)
{
    const DossierTemporaire d;
    const ResultatProgramme r = LanceProgramme(kProgramme, {kEchantillon, "-out", d.Hote("out.bin")});
    ASSERT_EQ(r.code, 0) << r.sortie;
    Octets e;
    e.Tete();
    Facette(e, 0, {0, 0, 1}, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    // The last two corners are equal, as PrendEntite leaves them for a face that gives three
    // corners.
    Facette(e, 0, {0, 0, 1}, {{0, 0, 1}, {5, 0, 1}, {5, 5, 1}, {5, 5, 1}});
    // These four records are what a SOLID with corners (0,0,2), (4,0,2), (0,3,2), (4,3,2) gives.
    // The order of corners turns two normals up and two down: in the third, edges (-4,3,0) and
    // (0,3,0) give z = -12.
    Facette(e, 1, {0, 0, 1}, {{0, 0, 2}, {4, 0, 2}, {0, 3, 2}});
    Facette(e, 1, {0, 0, 1}, {{0, 0, 2}, {4, 0, 2}, {4, 3, 2}});
    Facette(e, 1, {0, 0, -1}, {{4, 0, 2}, {0, 3, 2}, {4, 3, 2}});
    Facette(e, 1, {0, 0, -1}, {{0, 0, 2}, {0, 3, 2}, {4, 3, 2}});
    // Matches a line from (1,1,0) to (3,1,0) raised by 5: edges (2,0,0) and (2,0,5) give
    // (0,-10,0), hence the normal (0,-1,0).
    Facette(e, 1, {0, -1, 0}, {{1, 1, 0}, {3, 1, 0}, {3, 1, 5}, {1, 1, 5}});
    Facette(e, 2, {0, 0, 1}, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    Facette(e, 2, {0, 0, 1}, {{0, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    // In the first mesh quad, edges (0,1,0) and (1,1,1) give (1,0,-1), of length sqrt 2. In the
    // second, (0,1,0) and (1,1,2) give (2,0,-1), of length sqrt 5. The fourth corner takes no
    // part.
    const double r2 = 1 / std::sqrt(2.0), r5 = std::sqrt(5.0);
    Facette(e, 3, {r2, 0, -r2}, {{0, 0, 0}, {0, 1, 0}, {1, 1, 1}, {1, 0, 0}});
    Facette(e, 3, {2 / r5, 0, -1 / r5}, {{0, 1, 0}, {0, 2, 0}, {1, 2, 2}, {1, 1, 1}});
    EXPECT_EQ(d.Lit("out.bin"), e.o);
}

TEST(Dexmar, ExitCodesOfFailures)
{
    const DossierTemporaire d;
    // A well-formed drawing that has a HEADER section but no ENTITIES line.
    d.Ecrit("sans.dxf", "  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n");
    // DEBUG is passed where the expected message is printed in trace mode only. Six arguments make
    // argc 7, one past the limit. The tolerance -1e99 is a finite double but not a finite float.
    // Writing to /dev/full fails on Linux as on a full disk, so the head is already refused.
    VerifieEchecs(
        kProgramme,
        {
            {"no argument", {}, 1, "\nusage :    DEXMAR -[h]elp  \n\n"},
            {"too many", {"a", "b", "c", "d", "e", "f"}, 1, "\nusage :    DEXMAR -[h]elp  \n\n"},
            {"help", {"-h"}, 1, "       filename  -> Nom du fichier Autodesk (.dxf) avec son chemin d'acces \n\n  "},
            {"bad tolerance", {kEchantillon, "abc"}, 1, "!!!!  Erreur de parametres !!!!!"},
            {"tolerance no finite number", {kEchantillon, "nan"}, 1, "!!!!  Erreur de parametres !!!!!"},
            {"tolerance past a float", {kEchantillon, "-1e99"}, 1, "!!!!  Erreur de parametres !!!!!"},
            {"-out without name", {kEchantillon, "-out"}, 1, "!!!!  Erreur de parametres !!!!!"},
            {"missing input",
             {d.Hote("absent.dxf"), "-out", d.Hote("o.bin")},
             2,
             "Impossible d'ouvrir le fichier d'entree !! \n"},
            {"no entities",
             {d.Hote("sans.dxf"), "-out", d.Hote("vide.bin"), "DEBUG"},
             2,
             "ATTENTION aucune section entite"},
            {"unwritable output",
             {kEchantillon, "-out", d.Hote("absent/o.bin"), "DEBUG"},
             3,
             "Erreur impossible d'ouvrir le fichier en ecriture !!\n"},
            {"full disk at the head",
             {kEchantillon, "-out", "/dev/full", "DEBUG"},
             6,
             "Erreur d'ecriture sur fichier de sortie...\n"},
        },
        "\n**********************************************\n");
    EXPECT_FALSE(d.Existe("vide.bin")) << "a failed run makes no output";
}

TEST(Dexmar, FailedRunKeepsAnEarlierOutput)
{
    const DossierTemporaire d;
    // A LINE without group 39 is not accepted by the decoder, so this valid drawing gives no facet
    // and ends with 4.
    const std::string plan = "  0\nLINE\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n0\n 31\n0\n";
    VerifieEchecsGardentLaSortie(
        kProgramme,
        {
            {"no entities", {d.Fichier("sans.dxf", "  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n")}, 2, -1},
            {"no face converted", {d.Fichier("plan.dxf", Dxf(plan))}, 4, -1},
            {"write cut short", {kEchantillon}, 6, 120},
        });
}

TEST(Dexmar, WriteFailureAfterTheHeadEndsWithSixNotSuccess)
{
    // The run must not report success when the output could not be written in full, even though
    // the drawing itself converts.
    const DossierTemporaire d;
    const ResultatProgramme r = LanceProgramme(kProgramme, {kEchantillon, "-out", d.Hote("o.bin")}, {}, 120);
    EXPECT_EQ(r.code, 6) << r.sortie;
}

TEST(Dexmar, DefaultOutputIsInterfacInXhmtmp) { VerifieSortieDansXhmtmp(kProgramme, kEchantillon); }

TEST(Dexmar, AStopBySignalRemovesTheFileWrittenBesideTheOutput)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // Names the signal in the message of a failed check, since all three go through the same
        // helper.
        SCOPED_TRACE(strsignal(signal));
        VerifieArretParSignal(kProgramme, {kEchantillon}, signal);
    }
}

TEST(Dexmar, WithoutXhmtmpTheOutputIsPrivateAndNoLinkIsFollowed) { VerifieSortiePrivee(kProgramme, kEchantillon); }

TEST(Dexmar, StandardOutputOrALinkToADeviceIsWrittenInPlace) { VerifieSortieSurAppareil(kProgramme, kEchantillon); }

// 3 is the code ExecuteDexmar returns when the output names its input.
TEST(Dexmar, OutputNamingTheInputLeavesItWhole) { VerifieEntreeJamaisEcrasee(kProgramme, kEchantillon, 3); }

TEST(Dexmar, PathsWithSpacesAndAccentsAreReadAndWritten) { VerifieCheminsAccentues(kProgramme, kEchantillon); }

TEST(Dexmar, ArgumentsInAnyOrderAndToleranceTrace)
{
    struct Cas {
        std::vector<std::string> arguments;
        std::string sortie;
        double tolerance;
        bool trace;
        bool tolerancePrinted;
    };
    // The first case puts DEBUG before the tolerance and expects it printed; the second puts it
    // after and expects silence. The third keeps the defaults, 0.5 and no trace. An empty sortie
    // means that the default output name is expected.
    const Cas cas[] = {
        {{"Dexmar", "drawing.dxf", "DEBUG", "-out", "c:\\w\\out.bin", "0.1"}, "c:\\w\\out.bin", 0.1, true, true},
        {{"Dexmar", "drawing.dxf", "0.1", "DEBUG"}, "", 0.1, true, false},
        {{"Dexmar", "drawing.dxf"}, "", 0.5, false, false},
    };
    for (const Cas& c : cas) {
        std::vector<std::string> a = c.arguments;
        std::vector<char*> argv;
        // The pointers lead into the strings of a, which must stay unchanged for as long as argv
        // is used.
        for (std::string& s : a) argv.push_back(s.data());
        OptionsDexmar o;
        testing::internal::CaptureStdout();
        const int code = LitArgumentsDexmar(int(argv.size()), argv.data(), o);
        const std::string texte = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 0);
        EXPECT_EQ(o.fichier, "drawing.dxf");
        if (!c.sortie.empty())
            EXPECT_EQ(o.sortie, c.sortie);
        else
            EXPECT_NE(o.sortie.find("interfac"), std::string::npos);
        // Compared as floats because the parser reads a float: 0.1 widened from float differs from
        // the double 0.1.
        EXPECT_FLOAT_EQ(float(o.tolerance), float(c.tolerance));
        EXPECT_EQ(o.trace, c.trace);
        EXPECT_EQ(texte.find("Tolerance definie : 0.1000") != std::string::npos, c.tolerancePrinted) << texte;
    }
}

TEST(Dexmar, SectionTextHasNoBlanksAndEndsWithEofLine)
{
    const DossierTemporaire d;
    // Uses CR LF line ends, padded codes and a name with a blank. The line after EOF must not be
    // read.
    d.Ecrit("t.dxf", "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  8\r\nMY LAYER\r\n  0\r\nEOF\r\nreste\r\n");
    FILE* f = std::fopen((d.Hote("t.dxf")).c_str(), "r");
    ASSERT_TRUE(f);
    std::string texte;
    EXPECT_EQ(LitSectionEntites(f, texte), 0);
    std::fclose(f);
    EXPECT_EQ(texte, "8\nMYLAYER\n0\nEOF\n");
}

// Written by ezdxf (forms.sphere(count=8, stacks=4, radius=25) as a polyface mesh, R12),
// which prints full double precision: 1.0824450702943666e-15 must not read as 1.08.
TEST(Dexmar, FullPrecisionValuesAreReadWhole)
{
    const DossierTemporaire d;
    const std::string entree = std::string(ORVANIX_SOURCE_DIR) + "/apps/Dexmar/tests/data/sphere_ezdxf.dxf";
    const ResultatProgramme r = LanceProgramme(kProgramme, {entree, "-out", d.Hote("out.bin")});
    ASSERT_EQ(r.code, 0) << r.sortie;
    // The length of the expected head tells where the first record starts.
    Octets tete;
    tete.Tete();
    const std::string sortie = d.Lit("out.bin");
    int facettes = 0;
    // Walks the records by their own length: 12 bytes of integers, then 48 bytes for a triangle or
    // 60 for a quad. The corner count is asserted before it sizes anything, and the end of the
    // record before the values are copied.
    for (size_t p = tete.o.size(); p + 12 <= sortie.size(); ++facettes) {
        int32_t mots[3];
        std::memcpy(mots, sortie.data() + p, 12);
        ASSERT_EQ(mots[0], 256);
        ASSERT_TRUE(mots[2] == 3 || mots[2] == 4);
        std::vector<float> valeurs(size_t(3 + 3 * mots[2]));
        ASSERT_LE(p + 12 + 4 * valeurs.size(), sortie.size());
        std::memcpy(valeurs.data(), sortie.data() + p + 12, 4 * valeurs.size());
        for (int c = 0; c < mots[2]; ++c) {
            // The first three values are the normal; corner c starts at 3 + 3c.
            const float* v = &valeurs[size_t(3 + 3 * c)];
            // All corners of the sphere lie 25 from the origin. A lost exponent would show: x read
            // as 1.08 beside z = 25 gives about 25.02, far outside the tolerance.
            EXPECT_NEAR(std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]), 25.0f, 1e-4f) << facettes << " " << c;
        }
        p += 12 + 4 * valeurs.size();
    }
    // Eight segments by four stacks give 32 patches, with one facet for each.
    EXPECT_EQ(facettes, 32);
}

TEST(Dexmar, DrawingOfWhichNoFaceIsConvertedFailsAndNamesWhatItMet)
{
    // Two lines without thickness and a circle: none is converted, and the two counts check both
    // the plural and the singular wording.
    const std::string plan = "  0\nLINE\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n0\n 31\n0\n";
    int code = -1;
    const DossierTemporaire d;
    d.Ecrit("in.dxf", Dxf(plan + plan + "  0\nCIRCLE\n 10\n0\n 20\n0\n 30\n0\n 40\n5\n"));
    const ResultatProgramme r = LanceProgramme(kProgramme, {d.Hote("in.dxf"), "-out", d.Hote("out.bin")});
    code = r.code;
    EXPECT_EQ(code, 4);
    EXPECT_NE(r.sortie.find("ERREUR aucune facette convertie !!!\n"), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("non converties : 2 entites LINE\n"), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("non convertie : 1 entite CIRCLE\n"), std::string::npos) << r.sortie;
    // An empty section meets ENDSEC at once and must fail with the same code.
    Decode(Dxf(""), &code);
    EXPECT_EQ(code, 4);
}

TEST(Dexmar, LayerTablePrefixMatchAndBound)
{
    FILE* f = std::tmpfile();
    EcrivainModele e(f);
    // The text stays empty because only the layer table is used, and NumeroCalque reads nothing
    // from it.
    DecodeurDxf dxf("", e, false);
    EXPECT_EQ(dxf.NumeroCalque("WALL2"), 0);
    // "WALL2" begins with "WALL", so the shorter name gets the number of the longer one stored
    // before it.
    EXPECT_EQ(dxf.NumeroCalque("WALL"), 0);
    EXPECT_EQ(dxf.NumeroCalque("DOOR"), 1);
    // The final X keeps these names from being prefixes of one another: "L2X" does not begin
    // "L20X". With the two names before them they fill the 99 entries.
    for (int i = 2; i < DecodeurDxf::kCalquesMax; ++i) EXPECT_EQ(dxf.NumeroCalque("L" + std::to_string(i) + "X"), i);
    testing::internal::CaptureStdout();
    // The table is full: both new names get 0, and a name stored earlier is still found under its
    // own number.
    EXPECT_EQ(dxf.NumeroCalque("ENCORE"), 0);
    EXPECT_EQ(dxf.NumeroCalque("ENCORE2"), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("ATTENTION plus de 99 calques"), std::string::npos);
    EXPECT_EQ(dxf.NumeroCalque("DOOR"), 1);
    std::fclose(f);
}

TEST(Dexmar, MeshClosesOnlyInTheDirectionsItsFlagCloses)
{
    std::string v;
    // A flat 3 x 3 grid given row by row, with i as y and j as x.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            v += "  0\nVERTEX\n 10\n" + std::to_string(j) + "\n 20\n" + std::to_string(i) + "\n 30\n0\n";
    struct Cas {
        const char* drapeau;
        size_t facettes;
    };
    // 16 open, 17 closed in the first direction, 48 in the second, 49 not a mesh flag.
    const Cas cas[] = {{"16", 4}, {"17", 6}, {"48", 6}, {"49", 0}};
    Octets tete;
    tete.Tete();
    // Bytes of one quad: 3 integers, 3 values of normal and 12 of corners, 4 bytes each, so 72.
    const size_t facette = 4 * (3 + 3 + 12);
    for (const Cas& c : cas) {
        const std::string dxf =
            Dxf(std::string("  0\nPOLYLINE\n 70\n") + c.drapeau + "\n 71\n3\n 72\n3\n" + v + "  0\nSEQEND\n");
        // A drawing of no facet fails and makes no output.
        EXPECT_EQ(Decode(dxf).size(), c.facettes ? tete.o.size() + c.facettes * facette : 0) << c.drapeau;
    }
}

TEST(Dexmar, MeshFacetsOnlyTheRowsItGives)
{
    // Gives the vertices of the first rows of a grid with three columns.
    const auto sommets = [](int lignes) {
        std::string v;
        for (int i = 0; i < lignes; ++i)
            for (int j = 0; j < 3; ++j)
                v += "  0\nVERTEX\n 10\n" + std::to_string(j) + "\n 20\n" + std::to_string(i) + "\n 30\n0\n";
        return v;
    };
    struct Cas {
        const char* declare;
        int lignes;
        size_t facettes;
    };
    // A 3 x 3 mesh closed in the first direction, given whole, with two rows (one strip, not
    // closed), with one row and a vertex; and a 5000 x 5000 mesh of one row (not 25 million quads).
    const Cas cas[] = {{"3\n 72\n3", 3, 6}, {"3\n 72\n3", 2, 2}, {"3\n 72\n3", 1, 0}, {"5000\n 72\n5000", 1, 0}};
    Octets tete;
    tete.Tete();
    const size_t facette = 4 * (3 + 3 + 12);
    for (const Cas& c : cas) {
        std::string v = sommets(c.lignes);
        if (c.lignes == 1) v += "  0\nVERTEX\n 10\n9\n 20\n9\n 30\n0\n";
        const std::string dxf =
            Dxf(std::string("  0\nPOLYLINE\n 70\n17\n 71\n") + c.declare + "\n" + v + "  0\nSEQEND\n");
        EXPECT_EQ(Decode(dxf).size(), c.facettes ? tete.o.size() + c.facettes * facette : 0)
            << c.declare << " " << c.lignes;
    }
}

TEST(Dexmar, PolylineStateDoesNotCarryIntoAPlainPolyline)
{
    std::string v;
    // The same four vertices serve both polylines, so the flag and the counts make the whole
    // difference.
    for (int k = 0; k < 4; ++k) v += "  0\nVERTEX\n 10\n" + std::to_string(k) + "\n 20\n0\n 30\n0\n";
    const std::string maille = "  0\nPOLYLINE\n 70\n16\n 71\n2\n 72\n2\n" + v + "  0\nSEQEND\n";
    const std::string plate = "  0\nPOLYLINE\n 10\n0\n" + v + "  0\nSEQEND\n";
    Octets tete;
    tete.Tete();
    const size_t facette = 4 * (3 + 3 + 12);
    // The 2 x 2 mesh gives one quad. If the plain polyline kept the mesh's flag and counts, its
    // four vertices would give a second one.
    EXPECT_EQ(Decode(Dxf(maille + plate)).size(), tete.o.size() + facette);
}

TEST(Dexmar, PolyfaceIndicesOutsideTheVerticesAreIgnored)
{
    std::string v;
    // Points (0,0), (1,1) and (2,4) are not on one line, so the kept triangle has a true normal: 1
    // x 4 - 1 x 2 = 2, pointing along +z.
    for (int k = 0; k < 3; ++k)
        v += "  0\nVERTEX\n 10\n" + std::to_string(k) + "\n 20\n" + std::to_string(k * k) + "\n 30\n0\n";
    // The first face names vertex 9 of 3 and is dropped alone; the second, naming 1, 2 and 3, must
    // still be written.
    const std::string faces = "  0\nVERTEX\n 71\n1\n 72\n2\n 73\n9\n  0\nVERTEX\n 71\n1\n 72\n2\n 73\n3\n";
    int code = -1;
    const std::string sortie =
        Decode(Dxf("  0\nPOLYLINE\n 70\n64\n 71\n3\n 72\n2\n" + v + faces + "  0\nSEQEND\n"), &code);
    EXPECT_EQ(code, 0);
    Octets e;
    e.Tete();
    Facette(e, 0, {0, 0, 1}, {{0, 0, 0}, {1, 1, 0}, {2, 4, 0}});
    EXPECT_EQ(sortie, e.o);
}

TEST(Dexmar, DegenerateFaceHasNormalAlongX)
{
    // Three equal corners, with the fourth copied from the third, make both edges zero. The normal
    // then falls back to (1, 0, 0) and the face is still written.
    const std::string sortie =
        Decode(Dxf("  0\n3DFACE\n 10\n1\n 20\n1\n 30\n1\n 11\n1\n 21\n1\n 31\n1\n 12\n1\n 22\n1\n 32\n1\n"));
    Octets e;
    e.Tete();
    Facette(e, 0, {1, 0, 0}, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(sortie, e.o);
}

TEST(Dexmar, MeshTooLargeForMemoryEndsWithFive)
{
    // The 1e10 vertices exceed kVertexMax, so the refusal comes before any allocation and does not
    // depend on the memory of the machine.
    const std::string dxf = Dxf("  0\nPOLYLINE\n 70\n16\n 71\n100000\n 72\n100000\n  0\nVERTEX\n 10\n1\n  0\nSEQEND\n");
    const DossierTemporaire d;
    d.Ecrit("in.dxf", dxf);
    // DEBUG is needed because the message of this failure is printed in trace mode only.
    const ResultatProgramme r = LanceProgramme(kProgramme, {d.Hote("in.dxf"), "-out", d.Hote("out.bin"), "DEBUG"});
    EXPECT_EQ(r.code, 5);
    EXPECT_NE(r.sortie.find("Erreur d'allocation memoire des coordonnees de tous les vertex \n"), std::string::npos);
}

// A face with a corner that is not a finite number ("nan", a value beyond a single's range)
// is left out; a drawing of only such faces converts nothing and fails.
TEST(Dexmar, FacesWithCornersThatAreNotFiniteNumbersAreLeftOut)
{
    // The argument becomes the x of the second corner, as text, so that values no number
    // formatting would produce can be tried.
    const auto Face = [](const std::string& x) {
        return "  0\n3DFACE\n 10\n0\n 20\n0\n 30\n0\n 11\n" + x + "\n 21\n0\n 31\n0\n 12\n0\n 22\n1\n 32\n0\n";
    };
    Octets e;
    e.Tete();
    Facette(e, 0, {0, 0, 1}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}});
    int code = -1;
    // Of the four faces only the one with x = 1 is written, and leaving the others out does not
    // make the run fail.
    EXPECT_EQ(Decode(Dxf(Face("nan") + Face("1") + Face("1e300") + Face("inf")), &code), e.o);
    EXPECT_EQ(code, 0);
    // -1e39 is finite as a double but beyond the float limit of about 3.4e38, so neither face is
    // written and the run ends with 4.
    EXPECT_EQ(Decode(Dxf(Face("nan") + Face("-1e39")), &code), "");
    EXPECT_EQ(code, 4);
}
