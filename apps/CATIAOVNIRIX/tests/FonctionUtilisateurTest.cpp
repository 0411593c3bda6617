// The CATIA V4 user function, called as CATIA calls it, on scripted sessions: the context it
// writes and the argument vectors of the programs it starts (stand-ins that record them).
#include <chrono>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>

#include <gtest/gtest.h>

#include "apps/CATIAOVN/ContexteFonction.h"
#include "apps/CATIAOVNIRIX/FonctionUtilisateur.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"

namespace {

// A CATIA file with the model "BLOC A TROU" on screen, three filters, the layers shown and
// what else the case adds.
std::string Session(const std::string& affiche, const std::string& plus = "")
{
    return "file \"PIECES.MODELES\" PIECES\nmodel \"BLOC A TROU\"\n"
           "filter 11 \"DESSUS\" layers 1 2\nfilter 12 \"LE DESSOUS\" layers 3\nfilter 13 \"TOUT\" layers 1 2 3\n" +
           affiche + "\ncurrent PIECES \"BLOC A TROU\"\n" + plus;
}

class FonctionUtilisateur : public testing::Test {
protected:
    // A stand-in program that writes its arguments, one a line, and the context file as it
    // finds it, beside itself.
    std::string Programme(const std::string& nom)
    {
        std::filesystem::create_directories(d.Hote("bin"));
        const std::string chemin =
            d.Fichier("bin/" + nom, "#!/bin/sh\n"
                                    "for a in \"$0\" \"$@\"; do echo \"$a\"; done > \"$0.appel\"\n"
                                    "cat \"$HOME/.catiaovn_$USER\" > \"$0.contexte\" 2>/dev/null\n");
        ::chmod(chemin.c_str(), 0755);
        return chemin;
    }
    // Runs the mode on the session; what it printed.
    std::string Appelle(int mode, const std::string& session)
    {
        const ReglageEnvironnement s("ORVANIX_CATIA_SESSION",
                                     d.Fichier("session" + std::to_string(++numero), session).c_str());
        testing::internal::CaptureStdout();
        catiaovn(&mode);
        return testing::internal::GetCapturedStdout();
    }

    const DossierTemporaire d;
    int numero = 0;
    const ReglageEnvironnement home{"HOME", d.Racine().c_str()};
    const ReglageEnvironnement user{"USER", "essai"};
    const std::string decodeur = Programme("CATIAOVN");
    const ReglageEnvironnement chemin{"CATIAOVNPATH", d.Hote("bin").c_str()};
};

} // namespace

TEST_F(FonctionUtilisateur, ModeTwoWritesTheContextAndRunsTheDecoderInItsCatiaWindow)
{
    struct Cas {
        const char* affiche;
        const char* filtre;
    };
    const Cas cas[] = {
        {"shown FILTER 12", "LE\xB1"
                            "DESSOUS"}, // the second named filter's layers exactly
        {"shown LAYERS 1 2 3", "TOUT"},
        {"shown ALL", "ALL"},
        {"shown CURRENT", "CURRENT"},
        {"shown NONE", "NONE"},
    };
    for (const Cas& c : cas) {
        const std::string sortie = Appelle(2, Session(c.affiche));
        EXPECT_NE(sortie.find(" fichier : " + d.Racine() + "/.catiaovn_essai \n"), std::string::npos) << sortie;
        EXPECT_NE(sortie.find("\n" + decodeur + " -inCATIA\n"), std::string::npos) << sortie;
        // The decoder was waited for: its record is there, and it found the context written.
        EXPECT_EQ(d.Lit("bin/CATIAOVN.appel"), decodeur + "\n-inCATIA\n") << c.affiche;
        const std::string attendu = "PIECES.MODELES\nBLOC\xB1"
                                    "A\xB1TROU\n" +
                                    std::string(c.filtre) +
                                    "\n4\nPIECES\nALL\nDESSUS\nLE\xB1"
                                    "DESSOUS\nTOUT\n";
        EXPECT_EQ(d.Lit("bin/CATIAOVN.contexte"), attendu) << c.affiche;
        EXPECT_EQ(d.Lit(".catiaovn_essai"), attendu) << c.affiche;
    }
}

TEST_F(FonctionUtilisateur, WithoutACurrentModelTheDecoderOpensItsFullWindow)
{
    const std::string sortie = Appelle(2, "file \"PIECES.MODELES\" PIECES\nmodel \"BLOC\"\n");
    EXPECT_NE(sortie.find(decodeur + "\n"), std::string::npos) << sortie;
    EXPECT_EQ(sortie.find("***"), std::string::npos) << "no current model is shown as no error\n" << sortie;
    EXPECT_EQ(d.Lit("bin/CATIAOVN.appel"), decodeur + "\n");
    EXPECT_EQ(d.Lit(".catiaovn_essai"), "");
}

TEST_F(FonctionUtilisateur, FailuresStartNothing)
{
    struct Cas {
        const char* nom;
        std::string session;
        const char* message;
    };
    std::string filtres;
    for (int i = 1; i <= 80; ++i)
        filtres += "filter " + std::to_string(100 + i) + " \"F" + std::to_string(i) + "\" layers 1\n";
    const Cas cas[] = {
        {"an error of the interface", Session("shown ALL", "fail gifdsn 7\nmessage 7 \"NO SUCH DD NAME\"\n"),
         " *** NO SUCH DD NAME (7)"},
        {"more filters than the table holds", Session("shown ALL", filtres), "more than 79 filters"},
    };
    for (const Cas& c : cas) {
        const std::string sortie = Appelle(2, c.session);
        EXPECT_NE(sortie.find(c.message), std::string::npos) << c.nom << "\n" << sortie;
        EXPECT_FALSE(std::filesystem::exists(d.Hote("bin/CATIAOVN.appel"))) << c.nom;
        EXPECT_EQ(d.Lit(".catiaovn_essai"), "") << c.nom;
    }
    {
        const ReglageEnvironnement ailleurs("HOME", d.Hote("absent").c_str());
        EXPECT_NE(Appelle(2, Session("shown ALL"))
                      .find("Impossible to create the file : " + d.Hote("absent") + "/.catiaovn_essai\n"),
                  std::string::npos);
    }
    {
        const ReglageEnvironnement relatif("CATIAOVNPATH", "bin");
        EXPECT_NE(Appelle(2, Session("shown ALL")).find("Variable $CATIAOVNPATH is not an absolute path: bin"),
                  std::string::npos);
    }
    for (const char* variable : {"CATIAOVNPATH", "HOME", "USER"}) {
        const ReglageEnvironnement absente(variable, nullptr);
        EXPECT_EQ(Appelle(2, Session("shown ALL")), std::string("Variable $") + variable + " not defined");
    }
    EXPECT_FALSE(std::filesystem::exists(d.Hote("bin/CATIAOVN.appel")));
    EXPECT_EQ(Appelle(3, Session("shown ALL")), "");
}

// The decoder in a folder whose name holds spaces: how it ends is said when it is not a
// normal end, and a decoder that cannot be started is said too.
TEST_F(FonctionUtilisateur, ADecoderThatFailsOrCannotStartIsSaid)
{
    struct Cas {
        const char* nom;
        const char* script; // null: no decoder there
        mode_t mode;
        const char* message; // empty: nothing said
    };
    const Cas cas[] = {
        {"ends well", "exit 0\n", 0755, ""},
        {"ends with a code", "exit 3\n", 0755, "CATIAOVN ended with the code 3\n"},
        {"crashes", "kill -SEGV $$\n", 0755, "CATIAOVN ended by the signal 11"},
        {"missing", nullptr, 0, "Impossible to start "},
        {"not executable", "exit 0\n", 0644, "Impossible to start "},
    };
    for (const Cas& c : cas) {
        const std::string dossier = std::string("dossier du d\xC3\xA9"
                                                "codeur ") +
                                    c.nom;
        std::filesystem::create_directories(d.Hote(dossier));
        if (c.script) {
            const std::string chemin = d.Fichier(dossier + "/CATIAOVN", std::string("#!/bin/sh\n") + c.script);
            ::chmod(chemin.c_str(), c.mode);
        }
        const ReglageEnvironnement ici("CATIAOVNPATH", d.Hote(dossier).c_str());
        const std::string sortie = Appelle(2, Session("shown ALL"));
        EXPECT_NE(sortie.find("\n" + d.Hote(dossier) + "/CATIAOVN -inCATIA\n"), std::string::npos) << c.nom << "\n"
                                                                                                   << sortie;
        if (!*c.message)
            EXPECT_EQ(sortie.find("CATIAOVN", sortie.find("-inCATIA")), std::string::npos) << c.nom << "\n" << sortie;
        else
            EXPECT_NE(sortie.find(c.message, sortie.find("-inCATIA")), std::string::npos) << c.nom << "\n" << sortie;
    }
}

TEST_F(FonctionUtilisateur, ModeOneStartsTheNamedProgramWithoutWaiting)
{
    const std::string programme = Programme("demarre");
    {
        const ReglageEnvironnement ncstart("NCSTART", programme.c_str());
        EXPECT_EQ(Appelle(1, Session("shown ALL")), "");
    }
    // Not waited for: its record comes when it has run.
    for (int i = 0; i < 500 && d.Lit("bin/demarre.appel").empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(d.Lit("bin/demarre.appel"), programme + "\n");
    const ReglageEnvironnement relatif("NCSTART", "demarre &");
    EXPECT_NE(Appelle(1, Session("shown ALL")).find("Variable $NCSTART is not an absolute path: demarre &"),
              std::string::npos);
}
