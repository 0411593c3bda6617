// The add-in's file finder and folder copies, its geometry, its settings and the filling of
// its templates.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "apps/Wendrel/CAddinSettings.h"
#include "apps/Wendrel/CFileFinder.h"
#include "apps/Wendrel/FichiersTexte.h"
#include "apps/Wendrel/Geometrie3D.h"
#include "core/geometry/NCRepere3D.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"

namespace {

// Cuts the root off by length alone, so racine must be the same text that was given to Search,
// with its closing separator. The finder's order is kept.
std::vector<std::string> Noms(const CFileFinder& f, const CString& racine)
{
    std::vector<std::string> noms;
    for (int i = 0; i < f.GetCount(); ++i) noms.push_back(std::string(f.GetEntry(i).path.Mid(racine.GetLength())));
    return noms;
}

TEST(CFileFinder, ListsInByteOrderAcrossTheTreeWithFoldersBeforeTheirContent)
{
    DossierTemporaire d;
    for (const char* f : {"m/b.mac", "m/a.mac", "m/C.mac", "m/notes.txt", "m/sub/d.mac", "m/A b/e.mac"})
        d.Ecrit(f, "x");
    const CString racine = d.Win("m/");
    CFileFinder plat;
    // With both flags off only the three .mac files directly in the folder count: notes.txt fails
    // the pattern, d.mac and e.mac lie one level down.
    EXPECT_EQ(plat.Search(racine, "*.mac", false, CFileFinder::SORT_PATH, false), 3);
    EXPECT_EQ(Noms(plat, racine), (std::vector<std::string>{"C.mac", "a.mac", "b.mac"})) << "upper case first";
    EXPECT_EQ(plat.GetEntry(0).GetName(), "C.mac");
    EXPECT_EQ(plat.GetEntry(0).GetTitle(), "C");

    CFileFinder arbre;
    std::atomic<long> compteur{0};
    // With both flags on the total is 7: five .mac files plus the folders "A b" and "sub". The
    // counter ends at the same figure.
    EXPECT_EQ(arbre.Search(racine, "*.mac", true, CFileFinder::SORT_PATH, true, nullptr, &compteur), 7);
    EXPECT_EQ(compteur.load(), 7);
    // A folder's path is a prefix of the paths of its content, so plain byte order already puts it
    // first.
    EXPECT_EQ(Noms(arbre, racine),
              (std::vector<std::string>{"A b", "A b\\e.mac", "C.mac", "a.mac", "b.mac", "sub", "sub\\d.mac"}));

    CFileFinder decroissant;
    decroissant.Search(racine, "*.mac", false, CFileFinder::SORT_PATH_DESC, false);
    EXPECT_EQ(Noms(decroissant, racine), (std::vector<std::string>{"b.mac", "a.mac", "C.mac"}));

    // The stop flag is set before the search starts; one entry may still get through.
    const volatile int arret = 1;
    CFileFinder arrete;
    EXPECT_LE(arrete.Search(racine, "*.*", true, CFileFinder::SORT_PATH, true, &arret), 1);
}

TEST(CFileFinder, FolderPathsAndTreeCopies)
{
    DossierTemporaire d;
    d.CreeDossier("existe");
    EXPECT_TRUE(MakePath(d.Win("existe")));
    EXPECT_TRUE(MakePath(d.Win("a/b/c")));
    EXPECT_TRUE(std::filesystem::is_directory(d.Hote("a/b/c")));
    d.Ecrit("fichier", "x");
    EXPECT_FALSE(MakePath(d.Win("fichier"))) << "a file is no folder";

    d.CreeDossier("vide");
    CopyFolderTree(d.Win("vide/"), d.Win("copie_vide/"));
    EXPECT_FALSE(d.Existe("copie_vide")) << "nothing to copy, nothing made";

    // The source text also stands deeper in the paths: every occurrence is replaced.
    d.Ecrit("src/x.txt", "1");
    // An inner folder has the same name as the source root and must keep it: the copy is
    // dst/k/src/y.txt, not dst/k/dst/y.txt.
    d.Ecrit("src/k/src/y.txt", "2");
    CopyFolderTree(d.Win("src/"), d.Win("dst/"));
    EXPECT_EQ(d.Lit("dst/x.txt"), "1");
    EXPECT_EQ(d.Lit("dst/k/src/y.txt"), "2") << "folder names inside the tree do not end with a backslash";

    d.Ecrit("m/fraiseuse.mac", "M");
    // The file name brings its own leading backslash and the folders have no closing one. The
    // target folders do not exist beforehand.
    CopyOneFile(d.Win("m"), d.Win("u/Machines"), "\\fraiseuse.mac");
    EXPECT_EQ(d.Lit("u/Machines/fraiseuse.mac"), "M");
}

TEST(Geometrie3D, DirectionsSnapsAndUnits)
{
    // A length of 1e-7 is still brought to 1, while one of about 1.4e-9 counts as zero: the limit
    // lies between the two.
    const CDirection3 a(1e-7, 0, 0), b(1e-9, 1e-9, 0);
    EXPECT_DOUBLE_EQ(a.x, 1.0);
    EXPECT_TRUE(b.IsZero());
    // A value 5e-9 away from 0 or 1 becomes exactly that number, hence the exact comparisons; 0.5
    // is near neither and stays.
    EXPECT_EQ(SnapUnit(0.999999995), 1.0);
    EXPECT_EQ(SnapUnit(-5e-9), 0.0);
    EXPECT_EQ(SnapUnit(0.5), 0.5);
    // Composed turns whose product is a quarter turn store exact zeros and ones.
    CFrame3 f, g;
    // 30 + 60 = 90 degrees. The matrix is stored row by row, so indices 0 and 1 start the first
    // row and index 3 the second.
    f.RotateZ(DegreesToRadians(30));
    g.RotateZ(DegreesToRadians(60));
    f.Compose(g);
    EXPECT_EQ(f.Matrix()[0], 0.0);
    EXPECT_EQ(f.Matrix()[1], 1.0);
    EXPECT_EQ(f.Matrix()[3], -1.0);
    EXPECT_FALSE(f.IsIdentity());
    g.RotateZ(DegreesToRadians(-60));
    EXPECT_TRUE(g.IsIdentity());

    // Nine axis values come first, then the translation from index 9. Its 0.1 reads as metres: 100
    // millimetres in unit 0, 0.1 / 0.0254 = 3.937 inches in unit 1, unchanged in unit -1.
    double t[16] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0.1, 0, 0, 1, 0, 0, 0};
    const CPlacement p = CPlacement::FromTransform(t);
    EXPECT_NEAR(p.OriginInUnit(0).x, 100.0, 1e-9);
    EXPECT_NEAR(p.OriginInUnit(1).x, 3.937007874, 1e-9);
    EXPECT_NEAR(p.OriginInUnit(-1).x, 0.1, 1e-12);
    EXPECT_NEAR(p.OriginInMillimetres().x, 100.0, 1e-9);
}

TEST(Geometrie3D, AnglesOfAFrame)
{
    double angles[3] = {7, 8, 9};
    FrameToAngles(CFrame3(), angles);
    EXPECT_EQ(angles[0], 7) << "an identity frame leaves the caller's values";
    struct Cas {
        CVector3 x, y, z;
        double attendus[3];
    };
    // Each frame is a turn of +90 degrees about one axis, X, Z, then Y; the expected angle is the
    // opposite, on that axis alone.
    for (const Cas& c :
         {Cas{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}, {-90, 0, 0}}, Cas{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -90}},
          Cas{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}, {0, -90, 0}}}) {
        FrameToAngles(CFrame3(c.x, c.y, c.z), angles);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(angles[i], c.attendus[i], 1e-9) << i;
    }
}

// The simulator turns a model by its file's angles (radians) about X, then Y, then Z; the
// export writes the opposites of the frame's angles: every frame comes back.
TEST(Geometrie3D, TheExportedAnglesRebuildTheFrameInTheSimulator)
{
    std::mt19937 alea(7);
    std::uniform_real_distribution<double> angle(-3.1, 3.1);
    for (int essai = 0; essai < 200; ++essai) {
        CFrame3 f;
        f.RotateX(angle(alea));
        // Every tenth trial sets Y to a quarter turn, where the X and Z turns share one axis and
        // many angle pairs give the same frame. Halving keeps the other trials short of that case.
        f.RotateY(essai % 10 == 0 ? 3.141592653589793 / 2 : angle(alea) / 2);
        f.RotateZ(angle(alea));
        double a[3] = {0, 0, 0};
        FrameToAngles(f, a);
        NCRepere3D r;
        // The simulator takes floats, hence a tolerance of 2e-5 below instead of the 1e-9 used for
        // doubles.
        r.SetAnglesXYZ(NCVecteur3D(), float(-DegreesToRadians(a[0])), float(-DegreesToRadians(a[1])),
                       float(-DegreesToRadians(a[2])));
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) ASSERT_NEAR(r.m[i][j], f.Matrix()[3 * i + j], 2e-5) << essai;
    }
}

TEST(CAddinSettings, StateFileKeepsTenLines)
{
    DossierTemporaire d;
    // Two lines more than are kept: 11 and 12 must be gone both when read back and in the
    // rewritten file. Lines are numbered from 1.
    d.Ecrit("addin/data/InternalInfo.inf", "alice\n211121\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n");
    CAddinSettings s;
    s.ReadStateFile(d.Win("addin/"));
    EXPECT_EQ(s.GetCurrentUser(), "alice");
    EXPECT_EQ(s.GetDefaultPreferences(), "211121");
    EXPECT_EQ(s.GetStateLine(10), "10");
    EXPECT_EQ(s.GetStateLine(11), "");
    s.SetStateLine(1, "Zoe");
    s.WriteStateFile(d.Win("addin/"));
    EXPECT_EQ(d.Lit("addin/data/InternalInfo.inf"), "Zoe\n211121\n3\n4\n5\n6\n7\n8\n9\n10\n");

    // Lines beyond the end of a short file read as empty.
    d.Ecrit("un/data/InternalInfo.inf", "bob\n");
    CAddinSettings u;
    u.ReadStateFile(d.Win("un/"));
    EXPECT_EQ(u.GetCurrentUser(), "bob");
    EXPECT_EQ(u.GetDefaultPreferences(), "");
    u.ReadStateFile(d.Win("absent/"));
    EXPECT_EQ(u.GetCurrentUser(), "bob") << "a missing file keeps the lines";
}

TEST(CAddinSettings, MachinesAndControllersOfTheDataFolder)
{
    DossierTemporaire d;
    // M2 is created before M1 to show that the names come out sorted. Machines are the titles of
    // .mac files; controllers are folder names, listed once each, even for Num, which holds no
    // .cfg.
    for (const char* f :
         {"data/Wendrel/Machines/M2.mac", "data/Wendrel/Machines/M1.mac", "data/Wendrel/Machines/M1/data",
          "data/Wendrel/Machines/notes.txt", "data/Wendrel/Controllers/Fanuc/a.cfg",
          "data/Wendrel/Controllers/Fanuc/b.cfg", "data/Wendrel/Controllers/Num/x"})
        d.Ecrit(f, "x");
    CAddinSettings s;
    s.LoadMachineList(d.Win());
    s.LoadControllerList(d.Win());
    EXPECT_EQ(s.GetMachineNames(), (std::vector<CString>{"M1", "M2"}));
    EXPECT_EQ(s.GetControllerNames(), (std::vector<CString>{"Fanuc", "Num"}));
    CAddinSettings vide;
    vide.LoadMachineList(d.Win("nulle/"));
    EXPECT_TRUE(vide.GetMachineNames().empty());
}

TEST(CAddinSettings, RegistryValuesOfTheSimulatorsInstallation)
{
    DossierTemporaire d;
    // The variable points the registry reading at a file that does not exist yet. Each later state
    // rewrites that file and is read through a new CAddinSettings.
    const ReglageEnvironnement hklm("ORVANIX_HKLM", d.Hote("HKLM.reg").c_str());
    {
        CAddinSettings s;
        EXPECT_EQ(s.GetUsersDirectory(), "") << "not installed";
    }
    d.Ecrit("HKLM.reg", "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Halvorn\\ORVANIX2000\\2.0]\n"
                        "\"REPUSERS\"=\"%ORVANIX_ESSAI%\\\\users\\\\\"\n\"REPINTERFACES\"=\"C:\\\\bin\\\\\"\n");
    // Must be set before the value is read: the %...% part of REPUSERS is replaced by it.
    const ReglageEnvironnement essai("ORVANIX_ESSAI", "T:\\orvanix");
    {
        CAddinSettings s;
        EXPECT_EQ(s.GetUsersDirectory(), "T:\\orvanix\\users\\");
        EXPECT_EQ(s.GetProgramDirectory(), "C:\\bin\\");
    }
    // An installation deeper than a Windows path is still one (it read as none once).
    const std::string profond = "T:\\" + std::string(300, 'p') + "\\users\\";
    // The path has 3 + 300 + 7 = 310 characters, more than the 260 of MAX_PATH.
    d.Ecrit("HKLM.reg", "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Halvorn\\ORVANIX2000\\2.0]\n\"REPUSERS\"=\"T:\\\\" +
                            std::string(300, 'p') + "\\\\users\\\\\"\n");
    CAddinSettings s;
    EXPECT_EQ(s.GetUsersDirectory(), CString(profond.c_str()));
}

TEST(FormateModele, ConversionsMustFitTheArguments)
{
    struct Cas {
        const char* modele;
        bool accepte;
        const char* texte;
    };
    // Conversions take these arguments in order: text, floating point, integer. Using fewer is
    // accepted; one too many, a wrong type, %n, a * width or an L size is refused.
    const std::vector<ArgumentModele> a = {CString("bloc"), 1.5, 7};
    for (const Cas& c : {Cas{"nom = %s\nx = %f\nn = %d\n", true, "nom = bloc\nx = 1.500000\nn = 7\n"},
                         Cas{"%-6s|%8.3f|%03i|100%%", true, "bloc  |   1.500|007|100%"},
                         Cas{"%s only", true, "bloc only"}, Cas{"%d", false, ""}, Cas{"%s %s", false, ""},
                         Cas{"%s %f %d %d", false, ""}, Cas{"%s %f %n", false, ""}, Cas{"%s %*f", false, ""},
                         Cas{"%s %Lf", false, ""}, Cas{"%s %f %ld", true, "bloc 1.500000 7"}, Cas{"", true, ""}}) {
        // The earlier content shows that a refused template empties the text instead of leaving it
        // as it was.
        CString texte = "avant";
        EXPECT_EQ(FormateModele(c.modele, a, texte), c.accepte) << c.modele;
        EXPECT_EQ(texte, c.texte) << c.modele;
    }
    EXPECT_EQ(RemplaceMarque("a <<X>> b <<X>>", "<<X>>", "c"), "a c b c");
}

} // namespace
