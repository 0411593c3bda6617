// A scripted assembly (a block stock, a vice, a part, two tools and a machine frame) handed
// by the add-in to the simulator: the user made known, the files written in the user's
// folders as the templates give them, the job joined in its order, the simulator started
// with its argument vector, and the job simulated by Orvanix8 -b with material removed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>

#include "apps/Wendrel/CAddinSettings.h"
#include "apps/Wendrel/CSimulationAttributes.h"
#include "apps/Wendrel/CTransfert.h"
#include "apps/Wendrel/SC_Simulation.h"
#include "apps/dev-gamme/tests/LanceRecalcul.h"
#include "platform/cadhost/HoteCaoScripte.h"
#include "platform/registry/RegistreFichier.h"
#include "platform/ui/NCBoitesMessage.h"
#include "services/users/ListeUsers.h"

namespace fs = std::filesystem;

namespace {

// A transform of the host: identity rotation, a translation in millimetres.
void Translation(double t[16], double x, double y, double z)
{
    // The layout is nine rotation values, the translation at indexes 9 to 11, then the scale 1 and
    // zeros. The host counts in metres, so -10 mm is stored as -0.01.
    const double u[16] = {1, 0, 0, 0, 1, 0, 0, 0, 1, x / 1000, y / 1000, z / 1000, 1, 0, 0, 0};
    std::copy(u, u + 16, t);
}

// A part document on disk holding one box (millimetres in its own frame) and its component in
// the assembly at a translation.
ComposantScripte& Boite(HoteCaoScripte& hote, DocumentScripte& assemblage, const char* chemin, const char* titre,
                        const double taille[3], const double position[3])
{
    DocumentScripte& piece = hote.AjoutePieceSurDisque(chemin, titre, 0);
    // The box starts at the part's own origin, so 60 mm runs from 0 to 0.06 m. Its place in the
    // assembly comes only from the component's transform.
    const double mn[3] = {0, 0, 0}, mx[3] = {taille[0] / 1000, taille[1] / 1000, taille[2] / 1000};
    piece.AjouteBoite(mn, mx);
    double t[16];
    Translation(t, position[0], position[1], position[2]);
    // These are the component's bounds in the assembly, lowest corner first. With no rotation they
    // are the box shifted: 60 mm placed at -10 mm gives -0.01 to 0.05 m.
    const double b[6] = {position[0] / 1000,
                         position[1] / 1000,
                         position[2] / 1000,
                         (position[0] + taille[0]) / 1000,
                         (position[1] + taille[1]) / 1000,
                         (position[2] + taille[2]) / 1000};
    return assemblage.AjouteComposant(chemin, t, b, 0);
}

// The path is taken by value, so the caller's text stays as it was. All final backslashes go, and
// an empty path stays empty.
std::string SansSeparateur(std::string chemin)
{
    while (!chemin.empty() && chemin.back() == '\\') chemin.pop_back();
    return chemin;
}

// The titles come back in file order and without brackets, so a comparison with a list also checks
// their sequence.
std::vector<std::string> Chapitres(const std::string& texte)
{
    std::vector<std::string> r;
    // A title counts only after a newline, so one on the very first line would not be found. Lines
    // that end in "\r\n" still match, because the "\n" stands just before the bracket.
    std::regex chapitre("\n\\[(element gamme [a-z ]+)\\]");
    for (auto i = std::sregex_iterator(texte.begin(), texte.end(), chapitre); i != std::sregex_iterator(); ++i)
        r.push_back((*i)[1]);
    return r;
}

// The add-in's state over a host for the user "cao", and its new simulation "Op 1" of a CAM
// program.
struct SessionAddin {
    // The state file is read first and its user line then replaced, since reading it afterwards
    // could bring back another user. The attributes are defined before the list loads its
    // simulations.
    SessionAddin(HoteCaoScripte& hote, const std::string& addin) : attributs(&hote)
    {
        reglages.ReadStateFile(addin.c_str());
        reglages.SetStateLine(1, "cao");
        attributs.DefineAttributes();
        liste = std::make_unique<SC_DocumentSimulation>(attributs, reglages);
        liste->Load();
    }
    // The simulation comes from the session's list and the caller does not free it, so the
    // reference is for use while the session lives.
    SC_Simulation& Nouvelle(const std::string& programme)
    {
        SC_Simulation& s = *liste->NewSimulation();
        s.SetName("Op 1");
        s.SetProgramPath(CheminWindows(programme.c_str()), true);
        return s;
    }
    CAddinSettings reglages;
    CSimulationAttributes attributs;
    // Declared last, the list is destroyed before the settings and the attributes it was built
    // from.
    std::unique_ptr<SC_DocumentSimulation> liste;
};

class ExportSimulation : public testing::Test {
protected:
    void SetUp() override
    {
        // The simulator that the add-in starts: a stand-in that writes its arguments.
        fs::create_directories(Racine() + "/bin");
        // Ecrit starts in a user's folder three levels below the root, so "../../../" leads to the
        // root. The script writes one argument per line into a file beside itself, which shows how
        // the arguments were split.
        installation.Ecrit("../../../bin/Orvanix8", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.arguments\"\n");
        // Without the execute right the script could not be started.
        fs::permissions(Racine() + "/bin/Orvanix8", fs::perms::owner_all);
        RegistreFichier hklm;
        hklm.Charge(Racine() + "/data/registry/HKLM.reg");
        RegistreFichier::EcritValeur(hklm.CreeCle("SOFTWARE\\Halvorn\\ORVANIX2000\\2.0"), "REPINTERFACES",
                                     RegistreFichier::TYPE_TEXTE,
                                     std::string(CheminWindows((Racine() + "/bin/").c_str())));
        hklm.Ecrit(Racine() + "/data/registry/HKLM.reg", "HKEY_LOCAL_MACHINE");
        // The demo user's own batch is not this test's.
        fs::remove(installation.Demo("Batch/demo-BATCH.ovn"));
        // The tests run on a copy of the add-in's folder inside the installation, and the source
        // folder is left as it is.
        fs::copy(WENDREL_DOSSIER, Racine() + "/addin", fs::copy_options::recursive);
    }
    const std::string& Racine() const { return installation.Racine(); }
    std::string Cao(const std::string& nom) const { return Racine() + "/data/users/cao/" + nom; }
    // Binary mode keeps "\r\n" visible to the checks. A file that does not exist reads as an empty
    // text, which the wait for the simulator's arguments relies on.
    std::string Lit(const std::string& chemin) const
    {
        std::ifstream f(chemin, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }

    // This is declared before the environment settings because their values are built from its
    // root. It is also destroyed after them.
    InstallationRecalcul installation{ORVANIX8_PROGRAMME};
    // The installation in its stored form, as the programs publish it (no final backslash).
    ReglageEnvironnement home{"ORVANIX_HOME",
                              SansSeparateur(std::string(CheminWindows(installation.Racine().c_str()))).c_str()};
    ReglageEnvironnement hklm{"ORVANIX_HKLM", (installation.Racine() + "/data/registry/HKLM.reg").c_str()};
    ReglageEnvironnement hkcu{"ORVANIX_HKCU", (installation.Racine() + "/HKCU.reg").c_str()};
    NCScriptBoites boites;
};

TEST_F(ExportSimulation, AScriptedAssemblyBecomesAJobThatTheSimulatorMachines)
{
    // The CAM's program, with its work offset, and its setup sheet with two tools.
    installation.Ecrit("../../../cam/Op1.txt", "(POCHE)\nG21 G90 G17\nG54 X-10. Y-10. Z0.\nT1 M6\nS3000 M3\n"
                                               "G0 X10 Y10 Z5\nG1 Z-2 F200\nG1 X50 F600\nY30\nX10\nY10\nG0 Z50\n"
                                               "T2 M6\nS2000 M3\nG0 X55 Y35 Z5\nG1 Z-6 F100\nG0 Z50\nM5\nM30\n");
    // The sheet shares the program's base name and gives diameters, 10 and 6 mm, where the tool
    // library will hold radii.
    installation.Ecrit("../../../cam/Op1.set", "(SETUP SHEET)\n(PART = PIECE)\n(MACHINE = Mill-mm)\n"
                                               "(POST = M3AXIS)\n(TOOLS)\n"
                                               "( - 1      ENDMILL      10.000 )\n"
                                               "( - 2      DRILL        6.000  )\n");
    HoteCaoScripte hote;
    DocumentScripte& assemblage = hote.AjouteDocument(2, "Bracket Assy.SLDASM", "C:\\CAO\\Bracket Assy.SLDASM", 0);
    // The stock spans X -10 to 50, Y -10 to 30 and Z -20 to 0, so its top is at Z0. The vice ends
    // at Z -20, just under it, and the part is 5 mm lower than the stock.
    const double bloc[3] = {60, 40, 20}, posBloc[3] = {-10, -10, -20};
    const double etau[3] = {120, 80, 20}, posEtau[3] = {-40, -30, -40};
    const double piece[3] = {60, 40, 15}, posPiece[3] = {-10, -10, -20};
    ComposantScripte& brut = Boite(hote, assemblage, "C:\\CAO\\Brut Bloc.SLDPRT", "Brut Bloc.SLDPRT", bloc, posBloc);
    ComposantScripte& bride = Boite(hote, assemblage, "C:\\CAO\\Etau.SLDPRT", "Etau.SLDPRT", etau, posEtau);
    ComposantScripte& fini = Boite(hote, assemblage, "C:\\CAO\\Piece.SLDPRT", "Piece.SLDPRT", piece, posPiece);
    double identite[16];
    Translation(identite, 0, 0, 0);
    FonctionScripte& repere = assemblage.AjouteRepere("Repere Machine", identite);

    const std::string addin = std::string(CheminWindows((Racine() + "/addin/").c_str()));
    SessionAddin session(hote, addin);
    CAddinSettings& reglages = session.reglages;
    ASSERT_FALSE(reglages.GetUsersDirectory().IsEmpty());
    SC_Simulation& s = session.Nouvelle(Racine() + "/cam/Op1.txt");
    EXPECT_EQ(s.GetPreferences(), "222122") << "the add-in's default preferences";
    ASSERT_EQ(s.m_tools.size(), 2u);
    s.m_sRMachine = "fraiseuse3";
    s.m_sRCode = "fraisage_iso";
    // The last number gives each selected object its role: 2 the stock, 4 the vice, 1 the part and
    // 8 the machine frame. CaptureSelection reads these roles, so everything must be selected
    // before it is called.
    assemblage.Selectionne(&brut, 20, 2);
    assemblage.Selectionne(&bride, 20, 4);
    assemblage.Selectionne(&fini, 20, 1);
    assemblage.Selectionne(static_cast<HoteFonction*>(&repere), 61, 8);
    ASSERT_TRUE(s.CaptureSelection());
    ASSERT_TRUE(s.m_bMachineFrame);

    CTransfert transfert(&hote, addin.c_str(), reglages);
    CProgressionTransfert* progression = nullptr;
    ASSERT_TRUE(transfert.ExportAndStart(s, progression));
    EXPECT_TRUE(boites.GetBoites().empty());

    // The user, added through the users service with the add-in's folder layout.
    ListeUsers utilisateurs;
    // The list is read again from disk, which shows that the new user was stored and not only held
    // in memory.
    ASSERT_EQ(utilisateurs.Charge(CheminWindows((Racine() + "/data/users/users.lst").c_str())), 0);
    CUser* cao = utilisateurs.ChercheUtilisateur("cao");
    ASSERT_NE(cao, nullptr);
    EXPECT_FALSE(cao->HasMotDePasse());
    // Adding a user must keep those already in the list.
    EXPECT_NE(utilisateurs.ChercheUtilisateur("demo"), nullptr);
    EXPECT_NE(std::string(cao->GetRepertoire(REPERTOIRE_BRUTS)).find("\\cao\\Rough\\"), std::string::npos);
    for (const char* dossier : {"Apt", "Holders", "Simulations", "Variables", "BATCH"})
        EXPECT_TRUE(fs::is_directory(Cao(dossier))) << dossier;

    // The files of the job, named after the document and the simulation.
    const std::string job = Lit(Cao("Jobs/Bracket_Assy@Op_1.ovn"));
    // An empty text would mean that the file is missing. Blanks become underscores in its name:
    // "Bracket Assy" and "Op 1" give "Bracket_Assy@Op_1".
    ASSERT_FALSE(job.empty());
    EXPECT_NE(job.find("\r\n"), std::string::npos) << "text mode of the writer";
    // The whole list is compared, so a missing, extra or misplaced chapter fails.
    EXPECT_EQ(Chapitres(job),
              (std::vector<std::string>{"element gamme machine", "element gamme librairie outils",
                                        "element gamme bride", "element gamme brut", "element gamme initialisation",
                                        "element gamme programme iso", "element gamme piece"}));
    EXPECT_NE(job.find("nom = fraiseuse3.mac\r\n"), std::string::npos);
    EXPECT_NE(job.find("nom = Bracket_Assy@Op_1.lib\r\n"), std::string::npos);
    EXPECT_NE(job.find("nom = Etau_0.clp\r\n"), std::string::npos);
    EXPECT_NE(job.find("nom = Brut_Brut_Bloc_0.rgh\r\n"), std::string::npos);
    EXPECT_NE(job.find("nom = Bracket_Assy@Op_1.txt\r\n"), std::string::npos);
    EXPECT_NE(job.find("nom = Piece_0.prt\r\n"), std::string::npos);
    // Point 0, then the program's G54 (the controller's first origin), G55...
    EXPECT_NE(job.find("origine machine = 0.000000;0.000000;0.000000\r\ndefinition origine = 1\r\norigine nb = 5\r\n"
                       "Origine 0 = -10.000000;-10.000000;0.000000\r\nOrigine 1 = 0.000000;0.000000;0.000000\r\n"),
              std::string::npos);
    // The program's copy keeps G54 but puts its coordinates in parentheses, which makes them a
    // comment. The values themselves are carried by "Origine 0" of the job.
    EXPECT_NE(Lit(Cao("Tapes/Bracket_Assy@Op_1.txt")).find("\nG54 (X-10. Y-10. Z0.)\n"), std::string::npos);
    const std::string lib = Lit(Cao("Tools/Bracket_Assy@Op_1.lib"));
    // The first tool keeps its number 1 from the sheet but stands in pot 0.
    EXPECT_NE(lib.find("[element outil FRAISE_STANDARD]\r\n\r\npot = 0\r\nnum = 1\r\n"), std::string::npos);
    // The end mill's diameter of 10.000 gives the radius 5. The drill's 59 degrees are half of a
    // 118 degree point.
    EXPECT_NE(lib.find("rayon = 5.000000"), std::string::npos) << "the sheet's value halved";
    EXPECT_NE(lib.find("angle = 59.000000"), std::string::npos) << "half the point angle";
    // The host's -0.01 m is written in millimetres again, as -10.
    EXPECT_NE(Lit(Cao("Rough/Brut_Brut_Bloc_0.rgh")).find("Translation = -10.000000 -10.000000 -20.000000"),
              std::string::npos);
    // The box named after the part stands in for a stock only when none was selected, a case the
    // last test of the file covers.
    EXPECT_FALSE(fs::exists(Cao("Rough/Brut_Piece_0.rgh"))) << "a stock component was captured";
    for (const char* f :
         {"Models/Brut_Bloc.stl", "Models/Etau.stl", "Models/Piece.stl", "Parts/Piece_0.prt", "Clamps/Etau_0.clp",
          "Machines/fraiseuse3.mac", "Machines/fraiseuse3/control.kin", "Controllers/fraisage_iso/control.lvo"})
        EXPECT_TRUE(fs::exists(Cao(f))) << f;
    EXPECT_EQ(hote.preferences[69], false);
    EXPECT_EQ(hote.preferences[71], true);

    // The simulator started on the job, each value one argument (the add-in does not wait).
    const std::string attendus =
        "-ucao\n-j" + std::string(CheminWindows(Cao("Jobs/Bracket_Assy@Op_1.ovn").c_str())) + "\n";
    // The export returns without waiting, so the test polls for up to 500 times 10 ms, or 5
    // seconds. It compares the whole text, since the file may exist before it is complete.
    for (int i = 0; i < 500 && Lit(Racine() + "/bin/Orvanix8.arguments") != attendus; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Lit(Racine() + "/bin/Orvanix8.arguments"), attendus);

    // The job in the user's batch: the simulator machines the stock.
    installation.Ecrit("../cao/BATCH/cao-BATCH.ovn", "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n"
                                                     "[General]\n\nbatch = 0\n\n[element gamme gamme de gamme]\n\n"
                                                     "nom = Bracket_Assy@Op_1.ovn\nm_use = 1\n");
    const ResultatRecalcul r = installation.Lance({"-b"});
    EXPECT_EQ(r.code, 0) << r.sortie << Lit(Cao("BATCH/Bracket_Assy@Op_1.out"));
    std::smatch m;
    // The job's name must be followed by its own result, with only "simulating" lines between
    // them. Group 1 is the removed volume.
    ASSERT_TRUE(std::regex_search(r.sortie, m,
                                  std::regex("Bracket_Assy@Op_1\\.ovn\n(?:  simulating: .*\n)*  Z-buffer engine, "
                                             "[0-9]+ records: cycle time [0-9.]+ s, removed volume ([0-9.]+) mm3")))
        << r.sortie;
    // The 10 mm cutter follows a closed 40 by 20 mm path, 2 mm deep. That sweeps about 1178 mm2,
    // or some 2357 mm3 before the drilled hole, so 1000 leaves a wide margin yet fails if the
    // cutter misses the stock.
    EXPECT_GT(std::stod(m[1]), 1000.0) << r.sortie;
    EXPECT_NE(r.sortie.find("  simulated\n"), std::string::npos) << r.sortie;
}

// A job, program copy or tool library that cannot be written (a folder stands at its name)
// fails the export with a box, and the simulator is not started on what an earlier export left.
TEST_F(ExportSimulation, AJobFileThatCannotBeWrittenStartsNoSimulator)
{
    installation.Ecrit("../../../cam/Op1.txt", "G21 G90\nT1 M6\nG0 X10 Y10 Z5\nM30\n");
    installation.Ecrit("../../../cam/Op1.set", "(SETUP SHEET)\n(TOOLS)\n( - 1      ENDMILL      10.000 )\n");
    HoteCaoScripte hote;
    hote.AjouteDocument(2, "Bracket Assy.SLDASM", "C:\\CAO\\Bracket Assy.SLDASM", 0);
    const std::string addin = std::string(CheminWindows((Racine() + "/addin/").c_str()));
    SessionAddin session(hote, addin);
    CAddinSettings& reglages = session.reglages;
    SC_Simulation& s = session.Nouvelle(Racine() + "/cam/Op1.txt");
    ASSERT_EQ(s.m_tools.size(), 1u);
    const std::string arguments = Racine() + "/bin/Orvanix8.arguments";
    for (const char* bloque :
         {"Jobs/Bracket_Assy@Op_1.ovn", "Tapes/Bracket_Assy@Op_1.txt", "Tools/Bracket_Assy@Op_1.lib"}) {
        // A pass may have left a real file at the next name, and a folder cannot be created over
        // it. When nothing is there, remove simply returns false.
        fs::remove(Cao(bloque));
        fs::create_directories(Cao(bloque));
        // The boxes of earlier passes stay in the list, so each pass counts from here and expects
        // exactly one more.
        const size_t avant = boites.GetBoites().size();
        CTransfert transfert(&hote, addin.c_str(), reglages);
        CProgressionTransfert* progression = nullptr;
        EXPECT_FALSE(transfert.ExportAndStart(s, progression)) << bloque;
        ASSERT_EQ(boites.GetBoites().size(), avant + 1) << bloque;
        // The accented letters are single bytes. The literal is split after \xe9 because the "c"
        // that follows is a hexadecimal digit and would be read as part of the escape.
        EXPECT_NE(std::string(boites.GetBoites().back().texte)
                      .find("n'a pu \xeatre \xe9"
                            "crit dans"),
                  std::string::npos)
            << bloque;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(fs::exists(arguments)) << bloque;
        // The folder is removed so that the next pass is blocked by its own file alone.
        fs::remove_all(Cao(bloque));
    }
}

// A fixture, stock, part, stock-box or model file that cannot be written fails the export the
// same way, and so does a component whose model does not open: the job would name a file an
// earlier export left.
TEST_F(ExportSimulation, AnElementFileThatCannotBeWrittenStartsNoSimulator)
{
    installation.Ecrit("../../../cam/Op1.txt", "G21 G90\nT1 M6\nG0 X10 Y10 Z5\nM30\n");
    installation.Ecrit("../../../cam/Op1.set", "(SETUP SHEET)\n(TOOLS)\n( - 1      ENDMILL      10.000 )\n");
    const std::string addin = std::string(CheminWindows((Racine() + "/addin/").c_str()));
    const std::string arguments = Racine() + "/bin/Orvanix8.arguments";
    const struct {
        // A null name blocks no file: the failure then comes from the part that does not open.
        const char* bloque;
        // When false, no stock is selected and the export writes a box made from the part, which
        // is the file that case blocks.
        bool avecBrut;
        bool pieceAbsente;
    } cas[] = {{"Clamps/Etau_0.clp", true, false},
               {"Rough/Brut_Brut_Bloc_0.rgh", true, false},
               {"Parts/Piece_0.prt", true, false},
               {"Rough/Brut_Piece_0.rgh", false, false},
               {"Models/Etau.stl", true, false},
               {"Models/Piece.stl", true, false},
               {nullptr, true, true}};
    for (const auto& c : cas) {
        const std::string trace = c.bloque ? c.bloque : "a part whose model is not on disk";
        // Each case has its own host and session, so selections and captured components do not
        // pile up. The session is declared after the host it points to and is destroyed before it.
        HoteCaoScripte hote;
        DocumentScripte& assemblage = hote.AjouteDocument(2, "Bracket Assy.SLDASM", "C:\\CAO\\Bracket Assy.SLDASM", 0);
        const double bloc[3] = {60, 40, 20}, etau[3] = {120, 80, 20}, piece[3] = {60, 40, 15};
        const double posBloc[3] = {-10, -10, -20}, posEtau[3] = {-40, -30, -40};
        ComposantScripte& brut =
            Boite(hote, assemblage, "C:\\CAO\\Brut Bloc.SLDPRT", "Brut Bloc.SLDPRT", bloc, posBloc);
        ComposantScripte& bride = Boite(hote, assemblage, "C:\\CAO\\Etau.SLDPRT", "Etau.SLDPRT", etau, posEtau);
        ComposantScripte* fini = nullptr;
        if (c.pieceAbsente) {
            double t[16];
            Translation(t, posBloc[0], posBloc[1], posBloc[2]);
            // These are the bounds Boite would compute for the part at the stock's position: 60,
            // 40 and 15 mm from -10, -10 and -20 end at 50, 30 and -5 mm.
            const double b[6] = {-0.01, -0.01, -0.02, 0.05, 0.03, -0.005};
            // The component is added without a part document on disk, so it can be selected but
            // its model cannot be opened.
            fini = &assemblage.AjouteComposant("C:\\CAO\\Piece.SLDPRT", t, b, 0);
        } else {
            fini = &Boite(hote, assemblage, "C:\\CAO\\Piece.SLDPRT", "Piece.SLDPRT", piece, posBloc);
        }
        SessionAddin session(hote, addin);
        SC_Simulation& s = session.Nouvelle(Racine() + "/cam/Op1.txt");
        if (c.avecBrut) assemblage.Selectionne(&brut, 20, 2);
        assemblage.Selectionne(&bride, 20, 4);
        assemblage.Selectionne(fini, 20, 1);
        // The capture succeeds even for the part without a model. The failure belongs to the
        // export.
        ASSERT_TRUE(s.CaptureSelection()) << trace;
        if (c.bloque) {
            fs::remove(Cao(c.bloque));
            fs::create_directories(Cao(c.bloque));
        }
        const size_t avant = boites.GetBoites().size();
        CTransfert transfert(&hote, addin.c_str(), session.reglages);
        CProgressionTransfert* progression = nullptr;
        EXPECT_FALSE(transfert.ExportAndStart(s, progression)) << trace;
        ASSERT_EQ(boites.GetBoites().size(), avant + 1) << trace;
        // The text searched for stops before the accented letter, so no byte escape is needed.
        EXPECT_NE(std::string(boites.GetBoites().back().texte).find("la simulation n'est pas lanc"), std::string::npos)
            << trace;
        // The other files of the job are still written, and the assembly is active again.
        EXPECT_TRUE(fs::exists(Cao("Jobs/Bracket_Assy@Op_1.ovn"))) << trace;
        EXPECT_EQ(hote.GetDocumentActif(), &assemblage) << trace;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(fs::exists(arguments)) << trace;
        if (c.bloque) fs::remove_all(Cao(c.bloque));
    }
}

} // namespace
