/*
 * Small catalogue files are written to a temporary folder, loaded through CMessage, and the texts
 * it returns are compared with the expected ones. A language catalogue takes two steps,
 * InitLangues for the list and then ChoisitLangue for the texts, while InitFichierUnique loads one
 * system file directly. The two kinds differ on a missing key: the first answers "Unknown
 * message", the second an empty text. The warning test goes through global hooks that record the
 * box in g_boites, so it must clear and reset them itself.
 */
#include "services/messages/CMessage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#include <algorithm>
// The sanitizers' allocator counts the bytes in use.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "services/application/CrochetsApplication.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace fs = std::filesystem;

namespace {

class CMessageTest : public testing::Test {
protected:
    std::string Fichier(const std::string& nom, const std::string& contenu) const
    {
        return m_temporaire.Fichier(nom, contenu);
    }

    // A UTF-16 little-endian file with its byte-order mark and CR LF line ends.
    std::string FichierUnicode(const std::string& nom, const std::u16string& texte)
    {
        // The mark FF FE comes first, and the units below follow it low byte first.
        std::string octets = "\xFF\xFE";
        for (char16_t c : texte) {
            if (c == u'\n') {
                // The length of 4 is needed because the literal holds zero bytes; without it the
                // string would end after "\r".
                octets += std::string("\r\0\n\0", 4);
                continue;
            }
            octets += char(c & 0xFF);
            octets += char(c >> 8);
        }
        return Fichier(nom, octets);
    }

    // A single-file catalogue of the given lines, with the main catalogue's default text.
    void Charge(CMessage& catalogue, const std::string& contenu)
    {
        // The list names its file without a folder, so both are written side by side.
        std::string liste = Fichier("langues.txt", "English=english.txt\n");
        Fichier("english.txt", contenu);
        // ASSERT_TRUE leaves this helper but not the test that called it; the lookups that follow
        // then fail too.
        ASSERT_TRUE(catalogue.InitLangues(liste.c_str()));
        ASSERT_TRUE(catalogue.ChoisitLangue("English"));
    }

    // Must stay declared before m_dossier, whose initialiser calls it.
    DossierTemporaire m_temporaire;
    fs::path m_dossier{m_temporaire.Racine()};
};

TEST_F(CMessageTest, ReadsBothKeyFormsAndTheirTexts)
{
    CMessage m;
    // Keys may be separated by blanks or commas. The line [7 2 5] is expected under [7,2,0,0],
    // where it replaces the quoted word: its third number does not count.
    Charge(m, "Comment line\n"
              "[5 3 2 1] Text of the message\n"
              "[5,3,2,2]\tIndented text\r\n"
              "[ 7 1 ] First column\\tSecond column\n"
              "[7,2]   \"  word\"\n"
              "[7 2 5] three numbers\n"
              "[1, 2, 3, 4] blanks after commas\n"
              "[8,1] trailing tabs\t\t\n"
              " [8,2] not at the start\n"
              "[8,3 no closing bracket\n"
              "[abc] not a key\n");
    struct {
        int a, b, c, d;
        const char* attendu;
    } cas[] = {
        {5, 3, 2, 1, "Text of the message"},
        {5, 3, 2, 2, "Indented text"},
        {7, 1, 0, 0, "First column\tSecond column"},
        {7, 2, 0, 0, "three numbers"},
        {1, 2, 3, 4, "blanks after commas"},
        {8, 1, 0, 0, "trailing tabs"},
        {8, 2, 0, 0, "Unknown message"},
        {8, 3, 0, 0, "Unknown message"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(m.GetMessage(c.a, c.b, c.c, c.d), c.attendu) << c.a << "," << c.b << "," << c.c << "," << c.d;
}

TEST_F(CMessageTest, LastLineOfAKeyWinsAndQuotesAreRemovedOnEveryLookup)
{
    CMessage m;
    // The first two lines are the same key, since numbers left out count as 0.
    Charge(m, "[1 2] x\n"
              "[1,2,0,0] y\n"
              "[7,2]   \"  word\"\n"
              "[7,3] \"\"\n"
              "[7,4] \"\"twice\"\"\n"
              "[7,5] \"open only\n");
    EXPECT_EQ(m.GetMessage(1, 2, 0, 0), "y");
    // The second round shows that a lookup does not alter the stored text: the doubled quotes of
    // [7,4] lose one pair each time, not one more.
    for (int fois = 0; fois < 2; ++fois) {
        EXPECT_EQ(m.GetMessage(7, 2, 0, 0), "  word");
        EXPECT_EQ(m.GetMessage(7, 3, 0, 0), "Unknown message");
        EXPECT_EQ(m.GetMessage(7, 4, 0, 0), "\"twice\"");
        EXPECT_STREQ(m.GetChaine2(7, 5), "open only");
    }
}

TEST_F(CMessageTest, KeysOutsideTheTableGiveTheDefaultText)
{
    CMessage m;
    // Slot 5 stays empty between 4 and 6, which is a different case from 9, past the last one.
    Charge(m, "[1,2,3,4] four\n[1,2,3,6] six\n[8,0,0,0] eight\n");
    EXPECT_EQ(m.GetMessage(1, 2, 3, 6), "six");
    EXPECT_EQ(m.GetMessage(1, 2, 3, 5), "Unknown message") << "an empty slot";
    EXPECT_EQ(m.GetMessage(1, 2, 3, 9), "Unknown message") << "past the level's size";
    EXPECT_EQ(m.GetMessage(9, 0, 0, 0), "Unknown message");
    EXPECT_EQ(m.GetMessage(9, 0, 0, 0), "Unknown message") << "the table did not grow";
    EXPECT_EQ(m.GetMessage(-1, 0, 0, 0), "Unknown message");
    EXPECT_EQ(m.GetMessage(1, 2, -3, 4), "Unknown message");
}

// Loads the list's "English" catalogue of 200 keys [a,65535,65535,0] and checks its lookups.
bool ChargeGrandesCles(CMessage& grandes, const std::string& liste)
{
    bool juste = grandes.InitLangues(liste.c_str()) && grandes.ChoisitLangue("English");
    // Each key has its own text, so two large keys sharing a slot would be noticed.
    for (int a = 0; a < 200; ++a)
        juste = juste && grandes.GetMessage(a, 65535, 65535, 0) == ("message " + std::to_string(a)).c_str();
    return juste && grandes.GetMessage(3, 65535, 65534, 0) == "Unknown message";
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// The same with at most 1 GB of address space.
bool ChargeSousLimite(const std::string& liste)
{
    const rlimit limite{rlim_t(1) << 30, rlim_t(1) << 30};
    // The limit applies to the whole process and the hard limit is lowered with it, so this must
    // run in a child process.
    setrlimit(RLIMIT_AS, &limite);
    // Created after the limit is set, so that its whole load falls under it.
    CMessage grandes;
    return ChargeGrandesCles(grandes, liste);
}
#endif

// Catalogues of a few messages with the largest keys load in little memory (200 keys
// [a,65535,65535,0] took 2.7 GB in a table dense up to the highest key). The load runs in
// a child under a 1 GB address-space limit; the sanitizers' shadow memory needs more
// address space than that, so there the heap the loaded catalogue holds is measured instead.
TEST_F(CMessageTest, StorageGrowsWithTheMessagesNotTheirKeys)
{
    std::string lignes;
    for (int a = 0; a < 200; ++a)
        lignes += "[" + std::to_string(a) + ",65535,65535,0] message " + std::to_string(a) + "\n";
    const std::string liste = Fichier("grandes.txt", "English=grandes_cles.txt\n");
    Fichier("grandes_cles.txt", lignes);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    const size_t avant = __sanitizer_get_current_allocated_bytes();
    CMessage grandes;
    // The catalogue is still alive when the second count is taken, so its storage is included.
    EXPECT_TRUE(ChargeGrandesCles(grandes, liste));
    const size_t apres = __sanitizer_get_current_allocated_bytes();
    // Subtracting the smaller count gives 0 instead of a wrapped unsigned value when fewer bytes
    // are in use afterwards. The bound is 64 MB.
    EXPECT_LT(apres - std::min(apres, avant), size_t(64) << 20) << "bytes the loaded catalogue holds";
#else
    // The child reports through its exit code, and its address-space limit ends with it.
    EXPECT_EXIT(std::exit(ChargeSousLimite(liste) ? 0 : 1), testing::ExitedWithCode(0), "");
#endif
}

TEST_F(CMessageTest, KeyNumbersOutsideTheirRangeAreSkipped)
{
    CMessage m;
    // A number may go from 0 to 65535. A line outside that range is dropped whole and the lines
    // after it are still read.
    Charge(m, "[2000000000,0,0,0] huge\n"
              "[1,99999999999999999999] overflow\n"
              "[-1,0,0,0] negative\n"
              "[1 -2] negative too\n"
              "[70000 1] too big\n"
              "[65535,1] largest\n"
              "[1,1] kept\n");
    EXPECT_EQ(m.GetMessage(1, 1, 0, 0), "kept");
    EXPECT_EQ(m.GetMessage(65535, 1, 0, 0), "largest");
    EXPECT_EQ(m.GetMessage(2000000000, 0, 0, 0), "Unknown message");
    EXPECT_EQ(m.GetMessage(70000, 1, 0, 0), "Unknown message");
}

TEST_F(CMessageTest, LongLinesAreReadWhole)
{
    CMessage m;
    std::string texte(5000, 'a');
    // The second key shows that the end of the long line is not mistaken for a line of its own.
    Charge(m, "[1,1] " + texte + "\n[1,2] next\n");
    EXPECT_EQ(std::string(m.GetMessage(1, 1, 0, 0)), texte);
    EXPECT_EQ(m.GetMessage(1, 2, 0, 0), "next");
}

TEST_F(CMessageTest, ReadsUtf16FilesIntoTheEightBitCodePage)
{
    std::string chemin = FichierUnicode("systeme.txt", u"[1,1,1,1] caf\u00e9\n[1,2] \u20ac and \u4e2d\n[1,3]\tlast");
    EXPECT_TRUE(IsFichierUnicode(chemin.c_str()));
    EXPECT_FALSE(IsFichierUnicode(Fichier("plain.txt", "[1,1] x\n").c_str()));
    EXPECT_FALSE(IsFichierUnicode((m_dossier / "none.txt").string().c_str()));

    CMessage m;
    ASSERT_TRUE(m.InitFichierUnique(chemin.c_str()));
    EXPECT_EQ(m.GetMessage(1, 1, 1, 1), "caf\xe9");
    // The euro sign has the byte 80 in the Windows code page; the Chinese character has none and
    // becomes a question mark.
    EXPECT_EQ(m.GetMessage(1, 2, 0, 0), "\x80 and ?");
    EXPECT_EQ(m.GetMessage(1, 3, 0, 0), "last");
}

TEST_F(CMessageTest, EightBitFilesKeepTheirBytes)
{
    CMessage m;
    ASSERT_TRUE(m.InitFichierUnique(Fichier("s.txt", "[1,1] \xe9l\xe8ve \x92quote\x92\r\n").c_str()));
    EXPECT_EQ(m.GetMessage(1, 1, 0, 0), "\xe9l\xe8ve \x92quote\x92");
}

TEST_F(CMessageTest, SystemCatalogueAnswersEmptyForAMissingKey)
{
    CMessage m;
    ASSERT_TRUE(m.InitFichierUnique(Fichier("s.txt", "[2,3] Keyword\n").c_str()));
    EXPECT_EQ(m.GetNombreLangues(), 1);
    EXPECT_EQ(m.GetNomLangue(0), "Systeme");
    EXPECT_EQ(m.GetMessage(2, 3, 0, 0), "Keyword");
    EXPECT_EQ(m.GetMessage(2, 4, 0, 0), "");
    EXPECT_EQ(m.GetMessage(40, 0, 0, 0), "");

    CMessage vide;
    EXPECT_TRUE(vide.InitFichierUnique(Fichier("empty.txt", "no key here\n").c_str()))
        << "a file without keys still gives a table";
    EXPECT_EQ(vide.GetMessage(0, 0, 0, 0), "");
    EXPECT_FALSE(vide.InitFichierUnique((m_dossier / "none.txt").string().c_str()));
}

TEST_F(CMessageTest, LanguageListNamesOneFileALanguage)
{
    // The name is split after \xe7 because the "a" that follows is a hexadecimal digit and would
    // join the escape. The paths use both kinds of slash.
    std::string liste = Fichier("messages8.txt", "English=en\\english.txt\r\nFran\xe7"
                                                 "ais=fr/francais.txt\n");
    fs::create_directories(m_dossier / "en");
    fs::create_directories(m_dossier / "fr");
    Fichier("en/english.txt", "[3,12,1,0] Warning\n");
    Fichier("fr/francais.txt", "[3,12,1,0] Attention\n");

    CMessage m;
    EXPECT_EQ(m.GetMessage(3, 12, 1, 0), "") << "empty before set-up";
    ASSERT_TRUE(m.InitLangues(liste.c_str()));
    EXPECT_EQ(m.GetNombreLangues(), 2);
    EXPECT_EQ(m.GetNomLangue(1), "Fran\xe7"
                                 "ais");
    EXPECT_EQ(m.GetMessage(3, 12, 1, 0), "Unknown message") << "no language loaded yet";

    EXPECT_TRUE(m.ChoisitLangue("Fran\xe7"
                                "ais"));
    EXPECT_EQ(m.GetLangueCourante(), 1);
    EXPECT_EQ(m.GetMessage(3, 12, 1, 0), "Attention");
    EXPECT_FALSE(m.ChoisitLangue("english")) << "names match with their case";
    EXPECT_EQ(m.GetMessage(3, 12, 1, 0), "Attention") << "a name not in the list keeps the texts";
    EXPECT_TRUE(m.ChoisitLangue("English"));
    EXPECT_EQ(m.GetMessage(3, 12, 1, 0), "Warning");
    EXPECT_EQ(m.GetMessageTexte("[ 3 12 1 0 ]"), "Warning");
    EXPECT_EQ(m.GetMessageTexte(CString("[3,12,1,0]")), "Warning");
    EXPECT_STREQ(m.GetChaineTexte("[3,12,1]"), "Warning") << "numbers not read are 0";

    // This lookup has a side effect: it stretches the list from 2 to 5 languages, so the
    // ChargeLangue(4) below meets an entry without a file.
    EXPECT_EQ(m.GetNomLangue(4), "");
    EXPECT_EQ(m.GetNombreLangues(), 5) << "asking past the list adds empty languages";
    EXPECT_FALSE(m.ChargeLangue(4));
    EXPECT_EQ(m.GetMessage(3, 12, 1, 0), "Unknown message") << "a failed switch leaves the default text";

    EXPECT_FALSE(m.InitLangues((m_dossier / "none.txt").string().c_str()));
}

TEST_F(CMessageTest, MissingMessageFileFailsTheLoad)
{
    std::string liste = Fichier("messages8.txt", "Deutsch=deutsch.txt\n");
    CMessage m;
    // The list loads although the file it names does not exist; the failure appears when the
    // language is chosen.
    ASSERT_TRUE(m.InitLangues(liste.c_str()));
    EXPECT_FALSE(m.ChoisitLangue("Deutsch"));
    EXPECT_EQ(m.GetMessage(0, 0, 0, 0), "Unknown message");
}

// The box the application would show, recorded.
struct Boite {
    std::string texte, titre;
    UINT type = 0;
};
// Global because the hooks are plain functions, with no object in which to keep what they record.
std::vector<Boite> g_boites;
bool g_batch = false;

int EnregistreBoite(const char* texte, const char* titre, UINT type)
{
    g_boites.push_back({texte, titre, type});
    return IDOK;
}

bool ModeBatch() { return g_batch; }

TEST_F(CMessageTest, MemberWarningUsesTheApplicationBoxAndStaysSilentInBatch)
{
    CMessage m;
    Charge(m, "[3,12,4,2] Cannot read\n");
    g_boites.clear();
    CrochetBoiteMessage = EnregistreBoite;
    CrochetModeBatch = ModeBatch;
    g_batch = false;
    // The key is [3,12,4,2]. The added text holds %s and %n to show that it is appended as it
    // stands and not used as a format.
    m.AfficheAvertissement(4, 2, " %s%n file");
    g_batch = true;
    m.AfficheAvertissement(4, 2, "x");
    // The hooks are removed before the assertions, since a failed ASSERT_EQ returns at once and
    // would leave them set for later tests.
    CrochetBoiteMessage = nullptr;
    CrochetModeBatch = nullptr;
    ASSERT_EQ(g_boites.size(), 1u);
    EXPECT_EQ(g_boites[0].texte, "Cannot read %s%n file");
    EXPECT_EQ(g_boites[0].titre, std::string(GetTitreApplication()));
    // The mask F0 keeps the icon bits of the box type and leaves out its buttons.
    EXPECT_EQ(g_boites[0].type & 0xF0u, unsigned(MB_ICONWARNING));
}

} // namespace
