/*
 * Checks the decoder mostly from outside: the built program is launched on transmit texts written
 * to temporary folders, then its exit code, messages and output file are examined. For solids, the
 * output is also loaded as a model and tessellated, and the mesh is compared with an area and a
 * volume worked out by hand. The argument test alone calls its function inside the test process.
 * Environment variables lead the program to a registry file or a private folder made by the test,
 * so each temporary folder has to live as long as the runs that use its paths.
 */
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/Brask/ProgrammeBrask.h"
#include "apps/Brask/tests/SolidesBrask.h"
#include "apps/cad-decoders/shared/tests/ArretParSignal.h"
#include "apps/cad-decoders/shared/tests/LanceProgramme.h"
#include "apps/cad-decoders/shared/tests/MaillageDecodeur.h"
#include "geometry/models/parts/NCModel.h"
#include "geometry/models/surfaces/NCSurface.h"

namespace {

using namespace solides_brask;

const std::string kProgramme = BRASK_PROGRAMME;
const char* const kBanniere = "\n**********************************************\n* ORVANIX / PARASOLID decoder V1.0.0";
const std::string kSchema = std::string(ORVANIX_SOURCE_DIR) + "/data/parasolid/sch_13006.sch_txt";

// Runs the decoder on a transmit text; the output file (its run in resultat).
std::string Decode(const std::string& transmis, ResultatProgramme* resultat = nullptr,
                   const std::vector<std::pair<std::string, std::string>>& environnement = {})
{
    // The folder is local to the call, so the output is returned as bytes and not as a path. A
    // test that needs a file writes those bytes again in a folder of its own.
    const DossierTemporaire d;
    const ResultatProgramme r =
        LanceProgramme(kProgramme, {d.Fichier("p.x_t", transmis), "-out", d.Hote("out.bin")}, environnement);
    if (resultat) *resultat = r;
    return d.Lit("out.bin");
}

// A machine registry store whose product key holds the schema folder (none: no value).
std::string Registre(const DossierTemporaire& d, const char* dossier)
{
    std::string t = "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Halvorn\\Orvanix8]\n\"LANGUAGE\"=\"English\"\n";
    std::string valeur;
    // Backslashes are doubled because the registry text escapes them inside quotes: C:\sch is
    // written as C:\\sch. A null folder skips the loop, and the line of the value is then left
    // out.
    for (const char* c = dossier; c && *c; ++c) valeur += *c == '\\' ? "\\\\" : std::string(1, *c);
    if (dossier) t += "\"Parasolid_schema\"=\"" + valeur + "\"\n";
    return d.Fichier("HKLM.reg", t);
}

// The bytes of a head with nothing after it. This is the output expected for a file without
// bodies, and the size that a decoded solid has to exceed.
std::string Tete()
{
    Octets o;
    return o.Tete().o;
}

// The layers of the surfaces of a model-entity file, by layer.
std::map<int, int> Couches(const std::string& fichier)
{
    NCModel modele;
    EXPECT_EQ(modele.LitFichierInterface(CheminWindows(fichier.c_str())), 0);
    // A layer gets its entry with its first surface, counted from zero. Comparing whole maps
    // therefore also catches a surface on a layer that was not expected.
    std::map<int, int> couches;
    for (UINT i = 0; i < modele.GetNombreEntites(); ++i)
        if (modele.GetEntite(i)->IsSurface()) ++couches[modele.GetEntite(i)->m_nCouche];
    return couches;
}

} // namespace

TEST(Brask, ArgumentsInAnyOrder)
{
    // One command line with the options it must give. An empty sortie stands for the default
    // output, whose path depends on the temporary folder made below.
    struct Cas {
        std::vector<std::string> arguments;
        std::string fichier, sortie;
        double tolerance;
        bool trace;
    };
    // The first case puts the output before the file and the trace word last. In the second,
    // "-out" has no value and is ignored. In the third, "more" is a third positional argument and
    // changes nothing.
    const Cas cas[] = {
        {{"-out", "out.bin", "model.x_t", "0.05", "DEBUGX"}, "model.x_t", "out.bin", 0.05, true},
        {{"model.x_t", "-out"}, "model.x_t", "", 0.001, false},
        {{"model.x_t", "fine", "more"}, "model.x_t", "", 0.0, false}, // no number reads 0
        // Nor does a value no arc can be cut by: with it every conic edge would give no point.
        {{"model.x_t", "nan"}, "model.x_t", "", 0.0, false},
        {{"model.x_t", "-inf"}, "model.x_t", "", 0.0, false},
    };
    // Without -out, the decoders' default output in the user's private folder.
    const DossierTemporaire prive;
    // Both settings must be in place before LitArgumentsBrask is called, because the default
    // output is worked out during the parse.
    const ReglageEnvironnement xhmtmp("XHMTMP", nullptr);
    const ReglageEnvironnement execution("XDG_RUNTIME_DIR", prive.Racine().c_str());
    for (const Cas& c : cas) {
        std::vector<std::string> a{"Brask"};
        a.insert(a.end(), c.arguments.begin(), c.arguments.end());
        std::vector<char*> argv;
        // The pointers lead into the strings of a, so that list must be complete before this loop
        // and must not grow while argv is in use.
        for (std::string& s : a) argv.push_back(s.data());
        OptionsBrask o;
        ASSERT_EQ(LitArgumentsBrask(int(argv.size()), argv.data(), o), 0);
        EXPECT_EQ(o.fichier, c.fichier);
        EXPECT_EQ(o.sortie, c.sortie.empty() ? prive.Hote("orvanix-decodeurs/interfac") : c.sortie);
        EXPECT_DOUBLE_EQ(o.tolerance, c.tolerance);
        EXPECT_EQ(o.trace, c.trace);
    }
}

TEST(Brask, ExitCodesOfFailures)
{
    const DossierTemporaire d;
    const std::string bloc = d.Fichier("bloc.x_t", Bloc(10, 10, 10));
    // The input opens and has its end-of-header mark, but XmtReadHeader refuses it: code 3 and not
    // 2.
    const std::string autre = d.Fichier("autre.x_t", "**END_OF_HEADER**\nX51 : TRANSMIT\n");
    VerifieEchecs(kProgramme,
                  {
                      {"no argument", {}, 1, "\nusage :   BRASK filename [tolerance]\n\n"},
                      {"only DEBUG", {"DEBUG"}, 1, "\nusage :   BRASK filename [tolerance]\n\n"},
                      {"missing input", {d.Hote("absent.x_t"), "-out", d.Hote("o.bin")}, 2, ""},
                      {"not a text transmit file", {autre, "-out", d.Hote("o.bin")}, 3, ""},
                      {"unwritable output", {bloc, "-out", d.Hote("absent/o.bin")}, 6, ""},
                  },
                  kBanniere);
    // The schema folder comes from the machine registry store.
    d.Ecrit("mauvais/sch_13006.sch_txt", "not a schema\n");
    const std::vector<std::string> arguments{bloc, "-out", d.Hote("o.bin")};
    struct Cas {
        const char* nom;
        std::string registre;
        int code;
        const char* message;
    };
    // One folder for each registry, since Registre writes to the same file name each time. The
    // registries are built before the loop starts, so in a shared folder the last one would
    // replace the others.
    const DossierTemporaire r1, r2, r3;
    // The folder "vide" is never created, so opening the schema fails with 4. The folder "mauvais"
    // holds a file that opens but is no schema, which gives 5.
    const Cas cas[] = {
        {"key without the value", Registre(r1, nullptr), 1, " Invalid RegKey : Parasolid_schema\n"},
        {"schema not found", Registre(r2, CheminWindows(d.Hote("vide").c_str()).c_str()), 4, ""},
        {"schema not readable", Registre(r3, CheminWindows(d.Hote("mauvais").c_str()).c_str()), 5, ""},
        {"no key: the folder is empty", d.Fichier("vide.reg", "REGEDIT4\n"), 4, ""},
    };
    for (const Cas& c : cas) {
        const ResultatProgramme r = LanceProgramme(kProgramme, arguments, {{"ORVANIX_HKLM", c.registre}});
        EXPECT_EQ(r.code, c.code) << c.nom << "\n" << r.sortie;
        EXPECT_NE(r.sortie.find(c.message), std::string::npos) << c.nom;
    }
    // Opening /dev/full succeeds and each write to it fails for lack of space, so the run gets
    // past the opening and stops at the head.
    const ResultatProgramme plein = LanceProgramme(kProgramme, {bloc, "-out", "/dev/full"});
    EXPECT_EQ(plein.code, 6) << "the head cannot be written";
    // The limit of 200 lets the head through and stops a later write. The loop over the bodies
    // then ends early, and the error check after it gives the code.
    const ResultatProgramme limite = LanceProgramme(kProgramme, {bloc, "-out", d.Hote("court.bin")}, {}, 200);
    EXPECT_EQ(limite.code, 6) << "a write after the head fails: no success";
}

TEST(Brask, FailedRunKeepsAnEarlierOutput)
{
    const DossierTemporaire d;
    // The same limit of 200 as in the failure test: the run stops with code 6 after it has begun
    // to write, and the output of an earlier run must still be there.
    VerifieEchecsGardentLaSortie(kProgramme, {{"write cut short", {d.Fichier("bloc.x_t", Bloc(10, 10, 10))}, 6, 200}});
}

TEST(Brask, AStopBySignalRemovesTheFileWrittenBesideTheOutput)
{
    const DossierTemporaire d;
    VerifieArretParSignal(kProgramme, {d.Fichier("bloc.x_t", Bloc(10, 10, 10))}, SIGTERM);
}

TEST(Brask, FilesWithoutBodiesOrCutShortKeepWhatIsComplete)
{
    ResultatProgramme r;
    TransmisBrask sansCorps;
    // A face that belongs to no body. The main loop walks BODY nodes alone, so this face adds
    // nothing after the head.
    sansCorps.Face(sansCorps.Plan({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), {});
    EXPECT_EQ(Decode(sansCorps.Texte(true), &r), Tete());
    EXPECT_EQ(r.code, 0);
    // A node cut by the end of the file after the body: the faces before it are written.
    const std::string entier = Bloc(10, 10, 10);
    const std::string attendu = Decode(entier, &r);
    // Guards the comparison below: were the whole block to give no more than a head, the cut text
    // could match it without any face being written.
    EXPECT_GT(attendu.size(), Tete().size());
    const char* const avertissement = " Warning : the transmit file ends inside a node";
    EXPECT_EQ(r.sortie.find(avertissement), std::string::npos) << r.sortie;
    // The end of the text, from its last "1 0" on, is replaced by a node that stops in the middle
    // of its fields. The nodes before it are unchanged, so the output must be the same byte for
    // byte.
    const std::string coupe = entier.substr(0, entier.rfind("1 0")) + "29 999 0.001 0.0";
    EXPECT_EQ(Decode(coupe, &r), attendu);
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.sortie.find(avertissement), std::string::npos) << r.sortie;
}

TEST(Brask, ChainsThatComeBackEndWithAMessage)
{
    // The first face's "next" made to point back at itself.
    TransmisBrask t;
    // The second plane and the second face take the next two numbers, so the "next" of this face
    // is face + 2.
    const int face = t.Face(t.Plan({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), {});
    t.Face(t.Plan({0, 0, 1}, {0, 0, 1}, {1, 0, 0}), {});
    std::string texte = t.Texte();
    // Type, number and "next" of the first face. For a face numbered 2, "14 2 4" becomes "14 2 2",
    // a chain that would never end if the walk did not notice a face met before.
    const std::string noeud = "14 " + std::to_string(face) + " " + std::to_string(face + 2);
    const size_t p = texte.find(noeud);
    // Without this stop, replace would be given npos and throw instead of reporting a test
    // failure.
    ASSERT_NE(p, std::string::npos);
    texte.replace(p, noeud.size(), "14 " + std::to_string(face) + " " + std::to_string(face));
    ResultatProgramme r;
    Decode(texte, &r);
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.sortie.find("met twice in its chain"), std::string::npos) << r.sortie;
}

TEST(Brask, WithoutXhmtmpTheOutputIsPrivateAndNoLinkIsFollowed)
{
    const DossierTemporaire d;
    VerifieSortiePrivee(kProgramme, d.Fichier("p.x_t", Bloc(10, 10, 10)));
}

TEST(Brask, OutputNamingTheInputLeavesItWhole)
{
    const DossierTemporaire d;
    // The 6 is the code ExecuteBrask returns when the output is found to be the input.
    VerifieEntreeJamaisEcrasee(kProgramme, d.Fichier("p.x_t", Bloc(10, 10, 10)), 6);
}

TEST(Brask, PathsWithSpacesAndAccentsAreReadAndWritten)
{
    const DossierTemporaire d;
    VerifieCheminsAccentues(kProgramme, d.Fichier("p.x_t", Bloc(10, 10, 10)));
}

// The trace goes to "debug.txt" in the user's private folder of decoder files, never through
// a link planted there.
TEST(Brask, TraceGoesToItsFile)
{
    const DossierTemporaire c;
    const std::vector<std::pair<std::string, std::string>> prive = {{"XHMTMP", ""}, {"XDG_RUNTIME_DIR", c.Racine()}};
    ResultatProgramme r;
    // The run without DEBUG has to come first: the later runs share this private folder and would
    // leave a debug.txt there.
    Decode(Revolution(10, 10, 20), &r, prive);
    EXPECT_FALSE(c.Existe("orvanix-decodeurs/debug.txt")) << "no DEBUG, no trace";
    const DossierTemporaire d;
    const std::string modele = d.Fichier("p.x_t", Revolution(10, 10, 20));
    const ResultatProgramme avec = LanceProgramme(kProgramme, {modele, "DEBUG", "-out", d.Hote("o.bin")}, prive);
    EXPECT_NE(avec.sortie.find("mode DEBUG demande ...\nTolerance definie : 0.0010\n"), std::string::npos);
    const std::string trace = c.Lit("orvanix-decodeurs/debug.txt");
    // The lines come from the node reading, the start of the second pass and the walk of the body,
    // so a trace that stops early fails. The byte \xe8 must be the one ExecuteBrask writes; its
    // escape ends at the "m", which is no hexadecimal digit.
    for (const char* ligne : {"Node:1 type 31 CIRCLE :\n", "***************** 2\xe8me passe\n", "process BODY ",
                              "process FACE 18 of type CYLINDER\n", "  support edge curve of type : CIRCLE sens +\n"})
        EXPECT_NE(trace.find(ligne), std::string::npos) << ligne;

    // The trace of the run before must go first, since a link cannot be created where a file
    // already stands.
    std::filesystem::remove(c.Hote("orvanix-decodeurs/debug.txt"));
    c.Ecrit("victime.txt", "the victim's file\n");
    std::filesystem::create_symlink(c.Hote("victime.txt"), c.Hote("orvanix-decodeurs/debug.txt"));
    const ResultatProgramme lien = LanceProgramme(kProgramme, {modele, "DEBUG", "-out", d.Hote("o2.bin")}, prive);
    // A link in the place of the trace does not make the decoding fail; the file it leads to must
    // keep its text.
    EXPECT_EQ(lien.code, 0) << lien.sortie;
    EXPECT_EQ(c.Lit("victime.txt"), "the victim's file\n");
}

// Solids of our own through the decoder, the model-entity file and the part's tessellation.
TEST(Brask, SolidsGiveClosedOutwardMeshesOfTheirAreaAndVolume)
{
    // The slant height of the frustum, whose radius goes from 20 to 10 over a height of 20, is
    // about 22.36. The area between a 5 x 5 corner and its quarter disc is 25 - 19.63, about 5.37.
    const double h = std::hypot(10.0, 20.0), coin = 25.0 - kPi * 25.0 / 4.0;
    // The circular segment under the vault, R * R / 2 * (angle - sin(angle)) with a radius of 40
    // and an angle of 60 degrees, is about 144.9. The chord is then 40, the length of the block.
    const double segment = 800.0 * (kPi / 3 - std::sqrt(0.75));
    struct Cas {
        const char* nom;
        std::string transmis;
        double aire, volume;
        std::map<int, int> couches;
    };
    // The values start from the plain 40 x 30 x 20 block: area 2 * (1200 + 800 + 600) = 5200,
    // volume 24000. Rounding an edge of length 30 takes away two flat strips of 5 x 30 and two
    // corners, then adds a quarter cylinder. The hole takes a disc from two faces and adds a wall
    // of 2 pi * 5 * 20. The last column gives the number of surfaces on each layer: the block with
    // a hole has its 6 planes on layer 0 and the cylinder on layer 1.
    const Cas cas[] = {
        {"block", Bloc(40, 30, 20), 5200, 24000, {{0, 6}}},
        {"cylinder", Revolution(10, 10, 25), 2 * kPi * 10 * 35, kPi * 100 * 25, {{0, 2}, {1, 1}}},
        {"cone frustum",
         Revolution(20, 10, 20),
         kPi * (400 + 100) + kPi * 30 * h,
         kPi * 20 / 3 * (400 + 200 + 100),
         {{0, 2}, {2, 1}}},
        {"torus", Tore(30, 8), 4 * kPi * kPi * 30 * 8, 2 * kPi * kPi * 30 * 64, {{4, 1}}},
        {"block with a B-surface vault",
         BlocVoute(),
         1200 + 1200 + 2 * (800 + segment) + 40 * kPi / 3 * 30,
         24000 + 30 * segment,
         {{0, 5}, {6, 1}}},
        {"block with a rounded edge",
         BlocArrondi(5),
         5200 - 300 - 2 * coin + 30 * kPi * 5 / 2,
         24000 - 30 * coin,
         {{0, 6}, {5, 1}}},
        {"block with a hole",
         BlocPerce(5),
         5200 - 2 * kPi * 25 + 2 * kPi * 5 * 20,
         24000 - kPi * 25 * 20,
         {{0, 6}, {1, 1}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const DossierTemporaire d;
        ResultatProgramme r;
        const std::string sortie = d.Fichier("interfac.bin", Decode(c.transmis, &r));
        ASSERT_EQ(r.code, 0) << r.sortie;
        EXPECT_EQ(Couches(sortie), c.couches);
        VerifieSolide(MaillePiece(sortie, 0.01f), c.aire, c.volume);
    }
}

// The Parasolid model of the sample installation's stock.
TEST(Brask, SampleModelIsTheRoundedBlock)
{
    const DossierTemporaire d;
    const std::string modele = std::string(ORVANIX_SOURCE_DIR) + "/data/users/demo/Modeles/bloc_arrondi.x_t";
    const ResultatProgramme r = LanceProgramme(kProgramme, {modele, "0.002", "-out", d.Hote("interfac.bin")});
    ASSERT_EQ(r.code, 0);
    const double coin = 25.0 - kPi * 25.0 / 4.0;
    // A 60 x 40 x 20 block with one edge of length 40 rounded at radius 5. The flat faces lose two
    // strips of 5 x 40 and two corners, and the quarter cylinder adds about 314.2: area about
    // 8703.4, volume about 47785.4.
    VerifieSolide(MaillePiece(d.Hote("interfac.bin"), 0.01f),
                  2 * (2400 + 1200 + 800) - 400 - 2 * coin + 40 * kPi * 5 / 2, 48000 - 40 * coin);
}
