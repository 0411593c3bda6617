#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "apps/Tarrow/GenerateurSousProgramme.h"
#include "apps/cad-decoders/shared/tests/LanceProgramme.h"

namespace {

const std::string kProgramme = TARROW_PROGRAMME;

std::string Genere(const std::string& chaine)
{
    std::string lignes, erreur;
    EXPECT_TRUE(GenereSousProgramme(chaine, lignes, erreur)) << erreur;
    return lignes;
}

} // namespace

TEST(Tarrow, CommandWordsGiveTheirLines)
{
    struct Cas {
        const char* chaine;
        const char* lignes;
    };
    const Cas cas[] = {
        {"PGM,1234", "%\n{1234}\n"},
        {"PGM 1234", ""}, // one token PGM1234, and nothing after the command
        {"CLS,X10Y-2.5F300", "G77 [P2]=10[P3]=-2.5[P9]=300\n"},
        {"CLS,GXYZBIJKFSTMRACUVW", "G77 [P1]=[P2]=[P3]=[P4]=[P5]=[P6]=[P7]=[P8]=[P9]=[P10]=[P11]=[P12]=[P13]=[P14]="
                                   "[P15]=[P16]=[P17]=[P18]=\n"},
        {"CLS", "G77 \n"},
        {"MSG,HELLO WORLD", "!HELLO WORLD\n"},
        {"MSG,A,B", "!A\n!B\n"},
        {"MSGX,A", "!A\n"},
        {"INV,X,Y", "G51 X\nG51 Y\n"},
        {"DFS,A(1)", "G75 A[1]\n"},
        {"ENS,ENS", "G76 L0\nG76 L0\n"},
        {"INV,X,,ENS", "G51 X\nG76 L0\n"}, // the empty token ends INV's lines
        {"FOO", "!not decoded: FOO in (FOO)\n"},
        {"MSG,\xA7"
         "A B\xA7",
         "!\"A B\"\n"}, // the section sign is a double quote
        {"", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(Genere(c.chaine), c.lignes) << c.chaine;
}

TEST(Tarrow, TokenizerKeepsCommasInParenthesesOutsideBracketMode)
{
    std::string texte = "A(1,2) B,C";
    size_t position = 0;
    std::string jeton;
    EXPECT_EQ(NextToken(texte, position, jeton, false, true), 1);
    EXPECT_EQ(jeton, "A(1,2)B");
    EXPECT_EQ(NextToken(texte, position, jeton, false, true), 1);
    EXPECT_EQ(jeton, "C");
    EXPECT_EQ(NextToken(texte, position, jeton, false, true), 0);

    std::string exclamation = " a !b c, \"\" ";
    position = 0;
    EXPECT_EQ(NextToken(exclamation, position, jeton, true, true), 1);
    EXPECT_EQ(jeton, "a!b c") << "a ! keeps the spaces after it";
    EXPECT_EQ(NextToken(exclamation, position, jeton, true, true), 0) << "quotes alone are no token";
    EXPECT_EQ(jeton, "\"\"");
}

TEST(Tarrow, InputBeyondItsBuffersIsRefused)
{
    std::string lignes, erreur;
    EXPECT_FALSE(GenereSousProgramme("MSG," + std::string(84, 'A'), lignes, erreur));
    EXPECT_NE(erreur.find("83"), std::string::npos);
    EXPECT_TRUE(GenereSousProgramme("MSG," + std::string(83, 'A'), lignes, erreur));
    // 60 letters grow to 300 characters, past the converted value's 255.
    EXPECT_FALSE(GenereSousProgramme("CLS," + std::string(60, 'X'), lignes, erreur));
    EXPECT_TRUE(GenereSousProgramme("CLS," + std::string(51, 'X'), lignes, erreur));

    const DossierTemporaire d;
    const ResultatProgramme r = LanceProgramme(kProgramme, {d.Hote("o.sub"), "m", "r", std::string(256, 'A')});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.sortie.find("255"), std::string::npos) << r.sortie;
    EXPECT_FALSE(std::filesystem::exists(d.Hote("o.sub")));
}

// A line break would end the comment or the value it is in, and what follows it would be a
// block the controller runs: such a string is refused and no file is written.
TEST(Tarrow, LineBreaksInTheStringAreRefused)
{
    for (const char* chaine : {"MSG,STOP\nG0 X500", "MSG,A\rM30", "INV,X\nY", "FOO\nG1 Z-50", "CLS,X1\n"}) {
        std::string lignes, erreur;
        EXPECT_FALSE(GenereSousProgramme(chaine, lignes, erreur)) << chaine;
        EXPECT_EQ(lignes, "") << chaine;
        EXPECT_NE(erreur.find("saut de ligne"), std::string::npos) << erreur;
    }
    const DossierTemporaire d;
    const ResultatProgramme r = LanceProgramme(kProgramme, {d.Hote("o.sub"), "m", "r", "MSG,A", "B\nG0 X500"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.sortie.find("saut de ligne"), std::string::npos) << r.sortie;
    EXPECT_FALSE(std::filesystem::exists(d.Hote("o.sub")));
}

TEST(Tarrow, ProgramWritesTheFileOfTheJoinedWords)
{
    const DossierTemporaire d;
    const ResultatProgramme r = LanceProgramme(kProgramme, {d.Hote("o.sub"), "mem", "tape", "MSG,HELLO", "WORLD,,ENS"});
    ASSERT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(d.Lit("o.sub"), "!HELLO WORLD\nG76 L0\n");
}

// A write that fails part-way (a full disk) leaves an older file of that name as it was.
TEST(Tarrow, AFailedWriteLeavesTheOlderFile)
{
    const DossierTemporaire d;
    d.Ecrit("o.sub", "ancien\n");
    const ResultatProgramme r =
        LanceProgramme(kProgramme,
                       {d.Hote("o.sub"), "m", "r",
                        "MSG," + std::string(60, 'A') + "," + std::string(60, 'B') + "," + std::string(60, 'C')},
                       {}, 64);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(d.Lit("o.sub"), "ancien\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.Racine()), std::filesystem::directory_iterator()), 1);
}

// A shell hands its words in UTF-8, a program of the suite in Windows-1252: the file keeps
// the name typed, and its lines are Windows-1252, the typed section sign a quote.
TEST(Tarrow, WordsTypedInUtf8OrHandedInWindows1252GiveTheSameFile)
{
    const DossierTemporaire d;
    const std::string nom = "sous programme \xC3\xA9t\xC3\xA9.sub"; // "sous programme été.sub"
    ResultatProgramme r = LanceProgramme(kProgramme, {d.Hote(nom), "m", "r", "MSG,\xC2\xA7\xC3\xA9t\xC3\xA9\xC2\xA7"});
    ASSERT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(d.Lit(nom), "!\"\xE9t\xE9\"\n");
    r = LanceProgramme(kProgramme, {d.Hote("o.sub"), "m", "r", "MSG,\xA7\xE9t\xE9\xA7"});
    ASSERT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(d.Lit("o.sub"), "!\"\xE9t\xE9\"\n");

    r = LanceProgramme(kProgramme, {d.Hote("dossier \xC3\xA9t\xC3\xA9/o.sub"), "m", "r", "ENS"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.sortie.find("impossible d'ouvrir: " + d.Hote("dossier \xC3\xA9t\xC3\xA9/o.sub") + "\n"),
              std::string::npos)
        << "the name is shown as typed: " << r.sortie;
}

// A typed word holding a character Windows-1252 lacks would turn it into '?': the name into
// another file's, the string into other text. Such a word is refused and nothing is written.
TEST(Tarrow, WordsWindows1252CannotHoldAreRefusedAndNothingIsWritten)
{
    const DossierTemporaire d;
    d.Ecrit("??.sub", "another program\n");
    struct Cas {
        std::string nom;
        std::vector<std::string> chaine;
        std::string cite; // the word the message quotes
    };
    const std::string fleche = "\xE2\x86\x92", japon = "\xE6\x97\xA5\xE6\x9C\xAC.sub";
    const Cas cas[] = {
        {japon, {"ENS"}, japon},
        {"o.sub", {"MSG," + fleche + " X"}, "MSG," + fleche + " X"},
        {"o.sub", {"MSG,A", fleche}, fleche}, // a later word of the string
    };
    for (const Cas& c : cas) {
        std::vector<std::string> mots{d.Hote(c.nom), "m", "r"};
        mots.insert(mots.end(), c.chaine.begin(), c.chaine.end());
        const ResultatProgramme r = LanceProgramme(kProgramme, mots);
        EXPECT_EQ(r.code, 1) << c.cite;
        EXPECT_NE(r.sortie.find(c.cite), std::string::npos) << r.sortie;
        EXPECT_FALSE(std::filesystem::exists(d.Hote(c.nom))) << c.cite;
        EXPECT_FALSE(std::filesystem::exists(d.Hote("o.sub")));
        EXPECT_EQ(d.Lit("??.sub"), "another program\n");
    }
}

TEST(Tarrow, FailuresEndWithOneWithoutWaitingOffATerminal)
{
    const DossierTemporaire d;
    const ResultatProgramme usage = LanceProgramme(kProgramme, {"a", "b", "c"});
    EXPECT_EQ(usage.code, 1);
    EXPECT_EQ(usage.sortie, " ***ERREUR***  usage:   Tarrow  'nom sous-programme a creer'  'chemin memoire' "
                            "'chemin ruban' 'chaine a decoder'\n   release 1.3 for use with CINCINNATI MILACRON.\n"
                            "\nUne touche pour terminer...\n");
    const ResultatProgramme ouverture = LanceProgramme(kProgramme, {d.Hote("absent/o.sub"), "m", "r", "ENS"});
    EXPECT_EQ(ouverture.code, 1);
    EXPECT_NE(ouverture.sortie.find(" ***ERREUR***  impossible d'ouvrir: " + d.Hote("absent/o.sub") + "\n"),
              std::string::npos);
    const ResultatProgramme plein = LanceProgramme(kProgramme, {"/dev/full", "m", "r", "ENS"});
    EXPECT_EQ(plein.code, 1) << "a write that fails is no success";
}

// On a terminal the program waits for a key before it ends.
TEST(Tarrow, OnATerminalTheUsageWaitsForAKey)
{
    const int maitre = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(maitre, 0);
    ASSERT_EQ(grantpt(maitre), 0);
    ASSERT_EQ(unlockpt(maitre), 0);
    const std::string esclave = ptsname(maitre);
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(esclave.c_str(), O_RDWR);
        if (fd < 0) _exit(126);
        dup2(fd, 0);
        dup2(fd, 1);
        execl(kProgramme.c_str(), kProgramme.c_str(), nullptr);
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    // The usage text reaches the terminal, and the program is still waiting.
    std::string lu;
    for (int i = 0; i < 100 && lu.find("terminer") == std::string::npos; ++i) {
        pollfd p{maitre, POLLIN, 0};
        if (poll(&p, 1, 100) > 0) {
            char tampon[256];
            const ssize_t n = read(maitre, tampon, sizeof tampon);
            if (n > 0) lu.append(tampon, size_t(n));
        }
    }
    EXPECT_NE(lu.find("terminer"), std::string::npos);
    int etat = 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(waitpid(pid, &etat, WNOHANG), 0);
    ASSERT_EQ(write(maitre, "\n", 1), 1);
    ASSERT_EQ(waitpid(pid, &etat, 0), pid);
    EXPECT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 1);
    close(maitre);
}
