// Starting programs from an argument vector and polling their exit code.
#include "platform/win32/WinProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"

namespace {

DWORD AttendFin(HPROCESSUS p)
{
    DWORD code = STILL_ACTIVE;
    for (int i = 0; i < 500 && code == STILL_ACTIVE; ++i) {
        GetExitCodeProcess(p, &code);
        if (code == STILL_ACTIVE) Sleep(10);
    }
    return code;
}

} // namespace

TEST(WinProcess, ExitCodesArePolledUntilTheProgramEnds)
{
    HPROCESSUS vrai = LanceProcessus("/bin/true", {});
    HPROCESSUS faux = LanceProcessus("/bin/false.exe", {}); // the suffix is dropped
    ASSERT_TRUE(vrai && faux);
    EXPECT_EQ(AttendFin(vrai), 0u);
    EXPECT_EQ(AttendFin(faux), 1u);
    FermeProcessus(vrai);
    FermeProcessus(faux);
}

TEST(WinProcess, ArgumentsReachTheProgramUnsplitAndUninterpreted)
{
    // One argument with a blank and shell syntax: test(1) sees exactly two equal words.
    HPROCESSUS p = LanceProcessus("/usr/bin/test", {"a b;exit 3", "=", "a b;exit 3"});
    ASSERT_TRUE(p);
    EXPECT_EQ(AttendFin(p), 0u);
    FermeProcessus(p);
}

TEST(WinProcess, ARunningProgramIsStillActive)
{
    HPROCESSUS p = LanceProcessus("/bin/sleep", {"0.3"});
    ASSERT_TRUE(p);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeProcess(p, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(AttendFin(p), 0u);
    FermeProcessus(p);
}

TEST(WinProcess, AMissingProgramIsNotStarted)
{
    EXPECT_EQ(LanceProcessus("/nonexistent/program", {}), nullptr);
    EXPECT_EQ(LanceProcessus("", {}), nullptr);
    DWORD code = 7;
    EXPECT_FALSE(GetExitCodeProcess(nullptr, &code));
}

TEST(WinProcess, ATextReachesTheChildThroughItsOneInheritedDescriptor)
{
    DossierTemporaire dossier;
    const std::string sortie = dossier.Hote("sortie");
    // The child writes what it reads on descriptor 3, the variable's value, and whether it holds
    // a descriptor from 4 to 64 (the caller's pipe end or anything else). Each is tried by the
    // shell itself: a listing of its descriptors would race with the pipes of its own commands.
    const std::vector<std::string> arguments = {
        "-c",
        "cat <&3 >\"$1\"; echo \"|$ORVANIX_TEXTE_ESSAI|\" >>\"$1\"; "
        "for n in $(seq 4 64); do ( true <&$n ) 2>/dev/null && echo fuite $n >>\"$1\"; done; exit 0",
        "sh", sortie};
    ReglageEnvironnement ancien("ORVANIX_TEXTE_ESSAI", "99"); // a value of the caller's is replaced
    HPROCESSUS p = LanceProcessus("/bin/sh", arguments);
    ASSERT_TRUE(p);
    AttendFin(p);
    FermeProcessus(p);
    EXPECT_EQ(dossier.Lit("sortie"), "|99|\n") << "without the text, descriptor 3 is closed";

    p = LanceProcessusAvecTexte("/bin/sh", arguments, "ORVANIX_TEXTE_ESSAI", "secret\n");
    ASSERT_TRUE(p);
    EXPECT_EQ(AttendFin(p), 0u);
    FermeProcessus(p);
    EXPECT_EQ(dossier.Lit("sortie"), "secret\n|3|\n");

    EXPECT_EQ(LanceProcessusAvecTexte("/bin/true", {}, "ORVANIX_TEXTE_ESSAI", std::string(5000, 'x')), nullptr)
        << "a text longer than a pipe takes at once";
    EXPECT_EQ(LanceProcessusAvecTexte("/bin/true", {}, "A=B", "x"), nullptr);
    EXPECT_EQ(LanceProcessusAvecTexte("/nonexistent/program", {}, "ORVANIX_TEXTE_ESSAI", "x"), nullptr);
}

TEST(WinProcess, AnInheritedTextIsReadOnceAndOnlyFromAPipe)
{
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    ASSERT_EQ(::write(tube[1], "jeton", 5), 5);
    ::close(tube[1]);
    {
        ReglageEnvironnement variable("ORVANIX_TEXTE_ESSAI", std::to_string(tube[0]).c_str());
        EXPECT_EQ(LitTexteHerite("ORVANIX_TEXTE_ESSAI"), "jeton");
        EXPECT_EQ(std::getenv("ORVANIX_TEXTE_ESSAI"), nullptr) << "the variable goes";
        EXPECT_EQ(::fcntl(tube[0], F_GETFD), -1) << "the descriptor is closed";
        EXPECT_EQ(LitTexteHerite("ORVANIX_TEXTE_ESSAI"), "");
    }
    DossierTemporaire dossier;
    const int fichier = ::open(dossier.Fichier("f", "contenu").c_str(), O_RDONLY);
    ASSERT_GE(fichier, 3);
    for (const std::string& valeur : {std::to_string(fichier), std::string("2"), std::string("3x"), std::string("")}) {
        ReglageEnvironnement variable("ORVANIX_TEXTE_ESSAI", valeur.c_str());
        EXPECT_EQ(LitTexteHerite("ORVANIX_TEXTE_ESSAI"), "") << valeur;
    }
    EXPECT_NE(::fcntl(fichier, F_GETFD), -1) << "a descriptor that is not a pipe is left open";
    ::close(fichier);
}
