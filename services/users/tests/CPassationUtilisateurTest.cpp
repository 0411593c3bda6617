// The one-time hand-off of the logged-in user to a program the simulator starts.
#include "services/users/CPassationUtilisateur.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"
#include "services/users/CUser.h"

namespace {

// Each test gets its own records folder and a hand-off variable of its own. The setting of the
// folder reads d's path, so d must stay declared before it. The launching side is a
// CPassationUtilisateur, the started program's side is played by Transmet followed by
// AccepteUtilisateurTransmis.
class PassationTest : public ::testing::Test {
protected:
    // The folder must be closed to others before Prepare is called: with mode 0755 GetDossier
    // gives an empty path and Prepare an empty token.
    void SetUp() override { ::chmod(d.Hote().c_str(), 0700); }

    // What the started program finds: the token on an inherited pipe named by the variable.
    static void Transmet(const std::string& jeton)
    {
        // The token is short enough for the pipe's buffer, so it can be written before anyone
        // reads. Closing the write end lets the reader meet the end of the data after the token;
        // the read end stays open and its number goes into the variable as decimal text.
        int tube[2];
        ASSERT_EQ(::pipe(tube), 0);
        ASSERT_EQ(::write(tube[1], jeton.data(), jeton.size()), ssize_t(jeton.size()));
        ::close(tube[1]);
        ::setenv(CPassationUtilisateur::kVariable, std::to_string(tube[0]).c_str(), 1);
    }
    size_t NombreRecords() const
    {
        // Only regular files count, and the records share the folder with whatever else a test
        // writes in d, so a test removes its own files before it counts.
        size_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator(d.Hote())) n += e.is_regular_file();
        return n;
    }

    DossierTemporaire d;
    ReglageEnvironnement dossier{"ORVANIX_PASSATIONS", d.Hote().c_str()};
    ReglageEnvironnement variable{CPassationUtilisateur::kVariable, nullptr};
    // A fixed time given to both sides keeps the expiry cases independent of the clock.
    const std::time_t t0 = 1'000'000;
};

TEST_F(PassationTest, AHandedOverUserIsTakenOnceAndOnlyOnce)
{
    CPassationUtilisateur passation;
    const std::string jeton = passation.Prepare("Jean Dupont", t0);
    ASSERT_EQ(jeton.size(), 64u);
    EXPECT_EQ(NombreRecords(), 1u);
    for (const auto& e : std::filesystem::directory_iterator(d.Hote())) {
        EXPECT_EQ(e.path().filename().string().find(jeton), std::string::npos)
            << "the record is not named by the token";
        EXPECT_EQ(d.Lit(e.path().filename().string()).find(jeton), std::string::npos) << "nor holds it";
        EXPECT_EQ(e.status().permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    Transmet(jeton);
    EXPECT_TRUE(AccepteUtilisateurTransmis("Jean Dupont", t0 + 3));
    EXPECT_EQ(NombreRecords(), 0u) << "the claim removes the record";
    // The same token in a new pipe: the only thing that differs from the accepted claim is that
    // the record is gone.
    Transmet(jeton);
    EXPECT_FALSE(AccepteUtilisateurTransmis("Jean Dupont", t0 + 3)) << "a token serves once";
    EXPECT_FALSE(AccepteUtilisateurTransmis("Jean Dupont", t0 + 3)) << "no hand-off at all";
}

TEST_F(PassationTest, AHandOffIsRefusedForAnotherNameALateClaimOrAForgedRecord)
{
    // Each case changes one thing from the accepted claim, so a refusal can only come from that
    // thing.
    struct Cas {
        const char* quoi;
        const char* nom;
        std::time_t quand;
        mode_t mode;       // the record's mode when it is claimed
        bool jetonInvente; // a token the launcher never gave
    };
    // The limit is inclusive: a claim at t0 + kDuree is accepted, one second more is refused. A
    // claim dated 60 seconds before t0 is refused as well.
    const Cas cas[] = {
        {"the same user", "demo", t0 + CPassationUtilisateur::kDuree, 0600, false},
        {"a name that differs in case", "Demo", t0, 0600, false},
        {"another user", "admin", t0, 0600, false},
        {"too late", "demo", t0 + CPassationUtilisateur::kDuree + 1, 0600, false},
        {"a record from the future", "demo", t0 - 60, 0600, false},
        {"a record others may write", "demo", t0, 0666, false},
        {"a token never given", "demo", t0, 0600, true},
    };
    for (const Cas& c : cas) {
        CPassationUtilisateur passation;
        std::string jeton = passation.Prepare("demo", t0);
        ASSERT_FALSE(jeton.empty());
        // The launcher of the previous turn has gone with its record, so the mode is set on the
        // current one only.
        for (const auto& e : std::filesystem::directory_iterator(d.Hote())) ::chmod(e.path().c_str(), c.mode);
        // The first eight characters are replaced by a run that differs from the token's first
        // one: a token starting with "a" gets "bbbbbbbb", any other "aaaaaaaa". The length stays
        // 64, so only the value is wrong.
        if (c.jetonInvente) jeton.replace(0, 8, jeton[0] == 'a' ? "bbbbbbbb" : "aaaaaaaa");
        Transmet(jeton);
        EXPECT_EQ(AccepteUtilisateurTransmis(c.nom, c.quand), std::string(c.quoi) == "the same user") << c.quoi;
    }
    EXPECT_EQ(NombreRecords(), 0u) << "each launcher removes its record when it goes";
}

TEST_F(PassationTest, NoRecordIsWrittenOutsideAPrivateFolderOrForANameThatCannotBeRecorded)
{
    CPassationUtilisateur passation;
    // The folder is still private here, so these two refusals come from the name alone.
    EXPECT_EQ(passation.Prepare("", t0), "");
    EXPECT_EQ(passation.Prepare("deux\nlignes", t0), "");
    ::chmod(d.Hote().c_str(), 0755);
    EXPECT_EQ(CPassationUtilisateur::GetDossier(), "") << "a folder others can read is not private";
    EXPECT_EQ(passation.Prepare("demo", t0), "");
    // From here the records folder is one that does not exist yet; asking for its path is enough
    // to create it.
    ReglageEnvironnement neuf("ORVANIX_PASSATIONS", d.Hote("neuf").c_str());
    EXPECT_EQ(CPassationUtilisateur::GetDossier(), d.Hote("neuf")) << "a missing folder is made, private";
    struct stat etat {};
    ASSERT_EQ(::stat(d.Hote("neuf").c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0700u);
}

TEST_F(PassationTest, TheLauncherHandsTheTokenThroughTheDescriptorAndRemovesAnUnclaimedRecord)
{
    CUser utilisateur;
    utilisateur.SetNom("Jean Dupont");
    // The child copies descriptor 3 into one file and its arguments and environment into another.
    const std::string script = "cat <&3 >\"$1\"; { echo \"$@\"; env; } >\"$2\"";
    {
        CPassationUtilisateur passation;
        // For the shell "sh" is $0, so $1 is the file that receives the token and $2 the one with
        // the arguments and the environment.
        HPROCESSUS p =
            passation.Lance("/bin/sh", {"-c", script, "sh", d.Hote("jeton"), d.Hote("visible")}, utilisateur);
        ASSERT_TRUE(p);
        EXPECT_EQ(AttendProcessus(p), 0);
        FermeProcessus(p);
        const std::string jeton = d.Lit("jeton");
        ASSERT_EQ(jeton.size(), 64u);
        EXPECT_EQ(d.Lit("visible").find(jeton), std::string::npos) << "the token is in no argument or variable";
        EXPECT_NE(d.Lit("visible").find(std::string(CPassationUtilisateur::kVariable) + "=3"), std::string::npos);
        // Both files lie in the records folder and would be counted as records.
        std::filesystem::remove(d.Hote("jeton"));
        std::filesystem::remove(d.Hote("visible"));
        EXPECT_EQ(NombreRecords(), 1u);
        Transmet(jeton);
        // Lance was given no time, so the claim gives none either and t0 plays no part.
        EXPECT_TRUE(AccepteUtilisateurTransmis("Jean Dupont"));
    }
    {
        CPassationUtilisateur passation;
        HPROCESSUS p = passation.Lance("/bin/true", {}, utilisateur);
        ASSERT_TRUE(p);
        AttendProcessus(p);
        FermeProcessus(p);
        EXPECT_EQ(NombreRecords(), 1u) << "a program that did not claim its record";
    }
    EXPECT_EQ(NombreRecords(), 0u) << "its launcher removes the record when it goes";
    CPassationUtilisateur passation;
    // A failed start leaves no record even while its launcher is still alive, so the cleaning does
    // not wait for the destructor.
    EXPECT_EQ(passation.Lance("/nonexistent/program", {}, utilisateur), nullptr);
    EXPECT_EQ(NombreRecords(), 0u);
}

} // namespace
