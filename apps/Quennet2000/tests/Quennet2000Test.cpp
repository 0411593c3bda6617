/*
 * Tests the decoder at two levels: LitArgumentsQuennet is called directly, and the program itself
 * is run on CADDS parts built in memory or on the demo model. Its output is compared byte by byte,
 * read back with NCModel, or meshed and measured against exact areas and volumes. Exit codes,
 * messages and what becomes of the output file are checked through shared helpers.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/Quennet2000/ProgrammeQuennet.h"
#include "apps/Quennet2000/tests/ExecuteCadds.h"
#include "apps/Quennet2000/tests/SolidesCadds.h"
#include "apps/cad-decoders/shared/tests/ArretParSignal.h"
#include "apps/cad-decoders/shared/tests/MaillageDecodeur.h"
#include "geometry/models/entities/NCPoint.h"
#include "geometry/models/parts/NCModel.h"
#include "geometry/models/surfaces/NCSurfaceTrimmeeComplet.h"

namespace {

// A block of a x b x c under a vault of radius R over its a.
struct Voute {
    // The defaults must stay equal to those of BlocVoute, since the solids test compares Voute()
    // with BlocVoute(). R must be at least a / 2, or the asin in Alpha has no real value.
    Voute(double a_ = 40, double b_ = 30, double c_ = 20, double R_ = 40) : a(a_), b(b_), c(c_), R(R_) {}
    double a, b, c, R;
    double Alpha() const { return std::asin(a / 2 / R); }
    // The circular segment between the chord a and the arc: the sector less its triangle. With a =
    // R = 40, Alpha is 30 degrees and this is 800 * (1.0472 - 0.8660), about 144.94, so the
    // default volume is 24000 + 30 * 144.94, about 28348.
    double Segment() const { return R * R / 2 * (2 * Alpha() - std::sin(2 * Alpha())); }
    double Volume() const { return a * b * c + b * Segment(); }
    double Aire() const { return a * b + 2 * b * c + 2 * (a * c + Segment()) + 2 * Alpha() * R * b; }
};

const std::string kProgramme = QUENNET_PROGRAMME;
const char* const kBanniere = "\n**********************************************\n* ORVANIX / CADDS decoder V6.0.4";

// Entity 1 is never decoded, so the first point only fills its place and (1, 2, 3) is the one that
// reaches the output.
PartCadds Point()
{
    PartCadds p;
    p.Ajoute(2, p.Nouveau().Reels(0x420, {0, 0, 0}));
    p.Ajoute(2, p.Nouveau().Reels(0x420, {1, 2, 3}));
    return p;
}

} // namespace

TEST(Quennet2000, ArgumentsGiveOutputToleranceAndTrace)
{
    struct Cas {
        std::vector<std::string> arguments;
        std::string sortie;
        double tolerance;
        int trace;
    };
    // DEBUG as argument 2 gives trace 2, as argument 3 trace 3, and DEBUGX shows that the start of
    // the word is enough. The pair -out and its name does not count: after it, 0.3 and DEBUGX act
    // as arguments 2 and 3.
    const Cas cas[] = {
        {{"part.c4x", "-out"}, "", 0.5, 0}, // -out last: no option, read as the tolerance
        {{"part.c4x", "0.02", "DEBUG"}, "", 0.02, 3},
        {{"part.c4x", "DEBUG", "0.02"}, "", 0.02, 2},
        {{"part.c4x", "0.1", "0.2"}, "", 0.1, 0}, // argument 2 is read last
        {{"part.c4x", "-out", "o.bin", "0.3", "DEBUGX"}, "o.bin", 0.3, 3},
        {{"part.c4x", "x", "DEBUG", "y"}, "", 0.5, 3}, // any other count leaves 0.5
        // No finite number: as a text that is no number.
        {{"part.c4x", "nan"}, "", 0.5, 0},
        {{"part.c4x", "-inf", "DEBUG"}, "", 0.5, 3},
        {{"part.c4x", "0.1", "1e999"}, "", 0.1, 0},
    };
    for (const Cas& c : cas) {
        std::vector<std::string> a{"Quennet2000"};
        a.insert(a.end(), c.arguments.begin(), c.arguments.end());
        // argv points into the strings of a, so a must keep its size from here on.
        std::vector<char*> argv;
        for (std::string& s : a) argv.push_back(s.data());
        OptionsQuennet o;
        ASSERT_EQ(LitArgumentsQuennet(int(argv.size()), argv.data(), o), 0);
        EXPECT_EQ(o.fichier, "part.c4x");
        EXPECT_EQ(o.sortie, c.sortie);
        EXPECT_DOUBLE_EQ(o.tolerance, c.tolerance) << c.arguments[1];
        EXPECT_EQ(o.trace, c.trace);
    }
}

// The codes tell the stages apart: 1 for the argument count, 2 for reading the part, 3 for opening
// the output, 6 for writing it.
TEST(Quennet2000, ExitCodesOfFailures)
{
    const DossierTemporaire d;
    PartCadds sansTb4 = Point();
    sansTb4.SansTable(3);
    const std::string incomplet = d.Fichier("incomplet.c5", sansTb4.Fichier());
    const std::string bon = d.Fichier("bon.c5", Point().Fichier());
    // Each row holds a name, the arguments, the exit code and the expected text. Opening /dev/full
    // succeeds and writing to it then fails, so that row gives 6 and not 3.
    VerifieEchecs(kProgramme,
                  {
                      {"no argument", {}, 1, "\nusage :   Quennet filename [tolerance]\n\n"},
                      {"six arguments", {"a", "b", "c", "d", "e", "f"}, 1, "\nusage :   Quennet filename"},
                      {"missing table",
                       {incomplet, "DEBUG", "-out", d.Hote("o.bin")},
                       2,
                       "Quennet:  Sortie sur erreur de lecture du fichier piece !!!\n"},
                      {"unwritable output",
                       {bon, "DEBUG", "-out", d.Hote("absent/o.bin")},
                       3,
                       "Quennet:  Sortie sur erreur d'ouverture du fichier de sortie !!!\n"},
                      {"output name too long", {bon, "-out", d.Hote(std::string(250, 'o'))}, 3, ""},
                      {"full disk", {bon, "-out", "/dev/full"}, 6, ""},
                  },
                  kBanniere);
    EXPECT_FALSE(std::filesystem::exists(d.Hote("o.bin"))) << "a file that cannot be read leaves no output";
    const ResultatProgramme limite = LanceProgramme(kProgramme, {bon, "-out", d.Hote("court.bin")}, {}, 10);
    EXPECT_EQ(limite.code, 6) << "a cut file is no success";
}

TEST(Quennet2000, FailedRunKeepsAnEarlierOutput)
{
    const DossierTemporaire d;
    VerifieEchecsGardentLaSortie(kProgramme, {{"write cut short", {d.Fichier("bon.c5", Point().Fichier())}, 6, 10}});
}

// The output is compared whole: the header, then one record for the point (1, 2, 3). The trace
// lines are searched one by one, so their order is not checked; 0.5000 is the tolerance when none
// is given.
TEST(Quennet2000, WithoutPlanesTheEntitiesFollowTheHeader)
{
    ResultatProgramme r;
    Octets e = EnteteCadds();
    e.I(1).I(0).F({1, 2, 3});
    EXPECT_EQ(DecodeCadds(Point(), &r, {"DEBUG"}), e.o);
    EXPECT_EQ(r.code, 0);
    for (const char* trace : {"Quennet:  mode DEBUG demande ...\n", "Quennet:  Tolerance definie : 0.5000\n\n",
                              "Quennet:  format CADDS5.\n", "  Lecture des CPL :  Aucun...\n",
                              "Quennet:  miptr:2  QQENTTYP:2  QQSOLIDS:0\n", "\nQuennet:  END of decoding.\n"})
        EXPECT_NE(r.sortie.find(trace), std::string::npos) << trace;
}

TEST(Quennet2000, DefaultOutputIsInterfacInXhmtmp)
{
    const DossierTemporaire d;
    VerifieSortieDansXhmtmp(kProgramme, d.Fichier("p.c5", solides_cadds::Bloc(10, 10, 10).Fichier()));
}

TEST(Quennet2000, AStopBySignalRemovesTheFileWrittenBesideTheOutput)
{
    const std::string voute = std::string(ORVANIX_SOURCE_DIR) + "/data/users/demo/Modeles/bloc_voute.c5";
    VerifieArretParSignal(kProgramme, {voute, "0.01"}, SIGTERM);
}

TEST(Quennet2000, WithoutXhmtmpTheOutputIsPrivateAndNoLinkIsFollowed)
{
    const DossierTemporaire d;
    VerifieSortiePrivee(kProgramme, d.Fichier("p.c5", solides_cadds::Bloc(10, 10, 10).Fichier()));
}

TEST(Quennet2000, OutputNamingTheInputLeavesItWhole)
{
    const DossierTemporaire d;
    VerifieEntreeJamaisEcrasee(kProgramme, d.Fichier("p.c5", solides_cadds::Bloc(10, 10, 10).Fichier()), 3);
}

TEST(Quennet2000, PathsWithSpacesAndAccentsAreReadAndWritten)
{
    const DossierTemporaire d;
    VerifieCheminsAccentues(kProgramme, d.Fichier("p.c5", solides_cadds::Bloc(10, 10, 10).Fichier()));
}

// Solids of our own through the decoder, the model-entity file and the part's tessellation.
TEST(Quennet2000, SolidsGiveClosedOutwardMeshesOfTheirAreaAndVolume)
{
    using namespace solides_cadds;
    // The torus and its formulas share these: area 4 pi^2 * 30 * 8, about 9475, and volume 2 pi^2
    // * 30 * 64, about 37899.
    const double R = 30, r = 8;
    struct Cas {
        const char* nom;
        PartCadds part;
        double aire, volume;
    };
    const Cas cas[] = {
        {"block", Bloc(40, 30, 20), 2 * (40 * 30 + 40 * 20 + 30 * 20), 40 * 30 * 20},
        {"block in single precision", Bloc(40, 30, 20, PartCadds::Simple), 2 * (40 * 30 + 40 * 20 + 30 * 20),
         40 * 30 * 20},
        {"tabulated cylinder", CylindreTabule(10, 25), 2 * kPi * 10 * (10 + 25), kPi * 100 * 25},
        {"torus", Tore(R, r, PartCadds::Double4X), 4 * kPi * kPi * R * r, 2 * kPi * kPi * R * r * r},
        {"block with a NURBS vault", BlocVoute(), Voute().Aire(), Voute().Volume()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const DossierTemporaire d;
        ResultatProgramme resultat;
        const std::string sortie = DecodeCadds(c.part, &resultat);
        ASSERT_EQ(resultat.code, 0) << resultat.sortie;
        VerifieSolide(MaillePiece(d.Fichier("interfac.bin", sortie), 0.01f), c.aire, c.volume);
    }
}

// The CADDS model of the sample installation's stock.
TEST(Quennet2000, SampleModelIsTheVaultedBlock)
{
    const DossierTemporaire d;
    const std::string modele = std::string(ORVANIX_SOURCE_DIR) + "/data/users/demo/Modeles/bloc_voute.c5";
    const ResultatProgramme r = LanceProgramme(kProgramme, {modele, "0.002", "-out", d.Hote("interfac.bin")});
    ASSERT_EQ(r.code, 0);
    // These four numbers must describe the demo file. Here too a / 2 / R is 0.5: the segment is
    // about 326.1 and the volume 28800 + 40 * 326.1, about 41844.
    const Voute v(60, 40, 12, 60);
    VerifieSolide(MaillePiece(d.Hote("interfac.bin"), 0.01f), v.Aire(), v.Volume());
}

// An edge whose curve is missing is written as a flag word 0, which the part's reader passes
// over: the face keeps its other edges and the records after it are read.
TEST(Quennet2000, EdgeWithoutCurveKeepsTheRestReadable)
{
    using namespace solides_cadds;
    Solide s;
    const double O[3] = {0, 0, 0}, X[3] = {1, 0, 0}, Y[3] = {0, 1, 0};
    const int face = s.Face(1, s.Plan(O, X, Y), {Rectangle(0, 0, 10, 10)});
    // The third edge's definition property made another one: that edge has no curve.
    auto& mots = s.part.GetEntite(face).mots;
    int vus = 0;
    // The word that opens an edge's definition holds the code 0x540 in its upper bits and the
    // count 8 in its low five. Each edge writes one, so vus reaches 3 at the top edge of the
    // rectangle. Only the code changes, to 0x560; the count stays, so what follows is still found.
    for (size_t i = 0; i < mots.size(); ++i)
        if ((mots[i] & 0xFFE0) == 0x540 && (mots[i] & 0x1F) == 8 && ++vus == 3) mots[i] = uint16_t(0x560 | 8);
    // A point after the face: if its record were read out of step, the checks on its type and z
    // below would fail.
    s.part.Ajoute(2, s.part.Nouveau().Reels(0x420, {7, 8, 9}));
    const DossierTemporaire d;
    ResultatProgramme r;
    const std::string sortie = DecodeCadds(s.part, &r);
    ASSERT_EQ(r.code, 0);
    NCModel modele;
    ASSERT_EQ(modele.LitFichierInterface(CheminWindows(d.Fichier("interfac.bin", sortie).c_str())), 0);
    // The face and the point: entity 1 is never decoded, and the plane is marked as part of a
    // solid, which the entity pass leaves.
    ASSERT_EQ(modele.GetNombreEntites(), 2u);
    auto* trimmee = dynamic_cast<NCSurfaceTrimmeeComplet*>(modele.GetEntite(0));
    ASSERT_NE(trimmee, nullptr);
    ASSERT_EQ(trimmee->m_Contours.GetNombre(), 1u);
    EXPECT_EQ(trimmee->m_Contours.Element(0)->m_Courbes.GetNombre(), 3u);
    auto* point = dynamic_cast<NCPoint*>(modele.GetEntite(1));
    ASSERT_NE(point, nullptr);
    EXPECT_FLOAT_EQ(point->m_Point.z, 9.0f);
}
