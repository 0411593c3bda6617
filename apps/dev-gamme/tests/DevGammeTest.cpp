// orvanix-dev-gamme run as a user runs it, on a fresh copy of the default installation: the
// exit status says whether the job succeeded, every message names what it comes from and is
// printed once, and what a run leaves on disk is whole and its own.
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <sstream>
#include <string>
#include <vector>

#include "apps/dev-gamme/tests/LanceRecalcul.h"

namespace fs = std::filesystem;

namespace {

using Modification = std::function<void(const InstallationRecalcul&)>;

// A fault of the installation or the plan, and what the run must say about it.
struct CasDefaut {
    // Shown by SCOPED_TRACE with each failed check, since all the cases share the same checking
    // code.
    const char* nom;
    // Applied to the case's own copy of the installation before the program starts.
    Modification modification;
    // The name given to LancePlan, which may be a plan that the modification has just written.
    const char* plan;
    // 1 when the plan could not be opened, loaded or run, 2 when it ran and its channels reported
    // errors.
    int code;
    // Each text must appear somewhere in the output; their order is not checked.
    std::vector<std::string> messages;
};

// Runs one case on an installation of its own, so that a file removed or damaged for one case
// cannot change the result of the next. The checks are EXPECT, so a wrong exit status still lets
// the messages be compared.
void VerifieCas(const CasDefaut& c)
{
    SCOPED_TRACE(c.nom);
    InstallationRecalcul installation;
    c.modification(installation);
    const ResultatRecalcul r = installation.LancePlan(c.plan);
    EXPECT_EQ(r.code, c.code) << r.sortie;
    for (const std::string& m : c.messages) EXPECT_NE(r.sortie.find(m), std::string::npos) << m << "\n" << r.sortie;
    // Holds for every case: a fault must not be reported through the text "Unknown message".
    EXPECT_EQ(r.sortie.find("Unknown message"), std::string::npos) << r.sortie;
}

const char* const kPlan = "fraiseuse3.ovn";
const char* const kMachine = "Machines/fraiseuse3/control.kin";
// The sample milling dialect that the sample mill's controller includes.
const char* const kDefinition = "Controleurs/iso_fraisage.lvo";

// A plan of the sample mill running the given programs of the demo user's program folder.
std::string PlanFraiseuse(const std::vector<std::string>& programmes)
{
    std::string plan = "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n[General]\n\nbatch = 0\n\n"
                       "[element gamme machine]\n\nnom = fraiseuse3.mch\nm_use = 1\nNumero Table = 0\n"
                       "Numero Machine = 0\n\n[element gamme librairie outils]\n\nnom = fraisage.lib\nm_use = 1\n";
    for (const std::string& p : programmes) plan += "\n[element gamme programme iso]\n\nnom = " + p + "\nm_use = 1\n";
    return plan;
}

// The sample dialect with two more M codes: M77 loops without moving, M78 moves for ever.
void AjouteBoucles(const InstallationRecalcul& i)
{
    // The anchor line is written back first, so the dialect keeps its own code 2 and gains the two
    // new ones after it.
    i.Remplace(kDefinition, "2:RETOUR()\n", "2:RETOUR()\n77:BOUCLE()\n78:TOURNE()\n");
    // The file is read again after the replacement above, so the new M codes are kept when the
    // macros are added at its end. BOUCLE only counts and jumps back, so a limit on running
    // without motion can stop it. TOURNE moves axis 1 to 10 and back to 0 in each turn, so it
    // keeps moving and is the one to stop with a signal.
    i.Ecrit(kDefinition, i.Lit(kDefinition) + "MACRO=BOUCLE\nICI: ZCOUR=ZCOUR+1\nGOTO ICI\nENDMACRO\n"
                                              "MACRO=TOURNE\nWHILE 1 DO\nAXE[1]=10\nMOVE()\nAXE[1]=0\nMOVE()\n"
                                              "ENDW\nENDMACRO\n");
    i.Ecrit("ISO/boucle.iso", "N10 G0 X0 Y0 Z10\nN20 M77\nN30 M30\n");
    i.Ecrit("ISO/tourne.iso", "N10 G1 X0 Y0 Z10 F1000\nN20 M78\nN30 M30\n");
    i.Ecrit("Gammes/boucle.ovn", PlanFraiseuse({"boucle.iso"}));
    i.Ecrit("Gammes/tourne.ovn", PlanFraiseuse({"tourne.iso"}));
}

// A file of the default installation's demo user, as the source tree holds it.
std::string Echantillon(const std::string& nom)
{
    // Read from the source tree and not from a test's copy, so that line numbers can be worked out
    // before any case changes a file. A file that cannot be opened gives an empty text.
    std::ifstream f(std::string(ORVANIX_SOURCE_DIR) + "/data/users/demo/" + nom, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The number (from 1) of the first line of the text that begins so, and that line.
int LigneDe(const std::string& texte, const std::string& debut, std::string* ligne = nullptr)
{
    std::istringstream lignes(texte);
    int n = 0;
    for (std::string l; std::getline(lignes, l);) {
        ++n;
        // Searching backwards from position 0 can match only at the start of the line, so a line
        // that merely contains the text is passed over.
        if (l.rfind(debut, 0) != 0) continue;
        if (ligne) *ligne = l;
        return n;
    }
    // 0 is never a line number, as counting starts at 1; ligne is then left as it was.
    return 0;
}

// The text up to and including its first line that begins so.
std::string JusquA(const std::string& texte, const std::string& debut)
{
    // The newline put before the text ties the match to the start of a line. With "a\nbc\nd\n" and
    // "b", the match is at 1, the line ends at 4, and the first five characters, "a\nbc\n", are
    // returned. Without a match the text comes back uncut.
    const size_t p = texte.find("\n" + debut);
    return p == std::string::npos ? texte : texte.substr(0, texte.find('\n', p + 1) + 1);
}

// Waits, up to 60 s, for the running program's output to hold the text.
void AttendSortie(const InstallationRecalcul::Processus& p, const std::string& texte)
{
    // Running out of time is not reported here: the function just returns, and the caller's later
    // checks have to notice it. The steady clock keeps the wait independent of changes to the
    // system time.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string sortie;
    while (sortie.find(texte) == std::string::npos && std::chrono::steady_clock::now() < limite) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ifstream f(p.capture, std::ios::binary);
        // The whole capture is read again at each turn, so a text that was only half written at
        // one reading is found at a later one.
        sortie.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
}

// The files of a folder whose names begin with '.' (a temporary file left behind shows so).
std::vector<std::string> Caches(const std::string& dossier)
{
    std::vector<std::string> r;
    // With the error code, a folder that cannot be opened ends the loop instead of throwing. The
    // list is then empty, just as for a folder without such files.
    std::error_code e;
    for (fs::directory_iterator it(dossier, e), fin; !e && it != fin; it.increment(e)) {
        const std::string nom = it->path().filename().string();
        // The two names left out belong in the folder: the placeholder of the source tree and the
        // lock file of the work folder, which stays there between runs.
        if (nom[0] == '.' && nom != ".gitkeep" && nom != ".orvanix-travail.lock") r.push_back(nom);
    }
    return r;
}

TEST(DevGamme, TheSamplePlansRunWithoutAnErrorAndKeepTheirFiles)
{
    InstallationRecalcul installation;
    // Both plans go to one process, whose exit status is the worst of their outcomes: 0 means that
    // neither failed nor reported an error.
    const ResultatRecalcul r = installation.Lance(
        {installation.Demo("Gammes/fraiseuse3.ovn"), installation.Demo("Gammes/fraiseuse3_chargeur.ovn")});
    EXPECT_EQ(r.code, 0) << r.sortie;
    // The newline is part of the text, so a plan that ended "calculated with errors" would not be
    // counted.
    EXPECT_EQ(Occurrences(r.sortie, "result: calculated\n"), 2) << r.sortie;
    EXPECT_NE(r.sortie.find("installation: " + installation.Racine() + " (ORVANIX_HOME)"), std::string::npos)
        << r.sortie;
    for (const char* f : {"fraiseuse3/main_0_0.apt", "fraiseuse3/nctape_errors_0_0.log", "fraiseuse3/stat_iso.txt",
                          "fraiseuse3/fraiseuse3.mouvements.txt", "fraiseuse3_chargeur/main_0_1.apt"})
        EXPECT_TRUE(installation.Existe(std::string("Travail/") + f)) << f;
    // The run files are kept in the plan's folder only, and nothing half-written is left.
    for (const auto& e : fs::directory_iterator(installation.Demo("Travail")))
        EXPECT_TRUE(e.is_directory() || e.path().filename() == ".gitkeep" ||
                    e.path().filename() == ".orvanix-travail.lock")
            << e.path();
}

// Each case damages one thing and checks that the message names the file and, where it can, the
// line. The line numbers are looked up in the sample files, so editing a sample does not break the
// cases.
TEST(DevGamme, ABrokenInputFailsTheRunAndNamesItsFile)
{
    // The places the messages name, found in the sample files as they stand.
    const std::string machine = Echantillon(kMachine), definition = Echantillon(kDefinition);
    const std::string stock = Echantillon("Bruts/bloc60x40.rgh");
    // Gives the line number as text, ready to be joined into an expected message.
    auto ligne = [](const std::string& texte, const std::string& debut) {
        return std::to_string(LigneDe(texte, debut));
    };
    // Without the first ENDSUBCODE, the line after it is refused at that line's new place.
    const int ligneFin = LigneDe(definition, "ENDSUBCODE");
    // The line that follows the first ENDSUBCODE, which the message is expected to quote.
    std::string apresSousCodes;
    {
        std::istringstream lignes(definition);
        for (int n = 0; n <= ligneFin && std::getline(lignes, apresSousCodes); ++n) {}
    }
    // Status 1 marks the plans that could not be loaded or run, and 2 those that ran and whose
    // channels reported the fault.
    const std::vector<CasDefaut> cas = {
        {"machine file missing",
         [](const InstallationRecalcul& i) { fs::remove(i.Demo("Machines/fraiseuse3.mch")); },
         kPlan,
         1,
         {"Cannot load the machine", "fraiseuse3.mch"}},
        {"empty machine definition",
         [](const InstallationRecalcul& i) { i.Ecrit(kMachine, ""); },
         kPlan,
         1,
         {"The machine definition cannot be loaded", "control.kin: the file holds no chapter"}},
        {"machine definition cut short",
         [](const InstallationRecalcul& i) { i.Ecrit(kMachine, JusquA(i.Lit(kMachine), "[axe 2:General]")); },
         kPlan,
         1,
         {"control.kin line " + ligne(machine, "axe taille") + ": axe taille = 6: the file holds "}},
        {"axis missing from the machine definition",
         [](const InstallationRecalcul& i) { i.Remplace(kMachine, "axe taille = 6", "axe taille = 7"); },
         kPlan,
         1,
         {"control.kin line " + ligne(machine, "axe taille") + ": axe taille = 7: the file holds 6 axes"}},
        {"cycle of links in the machine definition",
         [](const InstallationRecalcul& i) { i.Remplace(kMachine, "parent_id = -1", "parent_id = 5"); },
         kPlan,
         1,
         {"control.kin line " + ligne(machine, "parent_id = -1") + ": parent_id = 5", "a cycle of links"}},
        {"controller definition missing",
         [](const InstallationRecalcul& i) { fs::remove(i.Demo(kDefinition)); },
         kPlan,
         1,
         {"Cannot open the file", "iso_fraisage.lvo"}},
        {"refused line of the controller definition",
         [](const InstallationRecalcul& i) {
             // The refused line goes in before the existing declaration and takes over its number,
             // so the number looked up in the unchanged sample is the one the message must give.
             i.Remplace(kDefinition, "DECLARE NOREC INT MODECYCLE",
                        "DECLARE INT MODE2=0 X Y\nDECLARE NOREC INT MODECYCLE");
         },
         kPlan,
         1,
         {"DECLARE INT MODE2=0 X Y iso_fraisage.lvo:" + ligne(definition, "DECLARE NOREC INT MODECYCLE") + " / ",
          "The machine is not ready to run"}},
        {"controller definition cut short",
         [](const InstallationRecalcul& i) { i.Ecrit(kDefinition, JusquA(i.Lit(kDefinition), "STARTSUBCODE:1")); },
         kPlan,
         1,
         {"syntax error: STARTSUBCODE iso_fraisage.lvo:" + ligne(definition, "STARTSUBCODE:1") + " / "}},
        {"ENDSUBCODE missing",
         [](const InstallationRecalcul& i) { i.Remplace(kDefinition, "\nENDSUBCODE\n", "\n"); },
         kPlan,
         1,
         {"syntax error: " + apresSousCodes + " iso_fraisage.lvo:" + std::to_string(ligneFin) + " / "}},
        {"include missing",
         [](const InstallationRecalcul& i) {
             // Only the name of the absent file is checked, since that is what the user needs to
             // find the faulty include.
             i.Remplace(kDefinition, "DECLARE NOREC INT MODECYCLE",
                        "#include \"absent.inc\"\nDECLARE NOREC INT MODECYCLE");
         },
         kPlan,
         1,
         {"absent.inc"}},
        {"tool missing from the library",
         [](const InstallationRecalcul& i) { i.Remplace("ISO/poche.iso", "T1 M6", "T99 M6"); },
         kPlan,
         2,
         {"poche.iso:3 N20 / Tool 99", "calculated with errors"}},
        {"travel limit exceeded",
         [](const InstallationRecalcul& i) {
             // The message counts lines of the file, not N numbers: N70 is the third line, hence
             // "course.iso:3 N70". The moves before it stay at X0 and X10, so X4000 is the move
             // reported.
             i.Ecrit("ISO/course.iso", "N10 G0 X0 Y0 Z10\nN60 G1 X10 F500\nN70 X4000\nN80 X0\nN90 M30\n");
             i.Ecrit("Gammes/course.ovn", PlanFraiseuse({"course.iso"}));
         },
         "course.ovn",
         2,
         {"course.iso:3 N70 / Travel limit exceeded on X: 4000"}},
        {"empty program file",
         [](const InstallationRecalcul& i) {
             // An empty program is an error of its channel and gives 2, whereas the empty plan
             // file further down cannot be opened as a plan and gives 1.
             i.Ecrit("ISO/vide.iso", "");
             i.Ecrit("Gammes/vide.ovn", PlanFraiseuse({"vide.iso"}));
         },
         "vide.ovn",
         2,
         {"The program file is empty: ", "vide.iso"}},
        {"stock box upside down",
         [](const InstallationRecalcul& i) {
             // Only the first coordinate changes, from -10 to 60, so one coordinate above bmax
             // must be enough for the box to be refused.
             i.Remplace("Bruts/bloc60x40.rgh", "bmin = -10.000000 -10.000000 -20.000000", "bmin = 60 -10 -20");
         },
         kPlan,
         1,
         {"Not loaded: ",
          "bloc60x40.rgh line " + ligne(stock, "bmin") + ": bmin = 60 -10 -20: a corner of the box is above bmax"}},
        {"stock corner not numbers",
         [](const InstallationRecalcul& i) {
             // The replaced text must match the sample to the last decimal, so a change of number
             // format in the stock file has to be repeated here.
             i.Remplace("Bruts/bloc60x40.rgh", "bmin = -10.000000 -10.000000 -20.000000", "bmin = abc def");
         },
         kPlan,
         1,
         {"bloc60x40.rgh line " + ligne(stock, "bmin") + ": bmin = abc def: not three numbers"}},
        {"stock element count beyond the file",
         [](const InstallationRecalcul& i) {
             // 2000000000 still fits a signed 32-bit integer, whose largest value is 2147483647.
             // The count must therefore be refused because the file holds one element, not because
             // the number cannot be read.
             i.Remplace("Bruts/bloc60x40.rgh", "element taille = 1", "element taille = 2000000000");
         },
         kPlan,
         1,
         {"bloc60x40.rgh line " + ligne(stock, "element taille") +
          ": element taille = 2000000000: the file holds 1 elements"}},
        {"initialisation counting blocks it does not hold",
         [](const InstallationRecalcul& i) {
             std::string plan = PlanFraiseuse({"poche.iso"});
             plan.insert(plan.find("[element gamme programme iso]"),
                         "[element gamme initialisation]\n\nnom = reglage\nm_use = 1\nnorg = 6\nnreg = 3\n"
                         "use org = 0\n\n\nblocs ISO taille = 2\n\n");
             i.Ecrit("Gammes/blocs.ovn", plan);
         },
         "blocs.ovn",
         1,
         {"blocs.ovn line 33: blocs iso taille = 2: the list counts 2 elements and has no line \"blocs ISO 0\"",
          "records: ", "(no errors)"}},
        {"plan of a version that cannot be read",
         [](const InstallationRecalcul& i) {
             // The version line is well formed and only its value is refused, unlike the header
             // case below, where the chapter itself is absent.
             i.Ecrit("Gammes/vieux.ovn", "[[gamme]]\n[Version]\nVersion ft = 0.2\nVersion = 9.9\n");
         },
         "vieux.ovn",
         1,
         {"This plan file comes from a version that cannot be read: 9.9"}},
        {"plan file missing", [](const InstallationRecalcul&) {}, "absent.ovn", 1, {"No such file or directory"}},
        {"empty plan file",
         [](const InstallationRecalcul& i) { i.Ecrit("Gammes/vide.ovn", ""); },
         "vide.ovn",
         1,
         {"the file is empty"}},
        {"plan header only",
         [](const InstallationRecalcul& i) { i.Ecrit("Gammes/entete.ovn", "[[gamme]]\n"); },
         "entete.ovn",
         1,
         {"[Version]"}},
        {"no plan header",
         [](const InstallationRecalcul& i) { i.Ecrit("Gammes/texte.ovn", "G0 X0\n"); },
         "texte.ovn",
         1,
         {"[[gamme]]"}},
        {"no element",
         [](const InstallationRecalcul& i) {
             // Header and version are those of a readable plan, so the run gets past both checks
             // and must fail for want of an element.
             i.Ecrit("Gammes/rien.ovn", "[[gamme]]\n[Version]\nVersion ft = 0.2\nVersion = 1.2\n");
         },
         "rien.ovn",
         1,
         {"no element"}},
    };
    // VerifieCas stops at no failed expectation, so one run of the test shows every case that
    // fails.
    for (const CasDefaut& c : cas) VerifieCas(c);
}

TEST(DevGamme, AWarningIsPrintedOnceInItsPlace)
{
    InstallationRecalcul installation;
    fs::remove(installation.Demo("Machines/fraiseuse3.mch"));
    const ResultatRecalcul r = installation.LancePlan(kPlan);
    // Both the count and the text matter: 0 would mean a lost message, 2 the same warning printed
    // by two paths.
    EXPECT_EQ(Occurrences(r.sortie, "Cannot load the machine"), 1) << r.sortie;
    EXPECT_EQ(Occurrences(r.sortie, "The machine is not ready to run"), 1) << r.sortie;
    // Output and errors go through one stream in order: the plan's heading comes first.
    EXPECT_LT(r.sortie.find("plan "), r.sortie.find("Cannot load the machine")) << r.sortie;
}

TEST(DevGamme, ACommandLineWithoutItsValuesIsRefused)
{
    InstallationRecalcul installation;
    // In turn: an option without its value, no argument at all, a limit that is not a number, an
    // unknown option, an option with its value but no plan, and an engine without -s. The command
    // line is refused before any plan is opened, so x.ovn need not exist.
    const std::vector<std::vector<std::string>> lignes = {{"-u"},
                                                          {},
                                                          {"--max-statements", "beaucoup", "x.ovn"},
                                                          {"--frobnicate", "x.ovn"},
                                                          {"-u", "demo"},
                                                          // An engine without a simulation would be ignored.
                                                          {"-e", "4", "x.ovn"}};
    for (const std::vector<std::string>& l : lignes) {
        const ResultatRecalcul r = installation.Lance(l);
        EXPECT_EQ(r.code, 64) << r.sortie;
        // The usage text of a refused command line goes to stderr, so this also relies on the
        // capture holding both streams.
        EXPECT_NE(r.sortie.find("usage:"), std::string::npos) << r.sortie;
    }
}

TEST(DevGamme, APlanThatDoesNotRunKeepsNothingOfAnEarlierRun)
{
    InstallationRecalcul installation;
    // ASSERT, because the absence checks at the end would prove nothing if this run had not left
    // its files.
    ASSERT_EQ(installation.LancePlan(kPlan).code, 0);
    ASSERT_TRUE(installation.Existe("Travail/fraiseuse3/stat_iso.txt"));
    // The second run fails while loading, before it could replace the earlier files by new ones.
    fs::remove(installation.Demo("Machines/fraiseuse3.mch"));
    const ResultatRecalcul r = installation.LancePlan(kPlan);
    EXPECT_EQ(r.code, 1) << r.sortie;
    EXPECT_NE(r.sortie.find("statistics: not written"), std::string::npos) << r.sortie;
    EXPECT_EQ(r.sortie.find("end points"), std::string::npos) << r.sortie;
    // These files were there after the first run or would come from a run that succeeded; finding
    // one now would pass old results off as those of the failed run.
    for (const char* f : {"stat_iso.txt", "fraiseuse3.mouvements.txt", "main_0_0.apt"})
        EXPECT_FALSE(installation.Existe(std::string("Travail/fraiseuse3/") + f)) << f;
}

TEST(DevGamme, TwoPlansRecalculatedAtOnceKeepTheirOwnFiles)
{
    InstallationRecalcul installation;
    installation.Ecrit("Gammes/a.ovn", PlanFraiseuse({"poche.iso"}));
    installation.Ecrit("Gammes/b.ovn", PlanFraiseuse({"contour.iso"}));
    // Tool 98 makes the runs of b report an error while those of a stay without one, so the two
    // plans can be told apart by exit status and by log.
    installation.Remplace("ISO/contour.iso", "T2 M6", "T98 M6");
    std::vector<InstallationRecalcul::Processus> runs;
    // All six runs are started before the first is awaited, so they compete for the same work
    // folder.
    for (int k = 0; k < 3; ++k)
        for (const char* plan : {"a.ovn", "b.ovn"})
            runs.push_back(installation.Demarre({installation.Demo(std::string("Gammes/") + plan)}));
    std::vector<ResultatRecalcul> resultats;
    for (const auto& p : runs) resultats.push_back(InstallationRecalcul::Attend(p));
    // The runs were started as a, b, a, b, a, b and awaited in that order, so an even index is
    // plan a, expected to give 0, and an odd one plan b, expected to give 2.
    for (size_t k = 0; k < resultats.size(); ++k) EXPECT_EQ(resultats[k].code, k % 2 ? 2 : 0) << resultats[k].sortie;
    // The contents are checked as well as the statuses: if the runs did not take turns, a's folder
    // could hold the program or log of b while both statuses were still right.
    EXPECT_NE(installation.Lit("Travail/a/main_0_0.apt").find("poche.iso"), std::string::npos);
    EXPECT_EQ(installation.Lit("Travail/a/main_0_0.apt").find("contour.iso"), std::string::npos);
    EXPECT_NE(installation.Lit("Travail/b/main_0_0.apt").find("contour.iso"), std::string::npos);
    EXPECT_EQ(installation.Lit("Travail/a/nctape_errors_0_0.log").find("Tool 98"), std::string::npos);
    EXPECT_NE(installation.Lit("Travail/b/nctape_errors_0_0.log").find("Tool 98"), std::string::npos);
}

TEST(DevGamme, AFullDiskFailsTheRunAndLeavesNoPartFile)
{
    InstallationRecalcul installation;
    // This unrestricted run puts an end points file in place, so its absence later shows that a
    // failed write does not leave the old one behind.
    ASSERT_EQ(installation.LancePlan(kPlan).code, 0);
    // The run now has two faults, a channel error worth 2 and a failed write worth 1. The expected
    // status is 1, because a result that was not written outranks errors.
    installation.Remplace("ISO/poche.iso", "T1 M6", "T99 M6");
    OptionsLancement options;
    options.limiteTaille = 1000; // the end points file of the plan is larger
    const ResultatRecalcul r = installation.LancePlan(kPlan, options);
    EXPECT_EQ(r.code, 1) << r.sortie;
    EXPECT_NE(r.sortie.find("Cannot write the file"), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("motions: not written"), std::string::npos) << r.sortie;
    // The error of the run is not lost for all that.
    EXPECT_NE(r.sortie.find("Tool 99"), std::string::npos) << r.sortie;
    EXPECT_FALSE(installation.Existe("Travail/fraiseuse3/fraiseuse3.mouvements.txt"));
    // The plan's folder and the work folder are both searched, as a temporary file could be left
    // in either.
    EXPECT_TRUE(Caches(installation.Demo("Travail/fraiseuse3")).empty());
    EXPECT_TRUE(Caches(installation.Demo("Travail")).empty());
}

TEST(DevGamme, AWorkFolderThatCannotBeWrittenFailsTheRun)
{
    InstallationRecalcul installation;
    // Makes sure that the plan runs without an error while the folder can be written, so the
    // failure below comes from the folder alone.
    ASSERT_EQ(installation.LancePlan(kPlan).code, 0);
    const std::string travail = installation.Demo("Travail");
    if (geteuid() == 0) {
        // Rights do not bind the super-user: a file in the folder's place refuses every write.
        fs::remove_all(travail);
        installation.Ecrit("Travail", "");
    } else {
        // Reading and entering stay allowed and only writing is taken away, so the folder can
        // still be found and listed.
        fs::permissions(travail, fs::perms::owner_read | fs::perms::owner_exec);
    }
    const ResultatRecalcul r = installation.LancePlan(kPlan);
    // The rights are given back before the checks, so that the folder can be written and removed
    // again whatever they find.
    fs::permissions(travail, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(r.code, 1) << r.sortie;
    EXPECT_NE(r.sortie.find("error: "), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find(travail), std::string::npos) << r.sortie;
    // Without a newline in the text, "calculated with errors" is ruled out too.
    EXPECT_EQ(r.sortie.find("result: calculated"), std::string::npos) << r.sortie;
}

TEST(DevGamme, ALinkInTheWorkFolderIsNeverWrittenThrough)
{
    InstallationRecalcul installation;
    // Paths are relative to the demo user's folder, data/users/demo, so two steps up lead to data,
    // the place that the absolute path below names.
    installation.Ecrit("../../dehors.txt", "a garder\n");
    const std::string dehors = installation.Racine() + "/data/dehors.txt";
    // The link bears the name of a log that the run writes itself, so a run that followed it would
    // overwrite the file outside.
    fs::create_symlink(dehors, installation.Demo("Travail/nctape_errors_0_0.log"));
    ResultatRecalcul r = installation.LancePlan(kPlan);
    // A link in place of a run file does not fail the plan, whereas one in place of the plan's
    // folder, further down, must.
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(installation.Lit("../../dehors.txt"), "a garder\n");
    // Nor is the plan's own folder, when it is a link.
    fs::remove_all(installation.Demo("Travail/fraiseuse3"));
    fs::create_directories(installation.Racine() + "/ailleurs");
    fs::create_directory_symlink(installation.Racine() + "/ailleurs", installation.Demo("Travail/fraiseuse3"));
    r = installation.LancePlan(kPlan);
    EXPECT_EQ(r.code, 1) << r.sortie;
    EXPECT_NE(r.sortie.find("is a link"), std::string::npos) << r.sortie;
    // The refusal has to come before the first file is kept: even one file in the link's target
    // would mean that the link had been followed.
    EXPECT_TRUE(fs::is_empty(installation.Racine() + "/ailleurs"));
}

// Each of the two limits must be able to stop the endless macro by itself. In the second case 0
// turns the statement limit off, so that only the 0.3 seconds can end the loop.
TEST(DevGamme, AChannelThatLoopsWithoutMovingIsStoppedByALimit)
{
    InstallationRecalcul installation;
    AjouteBoucles(installation);
    struct Cas {
        std::vector<std::string> limites;
        const char* message;
    } cas[] = {
        {{"--max-statements", "100000"}, "no motion after"},
        {{"--max-statements", "0", "--max-seconds", "0.3"}, "no motion for"},
    };
    for (const Cas& c : cas) {
        std::vector<std::string> arguments = c.limites;
        arguments.push_back(installation.Demo("Gammes/boucle.ovn"));
        const ResultatRecalcul r = installation.Lance(arguments);
        // The stopped channel reports an error, so the plan counts as run with errors and gives 2,
        // not 1.
        EXPECT_EQ(r.code, 2) << r.sortie;
        EXPECT_NE(r.sortie.find(c.message), std::string::npos) << r.sortie;
        // The message must name the macro that was looping, not just the program block that called
        // it.
        EXPECT_NE(r.sortie.find("BOUCLE line "), std::string::npos) << r.sortie;
    }
}

TEST(DevGamme, ASignalStopsTheRunAndLeavesWholeFiles)
{
    InstallationRecalcul installation;
    AjouteBoucles(installation);
    // The signal once the plan's run has begun (its handler is in place by then: a slow
    // start must not be ended by the signal's default action), into its endless loop.
    const auto p = installation.Demarre({installation.Demo("Gammes/tourne.ovn")});
    // "plan " is the heading printed when a plan starts, and the handler is installed before that.
    AttendSortie(p, "plan ");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    kill(p.pid, SIGTERM);
    const ResultatRecalcul r = InstallationRecalcul::Attend(p);
    // SIGTERM is 15 on Linux, so the expected status is 143.
    EXPECT_EQ(r.code, 128 + SIGTERM) << r.sortie;
    EXPECT_NE(r.sortie.find("stopped by a signal"), std::string::npos) << r.sortie;
    // The signal may come before the file is written, so its absence is accepted; if it exists, it
    // must be whole.
    if (installation.Existe("Travail/tourne/tourne.mouvements.txt")) {
        const std::string mouvements = installation.Lit("Travail/tourne/tourne.mouvements.txt");
        EXPECT_TRUE(mouvements.empty() || mouvements.back() == '\n');
        // Each end point is one line, so the number of newlines must equal the number printed. A
        // file cut short would give fewer.
        const int lignes = Occurrences(mouvements, "\n");
        EXPECT_NE(r.sortie.find("motions: " + std::to_string(lignes) + " end points"), std::string::npos) << r.sortie;
    }
    EXPECT_TRUE(Caches(installation.Demo("Travail/tourne")).empty());
}

TEST(DevGamme, ASignalStopsASimulationUnderWay)
{
    // 20,000 blocks simulated: the signal comes at the first tenth and the run stops there.
    InstallationRecalcul installation;
    std::string programme = "N10 G21 G90 G17 G94\nN20 T1 M6\nN30 S3000 M3\nN40 G0 X0 Y0 Z5\nN50 G1 Z-1 F200\n";
    // X runs from 0 to 39 and Y rises by one every 40 blocks, starting again after 1200. Block
    // 1239, for example, is X39 Y0, since 1239 / 40 is 30 and 30 % 30 is 0. The path therefore
    // stays small however many blocks are asked for.
    for (int b = 0; b < 20000; ++b)
        programme += "X" + std::to_string(b % 40) + " Y" + std::to_string((b / 40) % 30) + " F2000\n";
    installation.Ecrit("ISO/long.iso", programme + "G0 Z50\nM5\nM30\n");
    std::string plan = installation.Lit("Gammes/fraiseuse3.ovn");
    // Everything before the first program element is kept, and the long program takes the place of
    // what followed.
    installation.Ecrit("Gammes/long.ovn", plan.substr(0, plan.find("[element gamme programme iso]")) +
                                              "[element gamme programme iso]\n\nnom = long.iso\nm_use = 1\n");
    auto p = installation.Demarre({"-s", "-e", "4", installation.Demo("Gammes/long.ovn")});
    // Waits for the simulation's own progress line: a signal sent earlier would stop the
    // recalculation instead, which the test above covers.
    AttendSortie(p, "simulating: ");
    kill(p.pid, SIGTERM);
    const ResultatRecalcul r = InstallationRecalcul::Attend(p);
    EXPECT_EQ(r.code, 128 + SIGTERM) << r.sortie;
    EXPECT_NE(r.sortie.find("the run was interrupted"), std::string::npos) << r.sortie;
    // Without this check, a simulation that had reached its end before the signal took effect
    // could pass for one that was stopped.
    EXPECT_EQ(r.sortie.find("simulating: 100%"), std::string::npos) << r.sortie;
    EXPECT_EQ(r.sortie.find("result: simulated"), std::string::npos) << r.sortie;
}

TEST(DevGamme, APlanOfAnotherInstallationNeedsItsHome)
{
    InstallationRecalcul installation;
    // Without ORVANIX_HOME the program would use the source tree, not the copy the plan is in.
    OptionsLancement sansHome;
    // An empty ORVANIX_HOME counts as none: the program tests the first character as well as the
    // pointer.
    sansHome.environnement = {{"ORVANIX_HOME", ""}, {"ORVANIX_HKLM", ""}};
    ResultatRecalcul r = installation.Lance({installation.Demo("Gammes/fraiseuse3.ovn")}, sansHome);
    // The plan must be refused, not calculated with the machines and tools of another
    // installation.
    EXPECT_EQ(r.code, 1) << r.sortie;
    EXPECT_NE(r.sortie.find("belongs to the installation " + installation.Racine()), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("(the source tree"), std::string::npos) << r.sortie;
    // The environment is the same as before, so the option alone makes the difference.
    r = installation.Lance({"--home", installation.Racine(), installation.Demo("Gammes/fraiseuse3.ovn")}, sansHome);
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_NE(r.sortie.find("installation: " + installation.Racine() + " (--home)"), std::string::npos) << r.sortie;
}

} // namespace

// G0 stays in force until another motion code, so the added N66 G1 X20 goes back to feed without
// moving. Only N65 is then a rapid move, and N70 still cuts as before.
TEST(DevGamme, TheSimulateModePrintsWhatTheRunFound)
{
    InstallationRecalcul installation;
    // A rapid move through the stock in the pocket program.
    installation.Remplace("ISO/poche.iso", "N70 X40", "N65 G0 X20\nN66 G1 X20\nN70 X40");
    const ResultatRecalcul r = installation.Lance({"-s", "-e", "4", installation.Demo("Gammes/fraiseuse3.ovn")});
    // The alert expected below does not change the exit status: a simulation that reaches its end
    // gives 0.
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_NE(r.sortie.find("  simulation: Z-buffer engine, "), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("cycle time "), std::string::npos) << r.sortie;
    // The cells as a windowed run's view gives them: an extent of 1.2 times the 60 mm block on
    // 1,000 pixels, at two cells a pixel.
    EXPECT_NE(r.sortie.find("  cells: 0.0720 mm\n"), std::string::npos) << r.sortie;
    // The program name in brackets is looked up from the call records, so this also checks that
    // volumes and calls share the same machine, channel and number.
    EXPECT_NE(r.sortie.find("machine 0 channel 0 tool 1 program 1 (poche.iso): "), std::string::npos) << r.sortie;
    // The rapid move through the stock must count once as an alert and not as a collision.
    EXPECT_NE(r.sortie.find("  alerts: 1\n"), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("  collisions: 0\n"), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("journal: ["), std::string::npos) << r.sortie;
    // 9 is above the highest accepted kind, 5, and the second line gives -e no value; both are
    // refused as a wrong command line.
    for (const std::vector<std::string>& l :
         std::vector<std::vector<std::string>>{{"-s", "-e", "9", "x.ovn"}, {"-s", "-e"}})
        EXPECT_EQ(installation.Lance(l).code, 64);
}
